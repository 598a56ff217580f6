#include "Proc/Screenbox/Core/PlayerCore.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <boost/make_shared.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"
#include "Proc/Screenbox/Core/PlayControlJob.h"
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

// The video thread's tick, and the position timer's period after a start and after a resume (ms).
const unsigned int kVideoTick = 20;
const unsigned int kPositionAfterStart = 20;
const unsigned int kPositionAfterResume = 40;
// Beyond this lag (µs) the video thread seeks instead of dropping frames.
const long long kSeekLag = 15000000;
// A seek past the end of both streams goes this far (µs) before the longer one's end.
const long long kBeforeTheEnd = 1000;
// After a single stream's failed seek and its seek to the end, at most this many blocks are read and dropped.
const int kDiscardedAtTheEnd = 11;
// The previous-frame step's limits (µs), and how often a step that found the same frame again asks a little earlier.
const long long kMinPrevFrameStep = 16666;
const long long kMaxPrevFrameStep = 50000;
const int kPrevFrameRetries = 20;
// A frame step without video moves the sound this far (µs).
const long long kSoundStep = 5000;
// Added to the count of frames behind, as the single-precision value, before it is truncated.
const float kFramesBehindRounding = 0.2f;

// When the frame expires; no time for a frame without a time stamp.
long long FrameEnd(const IDataVideo& frame)
{
    if (frame.GetTime() == avTimeNone)
        return avTimeNone;
    return frame.GetTime() + (frame.GetDuration() == avTimeNone ? 0 : frame.GetDuration());
}

long long FrameDurationOf(const IDataVideo& frame)
{
    return frame.GetDuration() == avTimeNone ? 0 : frame.GetDuration();
}

// The seek of one stream alone: to the position, or else to its very end, reading off what is left there.
template <class Adapter, class ReadOne>
bool SeekSingleStream(Adapter& stream, long long position, ReadOne readOne)
{
    if (stream.Seek(position))
        return true;
    const long long duration = stream.GetDuration();
    if (stream.GetCurTime() == avTimeNone || duration == avTimeNone || !stream.Seek(duration - 1))
        return false;
    for (int read = 0; read < kDiscardedAtTheEnd && readOne(); ++read) {
    }
    return true;
}

// A frame step that cannot move.
[[noreturn]] void ThrowFailed(const char* method)
{
    BOOST_THROW_EXCEPTION(AddStack(ScreenboxException() << TagDescription(std::string(method) + " FAILED")
                                                        << ScreenboxException::TagMethodName(method)));
}

// The previous-frame step: one frame period less 1000 µs, kept between 16666 and 50000 µs (a frame rate of 0
// gives 50000).
long long PrevFrameStep(double frameRate)
{
    if (frameRate <= 0)
        return kMaxPrevFrameStep;
    const long long period = static_cast<long long>(1000000 / frameRate);
    return std::clamp<long long>(period - 1000, kMinPrevFrameStep, kMaxPrevFrameStep);
}

} // namespace

// One hold of the control lock; the outermost release hands the queued reports to the observers.
class PlayerCoreImpl::ControlHold {
public:
    explicit ControlHold(PlayerCoreImpl& core) : m_core(core) { m_core.LockControl(); }
    ~ControlHold()
    {
        if (m_held)
            m_core.UnlockControl();
    }
    ControlHold(const ControlHold&) = delete;
    ControlHold& operator=(const ControlHold&) = delete;

    void Release()
    {
        m_held = false;
        m_core.UnlockControl();
    }
    void Retake()
    {
        m_core.LockControl();
        m_held = true;
    }

private:
    PlayerCoreImpl& m_core;
    bool m_held = true;
};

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
    m_executor.Start(2);
}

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
    const boost::intrusive_ptr<IDataVideo> image = GetCurrentImage();
    boost::intrusive_ptr<IVideoRenderer> previous;
    {
        PlayerMutexLock lock(&m_rendererLock, 0);
        previous = m_videoRenderer;
        m_videoRenderer = renderer;
    }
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
    StopInternal(true, true);
}

bool PlayerCoreImpl::SetPositionSync(long long position)
{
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
            PlayerMutexLock image(&m_imageLock, 0);
            PlayerMutexLock audio(&m_audioStreamLock, 0);
            PlayerMutexLock video(&m_videoStreamLock, 0);
            sought = SeekInternal(0, position);
            if (sought) {
                audioTime = m_pAudioStream ? m_pAudioStream->GetCurTime() : avTimeNone;
                SetClockTo(audioTime != avTimeNone ? audioTime : m_videoTime);
            }
        }
        const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
        if (renderer && audioTime != avTimeNone)
            renderer->SetStartingPosition(audioTime);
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
    if (!m_pVideoStream)
        BOOST_THROW_EXCEPTION(AddStack(InvalidArguments() << TagDescription("m_pVideoStream==NULL")
                                                          << ScreenboxException::TagMethodName("GoToNextFrame")));
    const long long audioDuration = AudioDuration();
    const long long audioTime = AudioStreamTime();
    const long long videoDuration = VideoDuration();
    const long long oldVideoTime = VideoTime();
    if (videoDuration >= 1 && oldVideoTime < videoDuration) {
        if (ReadImage())
            Draw();
        const long long videoTime = VideoTime();
        if (videoTime != avTimeNone)
            SetClockTo(videoTime);
        const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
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
        PlayerMutexLock image(&m_imageLock, 0);
        end = m_videoTime;
        frameDuration = m_frameDuration;
    }
    bool stepped = false;
    const long long audioDuration = AudioDuration();
    if (VideoDuration() >= 1 && end != avTimeNone && frameDuration < end) {
        const long long step = PrevFrameStep(m_pVideoStream->GetFrameRate());
        long long target = end > frameDuration + step ? end - step - frameDuration : 0;
        // Where the video stands right after the last seek that succeeded, before its frame is read.
        long long landed = 0;
        const auto seekAndRead = [this, &target, &landed, &stepped] {
            stepped = SeekInternal(0, target);
            if (!stepped)
                return;
            landed = VideoTime();
            if (ReadImage())
                Draw();
        };
        seekAndRead();
        // A stream that lands on the frame shown before (a seek to the key frame behind the target, say) is asked
        // again a little earlier.
        for (int retry = 0; retry < kPrevFrameRetries && target > 0 && stepped && VideoTime() == end; ++retry) {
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
        const long long from = audioTime != avTimeNone ? audioTime : audioDuration;
        bool wasPlaying = false;
        stepped = SeekAndShow(from > kSoundStep ? from - kSoundStep : 0, wasPlaying);
    }
    if (!stepped)
        ThrowFailed("GoToPrevFrame");
    ReportPositionIfIdle();
}

void PlayerCoreImpl::GoToFirstFrameSync()
{
    ControlHold hold(*this);
    bool wasPlaying = false;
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
    if (!m_pVideoStream || !image || image->GetTime() == avTimeNone || m_status == psPlaybackStarted ||
        (renderer && renderer->IsPlaying()))
        return;
    {
        PlayerMutexLock pass(&m_videoPassLock, 0);
        if (SeekInternal(0, image->GetTime()))
            ReadImage();
    }
    Draw();
}

void PlayerCoreImpl::SetStreamSync(boost::intrusive_ptr<IStreamAudio> stream)
{
    ControlHold hold(*this);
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
    m_audioEnded = false;
}

void PlayerCoreImpl::SetVideoStream(boost::intrusive_ptr<IStreamVideo> stream)
{
    boost::intrusive_ptr<IPlayerVideoStream> adapter = MakePlayerVideoStreamInt(std::move(stream));
    // The reader of the old stream goes first, so that nothing of that stream reaches the emptied buffer.
    StopReadThread();
    ClearImageBuffer();
    {
        PlayerMutexLock image(&m_imageLock, 0);
        PlayerMutexLock video(&m_videoStreamLock, 0);
        m_pVideoStream = std::move(adapter);
        m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
        m_frameDuration = 0;
    }
    m_videoEnded = false;
    if (!m_pVideoStream)
        return;
    StartReadThread();
    const boost::intrusive_ptr<IVideoRenderer> renderer = VideoRenderer();
    if (renderer)
        renderer->PrepareForRender(static_cast<unsigned int>(std::max(m_pVideoStream->GetWidth(), 0)),
                                   static_cast<unsigned int>(std::max(m_pVideoStream->GetHeight(), 0)));
}

void PlayerCoreImpl::PlaceClockAtStreams()
{
    // The stop before the install left the clock at the old streams' place; the new item starts where its own
    // streams stand, and so does the audio renderer's count.
    const long long audioTime = AudioStreamTime();
    SetClockTo(m_pVideoStream ? VideoTime() : audioTime);
    const boost::intrusive_ptr<IAudioRenderer> renderer = AudioRenderer();
    if (renderer && audioTime != avTimeNone)
        renderer->SetStartingPosition(audioTime);
}

void PlayerCoreImpl::SetClockTo(long long time)
{
    PlayerMutexLock clock(&m_clockLock, 0);
    m_mediaBase = time;
    m_lastClockReading = time == avTimeNone ? 0 : std::max<long long>(time, 0);
    m_previousClockReading = m_lastClockReading;
}

long long PlayerCoreImpl::AudioStreamTime()
{
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    return m_pAudioStream ? m_pAudioStream->GetCurTime() : avTimeNone;
}

long long PlayerCoreImpl::AudioDuration()
{
    PlayerMutexLock audio(&m_audioStreamLock, 0);
    return m_pAudioStream ? std::max<long long>(m_pAudioStream->GetDuration(), 0) : 0;
}

long long PlayerCoreImpl::VideoDuration()
{
    PlayerMutexLock video(&m_videoStreamLock, 0);
    return m_pVideoStream ? std::max<long long>(m_pVideoStream->GetDuration(), 0) : 0;
}

void PlayerCoreImpl::PlayInternal()
{
    if ((!m_pVideoStream && !m_pAudioStream) || !m_videoTickEvent || m_videoTickTimer || m_videoThread ||
        m_status == psPlaybackStarted)
        return;
    SetStatus(psPlaybackBeingStarted);
    m_videoStop = false;
    m_videoEnded = false;
    m_audioEnded = false;
    m_endStopQueued = false;
    const boost::intrusive_ptr<IAudioRenderer> audio = m_pAudioStream ? AudioRenderer() : nullptr;
    bool started = false;
    // A thread or timer that cannot be created throws the thread library's exception; a renderer may throw too.
    try {
        if (m_pVideoStream) {
            {
                boost::lock_guard<boost::mutex> lock(m_tickMutex);
                m_videoLoopRunning = true;
            }
            try {
                m_videoThread = PlayerCreateThread(0, &PlayerCoreImpl::VideoPlayProc, this, PLAYER_CREATE_SUSPENDED,
                                                   &m_videoThreadId);
            } catch (...) {
                boost::lock_guard<boost::mutex> lock(m_tickMutex);
                m_videoLoopRunning = false;
                throw;
            }
        }
        m_audioInitialized = audio && audio->Initialize(this);
        // Without video the sound is the playback: a start that cannot play it fails. With video the start goes
        // on silently, on the wall clock.
        if (m_pVideoStream || m_audioInitialized) {
            const long long videoTime = VideoTime();
            {
                PlayerMutexLock clock(&m_clockLock, 0);
                m_wallBase = m_timeSource->Now();
                // Streams that were never positioned start the wall clock where the video stands.
                if (m_mediaBase == avTimeNone)
                    m_mediaBase = videoTime == avTimeNone ? 0 : videoTime;
            }
            SetStatus(psPlaybackStarted);
            if (m_videoThread) {
                ControlThreadVideo(taResume);
                // In event mode the timer takes the event in the callback's place.
                if (!m_manualTicks)
                    m_videoTickTimer =
                        new SmartTimer(kVideoTick, reinterpret_cast<PlayerTimerCallback>(m_videoTickEvent), nullptr,
                                       PLAYER_TIMER_PERIODIC | PLAYER_TIMER_SET_EVENT);
            }
            if (m_audioInitialized && !audio->Start())
                m_audioInitialized = false;
            if (m_pVideoStream || m_audioInitialized) {
                if (!m_manualTicks)
                    StartPositionTimer(kPositionAfterStart);
                started = true;
            }
        }
    } catch (const std::exception&) {
    }
    if (!started)
        FailStart();
}

void PlayerCoreImpl::FailStart()
{
    const boost::intrusive_ptr<IAudioRenderer> audio = AudioRenderer();
    if (audio && audio->IsPlaying())
        audio->Stop();
    m_audioInitialized = false;
    if (m_videoThread) {
        StopTimer(m_videoTickTimer);
        m_videoStop = true;
        ControlThreadVideo(taResume);
        PlayerSetEvent(m_videoTickEvent);
        PlayerWaitForSingleObject(m_videoThread, PLAYER_INFINITE);
        PlayerCloseHandle(m_videoThread);
    }
    StopTimer(m_positionTimer);
    SetStatus(psPlaybackStopped);
    BOOST_THROW_EXCEPTION(AddStack(ScreenboxException() << TagDescription("FAILED to start playing")
                                                        << ScreenboxException::TagMethodName("Play")));
}

bool PlayerCoreImpl::PauseInternal(bool pause, bool report)
{
    const boost::intrusive_ptr<IAudioRenderer> audio = AudioRenderer();
    if (pause) {
        const bool audioPlays = audio && audio->IsPlaying();
        if (m_paused || (!audioPlays && !m_videoThread))
            return false;
        if (report)
            SetStatus(psPlaybackBeingStopped);
        StopTimer(m_positionTimer);
        if (audioPlays)
            audio->Stop();
        ControlThreadVideo(taSuspend);
        {
            PlayerMutexLock clock(&m_clockLock, 0);
            m_mediaBase = m_lastClockReading;
        }
        m_paused = true;
        if (report)
            SetStatus(psPlaybackStopped);
        return true;
    }
    if (!m_paused || (!audio && !m_videoThread))
        return false;
    if (report)
        SetStatus(psPlaybackBeingStarted);
    {
        PlayerMutexLock clock(&m_clockLock, 0);
        m_wallBase = m_timeSource->Now();
    }
    if (!m_positionTimer && !m_manualTicks)
        StartPositionTimer(kPositionAfterResume);
    if (audio && m_audioInitialized)
        audio->Start();
    ControlThreadVideo(taResume);
    m_paused = false;
    if (report)
        SetStatus(psPlaybackStarted);
    return true;
}

void PlayerCoreImpl::StopInternal(bool wait, bool endOfStream)
{
    ControlHold hold(*this);
    // Any status but a stopped one ends as stopped, even when nothing ran, so the core never stays "started".
    const int status = m_status;
    const bool report = status != psPlaybackStopped && status != psPlaybackStoppedOnEOS;
    if (report) {
        SetStatus(psPlaybackBeingStopped);
        ReportPositionIfIdle();
    }
    const boost::intrusive_ptr<IAudioRenderer> audio = AudioRenderer();
    if (audio && audio->IsPlaying())
        audio->Stop();
    m_audioInitialized = false;

    hold.Release();
    boost::shared_ptr<PlayerThread> thread;
    {
        ControlHold again(*this);
        thread = m_videoThread;
        if (thread) {
            m_videoStop = true;
            StopTimer(m_videoTickTimer);
            ControlThreadVideo(taResume);
            PlayerSetEvent(m_videoTickEvent);
        }
    }
    if (thread && wait && PlayerGetCurrentThreadId() != m_videoThreadId)
        PlayerWaitForSingleObject(thread, PLAYER_INFINITE);
    hold.Retake();
    if (m_videoThread == thread)
        PlayerCloseHandle(m_videoThread);

    StopTimer(m_positionTimer);
    m_paused = false;
    {
        PlayerMutexLock clock(&m_clockLock, 0);
        m_mediaBase = m_lastClockReading;
    }
    if (report)
        SetStatus(endOfStream && (m_videoEnded || m_audioEnded) ? psPlaybackStoppedOnEOS : psPlaybackStopped);
}

void PlayerCoreImpl::Deinitialize()
{
    m_executor.WaitForQueueTermination();
    m_executor.Stop();
    ControlHold hold(*this);
    StopReadThread();
    StopInternal(true, false);
    {
        PlayerMutexLock video(&m_videoStreamLock, 0);
        m_pVideoStream.reset();
    }
    {
        PlayerMutexLock audio(&m_audioStreamLock, 0);
        m_pAudioStream.reset();
    }
    PlayerMutexLock renderers(&m_rendererLock, 0);
    m_videoRenderer.reset();
    m_audioRenderer.reset();
}

void PlayerCoreImpl::StartPositionTimer(unsigned int period)
{
    m_positionTimer = new SmartTimer(period, &PlayerCoreImpl::UpdateProc, reinterpret_cast<unsigned int*>(this),
                                     PLAYER_TIMER_PERIODIC | PLAYER_TIMER_CALLBACK | 4);
}

void PlayerCoreImpl::StopTimer(SmartTimer*& timer)
{
    delete timer;
    timer = nullptr;
}

// --- The class's own interface ---

IPlayerControl::Statuses PlayerCoreImpl::GetStatus() const
{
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
    return m_currentImage;
}

long long PlayerCoreImpl::GetDuration()
{
    long long duration = 0;
    {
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
        return std::max(m_lastClockReading, m_previousClockReading);
    }
    PlayerMutexLock image(&m_imageLock, 0);
    if (m_videoTime == avTimeNone)
        return GetCurPlayTime(false);
    if (m_videoTime == 0)
        return 0;
    if (!m_currentImage)
        return m_videoTime;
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
    if (m_executor.GetJobCount() == 0)
        QueueReport(false, GetPlayPosition());
}

void PlayerCoreImpl::QueueReport(bool status, long long value)
{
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
    const bool outermost = --m_controlDepth == 0;
    m_controlLock.unlock_mutex();
    if (outermost)
        DeliverReports();
}

// --- Renderers ---

boost::intrusive_ptr<IAudioRenderer> PlayerCoreImpl::AudioRenderer()
{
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
    const boost::intrusive_ptr<IVideoRenderer> renderer = VideoRenderer();
    if (renderer)
        renderer->DisplayImage(GetCurrentImage());
}

// --- Frame buffer and read-ahead thread ---

bool PlayerCoreImpl::AddImageToBuffer(boost::intrusive_ptr<IDataVideo>& frame)
{
    PlayerMutexLock buffer(&m_bufferLock, 0);
    const std::size_t count = m_frameBuffer.size();
    const unsigned int capacity = m_bufferSize;
    if (count >= capacity)
        return false;
    m_frameBuffer.push_back(frame);
    PlayerSetEvent(m_frameAvailableEvent);
    if (capacity > 1 && count < capacity - 1)
        PlayerSetEvent(m_readRequestEvent);
    return true;
}

bool PlayerCoreImpl::RetrieveBufferedImage(boost::intrusive_ptr<IDataVideo>& frame, bool wait)
{
    frame.reset();
    PlayerMutexLock buffer(&m_bufferLock, 0);
    // A reader that has ended delivers nothing more, so the wait ends with it.
    while (wait && m_frameBuffer.empty() && m_readerAlive) {
        PlayerResetEvent(m_frameAvailableEvent);
        PlayerSetEvent(m_readRequestEvent);
        m_bufferLock.unlock_mutex();
        PlayerWaitForSingleObject(m_frameAvailableEvent, PLAYER_INFINITE);
        m_bufferLock.lock_mutex(0);
    }
    if (m_frameBuffer.empty()) {
        PlayerResetEvent(m_frameAvailableEvent);
        return false;
    }
    frame = m_frameBuffer.front();
    m_frameBuffer.pop_front();
    if (frame)
        PlayerSetEvent(m_readRequestEvent);
    return true;
}

void PlayerCoreImpl::ClearImageBuffer()
{
    // The image lock before the video stream lock, as the video thread takes them.
    PlayerMutexLock image(&m_imageLock, 0);
    PlayerMutexLock video(&m_videoStreamLock, 0);
    {
        PlayerMutexLock buffer(&m_bufferLock, 0);
        m_frameBuffer.clear();
    }
    m_currentImage.reset();
}

void PlayerCoreImpl::StartReadThread()
{
    if (m_readThread || m_bufferSize == 0)
        return;
    m_readStop = false;
    {
        PlayerMutexLock buffer(&m_bufferLock, 0);
        m_readerAlive = true;
    }
    try {
        m_readThread = PlayerCreateThread(0, &PlayerCoreImpl::ReadImageProc, this, 0, nullptr);
    } catch (const std::exception&) {
        // Without a reader the video ends at the first frame it would wait for.
        PlayerMutexLock buffer(&m_bufferLock, 0);
        m_readerAlive = false;
    }
}

void PlayerCoreImpl::StopReadThread()
{
    if (!m_readThread)
        return;
    m_readStop = true;
    PlayerSetEvent(m_readRequestEvent);
    PlayerWaitForSingleObject(m_readThread, PLAYER_INFINITE);
    PlayerCloseHandle(m_readThread);
    m_readStop = false;
}

unsigned int PlayerCoreImpl::ReadImageProc(PlayerThread* thread)
{
    PlayerCoreImpl& core = *static_cast<PlayerCoreImpl*>(thread->GetUserData());
    try {
        core.ReadLoop(*thread);
    } catch (...) {
    }
    // However the reader ends, the video thread finds the end of the video instead of waiting for a frame.
    boost::intrusive_ptr<IDataVideo> end;
    core.AddImageToBuffer(end);
    PlayerMutexLock buffer(&core.m_bufferLock, 0);
    core.m_readerAlive = false;
    PlayerSetEvent(core.m_frameAvailableEvent);
    return 0;
}

void PlayerCoreImpl::ReadLoop(PlayerThread& thread)
{
    do {
        thread.block_while_paused();
        PlayerWaitForSingleObject(m_readRequestEvent, PLAYER_INFINITE);
        PlayerMutexLock video(&m_videoStreamLock, 0);
        if (m_readStop)
            return;
        // A missing stream (a still image took its place) is the end of the video.
        boost::intrusive_ptr<IDataVideo> frame = m_pVideoStream ? m_pVideoStream->ReadImage() : nullptr;
        if (frame)
            frame = frame->Clone(0);
        AddImageToBuffer(frame);
    } while (!m_readStop);
}

// --- Frames ---

long long PlayerCoreImpl::VideoTime()
{
    PlayerMutexLock image(&m_imageLock, 0);
    return m_videoTime;
}

void PlayerCoreImpl::DropCurrentImage()
{
    PlayerMutexLock image(&m_imageLock, 0);
    m_currentImage.reset();
}

bool PlayerCoreImpl::ReadImage()
{
    PlayerMutexLock image(&m_imageLock, 0);
    boost::intrusive_ptr<IDataVideo> frame;
    bool result = false;
    if (m_bufferSize == 0) {
        PlayerMutexLock video(&m_videoStreamLock, 0);
        if (m_pVideoStream)
            frame = m_pVideoStream->ReadImage();
        m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
        result = static_cast<bool>(frame);
    } else {
        result = RetrieveBufferedImage(frame, true);
        m_videoTime = frame ? FrameEnd(*frame) : avTimeNone;
    }
    if (frame && result) {
        m_frameDuration = FrameDurationOf(*frame);
        m_videoEnded = false;
    }
    m_currentImage = frame;
    return result;
}

void PlayerCoreImpl::PopBufferedFrames(const boost::function<bool()>& wanted,
                                       const boost::function<void(const IDataVideo&)>& taken)
{
    if (m_bufferSize == 0)
        return;
    boost::intrusive_ptr<IDataVideo> frame;
    while (wanted() && RetrieveBufferedImage(frame, false) && frame) {
        m_videoTime = frame->GetTime();
        taken(*frame);
    }
}

bool PlayerCoreImpl::SkipFrames(unsigned int count)
{
    PlayerMutexLock image(&m_imageLock, 0);
    // Held from the first pop on: a frame that the read-ahead thread appended after the buffer ran dry would
    // otherwise come out after the frames skipped in the stream.
    PlayerMutexLock video(&m_videoStreamLock, 0);
    m_currentImage.reset();
    unsigned int rest = count;
    PopBufferedFrames([&rest] { return rest > 0; }, [&rest](const IDataVideo&) { --rest; });
    if (rest == 0)
        return true;
    const bool result = m_pVideoStream && m_pVideoStream->SkipVideo(rest);
    m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
    return result;
}

bool PlayerCoreImpl::SkipFramesByDuration(long long duration)
{
    PlayerMutexLock image(&m_imageLock, 0);
    // As in SkipFrames.
    PlayerMutexLock video(&m_videoStreamLock, 0);
    m_currentImage.reset();
    PopBufferedFrames([&duration] { return duration > 0; },
                      [&duration](const IDataVideo& frame) { duration -= FrameDurationOf(frame); });
    if (duration <= 0)
        return true;
    bool result = false;
    if (m_pVideoStream) {
        const long long start = m_pVideoStream->GetCurTime();
        if (start != avTimeNone) {
            long long now = start;
            do {
                result = m_pVideoStream->SkipVideo(1);
                now = m_pVideoStream->GetCurTime();
            } while (result && now != avTimeNone && now < start + duration);
        }
    }
    m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
    return result;
}

bool PlayerCoreImpl::SkipTime(long long lag)
{
    if (!m_pVideoStream)
        return false;
    if (lag > kSeekLag) {
        const long long videoTime = VideoTime();
        return SeekInternal(0, videoTime == avTimeNone ? lag : videoTime + lag);
    }
    const double frameRate = m_pVideoStream->GetFrameRate();
    const long long behind = static_cast<long long>(frameRate * lag / 1000000.0 + kFramesBehindRounding);
    return behind >= 2 ? SkipFramesByDuration(lag) : true;
}

bool PlayerCoreImpl::SeekInternal(int, long long position)
{
    PlayerMutexLock image(&m_imageLock, 0);
    PlayerMutexLock audioLock(&m_audioStreamLock, 0);
    PlayerMutexLock videoLock(&m_videoStreamLock, 0);
    ClearImageBuffer();
    bool result = false;
    // A client stream that throws fails the seek, as the adapters' own seeks do, so that the caller can go on.
    try {
        if (m_pVideoStream && m_pAudioStream) {
            const boost::intrusive_ptr<IStreamVideo> video = m_pVideoStream->GetInternal();
            const boost::intrusive_ptr<IStreamAudio> audio = m_pAudioStream->GetInternal();
            if (video && audio) {
                const long long longer = std::max(m_pVideoStream->GetDuration(), m_pAudioStream->GetDuration());
                const long long target =
                    longer == avTimeNone || position < longer ? position : longer - kBeforeTheEnd;
                video->RequestSeek(target, nullptr);
                audio->RequestSeek(target, nullptr);
                video->DoSeek();
                audio->DoSeek();
                result = true;
            }
        } else if (m_pAudioStream) {
            IPlayerAudioStream& audio = *m_pAudioStream;
            result = SeekSingleStream(audio, position, [&audio] { return static_cast<bool>(audio.ReadAudio(0)); });
        } else if (m_pVideoStream) {
            IPlayerVideoStream& video = *m_pVideoStream;
            result = SeekSingleStream(video, position, [&video] { return static_cast<bool>(video.ReadImage()); });
        }
    } catch (const std::exception&) {
        result = false;
    }
    // Even after a failure: the video goes on from wherever the stream now stands.
    m_videoTime = m_pVideoStream ? m_pVideoStream->GetCurTime() : avTimeNone;
    return result;
}

// --- Clock ---

long long PlayerCoreImpl::GetCurPlayTime(bool forVideo)
{
    if (forVideo && m_status != psPlaybackStarted)
        return avTimeNone;
    const bool hasAudio = static_cast<bool>(m_pAudioStream);
    const boost::intrusive_ptr<IAudioRenderer> audio = hasAudio ? AudioRenderer() : nullptr;
    const long long videoTime = VideoTime();
    PlayerMutexLock clock(&m_clockLock, 0);
    long long value = 0;
    if (audio && (!forVideo || audio->IsPlaying()))
        value = audio->GetCurrentPosition();
    else if (m_mediaBase == avTimeNone || m_status != psPlaybackStarted)
        value = videoTime;
    else
        value = m_timeSource->Now() + m_mediaBase - m_wallBase;
    value = std::max<long long>(value, 0);
    m_previousClockReading = m_lastClockReading;
    m_lastClockReading = value;
    return value;
}

// --- Video thread ---

bool PlayerCoreImpl::ControlThreadVideo(ThreadActions action)
{
    if (!m_videoThread)
        return false;
    if (action == taResume) {
        m_videoSuspended = false;
        PlayerResumeThread(m_videoThread);
        return true;
    }
    if (action != taSuspend || PlayerGetCurrentThreadId() == m_videoThreadId)
        return false;
    m_suspending = true;
    PlayerMutexLock pass(&m_videoPassLock, 0);
    PlayerSuspendThread(m_videoThread);
    m_videoSuspended = true;
    m_suspending = false;
    return true;
}

unsigned int PlayerCoreImpl::VideoPlayProc(PlayerThread* thread)
{
    PlayerCoreImpl& core = *static_cast<PlayerCoreImpl*>(thread->GetUserData());
    try {
        core.VideoLoop(*thread);
    } catch (...) {
    }
    core.NotePassEnded(true);
    return 0;
}

void PlayerCoreImpl::VideoLoop(PlayerThread& thread)
{
    for (;;) {
        thread.block_while_paused();
        PlayerWaitForSingleObject(m_videoTickEvent, PLAYER_INFINITE);
        thread.block_while_paused();
        const PassResult result = VideoPass();
        if (result == passEnd && !m_videoStop)
            QueueEndOfStreamStop();
        if (result != passGoOn)
            return;
        NotePassEnded(false);
    }
}

PlayerCoreImpl::PassResult PlayerCoreImpl::VideoPass()
{
    PlayerMutexLock pass(&m_videoPassLock, 0);
    if (m_videoStop)
        return passStop;
    // A pause that began while this pass was on its way here holds it off.
    if (m_videoSuspended)
        return passGoOn;
    const long long videoTime = VideoTime();
    long long now = avTimeNone;
    long long lag = 0;
    if (videoTime != avTimeNone) {
        now = GetCurPlayTime(true);
        if (now != avTimeNone) {
            lag = now - videoTime;
            if (lag < 0)
                return passGoOn;
        }
    }
    if (m_suspending)
        return passGoOn;
    bool movedBack = false;
    if (lag >= 1 && m_pVideoStream) {
        SkipTime(lag);
        const long long caughtUp = VideoTime();
        movedBack = caughtUp == avTimeNone || now - caughtUp > lag;
        if (movedBack)
            DropCurrentImage();
    }
    if (!movedBack) {
        if (VideoTime() == avTimeNone)
            DropCurrentImage();
        else
            ReadImage();
    }
    if (!GetCurrentImage()) {
        m_videoEnded = true;
        // Sound that goes on past the video keeps the playback going, with no picture.
        const long long audioDuration = m_pAudioStream ? m_pAudioStream->GetDuration() : 0;
        if (audioDuration <= GetCurPlayTime(true) || !AudioRenderer())
            return passEnd;
    }
    Draw();
    return m_videoStop ? passStop : passGoOn;
}

void PlayerCoreImpl::NotePassEnded(bool threadEnded)
{
    {
        boost::lock_guard<boost::mutex> lock(m_tickMutex);
        ++m_passesEnded;
        if (threadEnded)
            m_videoLoopRunning = false;
    }
    m_tickDone.notify_all();
}

void PlayerCoreImpl::TickVideoForTest()
{
    boost::unique_lock<boost::mutex> lock(m_tickMutex);
    if (!m_videoLoopRunning || m_videoSuspended)
        return;
    const unsigned long before = m_passesEnded;
    PlayerSetEvent(m_videoTickEvent);
    while (m_passesEnded == before)
        m_tickDone.wait(lock);
}

// --- Position timer and audio pull ---

void PlayerCoreImpl::UpdateProc(unsigned long, unsigned int, unsigned int* userData, unsigned int*, unsigned int*)
{
    reinterpret_cast<PlayerCoreImpl*>(userData)->PositionTick();
}

void PlayerCoreImpl::TickPositionForTest()
{
    PositionTick();
}

void PlayerCoreImpl::PositionTick()
{
    if (m_status != psPlaybackStarted || m_paused || m_executor.GetJobCount() != 0)
        return;
    QueueReport(false, GetPlayPosition());
    DeliverReports();
    // Audio alone ends once the renderer has played out what it holds, not when the stream gave its last block.
    if (!m_audioEnded || m_pVideoStream || m_endStopQueued)
        return;
    const boost::intrusive_ptr<IAudioRenderer> audio = AudioRenderer();
    const long long duration = m_pAudioStream ? m_pAudioStream->GetDuration() : 0;
    if (!audio || !audio->IsPlaying() || audio->GetCurrentPosition() >= duration) {
        m_endStopQueued = true;
        QueueEndOfStreamStop();
    }
}

boost::intrusive_ptr<IDataAudio> PlayerCoreImpl::GetAudioData()
{
    PlayerMutexLock lock(&m_audioStreamLock, 0);
    if (!m_pAudioStream)
        return nullptr;
    boost::intrusive_ptr<IDataAudio> block;
    // A stream that fails ends the sound, as its end would.
    try {
        block = m_pAudioStream->ReadAudio(0);
    } catch (const Ordane::Exception&) {
    }
    m_audioEnded = !block;
    return block;
}

} // namespace Proc
} // namespace Ordane
