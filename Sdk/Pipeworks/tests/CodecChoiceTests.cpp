/*
 * Converts a sample movie with H.264 video and AAC audio under different encoder and decoder
 * policies and checks which implementations did the work, or which error code and codec came back
 * when none was left. The conversion tests start from MovieRequest, swap in a preset or policy,
 * and pass the request to RunConversion, which turns a thrown TranscodingException into result
 * fields. Success is judged from the coders the run reported and from the pixel format read back
 * from the written file. The last two tests convert nothing and question the codec factory
 * directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Pipeworks/CodecFactory.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The preset must be the id of a shipped one, because the pointer is used at once to look for
// video streams. Callers may replace the preset and the policies afterwards; the streams chosen
// here stay as they are.
ConversionRequest MovieRequest(const std::string& preset, const std::string& output)
{
    ConversionRequest request;
    const std::string source = MediaFixture("h264_aac.mp4");
    request.preset = ShippedPreset(preset);
    // With a preset that has no video stream, videoStreams stays empty and only the audio at index
    // 1 of the sample is converted.
    if (request.preset->GetStreamIndices(Conf::IPreset::STREAM_TYPE_VIDEO).size() > 0)
        request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.outputPath = OutputPath(output);
    return request;
}

// Changes the policy it is given and returns the same object, so it can be used inside an
// assignment or as a plain statement. An empty list of implementations leaves the policy as it
// was.
boost::intrusive_ptr<PolicyDefault> DisablingAll(boost::intrusive_ptr<PolicyDefault> policy, const std::string& codec,
                                                 const std::vector<std::string>& implementations)
{
    for (const std::string& implementation : implementations)
        policy->SetImplementationDisabled(codec, implementation, true);
    return policy;
}

// Expects the video to be stream 0 of the output. Both libx264 and libx264rgb produce a stream
// whose codec is h264, so the codec name only confirms the kind of stream and the returned pixel
// format tells the two apart.
std::string OutputPixelFormat(const std::string& path)
{
    MediaInput output(path);
    output.FindStreamInfo();
    // This has to be an EXPECT, since the fatal ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(output.GetStreamParameters(0).codecName, "h264");
    return output.GetStreamParameters(0).pixelFormat;
}

} // namespace

TEST(CodecChoiceTest, APolicyDisablingEveryImplementationFailsWithItsCodeAndCodec)
{
    const struct {
        std::string name, preset;
        bool encoders;
        std::string codec;
        TranscodingErrors code;
    } cases[] = {
        {"mp3 encoders", "mp3_128", true, "mp3", ALL_ENCODERS_DISABLED},
        {"h264 decoders", "mkv_h264_aac", false, "h264", ALL_DECODERS_DISABLED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionRequest request = MovieRequest(c.preset, "disabled." + ShippedPreset(c.preset)->GetExtension());
        // The names come from the build itself rather than from a fixed list, so the policy covers
        // every implementation whatever the FFmpeg build contains.
        const std::vector<std::string> all =
            c.encoders ? GetEncoderImplementations(c.codec) : GetDecoderImplementations(c.codec);
        // With an empty list nothing would be disabled, and the run would exercise a missing codec
        // instead of a disabled one.
        ASSERT_FALSE(all.empty());
        // Only the side under test gets a policy; the other keeps what the request had, so the
        // error can be traced to one cause.
        if (c.encoders)
            request.encoderPolicy = DisablingAll(PolicyDefault::CreateEncoderPolicy(), c.codec, all);
        else
            request.decoderPolicy = DisablingAll(PolicyDefault::CreateDecoderPolicy(), c.codec, all);
        const RunResult result = RunConversion(request);
        EXPECT_EQ(result.code, c.code) << result.message;
        EXPECT_EQ(result.codecId, c.codec);
    }
}

TEST(CodecChoiceTest, ImplementationsAreTriedInThePolicysOrderSkippingDisabledAndUnopenableOnes)
{
    // libx264rgb writes RGB pictures, so the output tells which of the two software encoders made it; the run
    // tells it too, with the software decoders, none of them on a device. The preset names no pixel format, so
    // that each encoder takes its own.
    const struct {
        std::string name;
        // Implementations left out of an order are still tried after the listed ones: the second
        // row names only hardware encoders, none of which opens here, and still expects libx264.
        // Disabling wins over the order, as in the last row, where libx264rgb comes first but
        // libx264 does the work.
        std::vector<std::string> encoderOrder, decoderOrder, disabledEncoders;
        std::string pixelFormat;
        std::string encoder;
    } cases[] = {
        {"FFmpeg's order", {}, {}, {}, "yuv420p", "libx264"},
        {"missing hardware first", {"h264_nvenc", "h264_vaapi", "h264_qsv"}, {"h264_cuvid", "h264_qsv"}, {},
         "yuv420p", "libx264"},
        {"custom order", {"libx264rgb"}, {}, {}, "gbrp", "libx264rgb"},
        {"disabled first choice", {}, {}, {"libx264"}, "gbrp", "libx264rgb"},
        {"disabled first of the custom order", {"libx264rgb", "libx264"}, {}, {"libx264rgb"}, "yuv420p", "libx264"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionRequest request = MovieRequest("mkv_h264_aac", "ordered.mkv");
        request.preset = MakePreset("matroska", "h264", "aac");
        const auto encoders = PolicyDefault::CreateEncoderPolicy();
        encoders->SetImplementationListOrder("h264", c.encoderOrder);
        // The returned pointer can be dropped because encoders refers to the same policy object.
        DisablingAll(encoders, "h264", c.disabledEncoders);
        const auto decoders = PolicyDefault::CreateDecoderPolicy();
        decoders->SetImplementationListOrder("h264", c.decoderOrder);
        request.encoderPolicy = encoders;
        request.decoderPolicy = decoders;
        const RunResult result = RunConversion(request);
        // A failed ASSERT leaves the whole test, so the remaining rows are not run either.
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        EXPECT_EQ(OutputPixelFormat(request.outputPath), c.pixelFormat);
        std::vector<std::string> coders;
        for (const MediaConverter::Coder& coder : result.coders) {
            coders.push_back((coder.encoder ? "encoder " : "decoder ") + coder.implementation);
            EXPECT_EQ(coder.device, "") << coder.implementation;
        }
        // Sorting makes the check independent of the order in which coders are reported; the
        // expected list is already alphabetical, decoders before encoders. Since the lists must
        // match exactly, an implementation that was tried and passed over, such as h264_nvenc in
        // the second row, must not be reported.
        std::sort(coders.begin(), coders.end());
        EXPECT_EQ(coders,
                  (std::vector<std::string>{"decoder aac", "decoder h264", "encoder aac", "encoder " + c.encoder}));
    }
}

TEST(CodecChoiceTest, AnEncoderWithoutThePresetsPixelFormatFamilyIsPassedOver)
{
    // The preset names yuv420p: the RGB encoder is no choice for it, first in the order or the only one left.
    const struct {
        std::string name;
        // In the second row libx264rgb is still enabled but unsuitable, so the expected code is
        // ENCODER_NOT_EXISTS and not ALL_ENCODERS_DISABLED.
        std::vector<std::string> order, disabled;
        TranscodingErrors code;
    } cases[] = {
        {"RGB encoder first", {"libx264rgb", "libx264"}, {}, NO_ERROR_CODE},
        {"RGB encoder alone", {}, {"libx264"}, ENCODER_NOT_EXISTS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionRequest request = MovieRequest("mkv_h264_aac", "family.mkv");
        const auto encoders = PolicyDefault::CreateEncoderPolicy();
        encoders->SetImplementationListOrder("h264", c.order);
        request.encoderPolicy = DisablingAll(encoders, "h264", c.disabled);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, c.code) << result.message;
        if (c.code == NO_ERROR_CODE) {
            EXPECT_EQ(OutputPixelFormat(request.outputPath), "yuv420p");
        } else {
            EXPECT_EQ(result.codecId, "h264");
            // Searches for the reason as a part of the message, so other text may surround it.
            EXPECT_NE(result.message.find("[libx264rgb] takes no pixel format of the family of [yuv420p]"),
                      std::string::npos)
                << result.message;
        }
    }
}

TEST(CodecChoiceTest, ACodecWithoutImplementationsIsMissingRatherThanDisabled)
{
    // This build has no VC-1 encoder: a policy that disables names of it changes nothing of the answer.
    ConversionRequest request = MovieRequest("mkv_h264_aac", "vc1.mkv");
    request.preset = MakePreset("matroska", "vc1", "aac");
    request.encoderPolicy = DisablingAll(PolicyDefault::CreateEncoderPolicy(), "vc1", {"vc1_nvenc"});
    const RunResult result = RunConversion(request);
    // An empty set of implementations must not count as one that is entirely disabled, which would
    // give ALL_ENCODERS_DISABLED as in the first test.
    EXPECT_EQ(result.code, ENCODER_NOT_EXISTS) << result.message;
    EXPECT_EQ(result.codecId, "vc1");
}

TEST(CodecFactoryTest, TheOfferListsWhatTheBuildHasAndTheAvailabilityOnlyWhatWorksHere)
{
    // The test machine has no NVIDIA, Intel or V4L2 device; the build has coders for all of them.
    const boost::intrusive_ptr<ICodecFactory> factory = CodecFactory::Create();
    const std::uint32_t hardware = ICodecFactory::IMPLEMENTATION_HARDWARE;
    const struct {
        std::string codec, implementation;
        // A coder is offered when the build lists it for that codec, and available when it also
        // works on this machine; h264_nvenc is the first but not the second. The mpeg4 row asks
        // for an encoder under the wrong codec, so it must appear in neither list.
        bool encoder, offered, available, isHardware;
    } cases[] = {
        {"h264", "libx264", true, true, true, false},
        {"mp3", "libmp3lame", true, true, true, false},
        {"h264", "h264", false, true, true, false},
        {"h264", "h264_nvenc", true, true, false, true},
        {"h264", "h264_vaapi", true, true, false, true},
        {"h264", "h264_omx", true, true, false, true},
        {"h264", "h264_cuvid", false, true, false, true},
        {"h264", "mpeg4", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.implementation);
        const bool built = c.encoder ? IsEncoderAvailable(c.implementation) : IsDecoderAvailable(c.implementation);
        // A row that expects an offer is skipped when the build lacks the coder. The mpeg4 row
        // expects none and is therefore checked on every build.
        if (c.offered && !built)
            continue;
        // The first mask holds the flags an implementation must have, the second those it must not
        // have; 0 for both filters nothing.
        const auto offered = [&](std::uint32_t required, std::uint32_t excluded) {
            return c.encoder ? factory->GetOfferedEncoderImplementationList(c.codec, required, excluded)
                             : factory->GetOfferedDecoderImplementationList(c.codec, required, excluded);
        };
        const auto available = [&](std::uint32_t required, std::uint32_t excluded) {
            return c.encoder ? factory->GetEncoderImplementationList(c.codec, required, excluded)
                             : factory->GetDecoderImplementationList(c.codec, required, excluded);
        };
        EXPECT_EQ(Contains(offered(0, 0), c.implementation), c.offered);
        EXPECT_EQ(Contains(available(0, 0), c.implementation), c.available);
        // The masks sort hardware from software.
        EXPECT_EQ(Contains(offered(hardware, 0), c.implementation), c.offered && c.isHardware);
        // For h264_nvenc the list requiring hardware must contain it and this one must not; for
        // libx264 it is the other way round.
        EXPECT_EQ(Contains(offered(0, hardware), c.implementation), c.offered && !c.isHardware);
        // Asked again, the cached probe gives the same answer.
        EXPECT_EQ(Contains(available(0, 0), c.implementation), c.available);
        // Without a device here, no implementation names one.
        EXPECT_EQ(c.encoder ? GetEncoderDevice(c.implementation) : GetDecoderDevice(c.implementation), "");
    }
    // An unknown codec gives an empty list, not an error.
    EXPECT_TRUE(factory->GetEncoderImplementationList("no-such-codec", 0, 0).empty());
}

TEST(CodecFactoryTest, OverseerHandsOutTheInstalledFactory)
{
    Core::Overseer& core = Core::Overseer::Instance();
    const boost::intrusive_ptr<ICodecFactory> factory = CodecFactory::Create();
    core.SetCodecFactory(factory);
    // Compares addresses, so it must be the very object installed. Being fatal, it also keeps the
    // next line from dereferencing a null factory.
    ASSERT_EQ(core.GetCodecFactory(), factory);
    EXPECT_TRUE(Contains(core.GetCodecFactory()->GetEncoderImplementationList("aac", 0, 0), "aac"));
    // Takes the factory out again so that tests running later in the process do not find it
    // installed.
    core.SetCodecFactory(nullptr);
}
