#pragma once

#include <string>

#include "Sdk/Polyglot/LocalizationManager.h"

namespace Ordane {
namespace Core {

// One message domain of a localisation manager, as a value that widgets keep: its lookups follow the manager's
// current locale. Safe on any thread, like the manager, which must outlive it.
class DomainLocalizationManager {
public:
    DomainLocalizationManager(const LocalizationManager& manager, const std::string& domain);

    // The localized UTF-8 text of the key in the domain; the key itself when no catalogue holds it.
    std::string Translate(const std::string& key) const;

private:
    const LocalizationManager* m_manager;
    std::string m_domain;
};

// The domain of the process-wide manager.
DomainLocalizationManager GetLocalizationManagerForDomain(const std::string& domain);

} // namespace Core
} // namespace Ordane
