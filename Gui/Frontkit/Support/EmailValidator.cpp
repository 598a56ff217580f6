#include "Gui/Frontkit/Support/EmailValidator.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace Ordane {
namespace Gui {

QValidator* GetEmailValidator(QObject* parent)
{
    static const QRegularExpression pattern(QStringLiteral(
        "[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+"
        "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?"));
    return new QRegularExpressionValidator(pattern, parent);
}

} // namespace Gui
} // namespace Ordane
