/*
 * A thin forward to MediaDataVideo::CreateFromPlanes: the arguments pass through unchecked and
 * unchanged, so copying and the refusal of bad input happen there, and only the two avTimeNone
 * values are added here.
 */
#include "Sdk/Kindlist/DataVideoFF.h"

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IDataVideo> DataVideoFF::Create(AVPixelFormat format, int width, int height,
                                                     int sampleAspectNum, int sampleAspectDen,
                                                     const std::uint8_t* const planes[4], const int strides[4])
{
    return MediaDataVideo::CreateFromPlanes(format, width, height, sampleAspectNum, sampleAspectDen, planes, strides,
                                            avTimeNone, avTimeNone);
}

} // namespace Proc
} // namespace Ordane
