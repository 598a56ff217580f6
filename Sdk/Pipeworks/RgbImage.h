#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// A picture of packed 8-bit red, green and blue samples, rows top to bottom.
struct RgbImage {
    int width = 0;
    int height = 0;
    // Bytes from the start of one row to the next: width * 3, without padding.
    int linesize = 0;
    // linesize * height bytes.
    std::string pixels;
};

} // namespace Proc
} // namespace Ordane
