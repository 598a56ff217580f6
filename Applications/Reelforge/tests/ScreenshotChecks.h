#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSet>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// What the screenshot tests of the program's widgets share.
namespace Ordane {
namespace Testing {

// How many colours the area of the image holds: a blank or undressed part has one or two.
inline int Colours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

// The share of the widget's own pixels that the screenshot shows where the widget lies; a part off the screen
// (a panel sliding in) counts as unlike.
inline double Likeness(const QImage& screen, QWidget& widget)
{
    const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            same += screen.valid(at) && screen.pixel(at) == own.pixel(x, y) ? 1 : 0;
        }
    }
    return own.isNull() ? 0 : static_cast<double>(same) / (own.width() * own.height());
}

// What the screen shows: the root's image, as the X server composes it. A tool that pieces the screen together from
// each window's own image (xwd, once windows of several visuals show) may lay the GL surface over windows above it.
inline QImage ShootScreen(QScreen& screen)
{
    return screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps the image as <name>.png in the build's screenshots folder, for a person to look at.
inline void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = REELFORGE_SCREENSHOTS_DIR;
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
}

} // namespace Testing
} // namespace Ordane
