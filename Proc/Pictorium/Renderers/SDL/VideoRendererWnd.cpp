/*
 * Shows video frames in a native window: a frame is cloned, converted, written into one off-screen
 * surface, stretched onto the back buffer with background borders, and presented. The first window
 * given to SetOutputWindow sets up library and device; DisplayImage and RedrawLastImage then run
 * Draw, which recovers a lost device when a step fails. m_frameLock serialises drawing,
 * m_layoutLock guards the rectangles and the override aspect, m_surfaceLock the surface, and
 * m_deviceLock setup and teardown. The frame lock is taken before the layout lock. m_dirty means
 * that the stored frame must be written into the surface again.
 */
#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/frame.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Proc/Pictorium/IVideoRendererConfigurator.h"
#include "Proc/Pictorium/Renderers/SDL/ConvertColor.h"
#include "Proc/Pictorium/Renderers/SDL/GraphicsFunctions.h"
#include "Proc/Pictorium/Types/ComputeImageRect.h"
#include "Proc/Pictorium/Types/GetAspectRatio.h"
#include "Proc/Pictorium/Types/ImageDataConverterNC.h"
#include "Proc/Pictorium/Types/MulDiv.h"
#include "Proc/Screenbox/Core/PlayerMutexLock.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/ScreenboxException.h"

namespace Ordane {
namespace Proc {

namespace {

// Bounds the device creation, draw and recovery loops, so that a device that keeps failing can't
// hold the calling thread forever.
const int maxAttempts = 10;

template <class E>
[[noreturn]] void ThrowInitializeError(const char* description)
{
    BOOST_THROW_EXCEPTION(AddStack(E() << TagDescription(description)
                                       << ScreenboxException::TagMethodName("InitializeInternal")));
}

bool HasArea(const PlayerRect& rect)
{
    return rect.right > rect.left && rect.bottom > rect.top;
}

// The part of the source that belongs to an overhang of the image: 50 columns over on an image 200
// wide, from a source 400 wide, cut 50 x 400 / 200 = 100 source columns.
int Cut(std::int64_t overhang, std::int64_t sourceSize, std::int64_t imageSize)
{
    return MulDiv(static_cast<int>(overhang), static_cast<int>(sourceSize), static_cast<int>(imageSize));
}

// Clips the image to the area and cuts the source by the same proportion; the source's left and right edges stay
// on even columns (a chroma pair), the image edge moving inwards with them.
void ClipToArea(PlayerRect* image, PlayerRect* source, const PlayerRect& area)
{
    // The sizes are taken before any edge moves, so that cuts on opposite sides use the same
    // scale.
    const std::int64_t imageWidth = image->right - image->left;
    const std::int64_t imageHeight = image->bottom - image->top;
    const std::int64_t sourceWidth = source->right - source->left;
    const std::int64_t sourceHeight = source->bottom - source->top;
    if (imageWidth <= 0 || imageHeight <= 0)
        return;
    if (image->left < area.left) {
        source->left += Cut(area.left - image->left, sourceWidth, imageWidth);
        image->left = area.left;
        // With a source 100 wide on an image 200 wide, an overhang of 50 cuts 25 columns. The
        // source then starts at 26 and the image one column inside the area; BlitToPrimarySurface
        // paints that free column as border.
        if (source->left % 2 != 0) {
            ++source->left;
            ++image->left;
        }
    }
    if (image->right > area.right) {
        source->right -= Cut(image->right - area.right, sourceWidth, imageWidth);
        image->right = area.right;
        if (source->right % 2 != 0) {
            --source->right;
            --image->right;
        }
    }
    if (image->top < area.top) {
        source->top += Cut(area.top - image->top, sourceHeight, imageHeight);
        image->top = area.top;
    }
    if (image->bottom > area.bottom) {
        source->bottom -= Cut(image->bottom - area.bottom, sourceHeight, imageHeight);
        image->bottom = area.bottom;
    }
}

} // namespace

VideoRendererWnd::VideoRendererWnd(GraphicsLibFactory createLibrary)
    : m_createLibrary(createLibrary ? std::move(createLibrary) : GraphicsLibFactory(&CreateGraphicsLib))
{
}

VideoRendererWnd::~VideoRendererWnd()
{
    Deinitialize();
}

void VideoRendererWnd::DisplayImage(boost::intrusive_ptr<IDataVideo> frame)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    m_dirty = true;
    // Both the aspect and the dirty mark are set before Draw, which would otherwise present the
    // surface with the previous picture again. The clone is kept for redraws and for refilling the
    // surface after recovery.
    m_internalAspect = frame ? GetAspectRatio(frame) : 1.0;
    m_storedFrame = frame ? frame->Clone(0) : nullptr;
    Draw();
}

void VideoRendererWnd::DisplayOverlayImage(boost::intrusive_ptr<IDataVideo>)
{
}

void VideoRendererWnd::PrepareForRender(unsigned int, unsigned int)
{
}

// Only the first window, with no library yet, starts the setup. A later handle is just stored and
// goes into the device calls that follow; null does not tear the device down.
void VideoRendererWnd::SetOutputWindow(void* nativeWindow)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    if (nativeWindow != nullptr && m_outputWindow == nullptr && !m_library)
        Initialize(nativeWindow);
    else
        m_outputWindow = nativeWindow;
}

void VideoRendererWnd::SetViewPort(const Rect* rect)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    // Without a device the viewport is dropped, not remembered for later.
    if (!m_device)
        return;
    PlayerRect viewPort;
    if (rect != nullptr)
        viewPort = ToPlayerRect(*rect);
    m_device->SetViewPort(rect != nullptr ? &viewPort : nullptr);
}

void VideoRendererWnd::RedrawLastImage()
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    if (m_storedFrame)
        m_internalAspect = GetAspectRatio(m_storedFrame);
    // Forces the stored frame through the converter again, even if the surface still holds it.
    m_dirty = true;
    Draw();
}

void VideoRendererWnd::SetResizeMode(EResizeMode mode)
{
    m_control.SetResizeMode(mode);
}

IVideoRendererControl::EResizeMode VideoRendererWnd::GetResizeMode()
{
    return m_control.GetResizeMode();
}

void VideoRendererWnd::SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // The frame lock serialises the device.
    const PlayerMutexLock lock(&m_frameLock, 0);
    // The colour is kept even without a device, and later border fills read it from m_control.
    m_control.SetBackgroundColor(red, green, blue);
    if (m_device)
        m_device->SetBackgroundColor(red, green, blue);
}

void VideoRendererWnd::GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue)
{
    m_control.GetBackgroundColor(red, green, blue);
}

void VideoRendererWnd::SetOutputRect(const Rect* rect)
{
    const PlayerMutexLock lock(&m_layoutLock, 0);
    // Takes effect at the next draw. While the stored rectangle is empty, the whole client area is
    // used.
    m_outputRect = rect != nullptr ? ToPlayerRect(*rect) : PlayerRect();
}

void VideoRendererWnd::GetOutputRect(Rect& rect)
{
    // The device calls inside need the frame lock, and m_outputRect needs the layout lock.
    const PlayerMutexLock frameLock(&m_frameLock, 0);
    const PlayerMutexLock layoutLock(&m_layoutLock, 0);
    GetOutputRectInternal(rect);
}

void VideoRendererWnd::SetOverrideAspectRatio(const double* ratio)
{
    const PlayerMutexLock lock(&m_layoutLock, 0);
    // Zero stands for no override: Draw then uses the frame's own aspect ratio.
    m_overrideAspect = ratio != nullptr ? *ratio : 0.0;
}

double VideoRendererWnd::GetOverrideAspectRatio()
{
    const PlayerMutexLock lock(&m_layoutLock, 0);
    return m_overrideAspect;
}

void VideoRendererWnd::GetRectFilledByImage(Rect& rect)
{
    // Takes only the layout lock. The rectangle is the one from the latest layout pass in Draw, in
    // client coordinates.
    const PlayerMutexLock lock(&m_layoutLock, 0);
    rect = toOrdaneRect(m_imageRect);
}

void VideoRendererWnd::SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator)
{
    if (configurator)
        configurator->Configure(static_cast<IVideoRendererControlWindow&>(*this));
}

void* VideoRendererWnd::GetOutputWindow() const
{
    return m_outputWindow;
}

void VideoRendererWnd::SetFullscreenMode(void* nativeWindow, bool)
{
    // The flag is ignored: fullscreen is treated as one more output window, and IsFullscreenMode
    // stays false.
    SetOutputWindow(nativeWindow);
}

bool VideoRendererWnd::IsFullscreenMode() const
{
    return false;
}

void VideoRendererWnd::Initialize(void* window)
{
    // The converter is made only after the device setup succeeded, since a failure leaves by
    // exception. FillSecondarySurface refuses to work without it.
    InitializeInternal(window);
    m_converter = MakeImageDataConverter();
}

void VideoRendererWnd::InitializeInternal(void* window)
{
    const PlayerMutexLock lock(&m_deviceLock, 0);
    if (window == nullptr)
        ThrowInitializeError<InvalidArguments>("PlayerWndHandle is NULL");
    m_outputWindow = window;
    if (!m_library)
        m_library = m_createLibrary();
    if (!m_library) {
        Deinitialize();
        ThrowInitializeError<DeviceVideoError>("CreateGraphicsLib() FAILED");
    }
    // YUY2 surfaces are used if the library can convert YUY2 to at least one of these display
    // formats. GraphicsLibSDL20 agrees to every pair, so with it the first one settles the matter.
    m_yuy2Accepted = false;
    for (const GraphicsFormats target :
         {gfmtX8R8G8B8, gfmtA8R8G8B8, gfmtA2R10G10B10, gfmtX1R5G5B5, gfmtA1R5G5B5, gfmtR5G6B5}) {
        if (m_library->CheckDeviceFormatConversion(gdtHardware, gfmtYUY2, target) == devOk) {
            m_yuy2Accepted = true;
            break;
        }
    }
    if (!CreateD3DDevice()) {
        Deinitialize();
        ThrowInitializeError<DeviceVideoError>("CreateD3DDevice() FAILED");
    }
    m_displayFormat = gfmtUnknown;
    GraphicsDisplayMode mode;
    if (m_library->GetAdapterDisplayMode(&mode) != devOk) {
        Deinitialize();
        ThrowInitializeError<DeviceVideoError>("DetermineDisplayPixelFormat() FAILED");
    }
    // CreateSecondarySurface uses this format for pictures that do not go into a YUY2 surface.
    m_displayFormat = mode.format;
}

void VideoRendererWnd::Deinitialize()
{
    // The failure paths of InitializeInternal come here with this lock already held, so it must be
    // one that the same thread can take again.
    const PlayerMutexLock lock(&m_deviceLock, 0);
    m_library = nullptr;
    DeinitializeInternal();
}

void VideoRendererWnd::DeinitializeInternal()
{
    {
        const PlayerMutexLock lock(&m_surfaceLock, 0);
        // The surface goes before the device, because releasing its texture calls back into the
        // device.
        m_surface = nullptr;
    }
    m_device = nullptr;
}

bool VideoRendererWnd::CreateD3DDevice()
{
    // A device that already exists counts as failure, so callers must drop the old one first.
    if (m_outputWindow == nullptr || !m_library || m_device)
        return false;
    GraphicsCaps caps;
    GraphicsDeviceTypes type = gdtReference;
    unsigned flags = 5;
    if (m_library->GetDeviceCaps(gdtHardware, &caps) == devOk) {
        type = gdtHardware;
        const unsigned version = static_cast<unsigned>(caps.versionMajor) | caps.versionMinor << 8;
        // With GraphicsLibSDL20 both version bytes are zero, so version is 0 and the flags stay 5.
        flags = version < 0x100 ? 5 : 3;
    }
    GraphicsPresentParams parameters = GetPresentParams();
    for (int attempt = 0; attempt < maxAttempts && !m_device; ++attempt)
        m_device = m_library->CreateDevice(type, m_outputWindow, flags, &parameters);
    if (m_device)
        m_creatorThread = PlayerGetCurrentThreadId();
    return static_cast<bool>(m_device);
}

// Besides building the parameters, it refreshes the surface limits that CheckSecondarySurface
// scales frames to. Needs m_library. If the capabilities are unknown for both device types, the
// old limits and interval 1 stay.
GraphicsPresentParams VideoRendererWnd::GetPresentParams()
{
    GraphicsCaps caps;
    unsigned interval = 1;
    GraphicsDeviceTypes type = gdtHardware;
    bool known = m_library->GetDeviceCaps(gdtHardware, &caps) == devOk;
    if (!known) {
        type = gdtReference;
        known = m_library->GetDeviceCaps(gdtReference, &caps) == devOk;
    }
    if (known) {
        m_maxSurfaceWidth = caps.maxTextureWidth;
        m_maxSurfaceHeight = caps.maxTextureHeight;
        // Takes the lowest flag that is set: 12, which is 4 and 8, gives interval 4.
        for (unsigned flag = 1; flag <= 16; flag <<= 1) {
            if ((caps.presentationIntervals & flag) != 0) {
                interval = flag;
                break;
            }
        }
    }
    GraphicsPresentParams parameters;
    GraphicsDisplayMode mode;
    if (m_library->GetAdapterDisplayMode(&mode) == devOk) {
        parameters.backBufferWidth = mode.width;
        parameters.backBufferHeight = mode.height;
        parameters.backBufferFormat = mode.format;
    }
    parameters.windowed = true;
    parameters.outputWindow = m_outputWindow;
    parameters.swapEffect = 2;
    parameters.presentationInterval = static_cast<int>(interval);
    // Gives 1 for gdtHardware and 3 for gdtReference.
    parameters.deviceTypeCode = 2 * type + 1;
    return parameters;
}

// The output area is in client coordinates; the drawing area has the same size but starts at the
// origin, as the back buffer is drawn from there. An output of (100, 50) to (740, 530) gives a
// drawing area of (0, 0) to (640, 480).
void VideoRendererWnd::ComputeAreas(PlayerRect* outputArea, PlayerRect* drawingArea)
{
    const PlayerMutexLock lock(&m_layoutLock, 0);
    Rect output;
    GetOutputRectInternal(output);
    *outputArea = ToPlayerRect(output);
    m_clientOutputRect = *outputArea;
    *drawingArea = *outputArea;
    OffsetRect(drawingArea, static_cast<int>(-outputArea->left), static_cast<int>(-outputArea->top));
}

// Runs under the caller's m_frameLock. Each attempt fills the surface if needed, lays out the
// picture, blits and presents; a failed attempt is followed by recovery, and a new attempt is made
// only if that succeeded.
void VideoRendererWnd::Draw()
{
    if (!m_device)
        return;
    PlayerRect outputArea;
    PlayerRect drawingArea;
    ComputeAreas(&outputArea, &drawingArea);
    // A null frame means that nothing is converted and the surface is shown as it stands, which
    // saves the work when only the window needs painting.
    boost::intrusive_ptr<IDataVideo> frame = m_dirty || !m_surface ? m_storedFrame : nullptr;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Fill fill = frame ? FillSecondarySurface(frame) : Fill::filled;
        if (fill != Fill::failed) {
            // A frame the converter could not turn into a picture leaves only the background.
            const bool withSurface = fill == Fill::filled && m_surface;
            PlayerRect source;
            SetRect(&source, 0, 0, static_cast<int>(m_sourceWidth), static_cast<int>(m_surfaceHeight));
            PlayerRect image = drawingArea;
            PlayerRect target;
            {
                const PlayerMutexLock lock(&m_layoutLock, 0);
                target = m_outputRect;
                if (IsRectEmpty(target))
                    SetRect(&target, 0, 0, static_cast<int>(drawingArea.right), static_cast<int>(drawingArea.bottom));
                if (withSurface) {
                    // An override above zero wins over the aspect of the frame.
                    const double aspect = m_overrideAspect > 0.0 ? m_overrideAspect : m_internalAspect;
                    image = ComputeImageRect(drawingArea, m_control.GetResizeMode(), m_sourceWidth, m_surfaceHeight,
                                             aspect);
                    ClipToArea(&image, &source, drawingArea);
                    m_imageRect = image;
                    // The layout was made from the origin; moving it by the output area's corner
                    // gives the client coordinates that GetRectFilledByImage reports.
                    OffsetRect(&m_imageRect, static_cast<int>(outputArea.left), static_cast<int>(outputArea.top));
                } else {
                    m_imageRect = outputArea;
                }
            }
            // Held over blit and present, so that the surface can't be replaced between the two.
            const PlayerMutexLock lock(&m_surfaceLock, 0);
            if (BlitToPrimarySurface(image, withSurface, source, drawingArea) &&
                m_device->Present(&drawingArea, &target, m_outputWindow) == devOk)
                return;
        }
        // Set after a failure so that the next draw writes the stored frame again and doesn't rely
        // on the surface.
        m_dirty = true;
        if (!m_device)
            return;
        const bool creator = PlayerGetCurrentThreadId() == m_creatorThread;
        // If the device tests fine here, the failure was not a lost device and there is nothing to
        // restore, so the draw gives up until the next call.
        if (creator && m_device->TestCooperativeLevel() == devOk)
            return;
        if (!RestoreFromLostState()) {
            m_device->InvalidateRect(m_outputWindow, nullptr, false);
            return;
        }
        // Recovery may have replaced the surface with an empty one, so an attempt that began by
        // reusing the surface must now fill it.
        if (!frame)
            frame = m_storedFrame;
        ComputeAreas(&outputArea, &drawingArea);
    }
}

// Callers hold m_layoutLock for m_outputRect. Without a device rect is left untouched.
void VideoRendererWnd::GetOutputRectInternal(Rect& rect)
{
    if (!m_device)
        return;
    PlayerRect client;
    m_device->GetClientRect(m_outputWindow, &client);
    m_device->RectClientToScreen(m_outputWindow, &client);
    PlayerRect output = m_outputRect;
    m_device->RectClientToScreen(m_outputWindow, &output);
    PlayerRect used;
    // An output rectangle that is empty or lies outside the window falls back to the client area;
    // one that sticks out is cut. A client area of 800 x 600 and an output of (700, 500) to (900,
    // 700) give (700, 500) to (800, 600).
    if (!IntersectRect(&used, &client, &output) || IsRectEmpty(used))
        used = client;
    m_device->RectScreenToClient(m_outputWindow, &used);
    rect = toOrdaneRect(used);
}

bool VideoRendererWnd::BlitToPrimarySurface(const PlayerRect& image, bool withSurface, const PlayerRect& source,
                                            const PlayerRect& area)
{
    const boost::intrusive_ptr<IGraphicsSurface> back = m_device->GetBackBuffer();
    bool drawn = withSurface ? m_device->StretchRect(m_surface, &source, back, &image) == devOk
                             : m_device->ColorFill(back, &image, BackgroundColour()) == devOk;
    if (EqualRect(&image, &area))
        return drawn;
    // Four strips laid like a pinwheel, each taking one corner, so that they cover the rest of the
    // area without overlap. For an area of 640 x 480 and an image of (80, 60) to (560, 420) they
    // are (0, 0) to (80, 420), (80, 0) to (640, 60), (560, 60) to (640, 480) and (0, 420) to (560,
    // 480). The image must lie inside the area, which ClipToArea sees to.
    PlayerRect borders[4];
    SetRect(&borders[0], static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(image.left),
            static_cast<int>(image.bottom));
    SetRect(&borders[1], static_cast<int>(image.left), static_cast<int>(area.top), static_cast<int>(area.right),
            static_cast<int>(image.top));
    SetRect(&borders[2], static_cast<int>(image.right), static_cast<int>(image.top), static_cast<int>(area.right),
            static_cast<int>(area.bottom));
    SetRect(&borders[3], static_cast<int>(area.left), static_cast<int>(image.bottom), static_cast<int>(image.right),
            static_cast<int>(area.bottom));
    for (const PlayerRect& border : borders) {
        // Strips without width or height are skipped, and the first failed fill stops the rest.
        if (drawn && HasArea(border))
            drawn = m_device->ColorFill(back, &border, BackgroundColour()) == devOk;
    }
    return drawn;
}

// Fill::failed sends Draw into recovery, while Fill::noPicture lets it paint the background. In
// both cases m_dirty is not cleared, so a later draw tries the stored frame again.
VideoRendererWnd::Fill VideoRendererWnd::FillSecondarySurface(const boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!frame || !CheckSecondarySurface(frame))
        return Fill::failed;
    const PlayerMutexLock lock(&m_surfaceLock, 0);
    GraphicsLockedRect locked;
    if (!m_surface || !m_converter || m_surface->LockRect(&locked, nullptr, 0) != devOk)
        return Fill::failed;
    const double aspect = GetAspectRatio(frame);
    const AVFrame* converted =
        m_converter->Convert(frame, frame->GetPixelFormat(), frame->GetWidth(), frame->GetHeight(), aspect,
                             m_targetFormat, m_surfaceWidth, m_surfaceHeight, aspect);
    if (converted != nullptr)
        ConvertColor(static_cast<std::uint8_t*>(locked.bits), converted, locked.pitch, m_surfaceFormat,
                     m_targetFormat, m_surfaceWidth, m_surfaceHeight);
    // Unlocks even when the conversion gave nothing; the surface must not stay locked when it is
    // used or dropped.
    m_surface->UnlockRect();
    // A streaming surface's memory is undefined after a lock: without a picture it must not be shown.
    if (converted == nullptr)
        return Fill::noPicture;
    m_dirty = false;
    return Fill::filled;
}

bool VideoRendererWnd::CheckSecondarySurface(const boost::intrusive_ptr<IDataVideo>& frame)
{
    int width = static_cast<int>(frame->GetWidth());
    int height = static_cast<int>(frame->GetHeight());
    const int maxWidth = static_cast<int>(m_maxSurfaceWidth);
    const int maxHeight = static_cast<int>(m_maxSurfaceHeight);
    // Scales an oversized frame down in proportion, first by width and then by what is left of the
    // height. With limits of 10000, a frame of 20000 x 5000 gets a surface of 10000 x 2500.
    if (width > maxWidth) {
        height = MulDiv(height, maxWidth, width);
        width = maxWidth;
    }
    if (height > maxHeight) {
        width = MulDiv(width, maxHeight, height);
        height = maxHeight;
    }
    const PlayerMutexLock lock(&m_surfaceLock, 0);
    // The surface is reused while size and converted format stay the same; otherwise a new one is
    // made. CreateSecondarySurface takes the same lock again, so it must be one that a thread can
    // take twice.
    if (m_surface && m_surfaceWidth == static_cast<unsigned>(width) &&
        m_surfaceHeight == static_cast<unsigned>(height) &&
        m_targetFormat == GetNeededImageFormat(frame->GetPixelFormat()))
        return true;
    return CreateSecondarySurface(frame->GetPixelFormat(), static_cast<unsigned>(width),
                                  static_cast<unsigned>(height));
}

bool VideoRendererWnd::CreateSecondarySurface(AVPixelFormat pixelFormat, unsigned width, unsigned height)
{
    const PlayerMutexLock lock(&m_surfaceLock, 0);
    m_surfaceWidth = width;
    m_sourceWidth = width;
    m_surfaceHeight = height;
    if (!m_library || !m_device || width == 0 || height == 0)
        return false;
    // The old surface is released before the new one is requested, so a failure leaves none and
    // Draw sees that.
    m_surface = nullptr;
    m_targetFormat = GetNeededImageFormat(pixelFormat);
    // These three formats are written into a YUY2 surface by ConvertColor; BGRA pictures go into a
    // surface of the display format.
    const bool yuy2 = m_targetFormat == AV_PIX_FMT_YUV420P || m_targetFormat == AV_PIX_FMT_YUYV422 ||
                      m_targetFormat == AV_PIX_FMT_YUV422P;
    m_surfaceFormat = yuy2 ? gfmtYUY2 : m_displayFormat;
    m_surface = m_device->CreateOffscreenPlainSurface(width, height, m_surfaceFormat);
    // A new surface has no picture yet, so the stored frame must be written into it.
    if (m_surface)
        m_dirty = true;
    return static_cast<bool>(m_surface);
}

// The format the converter has to deliver, not that of the surface. 4:4:4 frames share the 4:2:0
// path, and formats not listed become BGRA.
AVPixelFormat VideoRendererWnd::GetNeededImageFormat(AVPixelFormat frameFormat) const
{
    switch (frameFormat) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUV444P:
        return m_yuy2Accepted ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_BGRA;
    case AV_PIX_FMT_YUV422P:
        return m_yuy2Accepted ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_BGRA;
    case AV_PIX_FMT_YUYV422:
        return m_yuy2Accepted ? AV_PIX_FMT_YUYV422 : AV_PIX_FMT_BGRA;
    default:
        return AV_PIX_FMT_BGRA;
    }
}

// Answers true only after a successful Reset, with the surface made again if there was one and a
// frame is stored. Loop exits through a device that tests devOk, such as one made anew, answer
// false, and Draw then asks for a repaint instead of trying again at once.
bool VideoRendererWnd::RestoreFromLostState()
{
    if (!m_device || PlayerGetCurrentThreadId() != m_creatorThread)
        return false;
    const PlayerMutexLock lock(&m_surfaceLock, 0);
    int result = m_device->TestCooperativeLevel();
    for (int pass = 0; pass < maxAttempts && result != devOk; ++pass) {
        if (result == deverrDeviceNotReset) {
            const bool hadSurface = static_cast<bool>(m_surface);
            // The surface must be gone before Reset or a change of device, since its texture
            // belongs to the old renderer.
            m_surface = nullptr;
            GraphicsPresentParams parameters = GetPresentParams();
            const int reset = m_device->Reset(&parameters);
            if (reset == devOk) {
                if (!hadSurface || !m_storedFrame ||
                    CreateSecondarySurface(m_storedFrame->GetPixelFormat(), m_surfaceWidth, m_surfaceHeight))
                    return true;
            } else if (reset != deverrDeviceLost) {
                m_device = nullptr;
                if (!CreateD3DDevice())
                    return false;
            }
        }
        result = m_device->TestCooperativeLevel();
    }
    return false;
}

unsigned VideoRendererWnd::BackgroundColour() const
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    m_control.GetBackgroundColor(red, green, blue);
    // Opaque ARGB: red 0x12, green 0x34 and blue 0x56 give 0xff123456.
    return 0xff000000u | static_cast<unsigned>(red) << 16 | static_cast<unsigned>(green) << 8 | blue;
}

} // namespace Proc
} // namespace Ordane
