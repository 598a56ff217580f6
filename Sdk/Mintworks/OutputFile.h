#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "Sdk/Mintworks/RunOutputNames.h"

// The file one conversion writes, and the one place that decides its final name. It is written under a hidden
// temporary name in the destination folder and only renamed to its real name once complete, so a stopped or failed
// conversion never leaves a partial file and never replaces anything. The kept files (the user's sources) and the
// run's earlier outputs are never replaced, and with overwriting off no existing file is; with it on only the
// destination itself is, when it is a file: a folder of that name, there when the conversion starts, is kept, and
// the output takes a numbered name as without overwriting. The temporary file stays locked (flock) while its
// OutputFile lives, so that another run can tell it from one that a killed program left (RemoveStaleTemporaryFiles);
// the lock is advisory and keeps no one from writing or renaming the file.
// Used by one thread (the item's conversion worker); the items of one run share its RunOutputNames.
class OutputFile {
public:
    // Attempts at a free temporary name before the folder counts as unwritable.
    static constexpr int MAX_TEMPORARY_NAME_ATTEMPTS = 100;
    // Numbered names "name (n).ext" tried before the output counts as impossible to name.
    static constexpr int MAX_NUMBERED_NAMES = 10000;

    // Creates the destination folder when missing and an empty temporary file in it, locked (UTF-8 paths). Throws
    // Ordane::Proc::TranscodingException CAN_NOT_CREATE_OUTPUT_FILE, also for a relative destination.
    OutputFile(const std::string& destinationPath, const std::vector<std::string>& kept, bool overwrite);
    // Removes the temporary file unless it was committed, and releases its lock.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& GetTemporaryPath() const { return m_temporaryPath; }

    // Gives the complete file its name: the destination path, or with overwriting off (or when the destination is
    // a kept file, one of the run's names or a folder) the first free NumberedPath; under the run's lock, so that
    // two items of the run never take the same name. Answers that path and adds it to the run's names. Throws
    // Ordane::Proc::TranscodingException CAN_NOT_CREATE_OUTPUT_FILE; the temporary file is then still removed by
    // the destructor.
    std::string Commit(RunOutputNames& run);

    // The destination path numbered n (from 1 on): "folder/name (n).ext", the name shortened (between UTF-8
    // characters) to fit the limit. A pure function of its arguments, any thread.
    static std::string NumberedPath(const std::string& destinationPath, int n, std::size_t nameLimit = NAME_MAX);

    // The longest file name (bytes) the folder takes (pathconf), asked of the nearest folder above it that exists;
    // NAME_MAX when it does not tell. Any thread.
    static std::size_t NameLimit(const std::string& folder);

    // Removes from the folder the temporary files that no OutputFile holds locked: those a killed program left.
    // Only regular files (never links) with exactly the temporary names OutputFile gives; a relative folder is
    // left alone. Never throws; what cannot be removed is logged. Any thread.
    static void RemoveStaleTemporaryFiles(const std::string& folder);

private:
    bool IsKept(const std::string& path, const std::vector<std::string>& given) const;
    // Renames the temporary file to path, replacing a file there only when asked; false when path exists and is
    // not to be replaced.
    bool MoveTo(const std::string& path, bool replace) const;

    const std::string m_destinationPath;
    const std::vector<std::string> m_kept;
    // Overwriting asked for, and a file (or nothing) at the destination when the conversion starts.
    const bool m_overwrite;
    std::string m_temporaryPath;
    // The open temporary file, which holds its lock.
    int m_lock = -1;
    bool m_committed = false;
};
