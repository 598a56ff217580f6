/*
 * Checks the intrusive reference count by hand and through boost::intrusive_ptr. A Counted object
 * reports its destruction to a counter owned by the test, so a test can tell one delete from none
 * or two. The last test works on the count's implementation class directly, with no pointer around
 * it.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/RefCounted.h"

namespace {

class Counted : public Ordane::RefCounted {
public:
    explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { ++m_destroyed; }

private:
    // A reference into the test, since the number is read after the object is gone.
    std::atomic<int>& m_destroyed;
};

} // namespace

TEST(RefCountTest, StartsAtZeroAndDeletesOnTheLastRelease)
{
    std::atomic<int> destroyed{0};
    Counted* raw = new Counted(destroyed);
    EXPECT_EQ(raw->GetRefCount(), 0);
    {
        boost::intrusive_ptr<Counted> first(raw);
        EXPECT_EQ(raw->GetRefCount(), 1);
        boost::intrusive_ptr<Ordane::IRefCountable> second(first);
        EXPECT_EQ(raw->GetRefCount(), 2);
        EXPECT_EQ(raw->AddRef(), 3);
        // Gives back the reference taken by hand, so the two pointers alone bring the count from 2
        // to 0 at the brace.
        EXPECT_EQ(raw->Release(), 2);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCountTest, ManyThreadsTakingAndDroppingReferencesDeleteExactlyOnce)
{
    constexpr int threads = 8;
    constexpr int rounds = 20000;
    for (int trial = 0; trial < 20; ++trial) {
        std::atomic<int> destroyed{0};
        boost::intrusive_ptr<Counted> shared(new Counted(destroyed));
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // Each worker owns one reference and drops it last, racing the others' final releases.
            workers.emplace_back([mine = shared] () mutable {
                for (int i = 0; i < rounds; ++i) {
                    boost::intrusive_ptr<Counted> copy(mine);
                }
                mine.reset();
            });
        }
        // The test's own reference goes while workers may still run: any of the nine holders can
        // be the last.
        shared.reset();
        for (std::thread& worker : workers)
            worker.join();
        EXPECT_EQ(destroyed, 1);
    }
}

TEST(RefCountTest, ACopiedObjectCountsAfresh)
{
    Ordane::RefCountImpl original;
    original.AddRefImpl();
    const Ordane::RefCountImpl copy(original);
    // The original stands at 1 here, so 0 shows that copying does not take the count along.
    EXPECT_EQ(copy.GetRefCountImpl(), 0);
    EXPECT_EQ(original.ReleaseImpl(), 0);
}
