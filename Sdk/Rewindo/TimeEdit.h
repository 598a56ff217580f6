#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTimeEdit>

namespace Ordane {
namespace Gui {

// The control panel's time field, which also shows media times of 24 hours and more: besides QTimeEdit's clock
// times it holds whole seconds without limit ("25:00:00"), with limits of their own; the QTime forms see the
// value and limits held to the day, and a QTime set through them becomes the seconds. The text shows the display
// format, or with the dynamic property "forceMaxtimeFormat" true the shortest format of the display-format list
// that can show the maximum ("mm:ss" below one hour), whatever display format was set. Steps are whole seconds
// in every range; typed text is taken on Return or when the edit loses focus, and text that is no time of the
// format or lies outside the limits is refused. The style tag property "styleTag" = "shrinkWidth" makes
// updateStyle() fit the width to the text. The main window steps it by the wheel while it has focus, so the
// wheel works over the whole window and not only over the field. GUI thread only.
class TimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TimeEdit(QWidget* parent);
    ~TimeEdit() override;

    void setDisplayFormatList(const QStringList& formats);
    QStringList displayFormatList() const;
    // The format the text is shown in now.
    QString currentFormat() const;

    // Polishes the edit again in its style tag; "shrinkWidth" fixes its width to that of the maximum's text.
    void updateStyle();

    // Negative counts as 0; held within the limits.
    void setSeconds(qint64 seconds);
    qint64 seconds() const;
    // Negative counts as 0; a minimum above the maximum raises the maximum, a maximum below the minimum lowers
    // the minimum; the value stays within them.
    void setMinimumSeconds(qint64 seconds);
    void setMaximumSeconds(qint64 seconds);
    qint64 minimumSeconds() const;
    qint64 maximumSeconds() const;

    void stepBy(int steps) override;

signals:
    // Every change of the value; timeChanged(QTime) comes beside it while the value is below 24 hours.
    void secondsChanged(qint64 seconds);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

private:
    // Limits set through the QTime forms become the seconds' limits.
    void adoptClockLimits();
    // The value held within the limits, shown and reported.
    void applySeconds(qint64 seconds);
    // The base's value and limits set to the seconds' ones, held to the day, and the text shown again.
    void mirror();
    void mirrorClock();
    void refreshText();
    // Takes the typed text as the value when it shows an allowed time, else shows the value again.
    void commitText();
    // A time set through the QTime forms.
    void followClock(const QTime& time);
    int shrunkWidth() const;

    qint64 m_seconds = 0;
    qint64 m_minimum = 0;
    qint64 m_maximum;
    QStringList m_formats;
    bool m_mirroring = false;
    bool m_shrunk = false;
};

} // namespace Gui
} // namespace Ordane
