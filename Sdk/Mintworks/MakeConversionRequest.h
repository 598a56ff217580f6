#pragma once

#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Pipeworks/ConversionRequest.h"

// How an item snapshot is handed to the pipeline. Safe on any thread.

// The item's enabled streams (a DVD's streams read from its title's VOB files, an added subtitle file's from that
// file; subtitles only when the preset's container stores them), its effective preset, its cut, its video effects
// (on the video streams), captions and watermark picture.
// The output path, the codec threads and the deinterlacing are the caller's. Throws Proc::TranscodingException
// for what cannot be converted: a stream of no single source, a DVD without title files, a cut that keeps nothing.
Ordane::Proc::ConversionRequest MakeConversionRequest(const ITranscoderDataItemInfo& item);

// The join of the members into the joined item's output: each member's streams and cut as above, in the order
// given, with the joined item's preset, captions and watermark picture. Throws as above.
Ordane::Proc::ConversionRequest MakeConversionRequest(const ITranscoderDataItemInfo& joined,
                                                      const std::vector<TranscoderDataItemInfo>& members);

// Microseconds the item's output lasts: its duration, or the part of it its cut keeps; 0 while unknown. Never
// throws.
Ordane::avTime ConvertedDuration(const ITranscoderDataItemInfo& item);
// The same of a source's duration (avTimeNone while unknown) and the item's global effects, which hold its cut.
Ordane::avTime ConvertedDuration(Ordane::avTime duration, const std::vector<Ordane::Core::Property>& globalEffects);
