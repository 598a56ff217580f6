#pragma once

#include <string>

namespace Ordane {
namespace Core {

// The engine's message domain, "core" (Overseer::MESSAGE_DOMAIN). Its keys:
// - the interface locale ids of Languages.h, answering the language's own name in every interface language
//   (a language menu shows each language as its speakers write it);
// - FFmpeg's codec ids (AVCodecDescriptor::name: "h264", "aac", "subrip", ...);
// - FFmpeg's container format ids (AVInputFormat::name: "mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm", "mpegts", ...);
//   an id that FFmpeg gives both to a format and to a codec ("flac", "mp3", "h264", ...) has one text for both;
// - the format groups "video" (every video file) and "audio" (every audio file): the values of
//   IFormatFile::GROUP_ALL_VIDEO and GROUP_ALL_AUDIO, shown as the names of the file dialog's filters.
extern const std::string CORE_MESSAGE_DOMAIN;
// Language names keyed by the ISO 639-2 codes that media files carry, both the B and the T form where they differ
// ("ger" and "deu"), with "und" (undetermined) and "mul" (several languages).
extern const std::string LANGUAGES_MESSAGE_DOMAIN;

} // namespace Core
} // namespace Ordane
