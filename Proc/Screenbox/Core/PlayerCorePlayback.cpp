/*
 * Starts, pauses, resumes and stops the playback, and tears the core down. A start creates the
 * video thread suspended, sets the clock bases and the status, lets the first picture through, and
 * only then starts the tick timer, the sound and the position timer; if it fails, FailStart undoes
 * it and throws. Pause and stop save the last clock reading as m_mediaBase, from which the wall
 * clock later goes on. Ending the video thread takes m_videoStop, a resume and a tick event,
 * because it may be suspended or waiting.
 */
#include "Proc/Screenbox/Core/PlayerCore.h"

#include <exception>
#include <utility>

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/Core/PlayerCoreControlHold.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/TickPhase.h"
#include "Proc/Screenbox/ScreenboxException.h"

namespace Ordane {
namespace Proc {

namespace {

// The position timer's period after a start and after a resume (ms).
const unsigned int kPositionAfterStart = 20;
const unsigned int kPositionAfterResume = 40;

} // namespace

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
                // Set before the thread exists, so that RunVideoPass waits for its first pass. It
                // is cleared if the creation fails, as such a wait would then never end.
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
            // Has to come before the resume: in any other status GetCurPlayTime gives the video
            // thread no time.
            SetStatus(psPlaybackStarted);
            if (m_videoThread) {
                ControlThreadVideo(taResume);
                if (!m_manualTicks) {
                    // The first pass before the sound starts: the first picture is up when the sound's clock
                    // begins, not a tick and a draw later.
                    RunVideoPass();
                    // In event mode the timer takes the event in the callback's place.
                    SmartTimer* const timer = new SmartTimer(
                        static_cast<unsigned int>(kVideoTickMicroseconds / 1000),
                        reinterpret_cast<PlayerTimerCallback>(m_videoTickEvent), nullptr,
                        PLAYER_TIMER_PERIODIC | PLAYER_TIMER_SET_EVENT);
                    boost::lock_guard<boost::mutex> lock(m_tickTimerMutex);
                    m_videoTickTimer = timer;
                }
            }
            // If the renderer does not start, video goes on by the wall clock; with audio alone,
            // started stays false and the start fails.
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
        StopTickTimer();
        // Raised before the thread is woken, so that its next pass returns passStop and the wait
        // below can end.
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
            // Freezes the wall clock. If it is paused at 2000000 and resumed ten seconds later,
            // the resume moves m_wallBase to the current time, so the clock reads 2000000 again
            // and the pause is not counted.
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
    // A stop of a core that has already stopped keeps its status, so psPlaybackStoppedOnEOS is not
    // overwritten.
    const bool report = status != psPlaybackStopped && status != psPlaybackStoppedOnEOS;
    if (report) {
        SetStatus(psPlaybackBeingStopped);
        ReportPositionIfIdle();
    }
    const boost::intrusive_ptr<IAudioRenderer> audio = AudioRenderer();
    if (audio && audio->IsPlaying())
        audio->Stop();
    m_audioInitialized = false;

    // This hold is given up so that the wait for the thread does not happen under it. The copied
    // pointer keeps the thread object alive if another stop closes m_videoThread meanwhile.
    hold.Release();
    boost::shared_ptr<PlayerThread> thread;
    {
        ControlHold again(*this);
        thread = m_videoThread;
        if (thread) {
            m_videoStop = true;
            StopTickTimer();
            ControlThreadVideo(taResume);
            PlayerSetEvent(m_videoTickEvent);
        }
    }
    // The video thread cannot wait for its own end; it leaves its loop through m_videoStop.
    if (thread && wait && PlayerGetCurrentThreadId() != m_videoThreadId)
        PlayerWaitForSingleObject(thread, PLAYER_INFINITE);
    hold.Retake();
    // While the lock was free, another stop may have closed this thread and a start may have
    // created a new one, which must be left alone.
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
    // Drained before the control lock is taken: under it, a queued job that needs the lock could
    // never finish.
    m_executor.WaitForQueueTermination();
    m_executor.Stop();
    ControlHold hold(*this);
    // A pass may be waiting for a buffered frame at this point. ReadImageProc ends by clearing
    // m_readerAlive and setting the frame event, so that pass wakes up and StopInternal can join
    // the video thread.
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
    // UpdateProc casts this pointer back to the core, so the timer has to be stopped before the
    // core goes away.
    m_positionTimer = new SmartTimer(period, &PlayerCoreImpl::UpdateProc, reinterpret_cast<unsigned int*>(this),
                                     PLAYER_TIMER_PERIODIC | PLAYER_TIMER_CALLBACK | 4);
}

void PlayerCoreImpl::StopTickTimer()
{
    SmartTimer* timer = nullptr;
    {
        boost::lock_guard<boost::mutex> lock(m_tickTimerMutex);
        // Swapped out under the mutex, so KeepTicksInPhase finds either a live timer or null;
        // deleted outside it, so a pass does not wait for the mutex while the timer is destroyed.
        std::swap(timer, m_videoTickTimer);
    }
    delete timer;
}

void PlayerCoreImpl::StopTimer(SmartTimer*& timer)
{
    // A null timer is allowed. The pointer is cleared because PauseInternal starts a new position
    // timer only when it is null.
    delete timer;
    timer = nullptr;
}

} // namespace Proc
} // namespace Ordane
