#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

// The rectangle of the renderer control interfaces; the renderers work in PlayerRect.
struct Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

} // namespace Proc
} // namespace Ordane
