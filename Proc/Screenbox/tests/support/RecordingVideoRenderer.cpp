/*
 * Records what the player sends to the screen, without drawing. Each display becomes an entry with
 * the frame's time, the calling thread and the moment of the call; the picture itself is not kept.
 * Entries and prepared sizes are added under the mutex and handed out as copies, so a test can
 * look while the player is running.
 */
#include "Proc/Screenbox/tests/support/RecordingVideoRenderer.h"

#include <boost/thread/lock_guard.hpp>

#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"

namespace Ordane {
namespace Testing {

boost::intrusive_ptr<RecordingVideoRenderer> RecordingVideoRenderer::Create()
{
    return new RecordingVideoRenderer;
}

void RecordingVideoRenderer::DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    // Filled in before locking, so a wait for the mutex does not shift the recorded moment. A null
    // frame is recorded too, with avTimeNone as its time.
    const Display display{frame ? frame->GetTime() : avTimeNone, !frame, boost::this_thread::get_id(),
                          Proc::SteadyPlayerTimeSource().Now()};
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_displays.push_back(display);
}

// Overlays leave no entry, so they do not affect the display count.
void RecordingVideoRenderer::DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo>)
{
}

void RecordingVideoRenderer::PrepareForRender(unsigned int width, unsigned int height)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_sizes.push_back(Size{width, height});
}

std::vector<RecordingVideoRenderer::Display> RecordingVideoRenderer::Displays() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_displays;
}

std::size_t RecordingVideoRenderer::DisplayCount() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_displays.size();
}

std::vector<long long> RecordingVideoRenderer::FrameTimes(std::size_t firstDisplay) const
{
    std::vector<long long> times;
    const std::vector<Display> displays = Displays();
    // The start index counts null displays as well, so an earlier DisplayCount fits here. For
    // times 0, null, 40000, starting at 1 gives 40000; a start past the end gives an empty list.
    for (std::size_t i = firstDisplay; i < displays.size(); ++i) {
        if (!displays[i].null)
            times.push_back(displays[i].frameTime);
    }
    return times;
}

std::vector<RecordingVideoRenderer::Size> RecordingVideoRenderer::PreparedSizes() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_sizes;
}

} // namespace Testing
} // namespace Ordane
