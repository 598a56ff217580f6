#pragma once

#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A video renderer that keeps a record of what it was handed and draws nothing. Safe on any thread.
class RecordingVideoRenderer : public Proc::IVideoRenderer, public RefCounted {
public:
    struct Display {
        // The frame's time stamp; avTimeNone for a null frame (and for a frame without one).
        long long frameTime;
        bool null;
        boost::thread::id thread;
        // Steady clock, in microseconds.
        std::int64_t at;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };

    static boost::intrusive_ptr<RecordingVideoRenderer> Create();

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void PrepareForRender(unsigned int width, unsigned int height) override;

    std::vector<Display> Displays() const;
    std::size_t DisplayCount() const;
    // The frames (not null) shown from the display with that index on, by time stamp.
    std::vector<long long> FrameTimes(std::size_t firstDisplay = 0) const;
    std::vector<Size> PreparedSizes() const;

private:
    RecordingVideoRenderer() = default;
    ~RecordingVideoRenderer() override = default;

    mutable boost::mutex m_mutex;
    std::vector<Display> m_displays;  // guarded by m_mutex
    std::vector<Size> m_sizes;        // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
