#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Conf {

// An output preset: the container and the output streams of a converted file. Underneath it is a Property tree
// in this layout, which every preset keeps (Preset::Create refuses any other, and so does each change):
//
//   {"preset": {
//     "id": "mp4_h264_aac_720p",            KEY_ID, unique among the loaded presets
//     "name": "MP4 video H.264/AAC, 720p",  KEY_NAME: a standard preset's English name, its key in the presets
//                                           message domain (Frontdoor); a user preset's name as the user gave it
//     "tags": {"tag": "format_mp4",         KEY_TAGS: KEY_TAG children, its own group first, then the other
//              "tag": "video"},             groups it shows in and the marks KEY_DEFAULT_PRESET, KEY_USER_PRESET,
//                                           IS_TEMPORARY
//     "extension": "mp4",                   KEY_EXTENSION of the output file: ASCII letters and digits, no dot
//     "container": "mp4",                   IFormatFile::TAG_CONTAINER: FFmpeg's muxer name
//     "streams": {                          KEY_STREAMS: one KEY_STREAM description per output stream, in order
//       "stream": {
//         "typeId": "1",                    KEY_TYPE_ID: STREAM_TYPE_VIDEO or STREAM_TYPE_AUDIO
//         "videoCodec": {                   the codec entry: KEY_FILTER_VIDEO_CODEC, or KEY_FILTER_AUDIO_CODEC in an
//           "codecId": "h264",              audio description; IFormatCodec::TAG_CODEC_ID (FFCodecs.h) and, for
//           "bitrateMode": "cbrAuto",       codecs whose bitrate can be chosen, IFormatCodec::TAG_BITRATE_MODE with
//           "bitrate": 8000000},            IFormatCodec::TAG_BITRATE (int64, above 0), both or neither
//         "resize": {"width": 0,            every other child is a container: in a video description one per video
//                    "height": 720},        filter, named by the filter's class id (Pipeworks: IFilterResize,
//         "frameRate": {"fps": ...}},       IFilterFrameRate, whose headers describe their children)
//       "stream": {"typeId": "2",
//                  "audioCodec": {"codecId": "aac", "bitrateMode": "cbr", "bitrate": 160000}}}}}
//
// Threads: a preset that is shared (a loaded one, handed out as a pointer to const) never changes, so any thread
// may read it; a mutable copy (Clone) belongs to the thread that made it.
class IPreset : public virtual IRefCountable {
public:
    inline static const std::string KEY_ID = "id";
    inline static const std::string KEY_NAME = "name";
    inline static const std::string KEY_TAGS = "tags";
    inline static const std::string KEY_TAG = "tag";
    inline static const std::string KEY_EXTENSION = "extension";
    inline static const std::string KEY_STREAMS = "streams";
    inline static const std::string KEY_STREAM = "stream";
    inline static const std::string KEY_TYPE_ID = "typeId";
    inline static const std::string KEY_FILTER_VIDEO_CODEC = "videoCodec";
    inline static const std::string KEY_FILTER_AUDIO_CODEC = "audioCodec";
    // The class id of an effect or filter description (string).
    inline static const std::string KEY_CLASS_ID = "classId";

    // Stream types, the values of KEY_TYPE_ID: "1" and "2", the numbers the usage statistics give video and audio.
    inline static const std::string STREAM_TYPE_VIDEO = "1";
    inline static const std::string STREAM_TYPE_AUDIO = "2";

    // Marks, carried as tags. A user's own preset:
    inline static const std::string KEY_USER_PRESET = "userPreset";
    // The preset new users start with:
    inline static const std::string KEY_DEFAULT_PRESET = "defaultPreset";
    // A preset customized for one list item (its output size), never stored in a presets file:
    inline static const std::string IS_TEMPORARY = "temporary";

    virtual std::string GetId() const = 0;
    virtual std::string GetName() const = 0;
    // Throws PresetException for an empty name.
    virtual void SetName(const std::string& name) = 0;

    // In the tree's order.
    virtual std::vector<std::string> GetTags() const = 0;
    virtual bool HasTag(const std::string& tag) const = 0;
    // A tag the preset carries already is not added again; an empty tag throws PresetException.
    virtual void AddTag(const std::string& tag) = 0;
    // Removes every copy of the tag; nothing when the preset does not carry it.
    virtual void RemoveTag(const std::string& tag) = 0;

    virtual std::string GetExtension() const = 0;

    virtual std::uint32_t GetStreamDescriptionCount() const = 0;
    // A copy of the description at the index; throws PresetException past the end.
    virtual Core::Property GetStreamDescription(std::uint32_t index) const = 0;
    // Replaces the description at the index; throws PresetException past the end or for a description that breaks
    // the layout, leaving the preset as it was.
    virtual void SetStreamDescription(std::uint32_t index, const Core::Property& description) = 0;
    // The indices of the descriptions of a stream type, ascending.
    virtual std::vector<std::uint32_t> GetStreamIndices(const std::string& streamType) const = 0;

    // The whole tree.
    virtual const Core::Property& GetProperty() const = 0;
    // A new preset with the same tree, which may be changed without touching this one.
    virtual boost::intrusive_ptr<IPreset> Clone() const = 0;

protected:
    ~IPreset() override = default;
};

} // namespace Conf
} // namespace Ordane
