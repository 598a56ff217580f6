/*
 * Builds a small player system on the public interfaces and checks two rules: an observer is held
 * once however often it registers, and the system lives until its last reference goes. Statuses
 * travel from ReportStatus through the shared handler list to the log, which keeps them in order.
 * The list is given the plain address of the log, so the log is declared ahead of the system.
 */
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Core/Interfaces/EventHandlerList.h"
#include "Proc/Screenbox/IAudioDataProvider.h"
#include "Proc/Screenbox/IPlayerSystem.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane::Proc;
using Ordane::Core::EventHandlerList;

namespace {

// A player system as the engine builds one: ref-counted through the virtual base, its observers in the shared list.
class RecordingSystem : public IPlayerSystem, public Ordane::RefCounted {
public:
    explicit RecordingSystem(bool& destroyed) : m_destroyed(destroyed) {}

    boost::intrusive_ptr<IPlayerCore> GetCore() override { return nullptr; }
    boost::intrusive_ptr<IPlayerControl> GetControl() override { return nullptr; }
    Ordane::Core::EventPublisher<IPlayerEventObserver>& GetEventSender() override { return m_observers; }

    void ReportStatus(IPlayerControl::Statuses status)
    {
        // The bind fixes the status and leaves the observer open, so the list can fill in its
        // registered observers one by one.
        m_observers.PerformForEachEventHandler(
            boost::bind(&IPlayerEventObserver::HandleStatusChange, boost::placeholders::_1, status));
    }

private:
    // Private, so the object can neither live on the stack nor be deleted from outside. The flag
    // belongs to the test and must outlive the system.
    ~RecordingSystem() override { m_destroyed = true; }

    bool& m_destroyed;
    EventHandlerList<IPlayerEventObserver> m_observers;
};

class StatusLog : public IPlayerEventObserver {
public:
    void HandlePosChange(long long) override {}
    void HandleStatusChange(IPlayerControl::Statuses status) override { statuses.push_back(status); }

    std::vector<IPlayerControl::Statuses> statuses;
};

} // namespace

TEST(PlayerInterfaces, AnObserverRegisteredTwiceHearsEachStatusOnceAndTheSystemDiesWithItsLastReference)
{
    bool destroyed = false;
    StatusLog log;
    {
        boost::intrusive_ptr<RecordingSystem> system(new RecordingSystem(destroyed));
        const boost::intrusive_ptr<IPlayerSystem> face = system;
        face->GetEventSender().RegisterEventHandler(&log);
        face->GetEventSender().RegisterEventHandler(&log);
        system->ReportStatus(IPlayerControl::psPlaybackBeingStarted);
        system->ReportStatus(IPlayerControl::psPlaybackStarted);
        // One call undoes both registrations, so the stop reported next does not reach the log.
        face->GetEventSender().UnregisterEventHandler(&log);
        system->ReportStatus(IPlayerControl::psPlaybackStoppedOnEOS);
        // The pointers system and face each hold one reference to the same object.
        EXPECT_EQ(face->GetRefCount(), 2);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log.statuses,
              (std::vector<IPlayerControl::Statuses>{IPlayerControl::psPlaybackBeingStarted,
                                                     IPlayerControl::psPlaybackStarted}));
}
