#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemModel;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QWidget;
class TranscoderDataItemRowWidget;

// The conversion list's delegate: every row is as high as a row widget, and a row's persistent editor is a row
// widget wired to the row's model, which it reads on every change the model announces. The view keeps editors only
// near its viewport; a row without one is painted as its widget would look, through the template row. Committing
// stays Qt's: the row widget sends its edits to the model itself. GUI thread only.
class TranscoderDataItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TranscoderDataItemDelegate(QObject* parent = nullptr);
    ~TranscoderDataItemDelegate() override;

    // The same for every row: the template row's, measured polished.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row's background and selection; for a row of a view that holds no editor for it, its roles as well.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A row widget connected to the index's model and filled from it: one the view closed lately, else a new one.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Keeps a closed row widget a while for the next row that comes into view; deletes it when enough are kept or
    // its model has no rows left.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Refreshes a row widget of a valid index; anything else is left alone.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

signals:
    // Relayed from the row widgets.
    void OutputSizeSliderRequested(std::string uid, QWidget* anchor);
    // The theme changed: every row widget redraws its preview and the rows are measured again.
    void ThemeChanged();

private slots:
    void OnThemeChanged();

private:
    void MeasureTemplateRow();
    // A kept row widget of the index's model under parent, showing the index; null when there is none.
    TranscoderDataItemRowWidget* TakeSpareRow(QWidget* parent, const QModelIndex& index) const;
    // Kept row widgets are wired to this model from now on; those of another go.
    void KeepRowsOf(const QAbstractItemModel* model) const;
    void DropSpareRows() const;

    // Never shown and without a parent, so never a window anybody could pick; it measures rows and paints those
    // without a widget, and so is changed while painting.
    std::unique_ptr<TranscoderDataItemRowWidget> m_templateRow;
    QSize m_rowSize;

    // Row widgets the view closed, hidden: scrolling fills them for the rows coming into view, which costs a
    // fraction of building new ones. They are wired to m_spareModel and go when it empties or a while after the
    // last was kept.
    mutable std::vector<QPointer<TranscoderDataItemRowWidget>> m_spareRows;
    mutable QPointer<const QAbstractItemModel> m_spareModel;
    mutable QMetaObject::Connection m_spareModelEmptied;
    mutable QMetaObject::Connection m_spareModelReset;
    mutable QTimer m_spareExpiry;
};
