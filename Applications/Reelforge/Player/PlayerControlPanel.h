#pragma once

// Placeholder: the preview's control panel (timeline, trim markers, time displays and volume) replaces this class
// with the same name, header, base, constructor, signals, slots, child object names and properties. Until then it
// holds only the buttons the main window finds by name and the two preview-mode buttons. GUI thread only.

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Rewindo/StateWidget.h"

class QEvent;
class QPushButton;
class QToolButton;

class PlayerControlPanel : public Ordane::Gui::StateWidget
{
    Q_OBJECT

public:
    explicit PlayerControlPanel(QWidget* parent);
    ~PlayerControlPanel() override;

    // 0 shows the source, any other mode the expected output; the button of the shown mode is checked and disabled.
    void SetScreenboxMode(int mode);

signals:
    void screenboxModeChanged(int selectedModeIndex);
    void transcodingRangeChanged(Ordane::avTime start, Ordane::avTime end);

public slots:
    void changeTranscodingRange(Ordane::avTime start, Ordane::avTime end);
    void switchToOutputMode();
    void clickPlayPause();
    void onScreenboxModeInputClicked(bool checked);
    void onScreenboxModeOutputClicked(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QToolButton* m_inputViewMode;
    QToolButton* m_outputViewMode;
    QPushButton* m_prevFrame;
    QPushButton* m_playPause;
    QPushButton* m_nextFrame;
    QToolButton* m_fullscreen;
    // The trim range set elsewhere; shown once the panel has a timeline.
    Ordane::avTime m_rangeStart = 0;
    Ordane::avTime m_rangeEnd = 0;
};
