#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

struct PlayerPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

} // namespace Proc
} // namespace Ordane
