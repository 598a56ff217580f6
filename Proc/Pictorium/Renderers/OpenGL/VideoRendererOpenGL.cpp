/*
 * Takes frames and settings from one side and paint requests from the other, and joins them in
 * OnPaintEvent. DisplayImage stores the frame, advances a serial and calls RefreshAndPaint, which
 * rebuilds the GL objects if their size no longer fits and then paints. A paint copies what it
 * needs under the frame lock, clears, sets the viewport, uploads the frame if its serial is new,
 * and draws. The public entry points take the context guard again inside callers that hold it, so
 * a provider's LockContext must allow nesting on one thread.
 */
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"

#include <string>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/frame.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Proc/Pictorium/IOpenglProvider.h"
#include "Proc/Pictorium/IVideoRendererConfigurator.h"
#include "Proc/Pictorium/Types/ComputeImageRect.h"
#include "Proc/Pictorium/Types/GetAspectRatio.h"
#include "Proc/Pictorium/Types/ImageDataConverterNC.h"
#include "Proc/Pictorium/Types/Plane.h"
#include "Proc/Screenbox/Core/PlayerMutexLock.h"
#include "Proc/Screenbox/ScreenboxException.h"

namespace Ordane {
namespace Proc {

namespace {

// The whole picture visible from the top left, in square pixels of 12 bits.
void SetPictureFormat(video_format_t* format, unsigned width, unsigned height)
{
    format->i_width = width;
    format->i_height = height;
    format->i_x_offset = 0;
    format->i_y_offset = 0;
    format->i_visible_width = width;
    format->i_visible_height = height;
    format->i_bits_per_pixel = 12;
    format->i_sar_num = 1;
    format->i_sar_den = 1;
}

// Mesa's renderers that draw on the processor. They would run the display's YUV program for every pixel of every
// paint, which costs far more than one conversion of each new frame to RGB.
bool IsSoftwareGl(IOpenglProvider& provider)
{
    // Needs a current context, which CreateOpenglObjects holds through its guard. A null name
    // counts as hardware, which keeps the YUV path.
    const GLubyte* name = provider.glGetString(GL_RENDERER);
    if (name == nullptr)
        return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    // The names are searched for anywhere in the string, because drivers add details such as the
    // vector width after them.
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (renderer.find(software) != std::string::npos)
            return true;
    }
    return false;
}

// A BGRA frame as an RGBA picture; null when the picture cannot be made.
picture_t* RgbaPicture(const IDataVideo& frame)
{
    const int width = static_cast<int>(frame.GetWidth());
    const int height = static_cast<int>(frame.GetHeight());
    picture_t* picture = picture_New(VLC_CODEC_RGBA, width, height, 1, 1);
    if (picture == nullptr)
        return nullptr;
    const AVFrame* source = frame.GetAVFrame();
    for (int y = 0; y < height; ++y) {
        // Rows are found by each side's own stride, since either may pad its rows. Widening before
        // the multiplication keeps large offsets from overflowing int.
        const std::uint8_t* from = source->data[0] + static_cast<std::ptrdiff_t>(y) * source->linesize[0];
        std::uint8_t* to = picture->p[0].p_pixels + static_cast<std::ptrdiff_t>(y) * picture->p[0].i_pitch;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            // Red and blue change places: the bytes 10, 20, 30, 255 become 30, 20, 10, 255.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    return picture;
}

} // namespace

VideoRendererOpenGL::VideoRendererOpenGL()
    : m_record()
{
}

VideoRendererOpenGL::~VideoRendererOpenGL()
{
    // Without a provider there are no GL objects: they go with the provider they were made in.
    if (m_provider != nullptr)
        Withdraw(m_provider);
}

void VideoRendererOpenGL::DisplayImage(boost::intrusive_ptr<IDataVideo> frame)
{
    {
        // The frame, its size, its serial and the GL size change under one lock, so a paint cannot
        // pair the new frame with the old size.
        const PlayerMutexLock lock(&m_frameLock, 0);
        m_internalAspect = frame ? GetAspectRatio(frame) : 1.0;
        m_storedFrame = frame ? frame->Clone(0) : nullptr;
        // Advances for a null frame too, so whatever the textures hold no longer counts as
        // current.
        ++m_frameSerial;
        m_frameWidth = frame ? frame->GetWidth() : 0;
        m_frameHeight = frame ? frame->GetHeight() : 0;
        if (frame) {
            m_glWidth = static_cast<int>(m_frameWidth);
            m_glHeight = static_cast<int>(m_frameHeight);
        } else {
            // Without a frame the GL size returns to the widget's. After a 1920x1080 frame in an
            // 800x600 widget, a null frame makes it 800x600, and RefreshAndPaint then rebuilds the
            // objects.
            m_glWidth = m_widgetWidth;
            m_glHeight = m_widgetHeight;
        }
    }
    // Called after the frame lock is released: painting takes the context guard, which comes
    // before the frame lock in the lock order.
    RefreshAndPaint();
}

void VideoRendererOpenGL::DisplayOverlayImage(boost::intrusive_ptr<IDataVideo> frame)
{
    if (frame && frame->GetPixelFormat() != AV_PIX_FMT_BGRA)
        BOOST_THROW_EXCEPTION(AddStack(InvalidArguments()
                                       << TagDescription("Incorrect image passed in DisplayOverlayImage()")
                                       << ScreenboxException::TagMethodName("DisplayOverlayImage")));
    // The overlay is built before the lock is taken. After the swap this local holds the previous
    // overlay, which is therefore freed outside the lock.
    boost::shared_ptr<subpicture_t> overlay;
    if (frame) {
        picture_t* picture = RgbaPicture(*frame);
        subpicture_t* subpicture =
            picture != nullptr ? subpicture_NewFromPicture(&m_record, picture, VLC_CODEC_RGBA) : nullptr;
        if (subpicture != nullptr)
            overlay.reset(subpicture, &subpicture_Delete);
    }
    {
        const PlayerMutexLock lock(&m_frameLock, 0);
        m_overlay.swap(overlay);
    }
    OnPaintEvent();
}

void VideoRendererOpenGL::PrepareForRender(unsigned int width, unsigned int height)
{
    bool resized = false;
    {
        const PlayerMutexLock lock(&m_frameLock, 0);
        m_internalAspect = 1.0;
        // Compared with the GL size, which is the stored frame's size when there is one, not with
        // the widget's.
        resized = static_cast<int>(width) != m_glWidth || static_cast<int>(height) != m_glHeight;
        if (resized) {
            m_storedFrame = nullptr;
            ++m_frameSerial;
            m_frameWidth = 0;
            m_frameHeight = 0;
            m_glWidth = static_cast<int>(width);
            m_glHeight = static_cast<int>(height);
        }
    }
    if (resized)
        RefreshAndPaint();
}

void VideoRendererOpenGL::SetResizeMode(EResizeMode mode)
{
    // Does not repaint; the next paint picks the new mode up.
    m_control.SetResizeMode(mode);
}

IVideoRendererControl::EResizeMode VideoRendererOpenGL::GetResizeMode()
{
    return m_control.GetResizeMode();
}

void VideoRendererOpenGL::SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    m_control.SetBackgroundColor(red, green, blue);
}

void VideoRendererOpenGL::GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue)
{
    m_control.GetBackgroundColor(red, green, blue);
}

void VideoRendererOpenGL::SetOutputRect(const Rect* rect)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    m_outputRect = rect != nullptr ? ToPlayerRect(*rect) : PlayerRect();
}

void VideoRendererOpenGL::GetOutputRect(Rect&)
{
}

void VideoRendererOpenGL::SetOverrideAspectRatio(const double* ratio)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    // Zero stands for no override: a null ratio is stored as 0.0, GetOverrideAspectRatio returns
    // that, and the paint then uses the frame's own aspect.
    m_overrideAspect = ratio != nullptr ? *ratio : 0.0;
}

double VideoRendererOpenGL::GetOverrideAspectRatio()
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    return m_overrideAspect;
}

void VideoRendererOpenGL::GetRectFilledByImage(Rect& rect)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    rect = toOrdaneRect(m_imageRect);
}

void VideoRendererOpenGL::RedrawLastImage()
{
    {
        const PlayerMutexLock lock(&m_frameLock, 0);
        // Derives the aspect again from the stored frame, since PrepareForRender may have set it
        // to 1.0. The serial stays as it is, so the paint reuses textures that already hold this
        // frame.
        if (m_storedFrame)
            m_internalAspect = GetAspectRatio(m_storedFrame);
    }
    OnPaintEvent();
}

void VideoRendererOpenGL::SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator)
{
    if (configurator)
        configurator->Configure(static_cast<IVideoRendererControlOpenGL&>(*this));
}

void VideoRendererOpenGL::SetOpenglProvider(IOpenglProvider* provider)
{
    // The old provider is withdrawn while m_provider still names it, because ReleaseOpenglObjects
    // looks the provider up there to lock its context. Setting the same provider again skips this
    // and keeps the GL objects.
    IOpenglProvider* const previous = Provider();
    if (previous != nullptr && previous != provider)
        Withdraw(previous);
    {
        // Stored before SetOpenglUser, so that a call the provider makes back into this object
        // already finds it.
        const PlayerMutexLock lock(&m_frameLock, 0);
        m_provider = provider;
    }
    if (provider != nullptr)
        provider->SetOpenglUser(this);
    const boost::intrusive_ptr<IImageDataConverter> converter = MakeImageDataConverter();
    const PlayerMutexLock lock(&m_frameLock, 0);
    m_converter = converter;
}

void VideoRendererOpenGL::CreateOpenglObjects()
{
    IOpenglProvider* const provider = Provider();
    if (provider == nullptr)
        return;
    // Held to the end of the function: it keeps the context usable and shuts out paints while the
    // display and its record are half made.
    const boost::shared_ptr<void> guard = provider->LockContext();
    // Without a context nothing could be made now; the widget asks again when it has one.
    if (!guard || m_displayObject)
        return;
    {
        // Remembers the size the objects are made for; RefreshAndPaint compares it with the GL
        // size to tell whether they are stale.
        const PlayerMutexLock lock(&m_frameLock, 0);
        m_objectsWidth = m_glWidth;
        m_objectsHeight = m_glHeight;
    }
    m_glDisplay.reset(new OpenglDisplay(provider));
    // The display object keeps working through the raw pointer to m_glDisplay, so that one is made
    // first here and destroyed last in ReleaseOpenglObjects.
    m_displayObject.reset(new DisplayObjectGL(m_glDisplay.get()));
    // New textures hold no frame, so the next paint must upload even when the serial has not
    // changed.
    m_uploaded = false;
    m_record = vout_display_t();
    // This choice fixes the format for the life of the objects: FillPicture reads i_chroma back to
    // decide what to convert to.
    m_record.fmt.i_chroma = IsSoftwareGl(*provider) ? VLC_CODEC_RGB32 : VLC_CODEC_I420;
    SetPictureFormat(&m_record.fmt, static_cast<unsigned>(m_objectsWidth), static_cast<unsigned>(m_objectsHeight));
    // A display that does not open leaves the paints with the background only.
    m_displayObject->Open(&m_record);
}

void VideoRendererOpenGL::ReleaseOpenglObjects()
{
    IOpenglProvider* const provider = Provider();
    const boost::shared_ptr<void> guard = provider != nullptr ? provider->LockContext() : nullptr;
    // Closing comes before destruction and needs the record as Open left it. A second call finds
    // no display object and does nothing more.
    if (m_displayObject) {
        m_displayObject->Close(&m_record);
        m_displayObject.reset();
    }
    m_glDisplay.reset();
}

void VideoRendererOpenGL::OnResizeEvent(int width, int height)
{
    const PlayerMutexLock lock(&m_frameLock, 0);
    if (m_provider == nullptr)
        return;
    m_widgetWidth = width;
    m_widgetHeight = height;
    // A stored frame keeps the GL size at its own dimensions, so resizing the widget moves only
    // the viewport. Without one the GL size follows the widget, and the objects are remade by the
    // next RefreshAndPaint, not here.
    if (!m_storedFrame) {
        m_glWidth = width;
        m_glHeight = height;
    }
}

void VideoRendererOpenGL::OnPaintEvent()
{
    IOpenglProvider* const provider = Provider();
    if (provider == nullptr)
        return;
    // The guard is taken before the frame lock and held through all the drawing. The provider was
    // read before waiting for it, hence the second look at Provider() below.
    const boost::shared_ptr<void> guard = provider->LockContext();
    // A provider replaced meanwhile took the GL objects with it.
    if (!guard || !m_displayObject || Provider() != provider)
        return;
    boost::intrusive_ptr<IDataVideo> frame;
    unsigned serial = 0;
    boost::intrusive_ptr<IImageDataConverter> converter;
    PlayerRect area;
    PlayerRect image;
    unsigned sourceWidth = 0;
    unsigned sourceHeight = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    {
        // Copies everything the paint needs in one go and lets the lock go before any provider
        // call. The local references keep the frame and converter alive if another thread replaces
        // them meanwhile.
        const PlayerMutexLock lock(&m_frameLock, 0);
        frame = m_storedFrame;
        serial = m_frameSerial;
        converter = m_converter;
        SetRect(&area, 0, 0, m_widgetWidth, m_widgetHeight);
        if (frame) {
            // An override set by the caller wins over the frame's own aspect; 0.0 means there is
            // none.
            const double aspect = m_overrideAspect != 0.0 ? m_overrideAspect : m_internalAspect;
            image = ComputeImageRect(area, m_control.GetResizeMode(), m_frameWidth, m_frameHeight, aspect);
        }
        sourceWidth = frame ? m_frameWidth : static_cast<unsigned>(m_widgetWidth);
        sourceHeight = frame ? m_frameHeight : static_cast<unsigned>(m_widgetHeight);
        m_control.GetBackgroundColor(red, green, blue);
    }
    // Maps 0..255 to 0..1, so 51 becomes 0.2. glClear ignores the viewport, so the background also
    // covers the bars beside the picture.
    provider->glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
    provider->glClear(GL_COLOR_BUFFER_BIT);
    // The viewport does the scaling and placing: the frame is uploaded in its own size and
    // stretched to this rectangle.
    provider->glViewport(static_cast<GLint>(image.left), static_cast<GLint>(image.top),
                         static_cast<GLsizei>(image.right - image.left),
                         static_cast<GLsizei>(image.bottom - image.top));
    // Only sizes and proportions are rewritten; i_chroma keeps the value chosen in
    // CreateOpenglObjects.
    SetPictureFormat(&m_record.fmt, static_cast<unsigned>(area.right), static_cast<unsigned>(area.bottom));
    SetPictureFormat(&m_record.source, sourceWidth, sourceHeight);
    picture_pool_t* pool = m_displayObject->Pool(&m_record, 1);
    if (pool == nullptr)
        return;
    // A frame is converted and uploaded once; a repaint draws the textures that hold it. Without a frame the
    // viewport is empty and only the background shows.
    if (frame && converter && (!m_uploaded || m_uploadedSerial != serial)) {
        // The pool is asked for a single picture, so it has to be released after rendering or the
        // next new frame would find none.
        picture_t* picture = picture_pool_Get(pool);
        if (picture == nullptr)
            return;
        FillPicture(picture, frame, converter);
        m_displayObject->PictureRender(&m_record, picture, nullptr);
        picture_Release(picture);
        // Set even when the conversion gave nothing, so a frame that cannot be converted is tried
        // once and not at every repaint. With serial 7 uploaded, repaints only draw; the next
        // DisplayImage makes it 8 and the following paint uploads.
        m_uploaded = true;
        m_uploadedSerial = serial;
    }
    m_displayObject->PictureDisplay(&m_record, nullptr, nullptr);
}

void VideoRendererOpenGL::RefreshAndPaint()
{
    IOpenglProvider* const provider = Provider();
    if (provider == nullptr)
        return;
    const boost::shared_ptr<void> guard = provider->LockContext();
    bool stale = !m_displayObject;
    {
        const PlayerMutexLock lock(&m_frameLock, 0);
        // Checked after the guard was obtained, as the provider may have been replaced during the
        // wait. The replaced one must not get new objects.
        if (!guard || m_provider != provider)
            return;
        stale = stale || m_objectsWidth != m_glWidth || m_objectsHeight != m_glHeight;
    }
    if (stale) {
        // The release has to come first: CreateOpenglObjects returns early while a display object
        // exists. Frames of an unchanged size skip both calls.
        ReleaseOpenglObjects();
        CreateOpenglObjects();
    }
    OnPaintEvent();
}

void VideoRendererOpenGL::Withdraw(IOpenglProvider* provider)
{
    // One guard spans both steps, so no paint can run between the release of the objects and the
    // provider forgetting its user.
    const boost::shared_ptr<void> guard = provider->LockContext();
    ReleaseOpenglObjects();
    provider->SetOpenglUser(nullptr);
}

IOpenglProvider* VideoRendererOpenGL::Provider()
{
    // The lock covers only the copying of the pointer. Callers that go on to wait for the context
    // guard must check again that it is still the current provider.
    const PlayerMutexLock lock(&m_frameLock, 0);
    return m_provider;
}

void VideoRendererOpenGL::FillPicture(picture_t* picture, const boost::intrusive_ptr<IDataVideo>& frame,
                                      const boost::intrusive_ptr<IImageDataConverter>& converter)
{
    // The RGB display uploads GL_RGBA bytes: R, G, B, then one unused.
    const bool rgb = m_record.fmt.i_chroma == VLC_CODEC_RGB32;
    const AVPixelFormat target = rgb ? AV_PIX_FMT_RGB0 : AV_PIX_FMT_YUV420P;
    const unsigned width = frame->GetWidth();
    const unsigned height = frame->GetHeight();
    const double aspect = GetAspectRatio(frame);
    // A frame already in the target format is used directly. Otherwise only the format changes:
    // size and aspect are the same on both sides. Either way the AVFrame is borrowed and not freed
    // here.
    const AVFrame* source = frame->GetPixelFormat() == target
                                ? frame->GetAVFrame()
                                : converter->Convert(frame, frame->GetPixelFormat(), width, height, aspect, target,
                                                     width, height, aspect);
    // Without a converted picture the previous one is shown again.
    if (source == nullptr)
        return;
    const int planes = rgb ? 1 : 3;
    for (int i = 0; i < planes && i < picture->i_planes; ++i) {
        // Chroma planes of 4:2:0 have half the rows, rounded up so an odd last row keeps its
        // colour: 1080 gives 540 and 1081 gives 541. Packed RGB has one plane of full height.
        const int lines = static_cast<int>(i == 0 ? height : (height + 1) / 2);
        // Describes the source rows in place, without copying. The whole line size is given as the
        // visible pitch, so the picture's own plane limits how much of each row is copied.
        const plane_t plane = {source->data[i], lines, source->linesize[i], rgb ? 4 : 1, lines, source->linesize[i]};
        plane_CopyPixels(&picture->p[i], &plane);
    }
}

} // namespace Proc
} // namespace Ordane
