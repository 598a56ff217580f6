/*
 * Tests two widgets, a label and a line edit, that keep a whole text, show an elided form of it
 * when room is short and offer the whole text as tooltip. Expected strings are built with
 * Wrapped() and widths are measured in the widget's own font, so the checks do not depend on which
 * fonts are installed. Tests that need real resize, focus or press events first build a Window and
 * make the widget a child of its host. The line edit tests share a fixture that starts unfocused
 * and elided; moving the focus between its two edits begins and ends an edit.
 */
#include <ostream>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Widgets/ClippingTextLineEdit.h"
#include "Gui/Frontkit/Widgets/DirectionalMarks.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "tests/support/QtWaits.h"

// Marks and other invisible characters are printed as code points.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"';
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            *out << char(c.unicode());
        else
            *out << "\\u" << std::hex << c.unicode() << std::dec;
    }
    *out << '"';
}

using namespace Ordane::Gui;

namespace {

const QChar kEllipsis(0x2026);
// Holds no marks itself, so what GetOriginalText() gives back can be compared with it directly.
const QString kLongText = "A rather long name of a converted movie file.mp4";

// Builds the form in which the widgets store a text. Marks that are already there are not looked
// for, so wrapping "abc" twice gives two pairs around it.
QString Wrapped(const QString& text)
{
    return LEFT_TO_RIGHT_EMBEDDING + text + POP_DIRECTIONAL_FORMATTING;
}

// The ellipsis is the last visible character; the closing mark stays behind it.
bool ElidedAtTheRight(QString text)
{
    // The parameter is a copy, so taking out the marks leaves the caller's string alone. An empty
    // text, or one with a visible character behind the ellipsis, gives false.
    return text.remove(LEFT_TO_RIGHT_EMBEDDING).remove(POP_DIRECTIONAL_FORMATTING).endsWith(kEllipsis);
}

// Measures the string as given, marks included. Pass the same string the widget holds, since a
// font may give the marks a width of their own.
int TextWidth(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// Counts the mouse presses that the child widgets leave to it.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // Ends the way of the event here, so that one press is counted once and does not climb
        // further.
        event->accept();
    }
};

// A shown, active window: widgets resize, take focus and get mouse presses only inside one.
class Window
{
public:
    // Activation is asynchronous on many window systems, so the constructor waits for it; without
    // it the focus changes of the tests would not take effect. It uses EXPECT because gtest's
    // ASSERT macros return from the function, which does not compile in a constructor. A failed
    // wait is therefore reported and the test goes on.
    Window()
    {
        host.resize(600, 200);
        host.show();
        host.activateWindow();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowActive(&host));
    }

    // Parent of the widgets under test: it deletes them when it is destroyed, so the tests create
    // them with new and never delete them.
    PressRecorder host;
};

} // namespace

TEST(ExtendedLabelTest, KeepsTheTextWrappedInLeftToRightMarksAndGivesItBackWithoutThem)
{
    // The third column is what GetOriginalText() must return. It differs from the second just
    // where the given text already holds an embedding or closing mark.
    const struct {
        const char* label;
        QString text;
        QString original;
    } cases[] = {
        {"plain", "abc", "abc"},
        {"empty", "", ""},
        {"right-to-left letters", QString::fromUtf8("שלום.mp4"), QString::fromUtf8("שלום.mp4")},
        {"already wrapped: wrapped again, all marks removed", Wrapped("abc"), "abc"},
        {"marks inside", "a" + Wrapped("b") + "c", "abc"},
        {"the other directional marks stay",
         "a" + QString(RIGHT_TO_LEFT_EMBEDDING) + "b" + LEFT_TO_RIGHT_OVERRIDE + "c" + RIGHT_TO_LEFT_OVERRIDE,
         "a" + QString(RIGHT_TO_LEFT_EMBEDDING) + "b" + LEFT_TO_RIGHT_OVERRIDE + "c" + RIGHT_TO_LEFT_OVERRIDE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExtendedLabel label(nullptr);
        // Clipping is on by default and would make text() depend on the width of this label, which
        // is never shown, so it is turned off before the text is set.
        label.SetClipText(false);
        label.SetOriginalText(c.text);
        EXPECT_EQ(label.text(), Wrapped(c.text)) << "the label shows the stored text when it does not clip";
        EXPECT_EQ(label.GetOriginalText(), c.original);
        EXPECT_EQ(label.property("originalText").toString(), c.original);

        ExtendedLabel byProperty(nullptr);
        byProperty.SetClipText(false);
        QSignalSpy changed(&byProperty, &ExtendedLabel::OriginalTextChanged);
        // setProperty() returns true only for a property declared in the class. A misspelt name
        // would create a dynamic property and return false, and the label would stay unchanged.
        ASSERT_TRUE(byProperty.setProperty("originalText", c.text));
        EXPECT_EQ(byProperty.text(), Wrapped(c.text));
        EXPECT_EQ(changed.count(), 0) << "setting the text is no change to report";
    }
}

// Spells out the code points. The other tests use the mark constants on both sides of a comparison
// and would not notice a constant with the wrong value.
TEST(ExtendedLabelTest, ThreeLettersAreStoredAsFiveCharacters)
{
    ExtendedLabel label(nullptr);
    label.SetClipText(false);
    label.SetOriginalText("abc");
    const QString stored = label.text();
    ASSERT_EQ(stored.size(), 5);
    EXPECT_EQ(stored.at(0), QChar(0x202A));
    EXPECT_EQ(stored.mid(1, 3), "abc");
    EXPECT_EQ(stored.at(4), QChar(0x202C));
    EXPECT_EQ(label.GetOriginalText(), "abc");
}

TEST(ExtendedLabelTest, ElidesInsideItsFrameWithTheWholeTextAsTooltipOnlyWhileElided)
{
    const struct {
        const char* label;
        QFrame::Shape shape;
        int lineWidth;
    } frames[] = {
        {"no frame", QFrame::NoFrame, 0},
        {"frame of 3 pixels", QFrame::Box, 3},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.label);
        Window window;
        auto* label = new ExtendedLabel(&window.host);
        label->setFrameShape(frame.shape);
        label->setLineWidth(frame.lineWidth);
        // Shown before it is resized, because Qt holds back the resize event of a hidden widget
        // until it is shown, and the checks follow each resize at once.
        label->show();
        label->SetOriginalText(kLongText);
        // The width at which the text just fits: its advance plus the frame on both sides, which
        // is 2 * 3 = 6 pixels for the box. The resizes below go one pixel above and one below this
        // limit.
        const int fits = TextWidth(*label, Wrapped(kLongText)) + 2 * label->frameWidth();

        label->resize(fits + 1, 30);
        EXPECT_EQ(label->text(), Wrapped(kLongText));
        EXPECT_EQ(label->toolTip(), QString());

        label->resize(fits - 1, 30);
        EXPECT_TRUE(ElidedAtTheRight(label->text())) << testing::PrintToString(label->text());
        // The room is what is left inside the frame. With the 3 pixel box that is 7 pixels less
        // than fits: 1 for the narrower label and 6 for the frame.
        EXPECT_LE(TextWidth(*label, label->text()), fits - 1 - 2 * label->frameWidth());
        EXPECT_EQ(label->toolTip(), Wrapped(kLongText));
        EXPECT_EQ(label->GetOriginalText(), kLongText) << "eliding keeps the whole text";

        // Growing back has to start from the kept text, since the shown one has lost its end.
        label->resize(fits + 1, 30);
        EXPECT_EQ(label->text(), Wrapped(kLongText));
        EXPECT_EQ(label->toolTip(), QString());
    }
}

// No resize follows either SetOriginalText(), so the eliding has to happen inside the call. The
// second, short text must also clear the tooltip that the first one left.
TEST(ExtendedLabelTest, ElidesANewTextToTheCurrentWidthAtOnce)
{
    Window window;
    auto* label = new ExtendedLabel(&window.host);
    label->show();
    label->resize(60, 30);
    label->SetOriginalText(kLongText);
    EXPECT_TRUE(ElidedAtTheRight(label->text()));
    EXPECT_EQ(label->toolTip(), Wrapped(kLongText));
    label->SetOriginalText("ab");
    EXPECT_EQ(label->text(), Wrapped("ab"));
    EXPECT_EQ(label->toolTip(), QString());
}

TEST(ExtendedLabelTest, WithoutClippingShowsTheWholeTextAndNoTooltip)
{
    Window window;
    auto* label = new ExtendedLabel(&window.host);
    label->show();
    label->resize(60, 30);
    label->SetOriginalText(kLongText);
    // Makes sure there is a tooltip to lose; otherwise the check for an empty one after clipping
    // is turned off would prove nothing.
    ASSERT_TRUE(label->toolTip().size() > 0);
    EXPECT_TRUE(label->property("clipText").toBool()) << "clipping is the default";

    ASSERT_TRUE(label->setProperty("clipText", false));
    EXPECT_EQ(label->text(), Wrapped(kLongText));
    EXPECT_EQ(label->toolTip(), QString());
    // A resize must not bring the eliding back while clipping is off, even at a smaller width than
    // before.
    label->resize(40, 30);
    EXPECT_EQ(label->text(), Wrapped(kLongText));
    // With clipping off a new text clears the tooltip whoever set it, so a caller's own tooltip
    // has to be set again after SetOriginalText().
    label->setToolTip("set by someone else");
    label->SetOriginalText("xyz");
    EXPECT_EQ(label->toolTip(), QString());

    label->SetOriginalText(kLongText);
    label->SetClipText(true);
    EXPECT_TRUE(ElidedAtTheRight(label->text())) << "turning clipping on elides at once";
    EXPECT_EQ(label->toolTip(), Wrapped(kLongText));
}

TEST(ExtendedLabelTest, ClickablePropertyReportsEachChange)
{
    ExtendedLabel label(nullptr);
    EXPECT_EQ(ExtendedLabel::CLICKABLE, "clickable");
    EXPECT_TRUE(label.property(ExtendedLabel::CLICKABLE.c_str()).toBool()) << "clickable is the default";
    QSignalSpy changed(&label, &ExtendedLabel::ClickableChanged);

    label.SetClickable(true);
    EXPECT_EQ(changed.count(), 0);
    // The property write makes the change and the setter then repeats the same value, so the two
    // calls together give one signal.
    ASSERT_TRUE(label.setProperty(ExtendedLabel::CLICKABLE.c_str(), false));
    label.SetClickable(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(label.property(ExtendedLabel::CLICKABLE.c_str()).toBool());
    label.SetClickable(true);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed.at(1).at(0).toBool());
}

TEST(ExtendedLabelTest, APressOfAnyButtonEmitsClickedOnlyWhileClickableAndGoesOnToTheLabel)
{
    const struct {
        const char* label;
        Qt::MouseButton button;
        bool clickable;
        int clicks;
    } cases[] = {
        {"left, clickable", Qt::LeftButton, true, 1},
        {"right, clickable", Qt::RightButton, true, 1},
        {"middle, clickable", Qt::MiddleButton, true, 1},
        {"left, not clickable", Qt::LeftButton, false, 0},
        {"right, not clickable", Qt::RightButton, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new window for each case, so that its press count starts at 0 and the expected count
        // is 1 each time.
        Window window;
        auto* label = new ExtendedLabel(&window.host);
        label->setGeometry(10, 10, 200, 30);
        label->show();
        label->SetOriginalText("Status");
        label->SetClickable(c.clickable);
        QSignalSpy clicked(label, &ExtendedLabel::clicked);

        QTest::mousePress(label, c.button, Qt::NoModifier, QPoint(20, 15));
        QTest::mouseRelease(label, c.button, Qt::NoModifier, QPoint(20, 15));
        EXPECT_EQ(clicked.count(), c.clicks);
        // A label without text interaction leaves the press to its parent: it got there through QLabel.
        EXPECT_EQ(window.host.presses, 1);
    }
}

namespace {

// An unfocused line edit in a window, 120 pixels wide (too narrow for kLongText), and a second widget to move
// the focus to.
class ClippingTextLineEditTest : public testing::Test
{
protected:
    ClippingTextLineEditTest()
        : edit(new ClippingTextLineEdit(&window.host))
        , other(new QLineEdit(&window.host))
    {
        edit->setGeometry(10, 10, 120, 30);
        other->setGeometry(10, 60, 120, 30);
        edit->show();
        other->show();
        // The focus goes to the other edit before the text is set, because a focused edit shows
        // its text whole and the tests expect to start from the elided state.
        other->setFocus(Qt::OtherFocusReason);
        edit->SetOriginalText(kLongText);
    }

    // The mouse reason matters: after a tab or shortcut reason QLineEdit selects its whole text,
    // and the next typed key would replace it. In an active window setFocus() delivers the focus
    // events before it returns, so checks can follow directly.
    void FocusEdit() { edit->setFocus(Qt::MouseFocusReason); }
    void FocusOther() { other->setFocus(Qt::MouseFocusReason); }

    // The argument is the stored string with its marks, as the tooltip holds it. After typing
    // behind the closing mark that is Wrapped(kLongText) + " copy", not the wrapping of the longer
    // text.
    void ExpectElided(const QString& stored)
    {
        EXPECT_TRUE(ElidedAtTheRight(edit->text())) << testing::PrintToString(edit->text());
        // A loose bound, since the frame and margins of the edit also take part of its width.
        EXPECT_LE(TextWidth(*edit, edit->text()), edit->width());
        EXPECT_EQ(edit->toolTip(), stored);
        EXPECT_EQ(edit->cursorPosition(), 0) << "the start of the text is in sight";
    }

    // Declared before the two edits: members are constructed in the order of declaration, and both
    // need window.host as their parent.
    Window window;
    ClippingTextLineEdit* edit;
    QLineEdit* other;
};

} // namespace

TEST_F(ClippingTextLineEditTest, KeepsTheTextWrappedAndGivesItBackWithoutMarks)
{
    const struct {
        const char* label;
        QString text;
        QString original;
    } cases[] = {
        {"plain", "abc", "abc"},
        {"empty", "", ""},
        {"already wrapped", Wrapped("abc"), "abc"},
        {"marks inside", "a" + Wrapped("b") + "c", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        edit->SetOriginalText(c.text);
        EXPECT_EQ(edit->text(), Wrapped(c.text)) << "a short text is shown whole";
        EXPECT_EQ(edit->toolTip(), QString());
        EXPECT_EQ(edit->GetOriginalText(), c.original);
    }
}

TEST_F(ClippingTextLineEditTest, ShowsTheWholeTextOnlyWhileFocused)
{
    ExpectElided(Wrapped(kLongText));
    // The whole text has to be in place as soon as the focus arrives, or the user would edit the
    // cut one.
    FocusEdit();
    EXPECT_EQ(edit->text(), Wrapped(kLongText));
    EXPECT_EQ(edit->toolTip(), QString());
    EXPECT_EQ(edit->cursorPosition(), 0);
    FocusOther();
    ExpectElided(Wrapped(kLongText));
    EXPECT_EQ(edit->GetOriginalText(), kLongText);
}

TEST_F(ClippingTextLineEditTest, ReportsTheTextOnlyWhenTheFocusLeavesAfterAnEdit)
{
    QSignalSpy changed(edit, &ClippingTextLineEdit::OriginalTextChanged);
    FocusEdit();
    FocusOther();
    EXPECT_EQ(changed.count(), 0) << "no edit, nothing to report";

    FocusEdit();
    // End puts the cursor behind the closing mark, so the typed letters land outside the pair of
    // marks.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, " copy");
    EXPECT_EQ(changed.count(), 0) << "typing alone reports nothing";
    EXPECT_EQ(edit->GetOriginalText(), kLongText);
    FocusOther();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), kLongText + " copy");
    EXPECT_EQ(edit->GetOriginalText(), kLongText + " copy");
    ExpectElided(Wrapped(kLongText) + " copy");

    // The second round has to compare with the text as edited, not with the one first set, or it
    // would report the same edit twice.
    FocusEdit();
    FocusOther();
    EXPECT_EQ(changed.count(), 1) << "the edited text, kept, is no new edit";
}

TEST_F(ClippingTextLineEditTest, AnEditThatReplacesTheWholeTextBecomesTheText)
{
    QSignalSpy changed(edit, &ClippingTextLineEdit::OriginalTextChanged);
    FocusEdit();
    // The selection takes in both invisible marks, so typing replaces them too. The text is kept
    // as typed and not wrapped again, which is why text() is expected without marks.
    edit->selectAll();
    QTest::keyClicks(edit, "short.mp4");
    FocusOther();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "short.mp4");
    EXPECT_EQ(edit->GetOriginalText(), "short.mp4");
    EXPECT_EQ(edit->text(), "short.mp4");
}

TEST_F(ClippingTextLineEditTest, TypingInFrontOfTheOpeningMarkLeavesNoMarkInTheText)
{
    FocusEdit();
    QTest::keyClick(edit, Qt::Key_Home);
    ASSERT_EQ(edit->cursorPosition(), 0) << "in front of the invisible opening mark";
    QTest::keyClicks(edit, "New ");
    // Four typed characters now stand in front of the opening mark, so removing marks only at the
    // two ends of the text would leave this one inside.
    ASSERT_FALSE(edit->text().startsWith(LEFT_TO_RIGHT_EMBEDDING));
    FocusOther();
    EXPECT_EQ(edit->GetOriginalText(), "New " + kLongText);

    FocusEdit();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    FocusOther();
    EXPECT_EQ(edit->GetOriginalText(), "ew " + kLongText) << "nor a closing one after the opening one is deleted";
}

TEST_F(ClippingTextLineEditTest, ANewTextWhileFocusedIsShownWholeAtOnce)
{
    // The focus decides the form shown here: at 120 pixels the new text does not fit, and still it
    // gets neither ellipsis nor tooltip.
    FocusEdit();
    edit->SetOriginalText(kLongText + " (2)");
    EXPECT_EQ(edit->text(), Wrapped(kLongText + " (2)"));
    EXPECT_EQ(edit->toolTip(), QString());
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(ClippingTextLineEditTest, FollowsItsWidthWhileUnfocusedAndKeepsAnEditWhileFocused)
{
    edit->resize(2000, 30);
    EXPECT_EQ(edit->text(), Wrapped(kLongText));
    EXPECT_EQ(edit->toolTip(), QString());
    edit->resize(120, 30);
    ExpectElided(Wrapped(kLongText));

    FocusEdit();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "X");
    const int cursor = edit->cursorPosition();
    // The typed X is not stored before the focus leaves, so setting the text anew from the stored
    // one during this resize would lose it.
    edit->resize(100, 30);
    EXPECT_EQ(edit->text(), Wrapped(kLongText) + "X");
    EXPECT_EQ(edit->cursorPosition(), cursor);
    FocusOther();
    EXPECT_EQ(edit->GetOriginalText(), kLongText + "X");
}

TEST_F(ClippingTextLineEditTest, ItsOwnContextMenuLeavesTheEditGoingOnOtherPopupsEndIt)
{
    QSignalSpy changed(edit, &ClippingTextLineEdit::OriginalTextChanged);
    FocusEdit();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "X");
    // Index 0 is the opening mark, so the selection starts behind it and covers the eight
    // characters "A rather".
    edit->setSelection(1, 8);
    const QString edited = edit->text();

    {
        // The menu's parent is the edit, while otherMenu below has none. Opening either one sends
        // the edit a focus-out event with the popup reason, although it stays the application's
        // focus widget.
        QMenu ownMenu(edit);
        ownMenu.addAction("Copy");
        ownMenu.popup(edit->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&ownMenu));
        EXPECT_EQ(edit->text(), edited);
        EXPECT_EQ(edit->selectedText(), edited.mid(1, 8)) << "Copy and Cut still have the selection";
        ownMenu.close();
    }
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), edited);
    EXPECT_EQ(changed.count(), 0);

    // Any other popup ends the edit as QLineEdit's editingFinished() does, and the text is there to be read then.
    QStringList readWhenFinished;
    // Context object of the connection. It is destroyed before readWhenFinished, being declared
    // after it, and that cuts the connection, so the lambda cannot write to a dead list while the
    // fixture is torn down.
    const QObject connection;
    QObject::connect(edit, &QLineEdit::editingFinished, &connection,
                     [&] { readWhenFinished << edit->GetOriginalText(); });
    {
        QMenu otherMenu;
        otherMenu.addAction("Open");
        otherMenu.popup(QPoint(300, 100));
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&otherMenu));
        // The list must have exactly one entry, so a second editingFinished() for the same popup
        // would fail here too.
        EXPECT_EQ(readWhenFinished, QStringList{kLongText + "X"});
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), kLongText + "X");
        ExpectElided(Wrapped(kLongText) + "X");
        otherMenu.close();
    }
    // Closing the last popup gives the edit a focus-in event, which brings the whole text back.
    EXPECT_EQ(edit->text(), Wrapped(kLongText) + "X") << "focused again when the popup closes";
}
