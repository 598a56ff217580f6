#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Ordane {
namespace Gui {

// Whole seconds written and read in display formats of QTime's letters (h or hh hours, m or mm minutes, s or ss
// seconds, z milliseconds; other characters stand for themselves), without QTime's wrap at 24 hours: the largest
// unit a format shows counts on, so "h:mm:ss" writes 90,000 s as "25:00:00" and "mm:ss" writes two hours as
// "120:00".

// The shortest format of the list whose largest unit holds maxSeconds within its clock range (hours always,
// minutes below one hour, seconds below one minute), the first of equally long ones; without one, the longest
// format; empty for an empty list.
QString ShortestFormatFor(const QStringList& formats, qint64 maxSeconds);

// Negative seconds count as 0.
QString FormatSeconds(qint64 seconds, const QString& format);

// The seconds the whole text shows in the format, or -1 when it shows no time of it (other characters, a unit
// past its clock range below the largest unit).
qint64 ParseSeconds(const QString& text, const QString& format);

} // namespace Gui
} // namespace Ordane
