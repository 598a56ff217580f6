/*
 * Keeps the last reported state of each exporter for one file and reduces them to a single state
 * by a fixed precedence.
 */
#include "Applications/Reelforge/Export/ExporterTask.h"

#include <algorithm>

#include <glog/logging.h>

ExporterTask::ExporterTask(const std::string& itemUid, const std::string& destinationPath)
    : m_itemUid(itemUid), m_destinationPath(destinationPath)
{
    LOG(INFO) << "Creating new export task for file " << m_destinationPath;
}

void ExporterTask::SetState(int exporterId, State state)
{
    m_states[exporterId] = state;
    LOG(INFO) << "Export status for file " << m_destinationPath << " changes to " << static_cast<int>(state)
              << "; Exporter Id: " << exporterId;
}

int ExporterTask::GetState(int exporterId) const
{
    const auto found = m_states.constFind(exporterId);
    return found == m_states.cend() ? 0 : *found;
}

ExporterTask::State ExporterTask::GetState() const
{
    const auto any = [this](State state) {
        return std::find(m_states.cbegin(), m_states.cend(), state) != m_states.cend();
    };
    // The order of these tests is the precedence: Done with InProgress gives InProgress, Done with
    // Failed gives Failed, and Skipped alone falls through to Done.
    if (any(InProgress))
        return InProgress;
    if (any(Failed))
        return Failed;
    return Done;
}
