#pragma once

#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <string>

#include "Sdk/Polyglot/Languages.h"

namespace Ordane {
namespace Core {

class DomainCatalogue;

// The process's message domains: engine texts (codec and format names, language names, preset texts) looked up
// by key in the current interface language. Catalogues are read from <localisation folder>/<locale>/.
// Safe on any thread.
//
// A domain's catalogue for a locale is the compiled Qt translation file
//     <localisation folder>/<locale>/<domain>.domain_<locale>.qm    (resources/locales/ru_RU/core.domain_ru_RU.qm)
// whose messages sit in the Qt context named as the domain, each with its key as source text. The ".domain" part
// keeps these files apart from the interface components' <component>_<locale>.qm catalogues in the same folders.
// Catalogues are read into this manager and never installed into the application, so no QCoreApplication is
// needed.
//
// A key the catalogue lacks answers itself, and so does every key of a domain that was never loaded, of a domain
// loaded before any localisation folder was set, and of a domain whose catalogue file is missing or damaged; such
// a file is logged as a WARNING once.
//
// Locale ids and domain names become parts of file paths: SetLocale and LoadDomain refuse an empty name, ".", ".."
// and a name holding a "/" or a NUL with std::invalid_argument.
class LocalizationManager {
public:
    // The folder holding one sub-folder per locale id; reloads the loaded domains.
    void SetLocalizationPath(const std::string& folder);
    // A locale id such as "ru_RU"; reloads the loaded domains.
    void SetLocale(const std::string& locale);
    std::string GetLocale() const;
    // Loads the domain's catalogue for the current locale (and again on every later change of locale).
    void LoadDomain(const std::string& domain);
    // The localized UTF-8 text of the key in the domain; the key itself when no catalogue holds it.
    std::string Translate(const std::string& domain, const std::string& key) const;

private:
    // LoadCatalogue for every loaded domain; m_mutex held exclusively.
    void ReloadDomains();
    // Reads the domain's catalogue for the current folder and locale into m_catalogues; m_mutex held exclusively.
    void LoadCatalogue(const std::string& domain);

    // Guards every member below: shared by lookups, exclusive while a setter or LoadDomain reads catalogues.
    mutable std::shared_mutex m_mutex;
    std::string m_folder;
    // English until the interface sets its language.
    std::string m_locale = LANGUAGE_EN_US;
    // The loaded domains; null where no catalogue could be read.
    std::map<std::string, std::shared_ptr<const DomainCatalogue>> m_catalogues;
    // Catalogue files already reported missing or damaged.
    std::set<std::string> m_reportedFiles;
};

// The process-wide manager.
LocalizationManager& GetLocalizationManager();

} // namespace Core
} // namespace Ordane
