/*
 * Turns decoded audio frames into stereo 16-bit blocks whose times are counted in samples. Read
 * runs DecodeBlock through ReadUnderLock, so the source's mutex is held throughout; DecodeBlock
 * pulls frames from the track, has Convert resample them, and drops or trims what lies before the
 * seek target. Once the target is reached, block times come from m_base and the samples delivered,
 * no longer from the frames' own times. Restart sets a new target after the demuxer has moved.
 */
#include "Sdk/Pipeworks/DecodedAudioStream.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

namespace {

boost::intrusive_ptr<Conf::IFormatCodecAudio> Describe(int rate)
{
    Core::Property stream(Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    stream.SetChildT<long long>(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, rate);
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, Conf::ChannelLayoutToTextID(AV_CH_LAYOUT_STEREO));
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, Conf::IFormatCodecAudio::TAG_SAMPLE_FMT_S16);
    const boost::intrusive_ptr<Conf::IFormatCodecAudio> description = Conf::IFormatCodecAudio::Create();
    *description = stream;
    return description;
}

// The union's mask is meaningful in native order only; other orders compare as 0 in Convert.
std::uint64_t LayoutMask(const AVChannelLayout& layout)
{
    return layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
}

} // namespace

DecodedAudioStream::DecodedAudioStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                                       const MediaStreamParameters& parameters, int timeBaseNum, int timeBaseDen)
    : DecodedStream(source, input, streamIndex, std::string(), timeBaseNum, timeBaseDen,
                    Describe(parameters.sampleRate)),
      m_rate(parameters.sampleRate)
{
}

DecodedAudioStream::~DecodedAudioStream()
{
    swr_free(&m_converter);
}

boost::intrusive_ptr<IDataAudio> DecodedAudioStream::Read()
{
    boost::intrusive_ptr<IDataAudio> block;
    // The block stays null when ReadUnderLock returns early for a failed stream or catches a
    // decode failure.
    ReadUnderLock("audio", [this, &block] { block = DecodeBlock(); });
    return block;
}

boost::intrusive_ptr<IDataAudio> DecodedAudioStream::DecodeBlock()
{
    MediaFrame frame;
    while (m_track.Decode(frame, m_source)) {
        const std::vector<std::int16_t> samples = Convert(frame);
        const long long count = static_cast<long long>(samples.size()) / kChannels;
        const avTime time = frame.GetTime();
        // A frame without a time follows the last decoded sample; with none decoded since the
        // seek, it is taken to start at the target.
        const long long start = time != avTimeNone ? SampleAt(time)
                                : m_decodedEnd >= 0 ? m_decodedEnd
                                                    : SampleAt(m_target != avTimeNone ? m_target : m_position);
        m_decodedEnd = start + count;
        long long skipped = 0;
        if (m_target != avTimeNone) {
            const long long first = SampleAt(m_target);
            // At 48000 Hz a target of 1 s is sample 48000. A block of 1024 from 47104 ends at
            // 48128, so it is kept and its first 896 samples are skipped; one ending at exactly
            // 48000 is dropped whole.
            if (start + count <= first)
                continue;
            // A block that starts late leaves a gap rather than moving the sound ahead.
            skipped = std::max(0LL, first - start);
            // A block covering the target is stamped with the target itself; one starting later
            // keeps its own start as the base.
            m_base = start <= first ? m_target : TimeOfSamples(start);
            m_delivered = 0;
            m_target = avTimeNone;
        }
        // The converter may give no samples for a frame; such an empty block is not handed out.
        if (count <= skipped)
            continue;
        // Scaling the running total keeps rounding from adding up: at 48000 Hz three blocks of
        // 1024 end at 64000 us, where three rounded lengths of 21333 would give 63999.
        const avTime blockTime = m_base + TimeOfSamples(m_delivered);
        m_delivered += count - skipped;
        m_position = m_base + TimeOfSamples(m_delivered);
        return MediaDataAudio::Create(AV_SAMPLE_FMT_S16, m_rate, kChannels, samples.data() + skipped * kChannels,
                                      static_cast<int>(count - skipped), blockTime);
    }
    return nullptr;
}

void DecodedAudioStream::Restart(avTime target)
{
    m_track.Restart();
    // A resampling converter holds samples of the old position.
    swr_free(&m_converter);
    m_target = target;
    m_position = target;
    // Forgets the old place, or a first frame without a time would be counted on from before the
    // seek.
    m_decodedEnd = -1;
    m_failed = false;
}

std::vector<std::int16_t> DecodedAudioStream::Convert(MediaFrame& frame)
{
    const AVFrame* decoded = frame.m_frame;
    const int channels = decoded->ch_layout.nb_channels;
    // The converter is kept across frames, since it may hold samples between calls, and is rebuilt
    // only when the decoded format changes in mid-stream.
    if (!m_converter || decoded->format != m_converterFormat || decoded->sample_rate != m_converterRate ||
        channels != m_converterChannels || LayoutMask(decoded->ch_layout) != m_converterLayout) {
        swr_free(&m_converter);
        AVChannelLayout input;
        // An unspecified order tells only a channel count, so FFmpeg's default layout for that
        // count is assumed.
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&input, channels);
        else if (av_channel_layout_copy(&input, &decoded->ch_layout) < 0)
            ThrowMediaError("Cannot read the channel layout of the media file [" + m_source.m_path + "]");
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        int error = swr_alloc_set_opts2(&m_converter, &stereo, AV_SAMPLE_FMT_S16, m_rate, &input,
                                        static_cast<AVSampleFormat>(decoded->format), decoded->sample_rate, 0,
                                        nullptr);
        av_channel_layout_uninit(&input);
        if (error >= 0)
            error = swr_init(m_converter);
        if (error < 0) {
            // Leaves a null pointer, so that the next call builds a new converter instead of using
            // one that was not initialised.
            swr_free(&m_converter);
            ThrowMediaError("Cannot convert the sound of the media file [" + m_source.m_path + "] [" +
                            FFmpegErrorText(error) + "]");
        }
        m_converterFormat = decoded->format;
        m_converterRate = decoded->sample_rate;
        m_converterChannels = channels;
        m_converterLayout = LayoutMask(decoded->ch_layout);
    }
    // An upper bound that includes samples the converter still holds; an error code, being
    // negative, becomes a capacity of 0.
    const int capacity = std::max(0, swr_get_out_samples(m_converter, decoded->nb_samples));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(capacity) * kChannels);
    std::uint8_t* output[] = {reinterpret_cast<std::uint8_t*>(samples.data())};
    const int converted = swr_convert(m_converter, output, capacity,
                                      const_cast<const std::uint8_t**>(decoded->extended_data), decoded->nb_samples);
    if (converted < 0)
        ThrowMediaError("Cannot convert the sound of the media file [" + m_source.m_path + "] [" +
                        FFmpegErrorText(converted) + "]");
    // The result counts samples per channel, so the buffer is cut to twice that many values.
    samples.resize(static_cast<std::size_t>(converted) * kChannels);
    return samples;
}

// Times are in microseconds; av_rescale rounds to the nearest sample and avoids overflow in the
// product.
long long DecodedAudioStream::SampleAt(avTime time) const
{
    return av_rescale(time, m_rate, 1000000);
}

avTime DecodedAudioStream::TimeOfSamples(long long samples) const
{
    return av_rescale(samples, 1000000, m_rate);
}

} // namespace Proc
} // namespace Ordane
