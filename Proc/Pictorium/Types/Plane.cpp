#include "Proc/Pictorium/Types/Plane.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace Ordane {
namespace Proc {

void plane_CopyPixels(plane_t* dst, const plane_t* src)
{
    const int lines = std::min(dst->i_visible_lines, src->i_visible_lines);
    // A row never reaches into the next one, also when a plane claims more visible bytes than its pitch; a
    // negative pitch (a bottom-up frame) steps backwards.
    const int width = std::min({dst->i_visible_pitch, src->i_visible_pitch, std::abs(dst->i_pitch),
                                std::abs(src->i_pitch)});
    if (lines <= 0 || width <= 0)
        return;
    if (src->i_pitch == dst->i_pitch && src->i_pitch > 0 && src->i_pitch < 2 * src->i_visible_pitch) {
        std::memcpy(dst->p_pixels, src->p_pixels, static_cast<std::size_t>(src->i_pitch) * lines);
        return;
    }
    const std::uint8_t* from = src->p_pixels;
    std::uint8_t* to = dst->p_pixels;
    for (int line = 0; line < lines; ++line) {
        std::memcpy(to, from, static_cast<std::size_t>(width));
        from += src->i_pitch;
        to += dst->i_pitch;
    }
}

} // namespace Proc
} // namespace Ordane
