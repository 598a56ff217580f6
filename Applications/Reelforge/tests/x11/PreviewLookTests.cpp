#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/x11/PreviewWindow.h"

using namespace Ordane::Testing;

namespace {

// The largest difference of 16x16 blocks' mean luma inside the rectangle, given in shares of the picture.
double LargestChange(const LumaPlane& a, const LumaPlane& b, const QRectF& share)
{
    const QRect area = QRectF(share.left() * a.width, share.top() * a.height, share.width() * a.width,
                              share.height() * a.height)
                           .toAlignedRect()
                           .intersected(QRect(0, 0, a.width, a.height));
    double largest = 0;
    for (int top = area.top(); top + 16 <= area.bottom() + 1; top += 16)
        for (int left = area.left(); left + 16 <= area.right() + 1; left += 16) {
            double difference = 0;
            for (int y = top; y < top + 16; ++y)
                for (int x = left; x < left + 16; ++x)
                    difference += a.At(x, y) - b.At(x, y);
            largest = std::max(largest, std::fabs(difference / 256));
        }
    return largest;
}

struct LookRow {
    const char* effect;
    // Made as the user makes it, on the window.
    std::function<void(MainForm&, EffectController&)> make;
    // Where the effect acts, and where it must leave the picture alone, in shares of the player's picture.
    QRectF acts;
    QRectF untouched;
};

class PreviewLookTest : public PreviewWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    template <class T>
    T* Named(const char* name)
    {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A 1280x720 still picture with sound.
    std::string Clip()
    {
        const std::string path = folder + "/look.mp4";
        const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -loop 1 -i '" +
                                    MediaFixture("quadrants.png") +
                                    "' -f lavfi -i sine=frequency=440:duration=3 -t 3 -r 25 -vf scale=1280:720 "
                                    "-pix_fmt yuv420p -c:v libx264 -c:a aac -shortest '" +
                                    path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }

    // What the screen shows of the player: its dock with the picture and the control panel.
    QImage PlayerOnScreen()
    {
        // The surface's last paint reaches the X server's screen on its own time; nothing reports it.
        QTest::qWait(200);
        QWidget* const dock = Named<QWidget>("playerContainer");
        const QPoint at = dock->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), dock->width(), dock->height()).toImage();
    }
};

TEST_P(PreviewLookTest, EachEffectShowsWhereItActsAndNowhereElse)
{
    const std::string theme = GetParam();
    ASSERT_TRUE(QMetaObject::invokeMethod(&mediator, "HandleThemeChange", Q_ARG(std::string, theme)));
    // Whole on the screen, which the screenshots are taken from.
    window.move(0, 0);
    const std::string clip = Clip();
    Show(clip);
    const LumaPlane plain = ShownAt(kSecond);
    int made = 0;
    const LookRow rows[] = {
        {"Rotate",
         [](MainForm& window, EffectController&) {
             QTest::mouseClick(window.findChild<QToolButton*>("effectRotateButton"), Qt::LeftButton);
             QTest::mouseClick(window.findChild<QToolButton*>("rotateClockwiseButton"), Qt::LeftButton);
         },
         QRectF(0, 0, 1, 1), QRectF()},
        {"Adjust",
         [](MainForm& window, EffectController&) {
             QTest::mouseClick(window.findChild<QToolButton*>("effectAdjustVideoButton"), Qt::LeftButton);
             window.findChild<QSlider*>("brightnessSlider")->setValue(60);
         },
         QRectF(0, 0, 1, 1), QRectF()},
        {"Captions",
         [](MainForm& window, EffectController&) {
             QTest::mouseClick(window.findChild<QToolButton*>("effectCaptionsButton"), Qt::LeftButton);
             QTextEdit* const text = window.findChild<QTextEdit*>("captionsTextEdit");
             text->setFocus();
             QTest::keyClicks(text, "Look at the preview");
             QTest::mouseClick(window.findChild<QToolButton*>("effectApplyButton"), Qt::LeftButton);
         },
         QRectF(0, 0.7, 1, 0.3), QRectF(0, 0, 1, 0.5)},
        // The picture comes from the panel's file dialog; picked, it reaches the controller as here.
        {"Watermark",
         [](MainForm& window, EffectController& effects) {
             QTest::mouseClick(window.findChild<QToolButton*>("effectWatermarkButton"), Qt::LeftButton);
             effects.ChangeWatermarkSettings(0, MediaFixture("logo.png"), true);
         },
         QRectF(0, 0, 1, 1), QRectF()},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.effect);
        // A row of its own for each effect.
        const std::string copy = folder + "/look-" + std::to_string(++made) + ".mp4";
        boost::filesystem::copy_file(clip, copy, boost::filesystem::copy_options::overwrite_existing);
        const std::string uid = Show(copy);
        const TranscoderDataItemInfo before = Effects().GetItem(uid);
        row.make(window, Effects());
        // A panel may send its edit a moment later.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const TranscoderDataItemInfo item = Effects().GetItem(uid);
                return item.GetVideoEffectList() != before.GetVideoEffectList() ||
                       item.GetCaptionsSettings() != before.GetCaptionsSettings();
            },
            kPatienceMs));
        const LumaPlane shown = ShownAt(kSecond);
        SaveScreenshot(PlayerOnScreen(), QString("Preview-%1-%2").arg(row.effect, QString::fromStdString(theme)));
        ASSERT_EQ(shown.width, plain.width);
        EXPECT_GE(LargestChange(plain, shown, row.acts), 20.0);
        if (!row.untouched.isEmpty()) {
            EXPECT_LT(LargestChange(plain, shown, row.untouched), 6.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PreviewLookTest, ::testing::Values("Light", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
