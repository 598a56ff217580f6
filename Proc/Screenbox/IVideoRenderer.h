#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// Where the player core pushes its pictures. Called on the core's video thread (through the player controller's
// renderer proxy); the renderer draws on that thread and guards what its control interface shares with it.
class IVideoRenderer : public virtual IRefCountable {
public:
    // Draws the frame and keeps it for redrawing; a null frame leaves only the background.
    virtual void DisplayImage(boost::intrusive_ptr<IDataVideo> frame) = 0;
    // A picture to show over the frames; a null frame removes it. A renderer without overlays ignores it.
    virtual void DisplayOverlayImage(boost::intrusive_ptr<IDataVideo> frame) = 0;
    // The size of the frames to come, before the first of them. A renderer that sizes itself by each frame
    // ignores it.
    virtual void PrepareForRender(unsigned int width, unsigned int height) = 0;

protected:
    ~IVideoRenderer() override = default;
};

} // namespace Proc
} // namespace Ordane
