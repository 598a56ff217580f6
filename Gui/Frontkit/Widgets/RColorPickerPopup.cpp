#include "Gui/Frontkit/Widgets/RColorPickerPopup.h"

#include <QColorDialog>
#include <QCursor>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>

namespace Ordane {
namespace Gui {

const QVector<NamedColor> g_crColours = {
    {QColor(0, 0, 0), "Black"},
    {QColor(165, 42, 0), "Brown"},
    {QColor(0, 64, 64), "Dark Olive Green"},
    {QColor(0, 85, 0), "Dark Green"},
    {QColor(0, 0, 94), "Dark Teal"},
    {QColor(0, 0, 139), "Dark blue"},
    {QColor(75, 0, 130), "Indigo"},
    {QColor(40, 40, 40), "Dark grey"},
    {QColor(139, 0, 0), "Dark red"},
    {QColor(255, 104, 32), "Orange"},
    {QColor(139, 139, 0), "Dark yellow"},
    {QColor(0, 147, 0), "Green"},
    {QColor(56, 142, 142), "Teal"},
    {QColor(0, 0, 255), "Blue"},
    {QColor(123, 123, 192), "Blue-grey"},
    {QColor(102, 102, 102), "Grey - 40"},
    {QColor(255, 0, 0), "Red"},
    {QColor(255, 173, 91), "Light orange"},
    {QColor(50, 205, 50), "Lime"},
    {QColor(60, 179, 113), "Sea green"},
    {QColor(127, 255, 212), "Aqua"},
    {QColor(125, 158, 192), "Light blue"},
    {QColor(128, 0, 128), "Violet"},
    {QColor(128, 128, 128), "Grey - 50"},
    {QColor(255, 192, 203), "Pink"},
    {QColor(255, 215, 0), "Gold"},
    {QColor(255, 255, 0), "Yellow"},
    {QColor(0, 255, 0), "Bright green"},
    {QColor(64, 224, 208), "Turquoise"},
    {QColor(192, 255, 255), "Skyblue"},
    {QColor(72, 0, 72), "Plum"},
    {QColor(192, 192, 192), "Light grey"},
    {QColor(255, 228, 225), "Rose"},
    {QColor(210, 180, 140), "Tan"},
    {QColor(255, 255, 224), "Light yellow"},
    {QColor(152, 251, 152), "Pale green "},
    {QColor(175, 238, 238), "Pale turquoise"},
    {QColor(104, 131, 139), "Pale blue"},
    {QColor(230, 230, 250), "Lavender"},
    {QColor(255, 255, 255), "White"},
};

namespace {

const QSize kPopupSize(140, 145);
const int kColumns = 8;
// Swatch n sits in column n % 8 and row n / 8, one cell per 16 pixels from the grid's top left corner.
const int kGridLeft = 8;
const int kGridTop = 34;
const int kCellStep = 16;
const int kSwatchSide = 12;
const QColor kSwatchOutline(128, 128, 128);
// The hover mark surrounds a swatch by this much on every side.
const int kHoverMarkMargin = 2;
const int kButtonMargin = 4;
const int kButtonHeight = 20;
const int kDefaultButtonTop = 5;
// "More..." starts this far below the top of the last grid row.
const int kMoreButtonOffset = 55;

} // namespace

RColorPickerPopup::RColorPickerPopup(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    resize(kPopupSize);
    setMouseTracking(true);
    setStyleSheet("QFrame{background-color: rgb(255, 255, 255);border-color: rgb(0, 0, 0);}");
}

RColorPickerPopup::~RColorPickerPopup() = default;

void RColorPickerPopup::setDefaultColor(const QColor& color)
{
    defaultColor = color;
}

void RColorPickerPopup::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    // A popup also receives the presses outside it.
    if (!QRectF(rect()).contains(position)) {
        close();
        return;
    }
    for (const ColorKeyInfo& key : qAsConst(keys)) {
        if (key.rect.contains(position)) {
            choose(key.color);
            return;
        }
    }
    if (moreButtonRect.contains(position))
        chooseFromDialog();
    else if (defaultButtonRect.contains(position))
        choose(defaultColor);
}

void RColorPickerPopup::mouseMoveEvent(QMouseEvent* event)
{
    lastMovePosition = event->position().toPoint();
    repaint();
}

void RColorPickerPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawRect(0, 0, width() - 2, height() - 2);

    keys.clear();
    painter.save();
    painter.setPen(kSwatchOutline);
    for (int i = 0; i < g_crColours.size(); ++i) {
        const QRectF swatch(kGridLeft + kCellStep * (i % kColumns), kGridTop + kCellStep * (i / kColumns),
                            kSwatchSide, kSwatchSide);
        painter.setBrush(g_crColours[i].color);
        painter.drawRect(swatch);
        keys.append({g_crColours[i].color, swatch});
    }
    painter.restore();

    const QPointF pointer = pointerPosition();
    const int lastRow = (g_crColours.size() - 1) / kColumns;
    moreButtonRect = QRectF(kButtonMargin, kCellStep * lastRow + kMoreButtonOffset, width() - 2 * kButtonMargin,
                            kButtonHeight);
    paintButton(&painter, moreButtonRect, tr("More..."), moreButtonRect.contains(pointer));
    defaultButtonRect = QRectF(kButtonMargin, kDefaultButtonTop, width() - 2 * kButtonMargin, kButtonHeight);
    paintButton(&painter, defaultButtonRect, tr("Default"), defaultButtonRect.contains(pointer));

    painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (const ColorKeyInfo& key : qAsConst(keys)) {
        if (key.rect.contains(pointer))
            painter.drawRect(key.rect.adjusted(-kHoverMarkMargin, -kHoverMarkMargin, kHoverMarkMargin,
                                               kHoverMarkMargin));
    }
}

void RColorPickerPopup::hideEvent(QHideEvent* event)
{
    // The next showing starts from the cursor, not from where the pointer left this one.
    lastMovePosition.reset();
    QFrame::hideEvent(event);
}

void RColorPickerPopup::paintButton(QPainter* painter, QRectF rect, QString text, bool hovered)
{
    painter->setBrush(hovered ? Qt::yellow : Qt::lightGray);
    painter->setPen(hovered ? Qt::blue : Qt::black);
    painter->drawRect(rect);
    painter->drawText(rect, Qt::AlignCenter, text);
}

void RColorPickerPopup::choose(QColor color)
{
    currentColor = color;
    // Closed before the signal, so that a receiver may delete the popup's owner.
    close();
    emit selected(currentColor);
}

void RColorPickerPopup::chooseFromDialog()
{
    // Deleted here after every run. Not a local object: the dialog is the popup's child, and the popup's owner
    // may delete the popup, and with it the dialog, while the dialog runs.
    QPointer<QColorDialog> dialog = new QColorDialog(this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    const QColor color = dialog->selectedColor();
    delete dialog;
    if (accepted)
        choose(color);
    else
        // Showing the dialog closed the popup, as Qt closes open popups for every new window; a cancel returns
        // to it.
        show();
}

QPoint RColorPickerPopup::pointerPosition() const
{
    return lastMovePosition ? *lastMovePosition : mapFromGlobal(QCursor::pos());
}

} // namespace Gui
} // namespace Ordane
