#include "Gui/Frontkit/Base/UnitsAndMeasures.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <QObject>
#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {
namespace Gui {

namespace {

const long kSecondsPerHour = 3600;
const long kSecondsPerDay = 24 * kSecondsPerHour;

const unsigned long long kMicrosecondsPerSecond = 1000000;
const unsigned long long kMicrosecondsPerMinute = 60 * kMicrosecondsPerSecond;
const unsigned long long kMicrosecondsPerHour = 60 * kMicrosecondsPerMinute;

// Replaces the hour fields (h, hh, H, HH) of a QTime format by the literal hour count, reading fields and quoted
// text as QTime::toString does.
QString WithHourCount(const QString& format, long hours)
{
    const QString count = QLatin1Char('\'') + QString::number(hours) + QLatin1Char('\'');
    const qsizetype length = format.size();
    QString result;
    qsizetype i = 0;
    while (i < length) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
            qsizetype run = 1;
            while (i + run < length && format.at(i + run) == c)
                ++run;
            // A field is at most two letters long: "hhh" is "hh" then "h".
            for (qsizetype field = 0; field < (run + 1) / 2; ++field)
                result += count;
            i += run;
        } else if (c == QLatin1Char('\'')) {
            // Copied whole, so that the letters inside stay text; "''" is a quote mark, in quotes or not.
            qsizetype end = i + 1;
            if (end < length && format.at(end) == QLatin1Char('\'')) {
                ++end;
            } else {
                while (end < length) {
                    if (format.at(end) != QLatin1Char('\''))
                        ++end;
                    else if (end + 1 < length && format.at(end + 1) == QLatin1Char('\''))
                        end += 2;
                    else
                        break;
                }
                if (end < length)
                    ++end;
            }
            result += format.mid(i, end - i);
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

} // namespace

int PrecisionForFileSize(unsigned long long size)
{
    if (size < 1000000ULL)
        return 0;
    if (size < 1000000000ULL)
        return 1;
    return 2;
}

QString FormatFileSize(unsigned long long size, int precision)
{
    static const struct {
        unsigned long long divisor;
        const char* text;
    } units[] = {
        {1000000000000ULL, QT_TRANSLATE_NOOP("QObject", "%1 TB")},
        {1000000000ULL, QT_TRANSLATE_NOOP("QObject", "%1 GB")},
        {1000000ULL, QT_TRANSLATE_NOOP("QObject", "%1 MB")},
        {1000ULL, QT_TRANSLATE_NOOP("QObject", "%1 KB")},
    };
    if (precision < 0)
        precision = PrecisionForFileSize(size);
    for (const auto& unit : units) {
        if (size >= unit.divisor)
            return QObject::tr(unit.text).arg(static_cast<double>(size) / static_cast<double>(unit.divisor), 0, 'f',
                                              precision);
    }
    return QObject::tr("%1 B").arg(size);
}

QString FormatBitrate(long long bitsPerSecond)
{
    return QObject::tr("%1 Kbps").arg(bitsPerSecond / 1000);
}

QString FormatSampleRate(long long hertz)
{
    return QObject::tr("%1 Hz").arg(hertz);
}

void DurationInSecondsToTimeComponents(long total, int& hours, int& minutes, int& seconds)
{
    if (total < 0)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Negative duration")));
    hours = static_cast<int>(total / kSecondsPerHour);
    minutes = static_cast<int>(total % kSecondsPerHour / 60);
    seconds = static_cast<int>(total % 60);
}

QTime DurationInSecondsToQTime(long total)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    DurationInSecondsToTimeComponents(total, hours, minutes, seconds);
    // Decided on the total: the int hours of a huge total may wrap round into a valid time of day.
    if (total >= kSecondsPerDay)
        return QTime();
    return QTime(hours, minutes, seconds, 0);
}

QString DurationInSecondsToString(long total, const QString& format)
{
    const QTime time = DurationInSecondsToQTime(total);
    if (time.isValid())
        return time.toString(format);
    // The elapsed time of a long batch or the length of a long recording must not vanish.
    const QTime withinHour(0, static_cast<int>(total % kSecondsPerHour / 60), static_cast<int>(total % 60), 0);
    return withinHour.toString(WithHourCount(format, total / kSecondsPerHour));
}

QString FormatDuration(long long duration, bool showAll)
{
    std::ostringstream text;
    // Digits only, whatever the program's global locale groups or separates.
    text.imbue(std::locale::classic());
    text.fill('0');
    // Unsigned, so that the smallest 64-bit value has a magnitude too.
    unsigned long long magnitude = static_cast<unsigned long long>(duration);
    if (duration < 0) {
        text << '-';
        magnitude = 0 - magnitude;
    }
    const unsigned long long wholeSeconds = magnitude / kMicrosecondsPerSecond;
    int width = 0;
    if (magnitude >= kMicrosecondsPerHour || showAll) {
        text << magnitude / kMicrosecondsPerHour << ':';
        width = 2;
    }
    if (magnitude >= kMicrosecondsPerMinute || showAll) {
        text << std::setw(width) << wholeSeconds % 3600 / 60 << ':';
        width = 2;
    }
    text << std::setw(width) << wholeSeconds % 60 << '.' << std::setw(3) << magnitude % kMicrosecondsPerSecond / 1000;
    return QString::fromStdString(text.str());
}

} // namespace Gui
} // namespace Ordane
