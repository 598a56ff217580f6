/*
 * Copies the names under the lock, so later commits leave the caller's list unchanged.
 */
#include "Sdk/Mintworks/RunOutputNames.h"

std::vector<std::string> RunOutputNames::GetNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_names;
}
