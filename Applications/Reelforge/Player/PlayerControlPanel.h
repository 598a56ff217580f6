#pragma once

// The preview's control bar: a timeline with the position and two trim markers, the current and total times, the
// view-mode, frame-step, play/pause, full-screen and volume buttons.
//
// Two layers: the hidden slider "Progress" and time edit "ProgressEdit" belong to the panel logic, which fills
// them with the duration and the position and reads seeks from them; the user works on the visible slider
// "VisibleProgress" and its time edits. The panel mirrors the hidden layer onto the visible one and turns the
// user's moves into simulated drags of the hidden slider 100 ms later and into a trim range 500 ms later, so that
// a burst of moves costs one seek and one range. The panel never talks to the player itself. GUI thread only.

#include <memory>

#include <QMap>
#include <QString>
#include <QVariant>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Rewindo/StateWidget.h"

class QEvent;
class QResizeEvent;
class QTimer;
class Ui_PlayerControlPanel;

namespace Ordane {
namespace Gui {
class AdvancedSliderThumb;
class TimeEdit;
} // namespace Gui
} // namespace Ordane

class PlayerControlPanel : public Ordane::Gui::StateWidget
{
    Q_OBJECT

public:
    // Keys of the control-state map.
    static const QString leftEdgeKey;
    static const QString rightEdgeKey;
    static const QString currentPositionKey;

    explicit PlayerControlPanel(QWidget* parent);
    ~PlayerControlPanel() override;

    // 0 shows the source, any other mode the expected output; the button of the shown mode is checked and disabled.
    void SetScreenboxMode(int mode);

    // The three thumbs' tick values under the keys above.
    QMap<QString, QVariant> GetControlStates() const override;
    // Sets the thumbs the map names with a number; other keys and values are ignored.
    void SetControlStates(const QMap<QString, QVariant>& states) override;

signals:
    void screenboxModeChanged(int selectedModeIndex);
    // Microseconds.
    void transcodingRangeChanged(Ordane::avTime start, Ordane::avTime end);

public slots:
    // Shows a trim range set elsewhere, in microseconds; sends nothing back.
    void changeTranscodingRange(Ordane::avTime start, Ordane::avTime end);
    void switchToOutputMode();
    void clickPlayPause();
    void onScreenboxModeInputClicked(bool checked);
    void onScreenboxModeOutputClicked(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void updateRangeBetweenMarkers();
    void updateEditPositions();
    // The hidden slider's range changed: a new source or duration.
    void updateVisibleRange();
    void updateLeftBorder();
    void updateRightBorder();
    void updateLeftEdit();
    void updateRightEdit();
    void updateProgressTime();
    // The position thumb moved or play/pause was pressed.
    void updatePlayback();
    // The hidden slider's value changed: playback moved.
    void updateFromPlayer();
    void toggleLeftBorderUpdate(bool on);
    void toggleRightBorderUpdate(bool on);
    void beginUserUpdates();
    void endUserUpdates();
    void setProgressValueLater(int value);
    void setProgressValueNow();
    void emitTranscodingRangeChangedLater();
    void emitTranscodingRangeChangedNow();
    // Below 1 a step back, else a step forward.
    void progressSteped(int factor);

private:
    // One trim marker: its thumb and the time edit that floats beside it during an edit.
    struct Marker {
        Ordane::Gui::AdvancedSliderThumb* thumb;
        Ordane::Gui::TimeEdit* edit;
    };

    Ordane::Gui::TimeEdit* CreateMarkerEdit(const char* objectName);
    void ConnectSignals();
    void Retranslate();
    // The timeline's left end moves clear of the floating times, whose widths follow their format and font.
    void KeepTimelineRightOfTimes();

    int ToTicks(Ordane::avTime microseconds) const;
    Ordane::avTime ToMicroseconds(int ticks) const;

    // A trim edit in progress on either side ends; the position shown before it comes back 100 ms later.
    void EndTrimEdits();
    void UpdateBorder(const Marker& marker, void (PlayerControlPanel::*toggle)(bool));
    void ToggleBorderUpdate(const Marker& marker, const Marker& other, bool on);
    void UpdateFromEdit(const Marker& marker);
    // The marker edits show the range in whole seconds, each kept a second away from the other.
    void ShowMarkerTimes(Ordane::avTime start, Ordane::avTime end);
    // The thumbs' limits keep the markers a second apart.
    void LimitMarkers(Ordane::avTime start, Ordane::avTime end);

    std::unique_ptr<Ui_PlayerControlPanel> m_ui;
    Ordane::Gui::AdvancedSliderThumb* m_positionThumb = nullptr;
    Marker m_left{};
    Marker m_right{};
    // Set while the panel itself changes its widgets, so that the slots this triggers do nothing.
    bool m_updating = false;
    // Set while the user holds the visible slider.
    bool m_userDragging = false;
    // Set while transcodingRangeChanged is emitted: the answer to it is our own range.
    bool m_emittingRange = false;
    // Single-shot, never restarted while running: whatever is pending when it fires is used.
    QTimer* m_progressTimer;
    QTimer* m_rangeTimer;
    Ordane::avTime m_pendingPosition = 0;
    Ordane::avTime m_pendingRangeStart = 0;
    Ordane::avTime m_pendingRangeEnd = 0;
};
