/*
 * Tests the renderer that draws the widgets lying over a tracked widget into a mask image and cuts
 * them out of themselves. The fixture nests the tracked widget in a container in a window, and
 * tests add coloured widgets, then show, move, hide or delete them. Results are read in three
 * places: the renderer's list, the widget's mask and mouse attribute, and the pixels of the mask
 * image, where red is an overlying widget and black is nothing. Most steps go through Qt events,
 * so the event filter is tested along with the direct calls.
 */
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Chrome/WidgetRenderer.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::WidgetRenderer;
using Ordane::Testing::LogRecorder;

namespace {

// Fills itself with one colour and counts its paint events, the renderer's included.
class PaintedWidget : public QWidget
{
public:
    PaintedWidget(QWidget* parent, const QColor& colour, const QRect& geometry) : QWidget(parent), m_colour(colour)
    {
        setGeometry(geometry);
    }

    // Includes paints caused by rendering into the mask image, which lets a test detect
    // computations that set each other off.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), m_colour);
    }

private:
    const QColor m_colour;
};

template <class E>
void ExpectThrowsWith(const char* text, const std::function<void()>& call)
{
    // An exception of a type other than E is not caught here and fails the test by itself. The
    // text must stand at the start of the message and be followed by a line break; what comes
    // after is not compared.
    try {
        call();
        ADD_FAILURE() << "nothing thrown, expected " << text;
    } catch (const E& e) {
        const std::string what = e.what();
        EXPECT_EQ(0u, what.rfind(std::string(text) + "\n", 0)) << what;
    }
}

bool Released(const QWidget& widget)
{
    // Both traces of masking must be gone. Its negation therefore holds when either one is left,
    // so tests that need both check them separately.
    return widget.mask().isEmpty() && !widget.testAttribute(Qt::WA_MouseNoMask);
}

// A window placed away from the screen's origin and, inside it and away from its corner, a container holding the
// tracked widget, so that any mix of the coordinate spaces shows. Widgets over the tracked widget are placed in
// the window's coordinates.
class WidgetRendererTests : public testing::Test
{
protected:
    WidgetRendererTests()
        : container(new QWidget(&window)),
          tracked(new PaintedWidget(container, Qt::blue, QRect(30, 40, 200, 150))),
          renderer(tracked, nullptr)
    {
        window.setGeometry(QRect(QPoint(120, 90), QSize(460, 340)));
        // Puts the tracked widget at (20 + 30, 10 + 40) = (50, 50) in the window. With its size of
        // 200 x 150 it covers x 50 to 249 and y 50 to 199, the range against which the widget
        // positions in the tests below are chosen.
        container->setGeometry(20, 10, 400, 300);
    }

    void Show()
    {
        window.show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    }

    // The tracked widget's rectangle, in the window's coordinates.
    QRect TrackedInWindow() const { return QRect(tracked->mapTo(&window, QPoint(0, 0)), tracked->size()); }

    // The window owns the widget. Added before Show(), it appears together with the window; added
    // afterwards, it stays invisible until its own show(), as Qt does not show children added to a
    // visible parent.
    PaintedWidget* AddToWindow(const QRect& inWindow) { return new PaintedWidget(&window, Qt::red, inWindow); }

    // Hands over the rectangle as the owner of the video area would, instead of waiting for an
    // event of the tracked widget.
    void FollowTrackedWidget() { renderer.ChangeRendererFrame(GlobalRect(*tracked)); }

    static QRect GlobalRect(const QWidget& widget) { return WidgetRenderer::MapRectToGlobal(widget, widget.rect()); }

    // The window is built first and destroyed last, because the container, the tracked widget and
    // the renderer are built on it in turn.
    QWidget window;
    QWidget* const container;
    PaintedWidget* const tracked;
    // Goes before the widgets.
    WidgetRenderer renderer;
};

} // namespace

TEST_F(WidgetRendererTests, StartsWithNothingTrackedAndNoMaskImage)
{
    PaintedWidget* above = AddToWindow(TrackedInWindow().adjusted(10, 10, -10, -10));
    EXPECT_FALSE(renderer.IsTrackedWidget(above));
    EXPECT_FALSE(renderer.IsInRendererBounds(above));
    EXPECT_TRUE(renderer.GetMaskImage().isNull());
    EXPECT_TRUE(Released(*above));
}

TEST_F(WidgetRendererTests, RefusesNullWidgetsAndInvalidRectangles)
{
    ExpectThrowsWith<std::invalid_argument>("trackedWidget is NULL", [] { WidgetRenderer refused(nullptr, nullptr); });
    ExpectThrowsWith<std::invalid_argument>("widget is NULL",
                                            [this] { renderer.OnWidgetEntered(nullptr, true, true); });
    ExpectThrowsWith<std::invalid_argument>("widget is NULL", [this] { renderer.CheckWidget(nullptr); });

    WidgetRenderer::WidgetList widgets{AddToWindow(TrackedInWindow().adjusted(10, 10, -10, -10))};
    // A null rectangle, one without width, one without height, and one whose right edge lies
    // before its left: 5 - 10 + 1 gives a width of -4.
    const QRect invalid[] = {QRect(), QRect(10, 10, 0, 5), QRect(10, 10, 5, 0), QRect(QPoint(10, 10), QPoint(5, 20))};
    for (const QRect& rect : invalid) {
        SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height());
        ExpectThrowsWith<std::invalid_argument>("rendererRect is invalid",
                                                [&] { renderer.CreateMaskImageForRect(rect, widgets); });
    }
}

TEST_F(WidgetRendererTests, AValidRectangleWithNothingAboveGivesNoMaskImage)
{
    // Beside, below and partly over the tracked widget, and its own child: none of them lies over it.
    AddToWindow(TrackedInWindow().translated(TrackedInWindow().width() + 5, 0));
    // Stacked above, but shifted to x 70 to 269 it passes the tracked widget's right edge at 249,
    // so it does not lie entirely inside.
    AddToWindow(TrackedInWindow().translated(20, 20));
    (new PaintedWidget(container, Qt::red, QRect(40, 50, 30, 30)))->stackUnder(tracked);
    new PaintedWidget(tracked, Qt::red, QRect(10, 10, 30, 30));
    // Created before the window is shown, so that errors logged while showing count as well.
    LogRecorder errors(google::GLOG_ERROR);
    Show();
    FollowTrackedWidget();
    EXPECT_TRUE(renderer.GetMaskImage().isNull());
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(WidgetRendererTests, TrackedWidgetWithoutAParentHasNothingAbove)
{
    PaintedWidget lone(nullptr, Qt::blue, QRect(200, 200, 100, 100));
    WidgetRenderer loneRenderer(&lone, nullptr);
    LogRecorder errors(google::GLOG_ERROR);
    lone.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&lone));
    loneRenderer.ChangeRendererFrame(GlobalRect(lone));
    EXPECT_TRUE(loneRenderer.GetMaskImage().isNull());
    EXPECT_TRUE(errors.Messages().empty());
}

// Only visible widgets stacked above the tracked widget, on its way up to the window, and lying entirely inside it
// are taken, whether the renderer finds them by itself or follows their events.
TEST_F(WidgetRendererTests, TakesTheWidgetsStackedAboveAndEntirelyInside)
{
    auto* below = new PaintedWidget(container, Qt::red, QRect(40, 50, 30, 30));
    below->stackUnder(tracked);
    auto* hidden = new PaintedWidget(container, Qt::red, QRect(100, 100, 20, 20));
    // Hidden explicitly, because showing the window would otherwise show this child too.
    hidden->hide();
    QWidget otherWindow;
    // Laid exactly over the tracked widget, so its child passes the test of position and can be
    // refused only for belonging to another window.
    otherWindow.setGeometry(GlobalRect(*tracked));
    const struct {
        const char* name;
        QWidget* widget;
        bool taken;
    } cases[] = {
        {"a later sibling inside", new PaintedWidget(container, Qt::red, QRect(60, 60, 40, 30)), true},
        {"a later child of the window inside", AddToWindow(QRect(150, 120, 40, 40)), true},
        {"an earlier sibling inside", below, false},
        {"a later sibling partly over", new PaintedWidget(container, Qt::red, QRect(200, 150, 60, 60)), false},
        {"a hidden later sibling", hidden, false},
        {"a child of the tracked widget", new PaintedWidget(tracked, Qt::red, QRect(10, 10, 20, 20)), false},
        {"a later child of the window beside", AddToWindow(QRect(300, 60, 40, 40)), false},
        {"a widget of another window over it", new PaintedWidget(&otherWindow, Qt::red, QRect(10, 10, 30, 30)), false},
    };
    Show();
    otherWindow.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&otherWindow));

    // The ways run one after the other on the same widgets. The first does nothing, so the state
    // must already be right from the show events alone; the last relies on move events, and a
    // shift of one pixel changes no case's answer.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"shown", [] {}},
        {"rectangle set", [this] { FollowTrackedWidget(); }},
        {"each moved a pixel",
         [&cases] {
             // Taken and refused widgets alike are moved, since an event from a refused widget
             // must not bring it into the list.
             for (const auto& widgetCase : cases)
                 widgetCase.widget->move(widgetCase.widget->pos() + QPoint(1, 1));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        way.second();
        for (const auto& widgetCase : cases) {
            SCOPED_TRACE(widgetCase.name);
            EXPECT_EQ(widgetCase.taken, renderer.IsTrackedWidget(widgetCase.widget));
            EXPECT_EQ(widgetCase.taken, !Released(*widgetCase.widget));
        }
        EXPECT_FALSE(renderer.GetMaskImage().isNull());
    }
}

TEST_F(WidgetRendererTests, AWidgetMovedOutIsReleasedAndMaskedAgainWhenBackIn)
{
    Show();
    PaintedWidget* above = AddToWindow(QRect(80, 80, 40, 30));
    above->show();
    // The widget is 40 x 30 and the tracked one ends at x = 249. At x = 220 its right edge is 259,
    // so it is partly out; at x = 300 it is beside.
    const struct {
        const char* name;
        QPoint position;
        bool masked;
    } moves[] = {
        {"inside", QPoint(80, 80), true},
        {"beside", QPoint(300, 80), false},
        {"back inside", QPoint(90, 100), true},
        {"partly out", QPoint(220, 100), false},
        {"inside again", QPoint(60, 60), true},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        above->move(move.position);
        EXPECT_EQ(move.masked, renderer.IsTrackedWidget(above));
        EXPECT_EQ(move.masked, above->testAttribute(Qt::WA_MouseNoMask));
        // Holds even for a widget cut out entirely: its mask lies outside the widget but is not
        // empty, as Qt would take an empty mask for none.
        EXPECT_EQ(move.masked, !above->mask().isEmpty());
        EXPECT_EQ(move.masked, !renderer.GetMaskImage().isNull());
    }
}

TEST_F(WidgetRendererTests, HideAndCloseReleaseAWidget)
{
    Show();
    const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
        {"hide", [](QWidget& widget) { widget.hide(); }},
        {"close", [](QWidget& widget) { widget.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // Deleted at the end of each round, which also removes it from the window, so the next
        // round starts with nothing above.
        std::unique_ptr<PaintedWidget> above(AddToWindow(QRect(80, 80, 40, 30)));
        above->show();
        ASSERT_TRUE(renderer.IsTrackedWidget(above.get()));
        way.second(*above);
        EXPECT_FALSE(renderer.IsTrackedWidget(above.get()));
        EXPECT_TRUE(Released(*above));
        EXPECT_TRUE(renderer.GetMaskImage().isNull());
    }
}

// A rectangle the mask computation refuses never escapes the slot or the event filter: it is logged and every
// widget draws itself again.
TEST_F(WidgetRendererTests, AnInvalidRectangleIsLoggedAndReleasesEveryWidget)
{
    Show();
    PaintedWidget* above = AddToWindow(QRect(80, 80, 40, 30));
    above->show();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"slot with a null rectangle", [this] { renderer.ChangeRendererFrame(QRect()); }},
        {"tracked widget resized to nothing", [this] { tracked->resize(0, 0); }},
        {"tracked widget hidden", [this] { tracked->hide(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // Undoes what the previous round did to the tracked widget. The size and visibility must
        // be back before the rectangle is read from it, or the rectangle would be invalid again.
        tracked->resize(200, 150);
        tracked->show();
        FollowTrackedWidget();
        ASSERT_TRUE(renderer.IsTrackedWidget(above));
        // Starts recording only after the restoring steps, so the single message expected below
        // belongs to the step under test.
        LogRecorder errors(google::GLOG_ERROR);
        way.second();
        ASSERT_EQ(1u, errors.Messages().size());
        EXPECT_NE(std::string::npos, errors.Messages().front().find("rendererRect is invalid"))
            << errors.Messages().front();
        EXPECT_FALSE(renderer.IsTrackedWidget(above));
        EXPECT_TRUE(Released(*above));
        EXPECT_TRUE(renderer.GetMaskImage().isNull());
    }

    // A hidden tracked widget carried along by its container stays without a rectangle, and without complaint.
    LogRecorder errors(google::GLOG_ERROR);
    // The last round has left the tracked widget hidden, so this move reaches the renderer while
    // it has no valid rectangle.
    container->move(container->pos() + QPoint(2, 2));
    EXPECT_TRUE(errors.Messages().empty());
    EXPECT_FALSE(renderer.IsTrackedWidget(above));
}

// The mask image holds what the frame draws over the tracked widget, at its place in the tracked widget; the frame
// is cut out there and lets the tracked widget show through, but keeps taking the mouse.
TEST_F(WidgetRendererTests, AFrameOverTheTrackedWidgetIsDrawnIntoTheMaskImageAndCutOut)
{
    Show();
    const struct {
        const char* name;
        QRect inWindow;
        bool collected;
    } frames[] = {
        {"inside, found by the renderer", QRect(70, 90, 50, 40), true},
        {"over the edge, entered by hand", QRect(220, 170, 60, 50), false},
    };
    for (const auto& frameCase : frames) {
        SCOPED_TRACE(frameCase.name);
        std::unique_ptr<PaintedWidget> frame(AddToWindow(frameCase.inWindow));
        frame->show();
        ASSERT_EQ(frameCase.collected, renderer.IsTrackedWidget(frame.get()));
        // The second frame is not entirely inside, so the renderer does not collect it; entering
        // it by hand masks just the part that overlaps.
        if (!frameCase.collected)
            renderer.OnWidgetEntered(frame.get(), true, true);
        const QImage maskImage = renderer.GetMaskImage().toImage();
        // For the second frame this is x 220 to 249 and y 170 to 199, a square of 30 x 30 that
        // lands at (170, 120) in the mask image.
        const QRect overlap = frame->geometry() & TrackedInWindow();
        ASSERT_EQ(tracked->size(), maskImage.size());
        int wrongPixels = 0;
        for (int y = 0; y < maskImage.height(); ++y) {
            for (int x = 0; x < maskImage.width(); ++x) {
                const bool over = overlap.contains(TrackedInWindow().topLeft() + QPoint(x, y));
                wrongPixels += maskImage.pixel(x, y) != QColor(over ? Qt::red : Qt::black).rgb();
            }
        }
        EXPECT_EQ(0, wrongPixels);

        const QRect overlapInFrame = overlap.translated(-frame->pos());
        EXPECT_FALSE(frame->mask().isEmpty());
        // The mask is limited to the frame's rectangle, because a frame cut out entirely has a
        // mask outside itself; in that case both sides are empty.
        EXPECT_EQ(QRegion(frame->rect()) - overlapInFrame, frame->mask() & frame->rect());
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(QColor(Qt::blue).rgb(), shot.pixel(overlap.center()));
        // Only a frame that reaches beyond the tracked widget has a part left to draw by itself;
        // the pixel near its lower right corner must still be red.
        if (overlap != frame->geometry()) {
            const QPoint besideTracked(frame->geometry().right() - 1, frame->geometry().bottom() - 1);
            EXPECT_EQ(QColor(Qt::red).rgb(), shot.pixel(besideTracked));
        }
        // childAt respects masks unless Qt::WA_MouseNoMask is set, so finding the frame in its
        // cut-out part shows that it still takes the mouse there.
        EXPECT_EQ(frame.get(), window.childAt(overlap.center()));
    }
}

// Rendering a widget sends it paint events; none of them may start another mask computation.
TEST_F(WidgetRendererTests, RepaintsComputeTheMaskImageABoundedNumberOfTimes)
{
    Show();
    // Qt paints no widget that is cut out entirely: this one hangs over the edge and is entered by hand.
    PaintedWidget* frame = AddToWindow(QRect(220, 170, 60, 50));
    frame->show();
    renderer.OnWidgetEntered(frame, true, true);
    QCoreApplication::processEvents();

    const int kTimes = 20;
    int paints = frame->paints;
    // Each direct call computes the mask at once, without going through the event loop, so the
    // paint count rises by exactly one per call.
    for (int i = 0; i < kTimes; ++i)
        renderer.OnWidgetAppearanceChanged(frame);
    EXPECT_EQ(paints + kTimes, frame->paints) << "one rendering for each computation";

    paints = frame->paints;
    for (int i = 0; i < kTimes; ++i) {
        frame->repaint();
        frame->update();
        tracked->repaint();
        tracked->update();
        QCoreApplication::processEvents();
    }
    // Each of the four requests paints the frame at most once, and the computation that follows once more.
    EXPECT_GE(frame->paints - paints, kTimes);
    // With 20 rounds the upper bound is 20 * 4 * 2 = 160 paints. A computation that started
    // another one would exceed it or show in the idle check below.
    EXPECT_LE(frame->paints - paints, kTimes * 4 * 2);
    // Lets work still pending from the loop finish before the count is taken; the five idle rounds
    // after it must then add no paint.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    paints = frame->paints;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(paints, frame->paints) << "the computations went on by themselves";
    EXPECT_TRUE(renderer.IsTrackedWidget(frame));
    // The point (190, 140) in the image is (240, 190) in the window, inside the overlap of x 220
    // to 249 and y 170 to 199.
    EXPECT_EQ(QColor(Qt::red).rgb(), renderer.GetMaskImage().toImage().pixel(QPoint(190, 140)));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_MouseNoMask));
}

TEST_F(WidgetRendererTests, AWidgetDestroyedWhileTrackedLeaves)
{
    Show();
    PaintedWidget* kept = AddToWindow(QRect(70, 90, 40, 30));
    kept->show();
    PaintedWidget* doomed = AddToWindow(QRect(150, 120, 40, 30));
    doomed->show();
    ASSERT_TRUE(renderer.IsTrackedWidget(kept));
    ASSERT_TRUE(renderer.IsTrackedWidget(doomed));
    // Taken before the deletion, as the geometry is needed afterwards: the centre (169, 134) less
    // (50, 50) gives (119, 84).
    const QPoint doomedInImage = doomed->geometry().center() - TrackedInWindow().topLeft();
    delete doomed;
    EXPECT_EQ(QColor(Qt::black).rgb(), renderer.GetMaskImage().toImage().pixel(doomedInImage));

    tracked->move(tracked->pos() + QPoint(5, 3));
    EXPECT_TRUE(renderer.IsTrackedWidget(kept));
    const QImage maskImage = renderer.GetMaskImage().toImage();
    EXPECT_EQ(QColor(Qt::red).rgb(), maskImage.pixel(kept->geometry().center() - TrackedInWindow().topLeft()));
    // The tracked widget has moved by (5, 3), so the same place on the screen is now (114, 81) in
    // the image; it must be black there as well.
    EXPECT_EQ(QColor(Qt::black).rgb(), maskImage.pixel(doomedInImage - QPoint(5, 3)));

    // Without the tracked widget nothing draws the widgets that lay over it.
    delete tracked;
    EXPECT_TRUE(Released(*kept));
    EXPECT_TRUE(renderer.GetMaskImage().isNull());
    // With the tracked widget gone, a later event of the widget must neither mask it again nor
    // fail on the missing one.
    kept->move(kept->pos() + QPoint(1, 1));
    EXPECT_FALSE(renderer.IsTrackedWidget(kept));
}

// Moving the window or a container moves the tracked widget on the screen without an event of its own.
TEST_F(WidgetRendererTests, FollowsTheTrackedWidgetWhenItsAncestorsMove)
{
    Show();
    PaintedWidget* frame = AddToWindow(QRect(70, 90, 40, 30));
    frame->show();
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"container", [this] { container->move(container->pos() + QPoint(6, 4)); }},
        {"window", [this] { window.move(window.pos() + QPoint(30, 20)); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.first);
        const QPoint trackedOnScreen = tracked->mapToGlobal(QPoint(0, 0));
        move.second();
        // A window move may take effect only after the window system has answered, so the test
        // waits, for a limited time, until the position on the screen has really changed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tracked->mapToGlobal(QPoint(0, 0)) != trackedOnScreen; }, Ordane::Testing::kQtPatienceMs));
        renderer.UpdateMaskImage();
        const QRect overlap = frame->geometry() & TrackedInWindow();
        const QImage maskImage = renderer.GetMaskImage().toImage();
        // Moving the container by (6, 4) puts the tracked widget at (56, 54), so the frame's
        // corner goes from (20, 40) to (14, 36) in the image. With the old position this pixel
        // would be black. The window's move changes neither value.
        EXPECT_EQ(QColor(Qt::red).rgb(), maskImage.pixel(overlap.topLeft() - TrackedInWindow().topLeft()));
        EXPECT_EQ(QColor(Qt::black).rgb(), maskImage.pixel(overlap.topLeft() - TrackedInWindow().topLeft() -
                                                           QPoint(1, 1)));
        // The frame stays entirely inside after both moves, so nothing of it may be left visible.
        EXPECT_TRUE((frame->mask() & frame->rect()).isEmpty());
    }
}
