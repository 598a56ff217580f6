#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Progress.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscodingRunPlan.h"
#include "Sdk/Pipeworks/ProcessingError.h"

// The item model as a conversion run sees it: what the run converts, the items it takes and its reports. The
// Transcoder hands it to its run (TranscoderModelRunHost); the model's public face has none of these calls, so the
// list's callers cannot take items or report a run's progress or result.
//
// Threads and locks:
// - PlanRun and BeginTranscoding are called on the GUI thread while the run is made and started; the other calls on
//   the run's worker (EndTranscoding on the GUI thread when the worker cannot be started).
// - Each call takes the model's lock for one step and reports its changes to the model's handlers once that lock is
//   released, before it returns: a handler may call the model, or Stop and StopItem of the run. The caller holds no
//   lock of the run.
class ITranscodingRunHost {
public:
    // The checked items to convert, their durations and the user's files, in one locked pass.
    virtual TranscodingRunPlan PlanRun() const = 0;
    // Sets the Transcoding bit of the model's status word.
    virtual void BeginTranscoding() = 0;
    // Clears it, reporting OnAllTranscodingCompleted(isSuccess, convertedPaths) first.
    virtual void EndTranscoding(bool isSuccess, const std::vector<std::string>& convertedPaths) = 0;

    // A consistent copy of an item that can be converted, which becomes CONVERTING with its effective preset kept
    // until it leaves that status; false (item untouched) for an unknown, unanalysed, failed-to-open or converting
    // item.
    virtual bool TakeItemForConversion(const std::string& uid, TranscoderDataItemInfo& item) = 0;
    // The joined item, which becomes CONVERTING with the general preset kept, and copies of the given members that
    // are still checked and can be converted, in list order; false (nothing touched) outside join mode or while
    // the joined item converts. The members themselves are left as they are.
    virtual bool TakeJoinedItemForConversion(const std::vector<std::string>& memberUids,
                                             TranscoderDataItemInfo& joined,
                                             std::vector<TranscoderDataItemInfo>& members) = 0;

    // These reports also take the joined item's uid.
    // The kind of acceleration the item's conversion uses, which the error texts read.
    virtual void ReportUsedAcceleration(const std::string& uid,
                                        ITranscoderDataItemInfo::TranscodingAccelerationCapabilities used) = 0;
    // Reports for an item that is no longer CONVERTING (removed, say) are ignored.
    virtual void ReportItemProgress(const std::string& uid, const Ordane::Progress& progress) = 0;
    virtual void ReportTotalProgress(const Ordane::Progress& progress) = 0;
    // outputPath: the name the output file was given, which the item shows from now on.
    virtual void ReportItemConverted(const std::string& uid, const std::string& outputPath) = 0;
    virtual void ReportItemFailed(const std::string& uid, const Ordane::Proc::ProcessingError& error,
                                  ITranscoderDataItemInfo::TranscodingAccelerationCapabilities usedAcceleration) = 0;
    // Back to READY.
    virtual void ReportItemStopped(const std::string& uid) = 0;

    virtual ~ITranscodingRunHost() = default;
};
