/*
 * Turns what a conversion did into one acceleration kind. A copy is answered before the coders are
 * looked at; otherwise the list is searched for encoders, and a second time for decoders when no
 * encoder gave a kind. Device names become kinds through one fixed table.
 */
#include "Sdk/Mintworks/UsedAcceleration.h"

#include <map>
#include <string>

namespace {

typedef ITranscoderDataItemInfo::TranscodingAccelerationCapabilities Kind;

Kind KindOfDevice(const std::string& device)
{
    static const std::map<std::string, Kind> kinds = {
        {"cuda", ITranscoderDataItemInfo::ACCELERATION_CUDA},
        {"qsv", ITranscoderDataItemInfo::ACCELERATION_IM_HW},
        {"vaapi", ITranscoderDataItemInfo::ACCELERATION_IM_HW},
    };
    const auto kind = kinds.find(device);
    // A name that is not in the table gives ACCELERATION_NONE, which KindOfCoders skips to look at
    // the next coder.
    return kind == kinds.end() ? ITranscoderDataItemInfo::ACCELERATION_NONE : kind->second;
}

// The first kind that the encoders (or the decoders) ran on.
Kind KindOfCoders(const std::vector<Ordane::Proc::MediaConverter::Coder>& coders, bool encoders)
{
    for (const Ordane::Proc::MediaConverter::Coder& coder : coders) {
        const Kind kind = KindOfDevice(coder.device);
        if (coder.encoder == encoders && kind != ITranscoderDataItemInfo::ACCELERATION_NONE)
            return kind;
    }
    return ITranscoderDataItemInfo::ACCELERATION_NONE;
}

} // namespace

Kind UsedAcceleration(bool copied, const std::vector<Ordane::Proc::MediaConverter::Coder>& coders)
{
    if (copied)
        return ITranscoderDataItemInfo::ACCELERATION_VELOCAST;
    const Kind encoding = KindOfCoders(coders, true);
    // With a software encoder and a "cuda" decoder the answer is CUDA; with a "qsv" encoder beside
    // that decoder it is IM_HW.
    return encoding != ITranscoderDataItemInfo::ACCELERATION_NONE ? encoding : KindOfCoders(coders, false);
}
