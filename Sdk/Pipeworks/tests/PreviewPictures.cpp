/*
 * Copies the luma of a decoded picture into a plain array and measures how far two such arrays
 * differ. DecodedLumaAt opens a file, has PictureAt seek and read, and hands the picture to
 * LumaOf. Psnr and LargestBlockDifference compare two planes of one size, which neither checks.
 */
#include "Sdk/Pipeworks/tests/PreviewPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Pipeworks/DecodedMediaSource.h"

namespace Ordane {
namespace Testing {

LumaPlane LumaOf(const Proc::IDataVideo& picture)
{
    LumaPlane luma;
    luma.width = static_cast<int>(picture.GetWidth());
    luma.height = static_cast<int>(picture.GetHeight());
    luma.aspectNum = picture.GetSampleAspectNum();
    luma.aspectDen = picture.GetSampleAspectDen();
    const AVFrame* frame = picture.GetAVFrame();
    // Rows are stepped by linesize, which may exceed the width; the padding is dropped, so At can
    // index by width alone. Each sample is read as one byte.
    for (int y = 0; y < luma.height; ++y)
        for (int x = 0; x < luma.width; ++x)
            luma.samples.push_back(frame->data[0][y * frame->linesize[0] + x]);
    return luma;
}

Proc::RgbImage GreyImage(const LumaPlane& luma)
{
    Proc::RgbImage image;
    image.width = luma.width;
    image.height = luma.height;
    image.linesize = luma.width * 3;
    for (int sample : luma.samples)
        image.pixels.append(3, static_cast<char>(sample));
    return image;
}

boost::intrusive_ptr<Proc::IDataVideo> PictureAt(Proc::IStreamVideo& stream, avTime time)
{
    stream.RequestSeek(time, nullptr);
    stream.DoSeek();
    return stream.Read();
}

LumaPlane DecodedLumaAt(const std::string& path, avTime time)
{
    const auto source = Proc::DecodedMediaSource::Open(path, 0, -1);
    const auto picture = PictureAt(*source->GetVideoStream(), time);
    if (!picture)
        throw std::runtime_error("The file " + path + " has no picture at that time");
    return LumaOf(*picture);
}

double Psnr(const LumaPlane& a, const LumaPlane& b)
{
    double squares = 0;
    for (std::size_t i = 0; i < a.samples.size(); ++i)
        squares += (a.samples[i] - b.samples[i]) * (a.samples[i] - b.samples[i]);
    // The max keeps empty planes from dividing by zero. A steady difference of 1 gives a mean of
    // 1, about 48.1 dB.
    const double mean = squares / std::max<std::size_t>(a.samples.size(), 1);
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

double LargestBlockDifference(const LumaPlane& a, const LumaPlane& b, int fromRow)
{
    double largest = 0;
    // Blocks that would cross an edge are left out: of 180 rows from 0, the last 4 are not
    // compared.
    for (int top = fromRow; top + 16 <= a.height; top += 16) {
        for (int left = 0; left + 16 <= a.width; left += 16) {
            // Summed with its sign, so noise around an equal mean cancels out while a shift of the
            // whole block stays.
            double difference = 0;
            for (int y = top; y < top + 16; ++y)
                for (int x = left; x < left + 16; ++x)
                    difference += a.At(x, y) - b.At(x, y);
            largest = std::max(largest, std::fabs(difference / 256));
        }
    }
    return largest;
}

} // namespace Testing
} // namespace Ordane
