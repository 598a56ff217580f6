/*
 * Checks the four lookups that read a preset: whether it has video or audio, and which resize and
 * frame rate filters its first video description holds. The first test runs them over a table of
 * hand-made stream lists in a stub preset and compares the answers as text, so that values, empty
 * results and exceptions fit into the same columns. The second loads a preset from a property tree
 * and checks that the returned filters are copies. Small builder functions make the stream
 * descriptions, and a video's frame rate is derived from its height, so an answer shows which
 * description it came from.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/PreviewPresetLookups.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"

using namespace Ordane;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;

namespace {

// A preset of any stream descriptions, those that a loaded preset refuses included; the lookups read nothing else.
class ListedPreset : public IPreset, public RefCounted {
public:
    // The list is taken over unchecked, so a case can hold no descriptions at all or one without a
    // type.
    explicit ListedPreset(std::vector<Property> descriptions) : m_descriptions(std::move(descriptions)) {}

    std::string GetId() const override { return "listed"; }
    std::string GetName() const override { return "Listed"; }
    void SetName(const std::string&) override {}
    std::vector<std::string> GetTags() const override { return {}; }
    bool HasTag(const std::string&) const override { return false; }
    void AddTag(const std::string&) override {}
    void RemoveTag(const std::string&) override {}
    std::string GetExtension() const override { return "out"; }
    std::uint32_t GetStreamDescriptionCount() const override
    {
        return static_cast<std::uint32_t>(m_descriptions.size());
    }
    // at() throws std::out_of_range past the end, for an empty list already at index 0. Available
    // does not catch that, so a lookup that ignores the count fails the test.
    Property GetStreamDescription(std::uint32_t index) const override { return m_descriptions.at(index); }
    void SetStreamDescription(std::uint32_t index, const Property& description) override
    {
        m_descriptions.at(index) = description;
    }
    // Empty whatever the list holds: a lookup built on this method would find no stream even in
    // [audio, video].
    std::vector<std::uint32_t> GetStreamIndices(const std::string&) const override { return {}; }
    // This tree has a name but no streams, so the descriptions can be reached only through the
    // count and the index.
    const Property& GetProperty() const override { return m_tree; }
    boost::intrusive_ptr<IPreset> Clone() const override { return new ListedPreset(m_descriptions); }

private:
    std::vector<Property> m_descriptions;
    const Property m_tree{"preset"};
};

Property Resize(long long height)
{
    Property resize(Proc::IFilterResize::CLASS_ID);
    // The width is the same 0 in each resize node, so two of them differ by height alone.
    resize.CreateChildT(Conf::IFormatCodecVideo::TAG_WIDTH, 0LL);
    resize.CreateChildT(Conf::IFormatCodecVideo::TAG_HEIGHT, height);
    return resize;
}

Property FrameRate(long long fps)
{
    Property frameRate(Proc::IFilterFrameRate::CLASS_ID);
    // The rate is a ratio over 1, for instance 30/1, which lets Answer print the numerator alone.
    frameRate.CreateChildT(Conf::IFormatCodecVideo::TAG_FPS, Core::Ratio{fps, 1});
    return frameRate;
}

// A video description of the layout that presets keep, told apart by its picture height; without filters when the
// height is 0.
Property Video(long long height)
{
    Property stream(IPreset::KEY_STREAM);
    stream.CreateChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    stream.SetChild(IPreset::KEY_FILTER_VIDEO_CODEC).CreateChildT(Conf::IFormatCodec::TAG_CODEC_ID,
                                                                  std::string("h264"));
    if (height > 0) {
        stream.Add(Resize(height));
        // Integer division ties the rate to the height: 240 gives 10, 480 gives 20, 720 gives 30
        // and 1080 gives 45. Heights should be multiples of 24, and one below 24 would give a rate
        // of 0.
        stream.Add(FrameRate(height / 24));
    }
    return stream;
}

Property Audio()
{
    Property stream(IPreset::KEY_STREAM);
    stream.CreateChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_AUDIO);
    stream.SetChild(IPreset::KEY_FILTER_AUDIO_CODEC).CreateChildT(Conf::IFormatCodec::TAG_CODEC_ID,
                                                                  std::string("aac"));
    return stream;
}

// A video description whose type child is missing.
Property Untyped()
{
    // The height and filters stay, so a lookup that took this description for video would answer
    // "720" and "30 fps" and be noticed.
    Property stream = Video(720);
    stream.RemoveChild(IPreset::KEY_TYPE_ID);
    return stream;
}

// The lookups' answers as text: a child's height or fps, "none" for an empty node, "PresetException" or
// "invalid_argument <message>" for what they throw.
template <class Lookup>
std::string Answer(const Lookup& lookup, const boost::intrusive_ptr<const IPreset>& preset)
{
    try {
        const Property settings = lookup(preset);
        // Has to come before the reads below, since an empty node has neither a height nor an fps
        // child.
        if (settings.GetType() == ptNone)
            return "none";
        // The node's own name decides which child is read. A lookup that returned the wrong filter
        // would give "720" where "30 fps" is expected, or the other way round.
        if (settings.GetName() == Proc::IFilterResize::CLASS_ID)
            return std::to_string(settings[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64());
        return std::to_string(settings[Conf::IFormatCodecVideo::TAG_FPS].GetRatio().numerator) + " fps";
    } catch (const Conf::PresetException& e) {
        // A wrong message is recorded as a failure, but the function goes on and returns its
        // answer for the comparison in the table.
        EXPECT_STREQ(e.what(), "Video stream description has not been found in a preset");
        return "PresetException";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        // Only the first line of the message is compared. Without a newline find() gives npos, and
        // substr() then keeps the whole text.
        return "invalid_argument " + message.substr(0, message.find('\n'));
    }
}

// The counterpart of Answer for the two yes or no lookups. It catches no PresetException, because
// a preset without video has to give "false" here rather than throw.
std::string Available(bool (*lookup)(boost::intrusive_ptr<const IPreset>),
                      const boost::intrusive_ptr<const IPreset>& preset)
{
    try {
        return lookup(preset) ? "true" : "false";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        return "invalid_argument " + message.substr(0, message.find('\n'));
    }
}

} // namespace

// Lists with more than one description show which one counts: [video, video] must give 480 and 20
// fps, not 1080 and 45 fps, and [untyped, video] must pass over the first entry and give 240 and
// 10 fps. A video without filters still counts as video, but its settings are empty nodes.
TEST(PreviewPresetLookupsTest, TheLookupsReadTheFirstVideoDescription)
{
    const std::string noVideo = "PresetException";
    const std::string noPreset = "invalid_argument Preset is NULL";
    const struct {
        const char* name;
        bool null;
        std::vector<Property> descriptions;
        std::string video, audio, resize, frameRate;
    } cases[] = {
        {"[audio, video]", false, {Audio(), Video(720)}, "true", "true", "720", "30 fps"},
        {"[video, video]", false, {Video(480), Video(1080)}, "true", "false", "480", "20 fps"},
        {"[audio]", false, {Audio()}, "false", "true", noVideo, noVideo},
        {"[]", false, {}, "false", "false", noVideo, noVideo},
        {"null", true, {}, noPreset, noPreset, noPreset, noPreset},
        {"[untyped]", false, {Untyped()}, "false", "false", noVideo, noVideo},
        {"[untyped, video]", false, {Untyped(), Video(240)}, "true", "false", "240", "10 fps"},
        {"[video without filters]", false, {Video(0)}, "true", "false", "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The smart pointer takes the first reference to the new preset and frees it at the end of
        // the round. In the null case it stays empty and goes to the lookups as such.
        const boost::intrusive_ptr<const IPreset> preset = c.null ? nullptr : new ListedPreset(c.descriptions);
        EXPECT_EQ(Available(VideoAvailableInPreset, preset), c.video);
        EXPECT_EQ(Available(AudioAvailableInPreset, preset), c.audio);
        EXPECT_EQ(Answer(GetVideoResizeSettingsFromPreset, preset), c.resize);
        EXPECT_EQ(Answer(GetVideoFrameRateSettingsFromPreset, preset), c.frameRate);
    }
}

// The audio description comes first, so the filters have to be found at index 1 of a preset that
// went through Preset::Create.
TEST(PreviewPresetLookupsTest, ALoadedPresetGivesCopiesOfItsVideoFilters)
{
    Property tree("preset");
    tree.CreateChildT(IPreset::KEY_ID, std::string("lookups"));
    tree.CreateChildT(IPreset::KEY_NAME, std::string("Lookups"));
    tree.SetChild(IPreset::KEY_TAGS);
    tree.CreateChildT(IPreset::KEY_EXTENSION, std::string("mp4"));
    tree.CreateChildT(Conf::IFormatFile::TAG_CONTAINER, std::string("mp4"));
    // The reference points into the tree, so the two descriptions added through it are part of
    // what Create receives.
    Property& streams = tree.SetChild(IPreset::KEY_STREAMS);
    streams.Add(Audio());
    streams.Add(Video(720));
    const boost::intrusive_ptr<const IPreset> preset = Conf::Preset::Create(tree);

    Property resize = GetVideoResizeSettingsFromPreset(preset);
    Property frameRate = GetVideoFrameRateSettingsFromPreset(preset);
    // Video(720) was built with Resize(720) and FrameRate(720 / 24), hence the expected 720 and
    // 30.
    EXPECT_EQ(resize, Resize(720));
    EXPECT_EQ(frameRate, FrameRate(30));
    // Both results are changed before the lookups run again. If they shared data with the preset,
    // the second answers would be 1080 and 60/1 in place of 720 and 30/1.
    resize.SetChildT(Conf::IFormatCodecVideo::TAG_HEIGHT, 1080LL);
    frameRate.SetChildT(Conf::IFormatCodecVideo::TAG_FPS, Core::Ratio{60, 1});
    EXPECT_EQ(GetVideoResizeSettingsFromPreset(preset), Resize(720));
    EXPECT_EQ(GetVideoFrameRateSettingsFromPreset(preset), FrameRate(30));
    EXPECT_TRUE(VideoAvailableInPreset(preset));
    EXPECT_TRUE(AudioAvailableInPreset(preset));
}
