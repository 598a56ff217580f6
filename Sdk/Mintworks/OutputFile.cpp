#include "Sdk/Mintworks/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <glog/logging.h>

#include "Sdk/Mintworks/OutputNaming.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace fs = boost::filesystem;

namespace {

// The temporary name keeps this much of the real one, so that with its suffix it stays within NAME_MAX.
const std::size_t kTemporaryNameKept = 200;
// A temporary name is "." + the kept name + the marker + random letters.
const char kTemporaryMarker[] = ".part-";
const char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const std::size_t kRandomLength = 6;

[[noreturn]] void Fail(const std::string& message, int error)
{
    Ordane::Proc::ThrowTranscodingError(Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE, "",
                                        message + ": " + std::strerror(error));
}

std::string RandomSuffix()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kRandomLetters) - 2);
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        suffix += kRandomLetters[pick(generator)];
    return suffix;
}

// Exactly a name the constructor gives: hidden, a kept name, the marker and the random letters.
bool IsTemporaryName(const std::string& name)
{
    const std::size_t marker = sizeof(kTemporaryMarker) - 1;
    if (name.size() < 2 + marker + kRandomLength || name[0] != '.')
        return false;
    const std::size_t letters = name.size() - kRandomLength;
    return name.compare(letters - marker, marker, kTemporaryMarker) == 0 &&
           name.find_first_not_of(kRandomLetters, letters) == std::string::npos;
}

bool IsSameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The open file is still the one that has that name.
bool IsNamed(int fd, int directory, const std::string& name)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           IsSameInode(opened, named);
}

// A file system without locks answers false: it keeps its temporary files, since no clean-up can tell them apart.
bool Lock(int fd, int operation)
{
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Removes the named file when no run holds it locked; checked on the open file, so a link or a device is never
// followed or opened.
void RemoveIfStale(int directory, const std::string& folder, const std::string& name)
{
    struct stat named;
    if (::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened;
    // The name is checked again under the lock: the file may have been replaced since it was looked at.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && Lock(fd, LOCK_EX | LOCK_NB) &&
        IsNamed(fd, directory, name)) {
        if (::unlinkat(directory, name.c_str(), 0) == 0)
            LOG(INFO) << "Removed the partial output [" << folder << "/" << name << "] of a run that ended unfinished";
        else
            LOG(WARNING) << "The partial output [" << folder << "/" << name
                         << "] of a run that ended unfinished cannot be removed: " << std::strerror(errno);
    }
    ::close(fd);
}

// A folder, or a link to one: no file that overwriting could replace.
bool IsFolder(const std::string& path)
{
    boost::system::error_code error;
    return fs::is_directory(path, error);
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
    : m_destinationPath(destinationPath), m_kept(kept), m_overwrite(overwrite && !IsFolder(destinationPath))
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
    // Within the folder's limit too, however short it is.
    const std::size_t added = 1 + sizeof(kTemporaryMarker) - 1 + kRandomLength;
    const std::size_t limit = NameLimit(folder.string());
    const std::size_t room = std::max<std::size_t>(1, std::min(kTemporaryNameKept, limit > added ? limit - added : 1));
    const std::string stem = "." + Utf8Prefix(destination.filename().string(), room) + kTemporaryMarker;
    for (int attempt = 0; attempt < MAX_TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        const std::string path = (folder / (stem + RandomSuffix())).string();
        // 0666 as any new file, narrowed by the user's umask (mkstemp would make it 0600).
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            Fail("No file can be created in the destination folder [" + folder.string() + "]", errno);
        if (fd < 0)
            continue;
        // Another run's clean-up may have removed the file before it was locked; then another name is tried.
        Lock(fd, LOCK_EX);
        if (IsNamed(fd, AT_FDCWD, path)) {
            m_lock = fd;
            m_temporaryPath = path;
            return;
        }
        ::close(fd);
    }
    Fail("No free temporary name in the destination folder [" + folder.string() + "]", EEXIST);
}

OutputFile::~OutputFile()
{
    if (!m_committed && ::unlink(m_temporaryPath.c_str()) != 0 && errno != ENOENT)
        LOG(WARNING) << "The partial output [" << m_temporaryPath << "] cannot be removed: " << std::strerror(errno);
    ::close(m_lock);
}

std::string OutputFile::Commit(RunOutputNames& run)
{
    // The data reaches the disk before the name does, so a crash never leaves an empty file in place of an old one.
    const int fd = ::open(m_temporaryPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        Fail("The output [" + m_destinationPath + "] cannot be written to the disk", error);
    }
    ::close(fd);
    const fs::path destination(m_destinationPath);
    const std::size_t limit = NameLimit(destination.parent_path().string());
    // The model fits the name it gives; a folder whose limit changed since still takes one.
    const std::string fitted =
        (destination.parent_path() /
         FittedFileName(destination.stem().string(), destination.extension().string(), limit))
            .string();
    std::lock_guard<std::mutex> lock(run.m_mutex);
    for (int n = 0; n <= MAX_NUMBERED_NAMES; ++n) {
        const std::string path = n == 0 ? fitted : NumberedPath(m_destinationPath, n, limit);
        // Overwriting replaces the destination itself only, never another file that has a numbered name.
        if (!IsKept(path, run.m_names) && MoveTo(path, m_overwrite && n == 0)) {
            m_committed = true;
            run.m_names.push_back(path);
            return path;
        }
    }
    Fail("No free name for the output [" + m_destinationPath + "]", EEXIST);
}

std::string OutputFile::NumberedPath(const std::string& destinationPath, int n, std::size_t nameLimit)
{
    const fs::path destination(destinationPath);
    const std::string number = " (" + std::to_string(n) + ")" + destination.extension().string();
    // A name that fills the limit already still gets numbered ones.
    return (destination.parent_path() / FittedFileName(destination.stem().string(), number, nameLimit)).string();
}

std::size_t OutputFile::NameLimit(const std::string& folder)
{
    fs::path existing(folder);
    boost::system::error_code error;
    while (!existing.empty() && !fs::is_directory(existing, error))
        existing = existing.parent_path();
    const long limit = existing.empty() ? -1 : ::pathconf(existing.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

void OutputFile::RemoveStaleTemporaryFiles(const std::string& folder)
{
    if (!fs::path(folder).is_absolute())
        return;
    // Opened once, so every name is looked up in the same folder even if its path is changed meanwhile.
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    DIR* entries = ::fdopendir(directory);
    if (!entries) {
        ::close(directory);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (IsTemporaryName(entry->d_name))
            names.push_back(entry->d_name);
    }
    for (const std::string& name : names)
        RemoveIfStale(directory, folder, name);
    ::closedir(entries);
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
