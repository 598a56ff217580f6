#pragma once

#include <QDialog>

namespace Ordane {
namespace Gui {

// The base of the framework's dialogs; it adds nothing to QDialog.
class StyledDialog : public QDialog {
    Q_OBJECT

public:
    explicit StyledDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};

} // namespace Gui
} // namespace Ordane
