#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"

struct AVFormatContext;
struct AVStream;

namespace Ordane {
namespace Proc {

class MasteringMetadata;
class MediaEncoder;
class MediaInput;
class MediaPacket;
class SubtitleConverter;

// A media file being written with libavformat: streams are added, the file is opened (its header written), packets
// are interleaved into it and Finish completes it. Only the local file of the path is written (the "file"
// protocol), so a name with ':' is never taken for a URL.
//
// Failures throw TranscodingException: CAN_NOT_CREATE_OUTPUT_FILE when the file cannot be created or written,
// OUT_OF_MEMORY, else TRANSCODING_EXCEPTION, each naming the file and FFmpeg's reason. One thread at a time; only
// the interrupt function is called from inside the writes.
class MediaOutput {
public:
    // Answers true to abandon the write in progress (and every later one): the call writing then throws.
    typedef std::function<bool()> Interrupt;
    typedef std::map<std::string, std::string> Metadata;

    // The container is FFmpeg's muxer name ("mp4", "matroska"); nothing is written before Open. Failures name the
    // file as name (the final path of a file written under a temporary one); empty: path.
    MediaOutput(const std::string& path, const std::string& container, Interrupt interrupt = Interrupt(),
                const std::string& name = std::string());
    ~MediaOutput();
    MediaOutput(const MediaOutput&) = delete;
    MediaOutput& operator=(const MediaOutput&) = delete;

    // Whether the container can store a stream of the codec (FFmpeg's codec name); a codec the muxer says nothing
    // of counts as taken, and the muxer's own check at Open decides.
    bool TakesCodec(const std::string& codecId) const;
    // The container's own text subtitle codec ("mov_text" for MP4); empty when it stores no subtitles.
    std::string GetSubtitleCodec() const;
    // Encoders must put codec headers aside for the container (MediaEncoder::Settings::globalHeader).
    bool TakesGlobalHeaders() const;
    // The container holds a single audio or video stream (MP3, FLAC, WAV, AC3, ...); cover pictures aside.
    bool HoldsOneStream() const;

    // Adds an output stream and answers its index. An encoded stream takes the encoder's packets; a copied one the
    // packets of the input's stream as they are, its times counted from start, nothing from end on (avTimeNone:
    // open), starting at a key frame; a converted subtitle stream the converter's packets.
    int AddStream(const MediaEncoder& encoder, const Metadata& metadata);
    int AddStream(const MediaInput& input, int streamIndex, avTime start, avTime end);
    int AddStream(const SubtitleConverter& converter, const Metadata& metadata);

    // Stores with an encoded stream how its HDR pictures were graded, where the container keeps that (MP4, MOV,
    // Matroska); before Open.
    void AddMasteringMetadata(int stream, const MasteringMetadata& metadata);

    // Takes the input's container tags (title, artist, album, ...), but those that describe the input's own file.
    void CopyMetadata(const MediaInput& input);
    // Adds the input's JPEG and PNG cover pictures where the container stores them: as picture streams in MP3,
    // FLAC and MPEG-4, as file attachments in Matroska; elsewhere they are left out. Written at Open.
    void AddCoverPictures(const MediaInput& input);
    // Adds the input's file attachments (the fonts that styled subtitles name) where the container stores them
    // (Matroska); answers how many of them the container left out.
    int AddAttachments(const MediaInput& input);

    // Creates the file and writes its header.
    void Open();
    // Writes a packet of an output stream, emptying it; answers the output time (microseconds) up to which the
    // stream is written, or avTimeNone when a copied packet falls outside the kept interval.
    avTime WritePacket(MediaPacket& packet, int stream);
    // Writes what the interleaving holds back and the trailer, and closes the file.
    void Finish();

private:
    // How the packets of one output stream come in.
    struct Source {
        // The time base the packets' times count in.
        int timeBaseNumerator;
        int timeBaseDenominator;
        // Copied streams: subtracted from the packet times (in the time base), the end of the kept interval (in
        // the time base; INT64_MAX: open), and whether a key frame has started the stream.
        long long offset = 0;
        long long end = 0;
        bool copied = false;
        bool started = true;
    };

    // A cover picture and the stream it goes into.
    struct Cover {
        int stream;
        std::unique_ptr<MediaPacket> picture;
    };

    // A new output stream with the tags; answers its index.
    int NewStream(const Metadata& metadata);
    // A new stream of what the input's stream holds: its codec parameters, tags and time base.
    AVStream* NewStreamLike(const MediaInput& input, int streamIndex);
    static int OnInterrupt(void* output);
    // Throws the TranscodingException of an FFmpeg error of the action; creating: the file could not be made.
    [[noreturn]] void Fail(const std::string& action, int error, bool creating = false) const;

    const std::string m_path;
    const std::string m_name;
    Interrupt m_interrupt;
    AVFormatContext* m_context = nullptr;
    std::vector<Source> m_sources;  // by output stream
    std::vector<Cover> m_covers;
};

} // namespace Proc
} // namespace Ordane
