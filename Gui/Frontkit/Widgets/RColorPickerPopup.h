#pragma once

#include <optional>

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

namespace Ordane {
namespace Gui {

// One colour of the popup's grid. The English name is kept for reference; nothing shows it.
struct NamedColor
{
    QColor color;
    QString name;
};

// The popup's 40 colours in grid order, row by row, 8 per row.
extern const QVector<NamedColor> g_crColours;

// A swatch of the popup as last painted, in popup coordinates.
struct ColorKeyInfo
{
    QColor color;
    QRectF rect;
};

// A popup grid of the fixed colours with a "Default" button above and a "More..." button (the standard colour
// dialog) below. A choice emits selected() and closes the popup; it is hidden, not deleted, and shown again by its
// owner. The swatches and buttons can be hit only after the first paint.
class RColorPickerPopup : public QFrame
{
    Q_OBJECT

public:
    explicit RColorPickerPopup(QWidget* parent = nullptr);
    ~RColorPickerPopup() override;

    // The colour that "Default" chooses; invalid until set.
    void setDefaultColor(const QColor& color);

signals:
    void selected(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintButton(QPainter* painter, QRectF rect, QString text, bool hovered);
    void choose(QColor color);
    void chooseFromDialog();
    QPoint pointerPosition() const;

    QColor currentColor;
    QColor defaultColor;
    QList<ColorKeyInfo> keys;
    QRectF moreButtonRect;
    QRectF defaultButtonRect;
    // Where the pointer last moved over the popup since it was shown. Preferred to the cursor position, which
    // cannot be mapped into a popup on Wayland.
    std::optional<QPoint> lastMovePosition;
};

} // namespace Gui
} // namespace Ordane
