#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// A copy of the frame moved dx pixels sideways (negative: to the left), the uncovered strip black; chroma moves by
// the subsampled amount rounded up, and packed 4:2:2 by whole pixel pairs. A shift of the whole width or more is
// all black. A format whose pixels are not whole bytes in memory (hardware, bitstream, palette) comes back
// unshifted, with one WARNING per format. A null frame stays null; the frame itself is never written.
boost::intrusive_ptr<IDataVideo> MakeShiftedFrame(const boost::intrusive_ptr<IDataVideo>& frame, int dx);

} // namespace Proc
} // namespace Ordane
