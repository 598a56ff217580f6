/*
 * Keeps one folder string for the whole process behind a mutex.
 */
#include "Sdk/Io/ResourcesFolder.h"

#include <mutex>

namespace Ordane {
namespace Core {

namespace {

std::mutex g_mutex;
std::string g_override;

} // namespace

void SetResourcesFolderOverride(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = folder;
}

std::string GetResourcesFolderOverride()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The copy is made before the lock is released, so a concurrent set can't disturb it.
    return g_override;
}

} // namespace Core
} // namespace Ordane
