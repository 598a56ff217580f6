/*
 * Creates one player core and returns the same object as both the core and the control.
 */
#include "Proc/Screenbox/PlayerSystem.h"

#include "Proc/Screenbox/Core/PlayerCore.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IPlayerSystem> PlayerSystem::Create()
{
    return new PlayerSystem;
}

PlayerSystem::PlayerSystem() : m_core(PlayerCoreImpl::Create())
{
}

PlayerSystem::~PlayerSystem()
{
    // Called explicitly because a client may still hold the core, in which case dropping m_core
    // would not destroy it.
    m_core->Deinitialize();
}

boost::intrusive_ptr<IPlayerCore> PlayerSystem::GetCore()
{
    return m_core;
}

boost::intrusive_ptr<IPlayerControl> PlayerSystem::GetControl()
{
    return m_core;
}

Core::EventPublisher<IPlayerEventObserver>& PlayerSystem::GetEventSender()
{
    return m_core->GetEventSender();
}

boost::intrusive_ptr<IPlayerSystem> CreatePlayerSystem()
{
    return PlayerSystem::Create();
}

} // namespace Proc
} // namespace Ordane
