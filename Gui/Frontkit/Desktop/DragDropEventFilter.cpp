/*
 * Turns Qt drag and drop events on watched objects into calls on a shared list of observers.
 * eventFilter sorts events by type: enter and move go through OfferDrag, where the first observer
 * to answer true accepts the event and ends the round, while a drop goes to every observer without
 * a vote. The list holds plain pointers, so an observer that dies before the filter must be
 * removed first.
 */
#include "Gui/Frontkit/Desktop/DragDropEventFilter.h"

#include <algorithm>
#include <functional>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Desktop/IDragDropEventFilterObserver.h"

namespace Ordane {
namespace Gui {

namespace {

// Asks the observers about the URLs, URL by URL, until one takes one; the event then takes its proposed action.
// Each URL walks a copy of the list, so observers may change the list from inside the call.
void OfferDrag(const std::vector<IDragDropEventFilterObserver*>& observers, QDropEvent* event,
               const std::function<QString(const QUrl&)>& form)
{
    // With two URLs and observers A and B the order is A and B for the first URL, then A and B for
    // the second. If nobody answers true, the event's accepted state stays as it came in.
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        const std::string text = QStringToUtf8(form(url));
        // The parameter refers to the filter's own list, so an observer added or removed during a
        // call counts from the next URL on.
        const std::vector<IDragDropEventFilterObserver*> asked = observers;
        for (IDragDropEventFilterObserver* observer : asked) {
            if (observer->HandleFileDrag(text)) {
                event->acceptProposedAction();
                return;
            }
        }
    }
}

} // namespace

DragDropEventFilter::DragDropEventFilter(QObject* parent) : QObject(parent) {}

DragDropEventFilter::~DragDropEventFilter() = default;

void DragDropEventFilter::InstallDragDropObserver(IDragDropEventFilterObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void DragDropEventFilter::RemoveDragDropObserver(IDragDropEventFilterObserver* observer)
{
    // A pointer that was not installed matches nothing and leaves the list as it is.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

bool DragDropEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        return DragEnterEvent(watched, static_cast<QDragEnterEvent*>(event));
    case QEvent::DragMove:
        return DragMoveEvent(watched, static_cast<QDragMoveEvent*>(event));
    case QEvent::DragLeave:
        return DragLeaveEvent(watched, static_cast<QDragLeaveEvent*>(event));
    case QEvent::Drop:
        return DropEvent(watched, static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

bool DragDropEventFilter::DragEnterEvent(QObject*, QDragEnterEvent* event)
{
    // False lets the event travel on to the watched object, whose own handler can still change the
    // acceptance.
    if (event->mimeData()->hasUrls())
        OfferDrag(m_observers, event, [](const QUrl& url) { return url.toString(); });
    return false;
}

bool DragDropEventFilter::DragMoveEvent(QObject*, QDragMoveEvent* event)
{
    // toLocalFile gives an empty text for a URL that is not a local file, and observers are asked
    // about that too.
    if (event->mimeData()->hasUrls())
        OfferDrag(m_observers, event, [](const QUrl& url) { return url.toLocalFile(); });
    return false;
}

bool DragDropEventFilter::DragLeaveEvent(QObject*, QDragLeaveEvent*)
{
    // Observers are not told of the leave.
    return true;
}

bool DragDropEventFilter::DropEvent(QObject*, QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return false;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        const std::string path = QStringToUtf8(url.toLocalFile());
        const std::vector<IDragDropEventFilterObserver*> asked = m_observers;
        for (IDragDropEventFilterObserver* observer : asked)
            observer->HandleFileDrop(path);
    }
    // Reached once all observers have had all URLs; their return values play no part in it.
    event->acceptProposedAction();
    return false;
}

} // namespace Gui
} // namespace Ordane
