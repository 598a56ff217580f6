/*
 * Runs the preferences dialog from the main window's menu entry and checks what a confirmed or
 * cancelled choice does to the window and to later conversions. Choose arms an answer for the
 * modal dialog, triggers the entry and lets the case edit the dialog's real widgets before a
 * button closes it. The conversion cases add a clip first, change the preferences, then press
 * start and wait for the run to end. The preferences are forgotten before the window is built and
 * again after it is gone, so the cases do not pass choices on to each other.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Applications/Reelforge/Preferences/tests/SettingsDialogFixture.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::App;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::ConversionRoadWindow;
using Ordane::Testing::DialogButton;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::NamedChild;

namespace {

// Names the source in the fixtures and, since Output() builds on it, the expected output in the
// destination folder.
const char kClip[] = "h264_aac.mp4";
const char kMp4Preset[] = "mp4_h264_aac";

// The preferences' keys absent while the case runs and afterwards.
struct ForgottenPreferences {
    ForgottenPreferences() { Ordane::Testing::ForgetPreferences(); }
    ~ForgottenPreferences() { Ordane::Testing::ForgetPreferences(); }
};

class PreferencesWindowTest : public ::testing::Test {
protected:
    QAction* Preferences() { return NamedChild<QAction>(&road.window, "actionPreferences"); }

    // Opens the preferences from the window's menu entry, lets the edit run in the dialog and confirms it (or
    // cancels it); false when no preferences dialog came up on the window.
    bool Choose(const std::function<void(SettingsDialog*)>& edit, bool ok = true)
    {
        // Stays false when the answer never runs, and also when a dialog appears whose parent is
        // not this window.
        bool shown = false;
        AnswerModal<SettingsDialog>([&](SettingsDialog* dialog) {
            shown = dialog->parentWidget() == &road.window;
            edit(dialog);
            DialogButton(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        // The answer above is armed first because a modal dialog keeps trigger() from returning
        // until it is closed. The captured locals are therefore still alive while the answer runs.
        Preferences()->trigger();
        return shown;
    }

    // The clip in the list with the MP4 preset, to be converted into a new folder; its uid.
    std::string AddClip()
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        const std::vector<std::string> uids = road.Add({MediaFixture(kClip)});
        EXPECT_EQ(uids.size(), 1u);
        road.ChoosePreset(kMp4Preset);
        road.TypeDestination(folder);
        // An empty uid lets the case go on to its own checks after a failed add, where indexing an
        // empty vector would be undefined.
        return uids.empty() ? std::string() : uids[0];
    }

    std::string Output() const { return QStringToUtf8(QDir(folder).filePath(kClip)); }

    const QString folder = Utf8ToQString(Ordane::Testing::TemporaryDirectory()) + "/preferences-output";
    // Declared before the window, so the keys are removed before the window's constructor runs and
    // once more after its destructor.
    ForgottenPreferences forgotten;
    Ordane::Testing::ApplicationPoliciesScope policies;
    ConversionRoadWindow road;
};

TEST_F(PreferencesWindowTest, TheMenuEntryIsThereAndOpensThePreferences)
{
    EXPECT_TRUE(Preferences()->isVisible());
    EXPECT_TRUE(Preferences()->isEnabled());
    EXPECT_TRUE(Choose([](SettingsDialog*) {}, false));
}

TEST_F(PreferencesWindowTest, OverwritingChosenThereReplacesAnEarlierOutputInsteadOfNamingANewOne)
{
    {
        std::ofstream earlier(Output(), std::ios::binary);
        earlier << "an earlier output";
    }
    const std::string uid = AddClip();
    ASSERT_TRUE(Choose([](SettingsDialog* dialog) {
        NamedChild<QAbstractButton>(dialog, "fileOverwriteRadioButton")->click();
    }));
    road.Click("start");
    ASSERT_TRUE(road.WaitForRunEnd());

    EXPECT_EQ(road.Model().GetItem(uid).GetStatus(), ITranscoderDataItemInfo::STATUS_CONVERTED);
    EXPECT_EQ(ConversionRoadWindow::Entries(folder), std::vector<std::string>{kClip});
    Ordane::Proc::MediaInput converted(Output());
    converted.FindStreamInfo();
    EXPECT_EQ(converted.GetStreamCount(), 2);
}

TEST_F(PreferencesWindowTest, TheLosslessModeChosenThereMakesTheNextConversionAStreamCopy)
{
    const std::string uid = AddClip();
    ASSERT_TRUE(Choose([](SettingsDialog* dialog) {
        NamedChild<QAbstractButton>(dialog, "losslessConversionCheckBox")->click();
    }));
    road.Click("start");
    ASSERT_TRUE(road.WaitForRunEnd());

    const TranscoderDataItemInfo item = road.Model().GetItem(uid);
    EXPECT_EQ(item.GetStatus(), ITranscoderDataItemInfo::STATUS_CONVERTED);
    // The conversion also succeeds without the lossless mode, so the status alone proves little;
    // the acceleration recorded in the item is what tells a stream copy apart.
    EXPECT_EQ(item.GetLastUsedTranscodingAccelerationCapabilities(), ITranscoderDataItemInfo::ACCELERATION_VELOCAST);
}

TEST_F(PreferencesWindowTest, AnotherLanguageChosenThereIsTheWindowsOnceTheDialogHasClosed)
{
    const QString english = Preferences()->text();
    ASSERT_TRUE(Choose([](SettingsDialog* dialog) {
        auto* box = NamedChild<QComboBox>(dialog, "languageComboBox");
        // The entry is found by its locale code, not its visible text, which may itself be
        // translated. A missing code gives -1 and would clear the selection, which the locale
        // check below would notice.
        box->setCurrentIndex(box->findData(QStringLiteral("de_DE")));
    }));
    // The locale has changed as soon as the dialog is closed, but the menu text follows through
    // the event loop, hence the wait below.
    EXPECT_EQ(App().GetLookAndFeelManager()->GetCurrentLocale(), "de_DE");
    // The window retranslates itself on the language change that the new catalogues post.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Preferences()->text() != english; }, 5000));

    // The look and feel manager belongs to the application and outlives this window, so English is
    // put back for the cases that follow.
    emit road.window.LocaleChanged(LookAndFeelManager::English);
    EXPECT_EQ(App().GetLookAndFeelManager()->GetCurrentLocale(), LookAndFeelManager::English);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Preferences()->text() == english; }, 5000));
}

TEST_F(PreferencesWindowTest, WithoutAStoredLanguageCancelSwitchesNothing)
{
    // Counts the signal that asks for another language: cancelling must not send it, even though
    // no language is stored.
    QSignalSpy switched(&road.window, &MainForm::LocaleChanged);
    ASSERT_TRUE(Choose([](SettingsDialog*) {}, false));
    EXPECT_EQ(switched.count(), 0);
    EXPECT_EQ(App().GetLookAndFeelManager()->GetCurrentLocale(), LookAndFeelManager::English);
}

} // namespace
