#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Testing {

// One packet of a stream as libavformat reads it back.
struct PacketRecord {
    // Presentation time in seconds, counted from the stream's first timed packet in file order; NaN for a packet
    // without one (a program stream times only some).
    double seconds = 0;
    // As the container tells it, in seconds; 0 when it does not.
    double duration = 0;
    std::vector<unsigned char> data;
    bool key = false;
};

// Every packet of a file's stream, in file order.
std::vector<PacketRecord> ReadPackets(const std::string& path, int stream);

} // namespace Testing
} // namespace Ordane
