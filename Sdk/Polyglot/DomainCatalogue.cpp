/*
 * Loads a compiled Qt catalogue and looks messages up in it. Load checks the path, reads the bytes
 * into the object and lets the translator parse them there; the object is handed out as const only
 * once that has succeeded. An absent file gives null, while other failures throw with the path in
 * the message, so callers can tell a missing catalogue from a broken one.
 */
#include "Sdk/Polyglot/DomainCatalogue.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include <sys/stat.h>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Core {

namespace {

[[noreturn]] void ThrowCatalogueError(const std::string& what, const std::string& path)
{
    BOOST_THROW_EXCEPTION(AddStack(IOException() << TagDescription(what + " [" + path + "]")));
}

} // namespace

DomainCatalogue::DomainCatalogue(const std::string& context) : m_context(context)
{
}

std::shared_ptr<const DomainCatalogue> DomainCatalogue::Load(const std::string& path, const std::string& context)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        // ENOTDIR means that a parent in the path is no directory, so the file can't exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return nullptr;
        ThrowCatalogueError(std::string("Cannot reach the catalogue file [") + std::strerror(errno) + "]", path);
    }
    // Opening a directory or a pipe as a stream could succeed and then fail or block while
    // reading.
    if (!S_ISREG(status.st_mode))
        ThrowCatalogueError("The catalogue is not a regular file", path);

    std::ifstream file(path, std::ios::binary);
    if (!file)
        ThrowCatalogueError("Cannot open the catalogue file for reading", path);
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<DomainCatalogue> catalogue(new DomainCatalogue(context));
    catalogue->m_data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad())
        ThrowCatalogueError("Cannot read the catalogue file", path);
    // QTranslator takes the size as an int.
    if (catalogue->m_data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
        || !catalogue->m_translator.load(reinterpret_cast<const uchar*>(catalogue->m_data.data()),
                                         static_cast<int>(catalogue->m_data.size())))
        ThrowCatalogueError("The file is not a Qt translation catalogue", path);
    return catalogue;
}

std::string DomainCatalogue::Translate(const std::string& key) const
{
    // Qt reads the key up to its first NUL; a key holding one is not a key of any catalogue.
    if (key.find('\0') != std::string::npos)
        return std::string();
    // For an unknown key Qt answers a null string, which converts to an empty one.
    return m_translator.translate(m_context.c_str(), key.c_str()).toUtf8().toStdString();
}

} // namespace Core
} // namespace Ordane
