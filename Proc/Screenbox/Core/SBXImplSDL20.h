#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Ordane {
namespace Proc {

class IGraphicsLib;
class ISoundLib;

// The SDL2 side of both output libraries, one class for the program that loads both: each output library defines
// the functions of its own kind.
class SBXImplSDL20 {
public:
    SBXImplSDL20() = delete;

    // Defined by Pictorium.
    static boost::intrusive_ptr<IGraphicsLib> CreateGraphicsLib();
    static void EnableScreensaver();
    static void DisableScreensaver();

    // Defined by Sonorium: a new SDL2 sound library.
    static boost::intrusive_ptr<ISoundLib> CreateSoundLib();
};

} // namespace Proc
} // namespace Ordane
