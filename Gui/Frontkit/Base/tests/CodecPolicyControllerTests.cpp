/*
 * Pins down how a decoder or encoder policy is kept in the settings and read back. A codec has up
 * to two texts under the policy's prefix, one for its order and one for its disabled names, each a
 * list joined by blanks. Saving writes a text only where it differs from what the store holds, and
 * loading leaves alone whatever has no stored text. A recording observer on the store turns writes
 * into lines of text, so the cases can check which writes were made and in what order, besides the
 * values that end up stored.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/container/flat_set.hpp>
#include <boost/intrusive_ptr.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/CodecPolicyController.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"
#include "Sdk/Dialset/FFCodecs.h"
#include "Sdk/Rulebook/PolicyDefault.h"

using namespace Ordane::Gui;
using namespace Ordane::Testing;
using Ordane::Proc::PolicyDefault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

typedef boost::intrusive_ptr<PolicyDefault> Policy;
typedef boost::container::flat_set<std::string> NameSet;

// Every key the controller may write for the prefix, in the map's order.
std::vector<std::string> KeysOf(const std::string& prefix)
{
    std::vector<std::string> keys;
    for (const auto& entry : Ordane::Conf::GetFFCodecsMap()) {
        // The key ends with the map's mapped value, not its key; the cases below name codecs the
        // same way.
        keys.push_back(prefix + "Order/" + entry.second);
        keys.push_back(prefix + "Disabled/" + entry.second);
    }
    return keys;
}

// The store calls the observer through a plain pointer, so the observer is registered once both
// members exist and unregistered in the destructor's body. Members die in reverse order, m_writes
// before m_store, so without that the store would outlive an observer it still points to.
class CodecPolicyControllerTest : public ::testing::Test {
protected:
    CodecPolicyControllerTest() : m_store(NewSettingsName(), kOrganisation) { m_store.RegisterObserver(&m_writes); }
    ~CodecPolicyControllerTest() override { m_store.UnregisterObserver(&m_writes); }

    void SetUp() override
    {
        // The cases name these codecs of the engine's map.
        const Ordane::Conf::FFCodecsMap& codecs = Ordane::Conf::GetFFCodecsMap();
        // A fatal failure in SetUp keeps the test's body from running, so a map without one of
        // these codecs is reported here by name instead of as puzzling mismatches later.
        for (const char* codec : {"h264", "aac", "vp9"})
            ASSERT_EQ(codecs.count(codec), 1u) << codec;
    }

    SettingsManager m_store;
    RecordingSettingsObserver m_writes;
};

} // namespace

TEST_F(CodecPolicyControllerTest, APolicyWithoutChangesWritesNothing)
{
    CodecPolicyController::SaveToSettings(PolicyDefault::CreateDecoderPolicy(), CodecPolicyController::PREFIX_DECODER,
                                          m_store);
    CodecPolicyController::SaveToSettings(PolicyDefault::CreateEncoderPolicy(), CodecPolicyController::PREFIX_ENCODER,
                                          m_store);
    // No order and no disabled names count as equal to a key that does not exist, so untouched
    // policies leave no empty texts behind.
    EXPECT_THAT(m_writes.Take(), IsEmpty());
    for (const std::string& prefix : {CodecPolicyController::PREFIX_DECODER, CodecPolicyController::PREFIX_ENCODER}) {
        // The fallback "absent" tells a missing key from one that holds empty text, which an empty
        // fallback could not.
        for (const std::string& key : KeysOf(prefix))
            EXPECT_EQ(m_store.GetString(key, "absent"), "absent") << key;
    }
}

TEST_F(CodecPolicyControllerTest, SavedOrdersAndDisabledSetsLoadIntoAFreshPolicy)
{
    const Policy saved = PolicyDefault::CreateEncoderPolicy();
    saved->SetImplementationListOrder("h264", {"h264_nvenc", "libx264", "h264_vaapi"});
    // The names go in as h264_qsv, then h264_nvenc, and aac is changed last. The expected writes
    // still list h264_nvenc first and aac before h264, so neither order depends on the order of
    // the calls. No order was set for aac, hence no Order write for it.
    saved->SetImplementationDisabled("h264", "h264_qsv", true);
    saved->SetImplementationDisabled("h264", "h264_nvenc", true);
    saved->SetImplementationDisabled("aac", "aac", true);
    CodecPolicyController::SaveToSettings(saved, CodecPolicyController::PREFIX_ENCODER, m_store);

    // Order as the policy gives it, disabled names sorted; codecs in the map's order.
    EXPECT_THAT(m_writes.Take(),
                ElementsAre("String(Encoders/Disabled/aac, \"aac\", none)",
                            "String(Encoders/Order/h264, \"h264_nvenc libx264 h264_vaapi\", none)",
                            "String(Encoders/Disabled/h264, \"h264_nvenc h264_qsv\", none)"));

    const Policy loaded = PolicyDefault::CreateEncoderPolicy();
    CodecPolicyController::LoadFromSettings(loaded, CodecPolicyController::PREFIX_ENCODER, m_store);
    // Going through the whole map also covers the codecs that were never changed: they must come
    // back with an empty order and an empty set, as in the saved policy.
    for (const auto& entry : Ordane::Conf::GetFFCodecsMap()) {
        const std::string& codec = entry.second;
        SCOPED_TRACE(codec);
        EXPECT_EQ(loaded->GetCustomImplementationListOrder(codec), saved->GetCustomImplementationListOrder(codec));
        EXPECT_EQ(loaded->GetDisabledImplementations(codec), saved->GetDisabledImplementations(codec));
    }

    // The other prefix's keys are untouched, so the decoder policy keeps its defaults.
    const Policy decoders = PolicyDefault::CreateDecoderPolicy();
    CodecPolicyController::LoadFromSettings(decoders, CodecPolicyController::PREFIX_DECODER, m_store);
    EXPECT_TRUE(decoders->GetCustomImplementationListOrder("h264").empty());
    EXPECT_TRUE(decoders->GetDisabledImplementations("h264").empty());
}

TEST_F(CodecPolicyControllerTest, EveryCodecOfTheMapIsSaved)
{
    const Policy policy = PolicyDefault::CreateDecoderPolicy();
    for (const auto& entry : Ordane::Conf::GetFFCodecsMap()) {
        // Each text contains its codec's own name, so a value stored under another codec's key
        // would be noticed. For h264 the order must read "first-h264 second".
        policy->SetImplementationListOrder(entry.second, {"first-" + entry.second, "second"});
        policy->SetImplementationDisabled(entry.second, "off-" + entry.second, true);
    }
    CodecPolicyController::SaveToSettings(policy, CodecPolicyController::PREFIX_DECODER, m_store);
    for (const auto& entry : Ordane::Conf::GetFFCodecsMap()) {
        const std::string& codec = entry.second;
        EXPECT_EQ(m_store.GetString("Decoders/Order/" + codec, ""), "first-" + codec + " second");
        EXPECT_EQ(m_store.GetString("Decoders/Disabled/" + codec, ""), "off-" + codec);
    }
}

TEST_F(CodecPolicyControllerTest, SavingAgainWritesOnlyWhatChanged)
{
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    policy->SetImplementationListOrder("vp9", {"libvpx-vp9", "vp9_vaapi"});
    policy->SetImplementationDisabled("vp9", "vp9_qsv", true);
    CodecPolicyController::SaveToSettings(policy, CodecPolicyController::PREFIX_ENCODER, m_store);
    // Take also empties the record, so the writes of the first save are dropped here and the next
    // check sees the second save alone.
    m_writes.Take();

    CodecPolicyController::SaveToSettings(policy, CodecPolicyController::PREFIX_ENCODER, m_store);
    EXPECT_THAT(m_writes.Take(), IsEmpty());

    // A cleared order or set is stored as empty text, never removed; loading it changes nothing.
    policy->SetImplementationListOrder("vp9", {});
    policy->SetImplementationDisabled("vp9", "vp9_qsv", false);
    CodecPolicyController::SaveToSettings(policy, CodecPolicyController::PREFIX_ENCODER, m_store);
    // The last field of a record is the value that was replaced. It reads none for a key written
    // for the first time, and here it shows the texts of the first save.
    EXPECT_THAT(m_writes.Take(), ElementsAre("String(Encoders/Order/vp9, \"\", \"libvpx-vp9 vp9_vaapi\")",
                                             "String(Encoders/Disabled/vp9, \"\", \"vp9_qsv\")"));
    // A removed key would give the fallback "absent"; the empty result proves the key is still
    // there.
    EXPECT_EQ(m_store.GetString("Encoders/Order/vp9", "absent"), "");

    const Policy loaded = PolicyDefault::CreateEncoderPolicy();
    CodecPolicyController::LoadFromSettings(loaded, CodecPolicyController::PREFIX_ENCODER, m_store);
    EXPECT_TRUE(loaded->GetCustomImplementationListOrder("vp9").empty());
    EXPECT_TRUE(loaded->GetDisabledImplementations("vp9").empty());
}

TEST_F(CodecPolicyControllerTest, StoredTextsSplitAtCommasAndBlanks)
{
    // A run of commas and blanks counts as one separator: "a, ,b" has the single run ", ," and
    // gives two names. A separator at the very start or end still has an empty name on its outer
    // side, so ",a b" gives three names, the first empty. Names are not checked against known
    // coders.
    const struct {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"a b c", {"a", "b", "c"}},
        {"a,b,c", {"a", "b", "c"}},
        {"a  b", {"a", "b"}},
        {"a, ,b", {"a", "b"}},
        {",a b", {"", "a", "b"}},
        {"a b ", {"a", "b", ""}},
        {"no_such_coder", {"no_such_coder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same text goes under both keys, as orders and disabled names are split by the same
        // rule.
        m_store.SetString("Decoders/Order/h264", c.text);
        m_store.SetString("Decoders/Disabled/h264", c.text);
        const Policy policy = PolicyDefault::CreateDecoderPolicy();
        CodecPolicyController::LoadFromSettings(policy, CodecPolicyController::PREFIX_DECODER, m_store);
        EXPECT_EQ(policy->GetCustomImplementationListOrder("h264"), c.names);
        // Disabled names form a sorted set, so for "a b " the order is a, b, empty while the set
        // starts with the empty name.
        EXPECT_EQ(policy->GetDisabledImplementations("h264"), NameSet(c.names.begin(), c.names.end()));
    }
}

TEST_F(CodecPolicyControllerTest, LoadingNeverClearsAnOrderOrEnablesAnImplementation)
{
    // This is the only stored text. The policy's own h264 order and its aac order have no key, so
    // loading must leave them as they are.
    m_store.SetString("Encoders/Disabled/h264", "libx264");
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    policy->SetImplementationListOrder("h264", {"h264_vaapi", "libx264"});
    policy->SetImplementationDisabled("h264", "h264_nvenc", true);
    policy->SetImplementationListOrder("aac", {"aac"});

    CodecPolicyController::LoadFromSettings(policy, CodecPolicyController::PREFIX_ENCODER, m_store);
    EXPECT_EQ(policy->GetCustomImplementationListOrder("h264"), (std::vector<std::string>{"h264_vaapi", "libx264"}));
    // The stored name joins the one already disabled: h264_nvenc from the policy and libx264 from
    // the settings. To get exactly the stored state, load into a fresh policy.
    EXPECT_EQ(policy->GetDisabledImplementations("h264"), (NameSet{"h264_nvenc", "libx264"}));
    EXPECT_EQ(policy->GetCustomImplementationListOrder("aac"), std::vector<std::string>{"aac"});
}

namespace {

// Makes a chosen write fail: when the base class reports the given key to Recorded, the exception
// passes out through the store into the code that was saving.
class FailingOnKey : public RecordingSettingsObserver {
public:
    explicit FailingOnKey(std::string key) : m_key(std::move(key)) {}

protected:
    void Recorded(const std::string& key) override
    {
        if (key == m_key)
            throw std::runtime_error("store failed");
    }

private:
    const std::string m_key;
};

} // namespace

TEST_F(CodecPolicyControllerTest, AFailureOfTheStoreLeavesTheCodecsBeforeItSaved)
{
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    for (const char* codec : {"aac", "h264", "vp9"})
        policy->SetImplementationListOrder(codec, {"first", "second"});
    // In the map's order h264 comes after aac and before vp9, so the failure falls in the middle
    // of the save, with one codec done and one still to come.
    FailingOnKey failing("Encoders/Order/h264");
    m_store.RegisterObserver(&failing);

    EXPECT_THROW(CodecPolicyController::SaveToSettings(policy, CodecPolicyController::PREFIX_ENCODER, m_store),
                 std::runtime_error);
    // The store must forget this observer before the local object goes out of scope. EXPECT_THROW
    // does not end the test when it fails, so this line is reached either way.
    m_store.UnregisterObserver(&failing);
    EXPECT_EQ(m_store.GetString("Encoders/Order/aac", ""), "first second");
    // The failing key holds its new value all the same, because the store tells its observers
    // after it has taken the value. There is no rollback: aac and h264 are stored, while vp9 was
    // never reached.
    EXPECT_EQ(m_store.GetString("Encoders/Order/h264", ""), "first second");
    EXPECT_EQ(m_store.GetString("Encoders/Order/vp9", "absent"), "absent");
}
