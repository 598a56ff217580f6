#include "Proc/Pictorium/Types/PicturePool.h"

#include <new>

namespace Ordane {
namespace Proc {

namespace {

void ReleasePooledPicture(picture_t* picture)
{
    picture_release_sys_t* sys = picture->p_release_sys;
    std::unique_lock<std::mutex> lock(sys->pool->mutex);
    // A picture that is not handed out stays free: a count below 0 would keep it from the pool for good.
    if (picture->i_refcount <= 0)
        return;
    if (picture->i_refcount > 1 || sys->unlock == nullptr) {
        --picture->i_refcount;
        return;
    }
    // The count stays 1 until the unlock has run, so that no Get locks the picture before it is unlocked.
    lock.unlock();
    sys->unlock(picture);
    lock.lock();
    picture->i_refcount = 0;
}

} // namespace

picture_pool_t* picture_pool_NewExtended(const picture_pool_configuration_t* config)
{
    picture_pool_t* pool = new (std::nothrow) picture_pool_t;
    if (pool == nullptr)
        return nullptr;
    const std::size_t count = static_cast<std::size_t>(config->picture_count > 0 ? config->picture_count : 0);
    try {
        pool->picture.assign(config->picture, config->picture + count);
        pool->bookkeeping.reset(new picture_release_sys_t[count]);
    } catch (const std::bad_alloc&) {
        delete pool;
        return nullptr;
    }
    for (std::size_t i = 0; i < count; ++i) {
        picture_t* picture = pool->picture[i];
        picture_release_sys_t& sys = pool->bookkeeping[i];
        sys = picture_release_sys_t{pool, picture->pf_release, picture->p_release_sys, config->lock,
                                    config->unlock, 0};
        picture->i_refcount = 0;
        picture->pf_release = ReleasePooledPicture;
        picture->p_release_sys = &sys;
    }
    return pool;
}

picture_t* picture_pool_Get(picture_pool_t* pool)
{
    std::unique_lock<std::mutex> lock(pool->mutex);
    for (picture_t* picture : pool->picture) {
        if (picture->i_refcount != 0)
            continue;
        // Claimed while the lock callback decides, so that no other thread takes it meanwhile.
        picture->i_refcount = 1;
        picture_release_sys_t* sys = picture->p_release_sys;
        if (sys->lock != nullptr) {
            lock.unlock();
            const int refused = sys->lock(picture);
            lock.lock();
            if (refused != 0) {
                picture->i_refcount = 0;
                continue;
            }
        }
        picture->p_next = nullptr;
        sys->tick = pool->tick++;
        return picture;
    }
    return nullptr;
}

void picture_pool_Delete(picture_pool_t* pool)
{
    for (picture_t* picture : pool->picture) {
        picture_release_sys_t* sys = picture->p_release_sys;
        picture->pf_release = sys->release;
        picture->p_release_sys = sys->release_sys;
        picture->i_refcount = 1;
        picture_Release(picture);
    }
    delete pool;
}

} // namespace Proc
} // namespace Ordane
