#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/IPlayerSystem.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

class PlayerCoreImpl;

// The player engine's entry object: it owns one player core for its whole life and hands it out through the
// player interfaces. The client registers its observer, takes the core and the control, sets the audio and then
// the video renderer and then the streams. Destroying the system ends every playback thread before it returns (a
// playing core reports its stop then), so the system must go before the observer it reports to.
class PlayerSystem : public IPlayerSystem, public RefCounted {
public:
    // The core's job thread already runs: the engine accepts commands at once.
    static boost::intrusive_ptr<IPlayerSystem> Create();

    // The core seen through one interface or the other; each call adds a reference.
    boost::intrusive_ptr<IPlayerCore> GetCore() override;
    boost::intrusive_ptr<IPlayerControl> GetControl() override;
    Core::EventPublisher<IPlayerEventObserver>& GetEventSender() override;

private:
    PlayerSystem();
    // Deinitialises the core: its queued jobs run, then its threads end; a client's pointer may keep the core
    // itself alive a while, idle.
    ~PlayerSystem() override;

    const boost::intrusive_ptr<PlayerCoreImpl> m_core;
};

// The same as PlayerSystem::Create.
boost::intrusive_ptr<IPlayerSystem> CreatePlayerSystem();

} // namespace Proc
} // namespace Ordane
