#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/Types/Rect.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

class IVideoRendererConfigurator;

// How the player controller steers a renderer's presentation. Called on the GUI thread, while frames may arrive
// on the player's video thread; each renderer says what it guards.
class IVideoRendererControl : public virtual IRefCountable {
public:
    // How the picture fills the drawing area; flags that combine (ComputeImageRect says how).
    enum EResizeMode : std::uint32_t {
        rmFit = 0,  // as large as fits, shape kept
        rmStretch = 0x01,
        rmOriginalSize = 0x02,
        rmHalfSize = 0x04,
        rmDoubleSize = 0x08,
        rmCrop = 0x10,  // covers the area, shape kept; with a fixed size, that size even when it does not fit
    };

    virtual void SetResizeMode(EResizeMode mode) = 0;
    virtual EResizeMode GetResizeMode() = 0;
    virtual void SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    virtual void GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) = 0;
    // Null empties it.
    virtual void SetOutputRect(const Rect* rect) = 0;
    virtual void GetOutputRect(Rect& rect) = 0;
    // The display aspect to use instead of the frame's; null or 0 for none.
    virtual void SetOverrideAspectRatio(const double* ratio) = 0;
    virtual double GetOverrideAspectRatio() = 0;
    virtual void GetRectFilledByImage(Rect& rect) = 0;
    virtual void RedrawLastImage() = 0;
    // Hands this control to the configurator's Configure overload of the renderer's own control kind, so that a
    // configurator made for another kind changes nothing. Its exceptions reach the caller.
    virtual void SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator) = 0;

protected:
    ~IVideoRendererControl() override = default;
};

inline IVideoRendererControl::EResizeMode operator|(IVideoRendererControl::EResizeMode a,
                                                    IVideoRendererControl::EResizeMode b)
{
    return static_cast<IVideoRendererControl::EResizeMode>(static_cast<std::uint32_t>(a) |
                                                           static_cast<std::uint32_t>(b));
}

} // namespace Proc
} // namespace Ordane
