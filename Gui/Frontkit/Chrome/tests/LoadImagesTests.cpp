/*
 * Tests how a strip image is cut into equal frames that are appended to a list. WriteStrip saves a
 * strip in which the red value of a column is its index, so the first and last column of a frame
 * tell exactly where it was cut. Strips go to a temporary folder and are loaded back by path.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "Gui/Frontkit/Chrome/LoadImages.h"

using Ordane::Gui::LoadImages;

namespace {

// A strip whose column x has the red value x, so that each frame shows where it was cut.
QString WriteStrip(const QTemporaryDir& folder, int width)
{
    QImage image(width, 3, QImage::Format_RGB32);
    // Column indices serve as red values, so a strip must not be wider than 256 pixels.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, QColor(x, 0, 0));
    const QString path = folder.filePath(QStringLiteral("strip%1.png").arg(width));
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST(LoadImagesTest, CutsTheStripIntoEqualFramesLeftToRight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        int width;
        int count;
        int frameWidth;
    } cases[] = {{100, 4, 25}, {10, 4, 2}, {7, 1, 7}, {3, 4, 0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.width << " pixels in " << entry.count);
        // One pixmap is there beforehand, so the frames must be appended from index 1.
        QList<QPixmap> list{QPixmap(1, 1)};
        LoadImages(list, WriteStrip(folder, entry.width), entry.count);
        ASSERT_EQ(1 + entry.count, list.size());
        for (int i = 0; i < entry.count; ++i) {
            const QPixmap& frame = list.at(1 + i);
            EXPECT_EQ(entry.frameWidth, frame.width());
            if (entry.frameWidth == 0)
                continue;
            EXPECT_EQ(3, frame.height());
            const QImage image = frame.toImage();
            // For 100 pixels in 4, the last frame runs from red 75 to red 99.
            EXPECT_EQ(i * entry.frameWidth, image.pixelColor(0, 0).red());
            EXPECT_EQ(i * entry.frameWidth + entry.frameWidth - 1, image.pixelColor(entry.frameWidth - 1, 2).red());
        }
    }
}

TEST(LoadImagesTest, ACountBelowOneAddsNothingAndAMissingFileAddsNullFrames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString strip = WriteStrip(folder, 8);
    for (int count : {0, -1}) {
        QList<QPixmap> list;
        LoadImages(list, strip, count);
        EXPECT_TRUE(list.isEmpty()) << count;
    }
    QList<QPixmap> list;
    LoadImages(list, folder.filePath(QStringLiteral("missing.png")), 4);
    ASSERT_EQ(4, list.size());
    for (const QPixmap& frame : list)
        EXPECT_TRUE(frame.isNull());
}
