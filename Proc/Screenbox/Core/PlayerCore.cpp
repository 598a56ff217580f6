/*
 * Queues client commands as jobs and carries them out as the matching ...Sync operations, which
 * seek, step frames or swap streams. Such an operation holds the control lock from start to end,
 * and the reports it queues go to the observers when the outermost hold ends. Stream changes keep
 * a fixed order: full stop, install, then the clock placed where the new streams stand.
 * SetPosition and the jumps to the first and last frame share one path that pauses silently, moves
 * streams and clock together, draws and resumes. Renderer changes skip the queue and act on the
 * calling thread.
 */
#include "Proc/Screenbox/Core/PlayerCore.h"

#include <algorithm>
#include <string>
#include <utility>

#include <boost/make_shared.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"
#include "Proc/Screenbox/Core/PlayControlJob.h"
#include "Proc/Screenbox/Core/PlayerCoreControlHold.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/SetImageJob.h"
#include "Proc/Screenbox/Core/SetPositionJob.h"
#include "Proc/Screenbox/Core/SetStreamAudioJob.h"
#include "Proc/Screenbox/Core/SetStreamVideoJob.h"
#include "Proc/Screenbox/Core/SetStreamsJob.h"
#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"
#include "Proc/Screenbox/Core/StopInternalJob.h"
#include "Proc/Screenbox/Core/VideoStreamNCtoSBX.h"
#include "Proc/Screenbox/ScreenboxException.h"

namespace Ordane {
namespace Proc {

namespace {

// The previous-frame step's limits (µs), and how often a step that found the same frame again asks a little earlier.
const long long kMinPrevFrameStep = 16666;
const long long kMaxPrevFrameStep = 50000;
const int kPrevFrameRetries = 20;
// A frame step without video moves the sound this far (µs).
const long long kSoundStep = 5000;

// A frame step that cannot move.
[[noreturn]] void ThrowFailed(const char* method)
{
    // The method name goes in twice, as readable text ("GoToNextFrame FAILED") and as a tag of its
    // own, so a handler can tell the failed step without parsing the text.
    BOOST_THROW_EXCEPTION(AddStack(ScreenboxException() << TagDescription(std::string(method) + " FAILED")
                                                        << ScreenboxException::TagMethodName(method)));
}

// The previous-frame step: one frame period less 1000 µs, kept between 16666 and 50000 µs (a frame rate of 0
// gives 50000).
long long PrevFrameStep(double frameRate)
{
    // Guards the division below; a negative rate is treated like 0.
    if (frameRate <= 0)
        return kMaxPrevFrameStep;
    const long long period = static_cast<long long>(1000000 / frameRate);
    // 25 frames a second give 40000 - 1000 = 39000; 60 give 15666, raised to 16666; 10 give 99000,
    // cut to 50000.
    return std::clamp<long long>(period - 1000, kMinPrevFrameStep, kMaxPrevFrameStep);
}

} // namespace

boost::intrusive_ptr<PlayerCoreImpl> PlayerCoreImpl::Create()
{
    return Create(Options());
}

boost::intrusive_ptr<PlayerCoreImpl> PlayerCoreImpl::Create(const Options& options)
{
    return new PlayerCoreImpl(options);
}

PlayerCoreImpl::PlayerCoreImpl(const Options& options)
    : m_timeSource(options.timeSource ? options.timeSource : boost::make_shared<SteadyPlayerTimeSource>()),
      m_manualTicks(options.manualTicks), m_videoTickEvent(PlayerCreateEvent(false, false)),
      m_readRequestEvent(PlayerCreateEvent(false, false)), m_videoTime(avTimeNone), m_mediaBase(avTimeNone),
      m_frameAvailableEvent(PlayerCreateEvent(true, false))
{
    // Comes in the body, after the members have been built, since the job thread may use them as
    // soon as the first job arrives.
    m_executor.Start(2);
}

// Only the events are released here. The threads that wait on them must have ended before, which
// is Deinitialize's work while a reference still exists.
PlayerCoreImpl::~PlayerCoreImpl()
{
    PlayerCloseHandle(m_videoTickEvent);
    PlayerCloseHandle(m_readRequestEvent);
    PlayerCloseHandle(m_frameAvailableEvent);
}

// --- Commands of the client ---

void PlayerCoreImpl::SetRenderer(boost::intrusive_ptr<IAudioRenderer> renderer)
{
    PlayerMutexLock lock(&m_rendererLock, 0);
    m_audioRenderer = std::move(renderer);
}

void PlayerCoreImpl::SetRenderer(boost::intrusive_ptr<IVideoRenderer> renderer)
{
    // Taken before the renderer lock, which is held only to swap the pointers, so the image lock
    // is never requested inside it.
    const boost::intrusive_ptr<IDataVideo> image = GetCurrentImage();
    boost::intrusive_ptr<IVideoRenderer> previous;
    {
        PlayerMutexLock lock(&m_rendererLock, 0);
        previous = m_videoRenderer;
        m_videoRenderer = renderer;
    }
    // A first renderer gets no picture here and waits for the next Draw. DisplayImage runs on the
    // caller's thread, with the renderer lock already released.
    if (previous && image && renderer)
        renderer->DisplayImage(image);
}

void PlayerCoreImpl::SetStream(boost::intrusive_ptr<IStreamAudio> stream)
{
    Queue(new SetStreamAudioJob(this, std::move(stream)));
}

void PlayerCoreImpl::SetStream(boost::intrusive_ptr<IStreamVideo> stream)
{
    Queue(new SetStreamVideoJob(this, std::move(stream)));
}

void PlayerCoreImpl::SetStreams(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio)
{
    Queue(new SetStreamsJob(this, std::move(video), std::move(audio)));
}

void PlayerCoreImpl::SetImage(boost::intrusive_ptr<IDataVideo> image)
{
    Queue(new SetImageJob(this, std::move(image)));
}

void PlayerCoreImpl::Start()
{
    Queue(new PlayControlJob(this, PlayControlJob::actStart));
}

void PlayerCoreImpl::Stop()
{
    Queue(new PlayControlJob(this, PlayControlJob::actStop));
}

void PlayerCoreImpl::GoToNextFrame()
{
    Queue(new PlayControlJob(this, PlayControlJob::actNextFrame));
}

void PlayerCoreImpl::GoToPrevFrame()
{
    Queue(new PlayControlJob(this, PlayControlJob::actPrevFrame));
}

void PlayerCoreImpl::GoToFirstFrame()
{
    Queue(new PlayControlJob(this, PlayControlJob::actFirstFrame));
}

void PlayerCoreImpl::GoToLastFrame()
{
    Queue(new PlayControlJob(this, PlayControlJob::actLastFrame));
}

void PlayerCoreImpl::SetPosition(long long position)
{
    Queue(new SetPositionJob(this, position));
}

void PlayerCoreImpl::RereadLastImageAndDisplay()
{
    Queue(new PlayControlJob(this, PlayControlJob::actRereadLastImage));
}

void PlayerCoreImpl::Queue(IThreadJob* job)
{
    m_executor.SetJob(job, false, true);
}

void PlayerCoreImpl::QueueEndOfStreamStop()
{
    m_executor.SetJob(new StopInternalJob(this), false, false);
}

// --- Job-thread operations ---

void PlayerCoreImpl::StartSync()
{
    // Lasts to the end of the method, here as in the other commands, so a status or position
    // queued inside reaches the observers only after the command is through.
    ControlHold hold(*this);
    if (m_paused)
        PauseInternal(false, true);
    else
        PlayInternal();
}

void PlayerCoreImpl::StopSync()
{
    ControlHold hold(*this);
    // A started core with nothing to pause (no sound playing, no video thread) is stopped fully instead, so that
    // it never stays "started".
    if (m_status == psPlaybackStarted && PauseInternal(true, true))
        return;
    // A core whose status is not "started" comes straight here, because the && above then skips
    // the pause.
    StopInternal(true, true);
}

bool PlayerCoreImpl::SetPositionSync(long long position)
{
    // The stream pointers are tested without their locks: they change on this same job thread, so
    // no change can slip in between the test and the seek.
    ControlHold hold(*this);
    if (!m_pVideoStream && !m_pAudioStream)
        return false;
    bool wasPlaying = false;
    const bool sought = SeekAndShow(position, wasPlaying);
    // While playing, the position timer reports from the new place.
    if (!wasPlaying)
        ReportPositionIfIdle();
    return sought;
}

// Returns normally with false when the streams refuse the seek; the sound and picture are then
// still redrawn and resumed as far as they go. An exception also resumes first and is then passed
// on.
bool PlayerCoreImpl::SeekAndShow(long long position, bool& wasPlaying)
{
    wasPlaying = PauseInternal(true, false);
    bool sought = false;
    // However the seek ends, a paused playback goes on: the status still says "started".
    try {
        long long audioTime = avTimeNone;
        {
            // Neither a video pass nor the read-ahead thread nor the audio pull meets the streams half-sought.
            PlayerMutexLock pass(&m_videoPassLock, 0);
            // The locks follow the class's order (pass, image, audio, video); another order could
            // deadlock against a video pass. The image lock is needed as well because m_videoTime
            // is read below.
            PlayerMutexLock image(&m_imageLock, 0);
            PlayerMutexLock audio(&m_audioStreamLock, 0);
            PlayerMutexLock video(&m_videoStreamLock, 0);
            sought = SeekInternal(0, position);
            if (sought) {
                audioTime = m_pAudioStream ? m_pAudioStream->GetCurTime() : avTimeNone;
                // The place where the sound really landed wins over the video's: with sound at
                // 1980000 and video time 2000000 the clock starts at 1980000. Without a known
                // sound time the video time is used.
                SetClockTo(audioTime != avTimeNone ? audioTime : m_videoTime);
            }
        }
        // Runs after the stream locks are released, since the renderer's own thread takes the
        // audio stream lock in GetAudioData and could otherwise be blocked by this call.
        const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
        if (renderer && audioTime != avTimeNone)
            renderer->SetStartingPosition(audioTime);
        // After a failed seek, or without video, no frame belongs to the new place, so the picture
        // shown before is dropped instead of being left standing.
        if (sought && m_pVideoStream)
            ReadImage();
        else
            DropCurrentImage();
        Draw();
    } catch (...) {
        if (wasPlaying)
            PauseInternal(false, false);
        throw;
    }
    if (wasPlaying)
        PauseInternal(false, false);
    return sought;
}

void PlayerCoreImpl::GoToNextFrameSync()
{
    ControlHold hold(*this);
    // Sound alone is not enough here, unlike in the previous-frame step: without a video stream
    // the call is refused as an invalid argument.
    if (!m_pVideoStream)
        BOOST_THROW_EXCEPTION(AddStack(InvalidArguments() << TagDescription("m_pVideoStream==NULL")
                                                          << ScreenboxException::TagMethodName("GoToNextFrame")));
    const long long audioDuration = AudioDuration();
    const long long audioTime = AudioStreamTime();
    const long long videoDuration = VideoDuration();
    // Read before ReadImage moves it. The time at which the shown frame expires is also the start
    // of the next one: with a frame from 0 to 40000 shown, this is 40000.
    const long long oldVideoTime = VideoTime();
    if (videoDuration >= 1 && oldVideoTime < videoDuration) {
        if (ReadImage())
            Draw();
        // Now the expiry of the frame just read, 80000 in the same example, and the clock is set
        // there. If no frame was read, the step still ends without an error.
        const long long videoTime = VideoTime();
        if (videoTime != avTimeNone)
            SetClockTo(videoTime);
        const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
        // Only sound that lags behind is moved: at 20000 it is sought to 40000, at 45000 it stays.
        // The renderer's count changes only if the stream took the seek.
        if (oldVideoTime != avTimeNone && renderer && m_pAudioStream && audioTime != avTimeNone &&
            audioTime < oldVideoTime && audioTime < audioDuration) {
            // The sound is brought to the start of the frame now shown, so that the renderer's count and the
            // samples it pulls agree once playback starts.
            bool sought = false;
            {
                PlayerMutexLock audio(&m_audioStreamLock, 0);
                sought = m_pAudioStream->Seek(oldVideoTime);
            }
            if (sought)
                renderer->SetStartingPosition(oldVideoTime);
        }
        ReportPositionIfIdle();
        return;
    }
    // The video is at its end or has no known length, so the sound moves instead: from 12000 to
    // 17000, or to 14000 if it ends there. At the end of the sound too, the step fails.
    if (audioDuration > 0 && audioTime != avTimeNone && audioTime < audioDuration) {
        bool wasPlaying = false;
        if (SeekAndShow(std::min(audioTime + kSoundStep, audioDuration), wasPlaying)) {
            ReportPositionIfIdle();
            return;
        }
    }
    ThrowFailed("GoToNextFrame");
}

void PlayerCoreImpl::GoToPrevFrameSync()
{
    ControlHold hold(*this);
    long long end = avTimeNone;
    long long frameDuration = 0;
    {
        // Both values are copied under one hold, so that they describe the same frame.
        PlayerMutexLock image(&m_imageLock, 0);
        end = m_videoTime;
        frameDuration = m_frameDuration;
    }
    bool stepped = false;
    const long long audioDuration = AudioDuration();
    // On the first frame the end equals the frame duration (40000 and 40000), so there is nothing
    // before it to seek to and the video branch is skipped.
    if (VideoDuration() >= 1 && end != avTimeNone && frameDuration < end) {
        const long long step = PrevFrameStep(m_pVideoStream->GetFrameRate());
        // Going back by the frame's duration reaches its start, and the step then reaches just
        // inside the frame before. At 25 frames a second with the frame from 80000 to 120000
        // shown, the target is 120000 - 39000 - 40000 = 41000, inside 40000 to 80000. An end of
        // 79000 or less gives 0.
        long long target = end > frameDuration + step ? end - step - frameDuration : 0;
        // Where the video stands right after the last seek that succeeded, before its frame is read.
        long long landed = 0;
        const auto seekAndRead = [this, &target, &landed, &stepped] {
            stepped = SeekInternal(0, target);
            if (!stepped)
                return;
            // Must be taken between seek and read, because the read moves the video time on to the
            // end of the new frame.
            landed = VideoTime();
            if (ReadImage())
                Draw();
        };
        seekAndRead();
        // A stream that lands on the frame shown before (a seek to the key frame behind the target, say) is asked
        // again a little earlier.
        for (int retry = 0; retry < kPrevFrameRetries && target > 0 && stepped && VideoTime() == end; ++retry) {
            // Ten microseconds earlier each time, so twenty retries go back 200 at most. A target
            // of 10 or less becomes 0, which is tried once and then ends the loop.
            target = target < 11 ? 0 : target - 10;
            seekAndRead();
        }
        // The clock starts from the frame now shown, the audio renderer's as well as the wall clock.
        if (landed != avTimeNone) {
            SetClockTo(landed);
            const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
            if (renderer)
                renderer->SetStartingPosition(landed);
        }
    } else if (audioDuration > 0) {
        const long long audioTime = AudioStreamTime();
        // An unknown sound position counts as the end: with a duration of 3000000 the step goes to
        // 2995000. A position of 5000 or less goes to 0.
        const long long from = audioTime != avTimeNone ? audioTime : audioDuration;
        bool wasPlaying = false;
        stepped = SeekAndShow(from > kSoundStep ? from - kSoundStep : 0, wasPlaying);
    }
    // Also reached when neither branch applied, for example on the first frame of a video without
    // sound.
    if (!stepped)
        ThrowFailed("GoToPrevFrame");
    ReportPositionIfIdle();
}

void PlayerCoreImpl::GoToFirstFrameSync()
{
    ControlHold hold(*this);
    bool wasPlaying = false;
    // The stream test comes first, so an empty core fails before anything is paused or redrawn.
    if ((!m_pVideoStream && !m_pAudioStream) || !SeekAndShow(0, wasPlaying))
        ThrowFailed("GoToFirstFrame");
    ReportPositionIfIdle();
}

void PlayerCoreImpl::GoToLastFrameSync()
{
    ControlHold hold(*this);
    bool wasPlaying = false;
    if ((!m_pVideoStream && !m_pAudioStream) || !SeekAndShow(VideoDuration(), wasPlaying))
        ThrowFailed("GoToLastFrame");
    ReportPositionIfIdle();
}

void PlayerCoreImpl::RereadLastImageAndDisplaySync()
{
    ControlHold hold(*this);
    const boost::intrusive_ptr<IDataVideo> image = GetCurrentImage();
    // Not while playing: the status tells, since manual ticks run without a position timer.
    const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
    // These cases return quietly: a reread is a refresh, not a step that can fail. A still image
    // has no video stream and so ends here too.
    if (!m_pVideoStream || !image || image->GetTime() == avTimeNone || m_status == psPlaybackStarted ||
        (renderer && renderer->IsPlaying()))
        return;
    {
        // Keeps a video pass from coming between the seek and the read. The lock is released
        // before Draw, which hands on the old picture if the seek failed.
        PlayerMutexLock pass(&m_videoPassLock, 0);
        if (SeekInternal(0, image->GetTime()))
            ReadImage();
    }
    Draw();
}

void PlayerCoreImpl::SetStreamSync(boost::intrusive_ptr<IStreamAudio> stream)
{
    ControlHold hold(*this);
    // Has to come before the install, because the video thread and the position timer read the
    // stream pointers without a lock and must not run while one changes.
    StopInternal(true, false);
    SetAudioStream(std::move(stream));
    PlaceClockAtStreams();
}

void PlayerCoreImpl::SetStreamSync(boost::intrusive_ptr<IStreamVideo> stream)
{
    ControlHold hold(*this);
    StopInternal(true, false);
    SetVideoStream(std::move(stream));
    PlaceClockAtStreams();
}

void PlayerCoreImpl::SetStreamsSync(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio)
{
    ControlHold hold(*this);
    // One stop and one hold cover both installs, so no other command finds the new video paired
    // with the old sound.
    StopInternal(true, false);
    SetVideoStream(std::move(video));
    SetAudioStream(std::move(audio));
    PlaceClockAtStreams();
}

void PlayerCoreImpl::SetImageSync(boost::intrusive_ptr<IDataVideo> image)
{
    ControlHold hold(*this);
    // The stop comes before the image lock: it joins the video thread, whose passes take that lock. A paused core
    // is stopped too, so that no suspended video thread outlives the streams.
    StopInternal(true, false);
    {
        PlayerMutexLock imageLock(&m_imageLock, 0);
        PlayerMutexLock audio(&m_audioStreamLock, 0);
        PlayerMutexLock video(&m_videoStreamLock, 0);
        // The read-ahead thread, left running, finds no stream from now on and marks the end of the video.
        m_pVideoStream.reset();
        m_pAudioStream.reset();
        // A null image is accepted and leaves nothing to show. With both streams gone,
        // GetPlayPosition answers avTimeNone from here on.
        m_currentImage = std::move(image);
    }
    Draw();
}

void PlayerCoreImpl::SetAudioStream(boost::intrusive_ptr<IStreamAudio> stream)
{
    // The full stop before has stopped the audio renderer already.
    boost::intrusive_ptr<IPlayerAudioStream> adapter = MakePlayerAudioStreamInt(std::move(stream));
    {
        PlayerMutexLock audio(&m_audioStreamLock, 0);
        m_pAudioStream = std::move(adapter);
    }
    // The mark belongs to the old stream; the new one has not been played to its end.
    m_audioEnded = false;
}

void PlayerCoreImpl::SetVideoStream(boost::intrusive_ptr<IStreamVideo> stream)
{
    // The adapter is made before any lock is taken, so the locks below cover no more than the
    // exchange and the values that go with it.
    boost::intrusive_ptr<IPlayerVideoStream> adapter = MakePlayerVideoStreamInt(std::move(stream));
    // The reader of the old stream goes first, so that nothing of that stream reaches the emptied buffer.
    StopReadThread();
    ClearImageBuffer();
    {
        PlayerMutexLock image(&m_imageLock, 0);
        PlayerMutexLock video(&m_videoStreamLock, 0);
        m_pVideoStream = std::move(adapter);
        m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
        // No frame of the new stream has been read yet, so GetPlayPosition must not subtract the
        // old frame's length.
        m_frameDuration = 0;
    }
    m_videoEnded = false;
    // Without a new stream there is nothing to read ahead and no size to prepare the renderer for.
    if (!m_pVideoStream)
        return;
    StartReadThread();
    const boost::intrusive_ptr<IVideoRenderer> renderer = VideoRenderer();
    // The sizes are cut off at 0 before the cast, since -1 would turn into a huge unsigned number.
    if (renderer)
        renderer->PrepareForRender(static_cast<unsigned int>(std::max(m_pVideoStream->GetWidth(), 0)),
                                   static_cast<unsigned int>(std::max(m_pVideoStream->GetHeight(), 0)));
}

void PlayerCoreImpl::PlaceClockAtStreams()
{
    // The stop before the install left the clock at the old streams' place; the new item starts where its own
    // streams stand, and so does the audio renderer's count.
    const long long audioTime = AudioStreamTime();
    // Here the video's place decides if there is a video, while the renderer's count below follows
    // the sound's own place.
    SetClockTo(m_pVideoStream ? VideoTime() : audioTime);
    const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
    if (renderer && audioTime != avTimeNone)
        renderer->SetStartingPosition(audioTime);
}

long long PlayerCoreImpl::AudioStreamTime()
{
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    return m_pAudioStream ? m_pAudioStream->GetCurTime() : avTimeNone;
}

long long PlayerCoreImpl::AudioDuration()
{
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    // A negative duration becomes 0, which the frame steps take as no sound to step through.
    return m_pAudioStream ? std::max<long long>(m_pAudioStream->GetDuration(), 0) : 0;
}

long long PlayerCoreImpl::VideoDuration()
{
    PlayerMutexLock video(&m_videoStreamLock, 0);
    return m_pVideoStream ? std::max<long long>(m_pVideoStream->GetDuration(), 0) : 0;
}

// --- The class's own interface ---

IPlayerControl::Statuses PlayerCoreImpl::GetStatus() const
{
    // The status is atomic and needs no lock. It can be seen here before the observers are told,
    // since SetStatus stores it at once and only queues the report.
    return static_cast<IPlayerControl::Statuses>(m_status.load());
}

boost::intrusive_ptr<IStreamAudio> PlayerCoreImpl::GetAudioStream()
{
    PlayerMutexLock lock(&m_audioStreamLock, 0);
    return m_pAudioStream ? m_pAudioStream->GetInternal() : nullptr;
}

boost::intrusive_ptr<IStreamVideo> PlayerCoreImpl::GetVideoStream()
{
    PlayerMutexLock lock(&m_videoStreamLock, 0);
    return m_pVideoStream ? m_pVideoStream->GetInternal() : nullptr;
}

boost::intrusive_ptr<IDataVideo> PlayerCoreImpl::GetCurrentImage()
{
    PlayerMutexLock lock(&m_imageLock, 0);
    // The copy holds a reference of its own, so the caller can go on using the picture after
    // another frame replaces it.
    return m_currentImage;
}

long long PlayerCoreImpl::GetDuration()
{
    long long duration = 0;
    {
        // Released before the audio lock is taken: holding both in this sequence would go against
        // the class's order, audio before video. Starting from 0 also keeps negative durations out
        // of the result.
        PlayerMutexLock video(&m_videoStreamLock, 0);
        if (m_pVideoStream)
            duration = std::max(duration, m_pVideoStream->GetDuration());
    }
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    if (m_pAudioStream)
        duration = std::max(duration, m_pAudioStream->GetDuration());
    return duration;
}

long long PlayerCoreImpl::GetFmtCtrlVideoTime()
{
    return VideoTime();
}

long long PlayerCoreImpl::GetPlayPosition()
{
    if (!m_pVideoStream && !m_pAudioStream)
        return avTimeNone;
    if (!m_pVideoStream)
        return GetCurPlayTime(false);
    if (m_status == psPlaybackStarted) {
        PlayerMutexLock clock(&m_clockLock, 0);
        // The larger of the two readings keeps the position from slipping back when the newest is
        // slightly smaller: after 500000 and then 499000 it is still 500000.
        return std::max(m_lastClockReading, m_previousClockReading);
    }
    PlayerMutexLock image(&m_imageLock, 0);
    if (m_videoTime == avTimeNone)
        return GetCurPlayTime(false);
    if (m_videoTime == 0)
        return 0;
    if (!m_currentImage)
        return m_videoTime;
    // When not playing, the position is the start of the shown frame: expiry 80000 less a duration
    // of 40000 gives 40000, never below 0.
    return std::max<long long>(m_videoTime - m_frameDuration, 0);
}

void PlayerCoreImpl::SetBufferSize(unsigned int size)
{
    ControlHold hold(*this);
    ClearImageBuffer();
    m_bufferSize = size;
}

bool PlayerCoreImpl::Pause(bool pause)
{
    ControlHold hold(*this);
    // Unlike StopSync, a pause that finds nothing to do is not turned into a full stop; the caller
    // just gets false.
    return PauseInternal(pause, true);
}

void PlayerCoreImpl::Update(bool readNext)
{
    ControlHold hold(*this);
    if (m_pVideoStream && readNext) {
        if (ReadImage())
            Draw();
        return;
    }
    Draw();
}

void PlayerCoreImpl::ReleaseContainer()
{
    ControlHold hold(*this);
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    PlayerMutexLock video(&m_videoStreamLock, 0);
    m_pVideoStream.reset();
    m_pAudioStream.reset();
}

// --- Reports ---

void PlayerCoreImpl::SetStatus(IPlayerControl::Statuses status)
{
    m_status = status;
    QueueReport(true, status);
}

void PlayerCoreImpl::ReportPositionIfIdle()
{
    // In a row of queued seeks the earlier ones still find a job waiting and stay silent, so
    // observers get the final position and not each place on the way.
    if (m_executor.GetJobCount() == 0)
        QueueReport(false, GetPlayPosition());
}

void PlayerCoreImpl::QueueReport(bool status, long long value)
{
    // This mutex covers the list alone, so a report can be queued while stream or image locks are
    // held.
    boost::lock_guard<boost::mutex> lock(m_reportsMutex);
    m_reports.push_back(Report{status, value});
}

void PlayerCoreImpl::DeliverReports()
{
    // Held across the delivery, as the observer list's dispatch lock is: reports never overtake each other.
    boost::lock_guard<boost::recursive_mutex> order(m_deliveryOrder);
    std::vector<Report> reports;
    {
        boost::lock_guard<boost::mutex> lock(m_reportsMutex);
        // Swapping empties the shared list at once, so other threads can queue new reports while
        // the observers run.
        reports.swap(m_reports);
    }
    for (const Report& report : reports) {
        // An observer's failure must not end a job, a timer or a teardown half-way.
        try {
            if (report.status) {
                const auto status = static_cast<IPlayerControl::Statuses>(report.value);
                m_observers.PerformForEachEventHandler(
                    [status](IPlayerEventObserver* observer) { observer->HandleStatusChange(status); });
            } else {
                const long long position = report.value;
                m_observers.PerformForEachEventHandler(
                    [position](IPlayerEventObserver* observer) { observer->HandlePosChange(position); });
            }
        } catch (...) {
        }
    }
}

void PlayerCoreImpl::LockControl()
{
    m_controlLock.lock_mutex(0);
    ++m_controlDepth;
}

void PlayerCoreImpl::UnlockControl()
{
    // Counted while the lock is still held, and the result kept in a local, because another thread
    // may change the depth right after the unlock. With two nested holds the first release gives 1
    // and delivers nothing, the second gives 0 and delivers.
    const bool outermost = --m_controlDepth == 0;
    m_controlLock.unlock_mutex();
    if (outermost)
        DeliverReports();
}

// --- Renderers ---

boost::intrusive_ptr<IAudioRenderer> PlayerCoreImpl::AudioRenderer()
{
    // The returned copy keeps the renderer alive during the caller's use, even if SetRenderer
    // replaces it meanwhile.
    PlayerMutexLock lock(&m_rendererLock, 0);
    return m_audioRenderer;
}

boost::intrusive_ptr<IVideoRenderer> PlayerCoreImpl::VideoRenderer()
{
    PlayerMutexLock lock(&m_rendererLock, 0);
    return m_videoRenderer;
}

void PlayerCoreImpl::Draw()
{
    // Renderer and image are fetched under separate short locks, and neither is held during
    // DisplayImage, so a slow renderer does not hold up those who need them.
    const boost::intrusive_ptr<IVideoRenderer> renderer = VideoRenderer();
    if (renderer)
        renderer->DisplayImage(GetCurrentImage());
}

} // namespace Proc
} // namespace Ordane
