#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// What the player jobs run: the player core's job-thread operations. Every call comes from the core's job thread,
// one at a time; an operation that cannot do its work throws, and the executor drops the exception.
class IPlayerJobTarget : public virtual IRefCountable {
public:
    // The full stop; the end-of-stream job asks for it with both true.
    virtual void StopInternal(bool wait, bool endOfStream) = 0;
    // In microseconds; true when the seek succeeded.
    virtual bool SetPositionSync(long long position) = 0;
    virtual void StartSync() = 0;
    virtual void StopSync() = 0;
    virtual void GoToPrevFrameSync() = 0;
    virtual void GoToNextFrameSync() = 0;
    virtual void GoToFirstFrameSync() = 0;
    virtual void GoToLastFrameSync() = 0;
    virtual void RereadLastImageAndDisplaySync() = 0;
    // A null stream removes the current one.
    virtual void SetStreamSync(boost::intrusive_ptr<IStreamAudio> stream) = 0;
    virtual void SetStreamSync(boost::intrusive_ptr<IStreamVideo> stream) = 0;
    virtual void SetStreamsSync(boost::intrusive_ptr<IStreamVideo> video, boost::intrusive_ptr<IStreamAudio> audio) = 0;
    virtual void SetImageSync(boost::intrusive_ptr<IDataVideo> image) = 0;

protected:
    ~IPlayerJobTarget() override = default;
};

} // namespace Proc
} // namespace Ordane
