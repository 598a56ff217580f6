/*
 * Creates, lays out and frees pictures whose planes lie in one allocated block or in memory named
 * by a resource. picture_New and picture_NewFromFormat both end in picture_NewFromResource, which
 * rebuilds the format and has picture_Setup compute the plane sizes, directly for a resource or
 * through vout_AllocatePicture. A new picture starts with count 1 and a callback that
 * picture_Release runs; at count 0 that callback deletes the picture.
 */
#include "Proc/Pictorium/Types/Picture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Proc/Pictorium/Types/ChromaDescription.h"

namespace Ordane {
namespace Proc {

namespace {

// Euclid's algorithm finds the greatest common divisor in x; dividing before multiplying keeps the
// intermediate value small. Lcm(16, 32) is 16 / 16 * 32 = 32. The arguments must not both be 0.
unsigned Lcm(unsigned a, unsigned b)
{
    unsigned x = a, y = b;
    while (y != 0) {
        const unsigned rest = x % y;
        x = y;
        y = rest;
    }
    return a / x * b;
}

// Works for a modulo that is not a power of two, but not for 0. 1080 with modulo 32 gives 1111 /
// 32 = 34, times 32 = 1088.
unsigned RoundUp(unsigned value, unsigned modulo)
{
    return (value + modulo - 1) / modulo * modulo;
}

void ReleaseNewPicture(picture_t* picture)
{
    if (--picture->i_refcount == 0)
        picture_Delete(picture);
}

} // namespace

int picture_Setup(picture_t* picture, vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen)
{
    // Everything is reset before the first check, so a refused picture has no planes and no
    // release callback. Pointers are overwritten, not freed, so the picture must not own a
    // quantiser table yet.
    picture->i_planes = 0;
    for (plane_t& plane : picture->p)
        plane = plane_t{nullptr, 0, 0, 0, 0, 0};
    picture->i_refcount = 0;
    picture->pf_release = nullptr;
    picture->p_release_sys = nullptr;
    picture->p_q = nullptr;
    picture->i_nb_fields = 2;

    if (width <= 0 || height <= 0 || width > PICTURE_MAX_SIDE || height > PICTURE_MAX_SIDE)
        return VLC_EGENERIC;
    video_format_Setup(&picture->format, chroma, width, height, sarNum, sarDen);
    const vlc_chroma_description_t* description = vlc_fourcc_GetChromaDescription(chroma);
    if (description == nullptr)
        return VLC_EGENERIC;

    // The moduli grow until each plane's share of the aligned size is whole. With a full-size
    // plane and two half-size ones, the width modulo goes from 1 to 16 to 32 and the height modulo
    // stays 32, so 1920x1080 is laid out as 1920x1088.
    unsigned widthModulo = 1;
    unsigned heightModulo = 32;
    unsigned largestHeightDivisor = 1;
    for (unsigned i = 0; i < description->plane_count; ++i) {
        const vlc_chroma_description_t::Ratios& ratio = description->p[i];
        widthModulo = Lcm(widthModulo, 16 * ratio.w.den / ratio.w.num);
        heightModulo = Lcm(heightModulo, 16 * ratio.h.den / ratio.h.num);
        largestHeightDivisor = std::max(largestHeightDivisor, ratio.h.den / ratio.h.num);
    }
    const unsigned alignedWidth = RoundUp(static_cast<unsigned>(width), widthModulo);
    const unsigned alignedHeight = RoundUp(static_cast<unsigned>(height), heightModulo);
    // Scaled by the strongest vertical subsampling, so that even the smallest plane keeps two
    // spare lines: in the 1920x1088 case, (1088 + 4) / 2 = 546 lines for 544.
    const unsigned extraLines = 2 * largestHeightDivisor;
    const unsigned pixelSize = description->pixel_size;
    for (unsigned i = 0; i < description->plane_count; ++i) {
        const vlc_chroma_description_t::Ratios& ratio = description->p[i];
        plane_t& plane = picture->p[i];
        plane.i_lines = static_cast<int>((alignedHeight + extraLines) * ratio.h.num / ratio.h.den);
        // The visible sizes come from the unaligned size and round down: a height of 1081 gives a
        // half-height plane 540 visible lines.
        plane.i_visible_lines = static_cast<int>(static_cast<unsigned>(height) * ratio.h.num / ratio.h.den);
        plane.i_pitch = static_cast<int>(alignedWidth * ratio.w.num / ratio.w.den * pixelSize);
        plane.i_visible_pitch =
            static_cast<int>(static_cast<unsigned>(width) * ratio.w.num / ratio.w.den * pixelSize);
        plane.i_pixel_pitch = static_cast<int>(pixelSize);
    }
    picture->i_planes = static_cast<int>(description->plane_count);
    return VLC_SUCCESS;
}

int vout_AllocatePicture(picture_t* picture, vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen)
{
    if (picture_Setup(picture, chroma, width, height, sarNum, sarDen) != VLC_SUCCESS)
        return VLC_EGENERIC;
    std::int64_t total = 0;
    for (int i = 0; i < picture->i_planes; ++i) {
        const plane_t& plane = picture->p[i];
        // Compared in 64 bits against what is left below INT_MAX, so neither the product nor the
        // running total can overflow before the check.
        if (plane.i_pitch <= 0 || plane.i_lines <= 0 ||
            static_cast<std::int64_t>(plane.i_pitch) * plane.i_lines > INT_MAX - total) {
            picture->i_planes = 0;
            return VLC_ENOMEM;
        }
        total += static_cast<std::int64_t>(plane.i_pitch) * plane.i_lines;
    }
    void* block = nullptr;
    if (posix_memalign(&block, PICTURE_ALIGNMENT, static_cast<std::size_t>(total)) != 0) {
        picture->i_planes = 0;
        return VLC_EGENERIC;
    }
    picture->p_data_orig = block;
    std::uint8_t* pixels = static_cast<std::uint8_t*>(block);
    // Planes follow each other without gaps. For 1920x1080 with one byte per sample and half-size
    // chroma, they start at 0, 1920 * 1092 = 2096640 and 2620800.
    for (int i = 0; i < picture->i_planes; ++i) {
        picture->p[i].p_pixels = pixels;
        pixels += static_cast<std::size_t>(picture->p[i].i_pitch) * picture->p[i].i_lines;
    }
    return VLC_SUCCESS;
}

picture_t* picture_NewFromResource(const video_format_t* format, const picture_resource_t* resource)
{
    video_format_t copy = *format;
    video_format_Setup(&copy, format->i_chroma, static_cast<int>(format->i_width),
                       static_cast<int>(format->i_height), static_cast<int>(format->i_sar_num),
                       static_cast<int>(format->i_sar_den));
    // Summed in 64 bits: in 32 bits an offset of 4294967295 plus a width of 2 would wrap to 1 and
    // pass as inside the picture.
    const std::uint64_t cropRight = std::uint64_t{format->i_x_offset} + format->i_visible_width;
    const std::uint64_t cropBottom = std::uint64_t{format->i_y_offset} + format->i_visible_height;
    if (format->i_visible_width > 0 && format->i_visible_height > 0 && cropRight <= format->i_width &&
        cropBottom <= format->i_height)
        video_format_CopyCrop(&copy, format);

    // Zeroed memory leaves p_data_orig and p_sys null until they are set, so picture_Delete can
    // free them whichever way the planes came.
    picture_t* picture = static_cast<picture_t*>(std::calloc(1, sizeof(picture_t)));
    if (picture == nullptr)
        return nullptr;
    const int width = static_cast<int>(copy.i_width);
    const int height = static_cast<int>(copy.i_height);
    const int sarNum = static_cast<int>(copy.i_sar_num);
    const int sarDen = static_cast<int>(copy.i_sar_den);
    if (resource != nullptr) {
        if (picture_Setup(picture, copy.i_chroma, width, height, sarNum, sarDen) != VLC_SUCCESS) {
            std::free(picture);
            return nullptr;
        }
        // Only the pixels, lines and pitch are taken over; the visible sizes stay as picture_Setup
        // computed them. p_data_orig remains null, so deleting the picture leaves the resource's
        // planes alone.
        for (int i = 0; i < picture->i_planes; ++i) {
            picture->p[i].p_pixels = resource->p[i].p_pixels;
            picture->p[i].i_lines = resource->p[i].i_lines;
            picture->p[i].i_pitch = resource->p[i].i_pitch;
        }
        picture->p_sys = resource->p_sys;
    } else if (vout_AllocatePicture(picture, copy.i_chroma, width, height, sarNum, sarDen) != VLC_SUCCESS) {
        // Freeing the struct is enough, since a failed vout_AllocatePicture leaves no pixel block
        // behind.
        std::free(picture);
        return nullptr;
    }
    // These come after the setup, which resets the count and the callback and writes a format
    // without the crop kept in the copy.
    picture->format = copy;
    picture->i_refcount = 1;
    picture->pf_release = ReleaseNewPicture;
    return picture;
}

picture_t* picture_NewFromFormat(const video_format_t* format)
{
    return picture_NewFromResource(format, nullptr);
}

picture_t* picture_New(vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen)
{
    video_format_t format;
    std::memset(&format, 0, sizeof(format));
    video_format_Setup(&format, chroma, width, height, sarNum, sarDen);
    return picture_NewFromFormat(&format);
}

// Everything goes through free, so a p_q or p_sys attached to a picture must come from malloc or
// its relatives.
void picture_Delete(picture_t* picture)
{
    std::free(picture->p_q);
    std::free(picture->p_data_orig);
    std::free(picture->p_sys);
    std::free(picture);
}

// A picture that went only through picture_Setup has no callback, so releasing it does nothing and
// its memory stays with its owner.
void picture_Release(picture_t* picture)
{
    if (picture->pf_release != nullptr)
        picture->pf_release(picture);
}

} // namespace Proc
} // namespace Ordane
