#pragma once

namespace Ordane {
namespace Core {

// Scope of a platform autorelease pool around code that creates autoreleased objects. Linux has no such pools,
// so the scope does nothing; callers keep it where the platform would need one.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
};

} // namespace Core
} // namespace Ordane
