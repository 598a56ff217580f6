/*
 * Gives a widget the frame interface while the system draws the frame: geometry calls pass
 * straight to the widget and the hit-test, mouse and size hooks return constants. Two things hold
 * state. The button images are cut from strips at construction and can be replaced later, and the
 * window title is fixed by OnNcPaint.
 */
#include "Gui/Frontkit/Chrome/StyledFrame.h"

#include <QWidget>

#include "Gui/Frontkit/Chrome/LoadImages.h"

namespace Ordane {
namespace Gui {

namespace {

// LoadImages divides the strip's width by this: a strip 84 pixels wide gives four frames of 21.
constexpr int FramesPerStrip = 4;
constexpr int SystemCaptionHeight = 32;

struct ButtonStrip {
    StyledFrame::FrameButton button;
    const char* path;
};

// In loading order.
constexpr ButtonStrip ButtonStrips[] = {
    {StyledFrame::CloseButton, ":/Frontkit/Frontkit/StyledFrame/FrameButtonClose.png"},
    {StyledFrame::MaximizeButton, ":/Frontkit/Frontkit/StyledFrame/FrameButtonMaximize.png"},
    {StyledFrame::MinimizeButton, ":/Frontkit/Frontkit/StyledFrame/FrameButtonMinimize.png"},
    {StyledFrame::RestoreButton, ":/Frontkit/Frontkit/StyledFrame/FrameButtonRestore.png"},
    {StyledFrame::UserButton, ":/Frontkit/Frontkit/StyledFrame/FrameButtonUser.png"},
};

} // namespace

// Keeps only the pointer, so the widget must outlive the calls that use it.
StyledFrame::StyledFrame(QWidget* widget, bool /*customFrame*/)
    : m_widget(widget)
{
    ReloadButtons();
}

StyledFrame::~StyledFrame() = default;

int StyledFrame::CaptionHeight()
{
    return SystemCaptionHeight;
}

void StyledFrame::UserAction() {}

void StyledFrame::ReloadButtons()
{
    for (const ButtonStrip& strip : ButtonStrips) {
        // The enum value picks the slot, not the place in the table: MinimizeButton stands third
        // there but fills slot 1.
        QList<QPixmap>& images = m_buttonImages[strip.button];
        // LoadImages appends, so without this a reload would leave eight frames.
        images.clear();
        LoadImages(images, QString::fromLatin1(strip.path), FramesPerStrip);
    }
}

void StyledFrame::SetUserButtonImage(const QString& path)
{
    QList<QPixmap>& images = m_buttonImages[UserButton];
    images.clear();
    LoadImages(images, path, FramesPerStrip);
}

const QList<QPixmap>& StyledFrame::ButtonImages(FrameButton button) const
{
    // at() throws std::out_of_range for a value beyond the five slots. The reference shows later
    // reloads, since the lists are refilled in place.
    return m_buttonImages.at(button);
}

QByteArray StyledFrame::SaveGeometry()
{
    return QByteArray();
}

void StyledFrame::UpdateRects() {}

bool StyledFrame::RestoreGeometry(const QByteArray& /*geometry*/)
{
    return false;
}

QRect StyledFrame::FrameGeometry() const
{
    return m_widget->frameGeometry();
}

void StyledFrame::Resize(const QSize& size)
{
    m_widget->resize(size);
}

void StyledFrame::Move(const QPoint& position)
{
    m_widget->move(position);
}

bool StyledFrame::OnNcHitTest(QPoint& /*point*/, long* /*result*/)
{
    return true;
}

bool StyledFrame::OnNcLButtonDown(QPoint& /*point*/, int /*hitTest*/, long* /*result*/)
{
    return true;
}

bool StyledFrame::OnNcLButtonUp(QPoint& /*point*/, int /*hitTest*/, long* /*result*/)
{
    return true;
}

bool StyledFrame::OnNcMouseMove(QPoint& /*point*/, int /*hitTest*/, long* /*result*/)
{
    return false;
}

bool StyledFrame::OnSize(int /*type*/, QSize& /*size*/, long* /*result*/)
{
    return false;
}

bool StyledFrame::OnNcPaint(long* result)
{
    // An empty title is not kept, so a later call can still pick one up. Once "A" is stored, a
    // widget renamed to "B" goes back to "A" at the next call.
    if (m_windowTitle.isEmpty())
        m_windowTitle = m_widget->windowTitle();
    m_widget->setWindowTitle(m_windowTitle);
    if (result)
        *result = 0;
    return true;
}

bool StyledFrame::OnNcMouseLeave(long* result)
{
    ResetFrameButtons();
    // Called for the title and the result slot; its true is dropped, as this hook answers false.
    OnNcPaint(result);
    return false;
}

void StyledFrame::ResetFrameButtons() {}

} // namespace Gui
} // namespace Ordane
