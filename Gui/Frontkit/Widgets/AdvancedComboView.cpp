#include "Gui/Frontkit/Widgets/AdvancedComboView.h"

#include <QComboBox>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QTimer>

namespace Ordane {
namespace Gui {

AdvancedComboView::AdvancedComboView(QComboBox* comboBox, bool widePopup)
    : m_comboBox(comboBox)
    , m_widePopup(widePopup)
{
    if (m_widePopup)
        setTextElideMode(Qt::ElideNone);
}

AdvancedComboView::~AdvancedComboView() = default;

void AdvancedComboView::paintEvent(QPaintEvent* event)
{
    if (m_comboBox) {
        QStyleOptionComboBox comboOption;
        comboOption.initFrom(m_comboBox);
        comboOption.editable = m_comboBox->isEditable();
        // Menu-like popups scroll over a menu background; without it the rows left uncovered stay blank.
        if (m_comboBox->style()->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, m_comboBox)) {
            QStyleOptionMenuItem menuOption;
            menuOption.initFrom(this);
            menuOption.palette = palette();
            menuOption.state = QStyle::State_None;
            menuOption.checkType = QStyleOptionMenuItem::NotCheckable;
            menuOption.menuRect = event->rect();
            menuOption.maxIconWidth = 0;
            menuOption.reservedShortcutWidth = 0;
            QPainter painter(viewport());
            style()->drawControl(QStyle::CE_MenuEmptyArea, &menuOption, &painter, this);
        }
    }
    QListView::paintEvent(event);
}

void AdvancedComboView::resizeEvent(QResizeEvent* event)
{
    resizeContents(viewport()->width(), contentsSize().height());
    QListView::resizeEvent(event);
    if (!m_widePopup)
        return;
    const int column = m_comboBox ? m_comboBox->modelColumn() : modelColumn();
    const QScrollBar* bar = verticalScrollBar();
    setMinimumWidth(sizeHintForColumn(column) + (bar->maximum() > 0 ? bar->width() : 0));
}

void AdvancedComboView::changeEvent(QEvent* event)
{
    // Setting the flow lays the items out again with the new font or style. The view is the call's context, so
    // that a view destroyed before the call comes drops it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, [this] { setFlow(QListView::TopToBottom); });
    QListView::changeEvent(event);
}

void AdvancedComboView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QListView::initViewItemOption(option);
    option->showDecorationSelected = true;
    if (m_comboBox)
        option->font = m_comboBox->font();
}

} // namespace Gui
} // namespace Ordane
