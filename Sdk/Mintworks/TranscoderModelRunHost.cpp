/*
 * Forwards a conversion run's calls to the model, taking no lock and keeping no state but the
 * model reference, so every check and result is the model's. A run calls BeginTranscoding first,
 * then takes and reports its items from several threads, and calls EndTranscoding last.
 */
#include "Sdk/Mintworks/TranscoderModelRunHost.h"

#include "Sdk/Mintworks/TranscoderModel.h"

TranscoderModelRunHost::TranscoderModelRunHost(TranscoderModel& model) : m_model(model) {}

void TranscoderModelRunHost::SetTranscodingRun(ITranscodingRun* run)
{
    m_model.SetTranscodingRun(run);
}

TranscodingRunPlan TranscoderModelRunHost::PlanRun() const
{
    return m_model.PlanRun();
}

void TranscoderModelRunHost::BeginTranscoding()
{
    m_model.BeginTranscoding();
}

// False after a stop or any failed item, while a skipped item alone leaves it true. If the
// scheduler thread cannot start, the run passes false with no paths.
void TranscoderModelRunHost::EndTranscoding(bool isSuccess, const std::vector<std::string>& convertedPaths)
{
    m_model.EndTranscoding(isSuccess, convertedPaths);
}

// On false the run skips the item but still counts its whole weight as done, so the total reaches
// 100.
bool TranscoderModelRunHost::TakeItemForConversion(const std::string& uid, TranscoderDataItemInfo& item)
{
    return m_model.TakeItemForConversion(uid, item);
}

bool TranscoderModelRunHost::TakeJoinedItemForConversion(const std::vector<std::string>& memberUids,
                                                         TranscoderDataItemInfo& joined,
                                                         std::vector<TranscoderDataItemInfo>& members)
{
    return m_model.TakeJoinedItemForConversion(memberUids, joined, members);
}

void TranscoderModelRunHost::ReportUsedAcceleration(const std::string& uid,
                                                    ITranscoderDataItemInfo::TranscodingAccelerationCapabilities used)
{
    m_model.SetTranscodingAccelerationCapabilitiesForItem(uid, used, true);
}

void TranscoderModelRunHost::ReportItemProgress(const std::string& uid, const Ordane::Progress& progress)
{
    m_model.ReportItemProgress(uid, progress);
}

void TranscoderModelRunHost::ReportTotalProgress(const Ordane::Progress& progress)
{
    m_model.ReportTotalProgress(progress);
}

void TranscoderModelRunHost::ReportItemConverted(const std::string& uid, const std::string& outputPath)
{
    m_model.ReportItemConverted(uid, outputPath);
}

// The acceleration is still ACCELERATION_NONE when the item failed before its output file was set
// up.
void TranscoderModelRunHost::ReportItemFailed(
    const std::string& uid, const Ordane::Proc::ProcessingError& error,
    ITranscoderDataItemInfo::TranscodingAccelerationCapabilities usedAcceleration)
{
    m_model.ReportItemFailed(uid, error, usedAcceleration);
}

// A stop raised after the output was committed comes too late: the item is reported converted
// instead.
void TranscoderModelRunHost::ReportItemStopped(const std::string& uid)
{
    m_model.ReportItemStopped(uid);
}
