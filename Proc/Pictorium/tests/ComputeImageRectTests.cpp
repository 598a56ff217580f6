/*
 * Checks the rectangle in which ComputeImageRect places a picture, over a table of areas, resize
 * modes, frame sizes and aspects. Each row becomes its own test through the parameterised fixture,
 * with the row's name as the last part of the test name. Expected edges are literals in the order
 * left, top, right, bottom.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/ComputeImageRect.h"
#include "Proc/Pictorium/tests/PlayerRectComparison.h"

using Ordane::Proc::IVideoRendererControl;
using Ordane::Proc::PlayerRect;

namespace {

typedef IVideoRendererControl Control;

struct Placement {
    // Becomes part of the googletest name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    PlayerRect area;
    Control::EResizeMode mode;
    unsigned int frameWidth;
    unsigned int frameHeight;
    // Width over height as displayed; it may differ from frameWidth / frameHeight, and 0 stands
    // for unknown.
    double aspect;
    PlayerRect image;
};

// The row's name stands for it in test names and messages.
void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

const PlayerRect kWide = {0, 0, 1600, 900};

class ComputeImageRect : public testing::TestWithParam<Placement> {
};

} // namespace

TEST_P(ComputeImageRect, PlacesThePicture)
{
    const Placement& p = GetParam();
    // Qualified because the fixture class has the function's name and would be found first.
    EXPECT_EQ(Ordane::Proc::ComputeImageRect(p.area, p.mode, p.frameWidth, p.frameHeight, p.aspect), p.image);
}

// Fit in 1600 x 900 at 4:3 takes the full height and 900 x 4 / 3 = 1200 in width, leaving 400, so
// the edges are 200 and 1400. With 1601 the difference of 401 halves to 200 on both sides and the
// picture is 1201 wide. Half and double together turn 641 x 481 into 320 x 240, then 640 x 480. In
// these rows a fixed size shrinks to meet the aspect: 640 x 480 becomes 640 x 360 at 16:9 and 480
// x 480 at 1:1.
INSTANTIATE_TEST_SUITE_P(
    Modes, ComputeImageRect,
    testing::Values(
        Placement{"FitsByTheHeightCentred", kWide, Control::rmFit, 640, 480, 4.0 / 3, {200, 0, 1400, 900}},
        Placement{"FitsATallPictureByTheHeight", kWide, Control::rmFit, 720, 1280, 9.0 / 16, {547, 0, 1053, 900}},
        Placement{"FitsByTheWidth", {0, 0, 1600, 1600}, Control::rmFit, 640, 480, 4.0 / 3, {0, 200, 1600, 1400}},
        Placement{"CropCoversTheArea", kWide, Control::rmCrop, 640, 480, 4.0 / 3, {0, -150, 1600, 1050}},
        Placement{"StretchFillsTheArea", kWide, Control::rmStretch, 640, 480, 4.0 / 3, {0, 0, 1600, 900}},
        Placement{"StretchWinsOverAFixedSize", kWide, Control::rmStretch | Control::rmOriginalSize, 640, 480,
                  4.0 / 3, {0, 0, 1600, 900}},
        Placement{"OriginalSizeCentred", kWide, Control::rmOriginalSize, 640, 480, 4.0 / 3, {480, 210, 1120, 690}},
        Placement{"HalfSize", kWide, Control::rmHalfSize, 640, 480, 4.0 / 3, {640, 330, 960, 570}},
        Placement{"DoubleSizeTooLargeFallsBackToFit", kWide, Control::rmDoubleSize, 1280, 720, 16.0 / 9,
                  {0, 0, 1600, 900}},
        Placement{"DoubleSizeTooLargeWithCropIsKept", kWide, Control::rmDoubleSize | Control::rmCrop, 1280, 720,
                  16.0 / 9, {-480, -270, 2080, 1170}},
        Placement{"HalfAndDoubleRoundAnOddSizeDown", kWide, Control::rmHalfSize | Control::rmDoubleSize, 641, 481,
                  641.0 / 481, {480, 210, 1120, 690}},
        Placement{"AFixedSizeTakesTheOverridingAspect", kWide, Control::rmOriginalSize, 640, 480, 16.0 / 9,
                  {480, 270, 1120, 630}},
        Placement{"AFixedSizeNarrowedByTheAspect", kWide, Control::rmOriginalSize, 640, 480, 1.0,
                  {560, 210, 1040, 690}},
        Placement{"AnOddDifferenceMakesItOnePixelWider", {0, 0, 1601, 900}, Control::rmFit, 640, 480, 4.0 / 3,
                  {200, 0, 1401, 900}},
        Placement{"TheAreaMayStartAnywhere", {100, 50, 1700, 950}, Control::rmFit, 640, 480, 4.0 / 3,
                  {300, 50, 1500, 950}},
        Placement{"AnAreaOfNoSizeGivesNoPicture", {10, 10, 10, 10}, Control::rmFit, 640, 480, 4.0 / 3,
                  {10, 10, 10, 10}},
        Placement{"NoKnownAspectGivesNoPicture", kWide, Control::rmCrop, 640, 480, 0.0, {800, 450, 800, 450}}),
    [](const testing::TestParamInfo<Placement>& info) { return info.param.name; });
