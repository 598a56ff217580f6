#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/PicturePool.h"

using namespace Ordane::Proc;

namespace {

// The callbacks of the pool under test; plain functions, so they reach the fixture through this pointer.
class PicturePool;
PicturePool* g_pool = nullptr;

class PicturePool : public testing::Test {
protected:
    void SetUp() override { g_pool = this; }
    void TearDown() override
    {
        if (m_pool != nullptr)
            picture_pool_Delete(m_pool);
        g_pool = nullptr;
    }

    // A pool over count RGBA pictures of picture_New.
    void MakePool(int count, int (*lock)(picture_t*), void (*unlock)(picture_t*))
    {
        for (int i = 0; i < count; ++i) {
            m_pictures.push_back(picture_New(VLC_CODEC_RGBA, 16, 16, 1, 1));
            ASSERT_NE(m_pictures.back(), nullptr);
        }
        const picture_pool_configuration_t config = {count, m_pictures.data(), lock, unlock};
        m_pool = picture_pool_NewExtended(&config);
        ASSERT_NE(m_pool, nullptr);
    }

    static int Refuse(picture_t*) { return -1; }
    static int RefuseFirst(picture_t* picture) { return picture == g_pool->m_pictures[0] ? -1 : 0; }
    static int CountLock(picture_t*)
    {
        ++g_pool->m_locks;
        return 0;
    }
    static void CountUnlock(picture_t* picture)
    {
        // A picture is unlocked while it is still counted as handed out.
        if (picture->i_refcount != 1)
            ++g_pool->m_unlocksOfFreePictures;
        ++g_pool->m_unlocks;
    }

    std::vector<picture_t*> m_pictures;
    picture_pool_t* m_pool = nullptr;
    std::atomic<int> m_locks{0};
    std::atomic<int> m_unlocks{0};
    std::atomic<int> m_unlocksOfFreePictures{0};
};

} // namespace

TEST_F(PicturePool, HandsOutEachFreePictureOnceInPoolOrderUntilOneIsReleased)
{
    MakePool(2, nullptr, nullptr);
    for (picture_t* picture : m_pictures) {
        EXPECT_EQ(picture->i_refcount, 0);
        picture->p_next = picture;
    }
    picture_t* first = picture_pool_Get(m_pool);
    picture_t* second = picture_pool_Get(m_pool);
    EXPECT_EQ(first, m_pictures[0]);
    EXPECT_EQ(second, m_pictures[1]);
    EXPECT_EQ(first->i_refcount, 1);
    EXPECT_EQ(first->p_next, nullptr);
    EXPECT_EQ(first->p_release_sys->tick, 1);
    EXPECT_EQ(second->p_release_sys->tick, 2);
    EXPECT_EQ(picture_pool_Get(m_pool), nullptr);

    picture_Release(second);
    EXPECT_EQ(second->i_refcount, 0);
    EXPECT_EQ(picture_pool_Get(m_pool), second);
    EXPECT_EQ(second->p_release_sys->tick, 3);
    // Released twice: the second release is ignored rather than making the picture unavailable for good.
    picture_Release(first);
    picture_Release(first);
    EXPECT_EQ(first->i_refcount, 0);
    EXPECT_EQ(picture_pool_Get(m_pool), first);
    picture_Release(first);
    picture_Release(second);
}

TEST_F(PicturePool, TheLockCallbackDecidesWhichFreePictureIsHandedOut)
{
    MakePool(2, RefuseFirst, nullptr);
    EXPECT_EQ(picture_pool_Get(m_pool), m_pictures[1]);
    EXPECT_EQ(m_pictures[0]->i_refcount, 0);
    EXPECT_EQ(picture_pool_Get(m_pool), nullptr);
    picture_Release(m_pictures[1]);
}

TEST_F(PicturePool, ALockCallbackThatRefusesEveryPictureGivesNothing)
{
    MakePool(3, Refuse, nullptr);
    EXPECT_EQ(picture_pool_Get(m_pool), nullptr);
    for (picture_t* picture : m_pictures)
        EXPECT_EQ(picture->i_refcount, 0);
}

TEST_F(PicturePool, TheUnlockFollowsTheLastRelease)
{
    MakePool(1, CountLock, CountUnlock);
    picture_t* picture = picture_pool_Get(m_pool);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(m_locks, 1);
    ++picture->i_refcount;
    picture_Release(picture);
    EXPECT_EQ(m_unlocks, 0);
    EXPECT_EQ(picture_pool_Get(m_pool), nullptr);
    picture_Release(picture);
    EXPECT_EQ(m_unlocks, 1);
    EXPECT_EQ(m_unlocksOfFreePictures, 0);
    EXPECT_EQ(picture_pool_Get(m_pool), picture);
    picture_Release(picture);
}

TEST_F(PicturePool, DeleteGivesThePicturesBackTheirOwnReleaseWhichFreesThem)
{
    // The pictures' blocks would leak (address sanitizer build) if the pool kept them.
    MakePool(2, nullptr, nullptr);
    picture_Release(picture_pool_Get(m_pool));
    picture_pool_Delete(m_pool);
    m_pool = nullptr;
}

TEST_F(PicturePool, ThreadsTakingAndReleasingKeepTheCountsRight)
{
    // Two pictures for two threads that each hold at most one: every Get must succeed, every hand-out is locked
    // and unlocked once, and at the end both pictures are free (thread sanitizer build for the races).
    MakePool(2, CountLock, CountUnlock);
    constexpr int kRounds = 100000;
    std::atomic<int> missed{0};
    auto work = [this, &missed] {
        for (int round = 0; round < kRounds; ++round) {
            picture_t* picture = picture_pool_Get(m_pool);
            if (picture == nullptr) {
                ++missed;
                continue;
            }
            picture_Release(picture);
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(m_locks, 2 * kRounds);
    EXPECT_EQ(m_unlocks, 2 * kRounds);
    EXPECT_EQ(m_unlocksOfFreePictures, 0);
    for (picture_t* picture : m_pictures)
        EXPECT_EQ(picture->i_refcount, 0);
    EXPECT_EQ(m_pool->tick, 2 * kRounds + 1);
}

TEST_F(PicturePool, PicturesGetAndReleasedOnDifferentThreadsComeBack)
{
    // The video thread takes, the GUI thread gives back.
    MakePool(1, nullptr, nullptr);
    constexpr int kRounds = 100000;
    std::atomic<picture_t*> handed{nullptr};
    std::thread releaser([&handed] {
        for (int round = 0; round < kRounds; ++round) {
            picture_t* picture;
            while ((picture = handed.exchange(nullptr)) == nullptr)
                std::this_thread::yield();
            picture_Release(picture);
        }
    });
    int got = 0;
    while (got < kRounds) {
        picture_t* picture = picture_pool_Get(m_pool);
        if (picture == nullptr) {
            std::this_thread::yield();
            continue;
        }
        ++got;
        handed = picture;
    }
    releaser.join();
    EXPECT_EQ(m_pictures[0]->i_refcount, 0);
}
