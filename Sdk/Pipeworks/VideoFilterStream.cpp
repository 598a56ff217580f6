/*
 * Pulls pictures from an input stream, pushes them through a filter graph and hands the filtered
 * ones out, one for each Read. Read drives it all: it asks the graph for output first and feeds it
 * input pictures only while it gives none. The graph, the list of pictures it still holds and the
 * time marks belong together, so Restart drops them as one. Settings may change between reads; the
 * new graph is then swapped in on the reading thread, and the held pictures are sent through it
 * again.
 */
#include "Sdk/Pipeworks/VideoFilterStream.h"

#include <algorithm>
#include <exception>

#include <glog/logging.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"

namespace Ordane {
namespace Proc {

namespace {

avTime DurationAt(const Core::Ratio& rate)
{
    // A rate of 25/1 gives 40000 and 30000/1001 gives 33366, the fraction cut off. An unset rate
    // gives 0, for which Receive takes the last input picture's duration.
    return rate.numerator > 0 && rate.denominator > 0 ? 1000000LL * rate.denominator / rate.numerator : 0;
}

} // namespace

VideoFilterStream::VideoFilterStream(const boost::intrusive_ptr<IStreamVideo>& input,
                                     const MediaStreamParameters& parameters)
    : m_input(input), m_parameters(parameters), m_output(parameters)
{
}

VideoFilterStream::~VideoFilterStream() = default;

void VideoFilterStream::Prepare()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // With no graph, m_output stays as the constructor set it: the input's own parameters.
    if (PassesThrough(m_parameters))
        return;
    m_graph = Build(m_parameters);
    m_output.width = m_graph->GetWidth();
    m_output.height = m_graph->GetHeight();
    m_output.pixelFormat = m_graph->GetPixelFormat();
    m_output.pixelAspect = m_graph->GetPixelAspect();
    const Core::Ratio rate = m_graph->GetFrameRate();
    if (rate.numerator > 0)
        m_output.frameRate = rate;
    // The pictures given out are upright.
    m_output.rotation = 0;
}

MediaStreamParameters VideoFilterStream::GetOutputParameters() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_output;
}

std::unique_ptr<FilterGraph> VideoFilterStream::Build(const MediaStreamParameters& pictures) const
{
    FilterGraphBuilder builder;
    return builder.BuildVideo(Settings(pictures));
}

MediaStreamParameters VideoFilterStream::PicturesOf(const IDataVideo& picture) const
{
    // Whatever a picture does not tell, such as the frame rate, stays as the stream's parameters
    // have it.
    MediaStreamParameters pictures = m_parameters;
    pictures.width = static_cast<int>(picture.GetWidth());
    pictures.height = static_cast<int>(picture.GetHeight());
    const char* format = av_get_pix_fmt_name(picture.GetPixelFormat());
    // FFmpeg answers null for a format it does not know, which becomes an empty name here.
    pictures.pixelFormat = format ? format : "";
    pictures.pixelAspect = Core::Ratio{picture.GetSampleAspectNum(), picture.GetSampleAspectDen()};
    return pictures;
}

void VideoFilterStream::Rebuild()
{
    // Only a mark: Read or Send does the work, as a graph is built for the parameters of an actual
    // picture.
    m_rebuild = true;
}

void VideoFilterStream::Restart()
{
    // m_position is left alone, so a seek target set by RequestSeek outlives the restart in
    // DoSeek.
    m_graph.reset();
    m_pending.clear();
    m_ended = false;
    m_inputEnd = avTimeNone;
    m_givenOutEnd = m_resumeAt = avTimeNone;
}

void VideoFilterStream::Load(MediaFrame& frame, const IDataVideo& picture)
{
    if (av_frame_ref(frame.m_frame, picture.GetAVFrame()) < 0)
        ThrowMediaError("Cannot take a picture into a filter");
    frame.SetTime(picture.GetTime());
}

void VideoFilterStream::SwapInRebuilt(const MediaStreamParameters& pictures)
{
    // Cleared before the attempt, so settings that cannot be built are tried once and not at every
    // read.
    m_rebuild = false;
    try {
        // Built and filled in a local first: if anything throws, m_graph and m_pending are still
        // the old, matching pair.
        std::unique_ptr<FilterGraph> rebuilt = Build(pictures);
        // The pictures the old graph held go through the new one.
        for (const Pending& held : m_pending) {
            MediaFrame again;
            Load(again, *held.picture);
            rebuilt->SendFrame(again);
        }
        m_graph = std::move(rebuilt);
        // What the old graph already gave out of them is not given out again.
        m_resumeAt = m_givenOutEnd;
        Built(true);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The preview keeps its last filters, as the new ones cannot be built: " << error.what();
        Built(false);
    }
}

void VideoFilterStream::Send(const boost::intrusive_ptr<IDataVideo>& picture)
{
    const MediaStreamParameters pictures = PicturesOf(*picture);
    // Before the new picture joins m_pending, or it would go into the rebuilt graph twice.
    if (m_rebuild && m_graph)
        SwapInRebuilt(pictures);
    m_rebuild = false;
    MediaFrame frame;
    Load(frame, *picture);
    // Unlike in SwapInRebuilt, a failure to build reaches the caller of Read, as there is no graph
    // that takes this picture.
    if (!m_graph || !m_graph->Takes(frame)) {
        m_graph = Build(pictures);
        m_pending.clear();
        Built(true);
    }
    m_pending.push_back({picture->GetTime(), picture});
    m_graph->SendFrame(frame);
}

boost::intrusive_ptr<IDataVideo> VideoFilterStream::Receive()
{
    MediaFrame frame;
    while (m_graph && m_graph->ReceiveFrame(frame)) {
        const avTime time = frame.GetTime();
        const avTime atRate = DurationAt(m_graph->GetFrameRate());
        // With 25 pictures a second in and 50 out, the input picture at 0 lasts to 40000: the
        // output ending at 20000 leaves it held, the one ending at 40000 releases it.
        const avTime end = time + (atRate > 0 ? atRate : m_lastDuration);
        // A picture stays held until every picture made of it was given out: one may make several.
        while (!m_pending.empty() && m_pending.front().time + m_pending.front().picture->GetDuration() <= end)
            m_pending.pop_front();
        // If pictures up to 80000 were given out before a swap, a held one that comes out again at
        // 40000 is skipped and the one at 80000 ends the skipping.
        if (m_resumeAt != avTimeNone && time < m_resumeAt)
            continue;
        m_resumeAt = avTimeNone;
        return MediaDataVideo::Create(frame, atRate > 0 ? atRate : m_lastDuration);
    }
    return nullptr;
}

boost::intrusive_ptr<IDataVideo> VideoFilterStream::Read()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Not a picture the old graph still holds: the new filters make the next one given out.
    if (m_rebuild && m_graph && !m_pending.empty())
        SwapInRebuilt(PicturesOf(*m_pending.back().picture));
    boost::intrusive_ptr<IDataVideo> out;
    // Receive is asked before m_ended is looked at, so after SendEnd the pictures left in the
    // graph still come out, one a read, before null.
    while (!(out = Receive()) && !m_ended) {
        const boost::intrusive_ptr<IDataVideo> picture = m_input->Read();
        if (!picture) {
            m_ended = true;
            if (m_graph)
                m_graph->SendEnd();
            continue;
        }
        const avTime time = picture->GetTime();
        // Half a picture, at least 1000, absorbs rounded times: after pictures of 40000, a start
        // up to 20000 off still counts as following.
        const avTime tolerance = std::max<avTime>(picture->GetDuration() / 2, 1000);
        if (m_inputEnd != avTimeNone && (time < m_inputEnd - tolerance || time > m_inputEnd + tolerance))
            Restart();
        m_inputEnd = time + picture->GetDuration();
        m_lastDuration = picture->GetDuration();
        if (PassesThrough(PicturesOf(*picture))) {
            // Drops any graph from earlier pictures; the input's end is set again below because
            // Restart clears it.
            Restart();
            m_inputEnd = time + picture->GetDuration();
            out = picture;
            break;
        }
        Send(picture);
    }
    if (out) {
        ++m_delivered;
        m_position = m_givenOutEnd = out->GetTime() + out->GetDuration();
    }
    return out;
}

boost::intrusive_ptr<const Conf::IFormatCodec> VideoFilterStream::GetFormatCodec() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> description = Conf::IFormatCodecVideo::Create();
    const Core::Ratio aspect = m_output.pixelAspect;
    // An unset pixel aspect is described as 1:1.
    const bool square = aspect.numerator < 1 || aspect.denominator < 1;
    description->InitByPixelAspect(m_output.width, m_output.height, square ? 1 : aspect.numerator,
                                   square ? 1 : aspect.denominator);
    description->SetFrameRate(m_output.frameRate.numerator, m_output.frameRate.denominator);
    return description;
}

avTime VideoFilterStream::GetDuration() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_input->GetDuration();
}

avTime VideoFilterStream::GetPosition()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_position != avTimeNone ? m_position : m_input->GetPosition();
}

void VideoFilterStream::RequestSeek(long long time, boost::intrusive_ptr<IStream> requester)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_input->RequestSeek(time, requester);
    // Set at once, so GetPosition tells the target even before DoSeek; a negative target counts as
    // 0.
    m_position = std::max(0LL, time);
}

void VideoFilterStream::DoSeek()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The input moves first, then everything made from its old place is dropped.
    m_input->DoSeek();
    Restart();
}

bool VideoFilterStream::GetSeekResult()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_input->GetSeekResult();
}

Core::Property VideoFilterStream::GetStatistic() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Core::Property statistic = Core::MakeStatistics("GetStatistic", 0, static_cast<long long>(m_delivered));
    statistic.Add(m_input->GetStatistic());
    return statistic;
}

void VideoFilterStream::Terminate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_input->Terminate();
    m_terminated = true;
}

bool VideoFilterStream::IsTerminated() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_terminated;
}

void VideoFilterStream::ReleaseInternalData()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Lets go of the graph and the held input pictures before the input releases its own data; a
    // later Read builds a graph again if one is needed.
    Restart();
    m_input->ReleaseInternalData();
}

} // namespace Proc
} // namespace Ordane
