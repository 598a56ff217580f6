#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IFormatCodec.h"

namespace Ordane {
namespace Conf {

// A video stream's codec description, named TAG_FORMAT_CODEC_VIDEO, and the queries for accelerated video coders.
class IFormatCodecVideo : public IFormatCodec {
public:
    // The name of a video stream's description.
    inline static const std::string TAG_FORMAT_CODEC_VIDEO = "formatCodecVideo";
    // Picture size in pixels (int64).
    inline static const std::string TAG_WIDTH = "width";
    inline static const std::string TAG_HEIGHT = "height";
    // Frames per second (ratio).
    inline static const std::string TAG_FPS = "fps";
    // Width of a pixel over its height (ratio); 0 in either part means square pixels.
    inline static const std::string TAG_PIXEL_ASPECT = "pixelAspect";
    // The pixel format the encoder is given where it takes it (FFmpeg's name, text): presets for playing everywhere
    // name the one players decode ("yuv420p"); without it, the encoder takes what is nearest to the source's
    // (editing presets).
    inline static const std::string TAG_PIXEL_FORMAT = "pixelFormat";

    // Kinds of video acceleration. Each is a family of FFmpeg implementations, named by FFmpeg's suffix:
    enum AcceleratorType {
        ACCELERATOR_CUDA = 0,     // NVIDIA: encoders "_nvenc", decoders "_cuvid"
        ACCELERATOR_INTEL_HW = 1, // Intel GPU through VAAPI: encoders "_vaapi" (VAAPI decodes inside FFmpeg's own
                                  // decoders, so the family has no decoder of its own)
        ACCELERATOR_INTEL_SW = 2  // Intel Media SDK / oneVPL, which also runs in software: "_qsv" both ways
    };

    using IFormatCodec::operator=;

    // An empty description.
    static boost::intrusive_ptr<IFormatCodecVideo> Create();

    // Sets the picture size and the pixel aspect ratio.
    void InitByPixelAspect(long long width, long long height, long long pixelAspectX, long long pixelAspectY);
    void SetFrameRate(long long numerator, long long denominator);
    // The picture's shape (width times pixel aspect over height), reduced: 16 and 9 for 1920x1080 with square
    // pixels. Both 0 while the width or the height is 0 or absent.
    long long GetFrameAspectX() const;
    long long GetFrameAspectY() const;

    // The codecs (FFCodecs.h ids, in that table's order) that have an encoder, or a decoder, of the type; the
    // vector is emptied first. Throws ConfException for a value outside AcceleratorType.
    static void GetAcceleratedEncoderCodecs(AcceleratorType type, std::vector<std::string>& codecs);
    static void GetAcceleratedDecoderCodecs(AcceleratorType type, std::vector<std::string>& codecs);
    // The codec's encoder, or decoder, of the type, by its FFmpeg name; throws ConfException when the codec has
    // none. Whether this FFmpeg build and this machine have it is not known here.
    static std::string GetAcceleratedEncoder(AcceleratorType type, const std::string& codec);
    static std::string GetAcceleratedDecoder(AcceleratorType type, const std::string& codec);

private:
    IFormatCodecVideo();
    ~IFormatCodecVideo() override = default;
};

} // namespace Conf
} // namespace Ordane
