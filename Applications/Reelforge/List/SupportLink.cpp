/*
 * Builds rich text around a mailto link to the support address read from the application's
 * customization settings, and falls back to a text without a link when that address is empty.
 */
#include "Applications/Reelforge/List/SupportLink.h"

#include <string>

#include <QCoreApplication>
#include <QVariant>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/CustomizationManager.h"

namespace {

QString SupportMail()
{
    const auto* application = qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
    if (!application || !application->GetCustomizationManager())
        return QString();
    return Ordane::Gui::Utf8ToQString(application->GetCustomizationManager()->GetValueWithDefault<std::string>(
        Ordane::Gui::CustomizationManager::SUPPORT_MAIL, std::string()));
}

} // namespace

QString LinkStyle()
{
    return qApp ? qApp->property("linkStyle").toString() : QString();
}

QString WithSupportLink(const QString& before, const QString& after, const QString& withoutAddress)
{
    const QString mail = SupportMail();
    if (mail.isEmpty())
        return withoutAddress;
    const QString escaped = mail.toHtmlEscaped();
    // The two-argument arg() fills both places of %1 in one pass, so a percent sign and digit
    // inside the address or the style are not taken for a marker.
    const QString link = QStringLiteral("<a href='mailto:%1' style=\"%2\">%1</a>").arg(escaped, LinkStyle());
    return before + link + after;
}
