#pragma once

// Widgets lying over a video area, drawn by the video renderer instead of by themselves: each is rendered into one
// mask image of the area's size and cut out of itself with a widget mask. GUI thread only.
//
// Coordinates: every rectangle here is global. A widget's reference rectangle is
// QRect(w->mapToGlobal(QPoint(0, 0)), w->frameGeometry().size()); the renderer rectangle is the tracked widget's
// rectangle mapped to global coordinates; where a widget overlaps the renderer rectangle, its mask is w->rect()
// minus the overlap mapped into the widget (a widget cut out entirely gets a mask outside itself: Qt reads an empty
// mask as none), and the overlap lands in the mask image at its offset from the renderer rectangle's top-left corner.

#include <functional>
#include <list>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <boost/intrusive_ptr.hpp>

#include "Sdk/Kindlist/DataVideoFF.h"

namespace Ordane {
namespace Gui {

class WidgetRenderer : public QObject
{
    Q_OBJECT

public:
    // Destroyed widgets turn null and are dropped before the next mask computation.
    typedef std::list<QPointer<QWidget>> WidgetList;

    // Watches the events of the whole application. The tracked widget is not owned: once it is destroyed, the
    // widgets over it draw themselves again. Throws std::invalid_argument "trackedWidget is NULL".
    WidgetRenderer(QWidget* trackedWidget, QObject* parent);
    // Widget masks are left as they are.
    ~WidgetRenderer() override;

    // Renders the widgets' parts over the rectangle into a new mask image (null for an empty list) and cuts those
    // parts out of the widgets, which keep their mouse events there. Throws std::invalid_argument
    // "rendererRect is invalid".
    QPixmap CreateMaskImageForRect(const QRect& rendererRect, WidgetList& widgets);
    void UpdateMaskImage();
    void OnAppAppearanceChanged();
    // Throws std::invalid_argument "widget is NULL".
    void OnWidgetEntered(QWidget* widget, bool updateMask, bool addToList);
    // Only for a tracked widget: its mask and Qt::WA_MouseNoMask are cleared.
    void OnWidgetLeaved(QWidget* widget, bool updateMask, bool removeFromList);
    // For a tracked widget the mask image is computed again.
    void OnWidgetFrameChanged(QWidget* widget);
    void OnWidgetAppearanceChanged(QWidget* widget);

    // Whether the renderer rectangle is set and holds the widget's reference rectangle entirely.
    bool IsInRendererBounds(QWidget* widget) const;
    bool IsTrackedWidget(QWidget* widget) const;
    // Throws std::invalid_argument "widget is NULL".
    void CheckWidget(QWidget* widget) const;

    // The rectangle whose corners are the widget's mapping of the rectangle's corners.
    static QRect MapRectToGlobal(const QWidget& widget, const QRect& rect);
    static QRect MapRectFromGlobal(const QWidget& widget, const QRect& rect);

    // The result of the last mask computation, null while nothing is masked.
    const QPixmap& GetMaskImage() const { return m_maskImage; }

    // Follows the tracked widget (also when its window or a container moves it) and the widgets stacked above it;
    // never consumes an event, and no exception leaves it: a failure is logged and releases every masked widget.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Collects the visible widgets stacked above the tracked widget, up to its window, that lie entirely inside the
    // rectangle, releases the others and computes the mask image. An invalid rectangle (a hidden or empty tracked
    // widget) is logged and releases every masked widget.
    void ChangeRendererFrame(QRect rendererRect);

private:
    void ApplyRendererFrame(const QRect& rendererRect);
    void OnTrackedWidgetEvent(QEvent::Type type);
    void OnOverlyingWidgetEvent(QWidget* widget, QEvent::Type type);
    // A widget that paints is rendered again once its paint is over: rendering it from inside its own paint event
    // would take that paint away from the screen. Paints until then share the one computation.
    void ScheduleMaskImageUpdate();
    // Runs a step of the event filter or the slot; a failure empties the tracked list and the mask image.
    void Guarded(const char* what, const std::function<void()>& step);
    void ReleaseAll();
    // Calls visit with each ancestor of the tracked widget up to its window and the index, among that ancestor's
    // children, of the child that holds the tracked widget; stops when visit answers true. Throws std::logic_error
    // "widget is not found in a parent's children list" for an inconsistent widget tree.
    void ClimbToWindow(const std::function<bool(const QWidget& parent, int index)>& visit) const;
    WidgetList CollectOverlyingWidgets() const;
    bool IsStackedAbove(const QWidget& widget) const;

    const QPointer<QWidget> m_trackedWidget;
    QPixmap m_maskImage;
    QRect m_rendererRect;
    WidgetList m_trackedList;
    // Rendering a widget sends it paint events, which must not start another mask computation.
    bool m_computingMask = false;
    bool m_maskImageUpdatePending = false;
};

// A video frame of the picture, as the video renderers take it: BGRA, the image's size, square pixels, no time.
// Every format is converted to straight-alpha ARGB32 first and the frame copies the pixels, so it outlives the
// image. Throws std::invalid_argument "image is NULL".
boost::intrusive_ptr<Proc::IDataVideo> CreateIDataVideoFromQImage(const QImage& image);

} // namespace Gui
} // namespace Ordane
