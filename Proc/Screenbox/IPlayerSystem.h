#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Core/Interfaces/EventPublisher.h"
#include "Proc/Screenbox/IPlayerControl.h"
#include "Proc/Screenbox/IPlayerCore.h"
#include "Proc/Screenbox/IPlayerEventObserver.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// The player engine as its client sees it: one core with its controls and the list of its observers.
class IPlayerSystem : public virtual IRefCountable {
public:
    virtual boost::intrusive_ptr<IPlayerCore> GetCore() = 0;
    virtual boost::intrusive_ptr<IPlayerControl> GetControl() = 0;
    // Where the client registers its observer.
    virtual Core::EventPublisher<IPlayerEventObserver>& GetEventSender() = 0;

protected:
    ~IPlayerSystem() override = default;
};

} // namespace Proc
} // namespace Ordane
