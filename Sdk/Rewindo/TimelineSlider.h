#pragma once

#include <type_traits>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Rewindo/AdvancedSlider.h"

namespace Ordane {
namespace Gui {

// A media timeline: an AdvancedSlider whose int value, range and thumb values count ticks, ticksPerSecond() of
// them a second, beside forms that take microseconds. Microseconds become ticks as microseconds × T / 1,000,000
// and ticks microseconds as ticks × 1,000,000 / T, truncating; negative microseconds count as 0 and a time past
// the largest int tick (about 596 hours) stops there. The dynamic property "displayFormatList" (a QStringList)
// gives the formats of the tooltip that shows the time under the pointer; the layout parameter is a height the
// groove keeps free below it. GUI thread only.
class TimelineSlider : public AdvancedSlider
{
    Q_OBJECT

public:
    static constexpr int kTicksPerSecond = 1000;

    explicit TimelineSlider(QWidget* parent = nullptr);
    ~TimelineSlider() override;

    int ticksPerSecond() const;
    int toTicks(long long microseconds) const;
    long long toMicroseconds(int ticks) const;

    // QSlider's forms, in ticks.
    using QAbstractSlider::setRange;
    using QAbstractSlider::setValue;
    // In microseconds; an avTime and a long long take these forms, only an int takes the tick forms.
    void setValue(long long microseconds);
    void setValue(Ordane::avTime microseconds);
    void setRange(long long minimum, long long maximum);
    void setRange(Ordane::avTime minimum, Ordane::avTime maximum);

    // Negative counts as 0.
    void setLayoutParameter(int height);
    int layoutParameter() const;

protected:
    bool event(QEvent* event) override;
    int bottomReserve() const override;

private:
    int m_layoutParameter = 0;
};

// The avTime forms above are overloads of their own only while avTime is not a long long.
static_assert(!std::is_same_v<Ordane::avTime, long long>, "Ordane::avTime is expected to be a long here");

} // namespace Gui
} // namespace Ordane
