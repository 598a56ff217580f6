#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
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
// A DVD item's title files in reading order, from its analysis; empty for any other item or before the analysis.
std::vector<std::string> GetDvdTitleFiles(const ITranscoderDataItemInfo& item);
// The item's watermark picture (UTF-8 path); empty without a watermark.
std::string GetWatermarkPicture(const ITranscoderDataItemInfo& item);
// Whether the preset's container stores subtitles at all; false for a null preset. The analysis enables an item's
// first subtitle stream only then, and a request takes the enabled ones only then.
bool PresetTakesSubtitles(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset);
// The lowest and highest total bitrate (bits per second) of the item's output: the sum over its effective preset's
// output streams of Frontdoor::CalculateBitrateRangeStream, each made from the item's enabled stream of its kind
// in order (the first when there are fewer); (0, 0) without a preset, or when the estimate of one of them rests
// on a bitrate that the analysis could not tell (a part would pass for the whole).
std::pair<long long, long long> GetTranscoderDataItemTotalOutputBitrate(const ITranscoderDataItemInfo& item);
// The lowest and highest size (bytes) that the item's output is expected to have: the total bitrate over the whole
// seconds of the duration (TranscoderModel::GetMediaDuration), a part second dropped.
std::pair<long long, long long> GetTranscoderDataItemOutputSize(const ITranscoderDataItemInfo& item,
                                                                Ordane::avTime duration);
