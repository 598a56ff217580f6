#pragma once

#include <mutex>
#include <string>
#include <vector>

// The final names that one run's outputs were given, shared by the OutputFiles of its items: OutputFile::Commit
// decides each name under its lock and adds it here, so every name given counts as kept for the commits after it,
// also with overwriting on. Any thread.
class RunOutputNames {
public:
    RunOutputNames() = default;
    RunOutputNames(const RunOutputNames&) = delete;
    RunOutputNames& operator=(const RunOutputNames&) = delete;

    // In the order they were given.
    std::vector<std::string> GetNames() const;

private:
    friend class OutputFile;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_names;  // guarded by m_mutex
};
