#pragma once

// Short texts for byte counts, bit rates, sample rates and durations. The unit texts are translated in the
// context "QObject"; the numbers are always written with the C locale's rules (a decimal point, no grouping).
// Stateless: callable from any thread on which Qt translation may be used.

#include <QString>
#include <QTime>

namespace Ordane {
namespace Gui {

// Decimals that suit a size in bytes: 0 below 1 MB, 1 below 1 GB, else 2.
int PrecisionForFileSize(unsigned long long size);
// The size in B, KB, MB, GB or TB (powers of 1000); a negative precision is chosen by PrecisionForFileSize.
// Bytes are written as an integer. The unit is chosen before rounding: 999,999 bytes give "1000 KB".
QString FormatFileSize(unsigned long long size, int precision);
// Kilobits per second, truncated toward zero.
QString FormatBitrate(long long bitsPerSecond);
QString FormatSampleRate(long long hertz);

// Splits whole seconds into hours (not limited to 23), minutes and seconds. Throws std::invalid_argument
// "Negative duration" for a negative total, leaving the out arguments as they were.
void DurationInSecondsToTimeComponents(long total, int& hours, int& minutes, int& seconds);
// A null QTime for 24 hours or more, which QTime cannot hold. Throws as above.
QTime DurationInSecondsToQTime(long total);
// The duration in a QTime format; from 24 hours on, the hour fields count on ("25:00:00" for "HH:mm:ss").
// Throws as above.
QString DurationInSecondsToString(long total, const QString& format);

// Microseconds as [-][h:][m:]s.mmm: hours only from one hour on and minutes from one minute on, unless showAll;
// a number is zero-padded only behind a larger component.
QString FormatDuration(long long duration, bool showAll);

} // namespace Gui
} // namespace Ordane
