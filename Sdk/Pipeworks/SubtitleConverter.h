#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"

struct AVCodecContext;

namespace Ordane {
namespace Proc {

class MediaInput;
class MediaOutput;
class MediaPacket;

// Turns the packets of one text subtitle stream of a MediaInput into packets of another text subtitle codec (SubRip
// into the mov_text of MP4 files), keeping only what shows inside the kept interval, with times counted from its
// start. Output packet times are microseconds.
//
// Failures throw TranscodingException: DECODER_NOT_EXISTS or ENCODER_NOT_EXISTS when this build lacks one,
// SOURCE_FILE_IO_ERROR for a packet that does not decode, else TRANSCODING_EXCEPTION. One thread at a time.
class SubtitleConverter {
public:
    // start and end bound the kept interval (from the media's start); avTimeNone leaves that side open.
    SubtitleConverter(const MediaInput& input, int streamIndex, const std::string& codecId, avTime start, avTime end);
    ~SubtitleConverter();
    SubtitleConverter(const SubtitleConverter&) = delete;
    SubtitleConverter& operator=(const SubtitleConverter&) = delete;

    const std::string& GetCodecId() const { return m_codecId; }

    // Converts a packet of the stream; false when it gives nothing to show in the interval.
    bool Convert(const MediaPacket& source, MediaPacket& converted);

private:
    friend class MediaOutput;

    [[noreturn]] void Fail(const std::string& action, int error) const;

    const std::string m_codecId;
    const std::string m_sourceName;
    // The input's start, which the kept interval is counted from.
    const avTime m_inputStart;
    const avTime m_start;
    const avTime m_end;
    AVCodecContext* m_decoder = nullptr;
    AVCodecContext* m_encoder = nullptr;
    std::vector<std::uint8_t> m_buffer;  // what each event is encoded into
};

} // namespace Proc
} // namespace Ordane
