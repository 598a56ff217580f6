#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

struct AVFormatContext;
struct AVStream;

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MasteringMetadata;
class MediaDecoder;
class MediaOutput;
class MediaPacket;
class SubtitleConverter;

// An open media file (or several read as one), demuxed with libavformat.
//
// What an input may reach is fixed by the caller, never by the file: a path is opened as that local file alone
// (the "file" protocol; a file name with ':', '#', '?' or '%' is still just a name, never a URL or an image-sequence
// pattern), and the demuxers that open further files or URLs named inside the data (playlists, concatenation
// scripts, composition lists) are refused, so a dropped playlist or ".ffconcat" file cannot reach the network or
// other files.
//
// Failures throw Ordane::Core::IOException with the file's name and FFmpeg's reason. One thread at a time; only the
// interrupt function is called from inside the reads.
class MediaInput {
public:
    // Answers true to abandon the read in progress (and every later one): the call reading then throws.
    typedef std::function<bool()> Interrupt;

    // Opens one file; a relative path is taken from the current folder.
    explicit MediaInput(const std::string& path, Interrupt interrupt = Interrupt());
    // Opens files read one after the other as one byte stream, as a DVD title's VOB files are (the "concat"
    // protocol). A path holding '|', which that protocol cannot carry, is refused. One file is opened as the
    // constructor above opens it.
    explicit MediaInput(const std::vector<std::string>& files, Interrupt interrupt = Interrupt());
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Reads the start of the media until every stream's parameters are known (decoding with one thread); throws
    // for media whose streams cannot be read.
    void FindStreamInfo();

    // The demuxer's name (AVInputFormat::name: "mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm", "mpeg").
    std::string GetFormatName() const;
    // avTimeNone when the input does not tell.
    avTime GetDuration() const;
    // Bits per second of the whole input; 0 when unknown.
    long long GetBitrate() const;
    // Bytes of the input; -1 when unknown.
    long long GetSize() const;
    // The byte just past the farthest packet the demuxer's index names, -1 without an index. Beyond GetSize(), the
    // header promises media data that the input no longer holds (a cut file).
    long long GetIndexedDataEnd() const;

    int GetStreamCount() const;
    // Throws std::out_of_range for an index outside the streams.
    MediaStreamParameters GetStreamParameters(int index) const;
    // The stream's cover picture; false when it has none.
    bool GetAttachedPicture(int index, MediaPacket& packet) const;

    // Moves the reading position to the key frame at or before the position, counted from the media's start.
    void Seek(avTime position);
    // The next packet of any stream; false at the end of the media. A file that ends before the media its index
    // promises (a cut-off copy) fails there.
    bool ReadPacket(MediaPacket& packet);
    // When a packet read from this input is decoded, counted from the media's start as Seek's positions are;
    // avTimeNone when it does not tell (some containers give only the time it is shown, which can come later).
    avTime GetPacketTime(const MediaPacket& packet) const;
    // When the packet is shown, counted as GetPacketTime is; avTimeNone when it does not tell.
    avTime GetPacketShowTime(const MediaPacket& packet) const;
    // How long the packet lasts; 0 when it does not tell.
    avTime GetPacketDuration(const MediaPacket& packet) const;
    // Bits per second of each of the streams, measured from the packets read on from the reading position: those
    // that start less than span after the first packet's time, at most packetLimit packets of any stream, or what is
    // left of the media. A stream without a packet that tells its time is left out. The reading position is then
    // wherever the reading stopped. Throws std::out_of_range for an index outside the streams, and as ReadPacket.
    std::map<int, long long> MeasureBitrates(const std::vector<int>& streams, avTime span, int packetLimit);

private:
    friend class DecodedMediaSource;
    friend class MasteringMetadata;
    friend class MediaDecoder;
    friend class MediaOutput;
    friend class SubtitleConverter;

    void Open(const std::string& url, const char* protocols);
    // Throws std::out_of_range for an index outside the streams.
    AVStream* StreamAt(int index) const;
    // AVIOInterruptCB's callback; input is this object.
    static int OnInterrupt(void* input);
    // Throws IOException naming the input, the action and FFmpeg's error text.
    [[noreturn]] void Fail(const std::string& action, int error) const;
    // Throws when an index entry of a stream lies past the end of the file.
    void CheckIndexWithinFile() const;

    std::string m_name;
    Interrupt m_interrupt;
    AVFormatContext* m_context = nullptr;
};

} // namespace Proc
} // namespace Ordane
