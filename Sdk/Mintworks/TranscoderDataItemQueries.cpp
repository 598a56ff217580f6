/*
 * Answers questions about an item from its read-only interface alone: whether it can be converted,
 * which files it touches and how large its output may be. The functions keep no state and build on
 * one another: the selection test joins the metadata and status tests, the file list takes in the
 * DVD title files, and the size estimate scales the bitrate estimate. Missing metadata, preset or
 * watermark gives an empty, false or zero answer.
 */
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"

#include <algorithm>

#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/CalculateBitrateRangeStream.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Pipeworks/FormatLookup.h"

bool HasValidMetadata(const ITranscoderDataItemInfo& item)
{
    // Subtitle streams do not count: an item that has nothing else is not valid.
    return item.GetSourceMetadata() && (!item.GetVideoStreamList().empty() || !item.GetAudioStreamList().empty());
}

bool IsSelectableStatus(ITranscoderDataItemInfo::Statuses status)
{
    // The refused statuses are listed and the rest accepted, so a status added to the enum is
    // selectable until it is named here.
    switch (status) {
    case ITranscoderDataItemInfo::STATUS_ANALYZING:
    case ITranscoderDataItemInfo::STATUS_OPEN_FAILED:
    case ITranscoderDataItemInfo::STATUS_DAMAGED_OR_DRM:
    case ITranscoderDataItemInfo::STATUS_COPY_PROTECTED:
        return false;
    default:
        return true;
    }
}

bool CanBeSelectedForTranscoding(const ITranscoderDataItemInfo& item)
{
    return !item.GetUid().empty() && HasValidMetadata(item) && IsSelectableStatus(item.GetStatus());
}

std::vector<std::string> GetDvdTitleFiles(const ITranscoderDataItemInfo& item)
{
    std::vector<std::string> files;
    // Held in a local so that the metadata stays alive while titleFiles points into it.
    const auto metadata = item.GetSourceMetadata();
    const Ordane::Core::Property* titleFiles =
        metadata ? metadata->GetProperty().FindChild(Ordane::Frontdoor::MediaSourceInfo::DVD_TITLE_FILES) : nullptr;
    for (std::size_t i = 0; titleFiles && i < titleFiles->Count(); ++i)
        files.push_back((*titleFiles)[i].GetString());
    return files;
}

std::string GetWatermarkPicture(const ITranscoderDataItemInfo& item)
{
    const auto watermark = item.GetWatermarkStream();
    return watermark ? Ordane::Frontdoor::GetSourceFilePath(watermark) : std::string();
}

std::vector<std::string> GetTranscoderDataItemFiles(const ITranscoderDataItemInfo& item)
{
    // Duplicates stay: a stream that lies in the source file adds the source path again.
    std::vector<std::string> files = {item.GetSourcePath()};
    for (const auto& streams : {item.GetVideoStreamList(), item.GetAudioStreamList(), item.GetSubtitleStreamList()}) {
        for (const auto& stream : streams)
            files.push_back(Ordane::Frontdoor::GetSourceFilePath(stream));
    }
    if (const auto watermark = item.GetWatermarkStream())
        files.push_back(Ordane::Frontdoor::GetSourceFilePath(watermark));
    const std::vector<std::string> titleFiles = GetDvdTitleFiles(item);
    files.insert(files.end(), titleFiles.begin(), titleFiles.end());
    // One pass at the end drops the empty paths, whichever of the sources above they came from.
    files.erase(std::remove(files.begin(), files.end(), std::string()), files.end());
    return files;
}

bool PresetTakesSubtitles(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset)
{
    if (!preset)
        return false;
    const Ordane::Core::Property* container =
        preset->GetProperty().FindChild(Ordane::Conf::IFormatFile::TAG_CONTAINER);
    // A preset that names no container counts as one that takes no subtitles.
    return container && Ordane::Proc::DoesMuxerTakeSubtitles(container->GetString());
}

std::pair<long long, long long> GetTranscoderDataItemTotalOutputBitrate(const ITranscoderDataItemInfo& item)
{
    const auto preset = item.GetPreset();
    std::pair<long long, long long> total(0, 0);
    if (!preset)
        return total;
    // One unknown stream voids the whole sum, but the loop runs on and the choice is made at the
    // end.
    bool unknown = false;
    const auto add = [&](const std::string& type, const Ordane::Frontdoor::ConstStreamInfoList& enabled) {
        const auto indices = preset->GetStreamIndices(type);
        // With no enabled stream of a kind, its outputs add nothing and do not count as unknown.
        // With three outputs and two enabled streams, the outputs are estimated from streams 0, 1
        // and 1.
        for (std::size_t i = 0; i < indices.size() && !enabled.empty(); ++i) {
            const auto range = Ordane::Frontdoor::CalculateBitrateRangeStream(
                enabled[std::min(i, enabled.size() - 1)], preset->GetProperty(),
                preset->GetStreamDescription(indices[i]));
            unknown = unknown || range.second <= 0;
            // A stream's estimate never lowers the total below another's.
            total.first += std::max(0LL, std::min(range.first, range.second));
            // The lower bound is capped by the upper one: ranges (1000, 2000) and (300, 200) add
            // up to (1200, 2200).
            total.second += std::max(0LL, range.second);
        }
    };
    add(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO, item.GetEnabledVideoStreams());
    add(Ordane::Conf::IPreset::STREAM_TYPE_AUDIO, item.GetEnabledAudioStreams());
    return unknown ? std::make_pair(0LL, 0LL) : total;
}

std::pair<long long, long long> GetTranscoderDataItemOutputSize(const ITranscoderDataItemInfo& item,
                                                                Ordane::avTime duration)
{
    const std::pair<long long, long long> bitrates = GetTranscoderDataItemTotalOutputBitrate(item);
    const long long seconds = duration / 1000000;
    // Bits become bytes. For (800000, 1600000) and a duration of 10900000, seconds is 10 and the
    // result (1000000, 2000000). An unknown bitrate of (0, 0) stays (0, 0).
    return {bitrates.first * seconds / 8, bitrates.second * seconds / 8};
}
