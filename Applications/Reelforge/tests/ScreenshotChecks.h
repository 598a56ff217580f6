#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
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

// Keeps the image as <name>.png in the build's screenshots folder, for a person to look at.
inline void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = REELFORGE_SCREENSHOTS_DIR;
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
}

} // namespace Testing
} // namespace Ordane
