/*
 * Splits a display format into fields and literal runs, then writes or reads whole seconds along
 * that token list. Formatting and parsing share the tokenizer and the search for the largest unit
 * shown, so both agree on which field may run past its clock range. Nothing is kept between calls:
 * the format is split afresh each time.
 */
#include "Sdk/Rewindo/TimeFormats.h"

#include <algorithm>
#include <vector>

#include <QRegularExpression>

namespace Ordane {
namespace Gui {

namespace {

// The order matters: LargestUnit takes the lowest value as the largest unit, so units run from
// large to small, and Text, lowest of all, has to be left out of that comparison.
enum class Unit { Text, Hours, Minutes, Seconds, Milliseconds };

struct Token {
    Unit unit;
    QString text; // the letters of a field, or the literal text
};

Unit UnitOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'h':
    case 'H':
        return Unit::Hours;
    case 'm':
        return Unit::Minutes;
    case 's':
        return Unit::Seconds;
    case 'z':
        return Unit::Milliseconds;
    default:
        return Unit::Text;
    }
}

std::vector<Token> Tokens(const QString& format)
{
    std::vector<Token> tokens;
    for (const QChar letter : format) {
        const Unit unit = UnitOf(letter);
        // Literals run together whatever their characters, but a field grows only by its own
        // letter: "hh:mm" gives "hh", ":" and "mm", while "hH" gives two hour fields.
        const bool sameField = !tokens.empty() && tokens.back().unit == unit &&
                               (unit == Unit::Text || tokens.back().text.front() == letter);
        if (sameField)
            tokens.back().text += letter;
        else
            tokens.push_back({unit, QString(letter)});
    }
    return tokens;
}

// The largest unit the format shows; Text when it shows none.
Unit LargestUnit(const std::vector<Token>& tokens)
{
    Unit largest = Unit::Text;
    for (const Token& token : tokens) {
        if (token.unit != Unit::Text && (largest == Unit::Text || token.unit < largest))
            largest = token.unit;
    }
    return largest;
}

qint64 UnitSeconds(Unit unit)
{
    switch (unit) {
    case Unit::Hours:
        return 3600;
    case Unit::Minutes:
        return 60;
    default:
        return 1;
    }
}

// The unit's count in the seconds: the largest unit counts on, the others stay within their clock range.
qint64 CountOf(qint64 seconds, Unit unit, Unit largest)
{
    if (unit == Unit::Milliseconds)
        return 0;
    // 3,725 s hold 62 whole minutes: "mm:ss" shows 62 and 05, while under hours 62 % 60 leaves 2,
    // for "1:02:05".
    const qint64 count = seconds / UnitSeconds(unit);
    return unit == largest ? count : count % 60;
}

} // namespace

QString ShortestFormatFor(const QStringList& formats, qint64 maxSeconds)
{
    QString chosen;
    QString longest;
    for (const QString& format : formats) {
        const Unit largest = LargestUnit(Tokens(format));
        // For a maximum of 5,400 s "mm:ss" fails its limit of 3,600 and "h:mm:ss" holds.
        const bool holds = largest == Unit::Hours || (largest == Unit::Minutes && maxSeconds < 3600) ||
                           (largest == Unit::Seconds && maxSeconds < 60);
        if (holds && (chosen.isEmpty() || format.size() < chosen.size()))
            chosen = format;
        if (format.size() > longest.size())
            longest = format;
    }
    return chosen.isEmpty() ? longest : chosen;
}

QString FormatSeconds(qint64 seconds, const QString& format)
{
    const auto tokens = Tokens(format);
    const Unit largest = LargestUnit(tokens);
    QString text;
    for (const Token& token : tokens) {
        if (token.unit == Unit::Text)
            text += token.text;
        else
            text += QStringLiteral("%1").arg(CountOf(std::max<qint64>(0, seconds), token.unit, largest),
                                             int(token.text.size()), 10, QLatin1Char('0'));
    }
    return text;
}

qint64 ParseSeconds(const QString& text, const QString& format)
{
    const auto tokens = Tokens(format);
    const Unit largest = LargestUnit(tokens);
    QString pattern;
    // Literals are escaped, so that a "." in the format matches only a dot. At most nine digits
    // keep a count times 3,600 well within 64 bits.
    for (const Token& token : tokens)
        pattern += token.unit == Unit::Text ? QRegularExpression::escape(token.text) : QStringLiteral("(\\d{1,9})");
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text.trimmed());
    if (largest == Unit::Text || !match.hasMatch())
        return -1;
    qint64 seconds = 0;
    int field = 0;
    for (const Token& token : tokens) {
        if (token.unit == Unit::Text)
            continue;
        // Group 0 is the whole match, so the fields count from 1. A milliseconds field is counted
        // too, though its value is dropped, to keep the later groups in step.
        const qint64 count = match.captured(++field).toLongLong();
        if (token.unit == Unit::Milliseconds)
            continue;
        // "1:75:00" is refused in "h:mm:ss", but "75:00" in "mm:ss" gives 4,500 s, as minutes are
        // the largest unit there.
        if (token.unit != largest && count >= 60)
            return -1;
        seconds += count * UnitSeconds(token.unit);
    }
    return seconds;
}

} // namespace Gui
} // namespace Ordane
