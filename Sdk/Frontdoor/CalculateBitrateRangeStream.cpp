/*
 * Estimates an output stream's lowest and highest bitrate by going through the cases in order:
 * copied stream or no codec entry, codec without a bitrate mode, fixed bitrate, automatic bitrate.
 * The source's original codec description supplies size, rate, channels and sample rate, and the
 * output description may override size and rate. Numbers that are missing or of another type are
 * read as 0, which then carries through the products as "unknown". Nothing is kept between calls.
 */
#include "Sdk/Frontdoor/CalculateBitrateRangeStream.h"

#include <cctype>
#include <string>

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Pipeworks/AutomaticBitrate.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"

namespace Ordane {
namespace Frontdoor {

namespace {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Core::Property;


// A stored 0 and a missing or differently typed child look the same to the caller.
long long Int64Child(const Property& tree, const std::string& name)
{
    const Property* child = tree.FindChild(name);
    return child && child->GetType() == ptInt64 ? child->GetInt64() : 0;
}

// 0/1 stands for an unknown rate: the numerator tells, and the denominator stays fit for division.
Core::Ratio RatioChild(const Property& tree, const std::string& name)
{
    const Property* child = tree.FindChild(name);
    return child && child->GetType() == ptRatio ? child->GetRatio() : Core::Ratio{0, 1};
}

// A missing or unrecognised layout counts as stereo, so an estimate is not multiplied by zero
// channels.
int Channels(const Property& source)
{
    const Property* layout = source.FindChild(IFormatCodecAudio::TAG_LAYOUT);
    const int channels =
        layout ? Conf::GetNumberOfChannels(Conf::ChannelLayoutFromTextID(layout->GetString())) : 0;
    return channels > 0 ? channels : 2;
}

// Bits of one PCM sample from the codec's name ("pcm_s16le" 16); 0 for another codec.
long long PcmSampleBits(const std::string& codecId)
{
    if (codecId.rfind("pcm_", 0) != 0)
        return 0;
    std::string digits;
    // Only the first run of digits counts: in "s16le" the s is skipped, 16 is collected and the l
    // ends the loop, so later digits cannot join the number. A name without digits gives 0.
    for (char c : codecId.substr(4)) {
        // The cast is needed because std::isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (!digits.empty())
            break;
    }
    return digits.empty() ? 0 : std::stoll(digits);
}

// What the GIF encoder writes, in bits per pixel of each picture it is given: palette pictures compressed without
// loss, each only where it changed from the last, come to this much on moving pictures (from testsrc-like scenes
// to detailed ones); flat screen captures write less, film grain more.
const double kGifBitsPerPixelLow = 0.3;
const double kGifBitsPerPixelHigh = 2.0;

// The size and rate of the pictures the output stream gets from the source.
struct OutputPictures {
    long long width = 0;
    long long height = 0;
    Core::Ratio rate{0, 1};
};

OutputPictures PicturesOf(const Property& source, const Property& outputStream)
{
    OutputPictures pictures;
    pictures.width = Int64Child(source, IFormatCodecVideo::TAG_WIDTH);
    pictures.height = Int64Child(source, IFormatCodecVideo::TAG_HEIGHT);
    // Without a resize entry, or with both of its sides 0, the source's size stays.
    if (const Property* resize = outputStream.FindChild(Proc::IFilterResize::CLASS_ID)) {
        const long long w = Int64Child(*resize, IFormatCodecVideo::TAG_WIDTH);
        const long long h = Int64Child(*resize, IFormatCodecVideo::TAG_HEIGHT);
        // One side 0 follows the source's frame aspect.
        if (w > 0 && h > 0) {
            pictures.width = w;
            pictures.height = h;
        } else if (h > 0 && pictures.height > 0) {
            // The width must be worked out before the height is overwritten, as it needs the
            // source's height. A 1920x1080 source with a height of 720 gives 1920 * 720 / 1080 =
            // 1280; dividing first would lose the fraction.
            pictures.width = pictures.width * h / pictures.height;
            pictures.height = h;
        } else if (w > 0 && pictures.width > 0) {
            // Here the height comes first for the same reason: 1920x1080 with a width of 640 gives
            // 1080 * 640 / 1920 = 360.
            pictures.height = pictures.height * w / pictures.width;
            pictures.width = w;
        }
    }
    // The rate the description asks for, else the source's, as the conversion's frame-rate stage picks it.
    pictures.rate = RatioChild(source, IFormatCodecVideo::TAG_FPS);
    if (const Property* frameRate = outputStream.FindChild(Proc::IFilterFrameRate::CLASS_ID)) {
        const Core::Ratio asked = RatioChild(*frameRate, IFormatCodecVideo::TAG_FPS);
        if (asked.numerator > 0 && asked.denominator > 0)
            pictures.rate = asked;
    }
    return pictures;
}

long long AutoVideoBitrate(long long bitrate, const Property& source, const Property& outputStream)
{
    const OutputPictures pictures = PicturesOf(source, outputStream);
    return Proc::AutomaticVideoBitrate(bitrate, pictures.width, pictures.height, pictures.rate);
}

// (0, 0) while the source's size or rate is unknown.
std::pair<long long, long long> GifBitrates(const Property& source, const Property& outputStream)
{
    const OutputPictures pictures = PicturesOf(source, outputStream);
    // Keeps a zero denominator out of the division below. An unknown size needs no check, as it
    // makes the product 0.
    if (pictures.rate.numerator <= 0 || pictures.rate.denominator <= 0)
        return {0, 0};
    // The casts make the whole product floating point, so a rate such as 30000/1001 keeps its
    // fraction. 320x240 at 10 pictures per second is 768000 pixels, hence about 230400 to 1536000
    // bits per second.
    const double pixels = static_cast<double>(pictures.width) * static_cast<double>(pictures.height) *
                          pictures.rate.numerator / pictures.rate.denominator;
    return {static_cast<long long>(pixels * kGifBitsPerPixelLow), static_cast<long long>(pixels * kGifBitsPerPixelHigh)};
}

} // namespace

std::pair<long long, long long> CalculateBitrateRangeStream(const boost::intrusive_ptr<const StreamInfoBase>& source,
                                                            const Property&, const Property& outputStream)
{
    if (!source)
        return {0, 0};
    const Property original = GetOriginalFormatCodec(source);
    const long long sourceBitrate = Int64Child(original, IFormatCodec::TAG_BITRATE);
    // The source's kind decides which codec entry is looked up in the output description.
    const bool isVideo = original.GetName() == IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO;
    const Property* codec = outputStream.FindChild(isVideo ? Conf::IPreset::KEY_FILTER_VIDEO_CODEC
                                                           : Conf::IPreset::KEY_FILTER_AUDIO_CODEC);
    // A description without the codec entry for this kind is treated like a copy.
    if (source->GetTranscodingMode() == StreamInfoBase::TRANSCODING_MODE_COPY || !codec)
        return {sourceBitrate, sourceBitrate};

    const Property* mode = codec->FindChild(IFormatCodec::TAG_BITRATE_MODE);
    const long long bitrate = Int64Child(*codec, IFormatCodec::TAG_BITRATE);
    if (!mode) {
        const Property* codecId = codec->FindChild(IFormatCodec::TAG_CODEC_ID);
        const long long sampleBits = codecId ? PcmSampleBits(codecId->GetString()) : 0;
        if (sampleBits > 0) {
            // PCM has a fixed size, so both ends are equal: 48000 Hz * 2 channels * 16 bits =
            // 1536000. An unknown sample rate gives 0.
            const long long raw =
                Int64Child(original, IFormatCodecAudio::TAG_SAMPLE_RATE) * Channels(original) * sampleBits;
            return {raw, raw};
        }
        if (isVideo && codecId && codecId->GetString() == "gif")
            return GifBitrates(original, outputStream);
        return {sourceBitrate, sourceBitrate};
    }
    // Any mode other than the automatic one is taken as exact.
    if (mode->GetString() != IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)
        return {bitrate, bitrate};
    const long long estimate = isVideo ? AutoVideoBitrate(bitrate, original, outputStream)
                                       : Proc::AutomaticAudioBitrate(bitrate, Channels(original));
    // Multiplying before dividing matters in integers, since 75 / 100 alone would be 0. An
    // estimate of 8000000 gives the range 6000000 to 8000000.
    return {estimate * AUTO_LOW_PERCENT / 100, estimate};
}

} // namespace Frontdoor
} // namespace Ordane
