#pragma once

#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// The lowest and highest bitrate (bits per second) that one output stream of a preset (its description, an
// IPreset::KEY_STREAM tree) is expected to have when made from the source stream:
// - a copied stream, or a codec without a bitrate of its own (lossless): the source's bitrate; PCM: its raw rate;
//   GIF: the output's pixels per second (its size and rate as below) at what its encoder writes per pixel;
// - TAG_BITRATE_MODE_CBR: TAG_BITRATE exactly;
// - TAG_BITRATE_MODE_CBR_AUTO: Proc::AutomaticVideoBitrate for the output's size and the frame rate the
//   description asks for, else the source's (video), or Proc::AutomaticAudioBitrate for the source's channels
//   (audio), as the encoder is given it; the encoder's rate control may stay up to AUTO_LOW_PERCENT below it.
// (0, 0) for a null source or when nothing is known. The preset tree is the whole preset (IPreset::GetProperty).
// Safe on any thread.
std::pair<long long, long long> CalculateBitrateRangeStream(const boost::intrusive_ptr<const StreamInfoBase>& source,
                                                            const Core::Property& presetTree,
                                                            const Core::Property& outputStream);

// The share of a chosen automatic bitrate that rate control may undershoot to, in percent.
constexpr long long AUTO_LOW_PERCENT = 75;

} // namespace Frontdoor
} // namespace Ordane
