/*
 * Answers text lookups from a map of catalogues, one per domain, that is refilled whenever the
 * folder or locale changes. A change holds the mutex exclusively until the affected files are
 * read, so a lookup under the shared lock never meets a half-done reload. Folder, locale and
 * domains may be set in any order.
 */
#include "Sdk/Polyglot/LocalizationManager.h"

#include <mutex>
#include <stdexcept>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Polyglot/DomainCatalogue.h"

namespace Ordane {
namespace Core {

namespace {

void CheckName(const std::string& what, const std::string& name)
{
    // The explicit length 2 keeps the NUL in the search set; without it the literal would end
    // after the slash.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Invalid " + what + " [" + name + "]")));
}

} // namespace

void LocalizationManager::SetLocalizationPath(const std::string& folder)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_folder = folder;
    ReloadDomains();
}

void LocalizationManager::SetLocale(const std::string& locale)
{
    // Checked before anything is assigned, so a refused id leaves the locale and the catalogues as
    // they were.
    CheckName("locale id", locale);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_locale = locale;
    ReloadDomains();
}

std::string LocalizationManager::GetLocale() const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_locale;
}

void LocalizationManager::LoadDomain(const std::string& domain)
{
    CheckName("message domain", domain);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    LoadCatalogue(domain);
}

std::string LocalizationManager::Translate(const std::string& domain, const std::string& key) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    const auto entry = m_catalogues.find(domain);
    if (entry == m_catalogues.end() || !entry->second)
        return key;
    const std::string text = entry->second->Translate(key);
    // An empty text counts as missing, so the caller gets the key instead of a blank.
    return text.empty() ? key : text;
}

void LocalizationManager::ReloadDomains()
{
    // LoadCatalogue finds each of these entries already present, so it inserts nothing and the
    // loop's iterator stays valid.
    for (const auto& entry : m_catalogues)
        LoadCatalogue(entry.first);
}

void LocalizationManager::LoadCatalogue(const std::string& domain)
{
    // Creates the entry on first use, which is what makes later reloads include the domain even if
    // its file can't be read. The reset that follows keeps a failed read from leaving the previous
    // locale's texts.
    std::shared_ptr<const DomainCatalogue>& catalogue = m_catalogues[domain];
    catalogue.reset();
    // Without a folder there is nothing to look for yet; setting one loads the domain.
    if (m_folder.empty())
        return;
    const std::string separator = m_folder.back() == '/' ? "" : "/";
    const std::string path = m_folder + separator + m_locale + "/" + domain + ".domain_" + m_locale + ".qm";
    std::string warning;
    try {
        catalogue = DomainCatalogue::Load(path, domain);
        if (!catalogue)
            warning = "The catalogue [" + path + "] doesn't exist";
    } catch (const IOException& e) {
        warning = e.what();
    }
    // insert reports true just for a path new to the set, so repeated reloads of one bad file log
    // once.
    if (!warning.empty() && m_reportedFiles.insert(path).second)
        LOG(WARNING) << warning << "; the keys of the message domain [" << domain << "] answer themselves.";
}

LocalizationManager& GetLocalizationManager()
{
    // Never destroyed: detached engine threads may still look texts up while the process exits.
    static LocalizationManager* const manager = new LocalizationManager;
    return *manager;
}

} // namespace Core
} // namespace Ordane
