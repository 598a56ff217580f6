#pragma once

#include <QTimeEdit>

namespace Ordane {
namespace Gui {

// The control panel's time field. The main window steps it by the wheel while it has focus, so the wheel works
// over the whole window and not only over the field. GUI thread only.
class TimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TimeEdit(QWidget* parent);
    ~TimeEdit() override;
};

} // namespace Gui
} // namespace Ordane
