#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include <SDL.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"
#include "Proc/Pictorium/WindowHandleConfigurator.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Proc;

namespace {

struct Yuv {
    std::uint8_t y, u, v;
    int r, g, b;
};

// Red, green, blue and white in BT.601 limited range: the four quadrants, left to right, top to bottom.
const Yuv quadrants[4] = {{81, 90, 240, 255, 0, 0}, {145, 54, 34, 0, 255, 0}, {41, 240, 110, 0, 0, 255},
                          {235, 128, 128, 255, 255, 255}};

boost::intrusive_ptr<IDataVideo> QuadrantFrame(int width, int height)
{
    std::vector<std::uint8_t> y(static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> u(static_cast<std::size_t>(width / 2) * (height / 2));
    std::vector<std::uint8_t> v(u.size());
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const Yuv& colour = quadrants[(row < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            y[static_cast<std::size_t>(row) * width + x] = colour.y;
            if (row % 2 == 0 && x % 2 == 0) {
                u[static_cast<std::size_t>(row / 2) * (width / 2) + x / 2] = colour.u;
                v[static_cast<std::size_t>(row / 2) * (width / 2) + x / 2] = colour.v;
            }
        }
    }
    const std::uint8_t* const planes[4] = {y.data(), u.data(), v.data(), nullptr};
    const int strides[4] = {width, width / 2, width / 2, 0};
    return MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, width, height, 1, 1, planes, strides, 0, 40000);
}

// A native widget that Qt never paints, as a video widget is: nothing covers what the renderer draws.
class VideoWidget : public QWidget {
public:
    VideoWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QPaintEngine* paintEngine() const override { return nullptr; }

    // What the X server asks to be drawn again, after another window covered part of this one, as the player's
    // own surface redraws it; unset: nothing.
    std::function<void()> onExposed;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (onExposed)
            onExposed();
    }
};

class VideoRendererWndX11 : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    // A renderer drawing into the native window of a shown widget of the given size, in the top right corner of
    // the screen.
    boost::intrusive_ptr<VideoRendererWnd> RendererOn(VideoWidget& widget, int width, int height)
    {
        // Cases run side by side on one X screen, and what covers a native window is not kept: the corner is away
        // from the other tests' windows.
        const QRect screen = widget.screen()->geometry();
        widget.setGeometry(screen.x() + screen.width() - width, screen.y(), width, height);
        widget.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&widget));
        QCoreApplication::processEvents();
        const boost::intrusive_ptr<VideoRendererWnd> renderer(new VideoRendererWnd);
        renderer->SetParams(new WindowHandleConfigurator(reinterpret_cast<void*>(widget.winId())));
        return renderer;
    }
};

void ExpectColour(const QImage& image, int x, int y, int r, int g, int b)
{
    SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
    const QColor pixel = image.pixelColor(x, y);
    EXPECT_NEAR(pixel.red(), r, 8);
    EXPECT_NEAR(pixel.green(), g, 8);
    EXPECT_NEAR(pixel.blue(), b, 8);
}

} // namespace

TEST_F(VideoRendererWndX11, FitsAFrameIntoANativeWidgetWithTheBackgroundInTheBars)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    VideoWidget widget;
    const auto renderer = RendererOn(widget, 640, 360);
    renderer->SetBackgroundColor(50, 60, 70);
    renderer->DisplayImage(QuadrantFrame(320, 240));
    widget.onExposed = [&renderer] { renderer->RedrawLastImage(); };

    // 4:3 in 16:9: 480 pixels wide, from 80 to 560.
    const int centres[4][2] = {{200, 90}, {440, 90}, {200, 270}, {440, 270}};
    // The X server shows what SDL sent on its own connection when it gets to it, and may show it in parts: grab
    // until the whole picture and both bars are there.
    QImage shot;
    const auto near = [&](int x, int y, int r, int g, int b) {
        const QColor pixel = shot.pixelColor(x, y);
        return std::abs(pixel.red() - r) <= 8 && std::abs(pixel.green() - g) <= 8 && std::abs(pixel.blue() - b) <= 8;
    };
    const auto drawn = [&] {
        shot = widget.screen()->grabWindow(widget.winId()).toImage();
        if (shot.width() != 640 || !near(40, 180, 50, 60, 70) || !near(600, 180, 50, 60, 70))
            return false;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const Yuv& colour = quadrants[quadrant];
            if (!near(centres[quadrant][0], centres[quadrant][1], colour.r, colour.g, colour.b))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(drawn, Ordane::Testing::kQtPatienceMs));
    ASSERT_EQ(shot.width(), 640);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Yuv& colour = quadrants[quadrant];
        ExpectColour(shot, centres[quadrant][0], centres[quadrant][1], colour.r, colour.g, colour.b);
    }
    ExpectColour(shot, 40, 180, 50, 60, 70);
    ExpectColour(shot, 600, 180, 50, 60, 70);
}
