/*
 * Checks how presets are hidden by tag and put in order by a JSON tree, first on the filter and
 * the orderer alone, then through the storage that uses both. The helpers build presets from bare
 * ids and turn a list back into ids, so a whole order is compared at once. Filter and orderer are
 * set on the storage before LoadPresets, the call that applies them. A load that fails must throw
 * IOException and leave the earlier presets and groups in place.
 */
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Sdk/Dialset/Preset.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Frontdoor/PresetFilterByTag.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Frontdoor/tests/TestPresets.h"
#include "Sdk/Keystone/IOException.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Frontdoor;
using namespace Ordane::Testing;
using Ordane::Conf::IPreset;
using Ordane::Conf::Preset;
using Ordane::Core::IOException;

namespace {

// The keys "group" and "preset" repeat inside one object, so the reader has to keep repeated
// children and their order; a map by key would lose entries. "mp4_a" stands in two groups and
// "not_shipped" matches no preset of these tests, both on purpose.
const std::string kOrderText = R"({"presetOrder": {
  "group": {"tag": "video",
            "preset": "v0",
            "group": {"tag": "format_mp4", "preset": "mp4_a", "preset": "mp4_b"},
            "group": {"tag": "format_mkv", "preset": "mkv", "preset": "mp4_a", "preset": "not_shipped"}},
  "group": {"tag": "audio", "group": {"tag": "format_mp3", "preset": "mp3"}}}})";

std::vector<std::string> Ids(const PresetList& presets)
{
    std::vector<std::string> ids;
    for (const auto& preset : presets)
        ids.push_back(preset->GetId());
    return ids;
}

PresetList Presets(const std::vector<std::string>& ids)
{
    PresetList presets;
    for (const std::string& id : ids)
        presets.push_back(Preset::Create(PresetTree(id, {})));
    return presets;
}

} // namespace

TEST(PresetFilterTest, HidesExactlyThePresetsCarryingOneOfItsTags)
{
    // Tags are compared whole and with their case: "format_mp3" and "format_mp3___audio" are mere
    // beginnings of a hidden tag and pass, as does the upper-case spelling. One hidden tag among
    // several is enough to refuse a preset.
    const auto filter = PresetFilterByTag::Create({"format_mp3___audio_only", "format_general_audio"});
    const struct {
        std::vector<std::string> tags;
        bool accepted;
    } cases[] = {
        {{}, true},
        {{"format_mp3", "audio"}, true},
        {{"format_mp3___audio_only"}, false},
        {{"audio", "format_general_audio"}, false},
        {{"FORMAT_GENERAL_AUDIO"}, true},
        {{"format_mp3___audio"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tags));
        EXPECT_EQ(filter->Accepts(*Preset::Create(PresetTree("p", c.tags))), c.accepted);
    }
    // A filter without tags hides nothing.
    EXPECT_TRUE(PresetFilterByTag::Create({})->Accepts(*Preset::Create(PresetTree("p", {"any"}))));
}

TEST(PresetFilterTest, TheStorageListsOnlyWhatItsFilterKeepsAndAddsNothingItHides)
{
    const std::string standard = WriteTestFile(
        "presets.json", PresetsFileText({PresetTree("ours", {"format_mp3", "audio"}),
                                         PresetTree("audio_line", {"format_mp3___audio_only", "audio"})}));
    const auto storage = PresetStorage::Create();
    storage->SetPresetFilter(PresetFilterByTag::Create({"format_mp3___audio_only"}));
    storage->LoadPresets(standard, "");
    EXPECT_EQ(Ids(storage->GetPresets()), std::vector<std::string>{"ours"});
    // A hidden preset cannot be reached by its id either, so a caller that remembers such an id
    // must expect null.
    EXPECT_FALSE(storage->GetPreset("audio_line"));

    // Adding obeys the same filter as loading. Otherwise the user would save a preset that the
    // list then does not show.
    const auto hidden = Preset::Create(PresetTree("copy", {"format_mp3___audio_only"}));
    EXPECT_THROW(storage->AddUserPreset(hidden), Ordane::Conf::PresetException);
    EXPECT_EQ(storage->GetPresets().size(), 1u);
}

TEST(PresetOrdererTest, OrdersByTheTreeThenKeepsTheRestInTheirOrder)
{
    const auto orderer = PresetOrderer::Create(WriteTestFile("order.json", kOrderText));
    // Create does not read the file; the groups stay empty until Load.
    EXPECT_TRUE(orderer->GetGroups().empty());
    orderer->Load();
    ASSERT_EQ(orderer->GetGroups().size(), 2u);
    const PresetGroup& video = orderer->GetGroups()[0];
    EXPECT_EQ(video.tag, "video");
    EXPECT_EQ(video.presetIds, std::vector<std::string>{"v0"});
    ASSERT_EQ(video.groups.size(), 2u);
    EXPECT_EQ(video.groups[1].tag, "format_mkv");
    // The tree is kept as written: the second "mp4_a" and the unknown "not_shipped" are still
    // here, and Order deals with both.
    EXPECT_EQ(video.groups[1].presetIds, (std::vector<std::string>{"mkv", "mp4_a", "not_shipped"}));

    // A group's own presets come before its sub-groups'; a preset listed twice keeps its first place; presets the
    // tree does not list follow in their own order.
    const PresetList ordered = orderer->Order(Presets({"user_2", "mp3", "mkv", "user_1", "mp4_b", "mp4_a", "v0"}));
    // "v0" is the video group's own, "mp4_a" and "mp4_b" follow from format_mp4, format_mkv adds
    // just "mkv", and audio adds "mp3". "user_2" stays before "user_1" because the rest is not
    // sorted.
    EXPECT_EQ(Ids(ordered), (std::vector<std::string>{"v0", "mp4_a", "mp4_b", "mkv", "mp3", "user_2", "user_1"}));
    EXPECT_TRUE(orderer->Order({}).empty());
}

TEST(PresetOrdererTest, AFileThatIsMissingOrOutOfTheLayoutThrowsAndKeepsTheTree)
{
    const struct {
        const char* name;
        std::string text; // empty: no file
    } cases[] = {
        {"missing", ""},
        {"not a tree", "{\"presetOrder\": "},
        {"another root", R"({"order": {"group": {"tag": "video"}}})"},
        {"a group without tag", R"({"presetOrder": {"group": {"preset": "a"}}})"},
        {"a group with an unknown child", R"({"presetOrder": {"group": {"tag": "video", "item": "a"}}})"},
        {"a preset id that is no text", R"({"presetOrder": {"group": {"tag": "video", "preset": 5}}})"},
        {"a root child that is no group", R"({"presetOrder": {"preset": "a"}})"},
    };
    const std::string path = TestFolder() + "/broken/order.json";
    const auto orderer = PresetOrderer::Create(WriteTestFile("broken/order.json", kOrderText));
    // This good load gives the orderer the two groups that each failing load below must leave
    // alone.
    orderer->Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(path.c_str());
        // The file of the round before is gone by now, so the case with empty text really meets no
        // file.
        if (!c.text.empty())
            WriteTestFile("broken/order.json", c.text);
        try {
            orderer->Load();
            ADD_FAILURE() << "loaded";
        } catch (const IOException& e) {
            // The message must name the file in brackets, which is why the exception is caught
            // here and not merely expected.
            EXPECT_NE(std::string(e.what()).find("[" + path + "]"), std::string::npos) << e.what();
        }
        EXPECT_EQ(orderer->GetGroups().size(), 2u);
    }
    // A storage whose orderer fails keeps its presets: the program then reports the missing presets files.
    const std::string standard = WriteTestFile("presets.json", PresetsFileText({PresetTree("mp3", {})}));
    const auto storage = PresetStorage::Create();
    storage->LoadPresets(standard, "");
    storage->SetPresetOrderer(PresetOrderer::Create(TestFolder() + "/no/order.json"));
    // The standard file loaded well a moment ago, so the exception can come from the orderer
    // alone.
    EXPECT_THROW(storage->LoadPresets(standard, ""), IOException);
    EXPECT_EQ(Ids(storage->GetPresets()), std::vector<std::string>{"mp3"});
}

TEST(PresetOrdererTest, TheStorageShowsTheTopGroupsOfItsLastLoad)
{
    const std::string standard = WriteTestFile("presets.json", PresetsFileText({PresetTree("mp3", {})}));
    const auto storage = PresetStorage::Create();
    storage->SetPresetOrderer(PresetOrderer::Create(WriteTestFile("order.json", kOrderText)));
    // Setting an orderer does not load its tree; LoadPresets does.
    EXPECT_TRUE(storage->GetGroups().empty());
    storage->LoadPresets(standard, "");
    const std::vector<PresetGroup> groups = storage->GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].tag, "video");
    ASSERT_EQ(groups[0].groups.size(), 2u);
    // Neither id is among the loaded presets, which hold just "mp3": groups are handed out
    // unfiltered, so a caller must cope with ids that GetPreset does not know.
    EXPECT_EQ(groups[0].groups[0].presetIds, (std::vector<std::string>{"mp4_a", "mp4_b"}));
    EXPECT_EQ(groups[1].tag, "audio");

    // A load that fails keeps the tree; a load without orderer has none.
    storage->SetPresetOrderer(PresetOrderer::Create(TestFolder() + "/no/order.json"));
    EXPECT_THROW(storage->LoadPresets(standard, ""), IOException);
    EXPECT_EQ(storage->GetGroups().size(), 2u);
    storage->SetPresetOrderer(nullptr);
    storage->LoadPresets(standard, "");
    EXPECT_TRUE(storage->GetGroups().empty());
}
