#pragma once

#include <cstddef>

#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"

// How many items a run converts at once and how many codec threads each one gets: the one rule of the engine, which
// TranscodingRun reads for each item it starts. Pure functions, any thread.
//
// The figures behind it (bench/conversion on 15 cores, libx264 at the preset's bitrate, FFmpeg's AAC):
// - one 1280x720 conversion alone keeps about 6 cores busy (14.6 s of processor time in 2.5 s): x264's frame
//   threads wait on each other, more so the fewer rows a picture has; three such items at a time took 0.56x the
//   time of one after another;
// - one 1920x1080 conversion keeps about 8 busy and holds the most pictures in memory: alone, with every core, it
//   is as fast as ffmpeg;
// - an audio-only item keeps about one core busy (its encoders have no threads of their own).
// So an item keeps cores busy in proportion to its pixels (CORES_BUSY_AT_HD at HD_PIXELS, one at least); as many
// items run at once as fill the cores, rounded to the nearest (a little oversubscription costs less than idle
// cores), pictures larger than HD_PIXELS alone, never more than MAX_ITEMS_AT_ONCE; the cores are split evenly
// between the items that run at once.
class ConcurrencyRule {
public:
    struct Share {
        // At most this many items run while this one does, itself included.
        std::size_t itemsAtOnce = 1;
        // Its FFmpeg codec threads; 0: FFmpeg picks them for all cores.
        int codecThreads = 1;
    };

    static constexpr long long HD_PIXELS = 1280LL * 720;
    static constexpr double CORES_BUSY_AT_HD = 6.0;
    // Memory stays bounded: each conversion holds its own queues of packets and pictures.
    static constexpr std::size_t MAX_ITEMS_AT_ONCE = 8;

    // Settings::enableMultiCoreSupport off: one item at a time with one codec thread.
    static Share Single();
    // An item of EncodedPixels pixels in a run of that many items (a join is one); cores: of this machine, 0 counts
    // as one.
    static Share ForItem(long long pixels, std::size_t items, unsigned int cores);
    // That many items at once whatever they are (the tests' seam), the cores split between them.
    static Share Split(std::size_t itemsAtOnce, unsigned int cores);

    // The pixels of each picture the item encodes: of its largest enabled video stream that is not copied, at the
    // size the last resize of the preset's, the stream's or the item's effects gives it; 0 when it encodes no video.
    static long long EncodedPixels(const ITranscoderDataItemInfo& item);
};
