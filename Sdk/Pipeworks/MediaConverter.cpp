// MediaConverter's run: the request checked, the output opened and every segment read into it, and the names
// failures give the output, its sources and segments.
#include "Sdk/Pipeworks/MediaConverter.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Pipeworks/MediaConverterRun.h"
#include "Sdk/Pipeworks/PresetStreams.h"

namespace Ordane {
namespace Proc {
namespace Converting {

// The output as failures name it: its final name, never the temporary file it may be written as.
const std::string& OutputName(const ConversionRequest& request)
{
    return request.outputName.empty() ? request.outputPath : request.outputName;
}

// The files of one source as failures name them: a DVD title's "a.vob + b.vob".
std::string FilesText(const std::vector<std::string>& files)
{
    std::string text;
    for (const std::string& file : files)
        text += (text.empty() ? "" : " + ") + file;
    return text;
}

// The sources of the segment's video and audio streams, each once, in their order.
std::vector<std::vector<std::string>> SourcesOf(const ConversionSegment& segment)
{
    std::vector<std::vector<std::string>> files;
    for (const auto* streams : {&segment.videoStreams, &segment.audioStreams}) {
        for (const ConversionStream& stream : *streams) {
            if (std::find(files.begin(), files.end(), stream.sourceFiles) == files.end())
                files.push_back(stream.sourceFiles);
        }
    }
    return files;
}

// The conversion of the segment as failures name it: "the conversion of [a.mp4] into [/out/a.mp3]".
std::string SegmentText(const ConversionRequest& request, const ConversionSegment& segment)
{
    std::string sources;
    for (const std::vector<std::string>& files : SourcesOf(segment))
        sources += (sources.empty() ? "" : ", ") + ("[" + FilesText(files) + "]");
    return "the conversion " + (sources.empty() ? "" : "of " + sources + " ") + "into [" + OutputName(request) + "]";
}

[[noreturn]] void ThrowAborted(const ConversionRequest& request)
{
    ThrowTranscodingError(OPERATION_ABORTED, "", "The conversion into [" + OutputName(request) + "] was stopped");
}

namespace {

// The request's own streams and cut, which a join does not read.
ConversionSegment OwnSegment(const ConversionRequest& request)
{
    return {request.videoStreams, request.audioStreams, request.cutStart, request.cutEnd};
}

// The whole request as failures name it; a join by its output alone.
std::string ConversionText(const ConversionRequest& request)
{
    return request.join ? "the join into [" + OutputName(request) + "]" : SegmentText(request, OwnSegment(request));
}

void ReportCoders(const Conversion& run)
{
    if (run.opened)
        run.opened(run.coders);
}

[[noreturn]] void ThrowNothingEligible(const ConversionRequest& request)
{
    ThrowTranscodingError(NO_ELIGIBLE_STREAMS, "",
                          "Nothing goes into the preset [" + request.preset->GetId() + "] in " +
                              SegmentText(request, request.join ? request.joinMembers.front() : OwnSegment(request)));
}

void ConvertAll(Conversion& run)
{
    const ConversionRequest& request = run.request;
    if (!request.preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A conversion needs a preset")));
    const std::vector<Core::Property> video = StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_VIDEO);
    const std::vector<Core::Property> audio = StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_AUDIO);
    const ConversionSegment own = OwnSegment(request);
    if (request.join) {
        CheckJoin(request, !video.empty(), !audio.empty());
    } else {
        CheckCut(request, own);
        // A preset without a video description makes an audio file: the source's pictures are not wanted.
        if (video.empty() && !audio.empty() && request.audioStreams.empty())
            ThrowTranscodingError(NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, "",
                                  "The preset [" + request.preset->GetId() + "] makes audio, and " +
                                      SegmentText(request, own) + " has no audio source");
    }
    const ConversionSegment& first = request.join ? request.joinMembers.front() : own;
    const std::size_t videoCount = video.empty() ? 0 : first.videoStreams.size();
    const std::size_t audioCount = audio.empty() ? 0 : first.audioStreams.size();
    const std::size_t subtitleCount = request.join ? 0 : request.subtitleStreams.size();
    if (videoCount + audioCount + subtitleCount == 0)
        ThrowNothingEligible(request);

    const std::atomic<bool>& stop = run.stop;
    const std::string container = ContainerOf(request);
    run.output = std::make_unique<MediaOutput>(
        request.outputPath, container, [&stop] { return stop.load(); }, OutputName(request));
    const std::size_t mediaCount = videoCount + audioCount;
    // Told before any source is read: the muxer would refuse the second stream only at the header.
    if (mediaCount > 1 && run.output->HoldsOneStream())
        ThrowTranscodingError(TOO_MANY_STREAMS_FOR_FORMAT, "",
                              "The container [" + container + "] holds one audio or video stream, and " +
                                  SegmentText(request, first) + " is given " + std::to_string(mediaCount) +
                                  ": keep only one of them enabled");
    if (request.join)
        run.mixedTransfers = MixedTransfers(run, videoCount);
    SetUpSegment(run, first, video, audio);
    ReportCoders(run);
    std::vector<const ConversionStream*> subtitles;
    for (std::size_t i = 0; i < subtitleCount; ++i) {
        if (AddSubtitles(run, request.subtitleStreams[i]))
            subtitles.push_back(&request.subtitleStreams[i]);
    }
    if (mediaCount + subtitles.size() == 0)
        ThrowNothingEligible(request);
    if (mediaCount > 0)
        AddMainSourceExtras(run);
    if (!subtitles.empty())
        AddSubtitleAttachments(run, subtitles);
    run.duration = DurationOf(run);
    if (first.cutStart != avTimeNone && run.duration <= 0)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "In " + SegmentText(request, first) + ", the cut starts at [" +
                                  std::to_string(first.cutStart) + "], after the end of its sources");
    for (std::size_t i = 1; request.join && i < request.joinMembers.size(); ++i)
        run.duration += MemberDuration(run, request.joinMembers[i]);
    run.output->Open();

    ReadSegment(run);
    for (std::size_t i = 1; request.join && i < request.joinMembers.size(); ++i) {
        SetUpSegment(run, request.joinMembers[i], video, audio);
        ReportCoders(run);
        ReadSegment(run);
    }
    for (const std::unique_ptr<Track>& track : run.tracks)
        track->frames.Close();
    WaitFor(run, run.runningTracks);
    for (const std::unique_ptr<Track>& track : run.tracks)
        Join(track->worker);
    CheckStop(run);
    run.output->Finish();
    if (run.progress)
        run.progress(1.0);
}

void Convert(Conversion& run)
{
    try {
        ConvertAll(run);
    } catch (...) {
        StopWorkers(run);
        std::exception_ptr failure;
        {
            std::lock_guard<std::mutex> lock(run.failureMutex);
            failure = run.failure;
        }
        // What a worker met is the cause; the reading thread only saw the run end.
        if (failure)
            std::rethrow_exception(failure);
        throw;
    }
}

} // namespace

} // namespace Converting

MediaConverter::MediaConverter(const ConversionRequest& request) : m_request(request)
{
}

MediaConverter::~MediaConverter() = default;

void MediaConverter::Run(const ProgressCallback& progress, const std::atomic<bool>& stop,
                         const CodersCallback& opened, const ReadCallback& read)
{
    Converting::Conversion run(m_request, progress, stop, opened, read);
    try {
        Converting::Convert(run);
    } catch (const TranscodingException&) {
        if (stop.load())
            Converting::ThrowAborted(m_request);
        throw;
    } catch (const Core::IOException& error) {
        // The media classes fail this way for the sources: opening, reading, decoding and filtering them.
        if (stop.load())
            Converting::ThrowAborted(m_request);
        ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "",
                              "Cannot complete " + Converting::ConversionText(m_request) + ": " + error.what());
    } catch (const std::bad_alloc&) {
        ThrowTranscodingError(OUT_OF_MEMORY, "", "Out of memory in " + Converting::ConversionText(m_request));
    } catch (const std::exception& error) {
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "Cannot complete " + Converting::ConversionText(m_request) + ": " + error.what());
    }
}

} // namespace Proc
} // namespace Ordane
