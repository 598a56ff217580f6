#include "Gui/Frontkit/Chrome/HighlightFrame.h"

#include <QEvent>
#include <QTimer>

#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace Ordane {
namespace Gui {

namespace {

// Outwards from the widgets' outlines; the outline already reaches one pixel beyond the right and bottom edges.
const int kMarginTopLeft = 3;
const int kMarginBottomRight = 2;

} // namespace

HighlightFrame::HighlightFrame(QSet<QWidget*> widgets)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget* window = nullptr;
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        if (!window)
            window = widget->window();
        m_trackedWidgets.append(widget);
        widget->installEventFilter(this);
        // A destroyed widget sends no hide event; the frame gives up its place on a later turn, when the
        // destruction is over.
        CheckConnection(connect(widget, &QObject::destroyed, this, &HighlightFrame::trackWidgets, Qt::QueuedConnection),
                        "tracked widget destroyed");
    }
    if (window) {
        window->installEventFilter(this);
        setParent(window);
        // Only trackWidgets shows the frame, also when the window is shown after the frame was made.
        hide();
    }
    QTimer::singleShot(0, this, &HighlightFrame::trackWidgets);
}

bool HighlightFrame::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        trackWidgets();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
        raise();
        break;
    default:
        break;
    }
    return false;
}

void HighlightFrame::trackWidgets()
{
    QWidget* window = parentWidget();
    if (!window)
        return;
    const QRect wanted = wantedGlobalGeometry();
    if (wanted.isNull()) {
        if (!isHidden()) {
            hide();
            emit visibilityChanged(false);
        }
        return;
    }
    const QRect inWindow =
        QRect(window->mapFromGlobal(wanted.topLeft()), window->mapFromGlobal(wanted.bottomRight())) & window->rect();
    if (!inWindow.isValid())
        return;
    if (inWindow != geometry()) {
        setGeometry(inWindow);
        emit geometryChanged(
            QRect(window->mapToGlobal(inWindow.topLeft()), window->mapToGlobal(inWindow.bottomRight())));
    }
    if (isHidden()) {
        raise();
        show();
        emit visibilityChanged(true);
    }
}

QRect HighlightFrame::wantedGlobalGeometry() const
{
    QRect united;
    for (const QPointer<QWidget>& widget : m_trackedWidgets) {
        if (widget && widget->isVisible()) {
            united |= QRect(widget->mapToGlobal(QPoint(0, 0)),
                            widget->mapToGlobal(QPoint(widget->width(), widget->height())));
        }
    }
    if (!united.isValid())
        return QRect();
    return united.adjusted(-kMarginTopLeft, -kMarginTopLeft, kMarginBottomRight, kMarginBottomRight);
}

} // namespace Gui
} // namespace Ordane
