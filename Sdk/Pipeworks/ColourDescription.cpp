/*
 * Recognises high dynamic range by exact transfer name; an empty name gives false.
 */
#include "Sdk/Pipeworks/ColourDescription.h"

namespace Ordane {
namespace Proc {

bool ColourDescription::IsHighDynamicRange() const
{
    return transfer == "smpte2084" || transfer == "arib-std-b67";
}

} // namespace Proc
} // namespace Ordane
