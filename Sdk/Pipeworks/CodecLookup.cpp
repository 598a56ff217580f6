/*
 * Looks up codec implementations in FFmpeg and decides whether they can be used. Public functions
 * resolve a name to an AVCodec and hand it to shared helpers, so encoders and decoders follow the
 * same rules. There are two levels: being in the build and not experimental, which needs no
 * device, and working here, which for hardware means opening a device. Probe results are kept for
 * the life of the process behind a mutex, the one state held here.
 */
#include "Sdk/Pipeworks/CodecLookup.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <boost/algorithm/string/predicate.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/hwcontext.h>
}

#include "Sdk/Dialset/FFCodecs.h"
#include "Sdk/Pipeworks/FFmpegLog.h"

namespace Ordane {
namespace Proc {

namespace {

// Accepts null, which FFmpeg's find functions return for an unknown name, so callers pass their
// results on unchecked.
bool IsUsable(const AVCodec* implementation)
{
    return implementation && !(implementation->capabilities & AV_CODEC_CAP_EXPERIMENTAL);
}

// Compares by the codec's descriptor name; the implementation's own name may differ, as libx264
// does from h264. The implementation must not be null.
bool Implements(const AVCodec* implementation, const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get(implementation->id);
    return codec && codecId == codec->name;
}

std::vector<std::string> Available(const std::string& codecId, const std::vector<std::string>& names,
                                   const AVCodec* (*find)(const char*))
{
    std::vector<std::string> available;
    for (const std::string& name : names) {
        const AVCodec* implementation = find(name.c_str());
        // IsUsable must come first, as it rejects the null that Implements would dereference.
        if (IsUsable(implementation) && Implements(implementation, codecId))
            available.push_back(name);
    }
    return available;
}

// Walks all of FFmpeg's registered codecs instead of a table of names; kind selects encoders or
// decoders.
std::vector<std::string> Implementations(const std::string& codecId, int (*kind)(const AVCodec*))
{
    std::vector<std::string> names;
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    if (!codec)
        return names;
    void* state = nullptr;
    while (const AVCodec* implementation = av_codec_iterate(&state)) {
        if (implementation->id == codec->id && kind(implementation) && IsUsable(implementation))
            names.push_back(implementation->name);
    }
    return names;
}

bool IsHardware(const AVCodec* implementation)
{
    if (!implementation)
        return false;
    // The name suffix catches wrappers that carry neither capability flag.
    return (implementation->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_HYBRID)) ||
           boost::algorithm::ends_with(implementation->name, OPENMAX_IMPLEMENTATION_SUFFIX);
}

// Opens the default device of the type and closes it at once; just the success counts. The options
// stay the caller's to free.
bool OpensDevice(AVHWDeviceType type, AVDictionary* options)
{
    AVBufferRef* device = nullptr;
    const ExpectedFFmpegFailures probing;
    const int error = av_hwdevice_ctx_create(&device, type, nullptr, options, 0);
    // Harmless after a failure, when device is still null.
    av_buffer_unref(&device);
    return error >= 0;
}

bool ProbeDevice(AVHWDeviceType type)
{
    if (type != AV_HWDEVICE_TYPE_VAAPI)
        return OpensDevice(type, nullptr);
    // VAAPI also runs on other vendors' GPUs, which the Intel options do not stand for.
    for (const std::string& driver : INTEL_KERNEL_DRIVERS) {
        // A fresh dictionary for each driver, freed on both outcomes before the result is looked
        // at.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "kernel_driver", driver.c_str(), 0);
        const bool found = OpensDevice(type, options);
        av_dict_free(&options);
        if (found)
            return true;
    }
    return false;
}

// Probes each device type once per process.
bool IsDeviceAvailable(AVHWDeviceType type)
{
    static std::mutex mutex;
    static std::map<AVHWDeviceType, bool> found;
    // Held during the probe too, so a second thread asking meanwhile waits for the answer instead
    // of probing again.
    std::lock_guard<std::mutex> lock(mutex);
    const auto known = found.find(type);
    if (known != found.end())
        return known->second;
    // Failures are remembered as well: a device that appears later is not noticed until the
    // process restarts.
    return found[type] = ProbeDevice(type);
}

// A hardware implementation works when one of the device types it can be given opens: the first such type, else
// AV_HWDEVICE_TYPE_NONE.
AVHWDeviceType FoundDevice(const AVCodec* implementation)
{
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(implementation, i);
        if (!config)
            return AV_HWDEVICE_TYPE_NONE;
        // Configurations that take neither a device nor a frames context are passed over, since an
        // opened device says nothing about them.
        const int methods = AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX | AV_CODEC_HW_CONFIG_METHOD_HW_FRAMES_CTX;
        if ((config->methods & methods) && IsDeviceAvailable(config->device_type))
            return config->device_type;
    }
}

// The order matters: IsUsable rules out null before FoundDevice reads the implementation, and
// software never reaches a probe. Hardware without a device configuration counts as unusable.
bool IsUsableHere(const AVCodec* implementation)
{
    return IsUsable(implementation) &&
           (!IsHardware(implementation) || FoundDevice(implementation) != AV_HWDEVICE_TYPE_NONE);
}

std::string DeviceOf(const AVCodec* implementation)
{
    if (!IsUsable(implementation) || !IsHardware(implementation))
        return std::string();
    // FFmpeg has no name for AV_HWDEVICE_TYPE_NONE and returns null, which becomes the empty
    // string.
    const char* name = av_hwdevice_get_type_name(FoundDevice(implementation));
    return name ? name : "";
}

} // namespace

bool IsEncoderAvailable(const std::string& implementation)
{
    return IsUsable(avcodec_find_encoder_by_name(implementation.c_str()));
}

bool IsDecoderAvailable(const std::string& implementation)
{
    return IsUsable(avcodec_find_decoder_by_name(implementation.c_str()));
}

std::vector<std::string> GetAvailableEncoders(const std::string& codecId)
{
    // Starts from the codec table's names, so an implementation that the table does not list is
    // left out even if the build has it.
    return Available(codecId, Conf::GetFFCodecImplementations(codecId).encoders, &avcodec_find_encoder_by_name);
}

std::vector<std::string> GetAvailableDecoders(const std::string& codecId)
{
    return Available(codecId, Conf::GetFFCodecImplementations(codecId).decoders, &avcodec_find_decoder_by_name);
}

std::vector<std::string> GetEncoderImplementations(const std::string& codecId)
{
    // Asks FFmpeg itself, so the codec table plays no part and an unknown codec gives an empty
    // list.
    return Implementations(codecId, &av_codec_is_encoder);
}

std::vector<std::string> GetDecoderImplementations(const std::string& codecId)
{
    return Implementations(codecId, &av_codec_is_decoder);
}

bool IsHardwareEncoder(const std::string& implementation)
{
    return IsHardware(avcodec_find_encoder_by_name(implementation.c_str()));
}

bool IsHardwareDecoder(const std::string& implementation)
{
    return IsHardware(avcodec_find_decoder_by_name(implementation.c_str()));
}

bool IsEncoderUsable(const std::string& implementation)
{
    // May block while a device is probed for the first time, unlike IsEncoderAvailable.
    return IsUsableHere(avcodec_find_encoder_by_name(implementation.c_str()));
}

bool IsDecoderUsable(const std::string& implementation)
{
    return IsUsableHere(avcodec_find_decoder_by_name(implementation.c_str()));
}

std::string GetEncoderDevice(const std::string& implementation)
{
    return DeviceOf(avcodec_find_encoder_by_name(implementation.c_str()));
}

std::string GetDecoderDevice(const std::string& implementation)
{
    return DeviceOf(avcodec_find_decoder_by_name(implementation.c_str()));
}

// With a list of a, b, c, a custom order of c, x and b disabled, the result is c, a. A null policy
// returns the list as it is, duplicates included.
std::vector<std::string> OrderByPolicy(const std::string& codecId, const std::vector<std::string>& implementations,
                                       const IPolicyEx* policy)
{
    if (!policy)
        return implementations;
    std::vector<std::string> ordered;
    // Applies the same three tests in both passes: the name is in the list, not yet taken and not
    // disabled. The second pass can therefore offer the whole list again without repeating the
    // custom names.
    const auto take = [&](const std::string& name) {
        const bool listed = std::find(implementations.begin(), implementations.end(), name) != implementations.end();
        if (listed && std::find(ordered.begin(), ordered.end(), name) == ordered.end() &&
            !policy->IsImplementationDisabled(codecId, name))
            ordered.push_back(name);
    };
    for (const std::string& name : policy->GetCustomImplementationListOrder(codecId))
        take(name);
    for (const std::string& name : implementations)
        take(name);
    return ordered;
}

} // namespace Proc
} // namespace Ordane
