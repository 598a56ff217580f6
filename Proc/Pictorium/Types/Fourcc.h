#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

// Four characters of a chroma or codec code, the first one in the lowest byte ("I420" is 0x30323449).
typedef std::uint32_t vlc_fourcc_t;

constexpr vlc_fourcc_t VLC_FOURCC(char a, char b, char c, char d)
{
    return static_cast<vlc_fourcc_t>(static_cast<unsigned char>(a)) |
           static_cast<vlc_fourcc_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<vlc_fourcc_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<vlc_fourcc_t>(static_cast<unsigned char>(d)) << 24;
}

// Planar YUV, 8 bits.
constexpr vlc_fourcc_t VLC_CODEC_I410 = VLC_FOURCC('I', '4', '1', '0');
constexpr vlc_fourcc_t VLC_CODEC_YVU9 = VLC_FOURCC('Y', 'V', 'U', '9');
constexpr vlc_fourcc_t VLC_CODEC_I411 = VLC_FOURCC('I', '4', '1', '1');
constexpr vlc_fourcc_t VLC_CODEC_I420 = VLC_FOURCC('I', '4', '2', '0');
constexpr vlc_fourcc_t VLC_CODEC_YV12 = VLC_FOURCC('Y', 'V', '1', '2');
constexpr vlc_fourcc_t VLC_CODEC_J420 = VLC_FOURCC('J', '4', '2', '0');
constexpr vlc_fourcc_t VLC_CODEC_NV12 = VLC_FOURCC('N', 'V', '1', '2');
constexpr vlc_fourcc_t VLC_CODEC_NV21 = VLC_FOURCC('N', 'V', '2', '1');
constexpr vlc_fourcc_t VLC_CODEC_I422 = VLC_FOURCC('I', '4', '2', '2');
constexpr vlc_fourcc_t VLC_CODEC_J422 = VLC_FOURCC('J', '4', '2', '2');
constexpr vlc_fourcc_t VLC_CODEC_I440 = VLC_FOURCC('I', '4', '4', '0');
constexpr vlc_fourcc_t VLC_CODEC_J440 = VLC_FOURCC('J', '4', '4', '0');
constexpr vlc_fourcc_t VLC_CODEC_I444 = VLC_FOURCC('I', '4', '4', '4');
constexpr vlc_fourcc_t VLC_CODEC_J444 = VLC_FOURCC('J', '4', '4', '4');
constexpr vlc_fourcc_t VLC_CODEC_YUVA = VLC_FOURCC('Y', 'U', 'V', 'A');
// Planar YUV, 9 and 10 bits in 16-bit samples, little (L) and big (B) endian.
constexpr vlc_fourcc_t VLC_CODEC_I420_9L = VLC_FOURCC('I', '0', '9', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I420_9B = VLC_FOURCC('I', '0', '9', 'B');
constexpr vlc_fourcc_t VLC_CODEC_I420_10L = VLC_FOURCC('I', '0', 'A', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I420_10B = VLC_FOURCC('I', '0', 'A', 'B');
constexpr vlc_fourcc_t VLC_CODEC_I422_9L = VLC_FOURCC('I', '2', '9', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I422_9B = VLC_FOURCC('I', '2', '9', 'B');
constexpr vlc_fourcc_t VLC_CODEC_I422_10L = VLC_FOURCC('I', '2', 'A', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I422_10B = VLC_FOURCC('I', '2', 'A', 'B');
constexpr vlc_fourcc_t VLC_CODEC_I444_9L = VLC_FOURCC('I', '4', '9', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I444_9B = VLC_FOURCC('I', '4', '9', 'B');
constexpr vlc_fourcc_t VLC_CODEC_I444_10L = VLC_FOURCC('I', '4', 'A', 'L');
constexpr vlc_fourcc_t VLC_CODEC_I444_10B = VLC_FOURCC('I', '4', 'A', 'B');
// Packed YUV.
constexpr vlc_fourcc_t VLC_CODEC_YUYV = VLC_FOURCC('Y', 'U', 'Y', '2');
constexpr vlc_fourcc_t VLC_CODEC_YVYU = VLC_FOURCC('Y', 'V', 'Y', 'U');
constexpr vlc_fourcc_t VLC_CODEC_UYVY = VLC_FOURCC('U', 'Y', 'V', 'Y');
constexpr vlc_fourcc_t VLC_CODEC_VYUY = VLC_FOURCC('V', 'Y', 'U', 'Y');
constexpr vlc_fourcc_t VLC_CODEC_Y211 = VLC_FOURCC('Y', '2', '1', '1');
// Palettes, grey and RGB.
constexpr vlc_fourcc_t VLC_CODEC_RGB8 = VLC_FOURCC('R', 'G', 'B', '8');
constexpr vlc_fourcc_t VLC_CODEC_GREY = VLC_FOURCC('G', 'R', 'E', 'Y');
constexpr vlc_fourcc_t VLC_CODEC_YUVP = VLC_FOURCC('Y', 'U', 'V', 'P');
constexpr vlc_fourcc_t VLC_CODEC_RGBP = VLC_FOURCC('R', 'G', 'B', 'P');
constexpr vlc_fourcc_t VLC_CODEC_RGB12 = VLC_FOURCC('R', 'V', '1', '2');
constexpr vlc_fourcc_t VLC_CODEC_RGB15 = VLC_FOURCC('R', 'V', '1', '5');
constexpr vlc_fourcc_t VLC_CODEC_RGB16 = VLC_FOURCC('R', 'V', '1', '6');
constexpr vlc_fourcc_t VLC_CODEC_RGBT = VLC_FOURCC('R', 'G', 'B', 'T');
constexpr vlc_fourcc_t VLC_CODEC_ARGB16 = VLC_FOURCC('A', 'V', '1', '6');
constexpr vlc_fourcc_t VLC_CODEC_RGB24 = VLC_FOURCC('R', 'V', '2', '4');
constexpr vlc_fourcc_t VLC_CODEC_RGB32 = VLC_FOURCC('R', 'V', '3', '2');
constexpr vlc_fourcc_t VLC_CODEC_RGBA = VLC_FOURCC('R', 'G', 'B', 'A');
// A subpicture region of text, which has no picture.
constexpr vlc_fourcc_t VLC_CODEC_TEXT = VLC_FOURCC('T', 'E', 'X', 'T');

// The fourcc unchanged: no aliases are resolved. The category is not used.
vlc_fourcc_t vlc_fourcc_GetCodec(int category, vlc_fourcc_t fourcc);

// The 0-terminated list of YUV chromas to try instead of this one, best first, starting with the chroma itself;
// a chroma without its own list gets the I420 list.
const vlc_fourcc_t* vlc_fourcc_GetYUVFallback(vlc_fourcc_t fourcc);

// Whether the chroma is one of the YUV chromas the display converts in its fragment program (NV12 and YUVA are
// not).
bool vlc_fourcc_IsYUV(vlc_fourcc_t fourcc);

} // namespace Proc
} // namespace Ordane
