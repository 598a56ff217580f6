#pragma once

#include <string>

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// A stream of one source file: the file, the stream's place in it and its description as analysed (a
// MediaSourceInfo stream description: Conf::IFormatCodec tags, MediaSourceInfo::STREAM_INDEX and DURATION).
class StreamInfoEx : public StreamInfoBase {
public:
    // The stream's index among the source's streams, as libavformat numbers them.
    unsigned int GetIndex() const;
    // FFmpeg's codec name (Conf::IFormatCodec::TAG_CODEC_ID).
    std::string GetCodecName() const;
    // UTF-8 path of the file the stream comes from.
    const std::string& GetSourceFilePath() const { return m_sourcePath; }
    const Core::Property& GetFormatCodec() const { return m_description; }

protected:
    StreamInfoEx(const std::string& sourcePath, const Core::Property& description, TranscodingMode mode,
                 const EffectList& effects);
    StreamInfoEx(const StreamInfoEx&) = default;
    ~StreamInfoEx() override = default;

private:
    std::string m_sourcePath;
    Core::Property m_description;
};

} // namespace Frontdoor
} // namespace Ordane
