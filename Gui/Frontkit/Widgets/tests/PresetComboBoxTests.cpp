/*
 * Checks a combo box that answers each attempt to open its list with a signal instead, and that
 * can draw an extra icon in its field. The opening test runs every gesture of a table on a new
 * box. The icon test grabs the box as an image, finds the icon by its colour and compares its
 * place with the field the style reports.
 */
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Widgets/PresetComboBox.h"

using Ordane::Gui::PresetComboBox;

namespace {

struct OpeningCase
{
    const char* name;
    std::function<void(QWidget*)> act;
};

const OpeningCase kOpeningCases[] = {
    {"left press", [](QWidget* box) { QTest::mousePress(box, Qt::LeftButton); }},
    {"right press", [](QWidget* box) { QTest::mousePress(box, Qt::RightButton); }},
    {"left click", [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton); }},
    {"F4", [](QWidget* box) { QTest::keyClick(box, Qt::Key_F4); }},
    {"Alt+Down", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); }},
    {"Space", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Space); }},
};

TEST(PresetComboBoxTests, EveryAttemptToOpenItSignalsOnceAndOpensNothing)
{
    for (const OpeningCase& opening : kOpeningCases) {
        SCOPED_TRACE(opening.name);
        PresetComboBox box(nullptr);
        box.addItems({"First preset", "Second preset", "Third preset"});
        box.resize(300, box.sizeHint().height());
        box.show();
        QSignalSpy activated(&box, &PresetComboBox::ShowPopupActivated);
        QSignalSpy indexChanged(&box, &PresetComboBox::currentIndexChanged);

        opening.act(&box);

        EXPECT_EQ(1, activated.count());
        EXPECT_EQ(nullptr, QApplication::activePopupWidget());
        EXPECT_FALSE(box.view()->isVisible());
        EXPECT_EQ(0, indexChanged.count());
        EXPECT_EQ(0, box.currentIndex());
    }
}

// Fills the style option by hand, because QComboBox's own initStyleOption() is protected.
QRect EditField(PresetComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
}

// Bounding box of the pixels of one exact colour; null when there is none.
QRect PixelsOf(const QImage& image, QColor color)
{
    // Uniting a null rectangle with another gives the other, so the first hit sets the box and
    // later ones widen it.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

TEST(PresetComboBoxTests, DrawsTheAdditionalIconUnscaledAtTheRightEndOfTheField)
{
    // Must be a colour that the style does not draw itself, or the box found would reach beyond
    // the icon.
    const QColor iconColor(255, 0, 255);
    QPixmap pixmap(16, 16);
    pixmap.fill(iconColor);
    PresetComboBox box(nullptr);
    box.addItem("Preset");
    box.resize(300, 40);

    box.SetAdditionalIcon(QIcon(pixmap));
    const QRect field = EditField(box);
    // For a field at x 3 with a width of 270 the icon would start at 3 + 270 - 16 = 257.
    EXPECT_EQ(QRect(field.x() + field.width() - 16, field.top(), 16, 16),
              PixelsOf(box.grab().toImage(), iconColor));

    box.SetAdditionalIcon(QIcon());
    EXPECT_TRUE(PixelsOf(box.grab().toImage(), iconColor).isNull());
}

} // namespace
