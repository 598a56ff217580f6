#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Proc/Pictorium/Types/Picture.h"

namespace Ordane {
namespace Proc {

struct picture_pool_t;

// What a pool keeps of each of its pictures.
struct picture_release_sys_t {
    picture_pool_t* pool;
    // The picture's own release from before pooling, given back when the pool is deleted.
    void (*release)(picture_t*);
    picture_release_sys_t* release_sys;
    // Optional: the lock answers 0 when the picture may be handed out; the unlock follows its last release.
    int (*lock)(picture_t*);
    void (*unlock)(picture_t*);
    std::int64_t tick;  // the pool's tick at the last hand-out
};

// Pictures handed out and given back by several threads (the video thread takes, the GUI thread releases). The
// mutex guards the pictures' counts and ticks and the pool's tick; it is never held while a lock or unlock callback
// runs, so a callback may use the pool.
struct picture_pool_t {
    std::mutex mutex;
    std::int64_t tick = 1;
    std::vector<picture_t*> picture;
    std::unique_ptr<picture_release_sys_t[]> bookkeeping;
};

struct picture_pool_configuration_t {
    int picture_count;
    picture_t* const* picture;
    int (*lock)(picture_t*);
    void (*unlock)(picture_t*);
};

// A pool over the given pictures, which it takes over: each gets count 0 (free) and the pool's release. Null when
// memory is missing, the pictures then untouched.
picture_pool_t* picture_pool_NewExtended(const picture_pool_configuration_t* config);

// The first free picture, in pool order, that its lock callback (if any) accepts, with count 1 and the pool's
// next tick; null when none qualifies. Any thread.
picture_t* picture_pool_Get(picture_pool_t* pool);

// Gives every picture back its own release with count 1, releases it (which frees a picture of picture_New*) and
// frees the pool. No picture may still be handed out.
void picture_pool_Delete(picture_pool_t* pool);

} // namespace Proc
} // namespace Ordane
