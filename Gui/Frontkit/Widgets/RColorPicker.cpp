/*
 * A button that shows the current colour as a swatch and opens a colour popup below itself. The
 * popup's selected signal leads to on_popup_selected, which stores the colour and emits
 * changedColor; setCurrentColor stores it without a signal.
 */
#include "Gui/Frontkit/Widgets/RColorPicker.h"

#include <stdexcept>

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Widgets/RColorPickerPopup.h"

namespace Ordane {
namespace Gui {

namespace {

const QSize kSwatchSize(15, 10);

QPixmap Swatch(const QColor& color, qreal devicePixelRatio)
{
    // Sized in device pixels: at a ratio of 2 it holds 30 by 20, yet is painted in 15 by 10
    // coordinates once the ratio is set.
    QPixmap swatch(kSwatchSize * devicePixelRatio);
    swatch.setDevicePixelRatio(devicePixelRatio);
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the given size, so 14 by 9 just fills 15 by
    // 10.
    painter.drawRect(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
    return swatch;
}

} // namespace

RColorPicker::RColorPicker(QWidget* parent)
    : QPushButton(parent), popup(std::make_unique<RColorPickerPopup>()), current(Qt::black)
{
    popup->setObjectName("popup");
    if (!connect(popup.get(), &RColorPickerPopup::selected, this, &RColorPicker::on_popup_selected))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Cannot connect the colour popup to its button")));
    setDefaultColor(Qt::yellow);
}

RColorPicker::~RColorPicker() = default;

QColor RColorPicker::currentColor() const
{
    return current;
}

void RColorPicker::setCurrentColor(const QColor& color)
{
    current = color;
    update();
}

void RColorPicker::setDefaultColor(QColor color)
{
    // Goes to the popup only; the button's current colour is not set here.
    popup->setDefaultColor(color);
}

void RColorPicker::on_popup_selected(QColor color)
{
    current = color;
    // Paints at once, so the new swatch is drawn before the changedColor slots run.
    repaint();
    emit changedColor(color);
}

void RColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    // Other buttons, and a release outside the button, keep the ordinary handling and open
    // nothing.
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // The push button's own release handling would click; it is skipped, so its pressed look ends here.
    setDown(false);
    // Placed by its contents, not by a window frame that some platforms give even to popups.
    popup->setGeometry(QRect(mapToGlobal(QPoint(0, height())), popup->size()));
    popup->show();
}

void RColorPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Makes the style draw its menu arrow, though no QMenu is set.
    option.features |= QStyleOptionButton::HasMenu;
    option.text.clear();
    option.iconSize = kSwatchSize;
    option.icon = QIcon(Swatch(current, devicePixelRatio()));
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace Gui
} // namespace Ordane
