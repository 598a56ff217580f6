/*
 * Checks the visitor that turns streams into codec parameters: helpers build streams of a chosen
 * kind, index and codec, the streams accept the extractor, and the resulting map is compared as a
 * whole, so a key too many fails as well. The index flag chooses between one key per stream and
 * one key per kind.
 */
#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Statistics/ExtractCodecInfo.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"
#include "Sdk/Keystone/Property.h"

using Ordane::Frontdoor::ConstStreamInfoList;
using Ordane::Frontdoor::StreamInfoBase;

namespace {

typedef boost::container::flat_map<std::string, std::string> Parameters;

// These two children decide the result: the index becomes the suffix of an indexed key, and the
// codec id becomes the value.
Ordane::Core::Property Description(long long index, const std::string& codec)
{
    Ordane::Core::Property description("stream");
    description.SetChildT(Ordane::Frontdoor::MediaSourceInfo::STREAM_INDEX, index);
    description.SetChildT(Ordane::Conf::IFormatCodec::TAG_CODEC_ID, codec);
    return description;
}

// Returns the concrete stream as a pointer to the common base, so that different kinds fit in one
// list.
template <class Kind>
boost::intrusive_ptr<const StreamInfoBase> Stream(long long index, const std::string& codec)
{
    return Kind::Create("/media/clip.mkv", Description(index, codec), StreamInfoBase::TRANSCODING_MODE_TRANSCODE,
                        StreamInfoBase::s_efxEmpty);
}

boost::intrusive_ptr<const StreamInfoBase> Composite(const ConstStreamInfoList& members)
{
    return Ordane::Frontdoor::StreamInfoComposite::Create(members, StreamInfoBase::TRANSCODING_MODE_TRANSCODE,
                                                          StreamInfoBase::s_efxEmpty);
}

// One extractor serves the whole list, so a later stream writes over what an earlier one left
// under the same key.
Parameters Extract(const ConstStreamInfoList& streams, bool withIndex)
{
    Parameters parameters;
    ExtractCodecInfo extractor(parameters, withIndex);
    for (const auto& stream : streams)
        stream->Accept(extractor);
    return parameters;
}

struct ExtractCase {
    const char* title;
    ConstStreamInfoList streams;
    bool withIndex;
    Parameters expected;
};

// In the plain form aac and then mp3 go to INPUT_AUDIO_CODEC, which ends as mp3; with the index
// they stay apart under the suffixes 1 and 2. A composite adds no key of its own, so an empty one
// leaves the map empty.
TEST(ExtractCodecInfo, WritesOneKeyPerStreamOrPerKindAndWalksCompositesInOrder)
{
    const auto video = Stream<Ordane::Frontdoor::StreamInfoVideo>(0, "h264");
    const auto aac = Stream<Ordane::Frontdoor::StreamInfoAudio>(1, "aac");
    const auto mp3 = Stream<Ordane::Frontdoor::StreamInfoAudio>(2, "mp3");
    // Used in the plain form, where the 12 must leave no trace in the key.
    const auto subtitles = Stream<Ordane::Frontdoor::StreamInfoSubtt>(12, "subrip");
    const ExtractCase cases[] = {
        {"indexed keys", {video, aac, mp3}, true,
         {{"INPUT_VIDEO_CODEC_0", "h264"}, {"INPUT_AUDIO_CODEC_1", "aac"}, {"INPUT_AUDIO_CODEC_2", "mp3"}}},
        {"plain form, the last of a kind wins", {aac, mp3, subtitles}, false,
         {{"INPUT_AUDIO_CODEC", "mp3"}, {"INPUT_SUBTITLE_CODEC", "subrip"}}},
        {"a composite as its members in turn", {Composite({video, aac})}, true,
         {{"INPUT_VIDEO_CODEC_0", "h264"}, {"INPUT_AUDIO_CODEC_1", "aac"}}},
        {"nested composites in the plain form", {Composite({Composite({aac, subtitles}), mp3})}, false,
         {{"INPUT_AUDIO_CODEC", "mp3"}, {"INPUT_SUBTITLE_CODEC", "subrip"}}},
        {"an empty composite", {Composite({})}, true, {}},
        {"an empty codec name still adds its key", {Stream<Ordane::Frontdoor::StreamInfoVideo>(3, "")}, true,
         {{"INPUT_VIDEO_CODEC_3", ""}}},
    };
    for (const ExtractCase& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Extract(c.streams, c.withIndex), c.expected);
    }
}

// The map may already hold parameters: opus must replace flac under the same key, which an insert
// that keeps the first value would not do.
TEST(ExtractCodecInfo, ReplacesAnEarlierValueAndLeavesOtherParametersAlone)
{
    Parameters parameters{{"INPUT_FORMAT", "matroska,webm"}, {"INPUT_AUDIO_CODEC", "flac"}};
    ExtractCodecInfo extractor(parameters, false);
    Stream<Ordane::Frontdoor::StreamInfoAudio>(1, "opus")->Accept(extractor);
    EXPECT_EQ(parameters, (Parameters{{"INPUT_FORMAT", "matroska,webm"}, {"INPUT_AUDIO_CODEC", "opus"}}));
}

} // namespace
