#include "Sdk/Tidbits/CreateDataHelper.h"

#include <vector>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/AllowedValuesConstraint.h"
#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/FFCodecs.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IPreset.h"

namespace Ordane {
namespace Conf {

namespace {

struct BitrateSteps {
    const char* codecId;
    std::vector<int> kilobits;
};

// The encoders the codec table prefers: libmp3lame writes only MPEG-1 Layer III's own rates, FFmpeg's AC-3
// encoder only the AC-3 rates; AAC, Opus, Vorbis and WMA take any rate in their range (libvorbis none below
// about 45 kb/s for stereo, wmav2 none below 24 kb/s), so the usual steps inside it are offered.
const std::vector<BitrateSteps>& AudioSteps()
{
    static const std::vector<BitrateSteps> steps = {
        {"mp3", {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {"ac3", {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640}},
        {"aac", {32, 48, 64, 96, 128, 160, 192, 224, 256, 320}},
        {"opus", {16, 24, 32, 48, 64, 96, 128, 160, 192, 256}},
        {"vorbis", {48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {"wmav2", {32, 48, 64, 96, 128, 160, 192, 256, 320}},
    };
    return steps;
}

ParameterConstraints AudioConstraints(const std::string& codecId)
{
    for (const BitrateSteps& codec : AudioSteps()) {
        if (codecId != codec.codecId)
            continue;
        std::vector<Core::Property> values;
        for (const int kilobits : codec.kilobits)
            values.emplace_back(IFormatCodec::TAG_BITRATE, static_cast<long long>(kilobits) * 1000);
        return {{IFormatCodec::TAG_BITRATE, AllowedValuesConstraint::Create(values)}};
    }
    return {};
}

} // namespace

boost::intrusive_ptr<const DataHelper> CreateDataHelper(const std::string& codecKey, const std::string& codecId)
{
    if (GetFFCodecsMap().count(codecId) == 0)
        BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("Unknown codec [" + codecId + "]")));
    if (codecKey == IPreset::KEY_FILTER_AUDIO_CODEC)
        return DataHelper::Create(AudioConstraints(codecId));
    if (codecKey == IPreset::KEY_FILTER_VIDEO_CODEC)
        return DataHelper::Create({});
    BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("No data helper for [" + codecKey + "]")));
}

} // namespace Conf
} // namespace Ordane
