// Times the OpenGL renderer (VideoRendererOpenGL) on a 1080p I420 frame: prints the mean time of one DisplayImage
// into a 1920x1080 window and its parts (clear and copy, upload, draw and swap), over 20 frames after a first one
// that makes the GL objects. It draws through the tests' GL provider, whose read-back of the back buffer is counted
// in the swap. It needs an X display with GL; run as:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/VideoRendererOpenGLBenchmark

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <boost/exception/diagnostic_information.hpp>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"
#include "bench/support/BenchTools.h"

namespace Proc = Ordane::Proc;
using Ordane::Bench::Clock;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRounds = 20;

const char kUsage[] =
    "usage: VideoRendererOpenGLBenchmark\n"
    "Needs an X display (DISPLAY) with GL; without one, run it as\n"
    "  xvfb-run -a -s \"-screen 0 1920x1080x24\" build/bin/VideoRendererOpenGLBenchmark\n";

// Times the uploads and the presentation as the renderer's display reaches them.
class TimingProvider : public Ordane::Testing::QtGlTestProvider {
public:
    using QtGlTestProvider::QtGlTestProvider;

    void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                         GLenum format, GLenum type, const GLvoid* pixels) override
    {
        const Clock::time_point start = Clock::now();
        if (firstUpload == Clock::time_point())
            firstUpload = start;
        QtGlTestProvider::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
        // The upload is done when GL has the pixels.
        QtGlTestProvider::glFinish();
        lastUpload = Clock::now();
    }

    void SwapBuffers() override
    {
        QtGlTestProvider::SwapBuffers();
        swapped = Clock::now();
    }

    Clock::time_point firstUpload, lastUpload, swapped;
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Prints the figures; false when the frame did not reach the window.
bool TimeDisplayImage()
{
    TimingProvider gl(kWidth, kHeight, true);
    const boost::intrusive_ptr<Proc::VideoRendererOpenGL> renderer(new Proc::VideoRendererOpenGL);
    renderer->SetParams(Proc::CreateOpenGLConfigurator(&gl));
    gl.OpenglUser()->CreateOpenglObjects();
    gl.OpenglUser()->OnResizeEvent(gl.Window().width(), gl.Window().height());
    const boost::intrusive_ptr<Proc::IDataVideo> frame = Ordane::Bench::GreyFrame(kWidth, kHeight);
    renderer->DisplayImage(frame);
    double total = 0, copy = 0, upload = 0, drawAndSwap = 0;
    for (int round = 0; round < kRounds; ++round) {
        gl.firstUpload = Clock::time_point();
        const Clock::time_point start = Clock::now();
        renderer->DisplayImage(frame);
        total += Milliseconds(Clock::now() - start);
        copy += Milliseconds(gl.firstUpload - start);
        upload += Milliseconds(gl.lastUpload - gl.firstUpload);
        drawAndSwap += Milliseconds(gl.swapped - gl.lastUpload);
    }
    std::printf("DisplayImage of a %dx%d I420 frame into a %dx%d window: %.2f ms per call (conversion 0: an I420 "
                "frame is used as it is; clear and copy %.2f, upload %.2f, draw and swap %.2f, with the test "
                "provider's read-back of the back buffer)\n",
                kWidth, kHeight, kWidth, kHeight, total / kRounds, copy / kRounds, upload / kRounds,
                drawAndSwap / kRounds);
    // Limited-range mid-grey shows as about 130 on each channel.
    return std::abs(qGreen(gl.ReadImage().pixel(kWidth / 2, kHeight / 2)) - 130) <= 8;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 || std::getenv("DISPLAY") == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    try {
        if (!TimeDisplayImage()) {
            std::fputs("VideoRendererOpenGLBenchmark: the frame did not reach the window\n", stderr);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VideoRendererOpenGLBenchmark failed: %s\n",
                     boost::diagnostic_information(error).c_str());
        return 1;
    }
    return 0;
}
