#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/IPlayerVideoStream.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The player's view of a client's video stream. The frame rate and size are read once, from the stream's
// IFormatCodecVideo description; a stream without one (or with a description of another kind) gives zeros.
class VideoStreamNCtoSBX : public IPlayerVideoStream, public RefCounted {
public:
    // The stream must not be empty.
    static boost::intrusive_ptr<VideoStreamNCtoSBX> Create(boost::intrusive_ptr<IStreamVideo> stream);

    bool Seek(long long position) override;
    long long GetCurTime() override;
    long long GetDuration() const override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    double GetFrameRate() override { return m_frameRate; }
    boost::intrusive_ptr<IDataVideo> ReadImage() override;
    bool SkipVideo(unsigned int count) override;
    bool HasData() override;
    boost::intrusive_ptr<IStreamVideo> GetInternal() const override { return m_stream; }

private:
    explicit VideoStreamNCtoSBX(boost::intrusive_ptr<IStreamVideo> stream);
    ~VideoStreamNCtoSBX() override = default;

    const boost::intrusive_ptr<IStreamVideo> m_stream;
    double m_frameRate = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

// The adapter of the stream; empty for an empty stream.
boost::intrusive_ptr<VideoStreamNCtoSBX> MakePlayerVideoStreamInt(boost::intrusive_ptr<IStreamVideo> stream);

} // namespace Proc
} // namespace Ordane
