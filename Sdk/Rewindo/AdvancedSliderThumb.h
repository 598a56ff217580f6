#pragma once

#include <QObject>

namespace Ordane {
namespace Gui {

class AdvancedSlider;

// One thumb of an AdvancedSlider: a value in the slider's ticks with limits of its own, which the slider draws and
// the user drags. The slider owns its thumbs. A checkable thumb toggles on a click; a thumb under the pointer
// turns a left or right key or a wheel notch into stepped(-1) or stepped(+1), which its user turns into a step of
// its own (a frame, a second). GUI thread only.
class AdvancedSliderThumb : public QObject
{
    Q_OBJECT

public:
    explicit AdvancedSliderThumb(AdvancedSlider* slider);
    ~AdvancedSliderThumb() override;

    AdvancedSlider* slider() const;

    int value() const;
    int minimum() const;
    int maximum() const;
    // A minimum above the maximum raises the maximum, a maximum below the minimum lowers the minimum; the value
    // stays inside the new limits.
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    bool isVisible() const;
    void setVisible(bool visible);
    bool isCheckable() const;
    // Unchecks a checked thumb that stops being checkable.
    void setCheckable(bool checkable);
    bool isChecked() const;

public slots:
    // Clamped to the thumb's limits and the slider's range.
    void setValue(int value);
    // Ignored on a thumb that is not checkable.
    void setChecked(bool checked);

signals:
    // Only on a real change.
    void valueChanged(int value);
    void toggled(bool checked);
    void stepped(int factor);

private:
    friend class AdvancedSlider;
    // Puts the value back inside the limits and the slider's range, as after a change of either.
    void clampValue();

    AdvancedSlider* m_slider;
    int m_value = 0;
    int m_minimum;
    int m_maximum;
    bool m_visible = true;
    bool m_checkable = false;
    bool m_checked = false;
};

} // namespace Gui
} // namespace Ordane
