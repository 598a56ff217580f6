#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

class IAudioRenderer;
class IVideoRenderer;

// What the player core plays and where. Both SetRenderer overloads take effect at once on the caller's thread;
// every other operation only queues a job on the core's job thread and returns at once. Any thread may call.
class IPlayerCore : public virtual IRefCountable {
public:
    virtual void SetRenderer(boost::intrusive_ptr<IAudioRenderer> renderer) = 0;
    virtual void SetRenderer(boost::intrusive_ptr<IVideoRenderer> renderer) = 0;
    virtual void SetStream(boost::intrusive_ptr<IStreamAudio> stream) = 0;
    virtual void SetStream(boost::intrusive_ptr<IStreamVideo> stream) = 0;
    virtual void SetStreams(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio) = 0;
    // A still image instead of streams.
    virtual void SetImage(boost::intrusive_ptr<IDataVideo> image) = 0;

protected:
    ~IPlayerCore() override = default;
};

} // namespace Proc
} // namespace Ordane
