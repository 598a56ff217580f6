#pragma once

#include <memory>

#include <QColor>
#include <QPushButton>

namespace Ordane {
namespace Gui {

class RColorPickerPopup;

// A push button that shows its current colour as a swatch and, when clicked, opens a popup of colours below
// itself. A colour picked there becomes the current colour and is signalled by changedColor(); the button emits
// no clicked().
class RColorPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget* parent = nullptr);
    ~RColorPicker() override;

    // Black until a colour is picked or set.
    QColor currentColor() const;
    // For an owner that shows a colour it holds: the swatch follows, and no signal is emitted.
    void setCurrentColor(const QColor& color);
    // The colour that the popup's "Default" picks; yellow until set.
    void setDefaultColor(QColor color);

signals:
    void changedColor(QColor color);

public slots:
    void on_popup_selected(QColor color);

protected:
    // A left-button release over the button opens the popup; other releases end the press as usual.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A window of its own, without a Qt parent.
    std::unique_ptr<RColorPickerPopup> popup;
    QColor current;
};

} // namespace Gui
} // namespace Ordane
