#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Rulebook/IPolicyEx.h"

namespace Ordane {
namespace Proc {

// The part of a source that is kept, counted from the media's start; avTimeNone leaves a side open.
struct StreamCut {
    avTime start = avTimeNone;
    avTime end = avTimeNone;
};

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

// One source of a joined output: its streams and the part of it that is kept (as ConversionRequest's).
struct ConversionSegment {
    std::vector<ConversionStream> videoStreams;
    std::vector<ConversionStream> audioStreams;
    avTime cutStart = avTimeNone;
    avTime cutEnd = avTimeNone;
};

// Everything one conversion needs, as plain values: the engine's item model builds it, the converter reads it.
struct ConversionRequest {
    // The output streams, in this order: video, audio, subtitles. The n-th video (audio) stream is encoded by the
    // preset's n-th video (audio) description, or by its last one; a preset without a video description makes an
    // audio file and takes no video stream. Subtitles from a separate file name that file; text subtitles go into
    // the container's text codec, and a subtitle stream (and the attached files of its source) that the container
    // cannot store is left out, logged at INFO.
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
    // The output as failures name it: the path the caller gives the file once complete; empty: outputPath.
    std::string outputName;
    // FFmpeg codec threads; 0 takes all cores.
    int threads = 0;
    // Deinterlaces interlaced video with the method (an FFmpeg deinterlacing filter's name: "yadif", "bwdif", ...).
    bool autoDeinterlace = true;
    std::string deinterlaceMethod = "yadif";
    // A join: the members are decoded and follow one another in the output, in list order, each scaled and
    // resampled to what the first one gives out (and, where their transfers differ, brought into the colour that
    // the first one and the preset decide: FilterGraphBuilder::JoinColour), with the captions and watermark above
    // over all of them. The streams, cut and subtitles above are then not read, and a join never copies. Every
    // member has as many video (audio) streams as the first, and there are two or more.
    bool join = false;
    std::vector<ConversionSegment> joinMembers;
    // The policies that pick each codec's decoder and encoder implementation (Overseer's, taken at the start of
    // the run); null: FFmpeg's own order with nothing disabled.
    boost::intrusive_ptr<const IPolicyEx> decoderPolicy;
    boost::intrusive_ptr<const IPolicyEx> encoderPolicy;
};

} // namespace Proc
} // namespace Ordane
