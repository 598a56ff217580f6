/*
 * Checks the chroma lookups: how a fourcc is packed, which plane layout belongs to it, which
 * fallbacks are listed for it and whether it counts as YUV. The table-driven tests walk
 * four-letter names, turned into codes by FourccText::Of. SCOPED_TRACE adds the current name to a
 * failure message, so a failing row can be told from the others.
 */
#include <string>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/ChromaDescription.h"
#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/tests/FourccText.h"

using namespace Ordane::Proc;

TEST(Chroma, FourccHoldsItsFirstCharacterInTheLowestByte)
{
    // The characters are 'I' 0x49, '4' 0x34, '2' 0x32 and '0' 0x30, so the last one lands in the
    // top byte.
    EXPECT_EQ(VLC_FOURCC('I', '4', '2', '0'), 0x30323449u);
    // J420 must stay itself and not be folded into I420.
    EXPECT_EQ(vlc_fourcc_GetCodec(0, VLC_CODEC_J420), VLC_CODEC_J420);
}

TEST(Chroma, DescriptionsFollowTheTableRowThatListsTheFourcc)
{
    // Plane 0 is whole except for Y211; planes 1 to plane count - 1 share one ratio.
    const struct {
        const char* fourcc;
        unsigned planes;
        unsigned plane0WidthDen;
        // Zero in rows with one plane, where the loop over the further planes never runs and these
        // are not compared.
        unsigned chromaWidthDen, chromaHeightNum, chromaHeightDen;
        // Bytes per stored unit and the bits used in it: RV32 takes 4 bytes with 24 bits, I0AB 2
        // bytes with 10. Y211 has 4-byte units at a quarter of the width, so 16 pixels take 4 x 4
        // = 16 bytes.
        unsigned pixelSize, pixelBits;
    } cases[] = {
        {"I420", 3, 1, 2, 1, 2, 1, 8},  {"J420", 3, 1, 2, 1, 2, 1, 8},  {"YV12", 3, 1, 2, 1, 2, 1, 8},
        {"I411", 3, 1, 4, 1, 1, 1, 8},  {"YVU9", 3, 1, 4, 1, 4, 1, 8},  {"NV21", 2, 1, 1, 1, 2, 1, 8},
        {"I422", 3, 1, 2, 1, 1, 1, 8},  {"J440", 3, 1, 1, 1, 2, 1, 8},  {"I444", 3, 1, 1, 1, 1, 1, 8},
        {"YUVA", 4, 1, 1, 1, 1, 1, 8},  {"I0AB", 3, 1, 2, 1, 2, 2, 10}, {"I09L", 3, 1, 2, 1, 2, 2, 9},
        {"I2AL", 3, 1, 2, 1, 1, 2, 10}, {"I49B", 3, 1, 1, 1, 1, 2, 9},  {"UYVY", 1, 1, 0, 0, 0, 2, 16},
        {"GREY", 1, 1, 0, 0, 0, 1, 8},  {"RV15", 1, 1, 0, 0, 0, 2, 15}, {"RV12", 1, 1, 0, 0, 0, 2, 12},
        {"AV16", 1, 1, 0, 0, 0, 2, 16}, {"RV24", 1, 1, 0, 0, 0, 3, 24}, {"RV32", 1, 1, 0, 0, 0, 4, 24},
        {"RGBA", 1, 1, 0, 0, 0, 4, 32}, {"Y211", 1, 4, 0, 0, 0, 4, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fourcc);
        const vlc_chroma_description_t* description = vlc_fourcc_GetChromaDescription(FourccText::Of(c.fourcc));
        // A missing description ends the whole test here, because the lines below would
        // dereference null.
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->plane_count, c.planes);
        EXPECT_EQ(description->p[0].w.num, 1u);
        EXPECT_EQ(description->p[0].w.den, c.plane0WidthDen);
        EXPECT_EQ(description->p[0].h.num, 1u);
        EXPECT_EQ(description->p[0].h.den, 1u);
        for (unsigned plane = 1; plane < c.planes; ++plane) {
            SCOPED_TRACE(plane);
            EXPECT_EQ(description->p[plane].w.num, 1u);
            EXPECT_EQ(description->p[plane].w.den, c.chromaWidthDen);
            EXPECT_EQ(description->p[plane].h.num, c.chromaHeightNum);
            EXPECT_EQ(description->p[plane].h.den, c.chromaHeightDen);
        }
        EXPECT_EQ(description->pixel_size, c.pixelSize);
        EXPECT_EQ(description->pixel_bits, c.pixelBits);
    }
}

TEST(Chroma, FourccsThatShareARowShareItsDescription)
{
    // Compares addresses: both codes must lead to the same table entry, not just to equal
    // contents.
    EXPECT_EQ(vlc_fourcc_GetChromaDescription(VLC_CODEC_J420), vlc_fourcc_GetChromaDescription(VLC_CODEC_I420));
    EXPECT_EQ(vlc_fourcc_GetChromaDescription(VLC_CODEC_RGBP), vlc_fourcc_GetChromaDescription(VLC_CODEC_RGB8));
}

TEST(Chroma, CodecsAndUnknownCodesHaveNoDescription)
{
    // The lower-case i420 shows that the lookup is case-sensitive.
    for (const char* fourcc : {"H264", "TEXT", "i420", "mp4a"}) {
        SCOPED_TRACE(fourcc);
        EXPECT_EQ(vlc_fourcc_GetChromaDescription(FourccText::Of(fourcc)), nullptr);
    }
    EXPECT_EQ(vlc_fourcc_GetChromaDescription(0), nullptr);
}

TEST(Chroma, YuvFallbackListsStartWithTheChromaAndEndWithZero)
{
    const std::string i420 = "I420 YV12 J420 I422 J422 YUY2 YVYU UYVY VYUY I444 J444 I440 J440 I411 I410 YVU9 Y211";
    const std::string i422 = "I422 J422 YUY2 YVYU UYVY VYUY I420 YV12 J420 I444 J444 I440 J440 I411 I410 YVU9 Y211";
    const std::string i444 = "I444 J444 I422 J422 YUY2 YVYU UYVY VYUY I420 YV12 J420 I440 J440 I411 I410 YVU9 Y211";
    // The I422 list without its four packed codes, which the packed rows below put in front in
    // their own order; 4 + 13 codes make up the same 17.
    const std::string fromI422 = "I422 J422 I420 YV12 J420 I444 J444 I440 J440 I411 I410 YVU9 Y211";
    const struct {
        const char* fourcc;
        // Rows for 9 and 10 bit codes join a pair differing in the last letter to the 8-bit list
        // of the same subsampling, hence a string and not a literal.
        std::string list;
    } cases[] = {
        {"YV12", "YV12 I420 J420 I422 J422 YUY2 YVYU UYVY VYUY I444 J444 I440 J440 I411 I410 YVU9 Y211"},
        {"I420", i420},
        {"J420", "J420 I420 YV12 I422 J422 YUY2 YVYU UYVY VYUY I444 J444 I440 J440 I411 I410 YVU9 Y211"},
        {"I09L", "I09L I09B " + i420},
        {"I0AB", "I0AB I0AL " + i420},
        {"I422", i422},
        {"J422", "J422 I422 YUY2 YVYU UYVY VYUY I420 YV12 J420 I444 J444 I440 J440 I411 I410 YVU9 Y211"},
        {"I29B", "I29B I29L " + i422},
        {"I2AL", "I2AL I2AB " + i422},
        {"I444", i444},
        {"J444", "J444 I444 I422 J422 YUY2 YVYU UYVY VYUY I420 YV12 J420 I440 J440 I411 I410 YVU9 Y211"},
        {"I49L", "I49L I49B " + i444},
        {"I4AB", "I4AB I4AL " + i444},
        {"I440", "I440 I420 YV12 J420 I422 J422 I444 J444 YUY2 YVYU UYVY VYUY I411 I410 YVU9 Y211"},
        {"YUY2", "YUY2 YVYU UYVY VYUY " + fromI422},
        {"YVYU", "YVYU YUY2 UYVY VYUY " + fromI422},
        {"UYVY", "UYVY VYUY YUY2 YVYU " + fromI422},
        {"VYUY", "VYUY UYVY YUY2 YVYU " + fromI422},
        // Without a list of its own: the I420 list.
        {"NV12", i420},
        {"J440", i420},
        {"RGBA", i420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fourcc);
        EXPECT_EQ(FourccText::Names(vlc_fourcc_GetYUVFallback(FourccText::Of(c.fourcc))),
                  FourccText::Words(c.list));
    }
}

TEST(Chroma, YuvIsThePlanarAndPackedYuvTheDisplayConverts)
{
    for (const char* fourcc :
         {"I410", "I420", "J420", "I440", "J440", "Y211", "I411", "YV12", "I422", "J422", "YUY2", "I444", "J444",
          "YVU9", "I09B", "I29B", "I49B", "I0AB", "I2AB", "I4AB", "I09L", "I29L", "I49L", "I0AL", "I2AL", "I4AL",
          "YVYU", "VYUY", "UYVY"}) {
        SCOPED_TRACE(fourcc);
        EXPECT_TRUE(vlc_fourcc_IsYUV(FourccText::Of(fourcc)));
    }
    // A description does not make a code YUV here: NV21, YUVA and GREY have one in the table above
    // yet must be refused.
    for (const char* fourcc : {"NV12", "NV21", "YUVA", "YUVP", "GREY", "RV32", "RGBA", "H264"}) {
        SCOPED_TRACE(fourcc);
        EXPECT_FALSE(vlc_fourcc_IsYUV(FourccText::Of(fourcc)));
    }
}
