#include "Sdk/Pipeworks/Effects/IFilterResample.h"

#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"

namespace Ordane {
namespace Proc {

Core::Property IFilterResample::MakeDefaultSettings()
{
    // The resampler keeps the source's format by the same three values as the formatter.
    Core::Property resampler = IFilterAudioFormatter::MakeDefaultSettings();
    resampler.SetName(IResample::CLASS_ID);
    Core::Property settings(CLASS_ID);
    settings.Add(resampler);
    return settings;
}

} // namespace Proc
} // namespace Ordane
