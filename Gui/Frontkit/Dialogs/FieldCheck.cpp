/*
 * Marks form fields as valid or invalid in the order given and answers whether all passed; an
 * empty list passes.
 */
#include "Gui/Frontkit/Dialogs/FieldCheck.h"

#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace Ordane {
namespace Gui {

bool ApplyFieldChecks(std::initializer_list<FieldCheck> checks)
{
    bool allValid = true;
    for (const FieldCheck& check : checks) {
        check.field->setProperty("state", check.valid ? "valid" : "invalid");
        // Here allValid still covers only the earlier fields, so it must be updated after this
        // test for the first failure to show its message.
        if (!check.valid && allValid) {
            check.field->setAttribute(Qt::WA_AlwaysShowToolTips);
            check.field->setToolTip(check.message);
            QToolTip::showText(check.field->mapToGlobal(QPoint(0, 0)), check.message, check.field);
        }
        allValid = allValid && check.valid;
        check.field->style()->unpolish(check.field);
        check.field->style()->polish(check.field);
        check.field->update();
    }
    return allValid;
}

} // namespace Gui
} // namespace Ordane
