#pragma once

#include <string>

#include "Sdk/Frontdoor/ExtractionResult.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Mintworks/TranscoderModel.h"

namespace Ordane {
namespace Testing {

// An MP4 preset (H.264 then AAC, both at a constant bitrate) of that id, or with audio alone when videoBitrate is 0.
TranscoderModel::PresetPtr Mp4Preset(const std::string& id, long long videoBitrate = 1000000,
                                     long long audioBitrate = 128000);
// An MP3 preset: one MP3 stream at 128 kbps, in a container that takes no subtitles.
TranscoderModel::PresetPtr Mp3Preset(const std::string& id);

// The analysis of a source of the given streams (video 320x240 at 25 fps and 800 kbps, audio stereo at 128 kbps,
// SubRip subtitles), 2 s long and 1000 bytes big.
Frontdoor::ExtractionResult SourceResult(const std::string& path, int video, int audio, int subtitles,
                                         long long durationUs = 2000000);
Frontdoor::ExtractionResult FailedResult(Frontdoor::ExtractionResult::Status status);

// What the scripted analyser answers for a path: a name holding "open_failed", "damaged" or "protected" fails so;
// "noav" has subtitles alone; ".srt" is one subtitle stream; "audio" one audio stream; anything else one video,
// two audio and one subtitle stream.
Frontdoor::ExtractionResult ScriptedAnswer(const std::string& path, const Core::Property& request);

// The cut entry (an item's global effect) that keeps the media from start to end (microseconds).
Core::Property CutEntry(avTime start, avTime end);

} // namespace Testing
} // namespace Ordane
