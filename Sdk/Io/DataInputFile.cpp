/*
 * Reads a file through a POSIX descriptor. Create opens and checks it before any object exists, so
 * a constructed stream always has an open descriptor, which its destructor closes. Failures from
 * opening and reading meet in one helper that puts the path and the system's reason into an
 * IOException.
 */
#include "Sdk/Io/DataInputFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Core {

namespace {

// Takes the error as a value because later calls may overwrite errno. A folder gives "Cannot open
// the file for reading [/tmp] [Is a directory]".
[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path, int error)
{
    BOOST_THROW_EXCEPTION(AddStack(IOException() << TagDescription(what + " [" + path + "] [" + std::strerror(error)
                                                                   + "]")));
}

} // namespace

DataInputFile::DataInputFile(int descriptor, const std::string& path) : m_descriptor(descriptor), m_path(path)
{
}

DataInputFile::~DataInputFile()
{
    ::close(m_descriptor);
}

boost::intrusive_ptr<IDataInput> DataInputFile::Create(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowFileError("Cannot open the file for reading", path, errno);
    struct stat status;
    int error = 0;
    // Linux lets a folder be opened read-only and fails only at the read, so it is refused here.
    if (::fstat(descriptor, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    // No object owns the descriptor yet, so it is closed by hand before the throw; error was saved
    // earlier because close may change errno.
    if (error != 0) {
        ::close(descriptor);
        ThrowFileError("Cannot open the file for reading", path, error);
    }
    return new DataInputFile(descriptor, path);
}

std::size_t DataInputFile::Read(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(m_descriptor, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        // A signal that interrupts the read before any data arrives is no failure, so the read is
        // repeated.
        if (errno != EINTR)
            ThrowFileError("Cannot read the file", m_path, errno);
    }
}

} // namespace Core
} // namespace Ordane
