/*
 * Binds a domain name to a pointer to a manager and passes each lookup on with that name, keeping
 * no text of its own; copies share the manager.
 */
#include "Sdk/Polyglot/DomainLocalizationManager.h"

namespace Ordane {
namespace Core {

DomainLocalizationManager::DomainLocalizationManager(const LocalizationManager& manager, const std::string& domain)
    : m_manager(&manager), m_domain(domain)
{
}

std::string DomainLocalizationManager::Translate(const std::string& key) const
{
    return m_manager->Translate(m_domain, key);
}

DomainLocalizationManager GetLocalizationManagerForDomain(const std::string& domain)
{
    return DomainLocalizationManager(GetLocalizationManager(), domain);
}

} // namespace Core
} // namespace Ordane
