/*
 * Decodes pictures from files, runs them through filter graphs where asked, and measures the RGB
 * result for tests. FirstPicture takes its settings from the file and passes them to
 * FilterFirstPicture, which decodes, filters and converts; MiddlePicture skips the filters.
 * DecodeFrameAt and DecodeLastFrame share the loop of DecodeUntil and differ only in the condition
 * they give it. That loop reads on from where the input stands and does not seek, so a caller who
 * wants an earlier picture needs a fresh input.
 */
#include "Sdk/Pipeworks/tests/TestPictures.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"

namespace Ordane {
namespace Testing {

using namespace Proc;

Rgb PixelAt(const RgbImage& image, int x, int y)
{
    // Rows are linesize bytes apart and pixels three. The casts to unsigned char matter where char
    // is signed: a byte of 200 would otherwise come out as -56.
    const std::size_t at = static_cast<std::size_t>(y) * image.linesize + x * 3;
    return {static_cast<unsigned char>(image.pixels[at]), static_cast<unsigned char>(image.pixels[at + 1]),
            static_cast<unsigned char>(image.pixels[at + 2])};
}

bool IsNear(const Rgb& pixel, const Rgb& expected, int tolerance)
{
    // The tolerance holds for each channel on its own and includes its limit: with 10, a channel
    // off by 10 passes and one off by 11 fails.
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(pixel[channel] - expected[channel]) > tolerance)
            return false;
    }
    return true;
}

double Luma(const Rgb& pixel)
{
    // The BT.601 weights add up to 1, so a grey pixel keeps its value.
    return 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2];
}

double MeanLuma(const RgbImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            sum += Luma(PixelAt(image, x, y));
    }
    return image.width > 0 && image.height > 0 ? sum / (image.width * image.height) : 0;
}

// Measures how much rows stand out from their neighbours, as the mean size of 2 * row - above -
// below. An even vertical ramp such as 10, 20, 30 adds nothing, while alternating rows of 0, 255,
// 0 add 510. Bytes are compared at the same offset, so each colour channel meets only itself. The
// first and last rows lack a neighbour and add nothing, though the divisor counts them.
double Combing(const RgbImage& image)
{
    double sum = 0;
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 0; x < image.linesize; ++x) {
            const auto at = [&image, x](int row) {
                return static_cast<unsigned char>(image.pixels[static_cast<std::size_t>(row) * image.linesize + x]);
            };
            sum += std::abs(2 * at(y) - at(y - 1) - at(y + 1));
        }
    }
    return sum / (static_cast<double>(image.linesize) * image.height);
}

bool DecodeFirstFrame(MediaInput& input, int stream, MediaFrame& frame)
{
    return MediaDecoder::DecodeFirstFrame(input, stream, frame);
}

namespace {

// Decodes the input's stream from its start into the frame until found answers true for a frame; false when none.
bool DecodeUntil(MediaInput& input, int stream, MediaFrame& frame, const std::function<bool()>& found)
{
    MediaDecoder decoder(input, stream, 1);
    MediaPacket packet;
    while (input.ReadPacket(packet)) {
        if (packet.GetStreamIndex() != stream)
            continue;
        // A packet the decoder does not accept is offered again once its waiting frames have been
        // taken out, so it is not lost.
        for (bool sent = false; !sent;) {
            sent = decoder.SendPacket(packet);
            while (decoder.ReceiveFrame(frame)) {
                if (found())
                    return true;
            }
        }
    }
    // The decoder may still hold back frames when the packets run out; the end signal releases
    // them.
    decoder.SendEnd();
    while (decoder.ReceiveFrame(frame)) {
        if (found())
            return true;
    }
    return false;
}

} // namespace

bool DecodeFrameAt(MediaInput& input, int stream, avTime time, MediaFrame& frame)
{
    // Stops at the first frame that starts at or after the time: at 25 pictures a second, 500000
    // passes over the frame at 480000 and takes the one at 520000. Frames without a time are
    // skipped.
    return DecodeUntil(input, stream, frame,
                       [&frame, time] { return frame.GetTime() != avTimeNone && frame.GetTime() >= time; });
}

int DecodeLastFrame(MediaInput& input, int stream, MediaFrame& frame)
{
    int frames = 0;
    // The condition is never met, so the whole stream is decoded and each frame counted; the count
    // is 0 when there is none.
    DecodeUntil(input, stream, frame, [&frames] {
        ++frames;
        return false;
    });
    return frames;
}

FilterGraphBuilder::VideoSettings PictureSettings(const std::string& path)
{
    MediaInput input(path);
    input.FindStreamInfo();
    const MediaStreamParameters parameters = input.GetStreamParameters(0);
    FilterGraphBuilder::VideoSettings settings;
    settings.width = parameters.width;
    settings.height = parameters.height;
    settings.pixelFormat = parameters.pixelFormat;
    settings.pixelAspect = parameters.pixelAspect;
    settings.frameRate = parameters.frameRate;
    return settings;
}

RgbImage FilterFirstPicture(const std::string& path, const FilterGraphBuilder::VideoSettings& settings)
{
    MediaInput input(path);
    input.FindStreamInfo();
    MediaFrame frame;
    if (!DecodeFirstFrame(input, 0, frame))
        throw std::runtime_error("No picture in " + path);
    // Gives the graph a picture that starts at zero, whatever time the file had for it.
    frame.SetTime(0);

    FilterGraphBuilder builder;
    const std::unique_ptr<FilterGraph> graph = builder.BuildVideo(settings);
    graph->SendFrame(frame);
    // Ending the input before receiving lets a filter that waits for further pictures give out the
    // only one it gets.
    graph->SendEnd();
    if (!graph->ReceiveFrame(frame))
        throw std::runtime_error("No picture out of the filters");
    // Sized from the filtered frame, since the filters may have changed the dimensions.
    FrameScaler scaler(frame.GetWidth(), frame.GetHeight());
    return scaler.Letterbox(frame);
}

RgbImage FirstPicture(const std::string& path)
{
    return FilterFirstPicture(path, PictureSettings(path));
}

RgbImage MiddlePicture(const std::string& path)
{
    MediaInput input(path);
    input.FindStreamInfo();
    MediaDecoder decoder(input, 0, 1);
    MediaPacket packet;
    MediaFrame frame;
    int frames = 0;
    while (frames < 12 && input.ReadPacket(packet)) {
        if (packet.GetStreamIndex() == 0 && decoder.SendPacket(packet)) {
            // The count is tested before receiving, so the loop stops with the twelfth picture
            // still in the frame and does not receive another into it.
            while (frames < 12 && decoder.ReceiveFrame(frame))
                ++frames;
        }
    }
    if (frames < 12)
        throw std::runtime_error("Fewer than 12 pictures in " + path);
    FrameScaler scaler(frame.GetWidth(), frame.GetHeight());
    return scaler.Letterbox(frame);
}

} // namespace Testing
} // namespace Ordane
