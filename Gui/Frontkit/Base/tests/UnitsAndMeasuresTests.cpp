/*
 * Checks the texts made for file sizes, bit rates, sample rates and durations, and the splitting
 * of seconds into hours, minutes and seconds. One table holds a call and its expected text per
 * row, and a thrown std::invalid_argument is turned into text too, so failures fit the same table.
 * The whole table runs once per number locale, which shows that the decimal point does not follow
 * the locale. A separate test loads the Russian catalogue to check that the unit names are
 * translated.
 */
#include <climits>
#include <functional>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/UnitsAndMeasures.h"

using namespace Ordane::Gui;

namespace {

QString Thrown(const std::invalid_argument& e)
{
    const std::string what = e.what();
    const std::size_t newline = what.find('\n');
    // A call stack shows as a line break followed by "#0 ", four characters in all. Without a line
    // break, newline is npos and the substr below returns the whole message.
    const bool withStack = newline != std::string::npos && what.compare(newline, 4, "\n#0 ") == 0;
    return "throws std::invalid_argument: " + QString::fromStdString(what.substr(0, newline)) +
           (withStack ? " with the call stack" : "");
}

// Catches std::invalid_argument alone; any other exception goes on to GoogleTest, which reports it
// as a failure of the test.
QString Outcome(const std::function<QString()>& call)
{
    try {
        return call();
    } catch (const std::invalid_argument& e) {
        return Thrown(e);
    }
}

// The out arguments start as 7 8 9, so that a failed call shows them untouched.
QString Components(long total)
{
    int hours = 7;
    int minutes = 8;
    int seconds = 9;
    QString thrown;
    try {
        DurationInSecondsToTimeComponents(total, hours, minutes, seconds);
    } catch (const std::invalid_argument& e) {
        thrown = Thrown(e) + ", ";
    }
    return thrown + QString("%1 %2 %3").arg(hours).arg(minutes).arg(seconds);
}

// A null QTime formats as empty text, so it is given a name that cannot be mistaken for a missing
// result.
QString TimeText(const QTime& time)
{
    return time.isNull() ? "null QTime" : time.toString("HH:mm:ss");
}

const long kHour = 3600;
// An hour in microseconds does not fit a 32-bit int, hence the long long constant.
const long long kMicrosecondsPerHour = 3600000000LL;

const struct {
    const char* call;
    // Stored as a function and not as a finished text, because the table is built before SetUp
    // changes the locale; the call must run under the locale being tested.
    std::function<QString()> result;
    // Durations are cut to whole milliseconds, not rounded: 59999999 microseconds give "59.999",
    // not a minute. The sign is kept even when nothing else is left, so -1 gives "-0.000". The
    // smallest 64-bit value has no positive counterpart in its type, yet must print like the
    // largest with a minus.
    const char* expected;
} kCases[] = {
    {"FormatFileSize(0, -1)", [] { return FormatFileSize(0, -1); }, "0 B"},
    {"FormatFileSize(999, -1)", [] { return FormatFileSize(999, -1); }, "999 B"},
    {"FormatFileSize(999, 3)", [] { return FormatFileSize(999, 3); }, "999 B"},
    {"FormatFileSize(1000, -1)", [] { return FormatFileSize(1000, -1); }, "1 KB"},
    {"FormatFileSize(999999, -1)", [] { return FormatFileSize(999999, -1); }, "1000 KB"},
    {"FormatFileSize(1000000, -1)", [] { return FormatFileSize(1000000, -1); }, "1.0 MB"},
    {"FormatFileSize(1234567, -1)", [] { return FormatFileSize(1234567, -1); }, "1.2 MB"},
    {"FormatFileSize(1234567, 3)", [] { return FormatFileSize(1234567, 3); }, "1.235 MB"},
    {"FormatFileSize(999999999, -1)", [] { return FormatFileSize(999999999, -1); }, "1000.0 MB"},
    {"FormatFileSize(1000000000, -1)", [] { return FormatFileSize(1000000000, -1); }, "1.00 GB"},
    {"FormatFileSize(1500000000000, -1)", [] { return FormatFileSize(1500000000000ULL, -1); }, "1.50 TB"},
    {"FormatFileSize(largest 64-bit size, -1)", [] { return FormatFileSize(ULLONG_MAX, -1); }, "18446744.07 TB"},
    {"PrecisionForFileSize of 999999 / 1000000 / 999999999 / 1000000000",
     [] {
         // Both sides of the two limits: no decimals below a million bytes, one from there up to a
         // billion, two from a billion on.
         return QString("%1 / %2 / %3 / %4")
             .arg(PrecisionForFileSize(999999))
             .arg(PrecisionForFileSize(1000000))
             .arg(PrecisionForFileSize(999999999))
             .arg(PrecisionForFileSize(1000000000));
     },
     "0 / 1 / 1 / 2"},
    {"FormatBitrate(128000)", [] { return FormatBitrate(128000); }, "128 Kbps"},
    {"FormatBitrate(999)", [] { return FormatBitrate(999); }, "0 Kbps"},
    {"FormatBitrate(-1500)", [] { return FormatBitrate(-1500); }, "-1 Kbps"},
    {"FormatSampleRate(44100)", [] { return FormatSampleRate(44100); }, "44100 Hz"},
    {"DurationInSecondsToString(3725, HH:mm:ss)", [] { return DurationInSecondsToString(3725, "HH:mm:ss"); },
     "01:02:05"},
    {"DurationInSecondsToString(0, HH:mm:ss)", [] { return DurationInSecondsToString(0, "HH:mm:ss"); }, "00:00:00"},
    {"DurationInSecondsToString(86399, HH:mm:ss)", [] { return DurationInSecondsToString(86399, "HH:mm:ss"); },
     "23:59:59"},
    {"DurationInSecondsToString(86400, HH:mm:ss)", [] { return DurationInSecondsToString(86400, "HH:mm:ss"); },
     "24:00:00"},
    {"DurationInSecondsToString(90000, HH:mm:ss)", [] { return DurationInSecondsToString(90000, "HH:mm:ss"); },
     "25:00:00"},
    {"DurationInSecondsToString(100 hours - 1 s, h:mm:ss)",
     [] { return DurationInSecondsToString(100 * kHour - 1, "h:mm:ss"); }, "99:59:59"},
    {"DurationInSecondsToString(3725, H 'hours' m 'min', ''s'')",
     [] { return DurationInSecondsToString(3725, "H 'hours' m 'min', ''s''"); }, "1 hours 2 min, '5'"},
    {"DurationInSecondsToString(90061, H 'hours' m 'min', ''s'')",
     [] { return DurationInSecondsToString(90061, "H 'hours' m 'min', ''s''"); }, "25 hours 1 min, '1'"},
    {"DurationInSecondsToString(4294967301 hours, HH:mm:ss)",
     [] { return DurationInSecondsToString(4294967301L * kHour, "HH:mm:ss"); }, "4294967301:00:00"},
    {"DurationInSecondsToString(-1, HH:mm:ss)", [] { return DurationInSecondsToString(-1, "HH:mm:ss"); },
     "throws std::invalid_argument: Negative duration with the call stack"},
    {"DurationInSecondsToQTime(3725)", [] { return TimeText(DurationInSecondsToQTime(3725)); }, "01:02:05"},
    {"DurationInSecondsToQTime(86400)", [] { return TimeText(DurationInSecondsToQTime(86400)); }, "null QTime"},
    // Its int hours would wrap round to 5.
    {"DurationInSecondsToQTime(4294967301 hours)",
     [] { return TimeText(DurationInSecondsToQTime(4294967301L * kHour)); }, "null QTime"},
    {"DurationInSecondsToQTime(-1)", [] { return TimeText(DurationInSecondsToQTime(-1)); },
     "throws std::invalid_argument: Negative duration with the call stack"},
    {"DurationInSecondsToTimeComponents(3725)", [] { return Components(3725); }, "1 2 5"},
    {"DurationInSecondsToTimeComponents(90000)", [] { return Components(90000); }, "25 0 0"},
    {"DurationInSecondsToTimeComponents(-1)", [] { return Components(-1); },
     "throws std::invalid_argument: Negative duration with the call stack, 7 8 9"},
    {"FormatDuration(0, false)", [] { return FormatDuration(0, false); }, "0.000"},
    {"FormatDuration(5123456, false)", [] { return FormatDuration(5123456, false); }, "5.123"},
    {"FormatDuration(59999999, false)", [] { return FormatDuration(59999999, false); }, "59.999"},
    {"FormatDuration(60000000, false)", [] { return FormatDuration(60000000, false); }, "1:00.000"},
    {"FormatDuration(65250000, false)", [] { return FormatDuration(65250000, false); }, "1:05.250"},
    {"FormatDuration(3599999999, false)", [] { return FormatDuration(3599999999LL, false); }, "59:59.999"},
    {"FormatDuration(3600000000, false)", [] { return FormatDuration(3600000000LL, false); }, "1:00:00.000"},
    {"FormatDuration(3661500000, false)", [] { return FormatDuration(3661500000LL, false); }, "1:01:01.500"},
    {"FormatDuration(5000000, true)", [] { return FormatDuration(5000000, true); }, "0:00:05.000"},
    {"FormatDuration(-65250000, false)", [] { return FormatDuration(-65250000, false); }, "-1:05.250"},
    {"FormatDuration(-1, false)", [] { return FormatDuration(-1, false); }, "-0.000"},
    {"FormatDuration(100 hours, false)", [] { return FormatDuration(100 * kMicrosecondsPerHour, false); },
     "100:00:00.000"},
    {"FormatDuration(largest 64-bit value, false)", [] { return FormatDuration(LLONG_MAX, false); },
     "2562047788:00:54.775"},
    {"FormatDuration(smallest 64-bit value, false)", [] { return FormatDuration(LLONG_MIN, false); },
     "-2562047788:00:54.775"},
};

// Decimal comma and grouped thousands, as in German.
class CommaDecimalPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A character with the value 3, not the digit: it asks for groups of three, so a stream under
    // this locale writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

enum class NumberLocale { C, CommaDecimal };

// Also used as the suffix of the test names, where GoogleTest accepts only letters, digits and
// underscores.
const char* Name(NumberLocale locale)
{
    return locale == NumberLocale::C ? "C" : "CommaDecimal";
}

// GoogleTest finds this function through the enum's namespace and prints the name in its messages
// instead of raw bytes.
void PrintTo(NumberLocale locale, std::ostream* out)
{
    *out << Name(locale);
}

// Runs under the C locale and under a comma-decimal locale set for both Qt and the C++ streams: the texts are the
// same under both.
class UnitsAndMeasuresTest : public ::testing::TestWithParam<NumberLocale> {
protected:
    void SetUp() override
    {
        if (GetParam() == NumberLocale::CommaDecimal) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // The new locale owns the facet and deletes it with its last copy, so there is nothing
            // to free here.
            std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPunctuation));
        }
    }
    void TearDown() override
    {
        // Both settings are global to the process, so they are put back for the tests that follow.
        QLocale::setDefault(m_qtLocale);
        std::locale::global(m_cppLocale);
    }

private:
    // Default construction copies the locales in force at that moment. GoogleTest builds the
    // fixture before it calls SetUp, so these hold the state from before the change.
    const QLocale m_qtLocale;
    const std::locale m_cppLocale;
};

} // namespace

TEST_P(UnitsAndMeasuresTest, EdgeCases)
{
    for (const auto& c : kCases) {
        // All rows share one test, so the trace is what names the failing call.
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Outcome(c.result), QString(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnitsAndMeasuresTest,
                         ::testing::Values(NumberLocale::C, NumberLocale::CommaDecimal),
                         [](const ::testing::TestParamInfo<NumberLocale>& info) { return Name(info.param); });

TEST(UnitsAndMeasuresTranslationTest, UnitTextsComeFromTheCatalogue)
{
    QTranslator translator;
    // Fatal checks: without the catalogue the texts below would be the untranslated ones and the
    // comparisons would only mislead.
    ASSERT_TRUE(translator.load(FRONTKIT_LOCALES_DIR "/ru_RU/Frontkit_ru_RU.qm"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString size = FormatFileSize(1234567, -1);
    const QString bitrate = FormatBitrate(128000);
    // Both texts are taken first and the translator is removed before they are compared, so that
    // later tests see the untranslated units again. The numbers match the table's "1.2 MB" and
    // "128 Kbps"; only the units differ.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(size, QString::fromUtf8("1.2 МБ"));
    EXPECT_EQ(bitrate, QString::fromUtf8("128 Кбит/с"));
}
