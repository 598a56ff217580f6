#include "Sdk/Mintworks/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <glog/logging.h>

#include "Sdk/Pipeworks/TranscodingException.h"

namespace fs = boost::filesystem;

namespace {

// The temporary name keeps this much of the real one, so that with its suffix it stays within NAME_MAX.
const std::size_t kTemporaryNameKept = 200;

// At most that many leading bytes of the name, cut between UTF-8 characters.
std::string Utf8Prefix(const std::string& name, std::size_t bytes)
{
    if (name.size() <= bytes)
        return name;
    while (bytes > 0 && (static_cast<unsigned char>(name[bytes]) & 0xC0) == 0x80)
        --bytes;
    return name.substr(0, bytes);
}

[[noreturn]] void Fail(const std::string& message, int error)
{
    Ordane::Proc::ThrowTranscodingError(Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE, "",
                                        message + ": " + std::strerror(error));
}

std::string RandomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[pick(generator)];
    return suffix;
}

// The same file by its resolved path or, for files that exist, by device and inode (hard links, bind mounts).
bool IsSameFile(const std::string& a, const std::string& b)
{
    boost::system::error_code errorA, errorB;
    const fs::path canonicalA = fs::weakly_canonical(a, errorA);
    const fs::path canonicalB = fs::weakly_canonical(b, errorB);
    if (!errorA && !errorB && canonicalA == canonicalB)
        return true;
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

OutputFile::OutputFile(const std::string& destinationPath, const std::vector<std::string>& kept, bool overwrite)
    : m_destinationPath(destinationPath), m_kept(kept), m_overwrite(overwrite)
{
    const fs::path destination(destinationPath);
    // Never wherever the process happens to run.
    if (!destination.is_absolute())
        Ordane::Proc::ThrowTranscodingError(Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE, "",
                                            "The output [" + destinationPath + "] names no destination folder");
    const fs::path folder = destination.parent_path();
    boost::system::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Ordane::Proc::ThrowTranscodingError(Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE, "",
                                            "The destination folder [" + folder.string() +
                                                "] cannot be created: " + error.message());
    const std::string stem = "." + Utf8Prefix(destination.filename().string(), kTemporaryNameKept) + ".part-";
    for (int attempt = 0; attempt < MAX_TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        const std::string path = (folder / (stem + RandomSuffix())).string();
        // 0666 as any new file, narrowed by the user's umask (mkstemp would make it 0600).
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_temporaryPath = path;
            return;
        }
        if (errno != EEXIST)
            Fail("No file can be created in the destination folder [" + folder.string() + "]", errno);
    }
    Fail("No free temporary name in the destination folder [" + folder.string() + "]", EEXIST);
}

OutputFile::~OutputFile()
{
    if (!m_committed && ::unlink(m_temporaryPath.c_str()) != 0 && errno != ENOENT)
        LOG(WARNING) << "The partial output [" << m_temporaryPath << "] cannot be removed: " << std::strerror(errno);
}

std::string OutputFile::Commit(RunOutputNames& run)
{
    // The data reaches the disk before the name does, so a crash never leaves an empty file in place of an old one.
    const int fd = ::open(m_temporaryPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        Fail("The output [" + m_temporaryPath + "] cannot be written to the disk", error);
    }
    ::close(fd);
    std::lock_guard<std::mutex> lock(run.m_mutex);
    for (int n = 0; n <= MAX_NUMBERED_NAMES; ++n) {
        const std::string path = n == 0 ? m_destinationPath : NumberedPath(m_destinationPath, n);
        // Overwriting replaces the destination itself only, never another file that has a numbered name.
        if (!IsKept(path, run.m_names) && MoveTo(path, m_overwrite && n == 0)) {
            m_committed = true;
            run.m_names.push_back(path);
            return path;
        }
    }
    Fail("No free name for the output [" + m_destinationPath + "]", EEXIST);
}

std::string OutputFile::NumberedPath(const std::string& destinationPath, int n)
{
    const fs::path destination(destinationPath);
    const std::string number = " (" + std::to_string(n) + ")" + destination.extension().string();
    // A name that fills NAME_MAX already still gets numbered ones.
    const std::size_t room = number.size() < NAME_MAX ? NAME_MAX - number.size() : 0;
    return (destination.parent_path() / (Utf8Prefix(destination.stem().string(), room) + number)).string();
}

bool OutputFile::IsKept(const std::string& path, const std::vector<std::string>& given) const
{
    const auto same = [&path](const std::string& kept) { return IsSameFile(path, kept); };
    return std::any_of(m_kept.begin(), m_kept.end(), same) || std::any_of(given.begin(), given.end(), same);
}

bool OutputFile::MoveTo(const std::string& path, bool replace) const
{
    if (replace) {
        if (std::rename(m_temporaryPath.c_str(), path.c_str()) != 0)
            Fail("The output cannot be named [" + path + "]", errno);
        return true;
    }
    // Checked and renamed in one step, so a file that appears meanwhile is kept too.
    if (::renameat2(AT_FDCWD, m_temporaryPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL)
        Fail("The output cannot be named [" + path + "]", errno);
    // A file system without that rename: a hard link is made only where no file is.
    if (::link(m_temporaryPath.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        Fail("The output cannot be named [" + path + "]", errno);
    }
    if (::unlink(m_temporaryPath.c_str()) != 0)
        LOG(WARNING) << "The temporary output [" << m_temporaryPath << "] cannot be removed: " << std::strerror(errno);
    return true;
}
