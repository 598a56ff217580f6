#pragma once

#include <array>
#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/RgbImage.h"

namespace Ordane {
namespace Proc {
class MediaFrame;
class MediaInput;
} // namespace Proc

namespace Testing {

// Red, green and blue, 0..255.
typedef std::array<int, 3> Rgb;

Rgb PixelAt(const Proc::RgbImage& image, int x, int y);
// Each channel within the tolerance, which absorbs the rounding of a trip through 4:2:0 YUV.
bool IsNear(const Rgb& pixel, const Rgb& expected, int tolerance = 12);
// BT.601 luma, 0..255.
double Luma(const Rgb& pixel);
double MeanLuma(const Proc::RgbImage& image);
// How far each row strays from the mean of its neighbours, per pixel: high where two fields of different moments
// interleave.
double Combing(const Proc::RgbImage& image);

// The first decoded frame of the input's stream; false when it has none.
bool DecodeFirstFrame(Proc::MediaInput& input, int stream, Proc::MediaFrame& frame);
// The first frame of the input's stream shown at the time or later, decoded from the input's start; false when
// no frame is shown that late.
bool DecodeFrameAt(Proc::MediaInput& input, int stream, avTime time, Proc::MediaFrame& frame);
// Decodes the whole stream, leaving its last frame in the frame; answers the number of frames.
int DecodeLastFrame(Proc::MediaInput& input, int stream, Proc::MediaFrame& frame);

// The settings of a file's first stream as FilterGraphBuilder takes them, with no filters.
Proc::FilterGraphBuilder::VideoSettings PictureSettings(const std::string& path);
// The file's first picture as it is, in RGB.
Proc::RgbImage FirstPicture(const std::string& path);
// The picture of the 12th frame of the file's first stream, in RGB.
Proc::RgbImage MiddlePicture(const std::string& path);
// The file's first picture, at time 0, through a chain built from the settings: the first frame out, in RGB at
// the size it leaves the chain with.
Proc::RgbImage FilterFirstPicture(const std::string& path, const Proc::FilterGraphBuilder::VideoSettings& settings);

} // namespace Testing
} // namespace Ordane
