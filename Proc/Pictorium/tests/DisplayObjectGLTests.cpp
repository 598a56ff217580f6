/*
 * Drives a DisplayObjectGL from opening to closing against a GL provider that records calls, so
 * the tests judge the GL calls made and not pixels. The state carried between calls is the
 * vout_display_t record: Open fills its sys and may change fmt, and Close sets sys back to null.
 * Once a record is open, the tests hold the provider's context lock around Pool, rendering,
 * displaying and Control, whereas Open has to take it for itself.
 */
#include <cstdarg>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/OpenGL/DisplayObjectGL.h"
#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/tests/FourccText.h"
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"

using Ordane::Proc::IDisplayObject;
using Ordane::Proc::OpenglDisplay;
using Ordane::Proc::picture_pool_Get;
using Ordane::Proc::picture_pool_t;
using Ordane::Proc::picture_Release;
using Ordane::Proc::picture_t;
using Ordane::Proc::VLC_CODEC_I420;
using Ordane::Proc::VLC_EGENERIC;
using Ordane::Proc::VLC_ENOMEM;
using Ordane::Proc::VLC_SUCCESS;
using Ordane::Proc::video_format_Setup;
using Ordane::Proc::vlc_gl_t;
using Ordane::Proc::VOUT_DISPLAY_QUERY_GET_OPENGL;
using Ordane::Proc::vout_display_t;
using Ordane::Testing::GlCall;
using Ordane::Testing::RecordingGlProvider;

namespace {

// IDisplayObject::Control takes a va_list, which can only be made inside a variadic function.
// Whatever follows query must have the type that query reads.
int Control(IDisplayObject& object, vout_display_t* vd, int query, ...)
{
    va_list args;
    va_start(args, query);
    const int result = object.Control(vd, query, args);
    va_end(args);
    return result;
}

class DisplayObjectGL : public testing::Test {
protected:
    // A zeroed record asking for I420 of the size, as the renderer opens it.
    static vout_display_t Record(unsigned width, unsigned height)
    {
        vout_display_t vd{};
        video_format_Setup(&vd.fmt, VLC_CODEC_I420, static_cast<int>(width), static_cast<int>(height), 1, 1);
        // Open may change fmt, so the picture's own shape is kept in source, which the drawing
        // test narrows later.
        vd.source = vd.fmt;
        return vd;
    }

    // Declaration order matters: the display points to gl and the object to the display, so they
    // are built in this order and destroyed in reverse.
    RecordingGlProvider gl;
    OpenglDisplay display{&gl};
    // Qualified because inside the fixture the plain name means the fixture itself.
    Ordane::Proc::DisplayObjectGL object{&display};
};

} // namespace

TEST_F(DisplayObjectGL, OpenFailsWithoutADisplayOrAContext)
{
    Ordane::Proc::DisplayObjectGL orphan(nullptr);
    vout_display_t vd = Record(64, 32);
    // The two causes have different codes: no display gives VLC_ENOMEM, no context VLC_EGENERIC.
    // In both cases sys stays null, and Pool must then return null.
    EXPECT_EQ(orphan.Open(&vd), VLC_ENOMEM);
    EXPECT_EQ(vd.sys, nullptr);
    EXPECT_EQ(orphan.Pool(&vd, 1), nullptr);
    orphan.Close(&vd);

    gl.SetContextAvailable(false);
    EXPECT_EQ(object.Open(&vd), VLC_EGENERIC);
    EXPECT_EQ(vd.sys, nullptr);
    EXPECT_EQ(object.Pool(&vd, 1), nullptr);
    EXPECT_EQ(FourccText::Name(vd.fmt.i_chroma), "I420");
}

TEST_F(DisplayObjectGL, OpenTakesTheFormatTheDisplayChoseAndCloseFreesItsGlObjects)
{
    struct Case {
        const char* extensions;
        const char* chosen;
    };
    // I420 is kept when fragment programs are there to convert it; without them the display falls
    // back to RV32.
    const Case cases[] = {
        {"GL_ARB_multitexture GL_ARB_fragment_program", "I420"},
        {"GL_ARB_multitexture", "RV32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extensions);
        gl.SetExtensions(c.extensions);
        // A fresh record for each pass, as Open may have rewritten the chroma of the last one. The
        // object itself is reused, so it must open again after Close.
        vout_display_t vd = Record(720, 576);
        ASSERT_EQ(object.Open(&vd), VLC_SUCCESS);
        ASSERT_NE(vd.sys, nullptr);
        EXPECT_EQ(FourccText::Name(vd.fmt.i_chroma), c.chosen);
        EXPECT_EQ(vd.fmt.i_width, 720u);
        {
            // The lock ends with this block, so Close runs without it.
            const boost::shared_ptr<void> guard = gl.LockContext();
            EXPECT_NE(object.Pool(&vd, 1), nullptr);
        }
        EXPECT_FALSE(gl.LiveTextures().empty());
        object.Close(&vd);
        EXPECT_EQ(vd.sys, nullptr);
        EXPECT_TRUE(gl.LiveTextures().empty());
        EXPECT_TRUE(gl.LivePrograms().empty());
    }
    // Open and Close were called without the lock here, so zero means they take it around their
    // own GL calls.
    EXPECT_EQ(gl.CallsOutsideGuard(), 0);
}

TEST_F(DisplayObjectGL, ThePoolIsTheFirstCallsAndHoldsAtMost128Pictures)
{
    vout_display_t vd = Record(32, 16);
    ASSERT_EQ(object.Open(&vd), VLC_SUCCESS);
    const boost::shared_ptr<void> guard = gl.LockContext();
    picture_pool_t* pool = object.Pool(&vd, 300);
    ASSERT_NE(pool, nullptr);
    // The size asked for counts on the first call; later calls hand back the same pool.
    EXPECT_EQ(object.Pool(&vd, 1), pool);
    std::vector<picture_t*> pictures;
    for (picture_t* picture = picture_pool_Get(pool); picture != nullptr; picture = picture_pool_Get(pool))
        pictures.push_back(picture);
    EXPECT_EQ(pictures.size(), 128u);
    for (picture_t* picture : pictures)
        picture_Release(picture);
    object.Close(&vd);
}

TEST_F(DisplayObjectGL, DisplayingDrawsTheRecordsSourceAndGivesThePictureBack)
{
    vout_display_t vd = Record(64, 32);
    ASSERT_EQ(object.Open(&vd), VLC_SUCCESS);
    // Narrowed after Open: 32 visible of 64 pixels must put the right edge at texture coordinate
    // 32 / 64 = 0.5.
    vd.source.i_visible_width = 32;
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        picture_pool_t* pool = object.Pool(&vd, 1);
        ASSERT_NE(pool, nullptr);
        picture_t* picture = picture_pool_Get(pool);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture_pool_Get(pool), nullptr);
        // Drops the calls made by Open and Pool, so the counts below belong to this picture: one
        // upload for each of the three I420 planes, then one quad and one swap.
        gl.ClearLog();
        object.PictureRender(&vd, picture, nullptr);
        EXPECT_EQ(gl.Calls("glTexSubImage2D").size(), 3u);
        object.PictureDisplay(&vd, picture, nullptr);
        EXPECT_EQ(gl.Calls("SwapBuffers").size(), 1u);
        const std::vector<GlCall> corners = gl.Calls("glTexCoord2f");
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_FLOAT_EQ(corners[1].args[0], 0.5f);
        // The pool holds a single picture, so getting it again proves that PictureDisplay released
        // it.
        EXPECT_EQ(picture_pool_Get(pool), picture);
        picture_Release(picture);
    }
    object.Close(&vd);
}

TEST_F(DisplayObjectGL, ControlResetsTheViewportForPlacementQueriesAndRefusesTheOthers)
{
    vout_display_t vd = Record(64, 32);
    ASSERT_EQ(object.Open(&vd), VLC_SUCCESS);
    struct Case {
        int query;
        int result;
        bool viewport;
    };
    const Case cases[] = {{0, VLC_EGENERIC, false}, {3, VLC_EGENERIC, false}, {4, VLC_SUCCESS, true},
                          {5, VLC_SUCCESS, true},   {6, VLC_SUCCESS, true},   {7, VLC_SUCCESS, true},
                          {8, VLC_SUCCESS, true},   {10, VLC_EGENERIC, false}};
    const boost::shared_ptr<void> guard = gl.LockContext();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        gl.ClearLog();
        EXPECT_EQ(Control(object, &vd, c.query), c.result);
        const std::vector<GlCall> viewports = gl.Calls("glViewport");
        ASSERT_EQ(viewports.size(), c.viewport ? 1u : 0u);
        if (c.viewport) {
            EXPECT_EQ(viewports[0].args, (std::vector<double>{0, 0, 0, 0}));
        }
    }
    // The display has no GL object of its own to hand out.
    int sentinel = 0;
    // Starts non-null, so the null found afterwards must have been written by Control. It is not
    // dereferenced here.
    vlc_gl_t* handle = reinterpret_cast<vlc_gl_t*>(&sentinel);
    EXPECT_EQ(Control(object, &vd, VOUT_DISPLAY_QUERY_GET_OPENGL, &handle), VLC_SUCCESS);
    EXPECT_EQ(handle, nullptr);
    object.Close(&vd);
}
