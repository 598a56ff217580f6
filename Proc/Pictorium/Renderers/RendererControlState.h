#pragma once

#include <cstdint>

#include <boost/thread/mutex.hpp>

#include "Proc/Pictorium/IVideoRendererControl.h"

namespace Ordane {
namespace Proc {

// The presentation settings that a renderer's control calls store and its draws read: the resize mode and the
// background colour; until they are set, rmFit on black.
//
// Threads: set on the GUI thread (the control calls, a configurator's), read by whichever thread draws (the
// player's video thread, the GUI thread, a widget's paint). Both are guarded by the state's own lock, which is held
// only to copy a value: it may be taken inside any of the renderer's locks.
class RendererControlState {
public:
    void SetResizeMode(IVideoRendererControl::EResizeMode mode);
    IVideoRendererControl::EResizeMode GetResizeMode() const;
    void SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const;

private:
    mutable boost::mutex m_lock;
    IVideoRendererControl::EResizeMode m_resizeMode = IVideoRendererControl::rmFit;
    std::uint8_t m_red = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_blue = 0;
};

} // namespace Proc
} // namespace Ordane
