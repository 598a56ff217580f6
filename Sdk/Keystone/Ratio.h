#pragma once

namespace Ordane {
namespace Core {

// A ratio value of a Property, such as a frame rate.
struct Ratio {
    long long numerator = 0;
    long long denominator = 1;

    bool operator==(const Ratio& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool operator!=(const Ratio& other) const { return !(*this == other); }
};

} // namespace Core
} // namespace Ordane
