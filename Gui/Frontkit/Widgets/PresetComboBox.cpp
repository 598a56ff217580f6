#include "Gui/Frontkit/Widgets/PresetComboBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace Ordane {
namespace Gui {

namespace {

// The icon gives its best pixmap no larger than this.
const QSize kLargestAdditionalIcon(100, 100);
// Space between the name and the additional icon.
const int kAdditionalIconSpacing = 2;

} // namespace

PresetComboBox::PresetComboBox(QWidget* parent) : QComboBox(parent) {}

PresetComboBox::~PresetComboBox() = default;

void PresetComboBox::showPopup()
{
    emit ShowPopupActivated();
}

void PresetComboBox::hidePopup() {}

void PresetComboBox::SetAdditionalIcon(const QIcon& icon)
{
    additionalIcon = icon;
    repaint();
}

void PresetComboBox::mousePressEvent(QMouseEvent*)
{
    showPopup();
}

void PresetComboBox::paintEvent(QPaintEvent* event)
{
    event->accept();
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect textArea = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    QPixmap icon;
    QPoint iconPlace;
    if (!additionalIcon.isNull()) {
        icon = additionalIcon.pixmap(kLargestAdditionalIcon, devicePixelRatio(), QIcon::Normal, QIcon::On);
        // Placed by its device-independent size, so that a high-resolution pixmap takes its logical place.
        const int iconWidth = qRound(icon.deviceIndependentSize().width());
        iconPlace = QPoint(textArea.x() + textArea.width() - iconWidth, textArea.top());
        textArea.setWidth(textArea.width() - iconWidth - kAdditionalIconSpacing);
    }
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textArea.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    if (!icon.isNull())
        painter.drawPixmap(iconPlace, icon);
}

} // namespace Gui
} // namespace Ordane
