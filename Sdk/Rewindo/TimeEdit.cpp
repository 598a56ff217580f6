#include "Sdk/Rewindo/TimeEdit.h"

#include <algorithm>
#include <stdexcept>

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVariant>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Rewindo/TimeFormats.h"

namespace Ordane {
namespace Gui {

namespace {

constexpr qint64 kLastSecondOfDay = 24 * 3600 - 1;
const char kForceMaxtimeFormat[] = "forceMaxtimeFormat";
const char kStyleTag[] = "styleTag";
const char kShrinkWidth[] = "shrinkWidth";
// A duration's format, not a clock's: the locale's default may carry AM/PM.
const char kDefaultFormat[] = "hh:mm:ss";

QTime ClockOf(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(std::clamp<qint64>(seconds, 0, kLastSecondOfDay)));
}

qint64 SecondsOf(const QTime& time)
{
    return QTime(0, 0).secsTo(time);
}

} // namespace

TimeEdit::TimeEdit(QWidget* parent)
    : QTimeEdit(parent)
    , m_maximum(kLastSecondOfDay)
{
    setDisplayFormat(QString::fromLatin1(kDefaultFormat));
    CheckConnection(connect(this, &QTimeEdit::timeChanged, this, &TimeEdit::followClock),
                    "the time edit's clock to its seconds");
    // The clock edit reads its text back whenever the cursor crosses into another section of its display format,
    // which would undo a time being typed: the text is read on Return and when the edit loses focus only.
    if (!disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
                    SLOT(_q_editorCursorPositionChanged(int, int))))
        throw std::logic_error("Cannot disconnect [the time edit's cursor from its sections]");
    mirror();
}

TimeEdit::~TimeEdit() = default;

void TimeEdit::setDisplayFormatList(const QStringList& formats)
{
    m_formats = formats;
    refreshText();
}

QStringList TimeEdit::displayFormatList() const
{
    return m_formats;
}

QString TimeEdit::currentFormat() const
{
    if (property(kForceMaxtimeFormat).toBool() && !m_formats.isEmpty())
        return ShortestFormatFor(m_formats, maximumSeconds());
    return displayFormat();
}

void TimeEdit::updateStyle()
{
    style()->unpolish(this);
    style()->polish(this);
    if (property(kStyleTag).toString() == QLatin1String(kShrinkWidth)) {
        setFixedWidth(shrunkWidth());
        m_shrunk = true;
    } else if (m_shrunk) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        m_shrunk = false;
    }
    update();
}

void TimeEdit::setSeconds(qint64 seconds)
{
    adoptClockLimits();
    applySeconds(seconds);
}

qint64 TimeEdit::seconds() const
{
    return m_seconds;
}

void TimeEdit::setMinimumSeconds(qint64 seconds)
{
    adoptClockLimits();
    m_minimum = std::max<qint64>(0, seconds);
    m_maximum = std::max(m_maximum, m_minimum);
    applySeconds(m_seconds);
}

void TimeEdit::setMaximumSeconds(qint64 seconds)
{
    adoptClockLimits();
    m_maximum = std::max<qint64>(0, seconds);
    m_minimum = std::min(m_minimum, m_maximum);
    applySeconds(m_seconds);
}

qint64 TimeEdit::minimumSeconds() const
{
    // A limit set through the QTime forms since holds instead.
    return minimumTime() == ClockOf(m_minimum) ? m_minimum : SecondsOf(minimumTime());
}

qint64 TimeEdit::maximumSeconds() const
{
    return maximumTime() == ClockOf(m_maximum) ? m_maximum : SecondsOf(maximumTime());
}

void TimeEdit::stepBy(int steps)
{
    setSeconds(m_seconds + steps);
}

bool TimeEdit::event(QEvent* event)
{
    const bool handled = QTimeEdit::event(event);
    if (event->type() == QEvent::DynamicPropertyChange)
        refreshText();
    return handled;
}

void TimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        // Plain text editing: the clock edit's own keys jump between its sections, whose places in the text of
        // long times it does not know.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    // The base would report its unchanged clock time again; a refused text reports nothing.
    commitText();
    lineEdit()->selectAll();
    event->ignore();
    emit editingFinished();
}

void TimeEdit::focusOutEvent(QFocusEvent* event)
{
    commitText();
    QTimeEdit::focusOutEvent(event);
}

QString TimeEdit::textFromDateTime(const QDateTime& dateTime) const
{
    // The base knows only the day's clock; at the value's clock the seconds themselves are meant.
    const qint64 seconds = dateTime.time() == ClockOf(m_seconds) ? m_seconds : SecondsOf(dateTime.time());
    return FormatSeconds(seconds, currentFormat());
}

QDateTime TimeEdit::dateTimeFromText(const QString&) const
{
    // Typed text becomes the value in commitText only; the base's own reading never changes it.
    return dateTime();
}

QValidator::State TimeEdit::validate(QString& input, int&) const
{
    if (input == textFromDateTime(dateTime()))
        return QValidator::Acceptable;
    const QString format = currentFormat();
    for (const QChar character : input) {
        if (!character.isDigit() && (character.isLetter() || !format.contains(character)))
            return QValidator::Invalid;
    }
    return QValidator::Intermediate;
}

void TimeEdit::fixup(QString&) const
{
}

QAbstractSpinBox::StepEnabled TimeEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (m_seconds < maximumSeconds())
        enabled |= StepUpEnabled;
    if (m_seconds > minimumSeconds())
        enabled |= StepDownEnabled;
    return enabled;
}

void TimeEdit::adoptClockLimits()
{
    const qint64 minimum = minimumSeconds();
    m_maximum = maximumSeconds();
    m_minimum = minimum;
}

void TimeEdit::applySeconds(qint64 seconds)
{
    const qint64 bounded = std::clamp(std::max<qint64>(0, seconds), m_minimum, m_maximum);
    const bool changed = bounded != m_seconds;
    m_seconds = bounded;
    mirror();
    if (changed)
        emit secondsChanged(m_seconds);
}

void TimeEdit::mirror()
{
    mirrorClock();
    refreshText();
}

void TimeEdit::mirrorClock()
{
    m_mirroring = true;
    setTimeRange(ClockOf(m_minimum), ClockOf(m_maximum));
    setTime(ClockOf(m_seconds));
    m_mirroring = false;
}

void TimeEdit::refreshText()
{
    // The base finds its sections in the text by its display format.
    const QString format = currentFormat();
    if (format != displayFormat()) {
        // A time-only format narrows the base's range to its clock; the mirror sets it back.
        m_mirroring = true;
        setDisplayFormat(format);
        m_mirroring = false;
        mirrorClock();
    }
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void TimeEdit::commitText()
{
    const qint64 typed = ParseSeconds(lineEdit()->text(), currentFormat());
    if (typed >= 0 && typed >= minimumSeconds() && typed <= maximumSeconds())
        setSeconds(typed);
    else
        refreshText();
}

void TimeEdit::followClock(const QTime& time)
{
    // The base reports its clock again on Return, and only the clock of the day.
    if (m_mirroring || time == ClockOf(m_seconds))
        return;
    m_seconds = SecondsOf(time);
    emit secondsChanged(m_seconds);
}

int TimeEdit::shrunkWidth() const
{
    // As QAbstractSpinBox measures its hint: the text, a space and the cursor, in the style's frame.
    const QFontMetrics metrics(font());
    const QString text = FormatSeconds(maximumSeconds(), currentFormat()) + QLatin1Char(' ');
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize contents(metrics.horizontalAdvance(text) + 2, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this).width();
}

} // namespace Gui
} // namespace Ordane
