#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Ordane {
namespace Proc {

class MediaInput;

// How the pictures of an HDR video stream were graded: the mastering display's colour volume (SMPTE ST 2086) and
// the content light levels (MaxCLL, MaxFALL), which a player needs to fit a PQ picture's highlights to its screen.
// It goes with an output stream that keeps the pictures' transfer (MediaOutput::AddMasteringMetadata).
class MasteringMetadata {
public:
    // What the input's stream tells: its container's side data, else that of its first decoded picture (HEVC and AV1
    // carry it in the stream). Reads the input from where it is: give it an input of its own.
    static MasteringMetadata Read(MediaInput& input, int streamIndex);

    bool IsEmpty() const { return m_sideData.empty(); }

private:
    friend class MediaOutput;

    // Each kind as a stream's side data: its AVPacketSideDataType and bytes.
    std::vector<std::pair<int, std::string>> m_sideData;
};

} // namespace Proc
} // namespace Ordane
