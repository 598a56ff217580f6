/*
 * Checks how a subpicture is built around an existing picture and who owns that picture
 * afterwards. Creation takes over the caller's reference without adding one, and deleting the
 * region, directly or through its subpicture, gives that reference up. A caller that wants to keep
 * the picture must therefore hold a reference of its own.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/Subpicture.h"

using namespace Ordane::Proc;

TEST(Subpicture, FromPictureHoldsThatVeryPictureInOneRegion)
{
    picture_t* picture = picture_New(VLC_CODEC_RGBA, 4, 4, 3, 2);
    ASSERT_NE(picture, nullptr);
    picture->format.i_frame_rate = 30;
    // Pitch is the length of a row in bytes, so pitch times 4 fills the four rows.
    std::memset(picture->p[0].p_pixels, 0x7F, static_cast<std::size_t>(picture->p[0].i_pitch) * 4);

    subpicture_t* subpicture = subpicture_NewFromPicture(nullptr, picture, VLC_CODEC_RGBA);
    ASSERT_NE(subpicture, nullptr);
    EXPECT_TRUE(subpicture->b_absolute);
    EXPECT_EQ(subpicture->i_alpha, 255);
    EXPECT_EQ(subpicture->i_original_picture_width, 4);
    EXPECT_EQ(subpicture->i_original_picture_height, 4);
    const subpicture_region_t* region = subpicture->p_region;
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->p_next, nullptr);
    EXPECT_EQ(region->p_picture, picture);
    // Still 1: the region now holds the reference that picture_New returned.
    EXPECT_EQ(region->p_picture->i_refcount, 1);
    EXPECT_EQ(region->i_alpha, 255);
    EXPECT_EQ(region->i_x, 0);
    EXPECT_EQ(region->i_y, 0);
    EXPECT_EQ(region->fmt.i_chroma, VLC_CODEC_RGBA);
    EXPECT_EQ(region->fmt.i_visible_width, 4u);
    EXPECT_EQ(region->fmt.i_visible_height, 4u);
    EXPECT_EQ(region->fmt.i_frame_rate, 30u);
    // The frame rate of 30 reaches the region, but the picture's 3:2 sample aspect ratio does not;
    // the region has 0 for both parts.
    EXPECT_EQ(region->fmt.i_sar_num, 0u);
    EXPECT_EQ(region->fmt.i_sar_den, 0u);
    // Frees the region and the picture with it (address sanitizer build: nothing leaks or is freed twice).
    subpicture_Delete(subpicture);
}

TEST(Subpicture, TheRegionTakesTheChromaItIsGiven)
{
    picture_t* picture = picture_New(VLC_CODEC_RGBA, 8, 2, 1, 1);
    ASSERT_NE(picture, nullptr);
    subpicture_t* subpicture = subpicture_NewFromPicture(nullptr, picture, VLC_CODEC_RGB32);
    ASSERT_NE(subpicture, nullptr);
    ASSERT_NE(subpicture->p_region, nullptr);
    // The chroma argument sets only the region's format; the picture keeps its own RGBA.
    EXPECT_EQ(subpicture->p_region->fmt.i_chroma, VLC_CODEC_RGB32);
    EXPECT_EQ(subpicture->p_region->p_picture->format.i_chroma, VLC_CODEC_RGBA);
    EXPECT_EQ(subpicture->i_original_picture_width, 8);
    EXPECT_EQ(subpicture->i_original_picture_height, 2);
    subpicture_Delete(subpicture);
}

TEST(Subpicture, DeletingARegionReleasesItsPictureAndNullIsNothing)
{
    picture_t* picture = picture_New(VLC_CODEC_RGBA, 4, 4, 1, 1);
    ASSERT_NE(picture, nullptr);
    // A second reference keeps the picture alive past the region, so its count can still be read:
    // 2 before the deletion, 1 after.
    ++picture->i_refcount;
    subpicture_t* subpicture = subpicture_NewFromPicture(nullptr, picture, VLC_CODEC_RGBA);
    ASSERT_NE(subpicture, nullptr);
    subpicture_region_Delete(subpicture->p_region);
    // Without this, subpicture_Delete would follow a dangling pointer and free the region again.
    subpicture->p_region = nullptr;
    EXPECT_EQ(picture->i_refcount, 1);
    subpicture_region_Delete(nullptr);
    subpicture_Delete(subpicture);
    picture_Release(picture);
}
