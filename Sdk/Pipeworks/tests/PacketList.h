#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Testing {

// One packet of a stream as libavformat reads it back.
struct PacketRecord {
    // Presentation time in seconds, counted from the stream's first packet in file order.
    double seconds = 0;
    std::vector<unsigned char> data;
    bool key = false;
};

// Every packet of a file's stream, in file order.
std::vector<PacketRecord> ReadPackets(const std::string& path, int stream);

} // namespace Testing
} // namespace Ordane
