// What one run of MediaConverter works with, shared by its topic files: the tracks, routes and run state with the
// threads that own them, and the steps each file gives the others. Private to Pipeworks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/BoundedQueue.h"
#include "Sdk/Pipeworks/ColourDescription.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/MediaConverter.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaEncoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaOutput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/SubtitleConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {
namespace Converting {

typedef MediaStreamParameters::Kind Kind;

// One encoded output stream. A join feeds it from each member in turn, scaled and resampled to what the first
// member's filter graph gave out. Its worker thread alone uses the encoder.
struct Track {
    bool video = false;
    std::unique_ptr<MediaEncoder> encoder;
    int output = 0;
    int width = 0;
    int height = 0;
    std::string pixelFormat;
    Core::Ratio frameRate{0, 1};
    int sampleRate = 0;
    std::string sampleFormat;
    std::uint64_t channelLayout = 0;
    // The colour every member's pictures are brought into where a join's members differ in transfer
    // (FilterGraphBuilder::JoinColour); untold otherwise.
    ColourDescription colour;
    BoundedQueue<std::unique_ptr<MediaFrame>> frames{MediaConverter::FRAME_QUEUE_LENGTH};
    std::thread worker;
};

// One source stream on its way into the output: copied or converted (subtitles) on the reading thread, or decoded
// and filtered by a worker thread of its own, which alone uses the decoder and graph, into a track.
struct Route {
    std::size_t source = 0;
    int stream = 0;
    int output = 0;
    std::unique_ptr<MediaDecoder> decoder;
    std::unique_ptr<FilterGraph> graph;
    Track* track = nullptr;
    // What the graph is built from again when the decoded frames change (as broadcast recordings do): the stream,
    // its preset description, and its parameters as the frames last told them. The worker's, once it runs.
    const ConversionStream* request = nullptr;
    Core::Property description;
    MediaStreamParameters parameters;
    std::unique_ptr<SubtitleConverter> subtitles;
    BoundedQueue<std::unique_ptr<MediaPacket>> packets{MediaConverter::PACKET_QUEUE_LENGTH};
    std::thread worker;
    // Output time up to which the route's frames reach: where the next join member starts. The worker's.
    avTime end = 0;
    // The durations of the packets read that tell no time, added up: where the reading is in a raw stream. The
    // reading thread's.
    avTime counted = 0;
};

// What one run works with. The thread of Run reads the sources, copies and converts subtitles and owns everything
// but what the workers own (above); the output's writes are serialised by outputMutex.
struct Conversion {
    Conversion(const ConversionRequest& request, const MediaConverter::ProgressCallback& progress,
               const std::atomic<bool>& stop, const MediaConverter::CodersCallback& opened,
               const MediaConverter::ReadCallback& read)
        : request(request), progress(progress), stop(stop), opened(opened), read(read)
    {
    }

    const ConversionRequest& request;
    const MediaConverter::ProgressCallback& progress;
    const std::atomic<bool>& stop;
    const MediaConverter::CodersCallback& opened;
    const MediaConverter::ReadCallback& read;
    std::vector<MediaConverter::Coder> coders;
    std::unique_ptr<MediaOutput> output;
    std::mutex outputMutex;
    std::vector<std::unique_ptr<Track>> tracks;
    // The segment being read (the request's own streams and cut, or a join member), its sources and routes.
    const ConversionSegment* segment = nullptr;
    std::vector<std::vector<std::string>> sourceFiles;
    std::vector<std::unique_ptr<MediaInput>> sources;
    std::vector<std::unique_ptr<Route>> routes;
    // Output time at which the segment starts.
    avTime offset = 0;
    // By video stream of a join: whether its members' pictures are of different transfers (HDR and SDR, PQ and
    // HLG), so that the output's colour is decided once for all of them.
    std::vector<bool> mixedTransfers;
    // Progress is the share of this span written, in output time; written is raised by any writer.
    avTime duration = 0;
    std::atomic<avTime> written{avTimeNone};
    double reported = 0;
    // The first failure of a worker; once aborting is set, every worker ends as soon as it can.
    std::mutex failureMutex;
    std::exception_ptr failure;
    std::atomic<bool> aborting{false};
    // What subtitle converters give, on the reading thread.
    MediaPacket encoded;
    // Signalled when something is written or a worker ends, so that the thread of Run reports progress while it
    // waits for the workers; guards the counts of running workers.
    std::mutex eventMutex;
    std::condition_variable event;
    int runningRoutes = 0;
    int runningTracks = 0;
};

// MediaConverter.cpp: the run, and the names failures give the output, sources and segments.
const std::string& OutputName(const ConversionRequest& request);
std::string FilesText(const std::vector<std::string>& files);
std::vector<std::vector<std::string>> SourcesOf(const ConversionSegment& segment);
std::string SegmentText(const ConversionRequest& request, const ConversionSegment& segment);
[[noreturn]] void ThrowAborted(const ConversionRequest& request);

// MediaConverterTracks.cpp: sources, tracks, graphs, encoders, copies and subtitles.
std::unique_ptr<MediaInput> OpenSource(const Conversion& run, const std::vector<std::string>& files);
std::string ContainerOf(const ConversionRequest& request);
std::unique_ptr<FilterGraph> GraphForTrack(const Conversion& run, const Track& track,
                                           const MediaStreamParameters& parameters,
                                           const Core::Property& description, const ConversionStream& stream);
void AddEncoded(Conversion& run, const ConversionStream& stream, const Core::Property& description, Kind kind,
                std::size_t trackIndex);
bool AddSubtitles(Conversion& run, const ConversionStream& stream);

// MediaConverterPipeline.cpp: the workers that decode and encode, and the reading that feeds them.
void CheckStop(Conversion& run);
bool HasMediaRoutes(const Conversion& run, std::size_t source);
void WaitFor(Conversion& run, const int& running);
void Join(std::thread& worker);
void StopWorkers(Conversion& run);
void ReadSegment(Conversion& run);

// MediaConverterJoin.cpp: cuts, joins and what the output takes of its sources besides their streams.
avTime DurationOf(const Conversion& run);
avTime MemberDuration(const Conversion& run, const ConversionSegment& member);
void CheckCut(const ConversionRequest& request, const ConversionSegment& segment);
void CheckJoin(const ConversionRequest& request, bool videoPreset, bool audioPreset);
std::vector<bool> MixedTransfers(const Conversion& run, std::size_t videoCount);
void SetUpSegment(Conversion& run, const ConversionSegment& segment, const std::vector<Core::Property>& video,
                  const std::vector<Core::Property>& audio);
void AddMainSourceExtras(Conversion& run);
void AddSubtitleAttachments(Conversion& run, const std::vector<const ConversionStream*>& subtitles);

// Runs a step of a stream's filter chain: a failure there is the conversion's own, not the source's, and keeps
// FFmpeg's reason.
template <class Step>
auto Filtering(const Conversion& run, const ConversionStream& stream, const Step& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Core::IOException& error) {
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "Cannot filter the stream [" + std::to_string(stream.streamIndex) +
                                  "] of the media file [" + stream.sourceFiles.front() + "] into [" +
                                  OutputName(run.request) + "]: " + error.what());
    }
}

} // namespace Converting
} // namespace Proc
} // namespace Ordane
