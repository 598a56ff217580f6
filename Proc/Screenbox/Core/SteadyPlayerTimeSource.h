#pragma once

#include "Proc/Screenbox/Core/IPlayerTimeSource.h"

namespace Ordane {
namespace Proc {

// The system's monotonic clock, which no change of the date moves.
class SteadyPlayerTimeSource : public IPlayerTimeSource {
public:
    std::int64_t Now() const override;
};

} // namespace Proc
} // namespace Ordane
