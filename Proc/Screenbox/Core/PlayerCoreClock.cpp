/*
 * Works out the current play time and uses it to pace the video, report the position and notice
 * the end of the streams. The video thread waits for m_videoTickEvent and runs one VideoPass under
 * m_videoPassLock, which keeps the picture, reads the next one or skips ahead, depending on how
 * far the clock is past the video position. NotePassEnded then wakes a caller of RunVideoPass. An
 * end found by the video thread or the position timer goes through QueueEndOfStreamStop, since
 * StopInternal may wait for the video thread.
 */
#include "Proc/Screenbox/Core/PlayerCore.h"

#include <algorithm>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>

#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/TickPhase.h"
#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Proc {

// --- Clock ---

void PlayerCoreImpl::SetClockTo(long long time)
{
    PlayerMutexLock clock(&m_clockLock, 0);
    m_mediaBase = time;
    // An unknown or negative time reads as 0, while m_mediaBase keeps avTimeNone and so makes
    // GetCurPlayTime fall back to the video position.
    m_lastClockReading = time == avTimeNone ? 0 : std::max<long long>(time, 0);
    m_previousClockReading = m_lastClockReading;
}

long long PlayerCoreImpl::GetCurPlayTime(bool forVideo)
{
    if (forVideo && m_status != psPlaybackStarted)
        return avTimeNone;
    const bool hasAudio = static_cast<bool>(m_pAudioStream);
    const boost::intrusive_ptr<IAudioRenderer> audio = hasAudio ? AudioRenderer() : nullptr;
    // Read before the clock lock is taken, because VideoTime takes the image lock.
    const long long videoTime = VideoTime();
    PlayerMutexLock clock(&m_clockLock, 0);
    long long value = 0;
    // The video follows the sound only while it plays; other callers get the renderer's position
    // even when it is stopped. The wall clock counts on from the media base: base 5000000, wall
    // base 100000 and now 140000 give 5040000.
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
    // Lets a pass that has not yet begun to skip or read return early, which frees the pass lock
    // sooner. Taking that lock keeps the thread from being suspended in mid-pass with image or
    // stream locks held.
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
    // Reached after a throw too; otherwise a waiting RunVideoPass would never wake.
    core.NotePassEnded(true);
    return 0;
}

void PlayerCoreImpl::VideoLoop(PlayerThread& thread)
{
    for (;;) {
        thread.block_while_paused();
        PlayerWaitForSingleObject(m_videoTickEvent, PLAYER_INFINITE);
        // A pause may have begun during the wait for the tick.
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
        // True when the skip left the video earlier than before: with now 500000 and lag 100000
        // the video stood at 400000, and 380000 afterwards gives 120000. The picture is then
        // dropped, which the check below treats as the end of the video.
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
    if (!movedBack)
        KeepTicksInPhase(now);
    return m_videoStop ? passStop : passGoOn;
}

void PlayerCoreImpl::KeepTicksInPhase(long long now)
{
    const boost::intrusive_ptr<IDataVideo> picture = GetCurrentImage();
    if (!picture || now == avTimeNone || picture->GetTime() == avTimeNone || picture->GetDuration() == avTimeNone)
        return;
    const long long postponement = TickPostponementAfter(now - picture->GetTime(), picture->GetDuration());
    if (postponement <= 0)
        return;
    // StopTickTimer takes the pointer out under this mutex before deleting, so a non-null pointer
    // here is a live timer.
    boost::lock_guard<boost::mutex> lock(m_tickTimerMutex);
    if (m_videoTickTimer)
        m_videoTickTimer->Postpone(static_cast<std::uint32_t>(postponement));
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
    if (!m_videoSuspended)
        RunVideoPass();
}

void PlayerCoreImpl::RunVideoPass()
{
    boost::unique_lock<boost::mutex> lock(m_tickMutex);
    if (!m_videoLoopRunning)
        return;
    // Noted before the event is set, and under the mutex NotePassEnded needs, so even a very quick
    // pass is not missed. On the video thread this would wait forever for its own pass.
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
    // With a duration of 3000000, a playing renderer at 2980000 goes on and at 3000000 it ends.
    // m_endStopQueued keeps later ticks from queuing a second stop.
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
    // Follows each read, so a block delivered later, after a seek for instance, clears the flag
    // again.
    m_audioEnded = !block;
    return block;
}

} // namespace Proc
} // namespace Ordane
