#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLayout>
#include <QModelIndex>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QVariant>

#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"

using Ordane::Gui::CheckConnection;

namespace {

// More than the rows of a screen, which a page down or a removal near the top closes and opens at once.
const std::size_t kSpareRows = 32;
// A list at rest holds only the widgets of the rows near its viewport.
const int kSpareRowsKeptMs = 1000;

} // namespace

TranscoderDataItemDelegate::TranscoderDataItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_templateRow(std::make_unique<TranscoderDataItemRowWidget>(QModelIndex(), nullptr))
{
    MeasureTemplateRow();
    // Queued: the new style sheet may be applied by a receiver of the same theme change that comes after this one.
    CheckConnection(connect(this, &TranscoderDataItemDelegate::ThemeChanged, this,
                            &TranscoderDataItemDelegate::OnThemeChanged, Qt::QueuedConnection),
                    "the delegate's theme change");
    m_spareExpiry.setSingleShot(true);
    m_spareExpiry.setInterval(kSpareRowsKeptMs);
    CheckConnection(connect(&m_spareExpiry, &QTimer::timeout, this, [this] { DropSpareRows(); }),
                    "the expiry of the kept row widgets");
}

TranscoderDataItemDelegate::~TranscoderDataItemDelegate() = default;

QSize TranscoderDataItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return m_rowSize;
}

void TranscoderDataItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !index.isValid() || view->indexWidget(index))
        return;
    TranscoderDataItemRowWidget& row = *m_templateRow;
    // Where the view would place the row's editor.
    const QSize size = row.size();
    updateEditorGeometry(&row, option, index);
    if (row.size() != size) {
        if (QLayout* layout = row.layout())
            layout->activate();
    }
    row.ShowRow(index);
    // As an editor over the row: its parts on the row's own background.
    row.render(painter, row.pos(), QRegion(), QWidget::DrawChildren);
}

QWidget* TranscoderDataItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex& index) const
{
    if (TranscoderDataItemRowWidget* spare = TakeSpareRow(parent, index))
        return spare;
    auto* row = new TranscoderDataItemRowWidget(index, parent);
    QObject* model = const_cast<QAbstractItemModel*>(index.model());
    auto* self = const_cast<TranscoderDataItemDelegate*>(this);
    CheckConnection(connect(row, SIGNAL(ItemAboutToRemove(QPersistentModelIndex)), model,
                            SLOT(RemoveItem(QPersistentModelIndex))),
                    "the row's removal to the model");
    CheckConnection(connect(row, SIGNAL(ItemSelectionChanged(QPersistentModelIndex)), model,
                            SLOT(ToggleItemSelection(QPersistentModelIndex))),
                    "the row's check mark to the model");
    CheckConnection(connect(row, SIGNAL(EffectListRequested(QPersistentModelIndex)), model,
                            SLOT(ShowEffectList(QPersistentModelIndex))),
                    "the row's effect list to the model");
    CheckConnection(connect(row, &TranscoderDataItemRowWidget::OutputSizeSliderRequested, self,
                            &TranscoderDataItemDelegate::OutputSizeSliderRequested),
                    "the row's output size to the delegate");
    CheckConnection(connect(row, SIGNAL(DataEdited(QPersistentModelIndex, QVariant, int)), model,
                            SLOT(UpdateData(QPersistentModelIndex, QVariant, int))),
                    "the row's edits to the model");
    CheckConnection(connect(self, &TranscoderDataItemDelegate::ThemeChanged, row,
                            &TranscoderDataItemRowWidget::OnThemeChanged),
                    "the theme change to the row");
    row->Update();
    return row;
}

void TranscoderDataItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    auto* row = qobject_cast<TranscoderDataItemRowWidget*>(editor);
    const QAbstractItemModel* model = index.model();
    if (!row || !model || m_spareRows.size() >= kSpareRows) {
        QStyledItemDelegate::destroyEditor(editor, index);
        return;
    }
    KeepRowsOf(model);
    m_spareRows.emplace_back(row);
    m_spareExpiry.start();
}

TranscoderDataItemRowWidget* TranscoderDataItemDelegate::TakeSpareRow(QWidget* parent, const QModelIndex& index) const
{
    KeepRowsOf(index.model());
    while (!m_spareRows.empty()) {
        const QPointer<TranscoderDataItemRowWidget> row = m_spareRows.back();
        m_spareRows.pop_back();
        if (row && row->parentWidget() == parent) {
            row->ShowRow(index);
            return row;
        }
        if (row)
            row->deleteLater();
    }
    return nullptr;
}

void TranscoderDataItemDelegate::KeepRowsOf(const QAbstractItemModel* model) const
{
    if (model == m_spareModel)
        return;
    DropSpareRows();
    disconnect(m_spareModelEmptied);
    disconnect(m_spareModelReset);
    m_spareModel = model;
    if (!model)
        return;
    // Remove All frees the rows' memory at once, their widgets' with it.
    m_spareModelEmptied = connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_spareModel && m_spareModel->rowCount() == 0)
            DropSpareRows();
    });
    m_spareModelReset = connect(model, &QAbstractItemModel::modelReset, this, [this] { DropSpareRows(); });
}

void TranscoderDataItemDelegate::DropSpareRows() const
{
    m_spareExpiry.stop();
    for (const QPointer<TranscoderDataItemRowWidget>& row : m_spareRows) {
        if (row)
            row->deleteLater();
    }
    m_spareRows.clear();
}

void TranscoderDataItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    if (auto* row = qobject_cast<TranscoderDataItemRowWidget*>(editor))
        row->Update();
}

void TranscoderDataItemDelegate::OnThemeChanged()
{
    const QSize before = m_rowSize;
    // Measured as a row made in the new theme is: a box keeps sizes it measured under the old one.
    m_templateRow = std::make_unique<TranscoderDataItemRowWidget>(QModelIndex(), nullptr);
    MeasureTemplateRow();
    // The view lays its rows out again.
    if (m_rowSize != before)
        emit sizeHintChanged(QModelIndex());
}

void TranscoderDataItemDelegate::MeasureTemplateRow()
{
    // Style-sheet sizes exist only once the row is polished; the layout of a never-shown row is not told when a new
    // style sheet changes them, so it is made to ask its items again.
    m_templateRow->ensurePolished();
    if (QLayout* layout = m_templateRow->layout()) {
        layout->invalidate();
        layout->activate();
    }
    m_rowSize = m_templateRow->sizeHint();
}
