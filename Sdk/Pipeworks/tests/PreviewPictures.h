#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStreamVideo.h"
#include "Sdk/Pipeworks/RgbImage.h"

namespace Ordane {
namespace Testing {

// The luma plane of a picture, row by row, with its pixel aspect.
struct LumaPlane {
    int width = 0;
    int height = 0;
    int aspectNum = 0;
    int aspectDen = 0;
    std::vector<int> samples;
    int At(int x, int y) const { return samples[static_cast<std::size_t>(y) * width + x]; }
};

LumaPlane LumaOf(const Proc::IDataVideo& picture);
// The luma as a grey picture, for the measures of TestPictures.h.
Proc::RgbImage GreyImage(const LumaPlane& luma);

// The picture whose interval holds the time, after a seek; null when there is none.
boost::intrusive_ptr<Proc::IDataVideo> PictureAt(Proc::IStreamVideo& stream, avTime time);
// The luma of a file's first video stream at the time, decoded as the preview decodes; throws std::runtime_error
// when the file has no picture there.
LumaPlane DecodedLumaAt(const std::string& path, avTime time);

// Of two pictures of one size: the luma's peak signal-to-noise ratio, 99 dB for equal ones.
double Psnr(const LumaPlane& a, const LumaPlane& b);
// The largest difference of two 16x16 blocks' mean luma, over the rows from the given one down.
double LargestBlockDifference(const LumaPlane& a, const LumaPlane& b, int fromRow = 0);

} // namespace Testing
} // namespace Ordane
