/*
 * Works out how wide a frame is shown relative to its height, from its size and the shape of its
 * samples.
 */
#include "Proc/Pictorium/Types/GetAspectRatio.h"

namespace Ordane {
namespace Proc {

double GetAspectRatio(const boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!frame || frame->GetHeight() == 0)
        return 0.0;
    const int num = frame->GetSampleAspectNum();
    const int den = frame->GetSampleAspectDen();
    const double sampleAspect = num > 0 && den > 0 ? static_cast<double>(num) / den : 1.0;
    // 720x576 with samples of 16:15 gives 1.0667 * 1.25 = 1.333.
    return sampleAspect * (static_cast<double>(frame->GetWidth()) / frame->GetHeight());
}

} // namespace Proc
} // namespace Ordane
