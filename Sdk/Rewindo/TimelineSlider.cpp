/*
 * Puts a microsecond scale over a slider that works in int ticks. Times set from outside go
 * through toTicks before they reach QAbstractSlider, and the tooltip takes the way back: pointer
 * position to tick, tick to microseconds, then to text in a format picked from the property's
 * list. The layout parameter reaches the base class through the bottomReserve override.
 */
#include "Sdk/Rewindo/TimelineSlider.h"

#include <algorithm>
#include <limits>

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QVariant>

#include "Sdk/Rewindo/TimeFormats.h"

namespace Ordane {
namespace Gui {

namespace {

constexpr long long kMicrosecondsPerSecond = 1000000;
const char kDisplayFormatList[] = "displayFormatList";
// The tooltip's format when the property names none.
const char kDefaultFormat[] = "h:mm:ss";

} // namespace

TimelineSlider::TimelineSlider(QWidget* parent)
    : AdvancedSlider(parent)
{
}

TimelineSlider::~TimelineSlider() = default;

int TimelineSlider::ticksPerSecond() const
{
    return kTicksPerSecond;
}

int TimelineSlider::toTicks(long long microseconds) const
{
    // 1,234,567 µs make 1 × 1,000 ticks from the whole second and 234,567 × 1,000 / 1,000,000 =
    // 234 from the rest, 1,234 in all.
    if (microseconds <= 0)
        return 0;
    // Split at the second, so that no product leaves 64 bits.
    const long long ticks = microseconds / kMicrosecondsPerSecond * kTicksPerSecond +
                            microseconds % kMicrosecondsPerSecond * kTicksPerSecond / kMicrosecondsPerSecond;
    return int(std::min<long long>(ticks, std::numeric_limits<int>::max()));
}

long long TimelineSlider::toMicroseconds(int ticks) const
{
    // Widened before the product, which would overflow an int from 2,148 ticks on.
    return static_cast<long long>(ticks) * kMicrosecondsPerSecond / kTicksPerSecond;
}

void TimelineSlider::setValue(long long microseconds)
{
    QAbstractSlider::setValue(toTicks(microseconds));
}

void TimelineSlider::setValue(Ordane::avTime microseconds)
{
    // The cast picks the long long overload; without it this form would call itself without end.
    setValue(static_cast<long long>(microseconds));
}

void TimelineSlider::setRange(long long minimum, long long maximum)
{
    QAbstractSlider::setRange(toTicks(minimum), toTicks(maximum));
}

void TimelineSlider::setRange(Ordane::avTime minimum, Ordane::avTime maximum)
{
    setRange(static_cast<long long>(minimum), static_cast<long long>(maximum));
}

void TimelineSlider::setLayoutParameter(int height)
{
    height = std::max(0, height);
    if (height == m_layoutParameter)
        return;
    // Stored before the two updates, so that a layout computed during them sees the new height
    // through bottomReserve.
    m_layoutParameter = height;
    updateGeometry();
    updateThumbLayout();
}

int TimelineSlider::layoutParameter() const
{
    return m_layoutParameter;
}

bool TimelineSlider::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return AdvancedSlider::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect groove = grooveRect();
    // Left and right of the groove there is no time to show: an open tooltip is taken down, and
    // the event counts as handled here, so the base does not get it.
    if (help->pos().x() < groove.left() || help->pos().x() > groove.right()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QStringList formats = property(kDisplayFormatList).toStringList();
    if (formats.isEmpty())
        formats << QString::fromLatin1(kDefaultFormat);
    const qint64 seconds = toMicroseconds(valueFromPixel(help->pos().x())) / kMicrosecondsPerSecond;
    // The format follows the maximum and not the time pointed at, so it stays the same along the
    // whole groove: with a two-hour maximum and the default format, 65 s show as "0:01:05".
    const QString format = ShortestFormatFor(formats, toMicroseconds(maximum()) / kMicrosecondsPerSecond);
    QToolTip::showText(help->globalPos(), FormatSeconds(seconds, format), this);
    return true;
}

int TimelineSlider::bottomReserve() const
{
    return m_layoutParameter;
}

} // namespace Gui
} // namespace Ordane
