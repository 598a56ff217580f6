/*
 * Tells two kinds of drag apart by whether the mime data carries URLs. Files are turned into local
 * paths and shown to the observers; during the drag the first one to accept a path decides, while
 * a drop goes to all of them. Other drags take Qt's usual route through the model. For a row
 * leaving the list, startDrag brings together the press position saved by mousePressEvent and the
 * image from DragPixmap. The paint handler fills the background before the rows and also watches
 * the vertical scroll bar.
 */
#include "Applications/Reelforge/List/DragDropListView.h"

#include <algorithm>
#include <string>

#include <QBrush>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QList>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QScrollBar>
#include <QUrl>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Desktop/IDragDropEventFilterObserver.h"

using Ordane::Gui::IDragDropEventFilterObserver;
using Ordane::Gui::QStringToUtf8;

namespace {

// How opaque the background is under a dragged row, and its frame.
const int kDragImageAlpha = 220;
const int kDragFrameAlpha = 110;
const int kDragFrameWidth = 2;

// The dragged URLs as local paths in UTF-8, last URL first; empty for a URL that names no local file.
std::vector<std::string> PathsLastFirst(const QMimeData& data)
{
    std::vector<std::string> paths;
    const QList<QUrl> urls = data.urls();
    for (auto url = urls.crbegin(); url != urls.crend(); ++url)
        paths.push_back(QStringToUtf8(url->toLocalFile()));
    return paths;
}

} // namespace

DragDropListView::DragDropListView(QWidget* parent) : QListView(parent) {}

DragDropListView::~DragDropListView() = default;

void DragDropListView::InstallDragDropObserver(IDragDropEventFilterObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void DragDropListView::RemoveDragDropObserver(IDragDropEventFilterObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

QColor DragDropListView::GetBackgroundColor() const
{
    return m_backgroundColor;
}

void DragDropListView::SetBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
}

QPixmap DragDropListView::DragPixmap(const QModelIndex& index) const
{
    QWidget* row = indexWidget(index);
    if (!row)
        return QPixmap();
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels but painted in logical ones: a row of 300x40 at ratio
    // 1.5 gets 450x60 pixels, and the ratio set on the pixmap makes render and the painter scale
    // up to them.
    QPixmap pixmap(row->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    const QColor fill(m_backgroundColor.red(), m_backgroundColor.green(), m_backgroundColor.blue(), kDragImageAlpha);
    pixmap.fill(fill);
    row->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QPainter painter(&pixmap);
    // The frame takes the inverse of the fill colour: a background of 30, 40, 50 is framed in 225,
    // 215, 205.
    painter.setPen(QPen(QColor(255 - fill.red(), 255 - fill.green(), 255 - fill.blue(), kDragFrameAlpha),
                        kDragFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(), row->size()));
    return pixmap;
}

void DragDropListView::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void DragDropListView::keyPressEvent(QKeyEvent* event)
{
    // A list has no use for these keys; the window around it may have.
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right
        || (key == Qt::Key_Space && event->modifiers() == Qt::NoModifier)) {
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}

void DragDropListView::paintEvent(QPaintEvent* event)
{
    if (m_backgroundColor.isValid()) {
        QPainter painter(viewport());
        painter.setPen(QPen(Qt::transparent, 0));
        painter.setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
        painter.drawRect(viewport()->rect());
    }
    // The flag changes first, so a receiver that causes another paint sees no second change.
    const bool visible = verticalScrollBar()->isVisible();
    if (visible != m_scrollBarVisible) {
        m_scrollBarVisible = visible;
        emit ScrollBarVisibilityChanged(visible);
    }
    QListView::paintEvent(event);
}

void DragDropListView::dragEnterEvent(QDragEnterEvent* event)
{
    // When no observer wants the files, the base class decides as it does for any other drag.
    if (!OfferFileDrag(event))
        QAbstractItemView::dragEnterEvent(event);
}

void DragDropListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!OfferFileDrag(event))
        QListView::dragMoveEvent(event);
}

void DragDropListView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        // A row of this list: the model reorders its items in dropMimeData.
        QListView::dropEvent(event);
        return;
    }
    // Every observer gets every path here, whatever it answered during the drag. With a.mp4 and
    // b.mp4 dropped, all observers see b.mp4 first and then a.mp4.
    for (const std::string& path : PathsLastFirst(*event->mimeData())) {
        // A copy, so that an observer may leave the list from inside its call.
        const std::vector<IDragDropEventFilterObserver*> observers = m_observers;
        for (IDragDropEventFilterObserver* observer : observers)
            observer->HandleFileDrop(path);
    }
    event->acceptProposedAction();
}

void DragDropListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    emit selectedRowsChanged();
}

void DragDropListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Sent before the base class has dealt with the change, so a receiver must not count on the
    // view having followed it yet.
    emit currentRowChanged(current.row());
    QListView::currentChanged(current, previous);
}

void DragDropListView::startDrag(Qt::DropActions supportedActions)
{
    // Only the current row travels, whatever else is selected.
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QMimeData* data = model()->mimeData(QModelIndexList{current});
    if (!data)
        return;
    // The drag takes ownership of the mime data, and Qt deletes the drag object itself when it is
    // over.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (const QWidget* row = indexWidget(current)) {
        drag->setPixmap(DragPixmap(current));
        // The image stays where the user grabbed the row.
        drag->setHotSpot(m_pressPosition - row->pos());
    }
    drag->exec(supportedActions, Qt::MoveAction);
}

void DragDropListView::OnElementDropped(QModelIndex index)
{
    // Select adds this row without clearing others; the call on the view after it then applies the
    // view's own selection mode.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
    setCurrentIndex(index);
}

bool DragDropListView::OfferFileDrag(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return false;
    for (const std::string& path : PathsLastFirst(*event->mimeData())) {
        const std::vector<IDragDropEventFilterObserver*> observers = m_observers;
        for (IDragDropEventFilterObserver* observer : observers) {
            // The first observer to accept ends the search, so one wanted file is enough for the
            // whole drag. If none accepts, the event stays untouched for the caller's base class
            // handler.
            if (observer->HandleFileDrag(path)) {
                event->acceptProposedAction();
                return true;
            }
        }
    }
    return false;
}
