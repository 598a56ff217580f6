/*
 * Tests the two questions the preferences ask about accelerated coders, whether the codec policies
 * allow a type and whether the codec factory has it, and the mapping of the first answer to a
 * check box state. The policy question is tried on fresh policy objects passed as arguments. The
 * factory question goes through a CoreCodecsScope, because IsAcceleratorAvailable takes no factory
 * and reaches the core's one itself. Both use tables whose rows say which coders are disabled or
 * present and what must come back; the real factory, whose contents a table cannot state, gets a
 * weaker check.
 */
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Preferences/AcceleratorQueries.h"
#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Pipeworks/CodecFactory.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/LogRecorder.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Proc::PolicyDefault;
using Ordane::Testing::CoreCodecsScope;
using Ordane::Testing::FakeCodecFactory;
using Ordane::Testing::LogRecorder;

namespace {

typedef IFormatCodecVideo::AcceleratorType Type;
typedef boost::intrusive_ptr<PolicyDefault> Policy;

// The order matters: the available and offered arrays of AvailableCase are indexed like this one,
// and the trace prints the index.
const Type kTypes[] = {IFormatCodecVideo::ACCELERATOR_CUDA, IFormatCodecVideo::ACCELERATOR_INTEL_HW,
                       IFormatCodecVideo::ACCELERATOR_INTEL_SW};

// Turns the query's out-parameter into a return value, so that a table row can name a type's whole
// codec list in its initialiser.
std::vector<std::string> EncoderCodecs(Type type)
{
    std::vector<std::string> codecs;
    IFormatCodecVideo::GetAcceleratedEncoderCodecs(type, codecs);
    return codecs;
}

// The same for decoders. The list may be empty, as it is for Intel hardware.
std::vector<std::string> DecoderCodecs(Type type)
{
    std::vector<std::string> codecs;
    IFormatCodecVideo::GetAcceleratedDecoderCodecs(type, codecs);
    return codecs;
}

// Disables the accelerated coders of the type named by the codecs, the encoder or decoder one as asked, in the policy.
void Disable(const Policy& policy, Type type, const std::vector<std::string>& codecs, bool encoders)
{
    // A coder's name depends on the type and the codec together, so it is looked up for each
    // codec. An empty list leaves the policy as it was.
    for (const std::string& codec : codecs)
        policy->SetImplementationDisabled(codec,
                                          encoders ? IFormatCodecVideo::GetAcceleratedEncoder(type, codec)
                                                   : IFormatCodecVideo::GetAcceleratedDecoder(type, codec),
                                          true);
}

// One row: what gets disabled in a fresh pair of policies and the answer for the row's own type.
// The other types need no field, as they must stay at SELECTION_ALL.
struct EnabledCase {
    const char* title;
    Type type;
    // Codecs whose accelerated coder is disabled: encoders in the encoder policy, decoders in the decoder policy,
    // and "wrong" ones in the other policy (a decoder in the encoder policy, an encoder in the decoder policy).
    std::vector<std::string> disabledEncoders;
    std::vector<std::string> disabledDecoders;
    std::vector<std::string> wronglyDisabled;
    SelectionState expected;
};

// The answer joins both policies: ALL when none of the type's coders is disabled, NONE when all of
// them are, PARTIAL in between. With CUDA's h264 encoder disabled alone, its decoders are still
// allowed, hence PARTIAL.
TEST(AcceleratorQueriesTest, ThePoliciesAllowNoneSomeOrAllOfATypesCoders)
{
    const Type cuda = IFormatCodecVideo::ACCELERATOR_CUDA;
    const Type intelHardware = IFormatCodecVideo::ACCELERATOR_INTEL_HW;
    const EnabledCase cases[] = {
        {"nothing disabled", cuda, {}, {}, {}, SELECTION_ALL},
        {"one encoder disabled", cuda, {"h264"}, {}, {}, SELECTION_PARTIAL},
        {"one decoder disabled", cuda, {}, {"hevc"}, {}, SELECTION_PARTIAL},
        {"every coder disabled", cuda, EncoderCodecs(cuda), DecoderCodecs(cuda), {}, SELECTION_NONE},
        {"every encoder and all decoders but one", cuda, EncoderCodecs(cuda), {"h264"}, {}, SELECTION_PARTIAL},
        {"disabled in the wrong policy", cuda, {}, {}, {"h264", "hevc"}, SELECTION_ALL},
        {"a type without decoders, its encoders disabled", intelHardware, EncoderCodecs(intelHardware), {}, {},
         SELECTION_NONE},
    };
    // The rows rest on these lists. Were CUDA's empty, "every coder disabled" would disable
    // nothing. The Intel hardware row disables encoders alone and still expects NONE, which holds
    // only for a type without decoders.
    ASSERT_FALSE(EncoderCodecs(cuda).empty());
    ASSERT_FALSE(DecoderCodecs(cuda).empty());
    ASSERT_TRUE(DecoderCodecs(intelHardware).empty());
    for (const EnabledCase& c : cases) {
        SCOPED_TRACE(c.title);
        // New policies for each row, since a coder stays disabled in its policy object and would
        // spill into the next row.
        const Policy encoders = PolicyDefault::CreateEncoderPolicy();
        const Policy decoders = PolicyDefault::CreateDecoderPolicy();
        Disable(encoders, c.type, c.disabledEncoders, true);
        Disable(decoders, c.type, c.disabledDecoders, false);
        // Encoders must be looked up in the encoder policy and decoders in the decoder policy, so
        // these crossed entries count for nothing and the row stays at ALL.
        for (const std::string& codec : c.wronglyDisabled) {
            encoders->SetImplementationDisabled(codec, IFormatCodecVideo::GetAcceleratedDecoder(c.type, codec), true);
            decoders->SetImplementationDisabled(codec, IFormatCodecVideo::GetAcceleratedEncoder(c.type, codec), true);
        }
        EXPECT_EQ(IsAcceleratorEnabled(c.type, encoders, decoders), c.expected);
        // The other types are judged by their own coders only.
        for (const Type other : kTypes) {
            if (other != c.type) {
                EXPECT_EQ(IsAcceleratorEnabled(other, encoders, decoders), SELECTION_ALL) << other;
            }
        }
    }
    // A null policy on either side throws; it is not taken for a policy that disables nothing.
    EXPECT_THROW(IsAcceleratorEnabled(cuda, nullptr, PolicyDefault::CreateDecoderPolicy()), std::invalid_argument);
    EXPECT_THROW(IsAcceleratorEnabled(cuda, PolicyDefault::CreateEncoderPolicy(), nullptr), std::invalid_argument);
}

// One row: the coder names the fake factory lists under each codec, first as available, then as
// offered, and the answers for the three types.
struct AvailableCase {
    const char* title;
    FakeCodecFactory::Lists encoders;
    FakeCodecFactory::Lists decoders;
    FakeCodecFactory::Lists offeredEncoders;
    FakeCodecFactory::Lists offeredDecoders;
    // CUDA, Intel hardware, Intel software; with the availability kind, then with the offer kind.
    bool available[3];
    bool offered[3];
};

// One coder under its own codec is enough, be it an encoder or a decoder. In "the first codec
// misses" h264 has only libx264, but hevc lists hevc_nvenc in second place, so CUDA is available:
// neither the first codec nor the first name may end the search.
TEST(AcceleratorQueriesTest, ATypeIsAvailableWhenTheFactoryHoldsOneOfItsCodersInTheChosenKind)
{
    const AvailableCase cases[] = {
        {"software coders only", {{"h264", {"libx264"}}}, {{"h264", {"h264"}}}, {{"h264", {"libx264"}}}, {},
         {false, false, false}, {false, false, false}},
        // Another codec's name, or the right name under another codec, counts for nothing.
        {"names under the wrong codecs", {{"h264", {"hevc_nvenc"}}, {"hevc", {"h264_vaapi"}}}, {}, {}, {},
         {false, false, false}, {false, false, false}},
        {"the first codec misses, a later one is present", {{"h264", {"libx264"}}, {"hevc", {"libx265", "hevc_nvenc"}}},
         {}, {}, {}, {true, false, false}, {false, false, false}},
        {"a decoder alone", {}, {{"vp9", {"vp9", "vp9_qsv"}}}, {}, {}, {false, false, true}, {false, false, false}},
        {"an encoder's name among the decoders", {}, {{"h264", {"h264_nvenc"}}}, {}, {}, {false, false, false},
         {false, false, false}},
        {"offered but not available", {}, {}, {{"h264", {"h264_nvenc", "h264_vaapi"}}}, {{"hevc", {"hevc_qsv"}}},
         {false, false, false}, {true, true, true}},
        {"available but not offered", {{"mpeg2video", {"mpeg2_vaapi"}}}, {{"mpeg4", {"mpeg4_cuvid"}}}, {}, {},
         {true, true, false}, {false, false, false}},
    };
    for (const AvailableCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Has to live through the queries below, which reach the factory through the core.
        const CoreCodecsScope codecs(CoreCodecsScope::Factory(
            new FakeCodecFactory(c.encoders, c.decoders, c.offeredEncoders, c.offeredDecoders)));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The flag picks the kind: true asks what is available, false what is offered. The
            // last two rows fill one kind and leave the other empty, so mixing them up fails
            // there.
            EXPECT_EQ(IsAcceleratorAvailable(kTypes[i], true), c.available[i]);
            EXPECT_EQ(IsAcceleratorAvailable(kTypes[i], false), c.offered[i]);
        }
    }
}

TEST(AcceleratorQueriesTest, WithoutACodecFactoryNothingIsAvailable)
{
    // No factory at all, unlike a factory with empty lists: the query still answers false, but
    // warns.
    const CoreCodecsScope codecs(CoreCodecsScope::Factory(nullptr));
    LogRecorder warnings(google::GLOG_WARNING);
    for (const bool flag : {true, false})
        EXPECT_FALSE(IsAcceleratorAvailable(IFormatCodecVideo::ACCELERATOR_CUDA, flag)) << flag;
    // One warning for each of the two calls.
    EXPECT_EQ(warnings.Messages().size(), 2u);
    // The policies' answer needs no factory.
    EXPECT_EQ(IsAcceleratorEnabled(IFormatCodecVideo::ACCELERATOR_CUDA, PolicyDefault::CreateEncoderPolicy(),
                                   PolicyDefault::CreateDecoderPolicy()),
              SELECTION_ALL);
}

TEST(AcceleratorQueriesTest, OnTheRealFactoryWhatCanBeUsedIsAlsoOffered)
{
    const CoreCodecsScope codecs(CoreCodecsScope::Factory(Ordane::Proc::CodecFactory::Create()));
    // What the real factory holds is not known here, so no answer is expected as such, only that
    // neither query throws and that an available type is also offered. The reverse need not hold:
    // a type may be offered without being available.
    for (const Type type : kTypes) {
        SCOPED_TRACE(type);
        bool available = false;
        bool offered = false;
        ASSERT_NO_THROW(available = IsAcceleratorAvailable(type, true));
        ASSERT_NO_THROW(offered = IsAcceleratorAvailable(type, false));
        if (available) {
            EXPECT_TRUE(offered);
        }
    }
}

TEST(AcceleratorQueriesTest, ASelectionStateIsTheCheckStateOfItsNumberAndAnyOtherIsUnchecked)
{
    EXPECT_EQ(SettingsDialog::SelectionStateToQtCheckState(SELECTION_NONE), Qt::Unchecked);
    EXPECT_EQ(SettingsDialog::SelectionStateToQtCheckState(SELECTION_PARTIAL), Qt::PartiallyChecked);
    EXPECT_EQ(SettingsDialog::SelectionStateToQtCheckState(SELECTION_ALL), Qt::Checked);
    // 3 is the number after SELECTION_ALL and matches no Qt check state, so it must fall back to
    // unchecked.
    EXPECT_EQ(SettingsDialog::SelectionStateToQtCheckState(static_cast<SelectionState>(3)), Qt::Unchecked);
}

} // namespace
