/*
 * Checks, row by row, which acceleration kind UsedAcceleration reports for a job, given whether
 * the stream was copied and which coders ran. Copying decides by itself; otherwise the kind
 * follows from a coder's device, an encoder's before a decoder's, and is none when no device is
 * known.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Mintworks/UsedAcceleration.h"

namespace {

typedef ITranscoderDataItemInfo Info;
typedef Ordane::Proc::MediaConverter::Coder Coder;

TEST(UsedAccelerationTest, TheCopyModeOrTheDeviceOfTheCodersThatRanIsTheKindReported)
{
    // The first field tells an encoder from a decoder; the last names the device and is empty for
    // a software coder.
    const Coder x264{true, "libx264", ""};
    const Coder aacEncoder{true, "aac", ""};
    const Coder h264{false, "h264", ""};
    const Coder nvenc{true, "h264_nvenc", "cuda"};
    const Coder cuvid{false, "h264_cuvid", "cuda"};
    const Coder qsvEncoder{true, "h264_qsv", "qsv"};
    const Coder qsvDecoder{false, "h264_qsv", "qsv"};
    const Coder vaapi{true, "h264_vaapi", "vaapi"};
    const Coder vulkan{true, "h264_vulkan", "vulkan"};
    const struct {
        std::string name;
        bool copied;
        std::vector<Coder> coders;
        Info::TranscodingAccelerationCapabilities kind;
    } cases[] = {
        {"stream copy", true, {}, Info::ACCELERATION_VELOCAST},
        {"nothing opened", false, {}, Info::ACCELERATION_NONE},
        {"software", false, {h264, x264, aacEncoder}, Info::ACCELERATION_NONE},
        {"NVIDIA encoder", false, {h264, aacEncoder, nvenc}, Info::ACCELERATION_CUDA},
        {"NVIDIA decoder", false, {cuvid, x264}, Info::ACCELERATION_CUDA},
        {"Quick Sync encoder", false, {h264, qsvEncoder}, Info::ACCELERATION_IM_HW},
        {"Quick Sync decoder", false, {qsvDecoder, x264}, Info::ACCELERATION_IM_HW},
        {"VAAPI encoder", false, {h264, vaapi}, Info::ACCELERATION_IM_HW},
        {"the encoder's device before the decoder's", false, {cuvid, qsvEncoder}, Info::ACCELERATION_IM_HW},
        {"a device no kind stands for", false, {h264, vulkan}, Info::ACCELERATION_NONE},
        {"a known device beside an unknown one", false, {cuvid, vulkan}, Info::ACCELERATION_CUDA},
    };
    // The order of the coders does not decide: with cuvid listed before the Quick Sync encoder the
    // encoder's device wins, while vulkan, which has no kind, leaves the choice to cuvid's cuda.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UsedAcceleration(c.copied, c.coders), c.kind);
    }
}

} // namespace
