/*
 * Holds one thumb's value inside both its own limits and the slider's range, and asks the slider
 * to repaint when the value, visibility or check state changes. A new limit is stored first and
 * the value then goes through setValue, so repainting and valueChanged have one source. Setting
 * the present value, visibility or check state again does nothing.
 */
#include "Sdk/Rewindo/AdvancedSliderThumb.h"

#include <algorithm>
#include <limits>

#include "Sdk/Rewindo/AdvancedSlider.h"

namespace Ordane {
namespace Gui {

AdvancedSliderThumb::AdvancedSliderThumb(AdvancedSlider* slider)
    : QObject(slider)
    , m_slider(slider)
    , m_minimum(std::numeric_limits<int>::min())
    , m_maximum(std::numeric_limits<int>::max())
{
    // Set directly, so no signal goes out: a slider ranging from 10 to 50 starts the thumb at 10.
    m_value = std::clamp(0, m_slider->minimum(), m_slider->maximum());
}

AdvancedSliderThumb::~AdvancedSliderThumb() = default;

AdvancedSlider* AdvancedSliderThumb::slider() const
{
    return m_slider;
}

int AdvancedSliderThumb::value() const
{
    return m_value;
}

int AdvancedSliderThumb::minimum() const
{
    return m_minimum;
}

int AdvancedSliderThumb::maximum() const
{
    return m_maximum;
}

void AdvancedSliderThumb::setMinimum(int minimum)
{
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    clampValue();
}

void AdvancedSliderThumb::setMaximum(int maximum)
{
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    clampValue();
}

bool AdvancedSliderThumb::isVisible() const
{
    return m_visible;
}

void AdvancedSliderThumb::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_slider->update();
}

bool AdvancedSliderThumb::isCheckable() const
{
    return m_checkable;
}

void AdvancedSliderThumb::setCheckable(bool checkable)
{
    // Unchecking comes before the flag is cleared, since setChecked ignores a thumb that is not
    // checkable.
    if (!checkable)
        setChecked(false);
    m_checkable = checkable;
}

bool AdvancedSliderThumb::isChecked() const
{
    return m_checked;
}

void AdvancedSliderThumb::setValue(int value)
{
    // The slider's range bounds the thumb's own limits; where they do not meet, the slider's range wins.
    const int low = std::clamp(m_minimum, m_slider->minimum(), m_slider->maximum());
    // Starting at low keeps the bounds in order for std::clamp. Limits 150 to 200 on a slider of 0
    // to 100 give low 100 and high 100.
    const int high = std::clamp(m_maximum, low, m_slider->maximum());
    const int bounded = std::clamp(value, low, high);
    if (bounded == m_value)
        return;
    m_value = bounded;
    m_slider->update();
    emit valueChanged(m_value);
}

void AdvancedSliderThumb::setChecked(bool checked)
{
    if (!m_checkable || checked == m_checked)
        return;
    m_checked = checked;
    m_slider->update();
    emit toggled(m_checked);
}

void AdvancedSliderThumb::clampValue()
{
    setValue(m_value);
}

} // namespace Gui
} // namespace Ordane
