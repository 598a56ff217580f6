#pragma once

#include <mutex>
#include <optional>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/IPlayerControl.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Gui {

// Stands between the player core and the output device's renderer: forwards the frames, keeps the last one, and
// while a frame offset is set shows every picture shifted sideways (the picture following a pan).
//
// Threads: the frames come on the core's video thread, the offset and the set-up from the GUI thread. One lock
// guards the state and is never held while the renderer runs; the pictures reach the renderer one at a time, so a
// re-display from the GUI thread always shows the newest frame handed on.
class VideoRendererProxy : public Proc::IVideoRenderer, public RefCounted {
public:
    VideoRendererProxy();

    // The renderer the frames go to; null keeps the frames and forwards nothing.
    void SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer> renderer);
    // Asked to show its last picture again when an offset changes before any frame came.
    void SetPlayerControl(boost::intrusive_ptr<Proc::IPlayerControl> control);

    // Shows the last frame, and every new one, dx pixels to the right (left when negative), the strip left open
    // black.
    void SetFrameOffset(int dx);
    // Shows the last frame where it belongs again; new frames come unshifted.
    void FinishFrameOffset();

    // A null frame is forwarded too (the renderer shows its background) and forgets the kept one.
    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override;
    void PrepareForRender(unsigned int width, unsigned int height) override;

private:
    ~VideoRendererProxy() override;

    // Hands the newest frame to the renderer, shifted by the offset then in force.
    void ShowLastFrame();
    // Shows the kept frame again, or asks the player for it when none came yet.
    void Redisplay();
    boost::intrusive_ptr<Proc::IVideoRenderer> Renderer();

    // Guards the members below; never held while the renderer or the player runs.
    std::mutex m_lock;
    boost::intrusive_ptr<Proc::IVideoRenderer> m_renderer;
    boost::intrusive_ptr<Proc::IPlayerControl> m_control;
    boost::intrusive_ptr<Proc::IDataVideo> m_lastFrame;
    std::optional<int> m_offset;
    // Held while a picture goes to the renderer, so that pictures from the two threads cannot overtake each other.
    std::mutex m_showing;
};

} // namespace Gui
} // namespace Ordane
