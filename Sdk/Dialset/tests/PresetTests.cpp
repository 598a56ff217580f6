/*
 * Checks that a preset built from a property tree answers from that tree, that trees breaking the
 * expected layout are refused with a telling message, and that edits to a clone keep the layout
 * and leave the original alone. The builder functions put together one well-formed tree with a
 * video stream at index 0 and an audio stream at index 1. Each test starts from a freshly built
 * tree, so damage done in one case cannot leak into another. Refusals are recognised by a fragment
 * of the exception's text, so rewording a message in the preset code breaks these tests.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Dialset/PresetException.h"

using namespace Ordane::Conf;
using Ordane::Core::Property;
using Ordane::Core::Ratio;

namespace {

// An empty mode leaves out the bitrate as well, because the layout takes the two only as a pair:
// the refusal table below has a row for each one standing without the other.
Property Codec(const std::string& key, const std::string& codecId, const std::string& mode, long long bitrate)
{
    Property codec(key);
    codec.SetChildT(IFormatCodec::TAG_CODEC_ID, codecId);
    if (!mode.empty()) {
        codec.SetChildT(IFormatCodec::TAG_BITRATE_MODE, mode);
        codec.SetChildT(IFormatCodec::TAG_BITRATE, bitrate);
    }
    return codec;
}

Property VideoStream()
{
    Property stream(IPreset::KEY_STREAM);
    stream.SetChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    stream.Add(Codec(IPreset::KEY_FILTER_VIDEO_CODEC, "h264", IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO, 8000000));
    Property& resize = stream.SetChild("resize");
    // Width 0 beside height 720 fixes one side only; the width then follows the source's frame
    // aspect.
    resize.SetChildT(IFormatCodecVideo::TAG_WIDTH, 0);
    resize.SetChildT(IFormatCodecVideo::TAG_HEIGHT, 720);
    // A rate of 0/1 asks for no rate of its own, so the source's rate stays in force.
    stream.SetChild("frameRate").SetChildT(IFormatCodecVideo::TAG_FPS, Ratio{0, 1});
    return stream;
}

Property AudioStream()
{
    Property stream(IPreset::KEY_STREAM);
    stream.SetChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_AUDIO);
    stream.Add(Codec(IPreset::KEY_FILTER_AUDIO_CODEC, "aac", IFormatCodec::TAG_BITRATE_MODE_CBR, 160000));
    return stream;
}

Property ValidTree()
{
    Property tree("preset");
    tree.SetChildT(IPreset::KEY_ID, std::string("mp4_720p"));
    tree.SetChildT(IPreset::KEY_NAME, std::string("MP4 video, 720p"));
    Property& tags = tree.SetChild(IPreset::KEY_TAGS);
    // CreateChildT adds one more child under the same name, which a list of tags needs; SetChildT
    // would overwrite the first tag with the second.
    tags.CreateChildT(IPreset::KEY_TAG, std::string("format_mp4"));
    tags.CreateChildT(IPreset::KEY_TAG, std::string("video"));
    tree.SetChildT(IPreset::KEY_EXTENSION, std::string("mp4"));
    tree.SetChildT(IFormatFile::TAG_CONTAINER, std::string("mp4"));
    Property& streams = tree.SetChild(IPreset::KEY_STREAMS);
    streams.Add(VideoStream());
    streams.Add(AudioStream());
    return tree;
}

// The reference points into the given tree, so a change through it damages that very tree.
// SetChild hands back the existing list with its streams still in it; for a valid tree the index
// must be 0 or 1.
Property& StreamOf(Property& tree, std::size_t index)
{
    return tree.SetChild(IPreset::KEY_STREAMS).GetChild(index);
}

// SetChild makes an entry that is missing, so a wrong key would yield a new empty entry and leave
// the stream's real codec untouched.
Property& CodecOf(Property& tree, std::size_t index, const std::string& key)
{
    return StreamOf(tree, index).SetChild(key);
}

// Fails the test both when the call returns normally and when the message lacks the fragment. An
// exception of another type is not caught here and goes on to the test framework, which reports it
// as a failure.
void ExpectPresetException(const std::function<void()>& call, const std::string& fragment)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const PresetException& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
}

} // namespace

TEST(PresetTest, AnswersItsTreeInTheLayout)
{
    const Property tree = ValidTree();
    const auto preset = Preset::Create(tree);
    EXPECT_EQ(preset->GetId(), "mp4_720p");
    EXPECT_EQ(preset->GetName(), "MP4 video, 720p");
    EXPECT_EQ(preset->GetTags(), (std::vector<std::string>{"format_mp4", "video"}));
    EXPECT_TRUE(preset->HasTag("video"));
    // Tags are compared with their case, so "Video" does not match the stored "video".
    EXPECT_FALSE(preset->HasTag("Video"));
    EXPECT_EQ(preset->GetExtension(), "mp4");
    EXPECT_EQ(preset->GetProperty(), tree);
    ASSERT_EQ(preset->GetStreamDescriptionCount(), 2u);
    EXPECT_EQ(preset->GetStreamDescription(0), VideoStream());
    EXPECT_EQ(preset->GetStreamDescription(1), AudioStream());
    EXPECT_EQ(preset->GetStreamIndices(IPreset::STREAM_TYPE_VIDEO), std::vector<std::uint32_t>{0});
    EXPECT_EQ(preset->GetStreamIndices(IPreset::STREAM_TYPE_AUDIO), std::vector<std::uint32_t>{1});
    // A type that no stream has gives an empty list, not an exception.
    EXPECT_TRUE(preset->GetStreamIndices("3").empty());
    // With two streams the last index is 1, so 2 is the first one out of range, and the message
    // has to name it.
    ExpectPresetException([&] { preset->GetStreamDescription(2); }, "[2]");
}

TEST(PresetTest, ATreeThatBreaksTheLayoutIsRefusedWithTheReason)
{
    // Each row breaks one thing in an otherwise valid tree, so the refusal can only come from that
    // damage. A new layout rule needs a new row here.
    const struct {
        const char* name;
        std::function<void(Property&)> damage;
        // The expected fragment often carries the offending value or index in brackets. The number
        // added as a tag, for example, lands behind the two valid tags and is therefore reported
        // as "tag [2]".
        std::string reason;
    } cases[] = {
        {"a scalar", [](Property& t) { t = std::string("preset"); }, "not a container"},
        {"no id", [](Property& t) { t.RemoveChild(IPreset::KEY_ID); }, "no id"},
        {"a number as id", [](Property& t) { t.SetChildT(IPreset::KEY_ID, 7); }, "no id"},
        {"an empty name", [](Property& t) { t.SetChildT(IPreset::KEY_NAME, std::string()); }, "no name"},
        {"no tag list", [](Property& t) { t.RemoveChild(IPreset::KEY_TAGS); }, "no tag list"},
        {"a tag that is no text", [](Property& t) { t.SetChild(IPreset::KEY_TAGS).CreateChildT(IPreset::KEY_TAG, 3); },
         "tag [2]"},
        {"an extension with a folder", [](Property& t) { t.SetChildT(IPreset::KEY_EXTENSION, std::string("a/mp4")); },
         "extension [a/mp4]"},
        {"an extension of dots", [](Property& t) { t.SetChildT(IPreset::KEY_EXTENSION, std::string("..")); },
         "extension [..]"},
        {"an extension with a dot", [](Property& t) { t.SetChildT(IPreset::KEY_EXTENSION, std::string(".mp4")); },
         "extension [.mp4]"},
        {"no container", [](Property& t) { t.RemoveChild(IFormatFile::TAG_CONTAINER); }, "no container"},
        {"no streams", [](Property& t) { t.SetChild(IPreset::KEY_STREAMS) = Property(IPreset::KEY_STREAMS); },
         "no stream descriptions"},
        {"a stream of another name", [](Property& t) { StreamOf(t, 1).SetName("track"); }, "named [track]"},
        {"a stream of another type",
         [](Property& t) { StreamOf(t, 1).SetChildT(IPreset::KEY_TYPE_ID, std::string("3")); }, "type [3]"},
        {"a stream type as a number", [](Property& t) { StreamOf(t, 0).SetChildT(IPreset::KEY_TYPE_ID, 1); },
         "neither video nor audio"},
        {"a video stream with an audio codec entry",
         [](Property& t) { StreamOf(t, 0).SetChild(IPreset::KEY_FILTER_VIDEO_CODEC).SetName("audioCodec"); },
         "no codec entry [videoCodec]"},
        {"a codec entry without codec id",
         [](Property& t) { CodecOf(t, 1, IPreset::KEY_FILTER_AUDIO_CODEC).RemoveChild(IFormatCodec::TAG_CODEC_ID); },
         "with a codec id"},
        {"an unknown bitrate mode",
         [](Property& t) {
             // Index 1 is the audio stream, whose bitrate of 160000 stays in place, so only the
             // mode can be the cause of the refusal.
             Property& codec = CodecOf(t, 1, IPreset::KEY_FILTER_AUDIO_CODEC);
             codec.SetChildT(IFormatCodec::TAG_BITRATE_MODE, std::string("vbr"));
         },
         "bitrate mode [vbr]"},
        {"a bitrate without its mode",
         [](Property& t) {
             // The bitrate of 160000 stays behind alone; the message shows the missing mode as
             // empty brackets.
             CodecOf(t, 1, IPreset::KEY_FILTER_AUDIO_CODEC).RemoveChild(IFormatCodec::TAG_BITRATE_MODE);
         },
         "bitrate mode []"},
        {"a mode without its bitrate",
         [](Property& t) { CodecOf(t, 1, IPreset::KEY_FILTER_AUDIO_CODEC).RemoveChild(IFormatCodec::TAG_BITRATE); },
         "no bitrate above 0"},
        {"a bitrate of 0",
         [](Property& t) { CodecOf(t, 0, IPreset::KEY_FILTER_VIDEO_CODEC).SetChildT(IFormatCodec::TAG_BITRATE, 0); },
         "no bitrate above 0"},
        {"a pixel format that is a number",
         [](Property& t) {
             // The valid tree has no pixel format and is accepted, so the entry may be missing,
             // but a number in its place is refused. The message names the codec, here h264 from
             // the video stream.
             CodecOf(t, 0, IPreset::KEY_FILTER_VIDEO_CODEC).SetChildT(IFormatCodecVideo::TAG_PIXEL_FORMAT, 420);
         },
         "codec [h264] names no pixel format"},
        {"a filter that is a value", [](Property& t) { StreamOf(t, 0).SetChildT("resize", 720); }, "[resize]"},
    };
    for (const auto& c : cases) {
        // All rows fail at the same source lines, so the row's name is added to the failure output
        // to tell them apart.
        SCOPED_TRACE(c.name);
        Property tree = ValidTree();
        c.damage(tree);
        ExpectPresetException([&] { Preset::Create(tree); }, c.reason);
    }
}

TEST(PresetTest, ACopyChangesWithoutTouchingTheOriginal)
{
    const auto original = Preset::Create(ValidTree());
    const auto copy = original->Clone();
    copy->SetName("Mine");
    copy->AddTag(IPreset::KEY_USER_PRESET);
    // The second call has to change nothing: the list expected below holds this tag once.
    copy->AddTag(IPreset::KEY_USER_PRESET);
    copy->RemoveTag("video");
    // Puts a video description in the audio stream's place, so the video indices become 0 and 1.
    copy->SetStreamDescription(1, VideoStream());

    EXPECT_EQ(copy->GetName(), "Mine");
    EXPECT_EQ(copy->GetTags(), (std::vector<std::string>{"format_mp4", IPreset::KEY_USER_PRESET}));
    EXPECT_EQ(copy->GetStreamIndices(IPreset::STREAM_TYPE_VIDEO), (std::vector<std::uint32_t>{0, 1}));
    // Comparing with a newly built tree shows that the clone shares no tree with its original:
    // none of the five edits above may show here.
    EXPECT_EQ(original->GetProperty(), ValidTree());
    // What a change leaves is a preset of the layout still.
    EXPECT_NO_THROW(Preset::Create(copy->GetProperty()));
}

TEST(PresetTest, RemovingATagRemovesEveryCopyAndMissingTagsChangeNothing)
{
    Property tree = ValidTree();
    // The tags are now format_mp4, video, video, so a single RemoveTag has to take out two
    // entries.
    tree.SetChild(IPreset::KEY_TAGS).CreateChildT(IPreset::KEY_TAG, std::string("video"));
    const auto preset = Preset::Create(tree)->Clone();
    preset->RemoveTag("video");
    preset->RemoveTag("not carried");
    EXPECT_EQ(preset->GetTags(), std::vector<std::string>{"format_mp4"});
    ExpectPresetException([&] { preset->AddTag(""); }, "tag cannot be empty");
    ExpectPresetException([&] { preset->SetName(""); }, "name cannot be empty");
    // A refused name leaves the earlier one in place.
    EXPECT_EQ(preset->GetName(), "MP4 video, 720p");
}

// The output-size popup changes the bitrate mode's value in a copy of one description and puts it back.
TEST(PresetTest, ADescriptionIsReplacedOnlyByOneOfTheLayout)
{
    const auto preset = Preset::Create(ValidTree())->Clone();
    // This is a copy, so the edits below reach the preset only through SetStreamDescription.
    Property audio = preset->GetStreamDescription(1);
    Property& codec = audio.SetChild(IPreset::KEY_FILTER_AUDIO_CODEC);
    codec.SetChildT(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR);
    codec.SetChildT(IFormatCodec::TAG_BITRATE, 96000);
    // The root's name is not taken over: the preset stores the description under the stream key
    // again, as the check on the stored name shows. Otherwise the tree would break the layout,
    // which refuses streams of another name.
    audio.SetName("copy");
    preset->SetStreamDescription(1, audio);
    const Property stored = preset->GetStreamDescription(1);
    EXPECT_EQ(stored.GetName(), IPreset::KEY_STREAM);
    EXPECT_EQ(stored[IPreset::KEY_FILTER_AUDIO_CODEC][IFormatCodec::TAG_BITRATE].GetInt64(), 96000);
    EXPECT_TRUE(stored[IPreset::KEY_FILTER_AUDIO_CODEC].ChildExists(IFormatCodec::TAG_BITRATE_MODE));

    // Renaming the mode child after a mode value would make the stream's size unchangeable for good.
    Property renamed = preset->GetStreamDescription(1);
    Property& renamedCodec = renamed.SetChild(IPreset::KEY_FILTER_AUDIO_CODEC);
    // Leaves the bitrate without a mode and adds a child that is named after a mode value, which
    // the layout does not accept as the mode.
    renamedCodec.RemoveChild(IFormatCodec::TAG_BITRATE_MODE);
    renamedCodec.SetChildT(IFormatCodec::TAG_BITRATE_MODE_CBR, IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    ExpectPresetException([&] { preset->SetStreamDescription(1, renamed); }, "stream description [1]");
    // A refused replacement must leave the earlier description whole, with its bitrate of 96000.
    EXPECT_EQ(preset->GetStreamDescription(1), stored);

    // This description was accepted for index 1 above, so only the index can be at fault; the
    // message gives the index and the stream count.
    ExpectPresetException([&] { preset->SetStreamDescription(2, audio); }, "[2] of [2]");
}
