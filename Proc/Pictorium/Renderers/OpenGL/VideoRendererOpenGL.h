#pragma once

#include <cstdint>
#include <memory>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "Proc/Pictorium/IOpenglUser.h"
#include "Proc/Pictorium/IVideoRendererControlOpenGL.h"
#include "Proc/Pictorium/Renderers/OpenGL/DisplayObjectGL.h"
#include "Proc/Pictorium/Renderers/OpenGL/OpenglDisplay.h"
#include "Proc/Pictorium/Renderers/RendererControlState.h"
#include "Proc/Pictorium/Types/IImageDataConverter.h"
#include "Proc/Pictorium/Types/PlayerRect.h"
#include "Proc/Pictorium/Types/Subpicture.h"
#include "Proc/Screenbox/Core/PlayerMutex.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// Draws frames into a GL widget that lends its context (the provider): it keeps a copy of the last frame, converts
// it to planar YUV 4:2:0 (or to RGB when the display can only take RGB), and hands it to the picture display, which
// uploads and draws it inside the viewport the resize mode places, on the background colour. Each frame is converted
// and uploaded once, by the first paint after it came; a repaint (expose, resize, redraw) draws the textures again.
// The GL objects are made for the frame's size (the widget's without a frame) and made again when that size changes.
//
// Threads: frames arrive on the player's video thread, control and widget calls on the GUI thread, and each paints
// on its own thread. The provider's context guard serialises all GL work and guards the display and its record; the
// frame lock guards the stored frame and the other settings a paint reads, and is never held while calling the
// provider; the resize mode and the background colour are under the control state's own lock. Lock order: context
// guard, frame lock, control state.
class VideoRendererOpenGL : public IVideoRenderer, public IVideoRendererControlOpenGL, public IOpenglUser,
                            public RefCounted {
public:
    VideoRendererOpenGL();

    void DisplayImage(boost::intrusive_ptr<IDataVideo> frame) override;
    // Keeps a BGRA picture as an RGBA overlay, which nothing draws; a null frame removes it. Throws
    // InvalidArguments for any other pixel format.
    void DisplayOverlayImage(boost::intrusive_ptr<IDataVideo> frame) override;
    // Another size than the current one drops the stored frame and makes the GL objects for that size.
    void PrepareForRender(unsigned int width, unsigned int height) override;

    void SetResizeMode(EResizeMode mode) override;
    EResizeMode GetResizeMode() override;
    void SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    void GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) override;
    // Kept, not used for drawing: the picture is always placed in the widget's whole area.
    void SetOutputRect(const Rect* rect) override;
    // Leaves the rectangle as it is.
    void GetOutputRect(Rect& rect) override;
    void SetOverrideAspectRatio(const double* ratio) override;
    double GetOverrideAspectRatio() override;
    // Always (0, 0, 0, 0).
    void GetRectFilledByImage(Rect& rect) override;
    void RedrawLastImage() override;
    void SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator) override;
    // Registers with the provider as its GL user, after withdrawing from the previous provider (whose GL objects go
    // first); null leaves the renderer storing frames only.
    void SetOpenglProvider(IOpenglProvider* provider) override;

    // Called by the widget: when its context is ready, before it goes, on a resize (device pixels) and on expose.
    void CreateOpenglObjects() override;
    void ReleaseOpenglObjects() override;
    void OnResizeEvent(int width, int height) override;
    void OnPaintEvent() override;

private:
    // Withdraws from the provider, so that the widget calls nothing freed.
    ~VideoRendererOpenGL() override;

    // Makes the GL objects again when they are missing or not of the GL size; paints when a provider is set.
    void RefreshAndPaint();
    // Under the provider's guard: releases the GL objects and stops being the provider's user.
    void Withdraw(IOpenglProvider* provider);
    IOpenglProvider* Provider();
    // Copies the frame into the picture in the display's chroma. Under the context guard.
    void FillPicture(picture_t* picture, const boost::intrusive_ptr<IDataVideo>& frame,
                     const boost::intrusive_ptr<IImageDataConverter>& converter);

    PlayerMutex m_frameLock;
    // Guarded by the frame lock.
    int m_widgetWidth = 0;
    int m_widgetHeight = 0;
    unsigned m_frameWidth = 0;
    unsigned m_frameHeight = 0;
    int m_glWidth = 0;
    int m_glHeight = 0;
    double m_internalAspect = 0.0;
    boost::intrusive_ptr<IDataVideo> m_storedFrame;
    // Counts the changes of the stored frame.
    unsigned m_frameSerial = 0;
    boost::shared_ptr<subpicture_t> m_overlay;
    PlayerRect m_outputRect;
    PlayerRect m_imageRect;
    double m_overrideAspect = 0.0;
    boost::intrusive_ptr<IImageDataConverter> m_converter;
    IOpenglProvider* m_provider = nullptr;  // not owned

    RendererControlState m_control;

    // Guarded by the provider's context guard.
    std::unique_ptr<OpenglDisplay> m_glDisplay;
    std::unique_ptr<DisplayObjectGL> m_displayObject;
    vout_display_t m_record;
    // The size the display was made for.
    int m_objectsWidth = 0;
    int m_objectsHeight = 0;
    // Whether the display's textures hold a stored frame, and which one (its serial).
    bool m_uploaded = false;
    unsigned m_uploadedSerial = 0;
};

} // namespace Proc
} // namespace Ordane
