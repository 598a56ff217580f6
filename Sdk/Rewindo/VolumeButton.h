#pragma once

#include <QPointer>
#include <QToolButton>

class QFrame;
class QSlider;

namespace Ordane {
namespace Gui {

// The player's sound button: a click opens a small popup with a vertical volume slider (0 to 100) and a mute
// toggle, whose changes it reports; its icon shows muted, low or high volume (the theme's
// :/Rewindo/images/volume_<level>.png; the level also in the dynamic property "volumeLevel"). The popup is placed
// within the main window's window (the button's own without one) and closes when that window moves, resizes or
// hides. GUI thread only.
class VolumeButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kLowVolumeLimit = 50; // the low-volume icon up to this volume
    static constexpr int kVolumeDefault = 100;

    explicit VolumeButton(QWidget* parent = nullptr);
    ~VolumeButton() override;

    // Null places the popup against the button's own window, as for a panel without a parent.
    void setMainWindow(QWidget* window);
    int volume() const;
    bool isMuted() const;

public slots:
    // Neither emits a signal; the volume is held to 0..100.
    void setVolume(int volume);
    void setMuted(bool muted);
    void showPopup();

signals:
    void volumeChanged(int volume);
    void muteToggled(bool muted);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void updateLevel();
    void onSliderValueChanged(int volume);
    void onMuteToggled(bool muted);
    // The popup's place: above the button (below when there is no room), inside the window.
    void placePopup();
    void watchWindow(QWidget* window);

    QFrame* m_popup;
    QSlider* m_slider;
    QToolButton* m_mute;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_watched;
    int m_volume = kVolumeDefault;
    bool m_muted = false;
    // Set while the button itself moves its controls, which then report nothing.
    bool m_updating = false;
};

} // namespace Gui
} // namespace Ordane
