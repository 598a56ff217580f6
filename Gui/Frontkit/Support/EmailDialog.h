#pragma once

#include <memory>

#include <QDialog>

class Ui_EmailDialog;

namespace Ordane {
namespace Gui {

// The frameless, centred, modal first-start sign-up: Accepted when the user registered, Rejected when skipped.
class EmailDialog : public QDialog {
    Q_OBJECT

public:
    // A top-level window: parent is not taken as the Qt parent.
    explicit EmailDialog(QWidget* parent = nullptr);
    ~EmailDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_EmailDialog> m_ui;
};

} // namespace Gui
} // namespace Ordane
