/*
 * Draws a tree row in the usual way and then lays a small picture over it, just after the name.
 * The pixmaps sit in a map by icon id that ReloadImages fills; before its first run no picture is
 * found. Painting and measuring both look pictures up through Image, so the room reserved while
 * eliding matches what is painted.
 */
#include "Sdk/Recipebox/PresetItemDelegate.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "Sdk/Recipebox/PresetTreeWidget.h"

namespace Ordane {
namespace Gui {

namespace {

// Between the name and the picture.
constexpr int kGap = 4;

} // namespace

PresetItemDelegate::PresetItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void PresetItemDelegate::ReloadImages()
{
    m_images.clear();
    for (int id = PresetTreeWidget::ADDITIONAL_ICON_FIRST; id <= PresetTreeWidget::ADDITIONAL_ICON_LAST; ++id)
        m_images[id] = QPixmap(QStringLiteral(":/Recipebox/acceleration_%1.png").arg(id));
}

QPixmap PresetItemDelegate::Image(int iconId) const
{
    const auto found = m_images.find(iconId);
    return found == m_images.end() ? QPixmap() : found->second;
}

int PresetItemDelegate::ImageRoom(int iconId) const
{
    const QPixmap image = Image(iconId);
    // A pixmap 32 pixels wide with a device pixel ratio of 2 counts as 16, plus the gap: 20.
    return image.isNull() ? 0 : qRound(image.deviceIndependentSize().width()) + kGap;
}

void PresetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap image = Image(index.data(PresetTreeWidget::AdditionalIconRole).toInt());
    if (image.isNull())
        return;
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, option.widget);
    const int advance = std::min(item.fontMetrics.horizontalAdvance(item.text), text.width());
    const QSize size = image.deviceIndependentSize().toSize();
    // With the text at 40, a name 100 wide and a picture 16 wide, x is 144; a row whose right edge
    // is 150 caps it at 134.
    const int x = std::min(text.left() + advance + kGap, option.rect.right() - size.width());
    painter->drawPixmap(QPoint(x, option.rect.top() + (option.rect.height() - size.height()) / 2), image);
}

} // namespace Gui
} // namespace Ordane
