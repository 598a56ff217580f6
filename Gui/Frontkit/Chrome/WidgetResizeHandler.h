#pragma once

#include <QObject>
#include <QSize>

namespace Ordane {
namespace Gui {

// Reports the resizes of its parent, so that a component can follow the size of a widget it neither owns nor
// subclasses. The parent owns the handler; deleting the handler earlier ends the reports.
class WidgetResizeHandler : public QObject
{
    Q_OBJECT

public:
    // Throws std::invalid_argument "Parent object can't be NULL" for a null parent.
    explicit WidgetResizeHandler(QObject* parent);
    ~WidgetResizeHandler() override;

    // Never consumes an event: the parent handles its resizes as usual, after the signal.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Emitted synchronously for each resize event of the parent; before the parent is first shown, oldSize is
    // invalid (-1 x -1), as Qt delivers it.
    void Resized(QSize oldSize, QSize newSize);
};

} // namespace Gui
} // namespace Ordane
