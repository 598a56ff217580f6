#pragma once

#include <memory>
#include <string>

#include <QTranslator>

namespace Ordane {
namespace Core {

// One message domain's compiled catalogue for one locale, read whole into memory. It never changes once loaded,
// so any number of threads may look keys up at the same time.
class DomainCatalogue {
public:
    // Null when no file exists at the path. Throws IOException when the file exists but cannot be read or is not
    // a Qt translation catalogue. The context is the Qt context that holds the domain's messages.
    static std::shared_ptr<const DomainCatalogue> Load(const std::string& path, const std::string& context);

    DomainCatalogue(const DomainCatalogue&) = delete;
    DomainCatalogue& operator=(const DomainCatalogue&) = delete;

    // The key's UTF-8 text, or an empty string when the catalogue does not hold the key.
    std::string Translate(const std::string& key) const;

private:
    explicit DomainCatalogue(const std::string& context);

    const std::string m_context;
    // The file's bytes: the translator reads them in place, so they live as long as it does.
    std::string m_data;
    QTranslator m_translator;
};

} // namespace Core
} // namespace Ordane
