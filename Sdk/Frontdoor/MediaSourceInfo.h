#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// What the analysis found out about one media source (a file, or a DVD's main title): a Property tree named
// TAG_MEDIA_SOURCE_INFO with the keys below. Made once and never changed, so any thread may read it.
//
// A stream description is a tree named Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO,
// Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO or TAG_FORMAT_CODEC_SUBTITLE holding STREAM_INDEX, DURATION when
// known and the Conf::IFormatCodec tags: TAG_CODEC_ID, TAG_BITRATE when known; video TAG_WIDTH, TAG_HEIGHT, TAG_FPS,
// TAG_PIXEL_ASPECT; audio TAG_LAYOUT, TAG_SAMPLE_RATE, TAG_SAMPLE_FORMAT; and Conf::IFormat::TAG_METADATA with the
// stream's TAG_LANGUAGE (ISO 639-2, absent when undetermined), TAG_TITLE and, for subtitles, TAG_SUBTITLE_AUTHOR.
class MediaSourceInfo : public RefCounted {
public:
    inline static const std::string TAG_MEDIA_SOURCE_INFO = "mediaSourceInfo";
    // UTF-8 path of the analysed file, or of the DVD folder (string).
    inline static const std::string SOURCE_PATH = "sourcePath";
    // The demuxer's name (AVInputFormat::name: "mov,mp4,m4a,3gp,3g2,mj2", "mpeg"), which keys its text in the "core"
    // message domain (string).
    inline static const std::string FORMAT_ID = "formatId";
    // Bytes of the file, or of the DVD title's VOB files (int64).
    inline static const std::string FILE_SIZE = "fileSize";
    // Microseconds (int64), of the source and of each stream; absent when the media does not tell.
    inline static const std::string DURATION = "duration";
    // The stream descriptions (container), in the source's order. Streams of other kinds and cover pictures are
    // left out.
    inline static const std::string STREAMS = "streams";
    // A stream's index among the source's streams, as libavformat numbers them (int64).
    inline static const std::string STREAM_INDEX = "streamIndex";
    // The name of a subtitle stream's description.
    inline static const std::string TAG_FORMAT_CODEC_SUBTITLE = "formatCodecSubtitle";
    // The preview picture, present when one was asked for and the media has a picture: PREVIEW_WIDTH by
    // PREVIEW_HEIGHT pixels (int64), PREVIEW_LINESIZE bytes from one row to the next (int64), and the rows top to
    // bottom in PREVIEW_DATA (string bytes: red, green and blue, 8 bits each).
    inline static const std::string PREVIEW_DATA = "previewData";
    inline static const std::string PREVIEW_WIDTH = "previewWidth";
    inline static const std::string PREVIEW_HEIGHT = "previewHeight";
    inline static const std::string PREVIEW_LINESIZE = "previewLinesize";
    // A DVD title only: its VOB files in reading order (container of UTF-8 path strings).
    inline static const std::string DVD_TITLE_FILES = "dvdTitleFiles";

    // Analyses the file (or DVD folder) at once, on the calling thread, through the extractor
    // (CreateMediaInfoExtractor), whose parameters and request keys (IMediaInfoExtractor.h) the parameters may hold;
    // Property("") asks for the streams alone. Throws Ordane::Core::IOException when the source cannot be analysed.
    static boost::intrusive_ptr<const MediaSourceInfo> Create(const std::string& path,
                                                              const Core::Property& parameters);
    // From a tree of this layout; throws Ordane::Core::IOException, saying what is wrong, for any other tree.
    static boost::intrusive_ptr<const MediaSourceInfo> CreateFromProperty(const Core::Property& tree);

    const Core::Property& GetProperty() const { return m_tree; }
    std::string GetSourcePath() const;
    std::string GetFormatId() const;
    long long GetFileSize() const;
    // avTimeNone when the media does not tell.
    avTime GetDuration() const;

    std::size_t GetStreamCount() const;
    // The stream description at that position of STREAMS; an empty node past the end.
    const Core::Property& GetStreamDescription(std::size_t index) const;
    // A new description of the stream at that position of STREAMS, of its kind (StreamInfoVideo, StreamInfoAudio,
    // StreamInfoSubtt), with the mode and the filter list given; null past the end.
    boost::intrusive_ptr<StreamInfoBase> GetStreamInfo(std::size_t index, StreamInfoBase::TranscodingMode mode,
                                                       const StreamInfoBase::EffectList& effects) const;

private:
    explicit MediaSourceInfo(const Core::Property& tree);
    ~MediaSourceInfo() override = default;

    const Core::Property m_tree;
};

} // namespace Frontdoor
} // namespace Ordane
