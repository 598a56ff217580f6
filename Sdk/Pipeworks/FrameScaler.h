#pragma once

#include "Sdk/Pipeworks/RgbImage.h"

struct SwsContext;

namespace Ordane {
namespace Proc {

class MediaFrame;

// Turns decoded pictures into RGB pictures of one fixed size with libswscale, keeping each picture's shape: the
// picture (its pixel aspect applied) is scaled to fit and centred, and the bars left over are black. Failures throw
// Ordane::Core::IOException. One thread at a time.
class FrameScaler {
public:
    // The size of every picture made; throws std::invalid_argument unless both are positive.
    FrameScaler(int width, int height);
    ~FrameScaler();
    FrameScaler(const FrameScaler&) = delete;
    FrameScaler& operator=(const FrameScaler&) = delete;

    RgbImage Letterbox(const MediaFrame& frame);

private:
    const int m_width;
    const int m_height;
    SwsContext* m_context = nullptr;  // kept for the next picture of the same size and format
};

} // namespace Proc
} // namespace Ordane
