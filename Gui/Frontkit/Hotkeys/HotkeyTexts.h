#pragma once

// Lists of key texts as the hotkey listeners receive them: portable key-sequence texts joined by ";".

#include <string>

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;

namespace Ordane {
namespace Gui {

// One key sequence per part, in order; empty and unreadable parts are left out.
QList<QKeySequence> ParseKeyList(const std::string& list);
// The sequences' portable texts joined by ";".
std::string FormatKeyList(const QList<QKeySequence>& sequences);
// The portable text of a pressed key as the tables hold it: Return counts as Enter, the keypad flag is dropped.
QString KeyTextOfEvent(const QKeyEvent& event);

} // namespace Gui
} // namespace Ordane
