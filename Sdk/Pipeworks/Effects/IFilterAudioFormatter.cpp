/*
 * Builds the audio formatter's neutral description.
 */
#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"

#include "Sdk/Dialset/IFormatCodecAudio.h"

namespace Ordane {
namespace Proc {

Core::Property IFilterAudioFormatter::MakeDefaultSettings()
{
    Core::Property settings(CLASS_ID);
    settings.CreateChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, std::string());
    settings.CreateChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, std::string());
    // The LL suffix matters: the child's type follows the argument, and readers expect an int64,
    // not an int.
    settings.CreateChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, -1LL);
    return settings;
}

} // namespace Proc
} // namespace Ordane
