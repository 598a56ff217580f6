#pragma once

#include <string>
#include <vector>

#include "Sdk/Mintworks/ITranscodingRun.h"
#include "Sdk/Mintworks/ITranscodingRunHost.h"

class TranscoderModel;

// The item model's run side, which the Transcoder owns beside its model and hands to each run: it forwards to the
// model's private run operations, so that only a holder of this object can report a run's progress or result.
// Made and destroyed on the GUI thread; it must not outlive the model. Its calls follow the model's lock rules
// (TranscoderModel.h) and the host's thread rules (ITranscodingRunHost.h).
class TranscoderModelRunHost : public ITranscodingRunHost {
public:
    explicit TranscoderModelRunHost(TranscoderModel& model);
    TranscoderModelRunHost(const TranscoderModelRunHost&) = delete;
    TranscoderModelRunHost& operator=(const TranscoderModelRunHost&) = delete;

    // The run that the model's RemoveItem asks to stop a converting item; null when none runs. GUI thread; a run
    // is set to null before it is destroyed.
    void SetTranscodingRun(ITranscodingRun* run);

    TranscodingRunPlan PlanRun() const override;
    void BeginTranscoding() override;
    void EndTranscoding(bool isSuccess, const std::vector<std::string>& convertedPaths) override;
    bool TakeItemForConversion(const std::string& uid, TranscoderDataItemInfo& item) override;
    bool TakeJoinedItemForConversion(const std::vector<std::string>& memberUids, TranscoderDataItemInfo& joined,
                                     std::vector<TranscoderDataItemInfo>& members) override;
    void ReportUsedAcceleration(const std::string& uid,
                                ITranscoderDataItemInfo::TranscodingAccelerationCapabilities used) override;
    void ReportItemProgress(const std::string& uid, const Ordane::Progress& progress) override;
    void ReportTotalProgress(const Ordane::Progress& progress) override;
    void ReportItemConverted(const std::string& uid, const std::string& outputPath) override;
    void ReportItemFailed(const std::string& uid, const Ordane::Proc::ProcessingError& error,
                          ITranscoderDataItemInfo::TranscodingAccelerationCapabilities usedAcceleration) override;
    void ReportItemStopped(const std::string& uid) override;

private:
    TranscoderModel& m_model;
};
