#pragma once

namespace Ordane {
namespace Proc {

// Pixel formats of surfaces and of the display; each maps to one SDL pixel format (GraphicsDeviceSDL20).
enum GraphicsFormats : int {
    gfmtUnknown = 0,
    gfmtX1R5G5B5 = 1,
    gfmtA1R5G5B5 = 2,
    gfmtR5G6B5 = 3,
    gfmtR8G8B8 = 4,
    gfmtA8R8G8B8 = 5,
    gfmtX8R8G8B8 = 6,
    gfmtYUY2 = 7,
    gfmtA2R10G10B10 = 8,
};

// Results of the graphics calls: 0 success, 1 failure, or one of the named device errors.
enum DevResults : int {
    devOk = 0,
    devFail = 1,
    deverrDeviceLost = 2,
    deverrInvalidCall = 3,
    deverrOutOfVideoMemory = 4,
    deverrDeviceNotReset = 5,
    deverrDriverInternalError = 6,
};

enum GraphicsDeviceTypes : int {
    gdtHardware = 0,
    gdtReference = 1,
};

struct GraphicsDisplayMode {
    GraphicsFormats format = gfmtUnknown;
    unsigned width = 0;
    unsigned height = 0;
};

struct GraphicsCaps {
    // A version; the first byte non-zero also means the device reports its raster status.
    unsigned char versionMajor = 0;
    unsigned char versionMinor = 0;
    unsigned maxTextureWidth = 0;
    unsigned maxTextureHeight = 0;
    unsigned presentationIntervals = 0;  // flags 1, 2, 4, 8, 16
};

struct GraphicsPresentParams {
    int reserved = 0;
    unsigned backBufferWidth = 0;
    unsigned backBufferHeight = 0;
    GraphicsFormats backBufferFormat = gfmtUnknown;
    bool windowed = true;
    void* outputWindow = nullptr;  // native window handle
    int swapEffect = 0;
    int presentationInterval = 0;
    int deviceTypeCode = 1;  // 2 x device type + 1
};

enum GraphicsSurfaceTypes : int {
    gstTexture = 1,
};

struct GraphicsSurfaceDesc {
    int type = 0;
    unsigned width = 0;
    unsigned height = 0;
};

struct GraphicsLockedRect {
    int pitch = 0;  // bytes per row
    void* bits = nullptr;
};

struct GraphicsRasterStatus {
    bool inVerticalBlank = false;
    unsigned scanLine = 0;
};

} // namespace Proc
} // namespace Ordane
