// MediaConverter's pipeline: the reading thread dispatching packets, the workers that decode, filter and encode
// them, their queues and how they start, end and fail.
#include "Sdk/Pipeworks/MediaConverterRun.h"

#include <algorithm>
#include <set>

namespace Ordane {
namespace Proc {
namespace Converting {

namespace {

// On the thread of Run.
void Report(Conversion& run)
{
    const avTime written = run.written.load();
    if (written == avTimeNone || run.duration <= 0 || !run.progress)
        return;
    const double share = std::min(1.0, static_cast<double>(written) / run.duration);
    if (share > run.reported) {
        run.reported = share;
        run.progress(share);
    }
}

// Counts a worker out when it ends, however it ends.
struct WorkerEnd {
    ~WorkerEnd()
    {
        {
            std::lock_guard<std::mutex> lock(run.eventMutex);
            --running;
        }
        run.event.notify_all();
    }

    Conversion& run;
    int& running;
};

[[noreturn]] void ThrowSourceError(const Conversion& run, std::size_t source, const Core::IOException& error)
{
    if (run.stop.load())
        ThrowAborted(run.request);
    ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "",
                          "Cannot convert the media file [" + FilesText(run.sourceFiles[source]) + "] into [" +
                              OutputName(run.request) + "]: " + error.what());
}

// Writes a packet of an output stream from any thread.
void Write(Conversion& run, MediaPacket& packet, int output)
{
    std::lock_guard<std::mutex> lock(run.outputMutex);
    const avTime time = run.output->WritePacket(packet, output);
    if (time != avTimeNone && (run.written.load() == avTimeNone || time > run.written.load())) {
        run.written = time;
        run.event.notify_all();
    }
}

void DrainEncoder(Conversion& run, Track& track, MediaPacket& packet)
{
    while (track.encoder->ReceivePacket(packet))
        Write(run, packet, track.output);
}

// How long a filtered frame lasts in the output.
avTime FrameLength(const Track& track, const MediaFrame& frame)
{
    if (!track.video)
        return track.sampleRate > 0 ? static_cast<avTime>(frame.GetSamples()) * 1000000 / track.sampleRate : 0;
    return track.frameRate.numerator > 0
               ? static_cast<avTime>(1000000) * track.frameRate.denominator / track.frameRate.numerator
               : 0;
}

// Hands the graph's frames to the track, their times counted from the segment's cut and placed where the segment
// starts in the output.
void DrainGraph(Conversion& run, Route& route)
{
    const avTime cut = run.segment->cutStart == avTimeNone ? 0 : run.segment->cutStart;
    auto frame = std::make_unique<MediaFrame>();
    while (Filtering(run, *route.request, [&] { return route.graph->ReceiveFrame(*frame); })) {
        if (frame->GetTime() != avTimeNone) {
            frame->SetTime(frame->GetTime() - cut + run.offset);
            route.end = std::max(route.end, frame->GetTime() + FrameLength(*route.track, *frame));
        }
        // Refused only when the run is aborting.
        route.track->frames.Push(std::move(frame));
        frame = std::make_unique<MediaFrame>();
    }
}

// Gives out what the graph holds and builds it again for frames like this one.
void Rebuild(Conversion& run, Route& route, const MediaFrame& frame)
{
    Filtering(run, *route.request, [&] { route.graph->SendEnd(); });
    DrainGraph(run, route);
    frame.Describe(route.parameters);
    route.graph = GraphForTrack(run, *route.track, route.parameters, route.description, *route.request);
}

void DrainDecoder(Conversion& run, Route& route, MediaFrame& decoded)
{
    while (route.decoder->ReceiveFrame(decoded)) {
        if (!route.graph->Takes(decoded))
            Rebuild(run, route, decoded);
        Filtering(run, *route.request, [&] { route.graph->SendFrame(decoded); });
        DrainGraph(run, route);
    }
}

// Records the first failure and makes every worker end.
void Fail(Conversion& run, std::exception_ptr failure)
{
    std::lock_guard<std::mutex> lock(run.failureMutex);
    if (!run.failure)
        run.failure = failure;
    run.aborting = true;
}

bool Ending(const Conversion& run)
{
    return run.aborting.load() || run.stop.load();
}

// A route's worker: decodes and filters the packets the reading thread queues, to the end of its segment; the
// track's encoder goes on for the next join member.
void DecodeRoute(Conversion& run, Route& route)
{
    const WorkerEnd end{run, run.runningRoutes};
    try {
        MediaFrame decoded;
        std::unique_ptr<MediaPacket> packet;
        while (route.packets.Pop(packet) && !Ending(run)) {
            while (!route.decoder->SendPacket(*packet))
                DrainDecoder(run, route, decoded);
            DrainDecoder(run, route, decoded);
        }
        // On a stop or failure the queue below must still be aborted: the reading thread may wait for room in it.
        if (!Ending(run)) {
            route.decoder->SendEnd();
            DrainDecoder(run, route, decoded);
            Filtering(run, *route.request, [&] { route.graph->SendEnd(); });
            DrainGraph(run, route);
        }
    } catch (const Core::IOException& error) {
        try {
            ThrowSourceError(run, route.source, error);
        } catch (...) {
            Fail(run, std::current_exception());
        }
    } catch (...) {
        Fail(run, std::current_exception());
    }
    // The reading thread may wait for room in this queue.
    if (Ending(run))
        route.packets.Abort();
}

// A track's worker: encodes the frames of each segment in turn, and ends the stream when the last one is done.
void EncodeTrack(Conversion& run, Track& track)
{
    const WorkerEnd end{run, run.runningTracks};
    try {
        MediaPacket packet;
        std::unique_ptr<MediaFrame> frame;
        while (track.frames.Pop(frame) && !Ending(run)) {
            track.encoder->SendFrame(*frame);
            DrainEncoder(run, track, packet);
        }
        // On a stop or failure the queue below must still be aborted: a route's worker may wait for room in it.
        if (!Ending(run)) {
            track.encoder->SendEnd();
            DrainEncoder(run, track, packet);
        }
    } catch (...) {
        Fail(run, std::current_exception());
    }
    if (Ending(run))
        track.frames.Abort();
}

void Dispatch(Conversion& run, Route& route, std::unique_ptr<MediaPacket>& packet)
{
    if (route.decoder) {
        // Refused only when the run is aborting, which the reading loop sees next.
        route.packets.Push(std::move(packet));
    } else if (route.subtitles) {
        if (route.subtitles->Convert(*packet, run.encoded))
            Write(run, run.encoded, route.output);
    } else {
        Write(run, *packet, route.output);
    }
}

// Starts a worker, counted in running.
template <class Item>
void Start(Conversion& run, std::thread& worker, void (*body)(Conversion&, Item&), Item& item, int& running)
{
    {
        std::lock_guard<std::mutex> lock(run.eventMutex);
        ++running;
    }
    try {
        worker = std::thread(body, std::ref(run), std::ref(item));
    } catch (...) {
        std::lock_guard<std::mutex> lock(run.eventMutex);
        --running;
        throw;
    }
}

// Sources of subtitles alone (a subtitle file) are small: they are read first, so that the interleaving of the
// output never waits for them.
std::vector<std::size_t> ReadingOrder(const Conversion& run)
{
    std::vector<std::size_t> order(run.sources.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(),
                          [&run](std::size_t source) { return !HasMediaRoutes(run, source); });
    return order;
}

// The routes of the source that must pass the segment's end before its reading stops: its video and audio ones.
// Subtitles may say nothing for a long while, so they are waited for only in a source of nothing else.
std::vector<Route*> RoutesToPass(const Conversion& run, std::size_t source)
{
    std::vector<Route*> media, all;
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->source != source)
            continue;
        all.push_back(route.get());
        if (run.sources[source]->GetStreamParameters(route->stream).kind != MediaStreamParameters::KIND_SUBTITLE)
            media.push_back(route.get());
    }
    return media.empty() ? all : media;
}

// Whether the route's packet lies past the cut's end: by its decoding time; in a stream that tells only when its
// packets are shown, or nothing (a raw H.264 stream: by the packets' durations counted from where the reading began),
// by that time a margin later.
bool PastTheEnd(const MediaInput& input, const MediaPacket& packet, Route& route, avTime cutEnd)
{
    const avTime decoded = input.GetPacketTime(packet);
    if (decoded != avTimeNone)
        return decoded >= cutEnd;
    avTime shown = input.GetPacketShowTime(packet);
    if (shown == avTimeNone) {
        shown = route.counted;
        route.counted += input.GetPacketDuration(packet);
    }
    return shown >= cutEnd + MediaConverter::REORDER_MARGIN;
}

// Reads the source, each packet into its route, from the cut's start; then tells its routes' workers that nothing
// follows. Packets come in decoding order and none is shown before it is decoded, so a route's first packet decoded at
// or after the cut's end and all that follow are cut away: the route has passed the end, gets nothing more, and the
// reading stops once every route to wait for has passed it.
void ReadSource(Conversion& run, std::size_t source)
{
    MediaInput& input = *run.sources[source];
    const avTime cutEnd = run.segment->cutEnd;
    std::vector<Route*> toPass = RoutesToPass(run, source);
    std::set<const Route*> passed;
    try {
        const avTime cutStart = run.segment->cutStart;
        if (cutStart != avTimeNone && cutStart > 0 && HasMediaRoutes(run, source))
            input.Seek(cutStart);
        while (cutEnd == avTimeNone || !toPass.empty()) {
            CheckStop(run);
            Report(run);
            auto packet = std::make_unique<MediaPacket>();
            if (!input.ReadPacket(*packet))
                break;
            const int stream = packet->GetStreamIndex();
            const avTime time = input.GetPacketTime(*packet);
            if (run.read)
                run.read(stream, time);
            const auto route = std::find_if(run.routes.begin(), run.routes.end(),
                                            [source, stream](const std::unique_ptr<Route>& r) {
                                                return r->source == source && r->stream == stream;
                                            });
            if (route == run.routes.end() || passed.count(route->get()))
                continue;
            if (cutEnd != avTimeNone && PastTheEnd(input, *packet, **route, cutEnd)) {
                passed.insert(route->get());
                (*route)->packets.Close();
                toPass.erase(std::remove(toPass.begin(), toPass.end(), route->get()), toPass.end());
                continue;
            }
            Dispatch(run, **route, packet);
        }
    } catch (const Core::IOException& error) {
        ThrowSourceError(run, source, error);
    }
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->source == source)
            route->packets.Close();
    }
}

} // namespace

// A worker's failure ends the run with what the worker met.
void CheckStop(Conversion& run)
{
    if (run.stop.load())
        ThrowAborted(run.request);
    if (run.aborting.load()) {
        std::lock_guard<std::mutex> lock(run.failureMutex);
        if (run.failure)
            std::rethrow_exception(run.failure);
    }
}

// Reports progress until the count of running workers is down to 0.
void WaitFor(Conversion& run, const int& running)
{
    std::unique_lock<std::mutex> lock(run.eventMutex);
    while (running > 0) {
        run.event.wait(lock);
        lock.unlock();
        Report(run);
        lock.lock();
    }
}

void Join(std::thread& worker)
{
    if (worker.joinable())
        worker.join();
}

// Ends every worker at once, their queued work dropped; on the thread of Run, also when it leaves by a failure.
void StopWorkers(Conversion& run)
{
    run.aborting = true;
    for (const std::unique_ptr<Route>& route : run.routes)
        route->packets.Abort();
    for (const std::unique_ptr<Track>& track : run.tracks)
        track->frames.Abort();
    for (const std::unique_ptr<Route>& route : run.routes)
        Join(route->worker);
    for (const std::unique_ptr<Track>& track : run.tracks)
        Join(track->worker);
}

bool HasMediaRoutes(const Conversion& run, std::size_t source)
{
    return std::any_of(run.routes.begin(), run.routes.end(), [source](const std::unique_ptr<Route>& route) {
        return route->source == source && !route->subtitles;
    });
}

// Decoding, filtering and encoding run on workers of their own, so that each stage keeps a core busy; the bounded
// queues between them keep the memory a run takes small.
void ReadSegment(Conversion& run)
{
    for (const std::unique_ptr<Track>& track : run.tracks) {
        if (!track->worker.joinable())
            Start(run, track->worker, &EncodeTrack, *track, run.runningTracks);
    }
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->decoder)
            Start(run, route->worker, &DecodeRoute, *route, run.runningRoutes);
    }
    for (std::size_t source : ReadingOrder(run))
        ReadSource(run, source);
    WaitFor(run, run.runningRoutes);
    for (const std::unique_ptr<Route>& route : run.routes)
        Join(route->worker);
    // The workers read the offset until they end.
    for (const std::unique_ptr<Route>& route : run.routes)
        run.offset = std::max(run.offset, route->end);
    CheckStop(run);
}

} // namespace Converting
} // namespace Proc
} // namespace Ordane
