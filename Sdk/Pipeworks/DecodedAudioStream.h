#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/DecodedStream.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

struct SwrContext;

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaFrame;
class MediaInput;
struct MediaStreamParameters;

// The sound of a DecodedMediaSource's audio stream as blocks of packed signed 16-bit stereo at the stream's rate,
// what the sound output plays. Block times run on continuously in samples from the first block after opening or a
// seek, which starts at the target to the sample.
//
// Shares the source's reference count and takes its mutex in every call (DecodedMediaSource).
class DecodedAudioStream : public IStreamAudio, public DecodedStream {
public:
    static constexpr int kChannels = 2;

    ~DecodedAudioStream() override;

    // Its description tells the sample rate, the stereo layout and "s16". The first block read after a seek starts
    // at the target; none follows a target at or past the end.

    // The next block; empty at the end of the stream, and from where a damaged or cut-off file cannot be decoded
    // further.
    boost::intrusive_ptr<IDataAudio> Read() override;

private:
    friend class DecodedMediaSource;

    DecodedAudioStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                       const MediaStreamParameters& parameters, int timeBaseNum, int timeBaseDen);

    // The members below, under the source's mutex.

    void Restart(avTime target) override;
    // Read's decoding, from the track's position.
    boost::intrusive_ptr<IDataAudio> DecodeBlock();
    // The frame's samples as interleaved stereo at the stream's rate.
    std::vector<std::int16_t> Convert(MediaFrame& frame);
    long long SampleAt(avTime time) const;
    avTime TimeOfSamples(long long samples) const;

    const int m_rate;
    // The first block's time after the target was reached, and the samples given out since.
    avTime m_base = 0;
    long long m_delivered = 0;
    // The sample just after the last one decoded, for frames without a time; -1 after a seek.
    long long m_decodedEnd = -1;

    // The converter and the decoded format it was made for.
    SwrContext* m_converter = nullptr;
    int m_converterFormat = -1;
    int m_converterRate = 0;
    int m_converterChannels = 0;
    std::uint64_t m_converterLayout = 0;
};

} // namespace Proc
} // namespace Ordane
