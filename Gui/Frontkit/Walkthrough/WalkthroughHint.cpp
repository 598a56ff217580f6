/*
 * Frames a set of target widgets with a highlight and keeps the bubble beside it. start() makes
 * the frame, whose queued geometry and visibility signals then drive the rest: a new rectangle
 * goes through besideRectangle() and PlaceWalkthroughBubble(), and the bubble shows or hides as
 * the frame does. m_frame is null before the first start, after finish() and once the frame has
 * been destroyed; the geometry and visibility slots then do nothing. m_placed keeps the bubble
 * from showing where no position was computed since the last start. finish() undoes a start and
 * then reports the two enabled flags.
 */
#include "Gui/Frontkit/Walkthrough/WalkthroughHint.h"

#include <QRectF>
#include <QRegion>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVariant>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Chrome/HighlightFrame.h"

namespace Ordane {
namespace Gui {

namespace {

// Between the bubble and the frame, the parent's edges and the avoided rectangle.
const int kGap = 5;

// The horizontal fitting is the vertical one on rectangles with x and y swapped.
QRectF Transposed(const QRectF& rect)
{
    return QRectF(rect.y(), rect.x(), rect.height(), rect.width());
}

// Moves the bubble up or down only: back into the area, then off the avoided rectangle to the nearer side when
// that side stays in the area (ties go below).
QRectF FitVertically(QRectF bubble, const QRectF& area, const QRectF& avoided)
{
    // An overflow is positive when the bubble sticks out on that side and negative when there is
    // room. A bubble from 515 to 615 in an area ending at 595 has a bottom overflow of 20 and
    // moves up by 25, to 490. One that sticks out only sideways has no positive overflow and stays
    // put.
    if (!area.contains(bubble)) {
        const int bottomOverflow = static_cast<int>(bubble.bottom() - area.bottom());
        const int topOverflow = static_cast<int>(area.top() - bubble.top());
        if (topOverflow > 0 || bottomOverflow > 0) {
            const QRectF upper = bubble.translated(0, -(bottomOverflow + kGap));
            const QRectF lower = bubble.translated(0, topOverflow + kGap);
            // When the preferred move does not bring the whole bubble inside, the opposite one is
            // taken unchecked; the caller's final cut deals with what still sticks out.
            if (bottomOverflow > 0 && (topOverflow < 0 || topOverflow > bottomOverflow))
                bubble = area.contains(upper) ? upper : lower;
            if (topOverflow > 0 && (bottomOverflow < 0 || bottomOverflow >= topOverflow))
                bubble = area.contains(lower) ? lower : upper;
        }
    }
    if (bubble.intersects(avoided)) {
        // The distances that clear the avoided rectangle upwards and downwards. With the bubble at
        // 75 to 175 and the rectangle at 150 to 350 they are 25 and 275, so the bubble goes up by
        // 30, to 45.
        const int moveUp = static_cast<int>(bubble.bottom() - avoided.top());
        const int moveDown = static_cast<int>(avoided.bottom() - bubble.top());
        const QRectF above = bubble.translated(0, -(moveUp + kGap));
        const QRectF below = bubble.translated(0, moveDown + kGap);
        if (moveUp < moveDown)
            bubble = area.contains(above) ? above : below;
        else
            bubble = area.contains(below) ? below : above;
    }
    return bubble;
}

} // namespace

QRect PlaceWalkthroughBubble(const QPoint& frameTopLeft, const QPoint& frameBottomRight, const QSize& bubbleSize,
                             const QString& alignment, const QSize& parentSize, const QRect& avoided)
{
    const int width = bubbleSize.width();
    const int height = bubbleSize.height();
    QPointF centre((frameTopLeft.x() + frameBottomRight.x()) / 2.0, (frameTopLeft.y() + frameBottomRight.y()) / 2.0);
    const bool beside = alignment == QLatin1String("left") || alignment == QLatin1String("right");
    const bool aboveOrBelow = alignment == QLatin1String("top") || alignment == QLatin1String("bottom");
    // Only the coordinate across the named side changes; the other stays centred on the frame. For
    // "left", a frame starting at x 400 and a bubble 200 wide give a centre of 400 - 5 - 100 = 295
    // and a left edge of 195.
    if (alignment == QLatin1String("left"))
        centre.setX(frameTopLeft.x() - kGap - width / 2);
    else if (alignment == QLatin1String("right"))
        centre.setX(frameBottomRight.x() + kGap + width / 2);
    else if (alignment == QLatin1String("top"))
        centre.setY(frameTopLeft.y() - kGap - height / 2);
    else if (alignment == QLatin1String("bottom"))
        centre.setY(frameBottomRight.y() + kGap + height / 2);

    QRectF bubble(centre.x() - width / 2.0, centre.y() - height / 2.0, width, height);
    const QRectF area(kGap, kGap, parentSize.width() - 2 * kGap, parentSize.height() - 2 * kGap);
    const QRectF avoid(avoided);
    if (beside)
        bubble = FitVertically(bubble, area, avoid);
    else if (aboveOrBelow)
        bubble = Transposed(FitVertically(Transposed(bubble), Transposed(area), Transposed(avoid)));

    // A bubble centred for want of a known alignment was not fitted at all, so this cut is its
    // only correction: from x 100 to 300 over a full-height avoided rectangle starting at 250, it
    // is left 150 wide.
    QRegion region = QRegion(bubble.toRect()).intersected(area.toRect());
    if (!avoided.isEmpty())
        region = region.subtracted(avoided);
    return region.boundingRect();
}

WalkthroughHint::WalkthroughHint() = default;

WalkthroughHint::~WalkthroughHint()
{
    if (m_frame)
        m_frame->deleteLater();
}

void WalkthroughHint::start(QSet<QWidget*> widgets)
{
    hintsEnabledForever = true;
    hintsEnabledForSession = true;
    m_placed = false;

    if (QStackedWidget* pages = contentStackedWidget()) {
        QWidget* current = pages->currentWidget();
        // Runs backwards because each removal shifts the pages after it down by one index.
        for (int i = pages->count() - 1; i >= 0; --i) {
            if (pages->widget(i) != current)
                pages->removeWidget(pages->widget(i));
        }
    }

    if (m_frame)
        m_frame->deleteLater();
    m_frame = new HighlightFrame(widgets);
    // Direct, so that m_frame is cleared while the frame is being destroyed and not a turn later;
    // the other two signals are queued.
    CheckConnection(connect(m_frame, &QObject::destroyed, this, &WalkthroughHint::frameDestroyed, Qt::DirectConnection),
                    "frame destroyed");
    CheckConnection(connect(m_frame, &HighlightFrame::geometryChanged, this, &WalkthroughHint::frameGeometryChanged,
                            Qt::QueuedConnection),
                    "frame geometry changed");
    CheckConnection(connect(m_frame, &HighlightFrame::visibilityChanged, this,
                            &WalkthroughHint::frameVisibilityChanged, Qt::QueuedConnection),
                    "frame visibility changed");
}

void WalkthroughHint::finish()
{
    if (m_finishing)
        return;
    const QScopedValueRollback<bool> finishing(m_finishing, true);
    close();
    if (m_frame) {
        m_frame->deleteLater();
        m_frame = nullptr;
    }
    // The forever choice wins when both flags are false, so one finish sends at most one of the
    // two signals.
    if (!hintsEnabledForever)
        emit hintsDisabledForever();
    else if (!hintsEnabledForSession)
        emit hintsDisabledForSession();
    m_placed = false;
}

QSize WalkthroughHint::minimumSizeHint() const
{
    return QSize(0, 0);
}

void WalkthroughHint::updateHintPosition()
{
    if (isVisible())
        frameGeometryChanged(m_lastFrameGeometry);
}

void WalkthroughHint::setAvoidWidget(QWidget* widget)
{
    m_avoidWidget = widget;
}

QWidget* WalkthroughHint::contentWidget()
{
    QStackedWidget* pages = contentStackedWidget();
    return pages ? pages->currentWidget() : nullptr;
}

QRect WalkthroughHint::besideRectangle(const QRect& frameGeometry) const
{
    return frameGeometry;
}

void WalkthroughHint::enableHintsForever()
{
    hintsEnabledForever = true;
}

void WalkthroughHint::disableHintsForever()
{
    hintsEnabledForever = false;
}

void WalkthroughHint::enableHintsForSession()
{
    hintsEnabledForSession = true;
}

void WalkthroughHint::disableHintsForSession()
{
    hintsEnabledForSession = false;
}

void WalkthroughHint::frameDestroyed()
{
    // start() replaces a frame that is only deleted later; its destruction must not clear the
    // pointer to the new one.
    if (sender() == m_frame)
        m_frame = nullptr;
}

void WalkthroughHint::frameVisibilityChanged(bool /*newVisibility*/)
{
    // The signal is queued, so its argument may be out of date; the frame itself is asked instead.
    if (parentWidget() && m_frame && m_placed)
        setVisible(m_frame->isVisible());
}

void WalkthroughHint::frameGeometryChanged(QRect newGeometry)
{
    if (!m_frame)
        return;
    m_lastFrameGeometry = newGeometry;
    if (!parentWidget()) {
        QWidget* outermost = m_frame;
        while (outermost->parentWidget())
            outermost = outermost->parentWidget();
        setParent(outermost);
        // An explicit hide keeps Qt from showing the bubble together with its window before it has
        // a place.
        hide();
    }
    QWidget* parent = parentWidget();

    QRect avoided;
    // mapTo() requires the parent to be an ancestor of the widget, hence the last check.
    if (m_avoidWidget && m_avoidWidget->isVisible() && parent->isAncestorOf(m_avoidWidget))
        avoided = QRect(m_avoidWidget->mapTo(parent, QPoint(0, 0)), m_avoidWidget->size());
    const QWidget* page = contentWidget();
    const QString alignment = page ? page->property("walkthroughAlignment").toString() : QString();

    const QRect beside = besideRectangle(newGeometry);
    const QRect placement = PlaceWalkthroughBubble(parent->mapFromGlobal(beside.topLeft()),
                                                   parent->mapFromGlobal(beside.bottomRight()), size(), alignment,
                                                   parent->size(), avoided);
    resize(placement.size());
    move(placement.topLeft());
    m_placed = true;
    setVisible(m_frame->isVisible());
}

} // namespace Gui
} // namespace Ordane
