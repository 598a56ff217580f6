#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Proc {

// One source stream that goes into the output.
struct ConversionStream {
    // The files read one after the other as one input (a single file; a DVD title's VOB files in order), UTF-8
    // absolute paths.
    std::vector<std::string> sourceFiles;
    // The stream's index in that input, as libavformat numbers them.
    unsigned int streamIndex = 0;
    // The packets go to the output as they are, with no decoding or filtering.
    bool copy = false;
    // Filter descriptions of this stream, in order (IFilterResize, IFilterFrameRate, ...), applied after the preset's:
    // of each class the last one counts (FilterGraphBuilder).
    std::vector<Core::Property> effects;
};

// Everything one conversion needs, as plain values: the engine's item model builds it, the converter reads it.
struct ConversionRequest {
    // The output streams, in this order: video, audio, subtitles. The n-th video (audio) stream is encoded by the
    // preset's n-th video (audio) description, or by its last one; a preset without a video description makes an
    // audio file and takes no video stream. Subtitles from a separate file name that file; text subtitles go into
    // the container's text codec, and a subtitle stream the container cannot store fails the conversion.
    std::vector<ConversionStream> videoStreams;
    std::vector<ConversionStream> audioStreams;
    std::vector<ConversionStream> subtitleStreams;
    // The container and the encoders of the output (the item's effective preset).
    boost::intrusive_ptr<const Conf::IPreset> preset;
    // The only part of the sources that is kept, counted from the media's start; avTimeNone: from the start, to the
    // end. Encoded streams are cut exactly, copied ones at the key frame before the start; output times start at 0.
    avTime cutStart = avTimeNone;
    avTime cutEnd = avTimeNone;
    // The item's captions settings (ICaptionsSettings), drawn over the video; an empty node for none.
    Core::Property captions;
    // The picture file of the item's watermark stream (UTF-8 absolute path), which the IFilterWatermark description
    // of the video's effects lays over the video; empty for none.
    std::string watermarkPicture;
    // Where the file is written, exactly (the caller picks a temporary name and renames it).
    std::string outputPath;
    // FFmpeg codec threads; 0 takes all cores.
    int threads = 0;
    // Deinterlaces interlaced video with the method (an FFmpeg deinterlacing filter's name: "yadif", "bwdif", ...).
    bool autoDeinterlace = true;
    std::string deinterlaceMethod = "yadif";
};

} // namespace Proc
} // namespace Ordane
