#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/thread/thread.hpp>

#include "Core/Interfaces/EventHandlerList.h"
#include "Core/Interfaces/SyncExecutePolicy.h"
#include "Proc/Screenbox/Core/CJobExecutor.h"
#include "Proc/Screenbox/Core/IPlayerAudioStream.h"
#include "Proc/Screenbox/Core/IPlayerJobTarget.h"
#include "Proc/Screenbox/Core/IPlayerTimeSource.h"
#include "Proc/Screenbox/Core/IPlayerVideoStream.h"
#include "Proc/Screenbox/Core/PlayerMutex.h"
#include "Proc/Screenbox/IAudioDataProvider.h"
#include "Proc/Screenbox/IAudioRenderer.h"
#include "Proc/Screenbox/IPlayerControl.h"
#include "Proc/Screenbox/IPlayerCore.h"
#include "Proc/Screenbox/IPlayerEventObserver.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {
class PlayerCoreTestAccess;
} // namespace Testing

namespace Proc {

class PlayerEvent;
class PlayerThread;
class SmartTimer;

// The player core: plays one audio and/or one video stream in step, or shows one still image, and reports status
// and position. Client commands become jobs on the core's job thread; the clock is the audio renderer's position
// while it plays, otherwise a wall clock from the last start or resume.
//
// Threads and what they own:
// - The job thread runs every command (the ...Sync operations, StopInternal) under the control lock. Streams,
//   the thread handles and the timers change only there (or in Deinitialize, once the job thread has ended), and
//   the streams only while no video thread or timer runs, so those read them without a lock; the read-ahead
//   thread (which a still image leaves running) and the audio pull reach them under their stream locks, which
//   every change holds.
// - The video thread (while playing) holds the video pass lock for each pass: reads the clock, catches up, reads
//   and draws a frame. The read-ahead thread (while a video stream is set and the buffer size is above 0) reads
//   frames into the frame buffer under the video stream lock.
// - The position timer thread reports the position and ends audio-only playback once the sound has played out;
//   the audio renderer's thread pulls sound through GetAudioData under the audio stream lock.
// - SetRenderer runs on the caller's thread; the renderers are guarded by the renderer lock, which is only held to
//   copy a pointer: renderers are always called outside it.
//
// Locks, in the order they are taken: control, video pass, image, audio stream, video stream, buffer; the clock
// lock is innermost (only the audio renderer's own lock is taken inside it), and the renderer lock is only taken
// to copy a pointer. The image lock comes before the video stream lock on every thread, so that a command that
// empties the frame buffer never waits crosswise on a video pass that reads a frame. The image lock guards the
// current image, the video time and the frame duration; the clock lock the wall and media bases and the two last
// clock readings; the buffer lock the frame buffer and whether the read-ahead thread is alive.
//
// Reports: status and position reports are queued while locks are held and handed to the observers once the
// outermost hold of the control lock is released, in the order they were made; no data lock is held while an
// observer runs.
//
// The definitions are spread over PlayerCore.cpp and three PlayerCore<Topic>.cpp files; the declarations below are
// grouped by the file that defines them, the state last.
class PlayerCoreImpl : public IPlayerCore,
                       public IPlayerControl,
                       public IAudioDataProvider,
                       public IPlayerJobTarget,
                       public RefCounted {
public:
    struct Options {
        // The wall clock; null for the system's steady clock.
        boost::shared_ptr<const IPlayerTimeSource> timeSource;
        // No video tick timer and no position timer are created: the test ticks with TickVideoForTest and
        // TickPositionForTest.
        bool manualTicks = false;
    };

    // What ControlThreadVideo does with the video thread.
    enum ThreadActions {
        taSuspend = 2,
        taResume = 3,
    };

    // --- PlayerCore.cpp: creation, the commands and their jobs, the class's own interface, reports ---

    // Starts the job thread, so that commands are accepted at once.
    static boost::intrusive_ptr<PlayerCoreImpl> Create();
    static boost::intrusive_ptr<PlayerCoreImpl> Create(const Options& options);

    // IPlayerCore. The renderers change at once on the caller's thread; the rest is queued.
    void SetRenderer(boost::intrusive_ptr<IAudioRenderer> renderer) override;
    // A renderer that replaces another shows the current image at once.
    void SetRenderer(boost::intrusive_ptr<IVideoRenderer> renderer) override;
    void SetStream(boost::intrusive_ptr<IStreamAudio> stream) override;
    void SetStream(boost::intrusive_ptr<IStreamVideo> stream) override;
    void SetStreams(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio) override;
    void SetImage(boost::intrusive_ptr<IDataVideo> image) override;

    // IPlayerControl: each queues a play-control job, a seek or nothing else.
    void Start() override;
    void Stop() override;
    void GoToNextFrame() override;
    void GoToPrevFrame() override;
    void GoToFirstFrame() override;
    void GoToLastFrame() override;
    void SetPosition(long long position) override;
    void RereadLastImageAndDisplay() override;

    // IPlayerJobTarget, on the job thread (StopInternal is with the playback's start and stop).
    bool SetPositionSync(long long position) override;
    // Resumes a paused core, otherwise starts.
    void StartSync() override;
    // Pauses a playing core, otherwise stops it fully.
    void StopSync() override;
    void GoToPrevFrameSync() override;
    void GoToNextFrameSync() override;
    void GoToFirstFrameSync() override;
    void GoToLastFrameSync() override;
    void RereadLastImageAndDisplaySync() override;
    void SetStreamSync(boost::intrusive_ptr<IStreamAudio> stream) override;
    void SetStreamSync(boost::intrusive_ptr<IStreamVideo> stream) override;
    void SetStreamsSync(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio) override;
    void SetImageSync(boost::intrusive_ptr<IDataVideo> image) override;

    // The class's interface beyond the client's; any thread.
    IPlayerControl::Statuses GetStatus() const;
    Core::EventPublisher<IPlayerEventObserver>& GetEventSender() { return m_observers; }
    // The client's streams behind the adapters.
    boost::intrusive_ptr<IStreamAudio> GetAudioStream();
    boost::intrusive_ptr<IStreamVideo> GetVideoStream();
    boost::intrusive_ptr<IDataVideo> GetCurrentImage();
    // The longer stream's duration; 0 without streams.
    long long GetDuration();
    // When the current frame expires.
    long long GetFmtCtrlVideoTime();
    // The position to report, in microseconds; avTimeNone without streams.
    long long GetPlayPosition();
    // Empties the frame buffer, then sets its capacity; 0 reads frames on the video thread.
    void SetBufferSize(unsigned int size);
    unsigned int GetBufferSize() const { return m_bufferSize; }
    // Pauses or resumes, with reports; false when there was nothing to do.
    bool Pause(bool pause);
    // With a video stream and readNext, reads the next frame and draws it when one was read; otherwise draws the
    // current image.
    void Update(bool readNext);
    // Drops both streams.
    void ReleaseContainer();
    // Hands the current image, even none, to the video renderer; the video thread and the commands call it.
    void Draw();

private:
    friend class Testing::PlayerCoreTestAccess;
    // Defined in PlayerCoreControlHold.h, for the core's own sources.
    class ControlHold;

    struct Report {
        bool status;
        long long value;
    };

    explicit PlayerCoreImpl(const Options& options);
    ~PlayerCoreImpl() override;

    // The silent pause, the seek of both streams, the clock placed where they stand, the frame there drawn and the
    // resume: what a seek and the frame steps that seek share. Under the control lock; true when the seek
    // succeeded, wasPlaying whether it paused (and resumed) playback.
    bool SeekAndShow(long long position, bool& wasPlaying);
    // The installs of the stream changes, after the full stop that precedes them.
    void SetAudioStream(boost::intrusive_ptr<IStreamAudio> stream);
    void SetVideoStream(boost::intrusive_ptr<IStreamVideo> stream);
    // After an install: the clock and the audio renderer start where the new streams stand.
    void PlaceClockAtStreams();
    long long AudioStreamTime();
    // Under their stream locks; 0 without the stream or when unknown.
    long long AudioDuration();
    long long VideoDuration();

    boost::intrusive_ptr<IAudioRenderer> AudioRenderer();
    boost::intrusive_ptr<IVideoRenderer> VideoRenderer();

    void SetStatus(IPlayerControl::Statuses status);
    // After a command: the position, when no other job waits.
    void ReportPositionIfIdle();
    void QueueReport(bool status, long long value);
    void DeliverReports();
    void LockControl();
    void UnlockControl();
    void Queue(IThreadJob* job);
    void QueueEndOfStreamStop();

public:
    // --- PlayerCorePlayback.cpp: the playback's start, pause and stop, on the job thread, and the teardown ---

    // IPlayerJobTarget.
    void StopInternal(bool wait, bool endOfStream) override;

    // Teardown, on the destroying thread before the last reference goes: runs the jobs still queued, ends the job
    // thread and every playback thread (reporting a stop of a playing core) and drops streams and renderers.
    void Deinitialize();

private:
    void PlayInternal();
    // Undoes a start that got part of the way, reports the stop and throws.
    [[noreturn]] void FailStart();
    bool PauseInternal(bool pause, bool report);
    void StartPositionTimer(unsigned int period);
    void StopTimer(SmartTimer*& timer);
    void StopTickTimer();

public:
    // --- PlayerCoreFrames.cpp: the frame buffer, the read-ahead thread, and reading, skipping and seeking ---

    // The media side; the video thread and the commands call them.
    // Skips count frames, from the buffer first.
    bool SkipFrames(unsigned int count);
    // Skips frames worth the duration, from the buffer first.
    bool SkipFramesByDuration(long long duration);
    // Catches up with a lag: skips frames when about two or more are due, seeks when more than 15 s are.
    bool SkipTime(long long lag);
    // Seeks both streams (the selection has no effect); false when a stream failed.
    bool SeekInternal(int streams, long long position);
    bool ReadImage();

private:
    // The read-ahead thread's function; the core arrives as the user data.
    static unsigned int ReadImageProc(PlayerThread* thread);
    void ReadLoop(PlayerThread& thread);

    bool AddImageToBuffer(boost::intrusive_ptr<IDataVideo>& frame);
    bool RetrieveBufferedImage(boost::intrusive_ptr<IDataVideo>& frame, bool wait);
    void ClearImageBuffer();
    // Pops buffered frames without waiting while wanted() holds, up to an empty buffer or the end marker; each
    // makes the video time its time stamp and is handed to taken. Under the image lock.
    void PopBufferedFrames(const boost::function<bool()>& wanted,
                           const boost::function<void(const IDataVideo&)>& taken);
    // Starts the read-ahead thread when none runs and the buffer size is above 0.
    void StartReadThread();
    void StopReadThread();
    void DropCurrentImage();
    long long VideoTime();

public:
    // --- PlayerCoreClock.cpp: the clock, the video thread, the position timer and the audio pull ---

    // IAudioDataProvider, on the audio renderer's thread: the next block, empty at the end of the audio (or when
    // the stream fails).
    boost::intrusive_ptr<IDataAudio> GetAudioData() override;

    // The clock in microseconds; for video, no time unless playing, and the audio clock only while sound plays.
    long long GetCurPlayTime(bool forVideo);
    bool ControlThreadVideo(ThreadActions action);

    // Test seams of manual-tick mode, from the test's thread. TickVideoForTest wakes the video thread and returns
    // once that pass has ended (at once when no video thread runs or it is suspended); TickPositionForTest runs
    // the position timer's work on the calling thread.
    void TickVideoForTest();
    void TickPositionForTest();

private:
    enum PassResult {
        passGoOn,
        passStop,
        passEnd,
    };

    // The video thread's function and the position timer's callback; the core arrives as the user data.
    static unsigned int VideoPlayProc(PlayerThread* thread);
    static void UpdateProc(unsigned long timer, unsigned int message, unsigned int* userData, unsigned int* reserved1,
                           unsigned int* reserved2);

    // The media base and both clock readings.
    void SetClockTo(long long time);
    void VideoLoop(PlayerThread& thread);
    PassResult VideoPass();
    void NotePassEnded(bool threadEnded);
    // After a new picture: the tick timer follows the pictures' phase (TickPostponementAfter); now is the pass's clock.
    void KeepTicksInPhase(long long now);
    // Wakes the video thread and returns once that pass has ended, or at once when the thread does not run.
    void RunVideoPass();
    void PositionTick();

    // --- The state, which all four files use; which thread owns what is said above the class ---

    const boost::shared_ptr<const IPlayerTimeSource> m_timeSource;
    const bool m_manualTicks;

    // Guarded by the renderer lock.
    boost::intrusive_ptr<IVideoRenderer> m_videoRenderer;
    boost::intrusive_ptr<IAudioRenderer> m_audioRenderer;
    // Changed by the job thread only, see above; calls on them under their stream locks.
    boost::intrusive_ptr<IPlayerAudioStream> m_pAudioStream;
    boost::intrusive_ptr<IPlayerVideoStream> m_pVideoStream;
    // Guarded by the image lock.
    boost::intrusive_ptr<IDataVideo> m_currentImage;
    std::atomic<int> m_status{psPlaybackStopped};
    // The job thread's, under the control lock.
    boost::shared_ptr<PlayerThread> m_videoThread;
    boost::shared_ptr<PlayerThread> m_readThread;
    PlayerEvent* m_videoTickEvent = nullptr;
    PlayerEvent* m_readRequestEvent = nullptr;
    boost::thread::id m_videoThreadId;
    // Set and cleared by the job thread under m_tickTimerMutex, which the video thread takes to postpone its ticks.
    SmartTimer* m_videoTickTimer = nullptr;
    boost::mutex m_tickTimerMutex;
    SmartTimer* m_positionTimer = nullptr;
    std::atomic<bool> m_videoStop{false};
    std::atomic<bool> m_readStop{false};
    PlayerMutex m_videoStreamLock;
    PlayerMutex m_audioStreamLock;
    PlayerMutex m_videoPassLock;
    PlayerMutex m_clockLock;
    PlayerMutex m_controlLock;
    PlayerMutex m_imageLock;
    PlayerMutex m_rendererLock;
    // Guarded by the image lock.
    long long m_frameDuration = 0;
    long long m_videoTime;
    // Guarded by the clock lock.
    std::int64_t m_wallBase = 0;
    long long m_mediaBase;
    long long m_lastClockReading = 0;
    long long m_previousClockReading = 0;
    // Guarded by the buffer lock; an empty entry marks the end of the video.
    std::deque<boost::intrusive_ptr<IDataVideo>> m_frameBuffer;
    bool m_readerAlive = false;
    PlayerEvent* m_frameAvailableEvent = nullptr;
    PlayerMutex m_bufferLock;
    std::atomic<unsigned int> m_bufferSize{10};
    std::atomic<bool> m_suspending{false};
    // The video thread was suspended: a pass that got past its pauses before goes back to waiting.
    std::atomic<bool> m_videoSuspended{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_videoEnded{false};
    std::atomic<bool> m_audioEnded{false};
    // The renderer took this start's Initialize, so resuming may start it again. Under the control lock.
    bool m_audioInitialized = false;
    // The end of audio-only playback was queued once.
    std::atomic<bool> m_endStopQueued{false};
    // Holds of the control lock, under it: the outermost release delivers the reports.
    int m_controlDepth = 0;

    // Queued reports, guarded by m_reportsMutex; m_deliveryOrder keeps two deliveries from overtaking each other.
    boost::mutex m_reportsMutex;
    std::vector<Report> m_reports;
    boost::recursive_mutex m_deliveryOrder;

    // Video passes for the start and TickVideoForTest, guarded by m_tickMutex.
    boost::mutex m_tickMutex;
    boost::condition_variable m_tickDone;
    unsigned long m_passesEnded = 0;
    bool m_videoLoopRunning = false;

    Core::EventHandlerList<IPlayerEventObserver, Core::SyncExecutePolicy> m_observers;
    CJobExecutor m_executor;
};

} // namespace Proc
} // namespace Ordane
