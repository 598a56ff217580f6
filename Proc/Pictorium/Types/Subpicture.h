#pragma once

#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

// An image to blend over a picture at (i_x, i_y) of the picture it belongs to.
struct subpicture_region_t {
    video_format_t fmt;
    picture_t* p_picture;  // owned: released with the region
    int i_alpha;           // 0 to 255
    int i_x;
    int i_y;
    subpicture_region_t* p_next;
};

// A list of regions over a picture of i_original_picture_width x i_original_picture_height.
struct subpicture_t {
    subpicture_region_t* p_region;  // owned, the whole list
    bool b_absolute;
    int i_alpha;  // 0 to 255
    int i_original_picture_width;
    int i_original_picture_height;
};

// Takes picture over: a subpicture with one region holding it at (0, 0), in the picture's format with the given
// chroma and no sample aspect, over a picture of its size. The object only names the caller. Null (picture released)
// when memory is missing; without memory for the region the subpicture comes without one (picture released).
subpicture_t* subpicture_NewFromPicture(const void* object, picture_t* picture, vlc_fourcc_t chroma);

// Deletes the regions and the subpicture.
void subpicture_Delete(subpicture_t* subpicture);

// Releases the region's picture and frees the region; null does nothing.
void subpicture_region_Delete(subpicture_region_t* region);

} // namespace Proc
} // namespace Ordane
