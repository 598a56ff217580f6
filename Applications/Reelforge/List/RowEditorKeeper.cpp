#include "Applications/Reelforge/List/RowEditorKeeper.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"

using Ordane::Gui::CheckConnection;

namespace {

// A row widget takes tens of milliseconds on a loaded machine; a pass opens no editor that would take it past this.
const qint64 kPassBudgetMs = 20;

int Clamp(int value, int rows)
{
    return std::clamp(value, 0, rows - 1);
}

// The row whose rectangle holds the viewport's y, for rows of one height that start at top.
int RowAt(int y, int top, int height)
{
    const int offset = y - top;
    return offset >= 0 ? offset / height : -((-offset + height - 1) / height);
}

} // namespace

RowEditorKeeper::RowEditorKeeper(QAbstractItemView& view)
    : QObject(&view), m_view(view), m_viewport(view.viewport())
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    CheckConnection(connect(&m_next, &QTimer::timeout, this, &RowEditorKeeper::Refresh), "the keeper's next pass");
    view.viewport()->installEventFilter(this);
    CheckConnection(connect(m_view.verticalScrollBar(), &QScrollBar::valueChanged, this, &RowEditorKeeper::Schedule),
                    "the list's scrolling to its row editors");
}

RowEditorKeeper::~RowEditorKeeper() = default;

void RowEditorKeeper::Refresh()
{
    Ordane::Gui::GuardSlot("The conversion list", "open the rows' widgets", [this] { Pass(); });
}

void RowEditorKeeper::Schedule()
{
    if (!m_next.isActive())
        m_next.start();
}

bool RowEditorKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        Schedule();
    return QObject::eventFilter(watched, event);
}

void RowEditorKeeper::NearRows(int rows, Range& near, Range& shown) const
{
    const QAbstractItemModel& model = *m_view.model();
    // The first row as laid out; before the view has laid out any, the delegate's measure from the top.
    const QRect first = m_view.visualRect(model.index(0, 0));
    const int top = first.isValid() ? first.top() : 0;
    const int height =
        std::max(1, first.isValid() ? first.height() : m_view.itemDelegate()->sizeHint({}, QModelIndex()).height());
    const QRect area = m_view.viewport()->rect();
    // A screen above and below; a view not yet on a screen counts its own height.
    const QScreen* screen = m_view.screen();
    const int margin = std::max(area.height(), screen ? screen->geometry().height() : 0);
    shown = {Clamp(RowAt(area.top(), top, height), rows), Clamp(RowAt(area.bottom(), top, height), rows)};
    near = {Clamp(RowAt(area.top() - margin, top, height), rows),
            Clamp(RowAt(area.bottom() + margin, top, height), rows)};
}

void RowEditorKeeper::Pass()
{
    m_next.stop();
    const QAbstractItemModel* model = m_view.model();
    // Removed rows took their editors with them; a new model starts afresh.
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [model](const QPersistentModelIndex& index) {
                                    return !index.isValid() || index.model() != model;
                                }),
                 m_open.end());
    const int rows = model ? model->rowCount() : 0;
    if (rows == 0)
        return;
    Range near;
    Range shown;
    NearRows(rows, near, shown);

    // A row being edited keeps its widget wherever it is scrolled, so that the edit is not lost.
    const QWidget* focus = QApplication::focusWidget();
    const auto outside = [this, &near, focus](const QPersistentModelIndex& index) {
        const QWidget* editor = m_view.indexWidget(index);
        const bool editing = editor && focus && editor->isAncestorOf(focus);
        return (index.row() < near.first || index.row() > near.last) && !editing;
    };
    for (const QPersistentModelIndex& index : m_open) {
        if (outside(index))
            m_view.closePersistentEditor(index);
    }
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), outside), m_open.end());

    // The rows on screen top to bottom, then the margins nearest first.
    std::vector<int> order;
    for (int row = shown.first; row <= shown.last; ++row)
        order.push_back(row);
    for (int step = 1; shown.last + step <= near.last || shown.first - step >= near.first; ++step) {
        if (shown.last + step <= near.last)
            order.push_back(shown.last + step);
        if (shown.first - step >= near.first)
            order.push_back(shown.first - step);
    }
    QElapsedTimer spent;
    spent.start();
    bool opened = false;
    // What the last editor took: a new row widget costs several filled ones, and the next may cost as much.
    qint64 last = 0;
    for (const int row : order) {
        const QModelIndex index = model->index(row, 0);
        if (m_view.isPersistentEditorOpen(index))
            continue;
        if (opened && spent.elapsed() + last > kPassBudgetMs) {
            Schedule();
            return;
        }
        const qint64 start = spent.elapsed();
        m_view.openPersistentEditor(index);
        last = spent.elapsed() - start;
        m_open.emplace_back(index);
        opened = true;
    }
}
