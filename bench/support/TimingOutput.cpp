/*
 * Passes each video call on to the wrapped renderer and records every non-null frame given to
 * DisplayImage. Records are only appended, under the mutex, so an index taken from Count stays
 * valid as the starting point of a later Displays or WaitForFrame call. Waiting callers sleep on
 * the condition variable that DisplayImage signals after each record.
 */
#include "bench/support/TimingOutput.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <boost/thread/lock_guard.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Bench {

TimingOutput::TimingOutput(boost::intrusive_ptr<Proc::IVideoRenderer> inner,
                           boost::intrusive_ptr<Proc::IAudioRenderer> audio)
    : m_inner(std::move(inner)), m_audio(std::move(audio))
{
}

void TimingOutput::DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    // Drawing comes first and outside the lock: the time noted below then includes it, and readers
    // are not held up meanwhile.
    m_inner->DisplayImage(frame);
    if (!frame)
        return;
    const Display display = {frame->GetTime(), m_audio ? m_audio->GetCurrentPosition() : frame->GetTime(),
                             Clock::now()};
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_displays.push_back(display);
    m_changed.notify_all();
}

void TimingOutput::DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    m_inner->DisplayOverlayImage(frame);
}

void TimingOutput::PrepareForRender(unsigned int width, unsigned int height)
{
    m_inner->PrepareForRender(width, height);
}

std::vector<Display> TimingOutput::Displays(std::size_t from) const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // A start past the end is cut to the size: from 9 with 5 records gives an empty list.
    return std::vector<Display>(std::next(m_displays.begin(), static_cast<std::ptrdiff_t>(std::min(from, m_displays.size()))),
                                m_displays.end());
}

std::size_t TimingOutput::Count() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_displays.size();
}

std::unique_ptr<Display> TimingOutput::WaitForFrame(std::size_t from, long long time, unsigned int patienceMs) const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    std::unique_ptr<Display> found;
    // The condition is tested before the first sleep, so a frame already recorded returns at once.
    // The match is the first in display order, not the nearest in time: for 40000, records of 0,
    // 80000 and 40000 give 80000.
    m_changed.wait_for(lock, boost::chrono::milliseconds(patienceMs), [&] {
        for (std::size_t i = from; i < m_displays.size(); ++i) {
            if (m_displays[i].frameTime >= time) {
                found = std::make_unique<Display>(m_displays[i]);
                return true;
            }
        }
        return false;
    });
    return found;
}

} // namespace Bench
} // namespace Ordane
