#pragma once

struct AVPacket;

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaDecoder;
class MediaEncoder;
class MediaInput;
class MediaOutput;
class SubtitleConverter;

// One compressed packet read from a MediaInput and handed to a MediaDecoder. Owns its data; reusable: each read
// replaces what it held. One thread at a time.
class MediaPacket {
public:
    MediaPacket();
    ~MediaPacket();
    MediaPacket(const MediaPacket&) = delete;
    MediaPacket& operator=(const MediaPacket&) = delete;

    // The input's index of the stream the packet belongs to.
    int GetStreamIndex() const;

private:
    friend class DecodedMediaSource;
    friend class MediaDecoder;
    friend class MediaEncoder;
    friend class MediaInput;
    friend class MediaOutput;
    friend class SubtitleConverter;

    AVPacket* m_packet;
};

} // namespace Proc
} // namespace Ordane
