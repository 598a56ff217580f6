/*
 * Builds presets and analysis results for the model's tests without reading a media file. Both are
 * first put together as property trees under the program's own keys and then passed to its own
 * factories, so the tests get the same types as the program. ScriptedAnswer chooses among the
 * results by the path it is asked about.
 */
#include "Sdk/Mintworks/tests/ModelTestData.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"

namespace Ordane {
namespace Testing {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IPreset;
using Core::Property;
using Frontdoor::ExtractionResult;
using Frontdoor::MediaSourceInfo;

namespace {

// Adds one stream to a preset's list. The codec's settings go under codecKey, which differs for
// video and audio, while the type is named beside them.
void AddOutputStream(Property& streams, const std::string& type, const std::string& codecKey,
                     const std::string& codecId, long long bitrate)
{
    // Add answers a reference to the stream inside the list, so the values set below land in the
    // preset's tree and not in a copy.
    Property& stream = streams.Add(Property(IPreset::KEY_STREAM));
    stream.SetChildT(IPreset::KEY_TYPE_ID, type);
    Property& codec = stream.SetChild(codecKey);
    codec.SetChildT(IFormatCodec::TAG_CODEC_ID, codecId);
    codec.SetChildT(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR);
    codec.SetChildT(IFormatCodec::TAG_BITRATE, bitrate);
}

TranscoderModel::PresetPtr MakePreset(const std::string& id, const std::string& extension,
                                      const std::string& container, long long videoBitrate, long long audioBitrate,
                                      const std::string& audioCodec)
{
    Property tree("preset");
    tree.SetChildT(IPreset::KEY_ID, id);
    // The id serves as the name too, so a test can recognise a preset by either.
    tree.SetChildT(IPreset::KEY_NAME, id);
    tree.SetChild(IPreset::KEY_TAGS).CreateChildT(IPreset::KEY_TAG, std::string("video"));
    tree.SetChildT(IPreset::KEY_EXTENSION, extension);
    tree.SetChildT(Conf::IFormatFile::TAG_CONTAINER, container);
    Property& streams = tree.SetChild(IPreset::KEY_STREAMS);
    // A video bitrate of 0 or less means a preset without a video stream; the audio stream is
    // added in either case and comes after the video.
    if (videoBitrate > 0)
        AddOutputStream(streams, IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC, "h264", videoBitrate);
    AddOutputStream(streams, IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC, audioCodec, audioBitrate);
    return Conf::Preset::Create(tree);
}

// The part that the streams of a source have in common; the caller adds the picture or sound
// values to what Add returns.
Property Stream(const std::string& kind, long long index, const std::string& codec)
{
    Property stream(kind);
    stream.SetChildT(MediaSourceInfo::STREAM_INDEX, index);
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    return stream;
}

} // namespace

TranscoderModel::PresetPtr Mp4Preset(const std::string& id, long long videoBitrate, long long audioBitrate)
{
    return MakePreset(id, "mp4", Conf::IFormatFile::FORMAT_MP4, videoBitrate, audioBitrate, "aac");
}

TranscoderModel::PresetPtr Mp3Preset(const std::string& id)
{
    // The 0 is the video bitrate, which leaves the audio stream alone in the preset.
    return MakePreset(id, "mp3", Conf::IFormatFile::FORMAT_MP3, 0, 128000, "mp3");
}

ExtractionResult SourceResult(const std::string& path, int video, int audio, int subtitles, long long durationUs)
{
    Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::SOURCE_PATH, path);
    tree.SetChildT(MediaSourceInfo::FORMAT_ID, std::string("matroska,webm"));
    tree.SetChildT(MediaSourceInfo::FILE_SIZE, 1000LL);
    tree.SetChildT(MediaSourceInfo::DURATION, durationUs);
    Property& streams = tree.SetChild(MediaSourceInfo::STREAMS);
    // One index runs on through the three loops, as streams are numbered across a whole file: with
    // 1 video, 2 audio and 1 subtitle stream, the video is 0, the audio 1 and 2, the subtitles 3.
    long long index = 0;
    for (int i = 0; i < video; ++i) {
        Property& stream = streams.Add(Stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO, index++, "h264"));
        stream.SetChildT(IFormatCodecVideo::TAG_WIDTH, 320LL);
        stream.SetChildT(IFormatCodecVideo::TAG_HEIGHT, 240LL);
        // A ratio of 25 to 1, that is 25 frames per second.
        stream.SetChildT(IFormatCodecVideo::TAG_FPS, Core::Ratio{25, 1});
        stream.SetChildT(IFormatCodec::TAG_BITRATE, 800000LL);
    }
    for (int i = 0; i < audio; ++i) {
        Property& stream = streams.Add(Stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO, index++, "aac"));
        stream.SetChildT(IFormatCodecAudio::TAG_LAYOUT, std::string("stereo"));
        stream.SetChildT(IFormatCodecAudio::TAG_SAMPLE_RATE, 48000LL);
        stream.SetChildT(IFormatCodec::TAG_BITRATE, 128000LL);
    }
    for (int i = 0; i < subtitles; ++i)
        streams.Add(Stream(MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE, index++, "subrip"));
    ExtractionResult result;
    result.status = ExtractionResult::STATUS_OK;
    // The info is made from the finished tree, so a value has to be set above this line to be part
    // of the result.
    result.info = MediaSourceInfo::CreateFromProperty(tree);
    return result;
}

// Sets no info, so code under test that reads it without looking at the status first gets none of
// a source's values.
ExtractionResult FailedResult(ExtractionResult::Status status)
{
    ExtractionResult result;
    result.status = status;
    result.reason = "scripted failure";
    return result;
}

ExtractionResult ScriptedAnswer(const std::string& path, const Property&)
{
    // Searches the whole path and not just the file name, so a folder named "audio" changes the
    // answer for the files in it. Case matters.
    const auto has = [&path](const char* part) { return path.find(part) != std::string::npos; };
    // The first match wins, and failures come first: "damaged_audio.mp4" is answered as damaged,
    // not as an audio file.
    if (has("open_failed"))
        return FailedResult(ExtractionResult::STATUS_OPEN_FAILED);
    if (has("damaged"))
        return FailedResult(ExtractionResult::STATUS_DAMAGED);
    if (has("protected"))
        return FailedResult(ExtractionResult::STATUS_COPY_PROTECTED);
    if (has("noav") || has(".srt"))
        return SourceResult(path, 0, 0, 1);
    if (has("audio"))
        return SourceResult(path, 0, 1, 0);
    // Two audio streams, so that tests have more than one to choose from.
    return SourceResult(path, 1, 2, 1);
}

// Starts from the cut filter's empty settings and adds a single interval: CutEntry(500000,
// 1500000) holds the second between 0.5 s and 1.5 s.
Property CutEntry(avTime start, avTime end)
{
    Property entry = Proc::IFilterCutController::MakeEmptySettings();
    Proc::IFilterCutController::AddInterval(entry, Proc::IFilterCutController::MakeInterval(start, end, true));
    return entry;
}

} // namespace Testing
} // namespace Ordane
