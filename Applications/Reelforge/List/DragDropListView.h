#pragma once

#include <vector>

#include <QColor>
#include <QListView>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QItemSelection;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace Ordane {
namespace Gui {
class IDragDropEventFilterObserver;
} // namespace Gui
} // namespace Ordane

// The conversion list's view: files dragged in from outside go to its drop observers, last URL first; a row dragged
// inside the list travels in the model's own format, so the model reorders it (the view never moves rows itself).
// It fills its background with the theme's colour and reports when its vertical scroll bar appears or disappears.
// GUI thread only.
class DragDropListView : public QListView {
    Q_OBJECT
    // Set by the theme's style sheet; fills the view and the drag image.
    Q_PROPERTY(QColor backgroundColor READ GetBackgroundColor WRITE SetBackgroundColor)

public:
    explicit DragDropListView(QWidget* parent = nullptr);
    ~DragDropListView() override;

    // Observers are not owned and must outlive the view or be removed first; each is kept once.
    void InstallDragDropObserver(Ordane::Gui::IDragDropEventFilterObserver* observer);
    void RemoveDragDropObserver(Ordane::Gui::IDragDropEventFilterObserver* observer);

    QColor GetBackgroundColor() const;
    // Only stores the colour: the next paint uses it.
    void SetBackgroundColor(const QColor& color);

    // The image a drag of the row shows: its row widget on the background colour, framed, at the screen's pixel
    // ratio; null when the row has no row widget.
    QPixmap DragPixmap(const QModelIndex& index) const;

signals:
    // -1 when there is no current row.
    void currentRowChanged(int row);
    void selectedRowsChanged();
    // Once per change, from a paint; receivers must not repaint synchronously.
    void ScrollBarVisibilityChanged(bool visible);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void startDrag(Qt::DropActions supportedActions) override;

private slots:
    // The row the model moved by a drop becomes selected and current.
    void OnElementDropped(QModelIndex index);

private:
    // True when an observer took one of the drag's URLs; the event then takes its proposed action.
    bool OfferFileDrag(QDropEvent* event);

    std::vector<Ordane::Gui::IDragDropEventFilterObserver*> m_observers;
    QColor m_backgroundColor;
    bool m_scrollBarVisible = false;
    // In viewport coordinates; the drag image's hot spot.
    QPoint m_pressPosition;
};
