#pragma once

#include <vector>

#include <QObject>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;

namespace Ordane {
namespace Gui {

class IDragDropEventFilterObserver;

// An event filter that hands the URLs of drags and drops on the objects it is installed on to its observers; the
// observers decide which are welcome. Drag leaves are consumed, everything else still reaches the watched object.
// GUI thread only.
class DragDropEventFilter : public QObject {
    Q_OBJECT

public:
    explicit DragDropEventFilter(QObject* parent);
    ~DragDropEventFilter() override;

    // Observers are not owned; each is kept once, in the order of installation.
    void InstallDragDropObserver(IDragDropEventFilterObserver* observer);
    void RemoveDragDropObserver(IDragDropEventFilterObserver* observer);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DragEnterEvent(QObject* watched, QDragEnterEvent* event);
    bool DragMoveEvent(QObject* watched, QDragMoveEvent* event);
    bool DragLeaveEvent(QObject* watched, QDragLeaveEvent* event);
    bool DropEvent(QObject* watched, QDropEvent* event);

    std::vector<IDragDropEventFilterObserver*> m_observers;
};

} // namespace Gui
} // namespace Ordane
