#pragma once

#include <cstddef>
#include <cstdint>

#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/Types/Plane.h"
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

constexpr int VLC_SUCCESS = 0;
constexpr int VLC_ENOMEM = -1;
constexpr int VLC_EGENERIC = -666;

constexpr int PICTURE_PLANE_MAX = 5;
// Picture sizes come from files: a side beyond this is refused instead of allocated.
constexpr int PICTURE_MAX_SIDE = 16384;
// Plane memory is aligned for whole-row uploads and copies.
constexpr std::size_t PICTURE_ALIGNMENT = 16;

// A pooled picture's bookkeeping (PicturePool.h).
struct picture_release_sys_t;

// A reference-counted image of up to five planes in one aligned block. A picture out of picture_New* belongs to one
// thread at a time; a pooled picture's count is changed only under its pool's lock, so it may be released on any
// thread.
struct picture_t {
    video_format_t format;
    void* p_data_orig;  // the block of all planes, freed with the picture
    plane_t p[PICTURE_PLANE_MAX];
    int i_planes;
    int i_refcount;
    std::int64_t date;
    bool b_force;
    bool b_progressive;
    bool b_top_field_first;
    unsigned i_nb_fields;
    std::int8_t* p_q;  // quantiser table, freed with the picture
    int i_qstride;
    int i_qtype;
    void* p_sys;  // private data, freed with the picture
    void (*pf_release)(picture_t*);
    picture_release_sys_t* p_release_sys;
    picture_t* p_next;
};

// Planes that live elsewhere and private data that the picture takes over.
struct picture_resource_t {
    void* p_sys;
    struct {
        std::uint8_t* p_pixels;
        int i_lines;
        int i_pitch;
    } p[PICTURE_PLANE_MAX];
};

// Resets the picture's planes, count, release, quantiser table and fields (2), sets its format up and lays out the
// planes for width and height raised to the chroma's alignment (at least 16 samples, 32 lines) with spare lines
// below. VLC_EGENERIC for an unknown chroma, a side of 0 or less, or one beyond PICTURE_MAX_SIDE.
int picture_Setup(picture_t* picture, vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen);

// picture_Setup, then one PICTURE_ALIGNMENT-aligned block for all planes, one after another. VLC_ENOMEM (no planes)
// for a size that does not fit an int, VLC_EGENERIC when picture_Setup refuses or memory is missing.
int vout_AllocatePicture(picture_t* picture, vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen);

// A picture of count 1 in the format set up again from its chroma, size and aspect, keeping its crop when the crop
// lies inside the size; the planes from the resource, or allocated without one. Null on any failure.
picture_t* picture_NewFromResource(const video_format_t* format, const picture_resource_t* resource);
picture_t* picture_NewFromFormat(const video_format_t* format);
picture_t* picture_New(vlc_fourcc_t chroma, int width, int height, int sarNum, int sarDen);

// Frees the picture whatever its count.
void picture_Delete(picture_t* picture);

// Calls the picture's release callback when it has one.
void picture_Release(picture_t* picture);

} // namespace Proc
} // namespace Ordane
