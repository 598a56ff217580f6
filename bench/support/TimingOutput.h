#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/IAudioRenderer.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"
#include "bench/support/BenchTools.h"

namespace Ordane {
namespace Bench {

// What a display showed: the frame's time stamp and the audio clock then, in microseconds, and when it was.
struct Display {
    long long frameTime;
    long long clock;
    Clock::time_point at;
};

// Wraps an output device's renderer and notes each display; DisplayImage runs on the core's video thread. Without
// an audio renderer the clock is the frame's own time.
class TimingOutput : public Proc::IVideoRenderer, public RefCounted {
public:
    TimingOutput(boost::intrusive_ptr<Proc::IVideoRenderer> inner, boost::intrusive_ptr<Proc::IAudioRenderer> audio);

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void PrepareForRender(unsigned int width, unsigned int height) override;

    std::vector<Display> Displays(std::size_t from = 0) const;
    std::size_t Count() const;
    // The first display from that index on of a frame at or after the time; null when none came within the patience.
    std::unique_ptr<Display> WaitForFrame(std::size_t from, long long time, unsigned int patienceMs) const;

private:
    ~TimingOutput() override = default;

    const boost::intrusive_ptr<Proc::IVideoRenderer> m_inner;
    const boost::intrusive_ptr<Proc::IAudioRenderer> m_audio;
    mutable boost::mutex m_mutex;
    mutable boost::condition_variable m_changed;
    std::vector<Display> m_displays;  // guarded by m_mutex
};

} // namespace Bench
} // namespace Ordane
