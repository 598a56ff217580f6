#pragma once

#include <cstdint>
#include <vector>

#include "Proc/Pictorium/Renderers/SDL/IGraphicsSurface.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A surface in memory: 2 bytes a pixel for YUY2 and the 16-bit formats, else 4; the back buffer has none.
class FakeGraphicsSurface : public Proc::IGraphicsSurface, public RefCounted {
public:
    // width 0: the back buffer.
    FakeGraphicsSurface(unsigned width, unsigned height, Proc::GraphicsFormats format);

    Proc::DevResults GetDesc(Proc::GraphicsSurfaceDesc* desc) override;
    Proc::DevResults LockRect(Proc::GraphicsLockedRect* locked, const Proc::PlayerRect* area,
                              unsigned flags) override;
    Proc::DevResults UnlockRect() override;
    void* GetImpl() override;

    const unsigned width;
    const unsigned height;
    const Proc::GraphicsFormats format;
    const int pitch;
    std::vector<std::uint8_t> memory;

private:
    ~FakeGraphicsSurface() override = default;
};

} // namespace Testing
} // namespace Ordane
