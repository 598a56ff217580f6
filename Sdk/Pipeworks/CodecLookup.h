#pragma once

#include <string>
#include <vector>

#include "Sdk/Rulebook/IPolicyEx.h"

namespace Ordane {
namespace Proc {

// Which codec implementations this FFmpeg build has. An implementation FFmpeg marks experimental counts as
// missing: it refuses to open unless told to allow experiments, which the engine never does. Whether a hardware
// implementation finds its device is a separate probe. Safe on any thread.

// Whether FFmpeg has an encoder, or a decoder, of that FFmpeg name ("libx264", "h264").
bool IsEncoderAvailable(const std::string& implementation);
// The name ending of FFmpeg's OpenMAX IL wrappers ("h264_omx"), embedded-board coders without a hardware mark.
inline const std::string OPENMAX_IMPLEMENTATION_SUFFIX = "_omx";
bool IsDecoderAvailable(const std::string& implementation);

// The codec's implementations (Conf::GetFFCodecImplementations, in that order) that this build has and that
// implement the codec; throws Conf::ConfException for a codec id outside the codec table.
std::vector<std::string> GetAvailableEncoders(const std::string& codecId);
std::vector<std::string> GetAvailableDecoders(const std::string& codecId);

// Every implementation of the codec that this build has, hardware ones included, in FFmpeg's own order (its
// default one first); empty for a codec name FFmpeg does not know.
std::vector<std::string> GetEncoderImplementations(const std::string& codecId);
std::vector<std::string> GetDecoderImplementations(const std::string& codecId);

// Whether the implementation runs on a device (FFmpeg's hardware or hybrid coders, and the OpenMAX IL wrappers,
// which FFmpeg marks as neither), which a probe must find first.
bool IsHardwareEncoder(const std::string& implementation);
bool IsHardwareDecoder(const std::string& implementation);

// Whether the implementation works on this machine: a software one always; a hardware one when a device of a type
// it works with opens through FFmpeg's hwcontext (CUDA, Quick Sync, VAAPI on an Intel kernel driver's render node;
// none for the OpenMAX wrappers). Each device type is probed once per process, under a lock: safe on any thread.
bool IsEncoderUsable(const std::string& implementation);
bool IsDecoderUsable(const std::string& implementation);
// The device type (FFmpeg's hwcontext name: "cuda", "qsv", "vaapi") that a usable hardware implementation runs on
// here, the first of its types that the probe found; empty for a software implementation or one without a device.
std::string GetEncoderDevice(const std::string& implementation);
std::string GetDecoderDevice(const std::string& implementation);
// The kernel drivers of Intel's GPUs, whose VAAPI render nodes count as Intel hardware.
inline const std::vector<std::string> INTEL_KERNEL_DRIVERS = {"i915", "xe"};

// The implementations in the order the policy gives the codec: its custom order first (names outside the list are
// passed over), then the rest in the list's order, the disabled ones left out. A null policy keeps the list.
std::vector<std::string> OrderByPolicy(const std::string& codecId, const std::vector<std::string>& implementations,
                                       const IPolicyEx* policy);

} // namespace Proc
} // namespace Ordane
