/*
 * Converts blocks of sound to the sample format, rate and channel layout that the filter
 * descriptions ask for, by pulling from the input and pushing through an audio filter graph. Read
 * drives it: Receive takes what the graph has ready, and Send feeds it another block when nothing
 * is. Restart drops the graph after a jump in time, and the next block builds a new one. The
 * public methods lock m_mutex, which is not recursive, so Restart, Send and Receive rely on the
 * caller's lock.
 */
#include "Sdk/Pipeworks/ResampleFilter.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Proc {

namespace {

// The three values of a resampler or formatter description: a later description's set values win.
void ReadFormat(const Core::Property& format, std::vector<std::string>& sampleFormats, std::vector<int>& sampleRates,
                std::vector<std::uint64_t>& channelLayouts)
{
    // A value that is missing, of the wrong type, empty or not positive leaves its list as it was.
    // Set values replace the list instead of adding to it, so each list holds one entry at most.
    const Core::Property* sampleFormat = format.FindChild(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT);
    if (sampleFormat && sampleFormat->GetType() == ptString && !sampleFormat->GetString().empty())
        sampleFormats = {sampleFormat->GetString()};
    const Core::Property* rate = format.FindChild(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE);
    if (rate && rate->GetType() == ptInt64 && rate->GetInt64() > 0)
        sampleRates = {static_cast<int>(rate->GetInt64())};
    const Core::Property* layout = format.FindChild(Conf::IFormatCodecAudio::TAG_LAYOUT);
    const Conf::ChannelLayout mask =
        layout && layout->GetType() == ptString ? Conf::ChannelLayoutFromTextID(layout->GetString()) : 0;
    if (mask != 0)
        channelLayouts = {mask};
}

} // namespace

boost::intrusive_ptr<ResampleFilter> ResampleFilter::Create(const boost::intrusive_ptr<IStreamAudio>& input,
                                                            const MediaStreamParameters& parameters,
                                                            const std::vector<Core::Property>& filters)
{
    boost::intrusive_ptr<ResampleFilter> filter(new ResampleFilter(input, parameters, filters));
    FilterGraphBuilder builder;
    // Built before any block arrives, so that GetFormatCodec can tell the output format ahead of
    // the first Read.
    filter->m_graph = builder.BuildAudio(filter->SettingsFor(parameters));
    return filter;
}

ResampleFilter::ResampleFilter(const boost::intrusive_ptr<IStreamAudio>& input,
                               const MediaStreamParameters& parameters, const std::vector<Core::Property>& filters)
    : m_input(input), m_parameters(parameters)
{
    for (const Core::Property& filter : filters) {
        // A resample filter keeps the values in a child entry, a formatter directly in its own.
        if (filter.GetName() == IFilterResample::CLASS_ID && filter.ChildExists(IResample::CLASS_ID))
            ReadFormat(filter[IResample::CLASS_ID], m_sampleFormats, m_sampleRates, m_channelLayouts);
        else if (filter.GetName() == IFilterAudioFormatter::CLASS_ID)
            ReadFormat(filter, m_sampleFormats, m_sampleRates, m_channelLayouts);
    }
    // The sound output takes packed samples only.
    std::transform(m_sampleFormats.begin(), m_sampleFormats.end(), m_sampleFormats.begin(), [](const std::string& name) {
        // "fltp" becomes "flt" and "s16" stays "s16"; a name FFmpeg does not know gives null and
        // is kept as written.
        const char* packed = av_get_sample_fmt_name(av_get_packed_sample_fmt(av_get_sample_fmt(name.c_str())));
        return std::string(packed ? packed : name);
    });
}

ResampleFilter::~ResampleFilter() = default;

// Sample format and rate fall back to those of the incoming sound when no filter chose one, the
// format in its packed form; the layout list is then left empty.
FilterGraphBuilder::AudioSettings ResampleFilter::SettingsFor(const MediaStreamParameters& sound) const
{
    FilterGraphBuilder::AudioSettings settings = MakeAudioSettings(sound, StreamCut());
    settings.sampleFormats = m_sampleFormats;
    if (settings.sampleFormats.empty()) {
        const char* packed = av_get_sample_fmt_name(av_get_packed_sample_fmt(av_get_sample_fmt(sound.sampleFormat.c_str())));
        settings.sampleFormats = {packed ? packed : sound.sampleFormat};
    }
    settings.sampleRates = m_sampleRates.empty() ? std::vector<int>{sound.sampleRate} : m_sampleRates;
    settings.channelLayouts = m_channelLayouts;
    return settings;
}

// Clearing m_ended lets Read pull from the input again after its end, and clearing m_inputEnd
// keeps the next block from being compared with the time before the jump.
void ResampleFilter::Restart()
{
    m_graph.reset();
    m_ended = false;
    m_inputEnd = avTimeNone;
}

void ResampleFilter::Send(const IDataAudio& block)
{
    MediaFrame frame;
    AVFrame* raw = frame.m_frame;
    raw->format = block.GetSampleFormat();
    raw->sample_rate = block.GetSampleRate();
    raw->nb_samples = block.GetSampleCount();
    // Format, sample count and layout must be set before the buffer is allocated, as its size
    // follows from them. The layout is the usual one for the channel count.
    av_channel_layout_default(&raw->ch_layout, block.GetChannelCount());
    if (av_frame_get_buffer(raw, 0) < 0)
        ThrowMediaError("Cannot take a block of sound into a filter");
    // One copy is enough because packed samples share a single plane: 1024 samples of 16-bit
    // stereo are 1024 * 2 * 2 = 4096 bytes.
    std::memcpy(raw->data[0], block.GetData(),
                static_cast<std::size_t>(block.GetSampleCount()) * block.GetChannelCount() *
                    av_get_bytes_per_sample(block.GetSampleFormat()));
    frame.SetTime(block.GetTime());
    // True for the first block after a Restart and when the sound no longer fits the graph. The
    // new graph is set up from a copy, so m_parameters stays as Create received it.
    if (!m_graph || !m_graph->Takes(frame)) {
        MediaStreamParameters sound = m_parameters;
        frame.Describe(sound);
        FilterGraphBuilder builder;
        m_graph = builder.BuildAudio(SettingsFor(sound));
    }
    m_graph->SendFrame(frame);
}

boost::intrusive_ptr<IDataAudio> ResampleFilter::Receive()
{
    // Null means that the graph is absent or has no block ready; Read tells from m_ended whether
    // to go on. The output is packed, so data[0] holds all channels.
    MediaFrame frame;
    if (!m_graph || !m_graph->ReceiveFrame(frame))
        return nullptr;
    const AVFrame* raw = frame.m_frame;
    return MediaDataAudio::Create(static_cast<AVSampleFormat>(raw->format), raw->sample_rate,
                                  raw->ch_layout.nb_channels, raw->data[0], raw->nb_samples, frame.GetTime());
}

boost::intrusive_ptr<IDataAudio> ResampleFilter::Read()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    boost::intrusive_ptr<IDataAudio> out;
    // Receive is tried before m_ended is looked at, so blocks the graph still holds after the
    // input's end come out one per call, and null follows once it is empty. One call may take
    // several input blocks before the graph gives anything.
    while (!(out = Receive()) && !m_ended) {
        const boost::intrusive_ptr<IDataAudio> block = m_input->Read();
        if (!block) {
            m_ended = true;
            // After a Restart that no block followed there is no graph, and nothing to flush.
            if (m_graph)
                m_graph->SendEnd();
            continue;
        }
        // A block more than a millisecond off the last one's end: the shared input was moved.
        if (m_inputEnd != avTimeNone && std::abs(block->GetTime() - m_inputEnd) > 1000)
            Restart();
        // Set after the check, since Restart clears it. If the last block ended at 2000000, one
        // starting at 2000900 carries on, while one at 2001500 starts a new graph.
        m_inputEnd = block->GetTime() + block->GetDuration();
        Send(*block);
    }
    if (out) {
        ++m_delivered;
        // The position is the end of the sound given out, not how far the input has been read,
        // which may be further on.
        m_position = out->GetTime() + out->GetDuration();
    }
    return out;
}

boost::intrusive_ptr<const Conf::IFormatCodec> ResampleFilter::GetFormatCodec() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a graph, as after a seek, the input's own format is answered until the next block
    // builds one.
    if (!m_graph)
        return m_input->GetFormatCodec();
    Core::Property stream(Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    stream.SetChildT<long long>(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, m_graph->GetSampleRate());
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, Conf::ChannelLayoutToTextID(m_graph->GetChannelLayout()));
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, m_graph->GetSampleFormat());
    const boost::intrusive_ptr<Conf::IFormatCodecAudio> description = Conf::IFormatCodecAudio::Create();
    *description = stream;
    return description;
}

avTime ResampleFilter::GetDuration() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_input->GetDuration();
}

avTime ResampleFilter::GetPosition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_position != avTimeNone ? m_position : m_input->GetPosition();
}

void ResampleFilter::RequestSeek(long long time, boost::intrusive_ptr<IStream> requester)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input->RequestSeek(time, requester);
    // Only the reported position moves now, with negative times counted as 0; the graph keeps its
    // sound until DoSeek.
    m_position = std::max(0LL, time);
}

void ResampleFilter::DoSeek()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input->DoSeek();
    // Done under the same lock as the input's seek, so no Read can mix sound from before and after
    // the jump.
    Restart();
}

bool ResampleFilter::GetSeekResult()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_input->GetSeekResult();
}

Core::Property ResampleFilter::GetStatistic() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts the blocks given out since creation, as Restart does not reset it; the input's
    // statistics are nested below.
    Core::Property statistic = Core::MakeStatistics("GetStatistic", 0, static_cast<long long>(m_delivered));
    statistic.Add(m_input->GetStatistic());
    return statistic;
}

void ResampleFilter::Terminate()
{
    // Read holds this mutex while it waits on the input, so the call takes effect only once a Read
    // in progress returns.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input->Terminate();
    m_terminated = true;
}

bool ResampleFilter::IsTerminated() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_terminated;
}

void ResampleFilter::ReleaseInternalData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The filter stays usable: the next Read builds a graph from the first block it gets.
    Restart();
    m_input->ReleaseInternalData();
}

} // namespace Proc
} // namespace Ordane
