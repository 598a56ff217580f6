#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Testing {

// The luma plane of a picture, row by row, with its pixel aspect: how the preview's pictures are held against the
// converted file's.
struct Luma {
    int width = 0;
    int height = 0;
    int aspectNum = 0;
    int aspectDen = 0;
    std::vector<int> samples;
    int At(int x, int y) const { return samples[static_cast<std::size_t>(y) * width + x]; }
};

Luma LumaOf(const Proc::IDataVideo& picture);
// The picture whose interval holds the time, after a seek; null at the end.
boost::intrusive_ptr<Proc::IDataVideo> PictureAt(Proc::IStreamVideo& stream, avTime time);
// The first video stream's picture at the time; throws std::runtime_error when the file has none there.
Luma ConvertedLumaAt(const std::string& path, avTime time);
// Of two pictures of one size; 99 for equal ones.
double Psnr(const Luma& a, const Luma& b);
// The largest difference of two 16x16 blocks' mean luma.
double LargestBlockDifference(const Luma& a, const Luma& b);

} // namespace Testing
} // namespace Ordane
