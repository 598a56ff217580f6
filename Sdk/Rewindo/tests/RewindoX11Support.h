#pragma once

// What the native-window tests of the surfaces share: a GL surface that keeps what it presents, and frames of
// four coloured quadrants.

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurface>
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Rewindo/VideoPlaybackOpenglWidget.h"

namespace Ordane {
namespace Testing {

// The GL surface that reads its back buffer before each swap: Mesa's software GL under Xvfb shows nothing of it in
// the X window. Read from any thread.
class ReadingGlWidget : public Gui::VideoPlaybackOpenglWidget {
public:
    using Gui::VideoPlaybackOpenglWidget::VideoPlaybackOpenglWidget;

    QImage Shown()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown;
    }
    int Swaps()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_swaps;
    }
    // Waits until that many pictures were presented; false when only a hang would take that long.
    bool WaitForSwaps(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_swapped.wait_for(lock, std::chrono::seconds(30), [&] { return m_swaps >= count; });
    }

protected:
    void BeforeSwapBuffers() override
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        const QSize size = context->surface()->size();
        QImage image(size, QImage::Format_RGBA8888);
        QOpenGLFunctions* gl = context->functions();
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        // GL's rows go up from the bottom.
        const QImage shown = image.mirrored().convertToFormat(QImage::Format_RGB32);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_shown = shown;
        ++m_swaps;
        m_swapped.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_swapped;
    QImage m_shown;
    int m_swaps = 0;
};

// Top left, top right, bottom left, bottom right, in RGB.
inline const QColor kQuadrants[4] = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200),
                                     QColor(200, 200, 40)};

// An RGB frame of the four quadrants; the renderers convert it.
inline boost::intrusive_ptr<Proc::IDataVideo> QuadrantFrame(int width, int height, avTime time = 0)
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const QColor& colour = kQuadrants[(row < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(row) * width + x) * 3];
            pixel[0] = static_cast<std::uint8_t>(colour.red());
            pixel[1] = static_cast<std::uint8_t>(colour.green());
            pixel[2] = static_cast<std::uint8_t>(colour.blue());
        }
    }
    const std::uint8_t* planes[4] = {rgb.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {width * 3, 0, 0, 0};
    return Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_RGB24, width, height, 1, 1, planes, strides, time,
                                                  40000);
}

// The centre of a quadrant of a picture filling the image.
inline QPoint QuadrantCentre(const QImage& image, int quadrant)
{
    return QPoint(image.width() / 4 + (quadrant % 2) * image.width() / 2,
                  image.height() / 4 + (quadrant / 2) * image.height() / 2);
}

inline bool Near(const QColor& pixel, const QColor& colour)
{
    return std::abs(pixel.red() - colour.red()) <= 8 && std::abs(pixel.green() - colour.green()) <= 8 &&
           std::abs(pixel.blue() - colour.blue()) <= 8;
}

// Whether the image shows all four quadrants: a picture sent to the X server in parts can be read half drawn.
inline bool ShowsQuadrants(const QImage& image)
{
    if (image.isNull())
        return false;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        if (!Near(image.pixelColor(QuadrantCentre(image, quadrant)), kQuadrants[quadrant]))
            return false;
    }
    return true;
}

// The four quadrants' centres of a picture filling the image have their colours within 8 levels.
inline void ExpectQuadrants(const QImage& image)
{
    ASSERT_FALSE(image.isNull());
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const int x = QuadrantCentre(image, quadrant).x();
        const int y = QuadrantCentre(image, quadrant).y();
        const QColor pixel = image.pixelColor(x, y);
        SCOPED_TRACE(testing::Message() << "quadrant " << quadrant << " at " << x << ", " << y);
        EXPECT_NEAR(pixel.red(), kQuadrants[quadrant].red(), 8);
        EXPECT_NEAR(pixel.green(), kQuadrants[quadrant].green(), 8);
        EXPECT_NEAR(pixel.blue(), kQuadrants[quadrant].blue(), 8);
    }
}

} // namespace Testing
} // namespace Ordane
