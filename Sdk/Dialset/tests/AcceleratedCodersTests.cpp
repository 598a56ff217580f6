/*
 * Pins down which codecs each hardware accelerator type can encode and decode, and which FFmpeg
 * implementation stands behind each of them. A table holds the expected lists per type; the first
 * test walks it and also collects the implementation names over all types to prove that none is
 * shared. The other tests ask for codecs and types that have no answer and expect an exception
 * that names the value asked for.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"

using Ordane::Conf::ConfException;
using Ordane::Conf::IFormatCodecVideo;

namespace {

// One accelerator type with its full expected codec lists. The lists are compared as vectors, so
// their order counts too.
struct AcceleratorCase {
    const char* name;
    IFormatCodecVideo::AcceleratorType type;
    std::vector<std::string> encoderCodecs;
    std::vector<std::string> decoderCodecs;
    // One codec of each list with the implementation it answers; no decoder codec for a type without decoders.
    std::string encoderCodec, encoder;
    std::string decoderCodec, decoder;
};

// The sample pairs include names that cannot be built by adding a suffix to the codec name:
// mpeg2video is decoded by mpeg2_cuvid, not by mpeg2video_cuvid.
const AcceleratorCase kCases[] = {
    {"CUDA", IFormatCodecVideo::ACCELERATOR_CUDA, {"h264", "hevc"},
     {"av1", "h264", "hevc", "mjpeg", "mpeg1video", "mpeg2video", "mpeg4", "vc1", "vp8", "vp9"}, "hevc", "hevc_nvenc",
     "mpeg2video", "mpeg2_cuvid"},
    {"Intel hardware", IFormatCodecVideo::ACCELERATOR_INTEL_HW, {"h264", "hevc", "mjpeg", "mpeg2video", "vp8", "vp9"},
     {}, "vp8", "vp8_vaapi", "", ""},
    {"Intel software", IFormatCodecVideo::ACCELERATOR_INTEL_SW, {"h264", "hevc", "mjpeg", "mpeg2video", "vp9"},
     {"av1", "h264", "hevc", "mjpeg", "mpeg2video", "vc1", "vp8", "vp9"}, "h264", "h264_qsv", "vc1", "vc1_qsv"},
};

// Passes only when the call throws a ConfException whose text holds the value in square brackets.
// The brackets keep a longer name that merely contains the value from matching.
void ExpectThrowsNaming(const std::function<void()>& call, const std::string& value)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const ConfException& e) {
        EXPECT_NE(std::string(e.what()).find("[" + value + "]"), std::string::npos) << e.what();
    }
}

} // namespace

TEST(AcceleratedCodersTest, EachTypeListsItsCodecsAndTheirImplementations)
{
    // A policy switch of one type must never reach another type's coders. (FFmpeg gives a Quick Sync decoder and
    // encoder the same name, so names are unique per direction.)
    std::set<std::string> encoders, decoders;
    for (const AcceleratorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The vector starts with a stale entry to show that the call replaces the content instead
        // of appending to it.
        std::vector<std::string> codecs = {"left over"};
        IFormatCodecVideo::GetAcceleratedEncoderCodecs(c.type, codecs);
        EXPECT_EQ(codecs, c.encoderCodecs);
        codecs = {"left over"};
        IFormatCodecVideo::GetAcceleratedDecoderCodecs(c.type, codecs);
        EXPECT_EQ(codecs, c.decoderCodecs);

        EXPECT_EQ(IFormatCodecVideo::GetAcceleratedEncoder(c.type, c.encoderCodec), c.encoder);
        // The Intel hardware type has no decoders, and asking it for one throws, so its empty
        // sample is skipped.
        if (!c.decoderCodec.empty()) {
            EXPECT_EQ(IFormatCodecVideo::GetAcceleratedDecoder(c.type, c.decoderCodec), c.decoder);
        }

        // The set outlives the loop over the types, so insert fails when a name was already given
        // by this type or by an earlier one.
        for (const std::string& codec : c.encoderCodecs) {
            const std::string encoder = IFormatCodecVideo::GetAcceleratedEncoder(c.type, codec);
            EXPECT_TRUE(encoders.insert(encoder).second) << encoder;
        }
        for (const std::string& codec : c.decoderCodecs) {
            const std::string decoder = IFormatCodecVideo::GetAcceleratedDecoder(c.type, codec);
            EXPECT_TRUE(decoders.insert(decoder).second) << decoder;
        }
    }
}

TEST(AcceleratedCodersTest, ACodecWithoutAnAcceleratedCoderThrowsNamingIt)
{
    ExpectThrowsNaming([] { IFormatCodecVideo::GetAcceleratedEncoder(IFormatCodecVideo::ACCELERATOR_CUDA, "flac"); },
                       "flac");
    // CUDA decodes vp9 but does not encode it, so this fails if the encoder lookup consults the
    // decoder list.
    ExpectThrowsNaming([] { IFormatCodecVideo::GetAcceleratedEncoder(IFormatCodecVideo::ACCELERATOR_CUDA, "vp9"); },
                       "vp9");
    // VAAPI decodes inside FFmpeg's own decoders: no decoder of its own.
    ExpectThrowsNaming(
        [] { IFormatCodecVideo::GetAcceleratedDecoder(IFormatCodecVideo::ACCELERATOR_INTEL_HW, "h264"); }, "h264");
    ExpectThrowsNaming(
        [] { IFormatCodecVideo::GetAcceleratedDecoder(IFormatCodecVideo::ACCELERATOR_INTEL_SW, "no such codec"); },
        "no such codec");
}

TEST(AcceleratedCodersTest, AValueOutsideTheTypesThrows)
{
    const auto unknown = static_cast<IFormatCodecVideo::AcceleratorType>(7);
    std::vector<std::string> codecs;
    // A value that is no type has no name to report, so the message must carry its number, "[7]".
    ExpectThrowsNaming([&] { IFormatCodecVideo::GetAcceleratedEncoderCodecs(unknown, codecs); }, "7");
    ExpectThrowsNaming([&] { IFormatCodecVideo::GetAcceleratedDecoder(unknown, "h264"); }, "7");
}
