/*
 * Turns a snapshot of a list item into the request the pipeline converts from, and works out how
 * long its output lasts. For one item, each enabled stream gets its source files, its copy flag
 * and its effects, then the preset decides on subtitles and the cut is checked. A join builds such
 * a request for each member and keeps only its video, audio and cut as a segment. Nothing is
 * shared between calls; what cannot be converted ends in a thrown transcoding error, while the
 * duration functions answer 0 instead.
 */
#include "Sdk/Mintworks/MakeConversionRequest.h"

#include <algorithm>

#include <glog/logging.h>

#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/StreamInfoEx.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Pipeworks/TranscodingException.h"

using Ordane::avTime;
using Ordane::avTimeNone;
using Ordane::Core::Property;
using Ordane::Frontdoor::ConstStreamInfoList;
using Ordane::Proc::ConversionStream;

namespace {

std::vector<std::string> SourceFilesOf(const ITranscoderDataItemInfo& item,
                                       const Ordane::Frontdoor::StreamInfoEx& stream)
{
    // Only a DVD stream whose file is the item's own source path is replaced by the title files; a
    // stream added from another file, such as a subtitle file, keeps its own path even on a DVD
    // item.
    if (!item.IsDVD() || stream.GetSourceFilePath() != item.GetSourcePath())
        return {stream.GetSourceFilePath()};
    // The analysis names the title's VOB files, which are read as one.
    std::vector<std::string> files = GetDvdTitleFiles(item);
    if (files.empty())
        Ordane::Proc::ThrowTranscodingError(Ordane::Proc::SOURCE_FILE_IO_ERROR, "",
                                            "The DVD [" + item.GetSourcePath() + "] has no title files to read");
    return files;
}

std::vector<ConversionStream> StreamsOf(const ITranscoderDataItemInfo& item, const ConstStreamInfoList& enabled,
                                        const std::vector<Property>& itemEffects)
{
    std::vector<ConversionStream> streams;
    for (const auto& info : enabled) {
        // The source path, index and effects are read through StreamInfoEx, so a stream of another
        // type gives null here and fails the whole item instead of being dropped silently.
        const auto* source = dynamic_cast<const Ordane::Frontdoor::StreamInfoEx*>(info.get());
        if (!source)
            Ordane::Proc::ThrowTranscodingError(Ordane::Proc::INTERNAL_ERROR, "",
                                                "A stream of the item [" + item.GetTitle() +
                                                    "] does not come from one source file");
        ConversionStream stream;
        stream.sourceFiles = SourceFilesOf(item, *source);
        stream.streamIndex = source->GetIndex();
        stream.copy = source->GetTranscodingMode() == Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_COPY;
        stream.effects = source->GetEffectList();
        // The item's effects go after the stream's own, so the stream's come first in the list;
        // audio and subtitle streams are given an empty item list.
        stream.effects.insert(stream.effects.end(), itemEffects.begin(), itemEffects.end());
        streams.push_back(stream);
    }
    return streams;
}

} // namespace

Ordane::Proc::ConversionRequest MakeConversionRequest(const ITranscoderDataItemInfo& item)
{
    Ordane::Proc::ConversionRequest request;
    request.videoStreams = StreamsOf(item, item.GetEnabledVideoStreams(), item.GetVideoEffectList());
    request.audioStreams = StreamsOf(item, item.GetEnabledAudioStreams(), {});
    // Set before the subtitles are looked at, since the test below reads it from the request. It
    // may be null, which the log line allows for.
    request.preset = item.GetPreset();
    // The subtitles stay enabled under a preset that stores none (the analysis enables them whatever the preset),
    // so that the preset in force when the item converts decides; the row offers no chooser to drop them.
    const ConstStreamInfoList subtitles = item.GetEnabledSubtitleStreams();
    if (PresetTakesSubtitles(request.preset))
        request.subtitleStreams = StreamsOf(item, subtitles, {});
    else if (!subtitles.empty())
        LOG(INFO) << "The preset [" << (request.preset ? request.preset->GetId() : "") << "] stores no subtitles: the "
                  << subtitles.size() << " subtitle stream(s) enabled for the item [" << item.GetTitle()
                  << "] are left out";
    // An end of avTimeNone sets no limit, so it passes the check below. Otherwise the end must lie
    // past both the start and 0: a cut from 2000000 to 2000000 us throws, and so does one ending
    // at 0 whatever its start.
    const Ordane::Proc::StreamCut cut = Ordane::Frontdoor::CutIntervalOf(item.GetGlobalEffectList());
    // An interval that keeps nothing fails the item rather than giving an empty file.
    if (cut.end != avTimeNone && cut.end <= std::max<avTime>(cut.start, 0))
        Ordane::Proc::ThrowTranscodingError(Ordane::Proc::TRANSCODING_EXCEPTION, "",
                                            "The cut of the item [" + item.GetTitle() +
                                                "] keeps nothing: it ends at [" + std::to_string(cut.end) + "] us");
    request.cutStart = cut.start;
    request.cutEnd = cut.end;
    request.captions = item.GetCaptionsSettings();
    request.watermarkPicture = GetWatermarkPicture(item);
    return request;
}

Ordane::Proc::ConversionRequest MakeConversionRequest(const ITranscoderDataItemInfo& joined,
                                                      const std::vector<TranscoderDataItemInfo>& members)
{
    Ordane::Proc::ConversionRequest request;
    request.join = true;
    for (const TranscoderDataItemInfo& member : members) {
        // Built in full although only four fields are used, so a member that cannot be converted
        // throws here and ends the whole join. The member's subtitles, captions and watermark are
        // not carried over.
        const Ordane::Proc::ConversionRequest own = MakeConversionRequest(member);
        Ordane::Proc::ConversionSegment segment;
        segment.videoStreams = own.videoStreams;
        segment.audioStreams = own.audioStreams;
        segment.cutStart = own.cutStart;
        segment.cutEnd = own.cutEnd;
        request.joinMembers.push_back(segment);
    }
    request.preset = joined.GetPreset();
    request.captions = joined.GetCaptionsSettings();
    request.watermarkPicture = GetWatermarkPicture(joined);
    return request;
}

avTime ConvertedDuration(const ITranscoderDataItemInfo& item)
{
    // An item without metadata counts as one of unknown duration, which gives 0.
    const auto metadata = item.GetSourceMetadata();
    return ConvertedDuration(metadata ? metadata->GetDuration() : avTimeNone, item.GetGlobalEffectList());
}

avTime ConvertedDuration(avTime duration, const std::vector<Property>& globalEffects)
{
    if (duration == avTimeNone || duration <= 0)
        return 0;
    const Ordane::Proc::StreamCut cut = Ordane::Frontdoor::CutIntervalOf(globalEffects);
    // The end is held to the source's length: with 10000000 us and a cut from 2000000 to 15000000,
    // the result is 8000000. A start beyond the end would give a negative length, which becomes 0.
    const avTime end = cut.end == avTimeNone ? duration : std::min(cut.end, duration);
    const avTime start = cut.start == avTimeNone ? 0 : cut.start;
    return std::max<avTime>(end - start, 0);
}
