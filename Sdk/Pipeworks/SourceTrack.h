#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/MediaDecoder.h"

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaFrame;
class MediaInput;
class MediaPacket;

// The decoding side of one stream of a DecodedMediaSource: its decoder, the packets demuxed for it while the other
// stream was read ("parked"), and which packets it has already taken, so that a seek made for the other stream
// gives it no packet twice. Everything here is guarded by the source's mutex.
class SourceTrack {
public:
    // Packet stamps are in the stream's ticks; this one stands for a packet without dts or pts.
    static constexpr long long kNoStamp = avTimeNone;

    // Opens the stream's decoder, with FFmpeg's choice of threads. timeBaseNum/timeBaseDen: the stream's tick in
    // seconds.
    SourceTrack(const MediaInput& input, int streamIndex, const std::string& decoder, int timeBaseNum,
                int timeBaseDen);
    ~SourceTrack();
    SourceTrack(const SourceTrack&) = delete;
    SourceTrack& operator=(const SourceTrack&) = delete;

    int GetStreamIndex() const { return m_decoder.GetStreamIndex(); }
    avTime TicksToMicroseconds(long long ticks) const;

    // Whether a demuxed packet of this stream is one to decode: false while the track waits to find its place
    // again, and for packets it took before a seek made for the other stream. Counts the packet as taken.
    bool Take(long long stamp);
    // Keeps a taken packet until this stream is read. Past DecodedMediaSource::kParkedPacketLimit every parked
    // packet is dropped and the track waits to find its place again (NeedsResync).
    void Park(std::unique_ptr<MediaPacket> packet);
    std::size_t GetParkedPacketCount() const { return m_parked.size(); }

    // The next decoded frame, demuxing through the source when no packet is parked; false once the decoder has
    // given out everything up to the input's end.
    bool Decode(MediaFrame& frame, DecodedMediaSource& source);

    // The demuxer was moved for this track: the decoder and the parked packets start over.
    void Restart();
    // The demuxer was moved for the other track only: this one drops its packets and finds its place again at its
    // next read.
    void Abandon();
    bool NeedsResync() const { return m_abandoned; }
    // The demuxer was moved back for the other track: the packets this one already took come again, and are
    // dropped.
    void SkipTakenPackets();

private:
    MediaDecoder m_decoder;
    const int m_timeBaseNum;
    const int m_timeBaseDen;
    std::deque<std::unique_ptr<MediaPacket>> m_parked;
    // The stamp of the last packet taken, and the one up to which packets are dropped as taken already.
    long long m_lastTaken = kNoStamp;
    long long m_skipThrough = kNoStamp;
    bool m_abandoned = false;
    // The decoder was told that no packet follows.
    bool m_endSent = false;
};

} // namespace Proc
} // namespace Ordane
