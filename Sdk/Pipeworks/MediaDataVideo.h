#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

class MediaFrame;

// A picture over a reference-counted AVFrame. Decoded buffers are never written afterwards, so clones share them.
class MediaDataVideo : public IDataVideo, public RefCounted {
public:
    // Takes a reference to the decoded picture's buffers, without copying; the frame may be reused or freed
    // afterwards. The frame knows its time but not its stream's rate, so the duration is the caller's to tell.
    // Throws std::invalid_argument for a frame without a picture.
    static boost::intrusive_ptr<MediaDataVideo> Create(const MediaFrame& frame, avTime duration = avTimeNone);
    // Copies a picture from the caller's planes, row by row with the given strides (as many planes as the format
    // has). Throws std::invalid_argument for an unknown format or a size below 1.
    static boost::intrusive_ptr<MediaDataVideo> CreateFromPlanes(AVPixelFormat format, int width, int height,
                                                                 int sampleAspectNum, int sampleAspectDen,
                                                                 const std::uint8_t* const planes[4],
                                                                 const int strides[4], avTime time,
                                                                 avTime duration);
    // Takes over a picture the caller made (its buffers reference counted) and no longer writes. Throws
    // std::invalid_argument for a frame without a picture, which it frees.
    static boost::intrusive_ptr<MediaDataVideo> Adopt(AVFrame* frame, avTime time, avTime duration);

    unsigned int GetWidth() const override;
    unsigned int GetHeight() const override;
    int GetSampleAspectNum() const override;
    int GetSampleAspectDen() const override;
    AVPixelFormat GetPixelFormat() const override;
    const AVFrame* GetAVFrame() const override { return m_frame; }
    // Shares the buffers.
    boost::intrusive_ptr<IDataVideo> Clone(int flags) const override;
    avTime GetTime() const override { return m_time; }
    avTime GetDuration() const override { return m_duration; }

private:
    // Takes the frame.
    MediaDataVideo(AVFrame* frame, avTime time, avTime duration);
    ~MediaDataVideo() override;

    AVFrame* m_frame;
    const avTime m_time;
    const avTime m_duration;
};

} // namespace Proc
} // namespace Ordane
