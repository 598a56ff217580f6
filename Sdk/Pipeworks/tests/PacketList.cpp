/*
 * Demuxes a file with libavformat, without decoding, and copies the packets of one stream into
 * records that outlive the context.
 */
#include "Sdk/Pipeworks/tests/PacketList.h"

#include <limits>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace Ordane {
namespace Testing {

std::vector<PacketRecord> ReadPackets(const std::string& path, int stream)
{
    std::vector<PacketRecord> packets;
    AVFormatContext* context = nullptr;
    // Fails the running test but does not stop it: the caller gets an empty list.
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return packets;
    }
    AVPacket* packet = av_packet_alloc();
    long long first = AV_NOPTS_VALUE;
    while (av_read_frame(context, packet) >= 0) {
        if (packet->stream_index == stream) {
            // A program stream's streams appear as their packets are read.
            const AVRational timeBase = context->streams[stream]->time_base;
            // Untimed packets at the start leave this unset, so they do not fix the origin. With a
            // time base of 1/1000, a first pts of 40 and a later one of 80 give 0.04 s.
            if (first == AV_NOPTS_VALUE)
                first = packet->pts;
            PacketRecord record;
            record.seconds = packet->pts == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN()
                                                           : (packet->pts - first) * av_q2d(timeBase);
            record.duration = packet->duration * av_q2d(timeBase);
            record.data.assign(packet->data, packet->data + packet->size);
            record.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            packets.push_back(std::move(record));
        }
        // Runs for the packets of other streams too, as av_read_frame hands over a reference each
        // time.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&context);
    return packets;
}

} // namespace Testing
} // namespace Ordane
