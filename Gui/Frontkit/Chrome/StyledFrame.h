#pragma once

#include <array>

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace Ordane {
namespace Gui {

// Frame handling for a widget that could draw its own frame. Here the window frame stays the system's, so the
// native-message hooks give fixed answers; they take the message's result slot, which callers may leave null.
class StyledFrame {
public:
    enum FrameButton { CloseButton = 0, MinimizeButton, MaximizeButton, RestoreButton, UserButton };

    // The flag asks for a drawn frame, which this platform never draws.
    StyledFrame(QWidget* widget, bool customFrame);
    StyledFrame(const StyledFrame&) = delete;
    StyledFrame& operator=(const StyledFrame&) = delete;

    virtual int CaptionHeight();
    virtual void UserAction();

    void ReloadButtons();
    // The system's frame keeps its own rectangles: nothing to update.
    void UpdateRects();
    void SetUserButtonImage(const QString& path);
    // The four frames (normal, hover, pressed, disabled) of a button's strip from the theme.
    const QList<QPixmap>& ButtonImages(FrameButton button) const;

    QByteArray SaveGeometry();
    bool RestoreGeometry(const QByteArray& geometry);
    QRect FrameGeometry() const;
    void Resize(const QSize& size);
    void Move(const QPoint& position);

    bool OnNcHitTest(QPoint& point, long* result);
    bool OnNcLButtonDown(QPoint& point, int hitTest, long* result);
    bool OnNcLButtonUp(QPoint& point, int hitTest, long* result);
    bool OnNcMouseMove(QPoint& point, int hitTest, long* result);
    bool OnSize(int type, QSize& size, long* result);
    // Keeps the widget's title: the first non-empty title seen is the one shown.
    bool OnNcPaint(long* result = nullptr);
    bool OnNcMouseLeave(long* result);
    // The system draws the frame buttons, so there is no hover or press state to reset.
    void ResetFrameButtons();

protected:
    // Owners hold the framed widget's own type; the frame is never deleted through this base.
    ~StyledFrame();

private:
    QWidget* m_widget;
    std::array<QList<QPixmap>, 5> m_buttonImages;
    QString m_windowTitle;
};

} // namespace Gui
} // namespace Ordane
