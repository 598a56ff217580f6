#pragma once

namespace Ordane {

// Progress of an item or of a whole run.
struct Progress {
    int percent = 0;
    long long elapsed = 0;     // seconds
    long long remaining = -1;  // seconds; -1 while unknown

    bool operator==(const Progress& other) const
    {
        return percent == other.percent && elapsed == other.elapsed && remaining == other.remaining;
    }
    bool operator!=(const Progress& other) const { return !(*this == other); }
};

} // namespace Ordane

#ifdef QT_CORE_LIB
#include <QMetaType>
// Crosses queued connections; the name "Ordane::Progress" is what string-based connects normalise to.
Q_DECLARE_METATYPE(Ordane::Progress)
#endif
