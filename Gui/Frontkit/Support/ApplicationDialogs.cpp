#include "Gui/Frontkit/Support/ApplicationDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Support/EmailDialog.h"

namespace Ordane {
namespace Gui {

int ApplicationDialogs::RunSignUp(QWidget* parent)
{
    EmailDialog dialog(parent);
    return dialog.exec();
}

void ApplicationDialogs::ShowUnhandledExceptionAlert()
{
    // The application's own text: its translation stays in the application's context.
    AlertBox::exec(AlertBox::Error, QString(),
                   QApplication::tr("An unexpected error has occurred. The details have been written to the log."),
                   QMessageBox::Ok);
}

} // namespace Gui
} // namespace Ordane
