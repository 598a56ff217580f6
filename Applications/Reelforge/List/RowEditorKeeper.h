#pragma once

#include <vector>

#include <QObject>
#include <QPersistentModelIndex>
#include <QTimer>

class QAbstractItemView;
class QEvent;

// Keeps the list's row widgets (the view's persistent editors) open for the rows in the viewport and a screen above
// and below it, and closes the others: a thousand rows then cost the widgets of a few screens, and the delegate
// paints a row that has none from the same roles. Rows on screen are opened first; a pass opens editors only while
// another as costly as the last still fits in a slice of time, and goes on in the next turn of the event loop, so
// that adding or scrolling many rows never freezes the window. Only the editors it opened itself are closed again.
// GUI thread only.
class RowEditorKeeper : public QObject {
    Q_OBJECT

public:
    // Watches the view's viewport and vertical scroll bar; the model's changes come through the slots.
    explicit RowEditorKeeper(QAbstractItemView& view);
    ~RowEditorKeeper() override;

    // The number of rows whose editors this keeper holds open.
    int OpenCount() const { return static_cast<int>(m_open.size()); }

public slots:
    // A pass now (rows were inserted: those on screen show at once).
    void Refresh();
    // A pass in the next turn of the event loop; several requests make one pass.
    void Schedule();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Range {
        int first = 0;
        int last = -1;
    };
    // The rows near the viewport, and those on it.
    void NearRows(int rows, Range& near, Range& shown) const;
    void Pass();

    QAbstractItemView& m_view;
    // Kept apart from the view: the viewport's events still come while the view is being destroyed, when it can no
    // longer be asked for it.
    const QWidget* const m_viewport;
    std::vector<QPersistentModelIndex> m_open;
    // A timer, not a queued call: the next pass waits behind the timers and repaints that are due.
    QTimer m_next;
};
