#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/DecodedStream.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaDataVideo;
class MediaFrame;
class MediaInput;
struct MediaStreamParameters;

// The pictures of a DecodedMediaSource's video stream, fully decoded, in the decoder's pixel format (the renderers
// convert). Each frame's time is the decoder's best-effort time from the input's start, never before the end of
// the frame before it; its duration is the packet's, else one frame at the stream's rate.
//
// Shares the source's reference count and takes its mutex in every call (DecodedMediaSource).
class DecodedVideoStream : public IStreamVideo, public DecodedStream {
public:
    // Where neither the packets nor the stream tell a frame's duration: 25 frames per second.
    static constexpr avTime kDefaultFrameDuration = 40000;

    ~DecodedVideoStream() override;

    // Its description tells the frame rate, size and pixel aspect (1/1 when the file does not tell). The next frame
    // read after a seek is the one whose time span holds the target, or the last frame for a target at or past the
    // end.

    // The next frame; empty at the end of the stream, and from where a damaged or cut-off file cannot be decoded
    // further.
    boost::intrusive_ptr<IDataVideo> Read() override;

private:
    friend class DecodedMediaSource;

    DecodedVideoStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                       const std::string& decoder, const MediaStreamParameters& parameters, int timeBaseNum,
                       int timeBaseDen);

    // The members below, under the source's mutex.

    void Restart(avTime target) override;
    // Read's decoding, from the track's position.
    boost::intrusive_ptr<IDataVideo> DecodeFrame();
    // Gives the frame its time, duration and pixel aspect.
    boost::intrusive_ptr<MediaDataVideo> Stamp(MediaFrame& frame);
    boost::intrusive_ptr<IDataVideo> Deliver(const boost::intrusive_ptr<MediaDataVideo>& picture);

    const avTime m_frameDuration;
    // The end of the last frame decoded; avTimeNone after a seek.
    avTime m_lastEnd = avTimeNone;
};

} // namespace Proc
} // namespace Ordane
