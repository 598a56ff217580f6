/*
 * Checks how AlertBox picks icon, caption and minimum width, what its static exec answers and how
 * it renders its text. The helpers look at the box from outside, through its grid layout, its
 * named text label and its painted pixels. Tests on the fixture run with the Light theme
 * registered; the one without it expects boxes with no icon.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>
#include <QTimer>

#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ThemeRegistration.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::AlertBox;
using Ordane::Testing::NamedChild;
using Ordane::Testing::ThemeRegistration;

namespace {

// Answers -1 when the layout is not a grid, a count no grid has.
int RowCount(const AlertBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    return grid ? grid->rowCount() : -1;
}

// Matches the spacer's preferred width exactly; items that are not spacers give a null spacerItem
// and are passed over.
int SpacersOfWidth(const AlertBox& box, int width)
{
    int count = 0;
    for (int i = 0; i < box.layout()->count(); ++i) {
        QSpacerItem* spacer = box.layout()->itemAt(i)->spacerItem();
        count += spacer && spacer->sizeHint().width() == width ? 1 : 0;
    }
    return count;
}

// This is the object name QMessageBox gives its main text label.
QLabel* TextLabel(const AlertBox& box)
{
    return NamedChild<QLabel>(&box, "qt_msgbox_label");
}

// What the label shows, without markup: the text a user selects with the mouse.
QString ShownText(QLabel* label)
{
    // The flags make the label interactive, so that it takes Ctrl+A and keeps a selection to read
    // back.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    return label->selectedText();
}

// Antialiasing blends glyph edges with the background, so a near match is enough: the channel
// differences must sum to less than 30. Against (0, 0, 255), a pixel of (10, 0, 240) differs by 25
// and matches, while (20, 0, 240) differs by 35 and does not.
bool HasPixelOfColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                30)
                return true;
        }
    }
    return false;
}

class AlertBoxTest : public ::testing::Test {
protected:
    // A member, so the theme is registered before each test body and for as long as it runs.
    ThemeRegistration m_theme{"Light"};
};

// One row of expectations. The level is a plain int so that the table can hold values with no
// enumerator, and widthRow tells whether the 300 pixel spacer row is expected.
struct LevelCase {
    int level;
    const char* title;
    const char* caption;
    bool icon;
    bool widthRow;
};

// A given title replaces the default caption, and for a question it also removes the width row.
// Levels 3 and -1 must give a box with neither icon nor caption.
const LevelCase kLevels[] = {
    {AlertBox::Information, "", "Information", true, false},
    {AlertBox::Error, "", "Error", true, false},
    {AlertBox::Question, "", "", true, true},
    {AlertBox::Information, "Given", "Given", true, false},
    {AlertBox::Error, "Given", "Given", true, false},
    {AlertBox::Question, "Given", "Given", true, false},
    {3, "", "", false, false},
    {-1, "", "", false, false},
};

} // namespace

TEST_F(AlertBoxTest, ChoosesIconCaptionAndWidthByLevel)
{
    ASSERT_TRUE(m_theme.Registered()) << m_theme.File().toStdString();
    // A titled question has no spacer row, so its row count serves as the baseline and the test
    // need not know how many rows Qt itself lays out.
    const int plainRows = RowCount(AlertBox(AlertBox::Question, "Given", "Text", QMessageBox::Yes | QMessageBox::No));
    for (const LevelCase& entry : kLevels) {
        SCOPED_TRACE(testing::Message() << "level " << entry.level << ", title \"" << entry.title << "\"");
        AlertBox box(static_cast<AlertBox::Level>(entry.level), entry.title, "Text",
                     QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(QString(entry.caption), box.windowTitle());
        // The theme's icon is set as a pixmap, so QMessageBox's own icon stays NoIcon at every
        // level.
        EXPECT_EQ(QMessageBox::NoIcon, box.icon());
        EXPECT_EQ(entry.icon, !box.iconPixmap().isNull());
        // For the untitled question this expects plainRows + 1 rows and one spacer of 300; for the
        // other entries, plainRows and none.
        EXPECT_EQ(plainRows + (entry.widthRow ? 1 : 0), RowCount(box));
        EXPECT_EQ(entry.widthRow ? 1 : 0, SpacersOfWidth(box, 300));
    }
}

TEST_F(AlertBoxTest, EveryThemeHoldsEveryIcon)
{
    for (const char* theme : {"Light", "Dark"}) {
        SCOPED_TRACE(theme);
        // Ends with the iteration, before the next theme is registered.
        ThemeRegistration registration(theme);
        ASSERT_TRUE(registration.Registered());
        for (auto level : {AlertBox::Information, AlertBox::Error, AlertBox::Question})
            EXPECT_FALSE(AlertBox::GetPixmapForLevel(level).isNull()) << level;
    }
}

// Uses no fixture, hence no theme: a missing icon must leave the box bare and not bring in one of
// Qt's standard icons.
TEST(AlertBoxWithoutThemeTest, ShowsNoIcon)
{
    for (auto level : {AlertBox::Information, AlertBox::Error, AlertBox::Question}) {
        SCOPED_TRACE(level);
        AlertBox box(level, "", "Text");
        EXPECT_TRUE(box.iconPixmap().isNull());
        EXPECT_EQ(QMessageBox::NoIcon, box.icon());
    }
}

TEST_F(AlertBoxTest, SetWidthAddsOneRowPerCallAndIgnoresNegativeWidths)
{
    AlertBox box(AlertBox::Information, "", "Text");
    const int rows = RowCount(box);
    // A negative width leaves the grid alone, but zero is a valid width and adds a row. A further
    // call adds its own row and does not replace the earlier one, so the count goes from rows to
    // rows + 1 to rows + 2.
    box.SetWidth(-1);
    EXPECT_EQ(rows, RowCount(box));
    box.SetWidth(0);
    EXPECT_EQ(rows + 1, RowCount(box));
    EXPECT_EQ(1, SpacersOfWidth(box, 0));
    box.SetWidth(120);
    EXPECT_EQ(rows + 2, RowCount(box));
    EXPECT_EQ(1, SpacersOfWidth(box, 120));
}

TEST_F(AlertBoxTest, QuestionIsAtLeast300PixelsWide)
{
    AlertBox titled(AlertBox::Question, "Q", "Go?", QMessageBox::Yes | QMessageBox::No);
    titled.show();
    // Otherwise the test would not tell the spacer's work from the box's natural width.
    ASSERT_LT(titled.width(), 300);
    AlertBox question(AlertBox::Question, "", "Go?", QMessageBox::Yes | QMessageBox::No);
    question.show();
    EXPECT_GE(question.width(), 300);
}

TEST_F(AlertBoxTest, KeepsTheWidthAfterTheInformativeText)
{
    AlertBox question(AlertBox::Question, "", "Go?", QMessageBox::Yes | QMessageBox::No);
    // Set after the constructor has dealt with the width, so the test shows that the spacer
    // survives a later change to the box's contents.
    question.setInformativeText("Sure?");
    question.show();
    EXPECT_GE(question.width(), 300);
    EXPECT_EQ(1, SpacersOfWidth(question, 300));
    // A second show finds the spacer in place and adds no other.
    question.hide();
    question.show();
    EXPECT_EQ(1, SpacersOfWidth(question, 300));
}

TEST_F(AlertBoxTest, StaticExecAnswersTheClickedButton)
{
    for (auto clicked : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(clicked);
        QString shownTitle;
        // The timer fires inside exec's own event loop, when the box is already the active modal
        // widget. The title is copied out there because the box is gone once exec returns.
        QTimer::singleShot(0, [clicked, &shownTitle] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownTitle = box->windowTitle();
            box->button(clicked)->click();
        });
        EXPECT_EQ(clicked, AlertBox::exec(AlertBox::Error, "", "Text", QMessageBox::Yes | QMessageBox::No));
        EXPECT_EQ("Error", shownTitle);
    }
}

TEST_F(AlertBoxTest, ShowsLinksAndEscapedTextLiterally)
{
    AlertBox link(AlertBox::Information, "", "See <a href=\"https://example.com/help\">the help</a>.");
    link.show();
    QLabel* linkLabel = TextLabel(link);
    ASSERT_TRUE(linkLabel);
    // A pixel in the palette's link colour shows that the anchor was rendered as a link and not as
    // plain text.
    EXPECT_TRUE(HasPixelOfColour(linkLabel->grab().toImage(), linkLabel->palette().color(QPalette::Link)));
    EXPECT_EQ("See the help.", ShownText(linkLabel));

    const QString name = "<b>clip</b>.mp4";
    // Escaping turns <b> into &lt;b&gt;, so the label must show the tags of the file name as typed
    // and not make it bold.
    AlertBox file(AlertBox::Error, "", QStringLiteral("Cannot open %1").arg(name.toHtmlEscaped()));
    file.show();
    QLabel* fileLabel = TextLabel(file);
    ASSERT_TRUE(fileLabel);
    EXPECT_EQ("Cannot open " + name, ShownText(fileLabel));
}
