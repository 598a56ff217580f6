/*
 * Holds one FFmpeg packet for the object's whole life: a failed allocation throws, and the
 * destructor frees the packet with its data.
 */
#include "Sdk/Pipeworks/MediaPacket.h"

#include <new>

extern "C" {
#include <libavcodec/packet.h>
}

namespace Ordane {
namespace Proc {

MediaPacket::MediaPacket() : m_packet(av_packet_alloc())
{
    if (!m_packet)
        throw std::bad_alloc();
}

MediaPacket::~MediaPacket()
{
    av_packet_free(&m_packet);
}

int MediaPacket::GetStreamIndex() const
{
    return m_packet->stream_index;
}

} // namespace Proc
} // namespace Ordane
