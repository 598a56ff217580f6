#pragma once

#include <memory>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>

#include "Gui/Frontkit/Chrome/StyledFrame.h"
#include "Gui/Frontkit/Dialogs/ValidatingWidget.h"

class QResizeEvent;
class Ui_WidgetDialog;

namespace Ordane {
namespace Gui {

// A dialog with OK and Cancel around one validating widget: OK closes it only when the widget's Validate agrees.
// The widget stays the caller's: the dialog hands it back without a parent when it goes, and the caller reads its
// result after an accepted run. GUI thread only.
class WidgetDialog : public QDialog, public StyledFrame {
    Q_OBJECT

public:
    // Throws std::invalid_argument for a null widget.
    WidgetDialog(ValidatingWidget* widget, QWidget* parent);
    ~WidgetDialog() override;

    // Hides (true) or shows (false) that button of the button box.
    void hideButton(QDialogButtonBox::StandardButton button, bool hide);

public slots:
    // Keeps the dialog open when the widget refuses its input, or when checking it failed.
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui_WidgetDialog> m_ui;
    // The caller may delete the widget first.
    QPointer<ValidatingWidget> m_widget;
};

} // namespace Gui
} // namespace Ordane
