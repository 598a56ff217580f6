/*
 * Draws the widgets that lie over a tracked widget into one pixmap and masks the drawn parts out
 * of them. An event filter on the whole application drives this: a change of the tracked widget,
 * or a move of one of its ancestors, sets the rectangle and collects the list afresh, while events
 * of other widgets add, drop or redraw single entries. The image depends on both m_rendererRect
 * and m_trackedList, so it is redrawn after they change. When a guarded step fails, ReleaseAll
 * unmasks the widgets and drops the image.
 */
#include "Gui/Frontkit/Chrome/WidgetRenderer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QTimer>
#include <QtGlobal>
#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/SlotGuard.h"

namespace Ordane {
namespace Gui {

namespace {

// QImage::Format_ARGB32 holds each pixel as one native 32-bit word 0xAARRGGBB.
const AVPixelFormat kArgb32InMemory = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

// Checked before QObject is built, so that a refused renderer is never constructed.
QWidget* NonNullTrackedWidget(QWidget* trackedWidget)
{
    if (!trackedWidget)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("trackedWidget is NULL")));
    return trackedWidget;
}

QRect ReferenceRect(const QWidget& widget)
{
    // A child widget has no window frame, so its frame size is its own size and this is its
    // rectangle in global coordinates.
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.frameGeometry().size());
}

// Qt reads an empty mask as no mask at all: a widget cut out entirely keeps a mask that lies outside it.
QRegion MaskWithout(const QWidget& widget, const QRect& cutOut)
{
    // A widget of 100 by 50 with its left 40 columns cut out keeps the 60 columns from x = 40.
    const QRegion kept = QRegion(widget.rect()) - QRegion(cutOut);
    return kept.isEmpty() ? QRegion(-1, -1, 1, 1) : kept;
}

// Sets a flag for its lifetime, also when an exception passes.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Sets false, not the earlier value, so two scopes on one flag must not nest.
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

WidgetRenderer::WidgetRenderer(QWidget* trackedWidget, QObject* parent)
    : QObject(parent), m_trackedWidget(NonNullTrackedWidget(trackedWidget))
{
    // Any widget of the application may come to lie over the tracked one, so the filter sits on
    // the application and not on single widgets.
    QCoreApplication::instance()->installEventFilter(this);
}

WidgetRenderer::~WidgetRenderer()
{
    // The application may already be gone when the renderer is destroyed.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

QPixmap WidgetRenderer::CreateMaskImageForRect(const QRect& rendererRect, WidgetList& widgets)
{
    // Checked before the list, so an invalid rectangle throws even when there is nothing to draw.
    if (!rendererRect.isValid())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("rendererRect is invalid")));
    // A destroyed widget leaves a null pointer behind, which the loop below would dereference. The
    // caller's list itself is cleaned.
    widgets.remove(QPointer<QWidget>());
    if (widgets.empty())
        return QPixmap();

    QImage canvas(rendererRect.size(), QImage::Format_ARGB32);
    canvas.fill(QColor(QRgb(0)));
    QPixmap maskImage = QPixmap::fromImage(canvas);
    // Drawing and masking can send events to the same widgets; the flag makes eventFilter pass
    // over them, or they would start another pass inside this one.
    const FlagScope computing(m_computingMask);
    // Painted in list order, a later widget over an earlier one.
    for (const QPointer<QWidget>& widget : widgets) {
        // With the renderer at (100, 100) sized 200 by 100 and a 40 by 30 widget at (150, 120),
        // the overlap is the whole widget and it is drawn at (50, 20) in the image.
        const QRect overlap = rendererRect & ReferenceRect(*widget);
        if (!overlap.isValid())
            continue;
        const QRect inWidget = MapRectFromGlobal(*widget, overlap);
        // The widget may still wear the mask of an earlier pass; without IgnoreMask the part
        // wanted here would be missing.
        widget->render(&maskImage, overlap.topLeft() - rendererRect.topLeft(), QRegion(inWidget),
                       QWidget::IgnoreMask);
        widget->setMask(MaskWithout(*widget, inWidget));
        // The widget still gets the mouse over the part that was cut out.
        widget->setAttribute(Qt::WA_MouseNoMask);
    }
    return maskImage;
}

void WidgetRenderer::UpdateMaskImage()
{
    m_maskImage = CreateMaskImageForRect(m_rendererRect, m_trackedList);
}

void WidgetRenderer::OnAppAppearanceChanged()
{
    UpdateMaskImage();
}

void WidgetRenderer::OnWidgetEntered(QWidget* widget, bool updateMask, bool addToList)
{
    CheckWidget(widget);
    // A widget must stand in the list once only, or it would be drawn twice.
    if (addToList && !IsTrackedWidget(widget))
        m_trackedList.emplace_back(widget);
    if (updateMask)
        UpdateMaskImage();
}

void WidgetRenderer::OnWidgetLeaved(QWidget* widget, bool updateMask, bool removeFromList)
{
    // Masks are cleared only on tracked widgets, so a mask that another widget set for itself
    // survives. Null ends here too.
    if (!IsTrackedWidget(widget))
        return;
    widget->clearMask();
    widget->setAttribute(Qt::WA_MouseNoMask, false);
    // Callers that replace or clear the whole list afterwards pass false.
    if (removeFromList)
        m_trackedList.remove(widget);
    if (updateMask)
        UpdateMaskImage();
}

void WidgetRenderer::OnWidgetFrameChanged(QWidget* widget)
{
    if (IsTrackedWidget(widget))
        UpdateMaskImage();
}

void WidgetRenderer::OnWidgetAppearanceChanged(QWidget* widget)
{
    if (IsTrackedWidget(widget))
        UpdateMaskImage();
}

bool WidgetRenderer::IsInRendererBounds(QWidget* widget) const
{
    // The widget must lie wholly inside: with a renderer 200 wide, one that starts at x = 190 and
    // is 20 wide does not count.
    return widget && m_rendererRect.isValid() && m_rendererRect.contains(ReferenceRect(*widget));
}

bool WidgetRenderer::IsTrackedWidget(QWidget* widget) const
{
    // The list may hold null pointers of destroyed widgets, so null is ruled out before the
    // search.
    return widget && std::find(m_trackedList.begin(), m_trackedList.end(), widget) != m_trackedList.end();
}

void WidgetRenderer::CheckWidget(QWidget* widget) const
{
    if (!widget)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("widget is NULL")));
}

QRect WidgetRenderer::MapRectToGlobal(const QWidget& widget, const QRect& rect)
{
    // bottomRight() is the last pixel inside, so the size is kept: (0, 0) to (9, 9) moved by 50
    // gives (50, 50) to (59, 59), still 10 wide.
    return QRect(widget.mapToGlobal(rect.topLeft()), widget.mapToGlobal(rect.bottomRight()));
}

QRect WidgetRenderer::MapRectFromGlobal(const QWidget& widget, const QRect& rect)
{
    return QRect(widget.mapFromGlobal(rect.topLeft()), widget.mapFromGlobal(rect.bottomRight()));
}

bool WidgetRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (m_computingMask || !watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::Paint:
    case QEvent::ZOrderChange:
    case QEvent::Destroy:
        break;
    default:
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A container or the window that moves takes the tracked widget along without an event of its own.
    const bool movesTrackedWidget = type == QEvent::Move && m_trackedWidget && m_trackedWidget->isVisible() &&
                                    widget->isAncestorOf(m_trackedWidget);
    // Rectangle changes bring their own guard in ChangeRendererFrame; the other branch needs one
    // here.
    if (widget == m_trackedWidget || movesTrackedWidget)
        OnTrackedWidgetEvent(type);
    else
        Guarded("follow a widget over the tracked widget", [&] { OnOverlyingWidgetEvent(widget, type); });
    // The filter only watches; the event goes on to its receiver.
    return false;
}

void WidgetRenderer::ChangeRendererFrame(QRect rendererRect)
{
    Guarded("change the renderer rectangle", [&] { ApplyRendererFrame(rendererRect); });
}

void WidgetRenderer::ApplyRendererFrame(const QRect& rendererRect)
{
    // Set first, because the collection below tests widgets against it.
    m_rendererRect = rendererRect;
    WidgetList collected = CollectOverlyingWidgets();
    // Walks a copy, so a change of the member list on the way cannot break the loop.
    for (const QPointer<QWidget>& widget : WidgetList(m_trackedList)) {
        if (std::find(collected.begin(), collected.end(), widget) == collected.end())
            OnWidgetLeaved(widget, false, false);
    }
    // Swapped in only after the loop, because OnWidgetLeaved ignores a widget that is no longer in
    // m_trackedList.
    m_trackedList.swap(collected);
    UpdateMaskImage();
}

void WidgetRenderer::OnTrackedWidgetEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ZOrderChange:
        // Computed from the tracked widget itself, since the Move may have been an ancestor's.
        ChangeRendererFrame(MapRectToGlobal(*m_trackedWidget, m_trackedWidget->rect()));
        break;
    case QEvent::Hide:
        // Nothing shows over a hidden area, so the widgets over it must draw themselves again.
        ChangeRendererFrame(QRect());
        break;
    case QEvent::Destroy:
        // With an invalid rectangle IsInRendererBounds refuses every widget, so none is taken in
        // afterwards.
        m_rendererRect = QRect();
        ReleaseAll();
        break;
    default:
        break;
    }
}

void WidgetRenderer::OnOverlyingWidgetEvent(QWidget* widget, QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // An untracked widget enters once it is inside and stacked above; a tracked one leaves
        // when it is no longer wholly inside and is otherwise drawn anew.
        if (!IsTrackedWidget(widget)) {
            if (IsInRendererBounds(widget) && IsStackedAbove(*widget))
                OnWidgetEntered(widget, true, true);
        } else if (!IsInRendererBounds(widget)) {
            OnWidgetLeaved(widget, true, true);
        } else {
            OnWidgetFrameChanged(widget);
        }
        break;
    case QEvent::Hide:
    case QEvent::Close:
        OnWidgetLeaved(widget, true, true);
        break;
    case QEvent::Paint:
        // The widget is about to paint itself, so rendering it waits for a later turn of the event
        // loop.
        if (IsTrackedWidget(widget))
            ScheduleMaskImageUpdate();
        break;
    case QEvent::ZOrderChange:
        OnWidgetAppearanceChanged(widget);
        break;
    case QEvent::Destroy:
        // What is left of the widget is neither unmasked nor drawn again.
        if (IsTrackedWidget(widget)) {
            m_trackedList.remove(widget);
            UpdateMaskImage();
        }
        break;
    default:
        break;
    }
}

void WidgetRenderer::ScheduleMaskImageUpdate()
{
    // Several paints before the timer fires share one redraw.
    if (m_maskImageUpdatePending)
        return;
    m_maskImageUpdatePending = true;
    // With this as the context, the call is dropped if the renderer is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the redraw, so that a failure there does not block later updates.
        m_maskImageUpdatePending = false;
        Guarded("redraw the widgets over the tracked widget", [this] {
            if (!m_trackedList.empty())
                UpdateMaskImage();
        });
    });
}

void WidgetRenderer::Guarded(const char* what, const std::function<void()>& step)
{
    // Without an image to stand in for them, masked widgets would show holes, so a failed step
    // gives them all back.
    if (!GuardSlot("The widget renderer", what, step))
        ReleaseAll();
}

void WidgetRenderer::ReleaseAll()
{
    // The entries stay listed during the loop because OnWidgetLeaved acts only on listed widgets;
    // null ones are skipped there and go with clear().
    for (const QPointer<QWidget>& widget : WidgetList(m_trackedList))
        OnWidgetLeaved(widget, false, false);
    m_trackedList.clear();
    m_maskImage = QPixmap();
}

// Visits the parents from the tracked widget up to its window, each with the index of the child
// the path came through, until visit returns true. For a button in a panel in a window it visits
// the panel with the button's index, then the window with the panel's. A window that has a parent
// also ends the climb.
void WidgetRenderer::ClimbToWindow(const std::function<bool(const QWidget& parent, int index)>& visit) const
{
    const QWidget* current = m_trackedWidget.data();
    if (!current)
        return;
    for (const QWidget* parent = current->parentWidget(); parent && !current->isWindow();
         current = parent, parent = parent->parentWidget()) {
        const int index = static_cast<int>(parent->children().indexOf(const_cast<QWidget*>(current)));
        if (index < 0)
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("widget is not found in a parent's children list")));
        if (visit(*parent, index))
            return;
    }
}

WidgetRenderer::WidgetList WidgetRenderer::CollectOverlyingWidgets() const
{
    WidgetList collected;
    ClimbToWindow([&](const QWidget& parent, int index) {
        const QObjectList& children = parent.children();
        // Qt stacks later children over earlier siblings. With children A, path, B, C the index is
        // 1 and the loop sees B and C.
        for (auto child = children.begin() + index + 1; child != children.end(); ++child) {
            if (!(*child)->isWidgetType())
                continue;
            auto* widget = static_cast<QWidget*>(*child);
            // A hidden widget draws nothing, so it must not show in the mask image.
            if (!widget->isHidden() && IsInRendererBounds(widget))
                collected.emplace_back(widget);
        }
        // Goes on to the next parent, as widgets at any level up to the window can cover the
        // tracked one.
        return false;
    });
    return collected;
}

bool WidgetRenderer::IsStackedAbove(const QWidget& widget) const
{
    bool stackedAbove = false;
    ClimbToWindow([&](const QWidget& parent, int index) {
        // Only a sibling of the tracked widget or of one of its ancestors is compared; one nested
        // in another branch is never found, and the answer stays false.
        if (widget.parentWidget() != &parent)
            return false;
        stackedAbove = parent.children().indexOf(const_cast<QWidget*>(&widget)) > index;
        return true;
    });
    return stackedAbove;
}

boost::intrusive_ptr<Proc::IDataVideo> CreateIDataVideoFromQImage(const QImage& image)
{
    if (image.isNull())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("image is NULL")));
    // Straight alpha, four bytes a pixel, whatever the image held; the frame copies the rows.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // The format is packed, so a single plane holds all four channels. The pointer leads into
    // pixels, which must live until Create returns.
    const std::uint8_t* const planes[4] = {pixels.constBits(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(pixels.bytesPerLine()), 0, 0, 0};
    return Proc::DataVideoFF::Create(kArgb32InMemory, pixels.width(), pixels.height(), 1, 1, planes, strides);
}

} // namespace Gui
} // namespace Ordane
