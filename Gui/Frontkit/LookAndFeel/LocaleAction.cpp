/*
 * Builds a language menu entry whose caption is looked up once, at construction, so a later
 * language change shows only in entries built anew.
 */
#include "Gui/Frontkit/LookAndFeel/LocaleAction.h"

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

namespace Ordane {
namespace Gui {

LocaleAction::LocaleAction(const std::string& locale, QObject* parent, LookAndFeelManager*)
    : QAction(Utf8ToQString(locale), parent), m_locale(locale)
{
    setText(Utf8ToQString(Core::GetLocalizationManagerForDomain(Core::CORE_MESSAGE_DOMAIN).Translate(locale)));
}

const std::string& LocaleAction::GetLocale() const
{
    return m_locale;
}

// Matches the factory parameter of PopulateMenu, which takes this function's address.
QAction* CreateLocaleAction(const std::string& locale, QObject* parent, LookAndFeelManager* manager)
{
    return new LocaleAction(locale, parent, manager);
}

} // namespace Gui
} // namespace Ordane
