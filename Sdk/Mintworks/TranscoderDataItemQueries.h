#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"

// What callers ask of an item snapshot. Safe on any thread.

// The item has been analysed and has an audio or a video stream to convert.
bool HasValidMetadata(const ITranscoderDataItemInfo& item);
// Whether an item of that status may be checked for conversion (it opened, and is not being analysed).
bool IsSelectableStatus(ITranscoderDataItemInfo::Statuses status);
// A known item with valid metadata in a status that may be checked.
bool CanBeSelectedForTranscoding(const ITranscoderDataItemInfo& item);
// Every file the item reads or may come to read: its source (a DVD's title files), each stream's file (added
// subtitle files), its watermark picture; an empty path is left out.
std::vector<std::string> GetTranscoderDataItemFiles(const ITranscoderDataItemInfo& item);
// The lowest and highest total bitrate (bits per second) of the item's output: the sum over its effective preset's
// output streams of Frontdoor::CalculateBitrateRangeStream, each made from the item's enabled stream of its kind
// in order (the first when there are fewer); (0, 0) without a preset.
std::pair<long long, long long> GetTranscoderDataItemTotalOutputBitrate(const ITranscoderDataItemInfo& item);
// The lowest and highest size (bytes) that the item's output is expected to have: the total bitrate over the whole
// seconds of the duration (TranscoderModel::GetMediaDuration), a part second dropped.
std::pair<long long, long long> GetTranscoderDataItemOutputSize(const ITranscoderDataItemInfo& item,
                                                                Ordane::avTime duration);
