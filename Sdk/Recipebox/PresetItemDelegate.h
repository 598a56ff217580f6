#pragma once

#include <map>

#include <QPixmap>
#include <QStyledItemDelegate>

namespace Ordane {
namespace Gui {

// Paints a preset tree's rows as usual and, after the name, the picture of the row's additional icon id
// (PresetTreeWidget::AdditionalIconRole). The pictures come from the current theme. GUI thread only.
class PresetItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PresetItemDelegate(QObject* parent = nullptr);

    // Reads the pictures of the current theme again.
    void ReloadImages();
    // The picture of an additional icon id; null for PresetTreeWidget::ADDITIONAL_ICON_NONE and unknown ids.
    QPixmap Image(int iconId) const;
    // The room the picture of an icon id takes after the name, its gap included; 0 when there is none.
    int ImageRoom(int iconId) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::map<int, QPixmap> m_images;
};

} // namespace Gui
} // namespace Ordane
