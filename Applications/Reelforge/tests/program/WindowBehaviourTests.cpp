/*
 * Drives the main window through its settings, title, preferences, hints, links and about box, and
 * checks what reaches the store, the signals and the browser. Tests build windows with the
 * fixture's MakeWindow() and often throw one away to see what the next reads back from the shared
 * settings store. Private slots are called by name through the meta-object, and modal dialogs get
 * their answer arranged before the call that opens them. Because the store and the customization
 * outlive a test, values changed here are mostly put back by KeptSettings or by
 * CustomizationWithLinks.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Applications/Reelforge/tests/program/WindowBehaviourFixture.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "tests/support/NamedChild.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::NamedChild;
using Ordane::Testing::UrlRecorder;
using namespace Ordane::Testing::WindowBehaviour;

namespace {

// ---- Geometry kept in the settings store

QByteArray StoredBytes(const std::string& key)
{
    return Ordane::Gui::VectorByteToQByteArray(Store().GetByteArray(key));
}

void StoreBytes(const std::string& key, const QByteArray& bytes)
{
    Store().SetByteArray(key, Ordane::Gui::QByteArrayToVectorByte(bytes));
}

// Writes the plain rectangle that RestoreGeometry reads beside the opaque bytes. A width or height
// of 0 counts as no rectangle, as the cases below show.
void StoreRectangle(const QRect& rectangle, bool maximized)
{
    Store().SetInt(Settings::appWindowGeometryFixX, rectangle.x());
    Store().SetInt(Settings::appWindowGeometryFixY, rectangle.y());
    Store().SetInt(Settings::appWindowGeometryFixW, rectangle.width());
    Store().SetInt(Settings::appWindowGeometryFixH, rectangle.height());
    Store().SetBool(Settings::appWindowGeometryFixMax, maximized);
}

TEST_F(WindowBehaviourTest, SavedGeometryComesBackAsItWas)
{
    // The maximized round needs both facts to survive: that the window was maximized, and the
    // normal rectangle it returns to afterwards.
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized);
        const QRect normal(130, 90, 1300, 820);
        MakeWindow();
        window->setGeometry(normal);
        window->show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(window.get()));
        if (maximized) {
            window->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
        }
        // Checked before saving, so that a window system that moved or resized the window stops
        // the test here and is not mistaken for a fault in saving.
        ASSERT_EQ(window->normalGeometry(), normal);
        window->SaveGeometry();
        EXPECT_EQ(StoredBytes(Settings::appWindowGeometry), window->saveGeometry());
        EXPECT_EQ(StoredBytes(Settings::appWindowState), window->saveState(0));
        // The default is the opposite of the expected value, so a key that was never written fails
        // the check.
        EXPECT_EQ(Store().GetBool(Settings::appWindowGeometryFixMax, !maximized), maximized);
        window.reset();

        MakeWindow();
        window->RestoreGeometry();
        // The maximized state must be set by RestoreGeometry itself, before the window is shown.
        EXPECT_EQ(window->isMaximized(), maximized);
        window->show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(window.get()));
        if (maximized) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
        }
        // While maximized, normalGeometry still gives the rectangle from before, so one comparison
        // serves both rounds.
        EXPECT_EQ(window->normalGeometry(), normal);
    }
}

// One stored geometry and its expected outcome. The loop looks at sizeHint first; if it is false,
// a null expected rectangle stands for the result of the bytes, and otherwise the rectangle must
// match exactly.
struct StoredGeometryCase {
    const char* title;
    // Bytes for restoreGeometry: empty, a real window's or rubbish.
    enum Bytes { None, Real, Rubbish } bytes;
    QRect stored;
    // The expected geometry; an empty one means "what the geometry bytes alone give".
    QRect expected;
    bool sizeHint;
};

TEST_F(WindowBehaviourTest, StoredGeometryIsCheckedAgainstTheScreens)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MakeWindow();
    const QSize minimum = window->minimumSize();
    ASSERT_GT(minimum.width(), 0);
    // What restoreGeometry alone makes of a real window's bytes.
    const QRect real(210, 150, 1250, 760);
    // Differs from the rectangles in the table, so a result that came from the bytes can be told
    // from one that came from the stored rectangle.
    window->setGeometry(real);
    const QByteArray realBytes = window->saveGeometry();
    MakeWindow();
    ASSERT_TRUE(window->restoreGeometry(realBytes));
    // Measured on a fresh window instead of taken from the constant above, because restoreGeometry
    // may adjust the rectangle to the screen.
    const QRect fromBytes = window->geometry();
    MakeWindow();
    // Taken from an untouched window, as the size to expect when nothing usable is stored.
    const QSize hinted = window->sizeHint();

    // The rectangle wins over the bytes when its sides are not 0, then it is fitted to the screen.
    // QRect::right() is left + width - 1, hence the + 1: on a free area of 1920 by 1080 at (0, 0),
    // the rectangle from the lost monitor ends at x = 1919 + 1 - 1200 = 720 and y = 1079 + 1 - 800
    // = 280. A rectangle larger than the area shrinks to it, and one of 50 by 40 grows to the
    // minimum size but keeps its corner.
    const StoredGeometryCase cases[] = {
        {"no stored geometry", StoredGeometryCase::None, QRect(40, 40, 1200, 800), QRect(), true},
        {"a width of 0", StoredGeometryCase::Real, QRect(40, 40, 0, 800), QRect(), false},
        {"a height of 0", StoredGeometryCase::Real, QRect(40, 40, 1200, 0), QRect(), false},
        {"fits the screen", StoredGeometryCase::Real, QRect(40, 60, 1200, 800), QRect(40, 60, 1200, 800), false},
        {"rejected bytes", StoredGeometryCase::Rubbish, QRect(50, 70, 1100, 750), QRect(50, 70, 1100, 750), false},
        {"on a monitor that is gone", StoredGeometryCase::Real, QRect(2500, 1400, 1200, 800),
         QRect(available.right() + 1 - 1200, available.bottom() + 1 - 800, 1200, 800), false},
        {"partly off the left and top", StoredGeometryCase::Real, QRect(-300, -200, 1200, 800),
         QRect(available.left(), available.top(), 1200, 800), false},
        {"larger than the screen", StoredGeometryCase::Real, QRect(-50, -50, 4000, 3000), available, false},
        {"below the minimum size", StoredGeometryCase::Real, QRect(100, 100, 50, 40),
         QRect(QPoint(100, 100), minimum), false},
    };
    for (const StoredGeometryCase& c : cases) {
        SCOPED_TRACE(c.title);
        StoreBytes(Settings::appWindowGeometry, c.bytes == StoredGeometryCase::None   ? QByteArray()
                                                : c.bytes == StoredGeometryCase::Real ? realBytes
                                                                                      : QByteArray("rubbish"));
        StoreRectangle(c.stored, false);
        MakeWindow();
        window->RestoreGeometry();
        if (c.sizeHint) {
            EXPECT_EQ(window->size(), hinted);
        } else if (c.expected.isNull()) {
            EXPECT_EQ(window->geometry(), fromBytes);
        } else {
            EXPECT_EQ(window->geometry(), c.expected);
            // The minimum-size case is let off, since a window grown from (100, 100) may reach
            // past the edge of a small screen.
            EXPECT_TRUE(available.contains(window->geometry()) || c.expected.size() == minimum);
        }
        EXPECT_GE(window->width(), minimum.width());
        EXPECT_GE(window->height(), minimum.height());
        // Restoring must leave it to the caller to show the window.
        EXPECT_FALSE(window->isVisible());
    }
    // KeptSettings has no function for byte arrays, so the key is emptied by hand to keep the last
    // case's bytes from later windows.
    StoreBytes(Settings::appWindowGeometry, QByteArray());
}

TEST_F(WindowBehaviourTest, TheFloatingDocksRectangleIsSavedOnlyWhileItFloats)
{
    settings.Bool(Settings::appPlayerWindowShown, true);
    MakeWindow();
    ShowWindow();
    // -7 marks the keys: no real width or height is negative, so finding it after a save shows
    // that the save left the key alone. Going through KeptSettings also brings the earlier values
    // back at the end.
    for (const std::string* key : {&Settings::playerWindowX, &Settings::playerWindowY, &Settings::playerWindowWidth,
                                   &Settings::playerWindowHeight})
        settings.Int(*key, -7);
    window->SaveGeometry();
    // Each default is the opposite of the expected value, so a missing key cannot pass.
    EXPECT_FALSE(Store().GetBool(Settings::appPlayerWindowFloat, true));
    EXPECT_TRUE(Store().GetBool(Settings::appPlayerWindowShown, false));
    EXPECT_EQ(Store().GetInt(Settings::playerWindowWidth, 0), -7);

    Dock()->setFloating(true);
    const QRect floating(300, 200, 520, 430);
    // Set after floating, because a docked widget's geometry is ruled by the window's layout.
    Dock()->setGeometry(floating);
    QCoreApplication::processEvents();
    window->SaveGeometry();
    EXPECT_TRUE(Store().GetBool(Settings::appPlayerWindowFloat, false));
    const QRect saved(Store().GetInt(Settings::playerWindowX, 0), Store().GetInt(Settings::playerWindowY, 0),
                      Store().GetInt(Settings::playerWindowWidth, 0), Store().GetInt(Settings::playerWindowHeight, 0));
    // The position is compared with what the dock itself reports, and only the size with the
    // requested rectangle, since the window system may place a floating dock a little elsewhere.
    EXPECT_EQ(saved, Dock()->normalGeometry());
    EXPECT_EQ(saved.size(), floating.size());
    Dock()->setFloating(false);
}

// ---- Title and icon

TEST_F(WindowBehaviourTest, TheWindowKeepsTheCustomizationsTitleAndIcon)
{
    MakeWindow();
    const QString title = Ordane::Gui::Utf8ToQString(App().GetCustomizationManager()->GetApplicationTitle());
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(window->windowTitle(), title);
    for (const char* other : {"Something else", "x"}) {
        SCOPED_TRACE(other);
        // A title set from outside must not stick; two different ones are tried.
        window->setWindowTitle(QString::fromLatin1(other));
        EXPECT_EQ(window->windowTitle(), title);
    }
    const QPixmap icon = App().GetCustomizationManager()->GetApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    // Both pictures are brought to the same pixel format, because QImage's comparison also takes
    // the format into account.
    EXPECT_EQ(window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(QImage::Format_ARGB32),
              icon.toImage().convertToFormat(QImage::Format_ARGB32));
}

// ---- Preferences

// Stands in for the preferences dialog: does what the user would while it is open, then closes.
struct PreferencesCase {
    // One way to leave the dialog and the signals it should cause. SettingsChanged follows
    // accepting, while LocaleChanged follows the stored locale even when the dialog is rejected; a
    // null localeChanged means that no such signal is expected.
    const char* title;
    bool accept;
    // A locale stored meanwhile ("" leaves the stored one), and the hints' setting as the dialog leaves it.
    const char* storedLocale;
    bool hintsEnabled;
    int settingsChanged;
    const char* localeChanged;
};

TEST_F(WindowBehaviourTest, ThePreferencesDialogsOutcomeReachesTheWindowsSignals)
{
    const PreferencesCase cases[] = {
        {"accepted", true, "", true, 1, nullptr},
        {"rejected", false, "", true, 0, nullptr},
        {"rejected after the language changed elsewhere", false, "de_DE", true, 0, "de_DE"},
        // "unknown" asks for nothing: the dialog itself stores only listed languages.
        {"rejected with \"unknown\" stored by hand", false, "unknown", true, 0, nullptr},
        {"accepted with the hints turned off", true, "", false, 1, nullptr},
    };
    // These two calls remember the values from before the test. The loop then writes to the store
    // directly, so the restore list does not grow with each case.
    settings.String(LookAndFeelManager::locale, "en_US");
    settings.Bool(Settings::walkthroughEnabled, true);
    for (const PreferencesCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Undoes what the previous case stored, such as "de_DE" or hints turned off, before the
        // new window reads it.
        Store().SetString(LookAndFeelManager::locale, "en_US");
        Store().SetBool(Settings::walkthroughEnabled, true);
        MakeWindow();
        ASSERT_TRUE(window->GetWalkthroughController().isEnabled());
        EXPECT_FALSE(Named<QAction>("actionPreferences")->isVisible());
        QWidget* givenParent = nullptr;
        // The factory records the parent it is given, so the test can check that the dialog would
        // open over this window.
        window->SetSettingsDialogFactory([&givenParent](QWidget* parent) {
            givenParent = parent;
            return std::make_unique<QDialog>(parent);
        });
        EXPECT_TRUE(Named<QAction>("actionPreferences")->isVisible());
        QSignalSpy changed(window.get(), &MainForm::SettingsChanged);
        QSignalSpy locale(window.get(), &MainForm::LocaleChanged);
        // Arranged before the trigger, since a modal dialog holds up the call that opens it until
        // someone closes it.
        Ordane::Testing::AnswerModal<QDialog>([&c](QDialog* dialog) {
            // An empty string has the terminating zero as its first character, so the stored
            // locale is then left alone.
            if (*c.storedLocale)
                Store().SetString(LookAndFeelManager::locale, c.storedLocale);
            Store().SetBool(Settings::walkthroughEnabled, c.hintsEnabled);
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        Named<QAction>("actionPreferences")->trigger();

        EXPECT_EQ(givenParent, window.get());
        EXPECT_EQ(changed.count(), c.settingsChanged);
        if (c.localeChanged) {
            // An ASSERT, because the next line reads the first recorded signal and there must be
            // one.
            ASSERT_EQ(locale.count(), 1);
            EXPECT_EQ(locale.at(0).at(0).value<std::string>(), c.localeChanged);
        } else {
            EXPECT_EQ(locale.count(), 0);
        }
        // Lets queued work run first, so the hints may also be switched by an event that is still
        // waiting.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->GetWalkthroughController().isEnabled(), c.hintsEnabled);
    }
}

TEST_F(WindowBehaviourTest, WithoutADialogThePreferencesAreHiddenAndDoNothing)
{
    MakeWindow();
    QSignalSpy changed(window.get(), &MainForm::SettingsChanged);
    QSignalSpy locale(window.get(), &MainForm::LocaleChanged);
    EXPECT_FALSE(Named<QAction>("actionPreferences")->isVisible());
    // The action is hidden, so the slot is called by name to show that it copes without a factory.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnShowPreferencesDialog"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A dialog that cannot be built is reported, and nothing leaves the slot.
    window->SetSettingsDialogFactory([](QWidget*) -> std::unique_ptr<QDialog> {
        // Qt does not support exceptions passing through its event handling, so the slot has to
        // catch this one itself.
        throw std::runtime_error("no preferences today");
    });
    QStringList reported;
    Ordane::Testing::AnswerModal<QMessageBox>([&reported](QMessageBox* box) {
        reported.append(box->text());
        box->done(QMessageBox::Ok);
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnShowPreferencesDialog"));
    // The user sees a general message, not the exception's own text.
    EXPECT_EQ(reported, QStringList{"The preferences cannot be shown."});
    // Taking the factory away hides the action again, so its visibility follows the factory in
    // both directions.
    window->SetSettingsDialogFactory(nullptr);
    EXPECT_FALSE(Named<QAction>("actionPreferences")->isVisible());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(locale.count(), 0);
}

TEST_F(WindowBehaviourTest, DontShowAnymoreOnARealHintTurnsTheHintsOffForGood)
{
    settings.Bool(Settings::walkthroughEnabled, true);
    MakeWindow();
    ShowWindow();
    ::WalkthroughHint* bubble = nullptr;
    // The hint appears some time after the window, so this polls for up to 5 seconds. It searches
    // the widgets of the whole application and so does not depend on which parent the hint has. On
    // a timeout the ASSERT ends the test before the null pointer is used.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* hint = qobject_cast<::WalkthroughHint*>(widget);
                if (hint && hint->isVisible())
                    bubble = hint;
            }
            return bubble != nullptr;
        },
        5000));
    // The box is ticked first, because skipping closes the hint and the choice has to be made by
    // then.
    NamedChild<QCheckBox>(bubble, "dontShowCheckBox")->click();
    NamedChild<QToolButton>(bubble, "skipButton")->click();
    // The default is true, so this passes only if false was really written.
    EXPECT_FALSE(Store().GetBool(Settings::walkthroughEnabled, true));
}

// ---- Links and the about box

std::string FileText(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped customization with a template for every link the window opens; the shipped one is back afterwards.
class CustomizationWithLinks {
public:
    // The shipped manager is taken in the initializer, before the body replaces it; the shared
    // pointer keeps it alive until the destructor puts it back.
    CustomizationWithLinks() : m_shipped(App().GetCustomizationManager())
    {
        std::string product = FileText(REELFORGE_SHARE_DIR "/customization/Reelforge.ini");
        // The line break in front keeps the first added key off the file's last line, should that
        // line not end with one. The -SRC- mark is where the source goes: for the menu,
        // "URL_HELP?from=-SRC-" becomes "URL_HELP?from=menu".
        for (const char* id :
             {"URL_HELP", "URL_FAQ", "URL_HOMEPAGE", "URL_YOUTUBE", "URL_GOOGLEPLUS", "URL_FACEBOOK", "URL_VKONTAKTE"})
            product += std::string("\n") + id + "=https://links.example.org/" + id + "?from=-SRC-\n";
        auto customization = boost::make_shared<Ordane::Testing::TestCustomizationManager>(
            Ordane::Testing::WriteCustomization(
                "links", FileText(REELFORGE_SHARE_DIR "/customization/settings.ini"), product.c_str()));
        customization->InitSettings();
        customization->SetCurrentLocale("en_US");
        // Installed after its settings and locale are set up, so the application never sees it
        // half ready.
        App().SetCustomizationManager(customization);
    }
    ~CustomizationWithLinks() { App().SetCustomizationManager(m_shipped); }

private:
    const boost::shared_ptr<Ordane::Gui::CustomizationManager> m_shipped;
};

// Builds the address the window should open. It must keep the same shape as the templates in
// CustomizationWithLinks.
QString Link(const char* id, const char* source)
{
    return QStringLiteral("https://links.example.org/%1?from=%2").arg(QLatin1String(id), QLatin1String(source));
}

TEST_F(WindowBehaviourTest, EachLinkSlotOpensItsLinkFromItsSource)
{
    const CustomizationWithLinks customization;
    UrlRecorder browser(QStringLiteral("https"));
    MakeWindow();
    // The window is passed to act as an argument, so the table's functions need no captures.
    struct Row {
        const char* title;
        std::function<void(BehaviourWindow&)> act;
        QString link;
    };
    // The source depends on how a link is reached: the home page gives "menu" from its menu
    // action, but "socialtab" from the button and also when the slot is called with no sender.
    const Row rows[] = {
        {"help", [](BehaviourWindow& w) { QMetaObject::invokeMethod(&w, "OnHelpTopics"); }, Link("URL_HELP", "menu")},
        {"FAQ", [](BehaviourWindow& w) { QMetaObject::invokeMethod(&w, "OnFAQ"); }, Link("URL_FAQ", "menu")},
        {"home page from the menu",
         [](BehaviourWindow& w) { NamedChild<QAction>(&w, "actionVisit_Homepage")->trigger(); },
         Link("URL_HOMEPAGE", "menu")},
        {"home page from the social tab",
         [](BehaviourWindow& w) { NamedChild<QToolButton>(&w, "homepageIcon")->click(); },
         Link("URL_HOMEPAGE", "socialtab")},
        {"home page from elsewhere", [](BehaviourWindow& w) { QMetaObject::invokeMethod(&w, "OnVisitHomePage"); },
         Link("URL_HOMEPAGE", "socialtab")},
        {"video channel", [](BehaviourWindow& w) { NamedChild<QToolButton>(&w, "youTubeIcon")->click(); },
         Link("URL_YOUTUBE", "socialtab")},
        {"first social page", [](BehaviourWindow& w) { NamedChild<QToolButton>(&w, "goglePlusIcon")->click(); },
         Link("URL_GOOGLEPLUS", "socialtab")},
        {"second social page", [](BehaviourWindow& w) { NamedChild<QToolButton>(&w, "facebookIcon")->click(); },
         Link("URL_FACEBOOK", "socialtab")},
        {"community page", [](BehaviourWindow& w) { NamedChild<QToolButton>(&w, "vKontakteIcon")->click(); },
         Link("URL_VKONTAKTE", "socialtab")},
        {"help from the Help menu", [](BehaviourWindow& w) { NamedChild<QAction>(&w, "actionHelp")->trigger(); },
         Link("URL_HELP", "menu")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // Neighbouring rows can expect the same link, as the button and the direct call for the
        // home page do, so the old one is dropped or it would hide a row that opened nothing.
        browser.Forget();
        row.act(*window);
        EXPECT_EQ(browser.Last(), QUrl(row.link));
    }
}

// Runs on the customization already installed, without the added templates. The recorder is not
// cleared between slots, as a single opened link is already a failure.
TEST_F(WindowBehaviourTest, ALinkWithoutATemplateOpensNothing)
{
    UrlRecorder browser(QStringLiteral("https"));
    MakeWindow();
    for (const char* slot : {"OnHelpTopics", "OnFAQ", "OnVisitHomePage", "OnShowYouTubePage", "OnShowGooglePlusPage",
                             "OnShowFacebookPage", "OnShowVKontaktePage"}) {
        SCOPED_TRACE(slot);
        // invokeMethod returns false for an unknown name, so a misspelt slot cannot pass as one
        // that opened nothing.
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), slot));
        EXPECT_TRUE(browser.Last().isEmpty());
    }
}

TEST_F(WindowBehaviourTest, AboutShowsOneBoxWithTheFullNameAndTheHomePage)
{
    const CustomizationWithLinks customization;
    MakeWindow();
    ShowWindow();
    Named<QAction>("actionAbout")->trigger();
    // The box is still open after the trigger returns, so it does not block and can be looked up
    // among the window's children.
    const QList<Ordane::Gui::AboutBoxDialog*> boxes = window->findChildren<Ordane::Gui::AboutBoxDialog*>();
    ASSERT_EQ(boxes.size(), 1);
    Ordane::Gui::AboutBoxDialog* box = boxes.front();
    EXPECT_EQ(box->parentWidget(), window.get());
    EXPECT_EQ(NamedChild<QLabel>(box, "applicationVersionLabel")->text(), App().GetFullApplicationName());
    EXPECT_TRUE(NamedChild<QLabel>(box, "homePageLabel")->text().contains(Link("URL_HOMEPAGE", "menuabout")))
        << NamedChild<QLabel>(box, "homePageLabel")->text().toStdString();
    box->close();
    // Closing leaves the deletion as a posted event, which plain event processing may not carry
    // out at this loop level, so it is sent explicitly before checking that the box is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<Ordane::Gui::AboutBoxDialog*>().isEmpty());
}

} // namespace
