// Times the window renderer (VideoRendererWnd) on a 1080p I420 frame: prints, for each of SDL's renderers (opengl,
// software), the mean time of one frame's conversion, upload and present into a 960x540 native X window, over 30
// frames after a first one. It needs an X display, SDL's x11 video driver drawing into a plain X window; run as:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/VideoRendererWndBenchmark

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <SDL.h>

#include <boost/exception/diagnostic_information.hpp>

#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"
#include "Proc/Pictorium/WindowHandleConfigurator.h"
#include "Proc/Pictorium/tests/X11TestWindow.h"
#include "bench/support/BenchTools.h"

namespace Proc = Ordane::Proc;

namespace {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 540;
constexpr int kFrames = 30;

const char kUsage[] =
    "usage: VideoRendererWndBenchmark\n"
    "Needs an X display (DISPLAY); without one, run it as\n"
    "  xvfb-run -a -s \"-screen 0 1920x1080x24\" build/bin/VideoRendererWndBenchmark\n";

// Milliseconds per frame with SDL's renderer of that name.
double MillisecondsPerFrame(const char* driver, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    Ordane::Testing::X11TestWindow window(kWindowWidth, kWindowHeight);
    const boost::intrusive_ptr<Proc::VideoRendererWnd> renderer(new Proc::VideoRendererWnd);
    renderer->SetParams(new Proc::WindowHandleConfigurator(window.Handle()));
    renderer->DisplayImage(frame);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        renderer->DisplayImage(frame);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kFrames;
}

} // namespace

int main(int argc, char**)
{
    if (argc > 1 || std::getenv("DISPLAY") == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    try {
        const boost::intrusive_ptr<Proc::IDataVideo> frame = Ordane::Bench::GreyFrame(kFrameWidth, kFrameHeight);
        for (const char* driver : {"opengl", "software"})
            std::printf("VideoRendererWnd %s renderer: %.2f ms per 1080p I420 frame\n", driver,
                        MillisecondsPerFrame(driver, frame));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VideoRendererWndBenchmark failed: %s\n", boost::diagnostic_information(error).c_str());
        return 1;
    }
    return 0;
}
