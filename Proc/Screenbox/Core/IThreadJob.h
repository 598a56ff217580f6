#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// A unit of work for a job executor. The executor owns a job from the moment it accepts it (and a job it refuses,
// see CJobExecutor::SetJob) and ends it with Release, after running or dropping it.
class IThreadJob {
public:
    virtual ~IThreadJob() = default;
    // Destroys the job.
    virtual void Release() = 0;
    // Runs on the executor's thread; may throw, the executor drops whatever leaves it.
    virtual void DoJob() = 0;
    // The job's kind: jobs of one kind may replace each other while they wait.
    virtual std::string GetGUID() const = 0;
    // Given by the executor when it queues the job, under its queue lock; 0 before.
    virtual unsigned long GetJobInstanceId() const = 0;
    virtual void SetJobInstanceId(const unsigned long& instanceId) = 0;
    // Asked of a waiting job when a new job of its kind arrives: true lets the new one take its place.
    virtual bool CanBeReplaced(IThreadJob* newJob) = 0;
};

} // namespace Proc
} // namespace Ordane
