/*
 * One mutex covers each whole call, so a draw never mixes the red of one colour with the blue of
 * the next. Mode and colour are read by separate calls, so a draw may pair a new mode with an
 * older colour. Storing triggers no repaint.
 */
#include "Proc/Pictorium/Renderers/RendererControlState.h"

#include <boost/thread/lock_guard.hpp>

namespace Ordane {
namespace Proc {

void RendererControlState::SetResizeMode(IVideoRendererControl::EResizeMode mode)
{
    const boost::lock_guard<boost::mutex> lock(m_lock);
    m_resizeMode = mode;
}

IVideoRendererControl::EResizeMode RendererControlState::GetResizeMode() const
{
    const boost::lock_guard<boost::mutex> lock(m_lock);
    return m_resizeMode;
}

void RendererControlState::SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const boost::lock_guard<boost::mutex> lock(m_lock);
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void RendererControlState::GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const
{
    const boost::lock_guard<boost::mutex> lock(m_lock);
    red = m_red;
    green = m_green;
    blue = m_blue;
}

} // namespace Proc
} // namespace Ordane
