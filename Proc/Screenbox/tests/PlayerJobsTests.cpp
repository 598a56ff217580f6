/*
 * Runs player jobs directly, without a job thread, against a target that writes down the
 * operations called on it as text. A table pairs a factory for each job with the tag, the
 * replaceable flag and the calls it should produce; one loop then creates, runs and releases the
 * jobs in turn. The target's reference count is read along the way, since a job has to keep the
 * core alive for as long as it exists itself.
 */
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayControlJob.h"
#include "Proc/Screenbox/Core/SetImageJob.h"
#include "Proc/Screenbox/Core/SetPositionJob.h"
#include "Proc/Screenbox/Core/SetStreamAudioJob.h"
#include "Proc/Screenbox/Core/SetStreamVideoJob.h"
#include "Proc/Screenbox/Core/SetStreamsJob.h"
#include "Proc/Screenbox/Core/StopInternalJob.h"
#include "Proc/Screenbox/tests/RecordingJobTarget.h"
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"

using namespace Ordane::Proc;
using Ordane::Testing::FakeAudioStream;
using Ordane::Testing::FakeVideoStream;
using Ordane::Testing::RecordingJobTarget;

namespace {

typedef std::vector<std::string> Calls;

// A target with a named audio stream, video stream and image.
class PlayerJobs : public ::testing::Test {
protected:
    // The image is read from the video stream, so video must stay declared before image: members
    // are initialised in order of declaration. The names let the recorded calls show A, V or img
    // in place of pointers.
    PlayerJobs()
        : target(new RecordingJobTarget), audio(FakeAudioStream::Create({})), video(FakeVideoStream::Create({})),
          image(video->Read())
    {
        target->Name(audio.get(), "A");
        target->Name(video.get(), "V");
        target->Name(image.get(), "img");
    }

    const boost::intrusive_ptr<RecordingJobTarget> target;
    const boost::intrusive_ptr<IStreamAudio> audio;
    const boost::intrusive_ptr<IStreamVideo> video;
    const boost::intrusive_ptr<IDataVideo> image;
};

struct JobCase {
    const char* name;
    // Makes the job only when called. If the jobs were built along with the table, they would all
    // hold the target at once and the counts of 2 and 1 in the loop would fail.
    boost::function<IThreadJob*()> make;
    std::string guid;
    bool replaceable;
    // The exact texts the target should record, in order; empty means that the job runs without
    // calling a core operation.
    Calls calls;
};

// Lets the table choose actions by number. Numbers 2 to 6 each lead to one operation, and 7 is
// expected to call nothing.
PlayControlJob::Actions Action(int value)
{
    return static_cast<PlayControlJob::Actions>(value);
}

} // namespace

TEST_F(PlayerJobs, EachJobCallsItsCoreOperationHoldsTheCoreAndTellsItsKind)
{
    const std::string control = PlayControlJob::JOB_GUID;
    const JobCase cases[] = {
        {"end-of-stream stop", [&] { return new StopInternalJob(target); }, StopInternalJob::JOB_GUID, false,
         {"StopInternal wait eos"}},
        {"seek", [&] { return new SetPositionJob(target, -5); }, SetPositionJob::JOB_GUID, true,
         {"SetPositionSync -5"}},
        {"start", [&] { return new PlayControlJob(target, PlayControlJob::actStart); }, control, true, {"StartSync"}},
        {"stop", [&] { return new PlayControlJob(target, PlayControlJob::actStop); }, control, true, {"StopSync"}},
        {"previous frame", [&] { return new PlayControlJob(target, Action(2)); }, control, true,
         {"GoToPrevFrameSync"}},
        {"next frame", [&] { return new PlayControlJob(target, Action(3)); }, control, true, {"GoToNextFrameSync"}},
        {"first frame", [&] { return new PlayControlJob(target, Action(4)); }, control, true,
         {"GoToFirstFrameSync"}},
        {"last frame", [&] { return new PlayControlJob(target, Action(5)); }, control, true, {"GoToLastFrameSync"}},
        {"redraw", [&] { return new PlayControlJob(target, Action(6)); }, control, true,
         {"RereadLastImageAndDisplaySync"}},
        {"action 7", [&] { return new PlayControlJob(target, Action(7)); }, control, true, {}},
        {"audio stream", [&] { return new SetStreamAudioJob(target, audio); }, SetStreamAudioJob::JOB_GUID, true,
         {"SetStreamSync audio A"}},
        {"no audio stream", [&] { return new SetStreamAudioJob(target, nullptr); }, SetStreamAudioJob::JOB_GUID,
         true, {"SetStreamSync audio none"}},
        {"video stream", [&] { return new SetStreamVideoJob(target, video); }, SetStreamVideoJob::JOB_GUID, true,
         {"SetStreamSync video V"}},
        {"both streams", [&] { return new SetStreamsJob(target, video, audio); }, SetStreamsJob::JOB_GUID, true,
         {"SetStreamsSync V A"}},
        {"video only", [&] { return new SetStreamsJob(target, video, nullptr); }, SetStreamsJob::JOB_GUID, true,
         {"SetStreamsSync V none"}},
        {"image", [&] { return new SetImageJob(target, image); }, SetImageJob::JOB_GUID, true, {"SetImageSync img"}},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record grows over the whole table, so its length is noted first and only the new
        // entries are compared. For "start", two calls are already there and the slice begins at
        // index 2.
        const Calls before = target->Calls();
        IThreadJob* const job = c.make();
        // One reference is the fixture's, the other the job's.
        EXPECT_EQ(target->GetRefCount(), 2);
        EXPECT_EQ(job->GetGUID(), c.guid);
        EXPECT_EQ(job->GetJobInstanceId(), 0u);
        // The end-of-stream stop alone refuses to be replaced; each job is simply asked about
        // itself.
        EXPECT_EQ(job->CanBeReplaced(job), c.replaceable);
        job->DoJob();
        const Calls calls = target->Calls();
        EXPECT_EQ(Calls(calls.begin() + static_cast<std::ptrdiff_t>(before.size()), calls.end()), c.calls);
        // A new job starts with one reference, so a single release destroys it. The target's count
        // falling back to 1 shows that the job let go of the core.
        job->Release();
        EXPECT_EQ(target->GetRefCount(), 1);
    }
    // Kinds are told apart by their tags alone.
    const std::set<std::string> tags = {StopInternalJob::JOB_GUID, SetPositionJob::JOB_GUID, control,
                                        SetStreamAudioJob::JOB_GUID, SetStreamVideoJob::JOB_GUID,
                                        SetStreamsJob::JOB_GUID, SetImageJob::JOB_GUID};
    // A set merges equal tags, so two kinds sharing one would leave fewer than seven. The eight
    // play-control rows count once, as they share a tag.
    EXPECT_EQ(tags.size(), 7u);
}
