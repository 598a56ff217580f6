#pragma once

// A combo box that always leaves the mouse wheel to its parent and always paints its current text elided at the
// right, the whole text as tooltip while elided. GUI thread only.

#include <QComboBox>

class QPaintEvent;
class QWheelEvent;

namespace Ordane {
namespace Gui {

class NoWheelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit NoWheelComboBox(QWidget* parent);
    ~NoWheelComboBox() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Gui
} // namespace Ordane
