/*
 * Checks which codec implementations and muxers are reported as usable in the FFmpeg build the
 * tests run with. Single implementation names are asked for by direction, codec names are turned
 * into lists of implementations, and container names are tested for a muxer and for subtitle
 * support. The expected answers depend on that build, so one configured with other libraries can
 * change them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/FFCodecs.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/FormatLookup.h"

using namespace Ordane::Proc;

TEST(CodecLookupTest, TellsImplementationsOfThisBuildByDirection)
{
    // Names must match exactly: the upper-case and the empty name are simply unavailable in both
    // directions, not errors.
    const struct {
        std::string name;
        bool encoder, decoder;
    } cases[] = {
        {"libx264", true, false},
        {"h264", false, true},      // FFmpeg decodes H.264 itself and encodes it only through libraries
        {"aac", true, true},
        {"libmp3lame", true, false},
        {"mp3float", false, true},
        {"vorbis", false, true},    // the native encoder is experimental
        {"opus", false, true},
        {"libopus", true, true},
        {"H264", false, false},
        {"", false, false},
        {"no_such_codec", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEncoderAvailable(c.name), c.encoder);
        EXPECT_EQ(IsDecoderAvailable(c.name), c.decoder);
    }
}

TEST(CodecLookupTest, ACodecAnswersItsAvailableImplementationsInTableOrder)
{
    // The encoder list is compared whole, so its order counts too. A known codec without a usable
    // encoder, such as vc1, answers an empty list, whereas an unknown codec name throws.
    const struct {
        std::string codec;
        std::vector<std::string> encoders;
        std::string firstDecoder;
    } cases[] = {
        {"vorbis", {"libvorbis"}, "vorbis"},
        {"opus", {"libopus"}, "opus"},
        {"mp3", {"libmp3lame", "libshine"}, "mp3float"},
        {"vc1", {}, "vc1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        EXPECT_EQ(GetAvailableEncoders(c.codec), c.encoders);
        // Calling front() on an empty vector is undefined, so an empty answer has to end the test
        // first.
        ASSERT_FALSE(GetAvailableDecoders(c.codec).empty());
        EXPECT_EQ(GetAvailableDecoders(c.codec).front(), c.firstDecoder);
    }
    EXPECT_EQ(GetAvailableEncoders("h264").front(), "libx264");
    EXPECT_THROW(GetAvailableEncoders("no_such_codec"), Ordane::Conf::ConfException);
}

TEST(CodecLookupTest, EveryCodecOfTheTableThatHasEncodersHasOneInThisBuild)
{
    for (const auto& codec : Ordane::Conf::GetFFCodecsMap()) {
        SCOPED_TRACE(codec.first);
        // A codec listed without encoders is one that can only be read, so it is excused here. The
        // decoder check below has no such exception.
        if (!Ordane::Conf::GetFFCodecImplementations(codec.first).encoders.empty()) {
            EXPECT_FALSE(GetAvailableEncoders(codec.first).empty());
        }
        EXPECT_FALSE(GetAvailableDecoders(codec.first).empty());
    }
}

TEST(FormatLookupTest, OnlyAMuxerOfThatExactNameCounts)
{
    // A loose match would let the upper-case name and the comma lists through; only one whole name
    // in its own case may count.
    const struct {
        std::string name;
        bool available;
    } cases[] = {
        {"mp4", true},   {"matroska", true}, {"webm", true},     {"ipod", true}, {"asf", true},
        {"MP4", false},  {"mp4,mov", false}, {"mov,mp4", false}, {"", false},    {"no_such_format", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsMuxerAvailable(c.name), c.available);
    }
}

TEST(FormatLookupTest, SubtitlesGoOnlyIntoMuxersWithASubtitleEncoder)
{
    // A name that belongs to no muxer answers false, as a muxer without subtitles does, and does
    // not throw.
    const struct {
        std::string name;
        bool takesSubtitles;
    } cases[] = {
        {"mp4", true}, {"matroska", true}, {"mp3", false}, {"wav", false}, {"MP4", false}, {"no_such_format", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DoesMuxerTakeSubtitles(c.name), c.takesSubtitles);
    }
}
