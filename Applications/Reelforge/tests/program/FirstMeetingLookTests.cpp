/*
 * Shows the main window as a first-time user meets it and checks the dialogs reached from it. One
 * case builds the window twice, without and with configured links, and follows each link by a
 * trigger or a click. The other walks through the light and the dark theme, saves pictures and
 * measures colours and fonts in them. The about box is opened through the window's own action and
 * has to be closed again through CloseAbout, because the helper that opens it expects to find
 * exactly one.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/program/AlertWatcher.h"
#include "Applications/Reelforge/tests/program/CustomizedTexts.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Applications/Reelforge/tests/program/TestThemes.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::AboutBoxDialog;
using Ordane::Gui::AlertBox;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::App;
using Ordane::Testing::ApplyTheme;
using Ordane::Testing::DefaultTheme;
using Ordane::Testing::LookAndFeel;
using Ordane::Testing::Colours;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SaveScreenshot;

namespace {


// The window and its Mediator, the player and hints off, shown.
struct ShownWindow {
    // The members are built before this body runs, so the hints are switched off when the Mediator
    // already exists, but still before the window appears.
    ShownWindow()
    {
        Ordane::Testing::UserSettings().SetBool(Settings::walkthroughEnabled, false);
        window.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    }
    // The order of the members matters: the watcher is there before the window and outlives it,
    // and the Mediator, which is given the window, is destroyed before it.
    Ordane::Testing::AlertWatcher alerts;
    MainForm window;
    Ordane::Testing::MediatorUnderTest mediator{window};
};

// Finds the entry by its exact English text, so a changed caption or another language gives null.
// The failure recorded here does not stop the test, which is why callers assert on the result.
QAction* MoreLanguages(const MainForm& window)
{
    for (QAction* action : NamedChild<QMenu>(&window, "menuLanguage")->actions()) {
        if (action->text() == QStringLiteral("More Languages..."))
            return action;
    }
    ADD_FAILURE() << "no More Languages entry";
    return nullptr;
}

// The action returns while the box is still open, and the box is then looked up among the window's
// children. A box left over from an earlier call would make the count two.
AboutBoxDialog* OpenAbout(MainForm& window)
{
    NamedChild<QAction>(&window, "actionAbout")->trigger();
    const QList<AboutBoxDialog*> boxes = window.findChildren<AboutBoxDialog*>();
    EXPECT_EQ(boxes.size(), 1);
    return boxes.isEmpty() ? nullptr : boxes.front();
}

// Deferred deletions otherwise wait for an event loop to run. Sending them at once lets a box that
// deletes itself on closing leave the window's children, so the pointer must not be used after
// this call.
void CloseAbout(AboutBoxDialog* box)
{
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Controls whose page does not exist stay hidden; a product that configures the link shows them and they open it.
TEST(FirstMeetingLinksTest, MoreLanguagesAndTheHomePageShowOnlyWithTheirLinks)
{
    {
        // This window lives in a scope of its own, so it is gone before the links are configured
        // for the second one.
        ShownWindow shipped;
        ASSERT_TRUE(MoreLanguages(shipped.window));
        EXPECT_FALSE(MoreLanguages(shipped.window)->isVisible());
        AboutBoxDialog* box = OpenAbout(shipped.window);
        ASSERT_TRUE(box);
        EXPECT_TRUE(NamedChild<QLabel>(box, "homePageLabel")->isHidden());
        CloseAbout(box);
    }
    // Declared ahead of the window, so the links are in place while it is built and until it is
    // destroyed.
    const Ordane::Testing::CustomizedTexts linked("", "",
                                                  "URL_MORE_LANGUAGES=https://links.example.org/languages\n"
                                                  "URL_HOMEPAGE=https://links.example.org/home\n");
    Ordane::Testing::UrlRecorder browser(QStringLiteral("https"));
    ShownWindow window;
    QAction* more = MoreLanguages(window.window);
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isVisible());
    more->trigger();
    EXPECT_EQ(browser.Last(), QUrl("https://links.example.org/languages"));

    // Drops the languages address, so the last check reads what the click on the label opened.
    browser.Forget();
    AboutBoxDialog* box = OpenAbout(window.window);
    ASSERT_TRUE(box);
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(box));
    auto* home = NamedChild<QLabel>(box, "homePageLabel");
    EXPECT_FALSE(home->isHidden());
    // The box is the widget clicked, so the label's centre is mapped into the box's coordinates.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, home->mapTo(box, home->rect().center()));
    EXPECT_EQ(browser.Last(), QUrl("https://links.example.org/home"));
    CloseAbout(box);
}

// The dialogs a new user meets, in each theme: pictures in build/screenshots/ for a person to look at.
TEST(FirstMeetingLookTest, TheDialogsLookTheirOwnInEachTheme)
{
    // Stands outside the loop and so outlives the windows of both themes.
    const DefaultTheme restore;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        ApplyTheme(theme);
        const QString suffix = Utf8ToQString(theme);
        // Built after the theme is applied, a new one for each theme, so nothing carries over from
        // the previous look.
        ShownWindow shown;

        // A question: its standard buttons carry no fallback icons.
        AlertBox question(AlertBox::Question, QString(), QStringLiteral("Convert all files?"),
                          QMessageBox::Yes | QMessageBox::No, &shown.window);
        // The box is never shown, so its style has to be applied by hand before the icons are
        // read.
        question.ensurePolished();
        for (QAbstractButton* button : question.findChild<QDialogButtonBox*>()->buttons()) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->icon().isNull());
        }
        SaveScreenshot(question.grab().toImage(), "FirstMeeting-QuestionBox-" + suffix);

        // The about box shows its picture.
        AboutBoxDialog* box = OpenAbout(shown.window);
        ASSERT_TRUE(box);
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(box));
        const QImage about = box->grab().toImage();
        SaveScreenshot(about, "FirstMeeting-AboutBox-" + suffix);
        const QWidget* picture = NamedChild<QWidget>(box, "topPlaceHolder");
        // The image covers the whole box, so the placeholder's rectangle is mapped into it and the
        // rest of the box cannot help to reach the bound.
        EXPECT_GT(Colours(about, QRect(picture->mapTo(box, QPoint(0, 0)), picture->size())), 50);
        CloseAbout(box);

        // The output-size popup has a title of its own.
        auto* popup = shown.window.findChild<OutputSizeSlider*>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->windowTitle(), QStringLiteral("Output Size"));
        popup->show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(popup));
        const QImage sizePopup = popup->grab().toImage();
        SaveScreenshot(sizePopup, "FirstMeeting-OutputSizePopup-" + suffix);
        // A window of its own, in the theme's colours: its texts stand out from its background.
        const QColor text = NamedChild<QLabel>(popup, "label")->palette().color(QPalette::WindowText);
        // The pixel near the corner stands for the background. Lightness runs from 0 to 255 and
        // the theme decides which side is brighter, hence the absolute value: text at 30 on 240
        // and text at 240 on 30 both differ by 210.
        EXPECT_GT(std::abs(sizePopup.pixelColor(2, 2).lightness() - text.lightness()), 100);
        popup->hide();

        // Browse writes in the size of its neighbours.
        const QWidget* browse = NamedChild<QToolButton>(&shown.window, "browseDestination");
        for (const char* neighbour : {"destinationLabel", "configurePreset", "presetLabel"}) {
            SCOPED_TRACE(neighbour);
            EXPECT_EQ(browse->font().pointSizeF(), NamedChild<QWidget>(&shown.window, neighbour)->font().pointSizeF());
        }
        // Cut from the window's picture: the row alone would be drawn without the panel's background behind it.
        const QWidget* row = NamedChild<QWidget>(&shown.window, "startPage");
        SaveScreenshot(shown.window.grab(QRect(row->mapTo(&shown.window, QPoint(0, 0)), row->size())).toImage(),
                       "FirstMeeting-BrowseRow-" + suffix);
    }
}
