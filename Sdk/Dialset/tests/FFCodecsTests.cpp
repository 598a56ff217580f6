/*
 * Checks the codec map against the FFmpeg build the tests are linked with. Each map entry must
 * name a real FFmpeg codec, and each decoder and encoder listed for it must exist in the build and
 * implement that codec. Further tests make sure the codecs that presets use can be encoded and
 * that unknown names are refused.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/FFCodecs.h"

using namespace Ordane::Conf;

namespace {

// Each name must be an implementation FFmpeg knows, of the given codec, in the given direction, listed once.
void ExpectImplementationsOf(const AVCodecDescriptor& codec, const std::vector<std::string>& names, bool encoders)
{
    std::set<std::string> seen;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        const AVCodec* implementation =
            encoders ? avcodec_find_encoder_by_name(name.c_str()) : avcodec_find_decoder_by_name(name.c_str());
        // The id is read through this pointer next, so a missing implementation ends the helper
        // here; the calling test goes on with its next list.
        ASSERT_NE(implementation, nullptr) << "unknown to this FFmpeg build";
        EXPECT_EQ(implementation->id, codec.id) << "implements " << avcodec_get_name(implementation->id);
    }
}

} // namespace

TEST(FFCodecsTest, EveryCodecAndImplementationIsFFmpegs)
{
    // An empty map would let the loop below pass without testing anything.
    ASSERT_FALSE(GetFFCodecsMap().empty());
    for (const auto& entry : GetFFCodecsMap()) {
        SCOPED_TRACE(entry.first);
        const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(entry.second.c_str());
        ASSERT_NE(codec, nullptr) << "no FFmpeg codec [" << entry.second << "]";
        // The key must be FFmpeg's exact codec name, not an alias or a name in another case.
        EXPECT_EQ(entry.first, codec->name);
        const FFCodecImplementations& implementations = GetFFCodecImplementations(entry.second);
        // Every codec in the map needs a decoder, while the encoder list may be empty: a codec can
        // be there for reading only.
        EXPECT_FALSE(implementations.decoders.empty());
        ExpectImplementationsOf(*codec, implementations.decoders, false);
        ExpectImplementationsOf(*codec, implementations.encoders, true);
    }
}

TEST(FFCodecsTest, EveryCodecThePresetsWriteIsThere)
{
    // The policies can only order and disable the implementations of codecs in the map.
    const char* expected[] = {"h264", "hevc", "vp8",  "vp9",    "mpeg4", "mpeg2video", "prores", "gif",
                              "mp3",  "aac",  "opus", "vorbis", "flac",  "pcm_s16le",  "ac3",    "wmav2"};
    for (const char* codec : expected) {
        SCOPED_TRACE(codec);
        const auto found = GetFFCodecsMap().find(codec);
        // Must stop the test on a miss, because the next line reads through the iterator.
        ASSERT_NE(found, GetFFCodecsMap().end());
        EXPECT_EQ(found->second, codec);
        // Presets write these codecs, so a decoder alone is not enough here.
        EXPECT_FALSE(GetFFCodecImplementations(codec).encoders.empty());
    }
}

TEST(FFCodecsTest, AnUnknownCodecNameThrowsNamingIt)
{
    // Only exact codec names count: "H264" differs in case, "h265" is another name for hevc, and
    // "libx264" is an encoder of h264 rather than a codec. For the empty name the message must
    // hold "[]".
    for (const std::string name : {"", "H264", "h265", "libx264"}) {
        SCOPED_TRACE(name);
        try {
            GetFFCodecImplementations(name);
            FAIL() << "found";
        } catch (const ConfException& e) {
            EXPECT_NE(std::string(e.what()).find("[" + name + "]"), std::string::npos) << e.what();
        }
    }
}
