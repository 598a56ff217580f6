/*
 * Tests a button that shows a colour and the popup it opens to choose another one from a grid of
 * swatches, a default entry or the colour dialog. A Picker puts the button in a shown window and
 * opens the popup with a click. The tests then press or move at fixed popup coordinates and watch
 * the popup's selected signal together with the button's changedColor. Drawing is checked by
 * grabbing a widget as an image and comparing exact pixel colours.
 */
#include <functional>

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Widgets/RColorPicker.h"
#include "Gui/Frontkit/Widgets/RColorPickerPopup.h"

using Ordane::Gui::g_crColours;
using Ordane::Gui::RColorPicker;
using Ordane::Gui::RColorPickerPopup;

namespace {

TEST(RColorPickerTests, ColourTableHoldsFortyOpaqueColoursInGridOrder)
{
    // Stops the test on a wrong size, because the spot checks below index up to 39.
    ASSERT_EQ(40, g_crColours.size());
    for (const auto& entry : g_crColours) {
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(255, entry.color.alpha());
    }
    const struct {
        int index;
        const char* name;
        QColor color;
    } kSpotChecks[] = {
        {0, "Black", QColor(0, 0, 0)},
        {1, "Brown", QColor(165, 42, 0)},
        {9, "Orange", QColor(255, 104, 32)},
        {19, "Sea green", QColor(60, 179, 113)},
        {29, "Skyblue", QColor(192, 255, 255)},
        {35, "Pale green ", QColor(152, 251, 152)},
        {39, "White", QColor(255, 255, 255)},
    };
    for (const auto& check : kSpotChecks) {
        SCOPED_TRACE(check.index);
        EXPECT_EQ(check.name, g_crColours[check.index].name);
        EXPECT_EQ(check.color, g_crColours[check.index].color);
    }
}

// The centre of swatch i of the popup's grid (8 per row, 16 pixels apart, 12 wide, from (8, 34)).
QPoint SwatchCentre(int index)
{
    // Swatch 19 is in row 2, column 3, both counted from 0, so its centre is (8 + 48 + 6, 34 + 32
    // + 6) = (62, 72).
    return QPoint(8 + 16 * (index % 8) + 6, 34 + 16 * (index / 8) + 6);
}
// In popup coordinates, above the grid that starts at y 34; x 70 is the middle of the 140 pixel
// wide popup.
const QPoint kOnDefault(70, 15);
// Below the grid: its fifth and last row starts at 34 + 64 = 98 and is 12 pixels high.
const QPoint kOnMore(70, 129);

// A picker in a shown window.
struct Picker
{
    Picker()
    {
        window.resize(300, 200);
        picker = new RColorPicker(&window);
        picker->setGeometry(20, 30, 50, 28);
        window.show();
    }

    // Opens the popup with a click and paints it once, which lays out its swatches and buttons.
    RColorPickerPopup* OpenPopup()
    {
        QTest::mouseClick(picker, Qt::LeftButton);
        // Null when no popup is open or it is of another type, so callers assert on the result
        // before they use it.
        auto* popup = qobject_cast<RColorPickerPopup*>(QApplication::activePopupWidget());
        if (popup)
            popup->grab();
        return popup;
    }

    QWidget window;
    // Child of window, which deletes it.
    RColorPicker* picker;
};

// Bounding box of the pixels of one exact colour; null when there is none.
QRect PixelsOf(const QImage& image, QColor color)
{
    // Stays null until the first hit, since uniting it with a pixel's rectangle then gives just
    // that pixel.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

bool AllPixelsOf(const QImage& image, const QRect& area, QColor color)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. An empty area gives true.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

TEST(RColorPickerTests, ButtonShowsItsColourAsASwatch)
{
    Picker fixture;
    RColorPicker& picker = *fixture.picker;
    QSignalSpy changed(&picker, &RColorPicker::changedColor);
    EXPECT_EQ(QColor(Qt::black), picker.currentColor());
    const QImage black = picker.grab().toImage();

    const QColor seaGreen(60, 179, 113);
    RColorPickerPopup* popup = fixture.OpenPopup();
    ASSERT_NE(nullptr, popup);
    QTest::mousePress(popup, Qt::LeftButton, {}, SwatchCentre(19));
    const QRect swatch = PixelsOf(picker.grab().toImage(), seaGreen);
    // 15 x 10 with a one-pixel black frame.
    EXPECT_EQ(QSize(13, 8), swatch.size());
    // The grown rectangle takes in the frame around the swatch. In the first image the colour
    // itself was black, so swatch and frame must form one black block there.
    EXPECT_TRUE(AllPixelsOf(black, swatch.adjusted(-1, -1, 1, 1), Qt::black));

    // An owner sets the colour silently; the swatch follows.
    picker.setCurrentColor(Qt::red);
    EXPECT_EQ(QColor(Qt::red), picker.currentColor());
    EXPECT_EQ(swatch, PixelsOf(picker.grab().toImage(), Qt::red));
    // The one signal comes from the press on the swatch in the popup.
    EXPECT_EQ(1, changed.count());
}

struct ReleaseCase
{
    const char* name;
    std::function<void(QWidget*)> act;
    bool opens;
};

const ReleaseCase kReleaseCases[] = {
    {"left click", [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }, true},
    {"left press released outside",
     [](QWidget* button) {
         QTest::mousePress(button, Qt::LeftButton);
         QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 30, button->height() / 2));
     },
     false},
    {"right click", [](QWidget* button) { QTest::mouseClick(button, Qt::RightButton); }, false},
};

TEST(RColorPickerTests, ClickOpensThePopupBelowTheButtonWithoutClicked)
{
    for (const ReleaseCase& release : kReleaseCases) {
        // One width is below and one above the popup's 140 pixels: its size and left edge must not
        // depend on how wide the button is.
        for (int width : {50, 200}) {
            SCOPED_TRACE(testing::Message() << release.name << ", button width " << width);
            Picker fixture;
            RColorPicker& picker = *fixture.picker;
            picker.resize(width, 28);
            QSignalSpy clicked(&picker, &RColorPicker::clicked);

            release.act(&picker);

            auto* popup = qobject_cast<RColorPickerPopup*>(QApplication::activePopupWidget());
            EXPECT_FALSE(picker.isDown());
            // The popup takes the place of the usual button signal, so clicked() must not come in
            // any case, not even for the full left click.
            EXPECT_EQ(0, clicked.count());
            ASSERT_EQ(release.opens, popup != nullptr);
            if (popup) {
                EXPECT_EQ("popup", popup->objectName());
                // The point (0, height()) is the first row below the button, so the popup touches
                // the button without covering it.
                EXPECT_EQ(QRect(picker.mapToGlobal(QPoint(0, picker.height())), QSize(140, 145)), popup->geometry());
            }
        }
    }
}

struct PressCase
{
    const char* name;
    QPoint position;
    // Invalid: nothing is chosen.
    QColor chosen;
    bool staysOpen;
};

// The gap cases start from the centre of swatch 0, (14, 40). Adding 8 to x gives 22, between
// swatch 0, which covers 8 to 19, and its neighbour, which starts at 24. Adding 8 to y gives 48,
// between the rows that end at 45 and start at 50. Yellow is what Default gives when no default
// colour was set.
const PressCase kPressCases[] = {
    {"first swatch", SwatchCentre(0), QColor(0, 0, 0), false},
    {"swatch in row 2, column 3", SwatchCentre(19), QColor(60, 179, 113), false},
    {"last swatch", SwatchCentre(39), QColor(255, 255, 255), false},
    {"gap between two swatches of a row", SwatchCentre(0) + QPoint(8, 0), QColor(), true},
    {"gap between two rows", SwatchCentre(0) + QPoint(0, 8), QColor(), true},
    {"Default", kOnDefault, QColor(Qt::yellow), false},
    {"outside the popup", QPoint(-10, -10), QColor(), false},
};

TEST(RColorPickerTests, PressInThePopupChoosesWhatItHits)
{
    for (const PressCase& press : kPressCases) {
        SCOPED_TRACE(press.name);
        Picker fixture;
        RColorPickerPopup* popup = fixture.OpenPopup();
        ASSERT_NE(nullptr, popup);
        QSignalSpy selected(popup, &RColorPickerPopup::selected);
        QSignalSpy changed(fixture.picker, &RColorPicker::changedColor);

        // An open popup grabs the mouse, so a press beside it reaches it too, with coordinates
        // outside its rectangle. The case at (-10, -10) imitates this.
        QTest::mousePress(popup, Qt::LeftButton, {}, press.position);

        const int expectedCount = press.chosen.isValid() ? 1 : 0;
        // A hard stop, because at(0) below needs a recorded signal.
        ASSERT_EQ(expectedCount, selected.count());
        ASSERT_EQ(expectedCount, changed.count());
        if (press.chosen.isValid()) {
            EXPECT_EQ(press.chosen, selected.at(0).at(0).value<QColor>());
            EXPECT_EQ(press.chosen, changed.at(0).at(0).value<QColor>());
        }
        // When nothing was chosen the button must still have its starting colour, black.
        EXPECT_EQ(press.chosen.isValid() ? press.chosen : QColor(Qt::black), fixture.picker->currentColor());
        // The popup is read after it may have closed, so closing has to hide it and not delete it
        // on the spot.
        EXPECT_EQ(press.staysOpen, popup->isVisible());
    }
}

TEST(RColorPickerTests, DefaultChoosesTheColourSetAsDefault)
{
    Picker fixture;
    // Set before the popup is opened; the press on Default must then give this colour and not the
    // yellow used otherwise.
    fixture.picker->setDefaultColor(QColor(12, 34, 56));
    RColorPickerPopup* popup = fixture.OpenPopup();
    ASSERT_NE(nullptr, popup);
    QSignalSpy changed(fixture.picker, &RColorPicker::changedColor);

    QTest::mousePress(popup, Qt::LeftButton, {}, kOnDefault);

    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(QColor(12, 34, 56), changed.at(0).at(0).value<QColor>());
}

// Answers the colour dialog that "More..." runs, from the dialog's own event loop.
void AnswerColorDialog(bool accept, QColor color)
{
    // The lambda copies its arguments, because this function has returned by the time the timer
    // fires.
    QTimer::singleShot(0, [accept, color] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, dialog);
        if (accept) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST(RColorPickerTests, MoreRunsTheColourDialog)
{
    const struct {
        const char* name;
        bool accept;
    } kAnswers[] = {{"cancelled", false}, {"accepted", true}};
    const QColor dialogColor(10, 200, 30);
    for (const auto& answer : kAnswers) {
        SCOPED_TRACE(answer.name);
        Picker fixture;
        RColorPickerPopup* popup = fixture.OpenPopup();
        ASSERT_NE(nullptr, popup);
        QSignalSpy selected(popup, &RColorPickerPopup::selected);
        QSignalSpy changed(fixture.picker, &RColorPicker::changedColor);

        // Has to come before the press: the press does not return until the dialog is closed, so a
        // timer started after it would never get to answer.
        AnswerColorDialog(answer.accept, dialogColor);
        QTest::mousePress(popup, Qt::LeftButton, {}, kOnMore);

        EXPECT_TRUE(popup->findChildren<QColorDialog*>().isEmpty()) << "the dialog is deleted after each run";
        if (answer.accept) {
            ASSERT_EQ(1, changed.count());
            EXPECT_EQ(dialogColor, changed.at(0).at(0).value<QColor>());
            EXPECT_EQ(1, selected.count());
            EXPECT_FALSE(popup->isVisible());
        } else {
            EXPECT_EQ(0, selected.count());
            EXPECT_EQ(0, changed.count());
            EXPECT_TRUE(popup->isVisible());
            // After a cancelled dialog the popup must still be the active one, so that the user
            // can go on choosing in it.
            EXPECT_EQ(popup, QApplication::activePopupWidget());
        }
    }
}

void MovePointer(QWidget* widget, QPoint position)
{
    // Qt passes a move without a pressed button only to a widget with mouse tracking, so the popup
    // needs tracking for this event to arrive. The real cursor does not move.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

struct HoverCase
{
    const char* name;
    QPoint pointer;
    // The next three are the colours expected at one fixed pixel each: beside swatch 19, in the
    // Default button and in the More... button.
    QColor swatchMark;
    QColor defaultButton;
    QColor moreButton;
};

// Blue marks the swatch under the pointer and yellow the button under it; light gray is a button
// at rest and white the popup's ground.
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kLightGray(192, 192, 192);
const QColor kBackground(255, 255, 255);

const HoverCase kHoverCases[] = {
    {"over the swatch in row 2, column 3", SwatchCentre(19), kBlue, kLightGray, kLightGray},
    {"over Default", kOnDefault, kBackground, kYellow, kLightGray},
    {"over More...", kOnMore, kBackground, kLightGray, kYellow},
};

// Hover follows the pointer's moves, also where the cursor position cannot be mapped into the popup.
TEST(RColorPickerTests, HoverMarksFollowThePointer)
{
    // The left edge of the 16 x 16 mark around swatch 19, clear of the neighbouring swatches.
    const QPoint markPixel = SwatchCentre(19) - QPoint(8, 0);
    // Both pixels lie in their buttons but 60 pixels left of the hover points, so the highlight
    // has to fill the button and not just surround the pointer.
    const QPoint defaultPixel(10, 10);
    const QPoint morePixel(10, 125);
    for (const HoverCase& hover : kHoverCases) {
        SCOPED_TRACE(hover.name);
        Picker fixture;
        // Away from every window, so that only the move events place the pointer.
        QCursor::setPos(790, 590);
        RColorPickerPopup* popup = fixture.OpenPopup();
        ASSERT_NE(nullptr, popup);

        MovePointer(popup, hover.pointer);
        QImage image = popup->grab().toImage();
        // The pixel is (54, 72). Swatch 19 itself starts at x 56, so this pixel is blue only while
        // the mark is drawn.
        EXPECT_EQ(hover.swatchMark, image.pixelColor(markPixel));
        EXPECT_EQ(hover.defaultButton, image.pixelColor(defaultPixel));
        EXPECT_EQ(hover.moreButton, image.pixelColor(morePixel));

        // Shown again, the popup starts from the cursor, not from where the pointer left it.
        popup->close();
        popup->show();
        image = popup->grab().toImage();
        // The cursor was placed at (790, 590), away from the popup, so neither the swatch mark nor
        // a yellow button may be left over from the move.
        EXPECT_EQ(kBackground, image.pixelColor(markPixel));
        EXPECT_EQ(kLightGray, image.pixelColor(defaultPixel));
        EXPECT_EQ(kLightGray, image.pixelColor(morePixel));
    }
}

} // namespace
