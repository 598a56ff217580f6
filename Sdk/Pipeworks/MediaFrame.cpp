#include "Sdk/Pipeworks/MediaFrame.h"

#include <new>

extern "C" {
#include <libavutil/frame.h>
}

namespace Ordane {
namespace Proc {

MediaFrame::MediaFrame() : m_frame(av_frame_alloc())
{
    if (!m_frame)
        throw std::bad_alloc();
}

MediaFrame::~MediaFrame()
{
    av_frame_free(&m_frame);
}

int MediaFrame::GetWidth() const
{
    return m_frame->width;
}

int MediaFrame::GetHeight() const
{
    return m_frame->height;
}

int MediaFrame::GetSamples() const
{
    return m_frame->nb_samples;
}

} // namespace Proc
} // namespace Ordane
