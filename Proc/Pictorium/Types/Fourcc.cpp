/*
 * Answers which YUV chromas can stand in for a given one, and whether a chroma counts as YUV at
 * all. The tables are built at compile time: a few base lists are written out and the others are
 * spliced from them by Join, then gathered in kFallbacks. A fallback query scans the first entries
 * of those lists and returns a pointer into the matching one, so nothing is allocated and callers
 * own nothing. The YUV test scans a separate flat table.
 */
#include "Proc/Pictorium/Types/Fourcc.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace Ordane {
namespace Proc {

namespace {

// The longest list has 19 chromas; the rest of every list is 0.
typedef std::array<vlc_fourcc_t, 20> FallbackList;

// head, then tail from its entry `from` on.
constexpr FallbackList Join(std::initializer_list<vlc_fourcc_t> head, const FallbackList& tail, vlc_fourcc_t from)
{
    // Zero-filling gives the list its terminator: the longest result is 2 + 17 = 19 entries, which
    // leaves the last of the 20 slots 0.
    FallbackList list{};
    std::size_t size = 0;
    for (const vlc_fourcc_t fourcc : head)
        list[size++] = fourcc;
    std::size_t at = 0;
    // `from` must occur in the tail. If it does not, the index runs past the array, and since the
    // calls here initialise constexpr objects, that stops the build.
    while (tail[at] != from)
        ++at;
    while (tail[at] != 0)
        list[size++] = tail[at++];
    return list;
}

// Ordered by closeness to 4:2:0: the 4:2:0 chromas come first, then 4:2:2, 4:4:4, 4:4:0, 4:1:1 and
// 4:1:0. The 17 entries leave three zeros at the end.
constexpr FallbackList kYV12 = {
    VLC_CODEC_YV12, VLC_CODEC_I420, VLC_CODEC_J420, VLC_CODEC_I422, VLC_CODEC_J422, VLC_CODEC_YUYV,
    VLC_CODEC_YVYU, VLC_CODEC_UYVY, VLC_CODEC_VYUY, VLC_CODEC_I444, VLC_CODEC_J444, VLC_CODEC_I440,
    VLC_CODEC_J440, VLC_CODEC_I411, VLC_CODEC_I410, VLC_CODEC_YVU9, VLC_CODEC_Y211};
// The head names the same three chromas that kYV12 holds before I422, only reordered, so the
// result again has 17 entries with none lost or doubled. Keep the head and the skipped part in
// step when either changes.
constexpr FallbackList kI420 = Join({VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420}, kYV12, VLC_CODEC_I422);
constexpr FallbackList kJ420 = Join({VLC_CODEC_J420, VLC_CODEC_I420, VLC_CODEC_YV12}, kYV12, VLC_CODEC_I422);
constexpr FallbackList kI422 = {
    VLC_CODEC_I422, VLC_CODEC_J422, VLC_CODEC_YUYV, VLC_CODEC_YVYU, VLC_CODEC_UYVY, VLC_CODEC_VYUY,
    VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420, VLC_CODEC_I444, VLC_CODEC_J444, VLC_CODEC_I440,
    VLC_CODEC_J440, VLC_CODEC_I411, VLC_CODEC_I410, VLC_CODEC_YVU9, VLC_CODEC_Y211};
constexpr FallbackList kJ422 = Join({VLC_CODEC_J422, VLC_CODEC_I422}, kI422, VLC_CODEC_YUYV);
constexpr FallbackList kI444 = {
    VLC_CODEC_I444, VLC_CODEC_J444, VLC_CODEC_I422, VLC_CODEC_J422, VLC_CODEC_YUYV, VLC_CODEC_YVYU,
    VLC_CODEC_UYVY, VLC_CODEC_VYUY, VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420, VLC_CODEC_I440,
    VLC_CODEC_J440, VLC_CODEC_I411, VLC_CODEC_I410, VLC_CODEC_YVU9, VLC_CODEC_Y211};
constexpr FallbackList kJ444 = Join({VLC_CODEC_J444, VLC_CODEC_I444}, kI444, VLC_CODEC_I422);
constexpr FallbackList kI440 = {
    VLC_CODEC_I440, VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420, VLC_CODEC_I422, VLC_CODEC_J422,
    VLC_CODEC_I444, VLC_CODEC_J444, VLC_CODEC_YUYV, VLC_CODEC_YVYU, VLC_CODEC_UYVY, VLC_CODEC_VYUY,
    VLC_CODEC_I411, VLC_CODEC_I410, VLC_CODEC_YVU9, VLC_CODEC_Y211};
// The first four entries are the packed 4:2:2 orders. The YVYU, UYVY and VYUY lists put their own
// order of these four in front and continue here from I422.
constexpr FallbackList kYUYV = {
    VLC_CODEC_YUYV, VLC_CODEC_YVYU, VLC_CODEC_UYVY, VLC_CODEC_VYUY, VLC_CODEC_I422, VLC_CODEC_J422,
    VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420, VLC_CODEC_I444, VLC_CODEC_J444, VLC_CODEC_I440,
    VLC_CODEC_J440, VLC_CODEC_I411, VLC_CODEC_I410, VLC_CODEC_YVU9, VLC_CODEC_Y211};

// Each list starts with the chroma it belongs to; searched in this order.
constexpr FallbackList kFallbacks[] = {
    kYV12,
    kI420,
    Join({VLC_CODEC_I420_9L, VLC_CODEC_I420_9B}, kI420, VLC_CODEC_I420),
    Join({VLC_CODEC_I420_9B, VLC_CODEC_I420_9L}, kI420, VLC_CODEC_I420),
    Join({VLC_CODEC_I420_10L, VLC_CODEC_I420_10B}, kI420, VLC_CODEC_I420),
    Join({VLC_CODEC_I420_10B, VLC_CODEC_I420_10L}, kI420, VLC_CODEC_I420),
    kJ420,
    kI422,
    Join({VLC_CODEC_I422_9L, VLC_CODEC_I422_9B}, kI422, VLC_CODEC_I422),
    Join({VLC_CODEC_I422_9B, VLC_CODEC_I422_9L}, kI422, VLC_CODEC_I422),
    Join({VLC_CODEC_I422_10L, VLC_CODEC_I422_10B}, kI422, VLC_CODEC_I422),
    Join({VLC_CODEC_I422_10B, VLC_CODEC_I422_10L}, kI422, VLC_CODEC_I422),
    kJ422,
    kI444,
    kJ444,
    Join({VLC_CODEC_I444_9L, VLC_CODEC_I444_9B}, kI444, VLC_CODEC_I444),
    Join({VLC_CODEC_I444_9B, VLC_CODEC_I444_9L}, kI444, VLC_CODEC_I444),
    Join({VLC_CODEC_I444_10L, VLC_CODEC_I444_10B}, kI444, VLC_CODEC_I444),
    Join({VLC_CODEC_I444_10B, VLC_CODEC_I444_10L}, kI444, VLC_CODEC_I444),
    kI440,
    kYUYV,
    Join({VLC_CODEC_YVYU, VLC_CODEC_YUYV, VLC_CODEC_UYVY, VLC_CODEC_VYUY}, kYUYV, VLC_CODEC_I422),
    Join({VLC_CODEC_UYVY, VLC_CODEC_VYUY, VLC_CODEC_YUYV, VLC_CODEC_YVYU}, kYUYV, VLC_CODEC_I422),
    Join({VLC_CODEC_VYUY, VLC_CODEC_UYVY, VLC_CODEC_YUYV, VLC_CODEC_YVYU}, kYUYV, VLC_CODEC_I422),
};

// Holds exactly the chromas that occur in the fallback lists, so each entry of a returned list
// also passes vlc_fourcc_IsYUV. There is no 0 at the end; the loop takes its bounds from the
// array.
constexpr vlc_fourcc_t kYUV[] = {
    VLC_CODEC_I410,     VLC_CODEC_I420,     VLC_CODEC_J420,     VLC_CODEC_I440,     VLC_CODEC_J440,
    VLC_CODEC_Y211,     VLC_CODEC_I411,     VLC_CODEC_YV12,     VLC_CODEC_I422,     VLC_CODEC_J422,
    VLC_CODEC_YUYV,     VLC_CODEC_I444,     VLC_CODEC_J444,     VLC_CODEC_YVU9,     VLC_CODEC_I420_9B,
    VLC_CODEC_I422_9B,  VLC_CODEC_I444_9B,  VLC_CODEC_I420_10B, VLC_CODEC_I422_10B, VLC_CODEC_I444_10B,
    VLC_CODEC_I420_9L,  VLC_CODEC_I422_9L,  VLC_CODEC_I444_9L,  VLC_CODEC_I420_10L, VLC_CODEC_I422_10L,
    VLC_CODEC_I444_10L, VLC_CODEC_YVYU,     VLC_CODEC_VYUY,     VLC_CODEC_UYVY,
};

} // namespace

// The lookups below compare exact codes, so a code outside the tables still finds no match after
// passing through here.
vlc_fourcc_t vlc_fourcc_GetCodec(int, vlc_fourcc_t fourcc)
{
    return fourcc;
}

const vlc_fourcc_t* vlc_fourcc_GetYUVFallback(vlc_fourcc_t fourcc)
{
    // Bound by reference because the returned pointer must point into the static table; with a
    // copy it would dangle.
    for (const FallbackList& list : kFallbacks)
        if (list[0] == fourcc)
            return list.data();
    // Here the first entry is not the chroma asked for: I411, for example, gets I420, YV12, J420
    // and so on, with itself further down.
    return kI420.data();
}

bool vlc_fourcc_IsYUV(vlc_fourcc_t fourcc)
{
    for (const vlc_fourcc_t yuv : kYUV)
        if (yuv == fourcc)
            return true;
    return false;
}

} // namespace Proc
} // namespace Ordane
