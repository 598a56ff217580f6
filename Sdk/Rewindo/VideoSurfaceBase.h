#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Sdk/Rewindo/IVideoSurfaceWidget.h"

class QEvent;
class QMimeData;

namespace Ordane {
namespace Gui {

// What both video surfaces share: the user's input turned into observer calls, the full-screen switch and the
// renderer control that redraws the last picture. Input is taken where it arrives: at the widget and at any
// native window a surface shows its picture in (WatchInput).
class VideoSurfaceBase : public QWidget, public IVideoSurfaceWidget {
    Q_OBJECT

public:
    ~VideoSurfaceBase() override;

    void SetEventObserver(IVideoPlaybackWidgetEventObserver* observer) override;
    void InstallSurfaceEventFilter(QObject* filter) override;
    void SetRendererControl(boost::intrusive_ptr<Proc::IVideoRendererControl> control) override;
    void GoFullscreen(int screen) override;
    void GoWindowed() override;
    QWidget* AsWidget() override;

signals:
    // The wheel turned, in eighths of a degree (±120 a notch).
    void OnMouseWheel(int delta);

protected:
    explicit VideoSurfaceBase(QWidget* parent);

    // Takes the input that arrives at that object as well.
    void WatchInput(QObject* target);
    // Through the renderer control, when one is set.
    void RedrawLastImage();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fullscreen { no, insideItsWindow, ownWindow };

    // Answers whether the event was the surface's to take.
    bool HandleInput(QEvent* event);
    void OnButtonPressed(bool doubleClick);
    void OnButtonReleased();
    void OnDrop(const QMimeData* data);
    void OnClickTimeout();

    IVideoPlaybackWidgetEventObserver* m_observer = nullptr;
    boost::intrusive_ptr<Proc::IVideoRendererControl> m_control;
    QList<QPointer<QObject>> m_watched;
    // A left click waits for the double-click interval: a second press makes it a double click instead.
    QTimer m_clickTimer;
    bool m_held = false;
    bool m_leftPress = false;
    bool m_doubleClicked = false;
    Fullscreen m_fullscreen = Fullscreen::no;
    Qt::WindowFlags m_windowedFlags;
    QRect m_windowedGeometry;
};

} // namespace Gui
} // namespace Ordane
