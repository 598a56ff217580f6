/*
 * Feeds one stream's packets to its decoder and decides which demuxed packets count. Decode drains
 * the decoder first, then sends parked packets, and asks the source for another when none is
 * parked. Take filters packets by stamp, and Restart, Abandon and SkipTakenPackets set the state
 * it filters by when the demuxer moves.
 */
#include "Sdk/Pipeworks/SourceTrack.h"

#include <utility>

extern "C" {
#include <libavutil/mathematics.h>
}

#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/MediaPacket.h"

namespace Ordane {
namespace Proc {

SourceTrack::SourceTrack(const MediaInput& input, int streamIndex, const std::string& decoder, int timeBaseNum,
                         int timeBaseDen)
    : m_decoder(input, streamIndex, 0, decoder), m_timeBaseNum(timeBaseNum), m_timeBaseDen(timeBaseDen)
{
}

SourceTrack::~SourceTrack() = default;

avTime SourceTrack::TicksToMicroseconds(long long ticks) const
{
    return av_rescale_q(ticks, AVRational{m_timeBaseNum, m_timeBaseDen}, AVRational{1, 1000000});
}

bool SourceTrack::Take(long long stamp)
{
    if (m_abandoned)
        return false;
    if (stamp != kNoStamp && m_skipThrough != kNoStamp && stamp <= m_skipThrough)
        return false;
    // The first packet past the mark, or one without a stamp, ends the skipping, so a later packet
    // with a smaller stamp is taken.
    m_skipThrough = kNoStamp;
    if (stamp != kNoStamp)
        m_lastTaken = stamp;
    return true;
}

void SourceTrack::Park(std::unique_ptr<MediaPacket> packet)
{
    // The packet that meets a full queue goes with the parked ones, so the decoder gets no
    // sequence with a gap.
    if (m_parked.size() >= DecodedMediaSource::kParkedPacketLimit) {
        Abandon();
        return;
    }
    m_parked.push_back(std::move(packet));
}

bool SourceTrack::Decode(MediaFrame& frame, DecodedMediaSource& source)
{
    for (;;) {
        if (m_decoder.ReceiveFrame(frame))
            return true;
        if (m_endSent)
            return false;
        if (m_parked.empty()) {
            std::unique_ptr<MediaPacket> packet = source.DemuxFor(*this);
            if (!packet) {
                // Sent once; the loop then drains the frames the decoder still holds before Decode
                // returns false.
                m_decoder.SendEnd();
                m_endSent = true;
                continue;
            }
            m_parked.push_back(std::move(packet));
        }
        // A decoder that takes no packet has a frame to give first.
        if (m_decoder.SendPacket(*m_parked.front()))
            m_parked.pop_front();
    }
}

void SourceTrack::Restart()
{
    m_decoder.Flush();
    m_parked.clear();
    m_lastTaken = kNoStamp;
    m_skipThrough = kNoStamp;
    m_abandoned = false;
    m_endSent = false;
}

void SourceTrack::Abandon()
{
    m_parked.clear();
    m_abandoned = true;
}

void SourceTrack::SkipTakenPackets()
{
    // An abandoned track takes nothing until Restart, which clears the mark anyway.
    if (!m_abandoned)
        m_skipThrough = m_lastTaken;
}

} // namespace Proc
} // namespace Ordane
