#include "Proc/Screenbox/Core/PlayerCore.h"

#include <algorithm>
#include <exception>

#include "Proc/Screenbox/Core/PlayerThreading.h"

namespace Ordane {
namespace Proc {

namespace {

// Beyond this lag (µs) the video thread seeks instead of dropping frames.
const long long kSeekLag = 15000000;
// A seek past the end of both streams goes this far (µs) before the longer one's end.
const long long kBeforeTheEnd = 1000;
// After a single stream's failed seek and its seek to the end, at most this many blocks are read and dropped.
const int kDiscardedAtTheEnd = 11;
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

} // namespace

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
    // A pass that comes late near the end skips no further than the last frame, which is shown, not dropped.
    const long long end = m_pVideoStream->GetDuration();
    const long long videoTime = VideoTime();
    if (end != avTimeNone && videoTime != avTimeNone && frameRate > 0) {
        const long long lastFrame = end - static_cast<long long>(1000000.0 / frameRate);
        lag = std::min(lag, std::max(lastFrame - videoTime, 0LL));
    }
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

} // namespace Proc
} // namespace Ordane
