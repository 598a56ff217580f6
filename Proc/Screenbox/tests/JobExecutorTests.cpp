/*
 * Tests the player's two job executors on real job threads: CJobExecutor runs jobs in queue order,
 * CJobPriorityExecutor by priority. Where the queue's state matters, a gate job blocks the job
 * thread while the test queues, moves or cancels jobs behind it; opening the gate lets them run.
 * JobLog records what ran and what was released, so a case can check both order and ownership.
 * SetJob takes ownership even when it refuses a job, so a test may use a job's pointer afterwards
 * only while the job is known to be waiting or running.
 */
#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/thread/exceptions.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/Core/CJobExecutor.h"
#include "Proc/Screenbox/Core/CJobPriorityExecutor.h"
#include "Proc/Screenbox/Core/PlayControlJob.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/SetImageJob.h"
#include "Proc/Screenbox/Core/SetPositionJob.h"
#include "Proc/Screenbox/Core/SetStreamAudioJob.h"
#include "Proc/Screenbox/Core/SetStreamVideoJob.h"
#include "Proc/Screenbox/Core/SetStreamsJob.h"
#include "Proc/Screenbox/Core/StopInternalJob.h"
#include "Proc/Screenbox/Core/ThreadJobBase.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Screenbox/tests/RecordingJobTarget.h"
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::FakeAudioStream;
using Ordane::Testing::FakeVideoStream;
using Ordane::Testing::RecordingJobTarget;
using Proc::IThreadJob;
using Proc::PLAYER_INFINITE;
using Proc::PLAYER_WAIT_SIGNALED;
using Proc::PlayerEvent;
using Proc::PlayerSetEvent;
using Proc::PlayerWaitForSingleObject;

namespace {

typedef std::vector<std::string> Names;

// What the test jobs did, in order; written on the job thread and the releasing threads.
class JobLog {
public:
    // The two lists are kept apart because a job can be released without ever having run, when it
    // is replaced, cancelled or refused.
    void Ran(const std::string& name) { Add(m_ran, name); }
    void Released(const std::string& name) { Add(m_released, name); }
    Names ran() const { return Copy(m_ran); }
    Names released() const { return Copy(m_released); }

private:
    void Add(Names& names, const std::string& name)
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        names.push_back(name);
    }
    // Copies under the lock, so that a test can compare the list while jobs go on logging.
    Names Copy(const Names& names) const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return names;
    }

    mutable boost::mutex m_mutex;
    Names m_ran;
    Names m_released;
};

// Logs its name when it runs, then runs its body (which may block or throw); logs its name again when released.
class TestJob : public Proc::ThreadJobBase {
public:
    // The kind becomes the job's GUID, by which an executor finds the waiting jobs a new one may
    // displace. With replaceable false the job stays in the queue even when a newer one of its
    // kind asks to replace it. An empty body makes a job that only logs.
    TestJob(JobLog& log, const std::string& name, const std::string& kind = "test", bool replaceable = false,
            boost::function<void()> body = {})
        : ThreadJobBase(kind), m_log(log), m_name(name), m_replaceable(replaceable), m_body(body)
    {
    }

    void DoJob() override
    {
        // Logged before the body, so that a job whose body throws still counts as run.
        m_log.Ran(m_name);
        if (m_body)
            m_body();
    }
    void Release() override
    {
        // Logged first, because the base's Release deletes this object and its name with it.
        m_log.Released(m_name);
        ThreadJobBase::Release();
    }
    bool CanBeReplaced(IThreadJob*) override { return m_replaceable; }

private:
    JobLog& m_log;
    const std::string m_name;
    const bool m_replaceable;
    const boost::function<void()> m_body;
};

bool Reached(PlayerEvent& event)
{
    return PlayerWaitForSingleObject(&event, PLAYER_INFINITE) == PLAYER_WAIT_SIGNALED;
}

// Each case leaves no thread behind and owns a gate: a job that holds the job thread until the test opens it, so
// that everything queued meanwhile waits and the queue's state is the test's to see.
class ExecutorTest : public ::testing::Test {
protected:
    // The count before the test is the measure, not zero, so player threads that already ran
    // elsewhere do not fail the case.
    void SetUp() override { m_threads = Proc::PlayerThreadsRunning(); }
    void TearDown() override { EXPECT_EQ(Proc::PlayerThreadsRunning(), m_threads); }

    // A new gate job; the gate is closed again for it.
    IThreadJob* Gate()
    {
        // Reset before the job is queued: in a test with several gates, events still set from the
        // last one would let AwaitGate return early and the new gate fall straight through.
        m_entered.resetEvent();
        m_open.resetEvent();
        return new TestJob(m_log, "gate", "gate", false, [this] {
            // Tells the test that the job thread is now held; from here on, whatever is queued has
            // to wait.
            PlayerSetEvent(&m_entered);
            PlayerWaitForSingleObject(&m_open, PLAYER_INFINITE);
        });
    }
    // Until the gate job runs.
    void AwaitGate() { ASSERT_TRUE(Reached(m_entered)); }
    void OpenGate() { PlayerSetEvent(&m_open); }

    IThreadJob* Job(const std::string& name) { return new TestJob(m_log, name); }

    JobLog m_log;

private:
    int m_threads = 0;
    PlayerEvent m_entered{true, false};
    PlayerEvent m_open{true, false};
};

class CJobExecutor : public ExecutorTest {
protected:
    void SetUp() override
    {
        ExecutorTest::SetUp();
        ASSERT_TRUE(m_executor.Start(2));
    }
    void TearDown() override
    {
        // The job thread must have ended before the base compares the thread counts. Stop waits
        // for the running job, so a test has to open its gate before it ends. A second Stop after
        // the test's own one is allowed.
        m_executor.Stop();
        ExecutorTest::TearDown();
    }
    // Queued behind a running gate.
    void QueueGate()
    {
        ASSERT_TRUE(m_executor.SetJob(Gate(), false, false));
        AwaitGate();
    }
    // For use with jobs waiting behind the gate: the wait then ends after the last of them has run
    // and been released, which the checks that follow rely on. With an empty queue it can end
    // while the gate still runs.
    void RunDry()
    {
        OpenGate();
        EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
    }

    Proc::CJobExecutor m_executor;
};

// The player's commands as the core queues them.
enum Command {
    Start,
    Stop,
    NextFrame,
    PrevFrame,
    Seek1000,
    Seek2000,
    // This and the next command make the same kind of job; they differ only in whether SetJob is
    // asked to replace, which is false for this one alone.
    EndOfStream,
    EndOfStreamAskingToReplace,
    AudioA,
    VideoV,
    StreamsVA,
    StreamsNone,
    Image1,
    Image2,
};

struct Step {
    Command command;
    bool toFront;
};

// The steps are queued behind a closed gate; the calls are what the target must then have
// received, in that order.
struct OrderCase {
    const char* name;
    std::vector<Step> steps;
    Names calls;
};

} // namespace

// A new job first drops the replaceable waiting jobs of its kind, then joins the end of the queue,
// or the head when toFront is set; it does not take over the place of the job it dropped. So
// Start, Seek1000, Stop runs the seek first and the stop after it.
TEST_F(CJobExecutor, ANewCommandReplacesTheWaitingOnesOfItsKindAndNothingElse)
{
    const boost::intrusive_ptr<RecordingJobTarget> target(new RecordingJobTarget);
    const auto audio = FakeAudioStream::Create({});
    const auto video = FakeVideoStream::Create({});
    const auto image1 = video->Read();
    const auto image2 = video->Read();
    // Names let the recorded calls tell which stream or image they were given.
    target->Name(audio.get(), "A");
    target->Name(video.get(), "V");
    target->Name(image1.get(), "img1");
    target->Name(image2.get(), "img2");

    // Makes a fresh job for every step, because the executor releases each one. Every job holds a
    // reference to the target, which the count at the end of each row checks.
    const auto makeJob = [&](Command command) -> IThreadJob* {
        switch (command) {
        case Start: return new Proc::PlayControlJob(target, Proc::PlayControlJob::actStart);
        case Stop: return new Proc::PlayControlJob(target, Proc::PlayControlJob::actStop);
        case NextFrame: return new Proc::PlayControlJob(target, Proc::PlayControlJob::actNextFrame);
        case PrevFrame: return new Proc::PlayControlJob(target, Proc::PlayControlJob::actPrevFrame);
        case Seek1000: return new Proc::SetPositionJob(target, 1000);
        case Seek2000: return new Proc::SetPositionJob(target, 2000);
        case EndOfStream:
        case EndOfStreamAskingToReplace: return new Proc::StopInternalJob(target);
        case AudioA: return new Proc::SetStreamAudioJob(target, audio);
        case VideoV: return new Proc::SetStreamVideoJob(target, video);
        case StreamsVA: return new Proc::SetStreamsJob(target, video, audio);
        case StreamsNone: return new Proc::SetStreamsJob(target, nullptr, nullptr);
        case Image1: return new Proc::SetImageJob(target, image1);
        case Image2: return new Proc::SetImageJob(target, image2);
        }
        return nullptr;
    };

    // Setting the video, the audio, both streams or an image are four separate kinds: queued one
    // after another, all of them run, and only a second job of the same kind displaces the first.
    const OrderCase cases[] = {
        {"a stop displaces a waiting start", {{Start, false}, {Stop, false}}, {"StopSync"}},
        {"all control actions are one kind", {{NextFrame, false}, {PrevFrame, false}}, {"GoToPrevFrameSync"}},
        {"a seek displaces a waiting seek", {{Seek1000, false}, {Seek2000, false}}, {"SetPositionSync 2000"}},
        {"an end-of-stream stop leaves a waiting start",
         {{Start, false}, {EndOfStream, false}},
         {"StartSync", "StopInternal wait eos"}},
        {"a stop leaves a waiting end-of-stream stop",
         {{EndOfStream, false}, {Stop, false}},
         {"StopInternal wait eos", "StopSync"}},
        {"an end-of-stream stop is never replaced",
         {{EndOfStream, false}, {EndOfStreamAskingToReplace, false}},
         {"StopInternal wait eos", "StopInternal wait eos"}},
        {"a control command leaves a waiting seek",
         {{Start, false}, {Seek1000, false}, {Stop, false}},
         {"SetPositionSync 1000", "StopSync"}},
        {"stream changes never displace a seek",
         {{Seek1000, false}, {VideoV, false}, {AudioA, false}, {StreamsVA, false}, {Image1, false}},
         {"SetPositionSync 1000", "SetStreamSync video V", "SetStreamSync audio A", "SetStreamsSync V A",
          "SetImageSync img1"}},
        {"stream and image changes displace their own kind",
         {{StreamsVA, false}, {Image1, false}, {StreamsNone, false}, {Image2, false}},
         {"SetStreamsSync none none", "SetImageSync img2"}},
        {"to front goes to the head", {{Seek1000, false}, {Start, true}}, {"StartSync", "SetPositionSync 1000"}},
        {"to front after replacing",
         {{Start, false}, {Seek1000, false}, {Stop, true}},
         {"StopSync", "SetPositionSync 1000"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one target whose record keeps growing, so a row's own calls are those
        // after this point.
        const Names before = target->Calls();
        QueueGate();
        for (const Step& step : c.steps) {
            // The player queues its end-of-stream stop without asking to replace; the other
            // end-of-stream command asks, to show that the waiting stop stays even then.
            const bool replace = step.command != EndOfStream;
            EXPECT_TRUE(m_executor.SetJob(makeJob(step.command), step.toFront, replace));
        }
        RunDry();
        const Names calls = target->Calls();
        EXPECT_EQ(Names(calls.begin() + static_cast<std::ptrdiff_t>(before.size()), calls.end()), c.calls);
        // Every job, run or replaced, was released with its reference to the core.
        EXPECT_EQ(target->GetRefCount(), 1);
    }
}

// Ids count accepted jobs: gate 1, first 2, second 3, other 4. A refused null job uses up no id,
// and the id of a replaced job is not given out again.
TEST_F(CJobExecutor, InstanceIdsStartAtOneAndGrowByOnePerQueuedJobOfAnyKind)
{
    IThreadJob* const gate = Gate();
    ASSERT_TRUE(m_executor.SetJob(gate, false, false));
    AwaitGate();
    EXPECT_EQ(gate->GetJobInstanceId(), 1u);
    EXPECT_FALSE(m_executor.SetJob(nullptr, false, true));

    IThreadJob* const first = new TestJob(m_log, "first", "seek", true);
    IThreadJob* const second = new TestJob(m_log, "second", "seek", true);
    IThreadJob* const other = new TestJob(m_log, "other", "control", true);
    // Not queued yet, so it still has the initial 0.
    EXPECT_EQ(first->GetJobInstanceId(), 0u);
    ASSERT_TRUE(m_executor.SetJob(first, false, true));
    EXPECT_EQ(first->GetJobInstanceId(), 2u);
    ASSERT_TRUE(m_executor.SetJob(second, false, true));  // releases first
    EXPECT_EQ(second->GetJobInstanceId(), 3u);
    // A job of another kind displaces nothing; going to the front, it runs before second.
    ASSERT_TRUE(m_executor.SetJob(other, true, true));
    EXPECT_EQ(other->GetJobInstanceId(), 4u);
    // The two are other and second; the running gate is not counted.
    EXPECT_EQ(m_executor.GetJobCount(), 2u);

    RunDry();
    EXPECT_EQ(m_log.ran(), (Names{"gate", "other", "second"}));
    // The job first was released the moment second replaced it, while the gate was still running,
    // so it comes before the gate.
    EXPECT_EQ(m_log.released(), (Names{"first", "gate", "other", "second"}));
}

// Counting, cancelling, moving and clearing work on waiting jobs only, so none of them finds the
// gate, although its id is valid.
TEST_F(CJobExecutor, TheRunningJobIsNeitherCountedNorCancelledNorMoved)
{
    IThreadJob* const gate = Gate();
    ASSERT_TRUE(m_executor.SetJob(gate, false, false));
    AwaitGate();
    const unsigned long gateId = gate->GetJobInstanceId();
    EXPECT_EQ(m_executor.GetJobCount(), 0u);
    EXPECT_FALSE(m_executor.CancelJob(gateId));
    m_executor.MoveJobToBegin(gateId);
    m_executor.ClearJobs();
    // Had ClearJobs touched the running job, its release would show here.
    EXPECT_EQ(m_log.released(), Names{});

    IThreadJob* const waiting = Job("waiting");
    ASSERT_TRUE(m_executor.SetJob(waiting, false, false));
    EXPECT_EQ(m_executor.GetJobCount(), 1u);
    // A job that only waits is not waited for.
    m_executor.WaitForJobTermination(waiting->GetJobInstanceId());
    RunDry();
    EXPECT_EQ(m_log.ran(), (Names{"gate", "waiting"}));
    EXPECT_EQ(m_executor.GetJobCount(), 0u);
}

TEST_F(CJobExecutor, CancelJobDropsOneWaitingJobAndAnEmptiedQueueCountsAsRunDry)
{
    QueueGate();
    IThreadJob* const first = Job("first");
    IThreadJob* const second = Job("second");
    ASSERT_TRUE(m_executor.SetJob(first, false, false));
    ASSERT_TRUE(m_executor.SetJob(second, false, false));
    // Read now, because cancelling releases the jobs and their pointers must not be used after
    // that.
    const unsigned long firstId = first->GetJobInstanceId();
    const unsigned long secondId = second->GetJobInstanceId();

    EXPECT_TRUE(m_executor.CancelJob(firstId));
    EXPECT_EQ(m_log.released(), Names{"first"});
    // The job has left the queue, so the same id finds nothing the second time.
    EXPECT_FALSE(m_executor.CancelJob(firstId));
    EXPECT_EQ(m_executor.GetJobCount(), 1u);
    EXPECT_TRUE(m_executor.CancelJob(secondId));
    // The queue-empty event is set although the gate still runs.
    EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);

    OpenGate();
    // Stop rather than RunDry: the queue is already empty, so waiting for it would not wait for
    // the gate, whereas Stop returns only after the job thread has ended.
    m_executor.Stop();
    EXPECT_EQ(m_log.ran(), Names{"gate"});
    EXPECT_EQ(m_log.released(), (Names{"first", "second", "gate"}));
}

TEST_F(CJobExecutor, MoveJobToBeginPutsAWaitingJobFirst)
{
    QueueGate();
    IThreadJob* const jobs[] = {Job("a"), Job("b"), Job("c")};
    for (IThreadJob* job : jobs)
        ASSERT_TRUE(m_executor.SetJob(job, false, false));
    // Turns a, b, c into c, a, b. The repeated move finds c already first, and the last id belongs
    // to no job; neither changes the order.
    m_executor.MoveJobToBegin(jobs[2]->GetJobInstanceId());
    m_executor.MoveJobToBegin(jobs[2]->GetJobInstanceId());
    m_executor.MoveJobToBegin(12345);
    RunDry();
    EXPECT_EQ(m_log.ran(), (Names{"gate", "c", "a", "b"}));
}

TEST_F(CJobExecutor, ClearJobsDropsEveryWaitingJobAndTheExecutorRunsOn)
{
    QueueGate();
    ASSERT_TRUE(m_executor.SetJob(Job("a"), false, false));
    ASSERT_TRUE(m_executor.SetJob(Job("b"), false, false));
    m_executor.ClearJobs();
    EXPECT_EQ(m_executor.GetJobCount(), 0u);
    EXPECT_EQ(m_log.released(), (Names{"a", "b"}));
    // Signalled although the gate is still closed, because clearing has emptied the queue.
    EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
    RunDry();
    // RunDry may have returned before the gate finished, as nothing was waiting. Queuing one more
    // job and waiting for it makes sure that both are in the log before it is read.
    ASSERT_TRUE(m_executor.SetJob(Job("c"), false, false));
    EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
    EXPECT_EQ(m_log.ran(), (Names{"gate", "c"}));
}

TEST_F(CJobExecutor, StopRunsTheJobsStillWaitingBeforeTheThreadEnds)
{
    QueueGate();
    ASSERT_TRUE(m_executor.SetJob(Job("a"), false, false));
    ASSERT_TRUE(m_executor.SetJob(Job("b"), false, false));
    // Stop blocks until the job thread ends, and the closed gate holds that thread, so the call
    // needs a thread of its own.
    boost::thread stopper([this] { m_executor.Stop(); });
    // Jobs are taken until the stop has closed the queue; then the gate lets the thread empty it.
    int probes = 0;
    // How many probes get in before the queue closes depends on timing, so the accepted ones are
    // counted. The refusal that ends the loop is not, which is why one more job is released than
    // run.
    while (m_executor.SetJob(Job("probe"), false, false)) {
        ++probes;
        boost::this_thread::yield();
    }
    OpenGate();
    stopper.join();

    Names expected{"gate", "a", "b"};
    expected.insert(expected.end(), static_cast<std::size_t>(probes), "probe");
    EXPECT_EQ(m_log.ran(), expected);
    // The refused probe is released as well.
    EXPECT_EQ(m_log.released().size(), expected.size() + 1);
    EXPECT_FALSE(m_executor.SetJob(Job("late"), false, false));
    EXPECT_EQ(m_log.released().back(), "late");
}

// Every throwing job is followed by a plain one. Whatever is thrown, the player's exception, a
// standard one, one of Boost's or a bare int, the thrower must still be released and the thread
// must go on to the next job.
TEST_F(CJobExecutor, AJobThatThrowsEndsItselfAndTheNextJobRuns)
{
    const struct {
        const char* name;
        boost::function<void()> body;
    } throwers[] = {
        {"ScreenboxException",
         [] {
             BOOST_THROW_EXCEPTION(Ordane::AddStack(Proc::ScreenboxException()
                                                    << Ordane::TagDescription("FAILED to start playing")
                                                    << Proc::ScreenboxException::TagMethodName("Play")));
         }},
        {"runtime_error", [] { throw std::runtime_error("not the player's own"); }},
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"thread_resource_error", [] { throw boost::thread_resource_error(); }},
        {"int", [] { throw 42; }},
    };
    Names expected;
    for (const auto& thrower : throwers) {
        // No gate is needed: these jobs neither replace nor go to the front, so they run in queue
        // order however early the thread takes the first.
        ASSERT_TRUE(m_executor.SetJob(new TestJob(m_log, thrower.name, "test", false, thrower.body), false, false));
        ASSERT_TRUE(m_executor.SetJob(Job(std::string("after ") + thrower.name), false, false));
        expected.push_back(thrower.name);
        expected.push_back(std::string("after ") + thrower.name);
    }
    EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
    EXPECT_EQ(m_log.ran(), expected);
    EXPECT_EQ(m_log.released(), expected);
}

TEST_F(CJobExecutor, ARefusedJobIsReleasedAndFreesTheCoreItHolds)
{
    // An executor that was never started refuses jobs just as a stopped one does, and releases
    // them too.
    Proc::CJobExecutor neverStarted;
    EXPECT_FALSE(neverStarted.SetJob(Job("never started"), false, true));
    m_executor.Stop();
    EXPECT_FALSE(m_executor.SetJob(Job("stopped"), true, false));
    EXPECT_EQ(m_log.released(), (Names{"never started", "stopped"}));
    EXPECT_EQ(m_log.ran(), Names{});

    // The end-of-stream stop of a core that is being torn down.
    bool destroyed = false;
    IThreadJob* job = nullptr;
    {
        const boost::intrusive_ptr<RecordingJobTarget> core(new RecordingJobTarget(&destroyed));
        // When the test's own pointer goes out of scope, the job holds the last reference to the
        // core. The refusal releases the job and thereby destroys the core, before SetJob returns.
        job = new Proc::StopInternalJob(core);
    }
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(m_executor.SetJob(job, false, false));
    EXPECT_TRUE(destroyed);
}

TEST_F(CJobExecutor, StartsOnceAndAgainAfterAStopWithIdsGoingOn)
{
    // SetUp has already started it.
    EXPECT_FALSE(m_executor.Start(2));
    // Read while it runs: once queued the job is the executor's, which releases it when it has run.
    IThreadJob* first = nullptr;
    unsigned long firstId = 0;
    // The body reads the pointer through a reference, so it has to be assigned before the job is
    // queued and can run.
    first = new TestJob(m_log, "first", "test", false, [&] { firstId = first->GetJobInstanceId(); });
    ASSERT_TRUE(m_executor.SetJob(first, false, false));
    // Runs the queued job and ends the thread, so firstId is settled once this returns. Stopping
    // again also reports success.
    EXPECT_TRUE(m_executor.Stop());
    EXPECT_TRUE(m_executor.Stop());
    EXPECT_EQ(m_executor.WaitForQueueTermination(), 0);

    ASSERT_TRUE(m_executor.Start(2));
    QueueGate();
    IThreadJob* const second = Job("second");
    ASSERT_TRUE(m_executor.SetJob(second, false, false));
    // The gate took firstId + 1: the count goes on across the restart instead of beginning at 1
    // again.
    EXPECT_EQ(second->GetJobInstanceId(), firstId + 2);
    RunDry();
    EXPECT_EQ(m_log.ran(), (Names{"first", "gate", "second"}));
}

TEST_F(CJobExecutor, WaitingForTheRunningJobEndsWhenItHasFinishedEvenIfItQueuesAnother)
{
    PlayerEvent entered(true, false);
    PlayerEvent open(true, false);
    std::atomic<bool> finished{false};
    IThreadJob* const queuer = new TestJob(m_log, "queuer", "test", false, [&] {
        PlayerSetEvent(&entered);
        PlayerWaitForSingleObject(&open, PLAYER_INFINITE);
        // What an observer called on the job thread does: queue a command.
        m_executor.SetJob(Job("queued"), false, true);
        finished = true;
    });
    ASSERT_TRUE(m_executor.SetJob(queuer, false, false));
    ASSERT_TRUE(Reached(entered));
    const unsigned long id = queuer->GetJobInstanceId();
    // Neither this id nor 0 belongs to the running job, so both waits return at once. Otherwise
    // the test would block here, since the queuer cannot end before the event below is set.
    m_executor.WaitForJobTermination(id + 1);
    m_executor.WaitForJobTermination(0);

    std::atomic<bool> finishedWhenWaitEnded{false};
    boost::thread waiter([&] {
        m_executor.WaitForJobTermination(id);
        // Sampled as soon as the wait returns: true shows that the wait did not end before the job
        // had queued its follower.
        finishedWhenWaitEnded = finished.load();
    });
    // The waiter may start its wait before or after the queuer ends. Either way it must return,
    // and the flag must be set by then.
    PlayerSetEvent(&open);
    waiter.join();
    EXPECT_TRUE(finishedWhenWaitEnded);
    EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
    EXPECT_EQ(m_log.ran(), (Names{"queuer", "queued"}));
}

namespace {

class CJobPriorityExecutor : public ExecutorTest {
protected:
    void SetUp() override
    {
        ExecutorTest::SetUp();
        ASSERT_TRUE(m_executor.Start(2));
        // Nothing else is queued until the gate runs, so a later job with an even lower priority,
        // such as -1000, still has to wait behind it.
        ASSERT_TRUE(m_executor.SetJob(-100, Gate(), false));
        AwaitGate();
    }
    void TearDown() override
    {
        m_executor.Stop();
        ExecutorTest::TearDown();
    }
    Names RunDry()
    {
        OpenGate();
        EXPECT_EQ(m_executor.WaitForQueueTermination(), PLAYER_WAIT_SIGNALED);
        const Names ran = m_log.ran();
        // Leaves out the gate, which SetUp queued and which therefore ran first.
        return Names(ran.begin() + 1, ran.end());
    }

    Proc::CJobPriorityExecutor m_executor;
};

} // namespace

TEST_F(CJobPriorityExecutor, EqualPrioritiesTakeTheNextFreeKeysAndRunInThatOrder)
{
    // Three at 5 take the keys 5, 6 and 7, so the later jobs at 6 and 7 move on to 8 and 9.
    const struct {
        long long priority;
        const char* name;
    } jobs[] = {{5, "a5"}, {5, "b5"}, {5, "c5"}, {6, "d6"}, {7, "e7"}, {4, "f4"}, {10, "g10"}};
    // Lower keys run first. The job f4 finds 4 free and leads although it was queued sixth; g10
    // finds 10 still free, because e7 got 9.
    for (const auto& job : jobs)
        ASSERT_TRUE(m_executor.SetJob(job.priority, Job(job.name), false));
    EXPECT_EQ(m_executor.GetJobCount(), 7u);
    EXPECT_EQ(RunDry(), (Names{"f4", "a5", "b5", "c5", "d6", "e7", "g10"}));
}

TEST_F(CJobPriorityExecutor, MoveJobToBeginRunsAJobFirst)
{
    IThreadJob* const jobs[] = {Job("a"), Job("b"), Job("c")};
    for (IThreadJob* job : jobs)
        ASSERT_TRUE(m_executor.SetJob(1, job, false));
    m_executor.MoveJobToBegin(jobs[2]->GetJobInstanceId());
    m_executor.MoveJobToBegin(jobs[2]->GetJobInstanceId());
    m_executor.MoveJobToBegin(12345);
    // A move puts a job ahead of those waiting at that moment only: a later job with a low enough
    // priority still runs before c.
    ASSERT_TRUE(m_executor.SetJob(-1000, Job("urgent"), false));
    EXPECT_EQ(RunDry(), (Names{"urgent", "c", "a", "b"}));
}

TEST_F(CJobPriorityExecutor, ReplacesCancelsAndRefusesAsTheFifoExecutor)
{
    // The waiting job decides whether it can be replaced, not the new one. So old seek gives way
    // to kept, which is itself not replaceable, and kept then stays when new seek arrives.
    ASSERT_TRUE(m_executor.SetJob(5, new TestJob(m_log, "old seek", "seek", true), true));
    ASSERT_TRUE(m_executor.SetJob(6, new TestJob(m_log, "kept", "seek", false), true));
    ASSERT_TRUE(m_executor.SetJob(1, new TestJob(m_log, "new seek", "seek", true), true));
    IThreadJob* const cancelled = Job("cancelled");
    ASSERT_TRUE(m_executor.SetJob(3, cancelled, false));
    EXPECT_TRUE(m_executor.CancelJob(cancelled->GetJobInstanceId()));
    EXPECT_EQ(m_log.released(), (Names{"old seek", "cancelled"}));
    // By priority, new seek at 1 runs before kept at 6, although it was queued later.
    EXPECT_EQ(RunDry(), (Names{"new seek", "kept"}));

    m_executor.Stop();
    EXPECT_FALSE(m_executor.SetJob(1, Job("refused"), false));
    EXPECT_EQ(m_log.released().back(), "refused");
}
