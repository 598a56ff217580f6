/*
 * Drives OpenglDisplay against a RecordingGlProvider instead of a real GL: a test tells the
 * provider which extensions, limits, version or failures to show, then checks its log of calls and
 * its sets of live textures and programs. A display goes through a fixed order:
 * vout_display_opengl_New settles the chroma and loads the program, GetPool makes the textures,
 * Prepare uploads the planes and regions, Display draws and swaps, and Delete frees what is left.
 * The drawing steps run while the guard from LockContext is held. Tests that vary the GL build a
 * provider and a display for each table row, because log and objects add up over a provider's
 * life. In a GlCall, args holds the GL arguments by position, so args[2] of glTexImage2D is the
 * internal format.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/OpenGL/OpenglDisplay.h"
#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/Types/Subpicture.h"
#include "Proc/Pictorium/tests/FourccText.h"
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"

using namespace Ordane::Proc;
using Ordane::Testing::GlCall;
using Ordane::Testing::RecordingGlProvider;

namespace {

// With all three names the display can run the YUV program and keep textures at the exact plane
// size. The tables below leave a name out to force one fallback at a time.
const std::string allExtensions = "GL_ARB_multitexture GL_ARB_fragment_program GL_ARB_texture_non_power_of_two";

// The YUV program with the components that the second and third planes fill.
std::string Program(char second, char third)
{
    // The whole text is compared as one string, so the double spaces matter too. Coefficient[1]
    // multiplies src.y and coefficient[2] multiplies src.z, so swapping the two letters is all it
    // takes to read a picture whose Cr plane comes first: Program('y', 'z') is for I420,
    // Program('z', 'y') for YV12.
    return std::string("!!ARBfp1.0OPTION ARB_precision_hint_fastest;TEMP src;TEX src.x,  fragment.texcoord[0], "
                       "texture[0], 2D;TEX src.") +
           second + ", fragment.texcoord[1], texture[1], 2D;TEX src." + third +
           ", fragment.texcoord[2], texture[2], 2D;PARAM coefficient[4] = { program.local[0..3] };TEMP tmp;MAD  "
           "tmp.rgb,          src.xxxx, coefficient[0], coefficient[3];MAD  tmp.rgb,          src.yyyy, "
           "coefficient[1], tmp;MAD  result.color.rgb, src.zzzz, coefficient[2], tmp;END";
}

video_format_t Format(vlc_fourcc_t chroma, unsigned width, unsigned height)
{
    video_format_t format{};
    video_format_Setup(&format, chroma, static_cast<int>(width), static_cast<int>(height), 1, 1);
    return format;
}

// Counts by draining: pictures are taken until the pool answers null and are held meanwhile, since
// one given back inside the loop would be handed out again and the loop would not end. Afterwards
// all are released, so the pool is as full as before. A picture still held by the caller would be
// missing from the count.
int PoolSize(picture_pool_t* pool)
{
    std::vector<picture_t*> taken;
    for (picture_t* picture = picture_pool_Get(pool); picture != nullptr; picture = picture_pool_Get(pool))
        taken.push_back(picture);
    for (picture_t* picture : taken)
        picture_Release(picture);
    return static_cast<int>(taken.size());
}

// The members serve tests that need one ordinary GL. Where GL itself differs from row to row, the
// tests leave these members alone and build their own pair.
class VoutDisplayOpengl : public testing::Test {
protected:
    // A display over the recording provider, with its pool; the test holds the guard as the renderer does.
    vout_display_opengl_t* Open(video_format_t& format, const vlc_fourcc_t** regionChromas = nullptr)
    {
        // Called without the guard: the display takes the context itself here, which the tests
        // that expect CallsOutsideGuard() to be 0 rely on.
        vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, regionChromas, nullptr);
        if (vgl != nullptr) {
            const boost::shared_ptr<void> guard = gl.LockContext();
            // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
            // function that returns a pointer.
            EXPECT_NE(display.vout_display_opengl_GetPool(vgl, 1), nullptr);
        }
        return vgl;
    }

    // Uploads and draws one picture of the pool.
    void Show(vout_display_opengl_t* vgl, const video_format_t& source, subpicture_t* subpicture = nullptr)
    {
        // Held until the end of the function, so that upload, draw and swap happen under one lock
        // of the context.
        const boost::shared_ptr<void> guard = gl.LockContext();
        // Asks for the pool again instead of keeping a pointer to it; after Open this answers the
        // same pool with its single picture.
        picture_t* picture = picture_pool_Get(display.vout_display_opengl_GetPool(vgl, 1));
        // This leaves Show alone and not the calling test, which goes on after the failure has
        // been recorded.
        ASSERT_NE(picture, nullptr);
        display.vout_display_opengl_Prepare(vgl, picture, subpicture);
        display.vout_display_opengl_Display(vgl, &source);
        // The pool holds one picture, so without this release the next Show would find the pool
        // empty.
        picture_Release(picture);
    }

    // Declared before the display, which keeps a pointer to it: members are destroyed in reverse
    // order, so the provider outlives the display.
    RecordingGlProvider gl;
    OpenglDisplay display{&gl};
};

} // namespace

// Each row takes away one thing the YUV program needs, or offers another chroma, and then checks
// the whole outcome: the chroma written back, the textures made, the program text, and that Delete
// leaves no object. Three texture units are enough, one for each plane; with two the display falls
// back to RV32.
TEST_F(VoutDisplayOpengl, ConvertsYuvInTheProgramWhereGlHasOneAndOtherwiseDrawsRv32)
{
    struct Case {
        const char* label;
        std::string extensions;
        int textureUnits;
        // Null leaves all entry points in place. A name removes that one function although its
        // extension is still announced, so the extension string alone must not decide.
        const char* missingEntryPoint;
        const char* chroma;
        const char* chosen;
        GLint internalFormat;
        char second;  // the component the second plane fills; 0: no program
    };
    const std::string noProgram = "GL_ARB_multitexture GL_ARB_texture_non_power_of_two";
    const Case cases[] = {
        {"I420", allExtensions, 4, nullptr, "I420", "I420", GL_LUMINANCE, 'y'},
        {"J420", allExtensions, 4, nullptr, "J420", "J420", GL_LUMINANCE, 'y'},
        {"YV12 has Cr first", allExtensions, 4, nullptr, "YV12", "YV12", GL_LUMINANCE, 'z'},
        {"YVU9 falls back to I420", allExtensions, 4, nullptr, "YVU9", "I420", GL_LUMINANCE, 'y'},
        {"I422", allExtensions, 4, nullptr, "I422", "I422", GL_LUMINANCE, 'y'},
        {"three units", allExtensions, 3, nullptr, "I420", "I420", GL_LUMINANCE, 'y'},
        {"two units", allExtensions, 2, nullptr, "I420", "RV32", GL_RGBA, 0},
        {"no fragment program", noProgram, 4, nullptr, "I420", "RV32", GL_RGBA, 0},
        {"a longer name is another extension", noProgram + " GL_ARB_fragment_program_shadow", 4, nullptr, "I420",
         "RV32", GL_RGBA, 0},
        {"no multitexture", "GL_ARB_fragment_program GL_ARB_texture_non_power_of_two", 4, nullptr, "I420", "RV32",
         GL_RGBA, 0},
        {"no local parameters", allExtensions, 4, "glProgramLocalParameter4fvARB", "I420", "RV32", GL_RGBA, 0},
        {"no multitexture coordinates", allExtensions, 4, "glMultiTexCoord2fARB", "I420", "RV32", GL_RGBA, 0},
        {"NV12 is not converted", allExtensions, 4, nullptr, "NV12", "RV32", GL_RGBA, 0},
        {"RGBA", allExtensions, 4, nullptr, "RGBA", "RV32", GL_RGBA, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new provider for each row, so the counts of calls and live objects below belong to one
        // display.
        std::unique_ptr<RecordingGlProvider> provider(new RecordingGlProvider);
        provider->SetExtensions(c.extensions);
        provider->SetInteger(GL_MAX_TEXTURE_UNITS_ARB, c.textureUnits);
        if (c.missingEntryPoint != nullptr)
            provider->RemoveEntryPoint(c.missingEntryPoint);
        // Made after the provider has been set up, so the display meets the row's GL no matter
        // when it asks for it.
        OpenglDisplay glDisplay(provider.get());
        video_format_t format = Format(FourccText::Of(c.chroma), 64, 32);
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, nullptr, nullptr);
        ASSERT_NE(vgl, nullptr);
        // New writes its choice into the caller's format: YVU9 goes in and I420 comes out, while
        // width and height stay as they were. The caller has to supply pictures in the chroma that
        // comes out.
        EXPECT_EQ(FourccText::Name(format.i_chroma), c.chosen);
        EXPECT_EQ(format.i_width, 64u);
        EXPECT_EQ(format.i_height, 32u);
        // Zero marks the rows without a program. The masks then put red in the lowest byte, green
        // in the second and blue in the third, which on a little-endian machine is the byte order
        // R, G, B that a GL_RGBA upload of unsigned bytes reads.
        if (c.second == 0) {
            EXPECT_EQ(format.i_rmask, 0xffu);
            EXPECT_EQ(format.i_gmask, 0xff00u);
            EXPECT_EQ(format.i_bmask, 0xff0000u);
        }
        {
            // The textures are made when the pool is first asked for and not in New, so the
            // allocations checked next need this call.
            const boost::shared_ptr<void> guard = provider->LockContext();
            ASSERT_NE(glDisplay.vout_display_opengl_GetPool(vgl, 1), nullptr);
        }
        const std::vector<GlCall> allocations = provider->Calls("glTexImage2D");
        // RV32 is packed into a single texture, while the YUV chromas take one texture for each of
        // their three planes.
        ASSERT_EQ(allocations.size(), c.second == 0 ? 1u : 3u);
        for (const GlCall& allocation : allocations) {
            // Arguments 2, 6 and 7 of glTexImage2D are the internal format, the pixel format and
            // the type. The first two are expected to be the same here, as these rows all hold
            // 8-bit samples.
            EXPECT_EQ(allocation.args[2], c.internalFormat);
            EXPECT_EQ(allocation.args[6], c.internalFormat);
            EXPECT_EQ(allocation.args[7], GL_UNSIGNED_BYTE);
        }
        const std::vector<GlCall> programs = provider->Calls("glProgramStringARB");
        if (c.second == 0) {
            EXPECT_TRUE(programs.empty());
            EXPECT_TRUE(provider->LivePrograms().empty());
        } else {
            ASSERT_EQ(programs.size(), 1u);
            EXPECT_EQ(programs[0].args[0], GL_FRAGMENT_PROGRAM_ARB);
            EXPECT_EQ(programs[0].args[1], GL_PROGRAM_FORMAT_ASCII_ARB);
            // The third plane fills whichever of y and z the second leaves over: for YV12 the
            // second is z, so the third is y.
            EXPECT_EQ(programs[0].text, Program(c.second, c.second == 'y' ? 'z' : 'y'));
            EXPECT_EQ(provider->LivePrograms().size(), 1u);
        }
        glDisplay.vout_display_opengl_Delete(vgl);
        EXPECT_TRUE(provider->LiveTextures().empty());
        EXPECT_TRUE(provider->LivePrograms().empty());
    }
}

// Checks the texture sizes with and without support for arbitrary sizes, and that the drawn
// corners shrink to match. Without it, 720x576 takes a 1024x1024 luma texture and its 360x288
// chroma planes take 512x512, while 512x256 already fits and stays as it is. Either of two
// extension names, the ARB one or the APPLE one, is enough to keep the exact sizes.
TEST_F(VoutDisplayOpengl, WithoutNonPowerOfTwoTexturesThePlanesGetTheNextPowerOfTwo)
{
    struct Case {
        const char* extensions;
        unsigned width, height;
        GLsizei lumaWidth, lumaHeight, chromaWidth, chromaHeight;
        // Whether the display offers chromas for subpicture regions. It does so just in the rows
        // where textures of any size are allowed.
        bool regionChromas;
    };
    const Case cases[] = {
        {"GL_ARB_multitexture GL_ARB_fragment_program", 720, 576, 1024, 1024, 512, 512, false},
        {"GL_ARB_multitexture GL_ARB_fragment_program", 512, 256, 512, 256, 256, 128, false},
        {"GL_ARB_multitexture GL_ARB_fragment_program GL_ARB_texture_non_power_of_two", 720, 576, 720, 576, 360, 288,
         true},
        {"GL_APPLE_texture_2D_limited_npot GL_ARB_multitexture GL_ARB_fragment_program", 720, 576, 720, 576, 360, 288,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extensions) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        std::unique_ptr<RecordingGlProvider> provider(new RecordingGlProvider);
        provider->SetExtensions(c.extensions);
        OpenglDisplay glDisplay(provider.get());
        video_format_t format = Format(VLC_CODEC_I420, c.width, c.height);
        // Starts out non-null, so that a null after the call proves New has written it.
        const vlc_fourcc_t* regionChromas = &VLC_CODEC_TEXT;
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, &regionChromas, nullptr);
        ASSERT_NE(vgl, nullptr);
        if (c.regionChromas) {
            ASSERT_NE(regionChromas, nullptr);
            EXPECT_EQ(FourccText::Names(regionChromas), std::vector<std::string>{"RGBA"});
        } else {
            EXPECT_EQ(regionChromas, nullptr);
        }
        {
            const boost::shared_ptr<void> guard = provider->LockContext();
            picture_pool_t* pool = glDisplay.vout_display_opengl_GetPool(vgl, 1);
            ASSERT_NE(pool, nullptr);
            picture_t* picture = picture_pool_Get(pool);
            glDisplay.vout_display_opengl_Prepare(vgl, picture, nullptr);
            glDisplay.vout_display_opengl_Display(vgl, &format);
            picture_Release(picture);
        }
        const std::vector<GlCall> allocations = provider->Calls("glTexImage2D");
        ASSERT_EQ(allocations.size(), 3u);
        // In the order the planes are allocated: luma first, then the two chroma planes of equal
        // size.
        const GLsizei sizes[3][2] = {
            {c.lumaWidth, c.lumaHeight}, {c.chromaWidth, c.chromaHeight}, {c.chromaWidth, c.chromaHeight}};
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(allocations[j].args[3], sizes[j][0]);
            EXPECT_EQ(allocations[j].args[4], sizes[j][1]);
        }
        // Every plane's corners reach as far into its texture as the picture fills it.
        const float right = static_cast<float>(c.width) / static_cast<float>(c.lumaWidth);
        // For 720x576 in 1024x1024 the corner lies at 720/1024 = 0.703125 and 576/1024 = 0.5625.
        // The chroma planes give the same fractions, 360/512 and 288/512, so one table of corners
        // holds for all three planes.
        const float bottom = static_cast<float>(c.height) / static_cast<float>(c.lumaHeight);
        const std::vector<GlCall> luma = provider->Calls("glTexCoord2f");
        const std::vector<GlCall> chroma = provider->Calls("glMultiTexCoord2fARB");
        // Luma coordinates go through glTexCoord2f, one call for each of the four corners; the two
        // chroma planes go through glMultiTexCoord2fARB, which makes eight.
        ASSERT_EQ(luma.size(), 4u);
        ASSERT_EQ(chroma.size(), 8u);
        const float corners[4][2] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}};
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE(corner);
            EXPECT_FLOAT_EQ(luma[corner].args[0], corners[corner][0]);
            EXPECT_FLOAT_EQ(luma[corner].args[1], corners[corner][1]);
            for (int plane = 1; plane < 3; ++plane) {
                // The log has the two chroma calls of a corner next to each other: corner 0 is at
                // 0 and 1, corner 3 at 6 and 7. A draw that sent one plane's four corners and then
                // the other's would need another index.
                const GlCall& call = chroma[static_cast<std::size_t>(corner * 2 + plane - 1)];
                EXPECT_EQ(call.args[0], GL_TEXTURE0_ARB + plane);
                EXPECT_FLOAT_EQ(call.args[1], corners[corner][0]);
                EXPECT_FLOAT_EQ(call.args[2], corners[corner][1]);
            }
        }
        EXPECT_EQ(provider->BadUploads(), 0);
        glDisplay.vout_display_opengl_Delete(vgl);
    }
}

// The offsets and the visible size of the source select a part of the texture, while the quad on
// screen still fills the viewport. The display was opened with the full format; the cropped source
// is passed only to the draw.
TEST_F(VoutDisplayOpengl, TheVisiblePartOfTheSourceIsWhatIsDrawn)
{
    video_format_t format = Format(VLC_CODEC_I420, 720, 576);
    vout_display_opengl_t* vgl = Open(format);
    ASSERT_NE(vgl, nullptr);
    video_format_t source = format;
    source.i_x_offset = 8;
    source.i_y_offset = 4;
    source.i_visible_width = 704;
    source.i_visible_height = 568;
    Show(vgl, source);
    const std::vector<GlCall> luma = gl.Calls("glTexCoord2f");
    ASSERT_EQ(luma.size(), 4u);
    // The left and top edges are the offsets 8 and 4 over the texture size. The opposite corner
    // adds the visible size: 8 + 704 = 712 across and 4 + 568 = 572 down.
    EXPECT_FLOAT_EQ(luma[0].args[0], 8.0f / 720);
    EXPECT_FLOAT_EQ(luma[0].args[1], 4.0f / 576);
    EXPECT_FLOAT_EQ(luma[2].args[0], 712.0f / 720);
    EXPECT_FLOAT_EQ(luma[2].args[1], 572.0f / 576);
    const std::vector<GlCall> vertices = gl.Calls("glVertex2f");
    ASSERT_EQ(vertices.size(), 4u);
    // Clockwise from the top left, the same order as the texture corners. GL's y axis points up
    // while the first row of a picture is its top, so the texture's upper edge is paired with y =
    // 1; pairing it with -1 would show the picture upside down.
    const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(vertices[corner].args[0], corners[corner][0]);
        EXPECT_EQ(vertices[corner].args[1], corners[corner][1]);
    }
    EXPECT_EQ(gl.Calls("SwapBuffers").size(), 1u);
    display.vout_display_opengl_Delete(vgl);
}

// The height of the picture alone picks the matrix, and 576 is the last height that gets BT.601.
// The rows 576 and 577 pin both sides of that border.
TEST_F(VoutDisplayOpengl, StandardDefinitionUsesBt601AndTallerPicturesBt709)
{
    // Columns Y, Cb, Cr and offset of the rows R, G, B, as the program's four locals.
    const float bt601[4][3] = {{1.164384f, 1.164384f, 1.164384f},
                               {0.0f, -0.391762f, 2.017232f},
                               {1.596027f, -0.812968f, 0.0f},
                               {-0.874202f, 0.531668f, -1.085631f}};
    // The first column is 255/219, which stretches limited-range luma. The last one takes off
    // black level 16 and the chroma midpoint 128 after they have been multiplied: for red here,
    // 16/255 * 1.164384 + 128/255 * 1.792741 = 0.972945.
    const float bt709[4][3] = {{1.164384f, 1.164384f, 1.164384f},
                               {0.0f, -0.213249f, 2.112402f},
                               {1.792741f, -0.532909f, 0.0f},
                               {-0.972945f, 0.301483f, -1.133402f}};
    struct Case {
        unsigned height;
        const float (*locals)[3];
    };
    const Case cases[] = {{240, bt601}, {576, bt601}, {577, bt709}, {1080, bt709}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        std::unique_ptr<RecordingGlProvider> provider(new RecordingGlProvider);
        OpenglDisplay glDisplay(provider.get());
        video_format_t format = Format(VLC_CODEC_I420, 720, c.height);
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, nullptr, nullptr);
        ASSERT_NE(vgl, nullptr);
        // Drops the calls made by New, so that the counts below are those of a single draw. The
        // draw works without a pool, since only the program and its parameters are looked at.
        provider->ClearLog();
        {
            const boost::shared_ptr<void> guard = provider->LockContext();
            glDisplay.vout_display_opengl_Display(vgl, &format);
        }
        const std::vector<GlCall> binds = provider->Calls("glBindProgramARB");
        ASSERT_EQ(binds.size(), 1u);
        EXPECT_EQ(binds[0].args[0], GL_FRAGMENT_PROGRAM_ARB);
        EXPECT_NE(binds[0].args[1], 0);
        // The first thing enabled is the fragment program; when the program was refused, the first
        // is GL_TEXTURE_2D, as a later test expects.
        EXPECT_EQ(provider->Calls("glEnable")[0].args[0], GL_FRAGMENT_PROGRAM_ARB);
        const std::vector<GlCall> locals = provider->Calls("glProgramLocalParameter4fvARB");
        ASSERT_EQ(locals.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // The arguments are target, index and then the four values, so the rows R, G and B are
            // at 2, 3 and 4. The fourth value at 5 has no use in the program, which writes rgb
            // only.
            EXPECT_EQ(locals[i].args[0], GL_FRAGMENT_PROGRAM_ARB);
            EXPECT_EQ(locals[i].args[1], i);
            for (int row = 0; row < 3; ++row)
                EXPECT_FLOAT_EQ(locals[i].args[2 + row], c.locals[i][row]) << row;
            EXPECT_EQ(locals[i].args[5], 0.0);
        }
        glDisplay.vout_display_opengl_Delete(vgl);
    }
}

// Sixteen-bit textures need two answers from GL: a version that starts with 2 or higher, and a
// probe texture that reports 16 luminance bits. "OpenGL ES 3.2" does not start with a number and
// is expected to count as unsupported, in spite of its 3.2.
TEST_F(VoutDisplayOpengl, SixteenBitLuminanceNeedsGlTwoAndATextureThatKeepsSixteenBits)
{
    struct Case {
        const char* version;
        GLint reportedBits;
        bool supported;
    };
    const Case cases[] = {
        {"1.5 Recording", 16, false},
        {"2.0", 16, true},
        {"2.1 Recording", 8, false},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 16, true},
        {"OpenGL ES 3.2", 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + std::string(" ") + std::to_string(c.reportedBits));
        std::unique_ptr<RecordingGlProvider> provider(new RecordingGlProvider);
        provider->SetVersion(c.version);
        provider->SetTexLevelParameter(GL_TEXTURE_LUMINANCE_SIZE, c.reportedBits);
        OpenglDisplay glDisplay(provider.get());
        {
            // The probe makes a texture and reads its bit depth back, so it has to run with the
            // context held.
            const boost::shared_ptr<void> guard = provider->LockContext();
            EXPECT_EQ(glDisplay.IsLuminance16Supported(GL_TEXTURE_2D), c.supported);
        }
        // The probe texture goes again.
        EXPECT_TRUE(provider->LiveTextures().empty());

        // A 10-bit picture keeps its samples only in 16-bit textures; otherwise it is shown as 8-bit I420.
        video_format_t format = Format(VLC_CODEC_I420_10L, 64, 32);
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, nullptr, nullptr);
        ASSERT_NE(vgl, nullptr);
        EXPECT_EQ(FourccText::Name(format.i_chroma), c.supported ? "I0AL" : "I420");
        {
            const boost::shared_ptr<void> guard = provider->LockContext();
            ASSERT_NE(glDisplay.vout_display_opengl_GetPool(vgl, 1), nullptr);
            // Cleared after the pool has been made, because making the textures may bind them too;
            // the first bind left in the log is then the one the draw does for luma.
            provider->ClearLog();
            glDisplay.vout_display_opengl_Display(vgl, &format);
        }
        const std::vector<GlCall> textures = provider->Calls("glBindTexture");
        ASSERT_FALSE(textures.empty());
        const std::pair<GLsizei, GLsizei> luma = provider->TextureSize(static_cast<GLuint>(textures[0].args[1]));
        EXPECT_EQ(luma, std::make_pair(GLsizei{64}, GLsizei{32}));
        const std::vector<GlCall> locals = provider->Calls("glProgramLocalParameter4fvARB");
        ASSERT_EQ(locals.size(), 4u);
        // Ten bits in sixteen: the samples are scaled up to the full range before the matrix.
        const float scale = c.supported ? 65535.0f / 1023.0f : 1.0f;
        // A 10-bit sample of 1023 reads as 1023/65535 from a 16-bit texture, and the factor
        // 65535/1023, about 64.06, brings it back to 1. The luma column grows to about 74.59. The
        // offset in locals[3] stays unscaled, because it is added after the multiplication.
        EXPECT_FLOAT_EQ(locals[0].args[2], 1.164384f * scale);
        EXPECT_FLOAT_EQ(locals[3].args[2], -0.874202f);
        glDisplay.vout_display_opengl_Delete(vgl);
    }
}

// The limit applies to the texture and not to the picture, so rounding up counts. Without
// arbitrary sizes, 500x400 becomes 512x512 and opens at a limit of 512, while 720x400 would need a
// width of 1024 and does not. Width and height are both checked, and a limit of 0 refuses
// everything.
TEST_F(VoutDisplayOpengl, APlaneLargerThanGlTakesLeavesTheDisplayUnopened)
{
    struct Case {
        GLint limit;
        bool npot;
        unsigned width, height;
        bool opens;
    };
    const Case cases[] = {
        {512, true, 512, 288, true},
        {512, true, 514, 288, false},
        {512, true, 288, 514, false},
        {1024, false, 720, 576, true},
        {512, false, 500, 400, true},
        {512, false, 720, 400, false},
        {16384, true, 16384, 16, true},
        {16384, true, 16400, 16, false},
        {0, true, 64, 64, false},  // a limit GL did not answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + (c.npot ? " npot " : " pot ") + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        std::unique_ptr<RecordingGlProvider> provider(new RecordingGlProvider);
        provider->SetInteger(GL_MAX_TEXTURE_SIZE, c.limit);
        if (!c.npot)
            provider->SetExtensions("GL_ARB_multitexture GL_ARB_fragment_program");
        OpenglDisplay glDisplay(provider.get());
        video_format_t format = Format(VLC_CODEC_I420, c.width, c.height);
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, nullptr, nullptr);
        EXPECT_EQ(vgl != nullptr, c.opens);
        if (vgl != nullptr)
            glDisplay.vout_display_opengl_Delete(vgl);
        else
            EXPECT_EQ(format.i_width, c.width);
        // Holds for the displays that opened as well, since New allocates no textures and the pool
        // is not asked for here.
        EXPECT_TRUE(provider->Calls("glTexImage2D").empty());
        EXPECT_TRUE(provider->LiveTextures().empty());
        EXPECT_TRUE(provider->LivePrograms().empty());
    }
}

// The first request fixes the number of pictures, cut to 128, and a later one gets the same pool
// whatever it asks for.
TEST_F(VoutDisplayOpengl, ThePoolIsMadeOnceWithAtMost128Pictures)
{
    struct Case {
        unsigned requested;
        int made;
    };
    const Case cases[] = {{1, 1}, {5, 5}, {128, 128}, {300, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        video_format_t format = Format(VLC_CODEC_I420, 32, 16);
        // Calls New directly and not Open, because Open would already have made a pool of one
        // picture.
        vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
        ASSERT_NE(vgl, nullptr);
        {
            const boost::shared_ptr<void> guard = gl.LockContext();
            picture_pool_t* pool = display.vout_display_opengl_GetPool(vgl, c.requested);
            ASSERT_NE(pool, nullptr);
            EXPECT_EQ(PoolSize(pool), c.made);
            gl.ClearLog();
            // Asks for twice as many pictures. The same pointer must come back and no texture may
            // be generated, otherwise pictures handed out earlier would belong to a pool the
            // display no longer uses.
            EXPECT_EQ(display.vout_display_opengl_GetPool(vgl, 2 * c.requested), pool);
            EXPECT_TRUE(gl.Calls("glGenTextures").empty());
        }
        display.vout_display_opengl_Delete(vgl);
    }
    video_format_t format = Format(VLC_CODEC_I420, 32, 16);
    vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
    ASSERT_NE(vgl, nullptr);
    // A request for no pictures gives no pool, and Delete has to cope with a display that never
    // got one.
    EXPECT_EQ(display.vout_display_opengl_GetPool(vgl, 0), nullptr);
    display.vout_display_opengl_Delete(vgl);
    EXPECT_TRUE(gl.LiveTextures().empty());
}

TEST_F(VoutDisplayOpengl, PreparingUploadsEveryPlaneAtItsPitchIntoItsOwnUnit)
{
    video_format_t format = Format(VLC_CODEC_I420, 100, 50);
    vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
    ASSERT_NE(vgl, nullptr);
    // Stays held to the end of the test, so Delete runs under it here, whereas most tests delete
    // without a guard.
    const boost::shared_ptr<void> guard = gl.LockContext();
    picture_t* picture = picture_pool_Get(display.vout_display_opengl_GetPool(vgl, 1));
    ASSERT_NE(picture, nullptr);
    gl.ClearLog();
    display.vout_display_opengl_Prepare(vgl, picture, nullptr);

    const std::vector<GlCall> rows = gl.Calls("glPixelStorei");
    const std::vector<GlCall> uploads = gl.Calls("glTexSubImage2D");
    const std::vector<GlCall> units = gl.Calls("glActiveTextureARB");
    ASSERT_EQ(uploads.size(), 3u);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(units.size(), 3u);
    const int sizes[3][2] = {{100, 50}, {50, 25}, {50, 25}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(units[j].args[0], GL_TEXTURE0_ARB + j);
        EXPECT_EQ(rows[j].args[0], GL_UNPACK_ROW_LENGTH);
        // GL counts the row length in pixels and the pitch is in bytes. With one byte for each
        // luminance sample the two numbers are equal. It has to be set before the upload, or
        // padding at the end of the rows would shift the picture.
        EXPECT_EQ(rows[j].args[1], picture->p[j].i_pitch);
        EXPECT_EQ(uploads[j].args[4], sizes[j][0]);
        EXPECT_EQ(uploads[j].args[5], sizes[j][1]);
        EXPECT_EQ(uploads[j].args[6], GL_LUMINANCE);
        // The upload reads straight from the memory of the picture, so the pixels must stay in
        // place until Prepare returns.
        EXPECT_EQ(uploads[j].data, picture->p[j].p_pixels);
    }
    // Each plane went into the texture bound on its own unit, at a size that texture has.
    EXPECT_EQ(gl.BadUploads(), 0);
    picture_Release(picture);
    display.vout_display_opengl_Delete(vgl);
    EXPECT_EQ(gl.CallsOutsideGuard(), 0);
}

// Where one texel falls on one pixel, the nearest texel gives the samples back unchanged. The
// viewport decides this afresh at each draw, so a resized window has to switch the filter in both
// directions.
TEST_F(VoutDisplayOpengl, APlaneOfThePicturesSizeDrawnAtThatSizeTakesTheNearestTexel)
{
    video_format_t format = Format(VLC_CODEC_I420, 100, 50);
    vout_display_opengl_t* vgl = Open(format);
    ASSERT_NE(vgl, nullptr);
    // The viewport that a draw finds, and the filter that the luma plane has then; the chroma planes of half the
    // size are always filtered.
    struct Case {
        GLsizei width;
        GLsizei height;
        GLint luma;
    };
    // The repeated first row checks that the filter holds when nothing changes, and the last one
    // that it returns to nearest. A single line or column of difference, 100x51 or 99x50, is
    // enough for linear.
    const Case cases[] = {{100, 50, GL_NEAREST}, {100, 50, GL_NEAREST}, {200, 100, GL_LINEAR},
                          {100, 51, GL_LINEAR},  {99, 50, GL_LINEAR},   {100, 50, GL_NEAREST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        {
            const boost::shared_ptr<void> guard = gl.LockContext();
            // Set before the draw and under the guard, because the draw finds its output size in
            // the current viewport.
            gl.glViewport(0, 0, c.width, c.height);
        }
        Show(vgl, format);
        for (const GLenum filter : {GL_TEXTURE_MAG_FILTER, GL_TEXTURE_MIN_FILTER}) {
            EXPECT_EQ(gl.TextureParameter(vgl->texture[0], filter), c.luma);
            EXPECT_EQ(gl.TextureParameter(vgl->texture[1], filter), GL_LINEAR);
            EXPECT_EQ(gl.TextureParameter(vgl->texture[2], filter), GL_LINEAR);
        }
    }
    display.vout_display_opengl_Delete(vgl);
    EXPECT_EQ(gl.CallsOutsideGuard(), 0);
}

TEST_F(VoutDisplayOpengl, RegionsAreBlendedAtTheirPlaceAndTheirTexturesReusedWhileTheSizeStays)
{
    video_format_t format = Format(VLC_CODEC_I420, 640, 480);
    vout_display_opengl_t* vgl = Open(format);
    ASSERT_NE(vgl, nullptr);
    // A subpicture of one RGBA region over the 640x480 picture.
    const auto makeSubpicture = [](int width, int height, int x, int y, int alpha) {
        subpicture_t* subpicture =
            subpicture_NewFromPicture(nullptr, picture_New(VLC_CODEC_RGBA, width, height, 1, 1), VLC_CODEC_RGBA);
        // The region's position and size are measured against this original size, not against its
        // own picture.
        subpicture->i_original_picture_width = 640;
        subpicture->i_original_picture_height = 480;
        subpicture->i_alpha = 255;
        subpicture->p_region->i_x = x;
        subpicture->p_region->i_y = y;
        subpicture->p_region->i_alpha = alpha;
        return subpicture;
    };
    subpicture_t* first = makeSubpicture(64, 48, 320, 240, 51);
    // Open has already allocated three plane textures; with the log cleared, the one allocation
    // found below is the region's.
    gl.ClearLog();
    Show(vgl, format, first);
    std::vector<GlCall> allocations = gl.Calls("glTexImage2D");
    ASSERT_EQ(allocations.size(), 1u);
    EXPECT_EQ(allocations[0].args[3], 64);
    EXPECT_EQ(allocations[0].args[4], 48);
    EXPECT_EQ(allocations[0].data, first->p_region->p_picture->p[0].p_pixels);
    const std::vector<GlCall> vertices = gl.Calls("glVertex2f");
    ASSERT_EQ(vertices.size(), 8u);
    // The region starts at the centre of 640x480, which is (0, 0) in GL. It is 64/640 of the
    // width, and the GL range from -1 to 1 is 2 wide, so it extends 0.2 to the right and, by
    // 48/480, 0.2 down.
    const float corners[4][2] = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.2f, -0.2f}, {0.0f, -0.2f}};
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        // The first four vertices are the picture's, so the region, drawn over it, starts at 4.
        EXPECT_NEAR(vertices[4 + corner].args[0], corners[corner][0], 1e-6);
        EXPECT_NEAR(vertices[4 + corner].args[1], corners[corner][1], 1e-6);
    }
    const std::vector<GlCall> colours = gl.Calls("glColor4f");
    ASSERT_EQ(colours.size(), 1u);
    // The alpha of the subpicture and that of the region are multiplied: 255/255 * 51/255 = 0.2.
    EXPECT_FLOAT_EQ(colours[0].args[3], 0.2f);
    EXPECT_EQ(gl.Calls("glBlendFunc")[0].args, (std::vector<double>{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    // Drawn in the picture's viewport, where its corners belong.
    EXPECT_TRUE(gl.Calls("glViewport").empty());
    const std::set<GLuint> withRegion = gl.LiveTextures();
    EXPECT_EQ(withRegion.size(), 4u);

    // The same size again: the texture is updated, not made anew.
    subpicture_t* second = makeSubpicture(64, 48, 0, 0, 255);
    // Crops the region by two pixels and one line. The upload must then start one pitch plus 2 * 4
    // bytes into the plane, at four bytes for each RGBA pixel.
    second->p_region->fmt.i_x_offset = 2;
    second->p_region->fmt.i_y_offset = 1;
    gl.ClearLog();
    Show(vgl, format, second);
    EXPECT_EQ(gl.Calls("glTexImage2D").size(), 0u);
    const std::vector<GlCall> updates = gl.Calls("glTexSubImage2D");
    // Three updates for the planes and then the region's, which is therefore at index 3.
    ASSERT_EQ(updates.size(), 4u);
    const plane_t& plane = second->p_region->p_picture->p[0];
    EXPECT_EQ(updates[3].data, plane.p_pixels + plane.i_pitch + 2 * 4);
    EXPECT_EQ(gl.LiveTextures(), withRegion);

    // Another size makes another texture, and the old one goes; no subpicture leaves no region.
    subpicture_t* third = makeSubpicture(32, 32, 0, 0, 255);
    Show(vgl, format, third);
    EXPECT_EQ(gl.LiveTextures().size(), 4u);
    // The sets compare texture names, so this shows a replacement only as long as the provider
    // gives the new texture a name the old one did not have.
    EXPECT_NE(gl.LiveTextures(), withRegion);
    Show(vgl, format, nullptr);
    EXPECT_EQ(gl.LiveTextures().size(), 3u);
    EXPECT_EQ(gl.BadUploads(), 0);

    // The test made the subpictures and still owns them; neither Prepare nor Display takes them
    // over.
    subpicture_Delete(first);
    subpicture_Delete(second);
    subpicture_Delete(third);
    display.vout_display_opengl_Delete(vgl);
    EXPECT_TRUE(gl.LiveTextures().empty());
}

// When GL turns the program down, the display stays open with the planes it had settled on. The
// chroma remains I420 and does not go back to RV32, and the draw sets no matrix and enables only
// texturing.
TEST_F(VoutDisplayOpengl, ARefusedProgramIsDeletedAndThePlanesDrawnWithoutIt)
{
    gl.FailCalls("glProgramStringARB", GL_INVALID_OPERATION);
    video_format_t format = Format(VLC_CODEC_I420, 64, 32);
    vout_display_opengl_t* vgl = Open(format);
    ASSERT_NE(vgl, nullptr);
    EXPECT_EQ(FourccText::Name(format.i_chroma), "I420");
    EXPECT_TRUE(gl.LivePrograms().empty());
    gl.ClearLog();
    Show(vgl, format);
    EXPECT_TRUE(gl.Calls("glProgramLocalParameter4fvARB").empty());
    EXPECT_EQ(gl.Calls("glEnable")[0].args[0], GL_TEXTURE_2D);
    display.vout_display_opengl_Delete(vgl);
}

// Without a context New must fail before its first GL call. If the context is lost later, Delete
// may not call GL either, so the textures stay with the context and only the display's own memory
// is freed.
TEST_F(VoutDisplayOpengl, WithoutAContextNothingOpensAndDeletingLeavesTheGlObjectsToIt)
{
    gl.SetContextAvailable(false);
    video_format_t format = Format(VLC_CODEC_I420, 64, 32);
    EXPECT_EQ(display.vout_display_opengl_New(&format, nullptr, nullptr), nullptr);
    EXPECT_TRUE(gl.Log().empty());

    gl.SetContextAvailable(true);
    vout_display_opengl_t* vgl = Open(format);
    ASSERT_NE(vgl, nullptr);
    gl.SetContextAvailable(false);
    gl.ClearLog();
    // The pool and its pictures are freed all the same (the address sanitizer build sees a leak).
    display.vout_display_opengl_Delete(vgl);
    EXPECT_TRUE(gl.Log().empty());
}

TEST_F(VoutDisplayOpengl, AGlFailureAtAnyCallLeavesNothingBehind)
{
    // Open, show a picture with a region twice, delete: every GL object made on the way is gone at the end, and no
    // upload went into a texture GL refused, whichever call failed.
    const auto run = [](RecordingGlProvider& provider) {
        // Local to the lambda, so the display is gone by the time the caller looks at what the
        // provider still has alive.
        OpenglDisplay glDisplay(&provider);
        video_format_t format = Format(VLC_CODEC_I420, 64, 32);
        vout_display_opengl_t* vgl = glDisplay.vout_display_opengl_New(&format, nullptr, nullptr);
        if (vgl == nullptr)
            return;
        subpicture_t* subpicture =
            subpicture_NewFromPicture(nullptr, picture_New(VLC_CODEC_RGBA, 16, 16, 1, 1), VLC_CODEC_RGBA);
        // The second round meets the pool and the region texture of the first, or tries again
        // after a failure there. A round without a pool is skipped, and Delete still runs at the
        // end.
        for (int shown = 0; shown < 2; ++shown) {
            const boost::shared_ptr<void> guard = provider.LockContext();
            picture_pool_t* pool = glDisplay.vout_display_opengl_GetPool(vgl, 1);
            if (pool == nullptr)
                continue;
            picture_t* picture = picture_pool_Get(pool);
            glDisplay.vout_display_opengl_Prepare(vgl, picture, subpicture);
            glDisplay.vout_display_opengl_Display(vgl, &format);
            picture_Release(picture);
        }
        subpicture_Delete(subpicture);
        glDisplay.vout_display_opengl_Delete(vgl);
    };
    // A run without failures gives the number of GL calls. Then the run is repeated once for each
    // of them, with just that call failing. The lower bound of 50 guards against a run that
    // stopped early and would leave almost nothing to test.
    std::size_t calls = 0;
    {
        RecordingGlProvider provider;
        run(provider);
        calls = provider.Log().size();
        ASSERT_GT(calls, 50u);
    }
    for (std::size_t failing = 0; failing < calls; ++failing) {
        RecordingGlProvider provider;
        provider.FailCall(failing, GL_OUT_OF_MEMORY);
        run(provider);
        const std::vector<GlCall> log = provider.Log();
        // A failure can cut the run short, so the log is checked for length before the failing
        // call's name is taken from it. The trace is set after the run and labels the checks that
        // follow.
        SCOPED_TRACE(std::to_string(failing) + " " + (failing < log.size() ? log[failing].name : "-"));
        EXPECT_TRUE(provider.LiveTextures().empty());
        EXPECT_TRUE(provider.LivePrograms().empty());
        EXPECT_EQ(provider.BadUploads(), 0);
    }
}
