#pragma once

namespace Ordane {
namespace Proc {
class IThreadJob;
class PlayerCoreImpl;
} // namespace Proc

namespace Testing {

// What the player core's tests reach beyond its interfaces: the job queue and whether the playback threads exist.
// Any thread.
class PlayerCoreTestAccess {
public:
    // Returns once the job thread has run every queued job.
    static void WaitForJobs(Proc::PlayerCoreImpl& core);
    // Queues a job of the test's own after the waiting ones; it replaces none.
    static void QueueJob(Proc::PlayerCoreImpl& core, Proc::IThreadJob* job);
    static bool HasVideoThread(Proc::PlayerCoreImpl& core);
    static bool HasReadThread(Proc::PlayerCoreImpl& core);
    // Sets the video tick event without waiting for the pass it starts.
    static void ArmVideoTick(Proc::PlayerCoreImpl& core);
    // A pause is waiting for the running video pass to end.
    static bool SuspendingVideo(Proc::PlayerCoreImpl& core);
    // Holds the video pass lock on the calling thread, as a running pass does.
    static void LockVideoPass(Proc::PlayerCoreImpl& core);
    static void UnlockVideoPass(Proc::PlayerCoreImpl& core);
};

} // namespace Testing
} // namespace Ordane
