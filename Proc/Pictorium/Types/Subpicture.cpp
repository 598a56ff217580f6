/*
 * Builds and tears down subpictures, each a heap object heading a linked list of regions.
 * Ownership of the picture passes to the region, or ends at once on a failed allocation; deleting
 * the subpicture deletes its regions, which release their pictures. Structures come from calloc,
 * so they go back through free.
 */
#include "Proc/Pictorium/Types/Subpicture.h"

#include <cstdlib>

namespace Ordane {
namespace Proc {

subpicture_t* subpicture_NewFromPicture(const void*, picture_t* picture, vlc_fourcc_t chroma)
{
    // Zeroed memory leaves p_region null, so the subpicture can be deleted even if no region
    // follows.
    subpicture_t* subpicture = static_cast<subpicture_t*>(std::calloc(1, sizeof(subpicture_t)));
    if (subpicture == nullptr) {
        picture_Release(picture);
        return nullptr;
    }
    subpicture->b_absolute = true;
    subpicture->i_alpha = 255;
    subpicture->i_original_picture_width = static_cast<int>(picture->format.i_width);
    subpicture->i_original_picture_height = static_cast<int>(picture->format.i_height);

    subpicture_region_t* region = static_cast<subpicture_region_t*>(std::calloc(1, sizeof(subpicture_region_t)));
    if (region == nullptr) {
        picture_Release(picture);
        return subpicture;
    }
    region->fmt = picture->format;
    region->fmt.i_chroma = chroma;
    region->fmt.i_sar_num = 0;
    region->fmt.i_sar_den = 0;
    region->i_alpha = 255;
    region->p_picture = picture;
    subpicture->p_region = region;
    return subpicture;
}

void subpicture_Delete(subpicture_t* subpicture)
{
    subpicture_region_t* region = subpicture->p_region;
    while (region != nullptr) {
        // Read first, since the delete frees the node that holds the link.
        subpicture_region_t* next = region->p_next;
        subpicture_region_Delete(region);
        region = next;
    }
    std::free(subpicture);
}

void subpicture_region_Delete(subpicture_region_t* region)
{
    if (region == nullptr)
        return;
    if (region->p_picture != nullptr)
        picture_Release(region->p_picture);
    std::free(region);
}

} // namespace Proc
} // namespace Ordane
