#pragma once

// Lists of key texts as the hotkey listeners receive them: portable key-sequence texts joined by ";".

#include <string>

#include <QKeySequence>
#include <QList>

namespace Ordane {
namespace Gui {

// One key sequence per part, in order; empty and unreadable parts are left out.
QList<QKeySequence> ParseKeyList(const std::string& list);
// The sequences' portable texts joined by ";".
std::string FormatKeyList(const QList<QKeySequence>& sequences);

} // namespace Gui
} // namespace Ordane
