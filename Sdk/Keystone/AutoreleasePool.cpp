#include "Sdk/Keystone/AutoreleasePool.h"

namespace Ordane {
namespace Core {

AutoreleasePool::AutoreleasePool() = default;

AutoreleasePool::~AutoreleasePool() = default;

} // namespace Core
} // namespace Ordane
