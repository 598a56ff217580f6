#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/tests/support/FakeSeekLog.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {
class PlayerEvent;
} // namespace Proc

namespace Testing {

// A client's video stream of generated frames: the Y plane (the first plane) of frame k is filled with k mod 256,
// the other planes with 128, so a frame that reaches a renderer tells which one it is. Frame k starts at
// startTime + k frame durations. Safe on any thread for the test's questions; the stream calls themselves come
// one at a time, as from a real stream's owner.
class FakeVideoStream : public Proc::IStreamVideo, public RefCounted {
public:
    struct Options {
        long long fpsNumerator = 25;
        long long fpsDenominator = 1;
        int frameCount = 10;
        long long startTime = 0;
        int width = 32;
        int height = 16;
        AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
        // Read throws Ordane::Exception once this many frames were read; negative for never.
        int throwAfterFrames = -1;
        // DoSeek throws Ordane::Exception.
        bool seekThrows = false;
        // DoSeek goes to the first frame that starts at or after the target instead of the one that holds it.
        bool seekForward = false;
        // Without a format description (GetFormatCodec answers null), or with an audio stream's description.
        bool describe = true;
        bool describeAsAudio = false;
        // GetDuration answers avTimeNone.
        bool durationUnknown = false;
        // Slow reads: every Read first waits for this event (the test's to set; not owned).
        Proc::PlayerEvent* readGate = nullptr;
    };

    static boost::intrusive_ptr<FakeVideoStream> Create(const Options& options);

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    // frameCount frame durations, unless unknown.
    avTime GetDuration() const override;
    avTime GetPosition() override;
    void RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream> requester) override;
    // Goes to the frame that holds the target, or the next one when seeking forward (the first before the start,
    // the end past it).
    void DoSeek() override;
    boost::intrusive_ptr<Proc::IDataVideo> Read() override;

    // Microseconds per frame; 40000 for a rate that is not a positive ratio.
    long long FrameDuration() const;
    // Every Read call, the ones that threw or found the end included.
    int ReadCount() const;
    std::vector<long long> SeekTargets() const { return m_seeks.Targets(); }

private:
    explicit FakeVideoStream(const Options& options);
    ~FakeVideoStream() override = default;

    const Options m_options;
    boost::intrusive_ptr<const Conf::IFormatCodec> m_description;
    FakeSeekLog m_seeks;
    mutable boost::mutex m_mutex;
    int m_next = 0;        // guarded by m_mutex
    int m_readCalls = 0;   // guarded by m_mutex
    int m_framesRead = 0;  // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
