#include "Sdk/Pipeworks/tests/PacketList.h"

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
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return packets;
    }
    AVPacket* packet = av_packet_alloc();
    const AVRational timeBase = context->streams[stream]->time_base;
    long long first = AV_NOPTS_VALUE;
    while (av_read_frame(context, packet) >= 0) {
        if (packet->stream_index == stream) {
            if (first == AV_NOPTS_VALUE)
                first = packet->pts;
            PacketRecord record;
            record.seconds = (packet->pts - first) * av_q2d(timeBase);
            record.data.assign(packet->data, packet->data + packet->size);
            record.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            packets.push_back(std::move(record));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&context);
    return packets;
}

} // namespace Testing
} // namespace Ordane
