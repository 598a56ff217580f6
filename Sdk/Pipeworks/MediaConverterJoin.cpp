// MediaConverter's segments: cuts and joins checked, each segment set up and measured, and the tags, cover
// pictures and attachments the output takes from its sources.
#include "Sdk/Pipeworks/MediaConverterRun.h"

#include <algorithm>
#include <set>

#include <glog/logging.h>

#include "Sdk/Pipeworks/PresetStreams.h"

namespace Ordane {
namespace Proc {
namespace Converting {

namespace {

// The kept part of media of that length (avTimeNone: unknown).
avTime CutSpan(const ConversionSegment& segment, avTime media)
{
    const avTime start = segment.cutStart == avTimeNone ? 0 : segment.cutStart;
    avTime end = segment.cutEnd == avTimeNone ? media : segment.cutEnd;
    if (media != avTimeNone && end != avTimeNone)
        end = std::min(end, media);
    return end == avTimeNone ? 0 : end - start;
}

} // namespace

avTime DurationOf(const Conversion& run)
{
    // A subtitle file's last line says nothing of the movie's length.
    avTime media = avTimeNone;
    for (std::size_t source = 0; source < run.sources.size(); ++source) {
        if (HasMediaRoutes(run, source))
            media = std::max(media, run.sources[source]->GetDuration());
    }
    return CutSpan(*run.segment, media);
}

// The kept length of a join member, from its files' headers, for the progress of the whole join.
avTime MemberDuration(const Conversion& run, const ConversionSegment& member)
{
    avTime media = avTimeNone;
    for (const std::vector<std::string>& input : SourcesOf(member))
        media = std::max(media, OpenSource(run, input)->GetDuration());
    return CutSpan(member, media);
}

void CheckCut(const ConversionRequest& request, const ConversionSegment& segment)
{
    if (segment.cutStart != avTimeNone && segment.cutEnd != avTimeNone && segment.cutEnd <= segment.cutStart)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "In " + SegmentText(request, segment) + ", the cut ends at [" +
                                  std::to_string(segment.cutEnd) + "] before it starts at [" +
                                  std::to_string(segment.cutStart) + "]");
}

// Every member must give the output the same streams: some with video and some without, or a video preset
// without any video, has no consistent result.
void CheckJoin(const ConversionRequest& request, bool videoPreset, bool audioPreset)
{
    const std::vector<ConversionSegment>& members = request.joinMembers;
    if (members.size() < 2)
        ThrowTranscodingError(NOT_ENOUGH_FILES_FOR_JOIN, "",
                              "[" + OutputName(request) + "] joins " + std::to_string(members.size()) +
                                  " file(s); a join needs two or more");
    const auto consistent = [&members](const std::vector<ConversionStream> ConversionSegment::*streams) {
        return std::all_of(members.begin(), members.end(), [&](const ConversionSegment& member) {
            return (member.*streams).size() == (members.front().*streams).size();
        });
    };
    if (videoPreset) {
        if (!consistent(&ConversionSegment::videoStreams))
            ThrowTranscodingError(INCONSISTENT_VIDEO_STREAMS_FOR_JOIN, "",
                                  "The files joined into [" + OutputName(request) +
                                      "] do not all have the same video streams");
        if (members.front().videoStreams.empty())
            ThrowTranscodingError(NO_VIDEO_STREAMS_FOR_VIDEO_JOIN, "",
                                  "None of the files joined into [" + OutputName(request) + "] has video");
    }
    if (audioPreset) {
        if (!consistent(&ConversionSegment::audioStreams))
            ThrowTranscodingError(INCONSISTENT_AUDIO_STREAMS_FOR_JOIN, "",
                                  "The files joined into [" + OutputName(request) +
                                      "] do not all have the same audio streams");
        if (!videoPreset && members.front().audioStreams.empty())
            ThrowTranscodingError(NO_AUDIO_STREAMS_FOR_AUDIO_JOIN, "",
                                  "None of the files joined into [" + OutputName(request) + "] has audio");
    }
    for (const ConversionSegment& member : members)
        CheckCut(request, member);
}

// By video stream, whether the join's members differ in transfer: SDR (any, or untold), PQ or HLG.
std::vector<bool> MixedTransfers(const Conversion& run, std::size_t videoCount)
{
    std::vector<bool> mixed(videoCount, false);
    for (std::size_t i = 0; i < videoCount; ++i) {
        std::set<std::string> transfers;
        for (const ConversionSegment& member : run.request.joinMembers) {
            const ConversionStream& stream = member.videoStreams[i];
            const std::unique_ptr<MediaInput> input = OpenSource(run, stream.sourceFiles);
            // A stream that is missing fails with its own message when the member is routed.
            if (static_cast<int>(stream.streamIndex) >= input->GetStreamCount())
                continue;
            const ColourDescription colour = input->GetStreamParameters(static_cast<int>(stream.streamIndex)).colour;
            transfers.insert(colour.IsHighDynamicRange() ? colour.transfer : std::string());
        }
        mixed[i] = transfers.size() > 1;
    }
    return mixed;
}

// Opens the segment's sources and routes its streams; the first segment makes the tracks.
void SetUpSegment(Conversion& run, const ConversionSegment& segment, const std::vector<Core::Property>& video,
                  const std::vector<Core::Property>& audio)
{
    run.segment = &segment;
    run.routes.clear();
    run.sources.clear();
    run.sourceFiles.clear();
    const std::size_t videoCount = video.empty() ? 0 : segment.videoStreams.size();
    const std::size_t audioCount = audio.empty() ? 0 : segment.audioStreams.size();
    for (std::size_t i = 0; i < videoCount; ++i)
        AddEncoded(run, segment.videoStreams[i], DescriptionFor(video, i), MediaStreamParameters::KIND_VIDEO, i);
    for (std::size_t i = 0; i < audioCount; ++i)
        AddEncoded(run, segment.audioStreams[i], DescriptionFor(audio, i), MediaStreamParameters::KIND_AUDIO,
                   videoCount + i);
}

// The tags and cover pictures of the source of the first video or audio stream, which the output stands for.
void AddMainSourceExtras(Conversion& run)
{
    const MediaInput& main = *run.sources[run.routes.front()->source];
    run.output->CopyMetadata(main);
    run.output->AddCoverPictures(main);
}

// Styled subtitles name fonts that their file carries as attachments; the subtitles that go into the output are
// those of the streams given.
void AddSubtitleAttachments(Conversion& run, const std::vector<const ConversionStream*>& subtitles)
{
    std::set<std::size_t> sources;
    for (const ConversionStream* stream : subtitles) {
        const auto found = std::find(run.sourceFiles.begin(), run.sourceFiles.end(), stream->sourceFiles);
        if (found != run.sourceFiles.end())
            sources.insert(static_cast<std::size_t>(found - run.sourceFiles.begin()));
    }
    for (std::size_t source : sources) {
        const int leftOut = run.output->AddAttachments(*run.sources[source]);
        if (leftOut > 0)
            LOG(INFO) << "The container [" << ContainerOf(run.request) << "] cannot store attached files: " << leftOut
                      << " of the media file [" << run.sourceFiles[source].front() << "] are left out of ["
                      << OutputName(run.request) << "]";
    }
}

} // namespace Converting
} // namespace Proc
} // namespace Ordane
