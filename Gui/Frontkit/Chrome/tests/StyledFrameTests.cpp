/*
 * Tests the frame helper that a widget inherits beside QWidget: its button images and its hooks
 * for the window's frame messages. The image tests register a theme first and then expect four
 * frames for each button. The hook tests call the hooks directly on a widget that is never shown,
 * with and without a place for the result, and check both the answer and what was written.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "Gui/Frontkit/Chrome/StyledFrame.h"
#include "Gui/Frontkit/tests/ThemeRegistration.h"

using Ordane::Gui::StyledFrame;
using Ordane::Testing::ThemeRegistration;

namespace {

// QWidget has to stay the first base: bases are built in this order, and StyledFrame receives the
// widget's pointer in its constructor.
class FramedWidget : public QWidget, public StyledFrame {
public:
    FramedWidget() : StyledFrame(this, true) {}
};

const StyledFrame::FrameButton kButtons[] = {StyledFrame::CloseButton, StyledFrame::MinimizeButton,
                                             StyledFrame::MaximizeButton, StyledFrame::RestoreButton,
                                             StyledFrame::UserButton};

} // namespace

TEST(StyledFrameTest, EveryThemeHoldsFourFramesOfEveryButton)
{
    for (const char* theme : {"Light", "Dark"}) {
        SCOPED_TRACE(theme);
        // Declared before the widget and inside the loop, so in each round the theme is registered
        // before the images load and outlives the widget.
        ThemeRegistration registration(theme);
        ASSERT_TRUE(registration.Registered()) << registration.File().toStdString();
        FramedWidget widget;
        for (StyledFrame::FrameButton button : kButtons) {
            ASSERT_EQ(4, widget.ButtonImages(button).size()) << button;
            for (const QPixmap& frame : widget.ButtonImages(button))
                EXPECT_FALSE(frame.isNull()) << button;
        }
    }
}

TEST(StyledFrameTest, AnotherUserStripReplacesOnlyTheUserImagesUntilReloaded)
{
    ThemeRegistration registration("Light");
    ASSERT_TRUE(registration.Registered());
    FramedWidget widget;
    widget.SetUserButtonImage(QStringLiteral(":/no/such/strip.png"));
    for (StyledFrame::FrameButton button : kButtons) {
        ASSERT_EQ(4, widget.ButtonImages(button).size()) << button;
        // Expects a null image for the user button and a real one for the other four; the missing
        // strip still yields four entries.
        EXPECT_EQ(button == StyledFrame::UserButton, widget.ButtonImages(button).first().isNull()) << button;
    }
    widget.ReloadButtons();
    ASSERT_EQ(4, widget.ButtonImages(StyledFrame::UserButton).size());
    EXPECT_FALSE(widget.ButtonImages(StyledFrame::UserButton).first().isNull());
}

TEST(StyledFrameTest, PaintingKeepsTheFirstTitleAndToleratesANullResult)
{
    FramedWidget widget;
    // Starts at a value other than 0, so that the hook's write shows.
    long result = 7;
    EXPECT_TRUE(widget.OnNcPaint(&result));
    EXPECT_EQ(0, result);
    EXPECT_TRUE(widget.windowTitle().isEmpty());

    widget.setWindowTitle(QStringLiteral("First"));
    // The earlier paint ran with an empty title, which is not kept; the title present at this one
    // is what the mouse leave hook puts back over "Second".
    EXPECT_TRUE(widget.OnNcPaint(nullptr));
    widget.setWindowTitle(QStringLiteral("Second"));
    EXPECT_FALSE(widget.OnNcMouseLeave(nullptr));
    EXPECT_EQ(QStringLiteral("First"), widget.windowTitle());
}

TEST(StyledFrameTest, TheSystemFrameAnswersEveryHookWithoutTouchingTheResult)
{
    FramedWidget widget;
    QPoint point(3, 4);
    QSize size(5, 6);
    long value = 7;
    for (long* result : {static_cast<long*>(nullptr), &value}) {
        EXPECT_TRUE(widget.OnNcHitTest(point, result));
        EXPECT_TRUE(widget.OnNcLButtonDown(point, 1, result));
        EXPECT_TRUE(widget.OnNcLButtonUp(point, 1, result));
        EXPECT_FALSE(widget.OnNcMouseMove(point, 1, result));
        EXPECT_FALSE(widget.OnSize(0, size, result));
    }
    // Would differ from 7 if one of the five hooks had written through the pointer in the second
    // round.
    EXPECT_EQ(7, value);
    EXPECT_EQ(32, widget.CaptionHeight());
    EXPECT_TRUE(widget.SaveGeometry().isNull());
    EXPECT_FALSE(widget.RestoreGeometry(QByteArray("geometry")));

    widget.Resize(QSize(120, 80));
    widget.Move(QPoint(10, 20));
    EXPECT_EQ(QSize(120, 80), widget.size());
    EXPECT_EQ(QPoint(10, 20), widget.pos());
    EXPECT_EQ(widget.frameGeometry(), widget.FrameGeometry());
    // Recomputing the rectangles must leave the widget's size and position as they were.
    widget.UpdateRects();
    EXPECT_EQ(QSize(120, 80), widget.size());
    EXPECT_EQ(QPoint(10, 20), widget.pos());
}
