/*
 * Backs a surface with plain memory that tests can inspect directly. Width 0 marks the back
 * buffer, for which describing, locking and unlocking fail.
 */
#include "Proc/Pictorium/tests/support/FakeGraphicsSurface.h"

namespace Ordane {
namespace Testing {

using namespace Proc;

namespace {

int BytesPerPixel(GraphicsFormats format)
{
    switch (format) {
    case gfmtYUY2:
    case gfmtX1R5G5B5:
    case gfmtA1R5G5B5:
    case gfmtR5G6B5:
        return 2;
    default:
        return 4;
    }
}

} // namespace

// A YUY2 surface of 10 by 4 gets a pitch of 10 * 2 + 32 = 52 and 208 bytes. The members must stay
// declared in this order, as memory is sized from pitch.
FakeGraphicsSurface::FakeGraphicsSurface(unsigned width, unsigned height, GraphicsFormats format)
    : width(width), height(height), format(format),
      // Wider than the pixels, as real surfaces may be.
      pitch(static_cast<int>(width) * BytesPerPixel(format) + 32),
      memory(static_cast<std::size_t>(pitch) * height, 0xcd)
{
}

DevResults FakeGraphicsSurface::GetDesc(GraphicsSurfaceDesc* desc)
{
    if (width == 0 || desc == nullptr)
        return devFail;
    desc->type = gstTexture;
    desc->width = width;
    desc->height = height;
    return devOk;
}

// The area and flags are ignored: bits points at the first row whatever part was asked for.
DevResults FakeGraphicsSurface::LockRect(GraphicsLockedRect* locked, const PlayerRect*, unsigned)
{
    if (width == 0 || locked == nullptr)
        return devFail;
    locked->bits = memory.data();
    locked->pitch = pitch;
    return devOk;
}

DevResults FakeGraphicsSurface::UnlockRect()
{
    return width == 0 ? devFail : devOk;
}

void* FakeGraphicsSurface::GetImpl()
{
    return this;
}

} // namespace Testing
} // namespace Ordane
