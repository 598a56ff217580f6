#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/Effects/IResample.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Proc {

// The audio filter that converts the sound to another channel layout, sample format or sample rate.
class IFilterResample : public virtual IStreamAudio {
public:
    // Names the filter's description, a container with the resampler's child IResample::CLASS_ID.
    inline static const std::string CLASS_ID = "resample";

    // A description named CLASS_ID whose resampler keeps the source's format, with the values of
    // IFilterAudioFormatter::MakeDefaultSettings.
    static Core::Property MakeDefaultSettings();

protected:
    ~IFilterResample() override = default;
};

} // namespace Proc
} // namespace Ordane
