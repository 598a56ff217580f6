/*
 * Checks the OpenGL test provider against a real context: what kind of context it gives, which
 * buffer a read comes from, and how the context guard behaves when nested or taken on a second
 * thread. GL calls are made while a guard from LockContext is held, because they act on the
 * context current on the calling thread. Pixel reads and the buffer swap are called after the
 * guard's block has ended.
 */
#include <string>
#include <thread>

#include <QImage>
#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"

using Ordane::Testing::QtGlTestProvider;

namespace {

// The top half red, the bottom half green, drawn without textures over the whole window.
void DrawHalves(QtGlTestProvider& gl)
{
    gl.glViewport(0, 0, 64, 48);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glBegin(GL_QUADS);
    const float halves[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int half = 0; half < 2; ++half) {
        // Clip space runs from 1 at the top to -1 at the bottom, so half 0 covers y from 1 to 0
        // and half 1 from 0 to -1. On 48 rows the colours meet between rows 23 and 24.
        const float top = half == 0 ? 1.0f : 0.0f;
        gl.glColor4f(halves[half][0], halves[half][1], halves[half][2], 1.0f);
        gl.glVertex2f(-1.0f, top);
        gl.glVertex2f(1.0f, top);
        gl.glVertex2f(1.0f, top - 1.0f);
        gl.glVertex2f(-1.0f, top - 1.0f);
    }
    gl.glEnd();
}

} // namespace

TEST(QtGlTestProvider, GivesACompatibilityContextWithFragmentPrograms)
{
    QtGlTestProvider gl(64, 48);
    const boost::shared_ptr<void> guard = gl.LockContext();
    ASSERT_TRUE(guard);
    const std::string extensions = reinterpret_cast<const char*>(gl.glGetString(GL_EXTENSIONS));
    // The spaces around both strings make the search match a whole name, including the first and
    // last in the list, and not the beginning of a longer one.
    EXPECT_NE((" " + extensions + " ").find(" GL_ARB_fragment_program "), std::string::npos);
    EXPECT_NE((" " + extensions + " ").find(" GL_ARB_multitexture "), std::string::npos);
    EXPECT_EQ(QOpenGLContext::currentContext()->format().profile(), QSurfaceFormat::CompatibilityProfile);
}

TEST(QtGlTestProvider, ReadsWhatWasDrawnFromTheBackAndAfterTheSwapFromTheFront)
{
    QtGlTestProvider gl(64, 48);
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        DrawHalves(gl);
        EXPECT_EQ(gl.glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // Rows count from the top here, unlike in OpenGL's window coordinates: row 5 is red and row 42
    // green.
    EXPECT_EQ(gl.ReadPixel(10, 5, GL_BACK), qRgb(255, 0, 0));
    EXPECT_EQ(gl.ReadPixel(10, 42, GL_BACK), qRgb(0, 255, 0));
    gl.SwapBuffers();
    const QImage shown = gl.ReadImage();
    ASSERT_EQ(shown.size(), QSize(64, 48));
    struct Case {
        int x, y;
        QRgb colour;
    };
    // Two opposite corners of each half, so an image that is flipped or off by one row at the
    // border fails.
    const Case cases[] = {{0, 0, qRgb(255, 0, 0)}, {63, 23, qRgb(255, 0, 0)}, {0, 24, qRgb(0, 255, 0)},
                          {63, 47, qRgb(0, 255, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(gl.ReadPixel(c.x, c.y), c.colour);
        EXPECT_EQ(shown.pixel(c.x, c.y), c.colour);
    }

    // Drawing on the back does not change what is shown.
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        gl.glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    EXPECT_EQ(gl.ReadPixel(10, 5, GL_BACK), qRgb(0, 0, 255));
    EXPECT_EQ(gl.ReadPixel(10, 5), qRgb(255, 0, 0));
}

TEST(QtGlTestProvider, TheGuardNestsAndTheLastLevelReleasesTheContext)
{
    QtGlTestProvider gl(64, 48);
    boost::shared_ptr<void> outer = gl.LockContext();
    ASSERT_TRUE(outer);
    QOpenGLContext* context = QOpenGLContext::currentContext();
    ASSERT_NE(context, nullptr);
    {
        const boost::shared_ptr<void> inner = gl.LockContext();
        ASSERT_TRUE(inner);
        EXPECT_EQ(QOpenGLContext::currentContext(), context);
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), context);
    // The inner guard is already gone, so this drops the last level and no context stays current.
    outer.reset();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // The same context again.
    const boost::shared_ptr<void> again = gl.LockContext();
    EXPECT_EQ(QOpenGLContext::currentContext(), context);
}

TEST(QtGlTestProvider, AnotherThreadGetsItsOwnContextThatSharesTheTextures)
{
    QtGlTestProvider gl(64, 48);
    GLuint texture = 0;
    QOpenGLContext* guiContext = nullptr;
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        guiContext = QOpenGLContext::currentContext();
        gl.glGenTextures(1, &texture);
        gl.glBindTexture(GL_TEXTURE_2D, texture);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Completes the texture's creation before another context uses it.
        gl.glFinish();
    }
    QOpenGLContext* workerContext = nullptr;
    // Starts as a non-null context, so the later null check passes only if the worker really wrote
    // the value.
    QOpenGLContext* afterRelease = guiContext;
    GLint width = 0;
    std::thread worker([&] {
        {
            const boost::shared_ptr<void> guard = gl.LockContext();
            // A failed lock just ends the worker; workerContext then stays null and the assertion
            // after the join reports it.
            if (!guard)
                return;
            workerContext = QOpenGLContext::currentContext();
            gl.glBindTexture(GL_TEXTURE_2D, texture);
            gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        }
        afterRelease = QOpenGLContext::currentContext();
    });
    // The join must come before the checks, since the worker writes these locals through
    // references.
    worker.join();
    ASSERT_NE(workerContext, nullptr);
    EXPECT_NE(workerContext, guiContext);
    EXPECT_EQ(afterRelease, nullptr);
    // The worker read 8, the width given on the first thread, so the texture name means the same
    // texture in both contexts.
    EXPECT_EQ(width, 8);
    const boost::shared_ptr<void> guard = gl.LockContext();
    EXPECT_EQ(QOpenGLContext::currentContext(), guiContext);
    gl.glDeleteTextures(1, &texture);
}
