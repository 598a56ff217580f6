#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Proc {

// The audio filter that cuts the sound into the blocks an audio output takes, in the output's format.
class IFilterAudioFormatter : public virtual IStreamAudio {
public:
    // Names the filter's description, a container with Conf::IFormatCodecAudio::TAG_LAYOUT (string),
    // TAG_SAMPLE_FORMAT (string) and TAG_SAMPLE_RATE (int64).
    inline static const std::string CLASS_ID = "audioFormatter";

    // A description named CLASS_ID whose three values keep the source's format: an empty layout (the channel
    // layout 0), an empty sample format and the sample rate -1.
    static Core::Property MakeDefaultSettings();

protected:
    ~IFilterAudioFormatter() override = default;
};

} // namespace Proc
} // namespace Ordane
