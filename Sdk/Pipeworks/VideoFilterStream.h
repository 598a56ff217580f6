#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/IStreamVideo.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

class FilterGraph;
class MediaFrame;

// What the preview's video filters share: a reference-counted stream that reads the pictures of its input and
// pushes them through a FilterGraph of its own stages (Settings), built for the pictures it gets and built again
// when they change size or format, as the conversion does. Frames keep their times from the media's start.
//
// - A next input picture that does not follow the last one (another reader or a seek moved the shared input)
//   drops what the graph holds, so no stale picture is given out after a switch of views.
// - Seeks and positions pass to the input; GetPosition is the end of the last picture given out.
// - Rebuild asks for a new graph for the next picture given out, even one the old graph already made: the
//   pictures the old one still held go into the new one, so none is lost or given twice; a new graph that cannot
//   be built keeps the old one, logged once at ERROR.
//
// Every operation holds the filter's one mutex, so the engine's threads may read and seek while another thread
// changes the filter's settings.
class VideoFilterStream : public virtual IStreamVideo, public RefCounted {
public:
    // Builds the first graph, for pictures as the parameters tell, so that a graph that cannot be built fails
    // here and not at a later read (Core::IOException naming FFmpeg's reason).
    void Prepare();
    // What the filter gives out: the first graph's pictures, or the input's when it passes them through.
    MediaStreamParameters GetOutputParameters() const;

    boost::intrusive_ptr<IDataVideo> Read() override;
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    avTime GetDuration() const override;
    avTime GetPosition() override;
    void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) override;
    void DoSeek() override;
    bool GetSeekResult() override;
    Core::Property GetStatistic() const override;
    void Terminate() override;
    bool IsTerminated() const override;
    void ReleaseInternalData() override;

protected:
    // parameters: the input's pictures.
    VideoFilterStream(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters);
    ~VideoFilterStream() override;

    // Under the mutex. The graph's settings for pictures as the parameters tell.
    virtual FilterGraphBuilder::VideoSettings Settings(const MediaStreamParameters& pictures) const = 0;
    // Under the mutex. Whether such pictures go out as they come, with no graph.
    virtual bool PassesThrough(const MediaStreamParameters&) const { return false; }
    // Under the mutex: the next picture given out comes from a graph built with the Settings of then.
    void Rebuild();
    // Under the mutex: told whether the graph that Rebuild asked for could be built (false: the old one stays).
    virtual void Built(bool) {}

    mutable std::recursive_mutex m_mutex;

private:
    // A picture sent into the graph and not yet given out again: sent once more into a rebuilt graph.
    struct Pending {
        avTime time;
        boost::intrusive_ptr<IDataVideo> picture;
    };

    static void Load(MediaFrame& frame, const IDataVideo& picture);
    std::unique_ptr<FilterGraph> Build(const MediaStreamParameters& pictures) const;
    // Takes a picture into the graph, building it first where there is none or the picture needs another.
    void Send(const boost::intrusive_ptr<IDataVideo>& picture);
    // Under the mutex: a graph of the Settings of now, the held pictures sent into it, in place of the old one.
    void SwapInRebuilt(const MediaStreamParameters& pictures);
    boost::intrusive_ptr<IDataVideo> Receive();
    void Restart();
    MediaStreamParameters PicturesOf(const IDataVideo& picture) const;

    const boost::intrusive_ptr<IStreamVideo> m_input;
    const MediaStreamParameters m_parameters;
    MediaStreamParameters m_output;
    std::unique_ptr<FilterGraph> m_graph;
    bool m_rebuild = false;
    bool m_ended = false;
    bool m_terminated = false;
    std::deque<Pending> m_pending;
    // The end of the last input picture; avTimeNone after a seek or a restart.
    avTime m_inputEnd = avTimeNone;
    avTime m_lastDuration = 0;
    // The end of the last picture given out; the seek target after a seek.
    avTime m_position = avTimeNone;
    // The end of the last picture given out since the last restart; a rebuilt graph gives out nothing before it.
    avTime m_givenOutEnd = avTimeNone;
    avTime m_resumeAt = avTimeNone;
    unsigned long long m_delivered = 0;
};

} // namespace Proc
} // namespace Ordane
