/*
 * Tests how EventHandlerList keeps its observers and calls them: order, duplicates, removal,
 * changes and nested dispatches from inside a call, exceptions, and unregistering from another
 * thread. The fixture's recorders write "name:key" entries into one shared log, so one comparison
 * checks both who was called and in which order. The thread test brings its own observers, because
 * it has to hold a dispatch open halfway.
 */
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Interfaces/EventHandlerList.h"

using Ordane::Core::EventHandlerList;

namespace {

class Observer {
public:
    virtual ~Observer() = default;
    virtual void Changed(const std::string& key) = 0;
};

typedef EventHandlerList<Observer> List;

// Records calls into a shared log; an optional action runs inside the call.
class Recorder : public Observer {
public:
    Recorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void Changed(const std::string& key) override
    {
        // Logged before the action runs, so the entries of a nested dispatch follow this one and a
        // throwing action still leaves its entry.
        m_log.push_back(m_name + ":" + key);
        if (action)
            action();
    }
    std::function<void()> action;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

void Dispatch(List& list, const std::string& key)
{
    list.PerformForEachEventHandler([&key](Observer* observer) { observer->Changed(key); });
}

} // namespace

class EventHandlerListTest : public ::testing::Test {
protected:
    // Declared first: members are initialised in declaration order, and the recorders keep a
    // reference to this log.
    std::vector<std::string> log;
    List list;
    Recorder a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(EventHandlerListTest, DispatchOnAnEmptyListCallsNothing)
{
    Dispatch(list, "k");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventHandlerListTest, RegisteringTwiceKeepsOneEntryInOrder)
{
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&a);
    // The repeated registration neither adds an entry nor moves b to the end, so b stays ahead of
    // a.
    list.RegisterEventHandler(&b);
    Dispatch(list, "k");
    EXPECT_EQ(log, (std::vector<std::string>{"b:k", "a:k"}));
}

TEST_F(EventHandlerListTest, UnregisteringKeepsTheOthersOrderAndAnUnknownOneChangesNothing)
{
    for (Recorder* r : {&a, &b, &c})
        list.RegisterEventHandler(r);
    list.UnregisterEventHandler(&b);
    Recorder stranger{"x", log};
    list.UnregisterEventHandler(&stranger);
    Dispatch(list, "k");
    EXPECT_EQ(log, (std::vector<std::string>{"a:k", "c:k"}));
}

TEST_F(EventHandlerListTest, ChangesFromInsideADispatchCountFromTheNextOne)
{
    for (Recorder* r : {&a, &b, &c})
        list.RegisterEventHandler(r);
    Recorder late{"late", log};
    a.action = [&] {
        list.UnregisterEventHandler(&c);  // later in this snapshot: still called this time
        list.RegisterEventHandler(&late);
        a.action = nullptr;
    };
    Dispatch(list, "1");
    Dispatch(list, "2");
    // Round 1 runs over the snapshot a, b, c, although a has already changed the list; round 2
    // sees a, b, late.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "c:1", "a:2", "b:2", "late:2"}));
}

TEST_F(EventHandlerListTest, AnObserverMayDispatchAgainFromItsCall)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    a.action = [&] {
        a.action = nullptr;
        Dispatch(list, "inner");
    };
    Dispatch(list, "outer");
    // The inner dispatch runs to its end, b included, before the outer one moves on to b.
    EXPECT_EQ(log, (std::vector<std::string>{"a:outer", "a:inner", "b:inner", "b:outer"}));
}

TEST_F(EventHandlerListTest, AThrowingObserverEndsTheDispatchAndLeavesTheListAlone)
{
    for (Recorder* r : {&a, &b, &c})
        list.RegisterEventHandler(r);
    b.action = [] { throw std::runtime_error("observer failed"); };
    EXPECT_THROW(Dispatch(list, "1"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));

    b.action = nullptr;
    log.clear();
    // A recursive lock left held would let this same thread in again, so only a dispatch from
    // another thread can show that it is free.
    std::thread other([&] { Dispatch(list, "2"); });  // both locks were released
    other.join();
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "c:2"}));
}

// An observer that another thread unregisters and destroys while a dispatch is about to call it must not be
// called after UnregisterEventHandler returned.
TEST(EventHandlerListThreadTest, UnregisterWaitsForADispatchInProgress)
{
    // Holds the dispatching thread inside Changed until release is set; entered tells the test
    // that it got there. The mutex guards both flags, and waiting gives it up, so the test can
    // take it to set release.
    struct Blocking : Observer {
        std::mutex mutex;
        std::condition_variable wake;
        bool entered = false;
        bool release = false;
        void Changed(const std::string&) override
        {
            std::unique_lock<std::mutex> lock(mutex);
            entered = true;
            wake.notify_all();
            wake.wait(lock, [this] { return release; });
        }
    };
    struct Victim : Observer {
        // Atomic, because the unregistering thread writes it while the dispatching thread may read
        // it.
        std::atomic<bool> alive{true};
        std::atomic<int> callsAfterDeath{0};
        void Changed(const std::string&) override
        {
            if (!alive)
                ++callsAfterDeath;
        }
    };

    List list;
    Blocking first;
    auto victim = std::make_unique<Victim>();
    list.RegisterEventHandler(&first);
    list.RegisterEventHandler(victim.get());

    std::thread dispatcher([&] { Dispatch(list, "k"); });
    {
        std::unique_lock<std::mutex> lock(first.mutex);
        first.wake.wait(lock, [&] { return first.entered; });
    }
    // The dispatch holds the victim in its snapshot and is blocked in the first observer.
    std::atomic<bool> unregistered{false};
    std::thread unregistering([&] {
        list.UnregisterEventHandler(victim.get());
        unregistered = true;
        // The object itself lives to the end of the test, so a late call would be counted instead
        // of touching freed memory.
        victim->alive = false;  // stands for its destruction
    });
    // Give the unregistering thread every chance to return early if it would (no sleep: yield a while).
    for (int i = 0; i < 100000 && !unregistered; ++i)
        std::this_thread::yield();
    // An EXPECT, not an ASSERT: leaving the test here would skip the release and the joins, and
    // destroying a joinable std::thread terminates the process.
    EXPECT_FALSE(unregistered) << "UnregisterEventHandler returned while a dispatch still held the observer";
    {
        std::lock_guard<std::mutex> lock(first.mutex);
        first.release = true;
    }
    first.wake.notify_all();
    dispatcher.join();
    unregistering.join();
    EXPECT_TRUE(unregistered);
    EXPECT_EQ(victim->callsAfterDeath, 0);
}
