#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Ordane {
namespace Proc {

class IGraphicsLib;

// The SDL glue of both output libraries, one class for the program that loads both: the video output library
// defines the graphics functions.
class SBXImplSDL20 {
public:
    SBXImplSDL20() = delete;

    static boost::intrusive_ptr<IGraphicsLib> CreateGraphicsLib();
    static void EnableScreensaver();
    static void DisableScreensaver();
};

} // namespace Proc
} // namespace Ordane
