/*
 * Keeps the latest frame and an optional sideways offset, and sends the combination of the two to
 * the current renderer. A new frame or offset is first stored under m_lock; ShowLastFrame then
 * copies the state and calls the renderer with that lock released. Overlay images and
 * PrepareForRender go straight to the renderer, outside the order that m_showing keeps for the
 * pictures.
 */
#include "Sdk/Rewindo/VideoRendererProxy.h"

#include <utility>

#include "Sdk/Pipeworks/MakeShiftedFrame.h"

namespace Ordane {
namespace Gui {

VideoRendererProxy::VideoRendererProxy() = default;

VideoRendererProxy::~VideoRendererProxy() = default;

void VideoRendererProxy::SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer> renderer)
{
    // Swapping the renderer shows nothing by itself: the kept frame reaches the new one with the
    // next change of offset.
    const std::lock_guard<std::mutex> lock(m_lock);
    m_renderer = std::move(renderer);
}

void VideoRendererProxy::SetPlayerControl(boost::intrusive_ptr<Proc::IPlayerControl> control)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_control = std::move(control);
}

void VideoRendererProxy::SetFrameOffset(int dx)
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_offset = dx;
    }
    Redisplay();
}

void VideoRendererProxy::FinishFrameOffset()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_offset.reset();
    }
    Redisplay();
}

void VideoRendererProxy::DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_lastFrame = std::move(frame);
    }
    ShowLastFrame();
}

void VideoRendererProxy::DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    if (const boost::intrusive_ptr<Proc::IVideoRenderer> renderer = Renderer())
        renderer->DisplayOverlayImage(std::move(frame));
}

void VideoRendererProxy::PrepareForRender(unsigned int width, unsigned int height)
{
    if (const boost::intrusive_ptr<Proc::IVideoRenderer> renderer = Renderer())
        renderer->PrepareForRender(width, height);
}

void VideoRendererProxy::ShowLastFrame()
{
    // Taken before m_lock, and the state is read only afterwards: a thread that had to wait here
    // sends the frame and offset in force when its turn comes, not those of its own call.
    const std::lock_guard<std::mutex> showing(m_showing);
    boost::intrusive_ptr<Proc::IVideoRenderer> renderer;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    std::optional<int> offset;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        renderer = m_renderer;
        frame = m_lastFrame;
        offset = m_offset;
    }
    if (!renderer)
        return;
    renderer->DisplayImage(offset ? Proc::MakeShiftedFrame(frame, *offset) : frame);
}

void VideoRendererProxy::Redisplay()
{
    bool kept = false;
    boost::intrusive_ptr<Proc::IPlayerControl> control;
    {
        // Released before the player is called, because the player's answer enters DisplayImage,
        // which takes this non-recursive lock again.
        const std::lock_guard<std::mutex> lock(m_lock);
        kept = static_cast<bool>(m_lastFrame);
        control = m_control;
    }
    if (kept)
        ShowLastFrame();
    else if (control)
        // The player's re-display comes back through DisplayImage, with the offset in force.
        control->RereadLastImageAndDisplay();
}

boost::intrusive_ptr<Proc::IVideoRenderer> VideoRendererProxy::Renderer()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_renderer;
}

} // namespace Gui
} // namespace Ordane
