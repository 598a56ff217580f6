/*
 * Checks the life of presets in the storage: loading a standard and a user file, adding, saving,
 * deleting, looking up and naming. Most tests start from Loaded, which reads the presets "a" and
 * "b", and add user presets made by Customized. The two files are treated differently: a fault in
 * the standard file throws and changes nothing, while a fault in the user file is logged, skipped
 * and its data kept on disk. Files lie below the test folder, and a second storage or ReadTree
 * reads them back to see what was really written.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Sdk/Dialset/Preset.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Frontdoor/tests/TestPresets.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Polyglot/Languages.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Frontdoor;
using namespace Ordane::Testing;
using Ordane::Conf::IPreset;
using Ordane::Conf::PresetException;
using Ordane::Core::IOException;
using Ordane::Core::Property;

namespace {

// Two standard presets, "a" in group_a and "b" in group_b.
std::string StandardFile()
{
    return WriteTestFile("standard/presets.json",
                         PresetsFileText({PresetTree("a", {"group_a"}), PresetTree("b", {"group_b"})}));
}

// Nothing creates these folders beforehand, so a test that saves here also checks that SavePresets
// makes them.
std::string UserPath()
{
    return TestFolder() + "/data/Ordane/Product/presets.json";
}

// An empty userPath means that there is no user file. The standard file is written anew on each
// call, so a test cannot spoil it for the next storage.
boost::intrusive_ptr<PresetStorage> Loaded(const std::string& userPath)
{
    const auto storage = PresetStorage::Create();
    storage->LoadPresets(StandardFile(), userPath);
    return storage;
}

std::vector<std::string> Ids(const PresetList& presets)
{
    std::vector<std::string> ids;
    for (const auto& preset : presets)
        ids.push_back(preset->GetId());
    return ids;
}

Property ReadTree(const std::string& path)
{
    Property tree;
    Ordane::Core::PropertySerializer::Deserialize(tree, Ordane::Core::DataInputString::Create(ReadTestFile(path)));
    return tree;
}

// A copy of a standard preset as a user would make it.
boost::intrusive_ptr<IPreset> Customized(const PresetStorage& storage, const std::string& id, const std::string& name)
{
    // The id must name a listed preset, because GetPreset returns null for others and the result
    // is used at once. The clone keeps the tags of its origin, such as "group_a".
    const auto copy = storage.GetPreset(id)->Clone();
    copy->SetName(name);
    // These two tags belong to a working copy and to the shipped default; AddUserPreset has to
    // take both off again.
    copy->AddTag(IPreset::IS_TEMPORARY);
    copy->AddTag(IPreset::KEY_DEFAULT_PRESET);
    return copy;
}

// Notes each event together with the number of presets at that moment, for instance "new 3". The
// count proves that the change was already made when the event came, and reading it calls back
// into the storage from inside the handler.
class RecordingObserver : public IPresetStorageEvent {
public:
    explicit RecordingObserver(const PresetStorage& storage) : m_storage(storage) {}

    void OnNewPreset() override { m_events.push_back("new " + std::to_string(m_storage.GetPresets().size())); }
    void OnDeleteUserPreset() override
    {
        m_events.push_back("deleted " + std::to_string(m_storage.GetPresets().size()));
    }

    const std::vector<std::string>& Events() const { return m_events; }

private:
    // Just a reference, so the storage has to outlive the observer.
    const PresetStorage& m_storage;
    std::vector<std::string> m_events;
};

} // namespace

TEST(PresetStorageTest, UserPresetsSurviveASaveAndALoad)
{
    const auto storage = Loaded(UserPath());
    const auto added = storage->AddUserPreset(Customized(*storage, "a", "Mine"));
    // The clone still had the id "a"; the storage must give it a new one, or the user's copy would
    // clash with the standard preset.
    EXPECT_NE(added->GetId(), "a");
    EXPECT_FALSE(added->GetId().empty());
    EXPECT_EQ(added->GetName(), "Mine");
    EXPECT_TRUE(added->HasTag(IPreset::KEY_USER_PRESET));
    EXPECT_TRUE(added->HasTag("group_a"));
    EXPECT_FALSE(added->HasTag(IPreset::IS_TEMPORARY));
    EXPECT_FALSE(added->HasTag(IPreset::KEY_DEFAULT_PRESET));
    // The returned object is the very one in the list, not a further copy.
    EXPECT_EQ(storage->GetPreset(added->GetId()), added);
    EXPECT_EQ(Ids(storage->GetPresets()), (std::vector<std::string>{"a", "b", added->GetId()}));

    // The folders do not exist yet; nothing but the file is left in the last one.
    storage->SavePresets("", UserPath());
    EXPECT_EQ(FolderEntries(TestFolder() + "/data/Ordane/Product"), std::vector<std::string>{"presets.json"});

    const auto reloaded = Loaded(UserPath());
    ASSERT_EQ(reloaded->GetPresets().size(), 3u);
    // Comparing the whole property trees catches a lost field that a check of id and name would
    // miss.
    EXPECT_EQ(reloaded->GetPreset(added->GetId())->GetProperty(), added->GetProperty());
    // Standard presets stay in their own file.
    EXPECT_EQ(ReadTree(UserPath()).Count(), 1u);
}

TEST(PresetStorageTest, AMissingUserFileIsNoUserPresetsAndNoError)
{
    // The third path runs through a regular file, so opening it fails in another way than a plain
    // absent file; it must count as absent all the same.
    for (const std::string& userPath : {UserPath(), std::string(), TestFolder() + "/file/below"}) {
        SCOPED_TRACE(userPath);
        if (userPath.find("below") != std::string::npos)
            WriteTestFile("file", "a regular file");
        ErrorLog errors;
        EXPECT_EQ(Ids(Loaded(userPath)->GetPresets()), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(errors.Messages().empty());
    }
}

TEST(PresetStorageTest, ADamagedUserFileIsReportedSkippedAndKeptBesideTheNextSave)
{
    // The replace call turns the seven letters after the opening brace and quote into a root of
    // another name. The last case passes its length of 4, since a string made from the bare
    // literal would end at the leading zero byte.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a tree", "{\"presets\": {\"preset\": "},
        {"empty", ""},
        {"another root", PresetsFileText({}).replace(2, 7, "presetz")},
        {"a value as root", "{\"presets\": 5}"},
        {"bytes", std::string("\x00\xff\xfe{", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses this path, so the copy left by the round before is removed next;
        // otherwise the check of the ".damaged" file could pass on old bytes.
        const std::string path = WriteTestFile("user/presets.json", c.bytes);
        ::unlink((path + ".damaged").c_str());
        boost::intrusive_ptr<PresetStorage> storage;
        {
            ErrorLog errors;
            storage = Loaded(path);
            // Exactly one message for the whole file, however it is broken; the assertion also
            // guards the index used next.
            ASSERT_EQ(errors.Messages().size(), 1u);
            EXPECT_NE(errors.Messages()[0].find("[" + path + "]"), std::string::npos) << errors.Messages()[0];
        }
        EXPECT_EQ(Ids(storage->GetPresets()), (std::vector<std::string>{"a", "b"}));

        storage->AddUserPreset(Customized(*storage, "b", "Mine"));
        storage->SavePresets("", path);
        // The damaged bytes must survive unchanged under the new name, so that the user can still
        // rescue them after the save took the old path.
        EXPECT_EQ(ReadTestFile(path + ".damaged"), c.bytes);
        ErrorLog errors;
        // Two standard presets and the saved one make 3, and no message shows that the new file is
        // whole.
        EXPECT_EQ(Loaded(path)->GetPresets().size(), 3u);
        EXPECT_TRUE(errors.Messages().empty());
    }
}

// Entries of a readable file that cannot be listed are the user's data all the same.
TEST(PresetStorageTest, UnlistedUserEntriesAreWrittenBackUnchanged)
{
    // Of the five entries one is listed, "u1". One lacks its streams, one has another node name,
    // one takes the id "a" that a standard preset holds, and one is hidden by the filter.
    Property noStreams = PresetTree("broken", {"group_a"});
    noStreams.RemoveChild(IPreset::KEY_STREAMS);
    Property otherName = PresetTree("other", {"group_a"});
    otherName.SetName("template");
    const std::vector<Property> entries = {PresetTree("u1", {"group_a", IPreset::KEY_USER_PRESET}), noStreams,
                                           otherName, PresetTree("a", {"group_a"}),
                                           PresetTree("hidden", {"hidden_tag", IPreset::KEY_USER_PRESET})};
    const std::string path = WriteTestFile("user/presets.json", PresetsFileText(entries));
    // Read back through the same parser as the saved file, so a difference found below comes from
    // the storage and not from how a value is written.
    const Property original = ReadTree(path);

    const auto storage = PresetStorage::Create();
    storage->SetPresetFilter(PresetFilterByTag::Create({"hidden_tag"}));
    {
        ErrorLog errors;
        storage->LoadPresets(StandardFile(), path);
        // The hidden preset is the filter's doing, not damage.
        EXPECT_EQ(errors.Messages().size(), 3u);
    }
    EXPECT_EQ(Ids(storage->GetPresets()), (std::vector<std::string>{"a", "b", "u1"}));

    storage->SavePresets("", path);
    const Property saved = ReadTree(path);
    ASSERT_EQ(saved.Count(), original.Count());
    // The order of the entries may change, so each original is searched for in the whole saved
    // file. With equal counts and five different entries, nothing can be lost, doubled or added.
    for (std::size_t i = 0; i < original.Count(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < saved.Count(); ++j)
            found = found || saved[j] == original[i];
        EXPECT_TRUE(found) << "entry " << i;
    }
}

TEST(PresetStorageTest, AStandardFileThatIsMissingOrNotWholeThrowsAndKeepsWhatWasLoaded)
{
    Property noId = PresetTree("x", {});
    noId.RemoveChild(IPreset::KEY_ID);
    Property otherName = PresetTree("x", {});
    otherName.SetName("template");
    // In the case with a sound first preset, the second one spoils the whole file: a standard file
    // is taken entirely or not at all, unlike the user's.
    const struct {
        const char* name;
        std::string bytes; // empty: no file
    } cases[] = {
        {"missing", ""},
        {"not a tree", "[1, 2"},
        {"another root", "{\"settings\": {}}"},
        {"a preset out of the layout", PresetsFileText({PresetTree("a", {}), noId})},
        {"an id given twice", PresetsFileText({PresetTree("a", {}), PresetTree("a", {})})},
        {"an entry of another name", PresetsFileText({otherName})},
    };
    // Several of the broken files hold a good "a". If a load replaced the list before it had
    // checked everything, the ids below would come out as "a" alone.
    const auto storage = Loaded("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TestFolder() + "/broken/presets.json";
        ::unlink(path.c_str());
        if (!c.bytes.empty())
            WriteTestFile("broken/presets.json", c.bytes);
        try {
            storage->LoadPresets(path, "");
            ADD_FAILURE() << "loaded";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find("[" + path + "]"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Ids(storage->GetPresets()), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(PresetStorageTest, ASaveThatFailsLeavesTheOldFileAndNoTemporaryFile)
{
    const auto storage = Loaded(UserPath());
    storage->AddUserPreset(Customized(*storage, "a", "Mine"));

    // A folder where the file should be: the new file cannot take its place.
    const std::string folder = TestFolder() + "/taken";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    EXPECT_THROW(storage->SavePresets("", folder), IOException);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{});
    // A temporary file beside the target would begin with "taken."; the folder "taken" itself has
    // no dot and does not match.
    for (const std::string& entry : FolderEntries(TestFolder()))
        EXPECT_EQ(entry.find("taken."), std::string::npos) << entry;

    // A folder below a regular file cannot be made, for root as well.
    WriteTestFile("plain", "x");
    EXPECT_THROW(storage->SavePresets("", TestFolder() + "/plain/presets.json"), IOException);

    // A standard path is refused even with a good user path, and so is a save with no path at all.
    // Both are errors of the caller, hence invalid_argument and not IOException.
    EXPECT_THROW(storage->SavePresets(StandardFile(), UserPath()), std::invalid_argument);
    EXPECT_THROW(storage->SavePresets("", ""), std::invalid_argument);
}

TEST(PresetStorageTest, ObserversHearEveryAddAndDeleteAfterTheChange)
{
    const auto storage = PresetStorage::Create();
    RecordingObserver observer(*storage);
    // The storage gets a plain pointer to a local object, so the observer must be unregistered
    // before it goes away.
    storage->RegisterEventHandler(&observer);
    // Loading with the observer registered adds no event: the expected list below starts with the
    // add.
    storage->LoadPresets(StandardFile(), "");
    const auto added = storage->AddUserPreset(Customized(*storage, "a", "Mine"));
    storage->DeleteUserPreset(added->GetId());
    // An observer that reads the storage sees the change, and no lock stops it.
    EXPECT_EQ(observer.Events(), (std::vector<std::string>{"new 3", "deleted 2"}));

    const std::string deleted = added->GetId();
    // A standard preset, an unknown id and one already deleted are refused alike, each with the id
    // in the message.
    for (const std::string& id : {std::string("a"), std::string("no such preset"), deleted}) {
        SCOPED_TRACE(id);
        try {
            storage->DeleteUserPreset(id);
            ADD_FAILURE() << "deleted";
        } catch (const PresetException& e) {
            EXPECT_NE(std::string(e.what()).find("[" + id + "]"), std::string::npos) << e.what();
        }
    }
    storage->UnregisterEventHandler(&observer);
    storage->AddUserPreset(Customized(*storage, "b", "Other"));
    // Still the two events from above, so neither the refused deletions nor the add after
    // unregistering reached the observer.
    EXPECT_EQ(observer.Events().size(), 2u);
}

TEST(PresetStorageTest, APresetIsFoundByIdAndByTag)
{
    const auto storage = Loaded("");
    EXPECT_EQ(storage->GetPreset("b")->GetId(), "b");
    EXPECT_FALSE(storage->GetPreset("c"));
    EXPECT_FALSE(storage->GetPreset(""));

    const auto mine = storage->AddUserPreset(Customized(*storage, "a", "Mine"));
    // The list starts with "b", which lacks the tag, to show that the call replaces the contents
    // and does not append. No match therefore leaves an empty list.
    PresetList found = {storage->GetPreset("b")};
    storage->GetPresetsByTag("group_a", found);
    EXPECT_EQ(Ids(found), (std::vector<std::string>{"a", mine->GetId()}));
    storage->GetPresetsByTag("no such tag", found);
    EXPECT_TRUE(found.empty());

    EXPECT_THROW(storage->AddUserPreset(nullptr), std::invalid_argument);
}

TEST(PresetStorageTest, NamesAreLocalizedExceptTheUsersOwn)
{
    // The manager is shared by the whole program, so its locale outlives this test; it is set back
    // to English at the end for the tests that follow.
    Ordane::Core::LocalizationManager& manager = Ordane::Core::GetLocalizationManager();
    manager.SetLocalizationPath(REELFORGE_LOCALES_DIR);
    const auto storage = Loaded("");
    const auto standard = storage->GetPreset("a");
    // A user may name a preset like a standard one; the name stays the user's.
    const auto mine = storage->AddUserPreset(Customized(*storage, "a", "MP3 audio, 128 kbps"));

    const struct {
        std::string locale, standard, customized;
    } cases[] = {
        {Ordane::Core::LANGUAGE_EN_US, "MP3 audio, 128 kbps", "MP3 audio, 128 kbps (custom)"},
        {Ordane::Core::LANGUAGE_RU_RU, "Аудио MP3, 128 кбит/с", "Аудио MP3, 128 кбит/с (изменённый)"},
        {Ordane::Core::LANGUAGE_JA_JP, "MP3 オーディオ、128 kbps", "MP3 オーディオ、128 kbps（カスタム）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        manager.SetLocale(c.locale);
        EXPECT_EQ(PresetStorage::LocalizedName(standard), c.standard);
        EXPECT_EQ(PresetStorage::UserPresetName(standard), c.customized);
        // The name equals a catalogue key, yet in Russian it must stay "MP3 audio, 128 kbps".
        // LocalizedName therefore cannot go by the text alone and has to tell user presets apart.
        EXPECT_EQ(PresetStorage::LocalizedName(mine), "MP3 audio, 128 kbps");
    }
    manager.SetLocale(Ordane::Core::LANGUAGE_EN_US);
    // A null preset has an empty name, so a caller need not check first.
    EXPECT_EQ(PresetStorage::LocalizedName(nullptr), "");
}
