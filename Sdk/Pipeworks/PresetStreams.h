#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Proc {

// How a conversion reads a preset's stream descriptions, shared by the converter and the lossless check.

// The descriptions of one stream type (Conf::IPreset::STREAM_TYPE_VIDEO, STREAM_TYPE_AUDIO), in order.
std::vector<Core::Property> StreamDescriptions(const Conf::IPreset& preset, const std::string& type);

// The description of the n-th output stream of a type: its own, or the last one when the preset has fewer; the
// list must not be empty.
const Core::Property& DescriptionFor(const std::vector<Core::Property>& descriptions, std::size_t n);

// The codec entry of a video or audio description.
const Core::Property& CodecOf(const Core::Property& description, bool video);

// The description's filter descriptions (its container children but the codec), then the stream's own effects.
std::vector<Core::Property> StreamFilters(const Core::Property& description, const ConversionStream& stream);

} // namespace Proc
} // namespace Ordane
