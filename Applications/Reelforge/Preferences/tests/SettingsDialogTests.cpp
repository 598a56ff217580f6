/*
 * Drives the preferences dialog as a user would and compares the settings store, the codec
 * policies and the widgets before and after. The fixture starts each test with the preferences
 * absent, fresh policies and a core without accelerated coders, and its observer writes down the
 * store's changes. Most tests prepare the store, the policies or a fake codec factory, build the
 * dialog, which reads them at construction, and then run it modally with the answer arranged
 * beforehand. Widgets are found by their object names, so renaming one in the form breaks the
 * tests.
 */
#include <list>
#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include "Applications/Reelforge/Preferences/AcceleratorQueries.h"
#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Applications/Reelforge/Preferences/tests/SettingsDialogFixture.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/CustomizedTexts.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/ILookAndFeelManager.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Gui::ISettingsManager;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::App;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::CoreCodecsScope;
using Ordane::Testing::DialogButton;
using Ordane::Testing::FakeCodecFactory;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RunDialog;
using Ordane::Testing::SettingsDialogTest;
using Ordane::Testing::UserSettings;

namespace {

// The changes as the observer words them: type, key, new value, old value.
// "Bool(walkthroughEnabled, false, true)" is a change from true to false, and "none" as the old
// value means that the key was absent.
typedef std::vector<std::string> Events;

// Works for check boxes and radio buttons alike. A partially checked box counts as checked here,
// so the tests of the acceleration boxes ask for checkState() instead.
bool Checked(QWidget* dialog, const char* name)
{
    return NamedChild<QAbstractButton>(dialog, name)->isChecked();
}

// Every accelerated coder of the three types, available and offered.
FakeCodecFactory::Lists EveryAcceleratedEncoder()
{
    // One coder for each type under a single codec is enough, since one makes its type available:
    // h264_nvenc for CUDA, h264_vaapi for Intel hardware and h264_qsv for Intel software. libx264
    // is a software coder and counts for none.
    return {{"h264", {"libx264", "h264_nvenc", "h264_vaapi", "h264_qsv"}}};
}

// ---- Reading and writing the settings

struct StoredValues {
    const char* title;
    bool write; // false: every key absent
    bool value; // the value of every boolean key when written
};

// Runs the same checks over three states of the store. "All on" and "all off" together show that a
// box follows its key and not a fixed value, and "absent" shows the defaults.
TEST_F(SettingsDialogTest, ConstructionShowsEveryStoredValueOrItsDefaultAndWritesNothing)
{
    const StoredValues rows[] = {{"absent", false, false}, {"all on", true, true}, {"all off", true, false}};
    const std::pair<const std::string*, bool> keys[] = {
        {&Settings::enableMultiCoreSupport, Settings::enableMultiCoreSupportDefault},
        {&Settings::overWriteExistingFiles, Settings::overWriteExistingFilesDefault},
        {&Settings::openFoldersAfterConversion, Settings::openFoldersAfterConversionDefault},
        {&Settings::playSoundAfterConversion, Settings::playSoundAfterConversionDefault},
        {&Settings::losslessConversion, Settings::losslessConversionDefault},
        {&Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault},
        {&ISettingsManager::KEY_AUTOUPDATE, ISettingsManager::DEFAULT_AUTOUPDATE},
        {&Settings::sendStatistics, Settings::sendStatisticsDefault},
        {&Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault}};
    // Parallel to the keys above: the box at a position shows the key at the same position, so
    // both arrays must be extended together. The overwrite key is shown by one of two radio
    // buttons.
    const char* boxes[] = {"multicoreCheckBox",          "fileOverwriteRadioButton", "openFolderCheckBox",
                           "playSoundCheckBox",          "losslessConversionCheckBox",
                           "automaticDeinterlaceCheckbox", "autoUpdateCheckBox",     "statisticsCheckBox",
                           "walkthroughCheckBox"};
    for (const StoredValues& row : rows) {
        SCOPED_TRACE(row.title);
        // Also clears what the row before has written; without it "absent" would hold only as long
        // as it is the first row.
        Ordane::Testing::ForgetPreferences();
        if (row.write) {
            for (const auto& key : keys)
                UserSettings().SetBool(*key.first, row.value);
        }
        // Take() hands over the changes and empties the list. Dropping those of the preparation
        // leaves the last check of the loop with what the constructor alone has caused.
        observer.Take();
        SettingsDialog dialog(nullptr);
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            SCOPED_TRACE(boxes[i]);
            const bool expected = row.write ? row.value : keys[i].second;
            EXPECT_EQ(Checked(&dialog, boxes[i]), expected);
        }
        // No update feed is shipped: a new user's update box starts unticked.
        if (!row.write) {
            EXPECT_FALSE(Checked(&dialog, "autoUpdateCheckBox"));
        }
        // The two radio buttons are one choice, so exactly one of them is on.
        EXPECT_EQ(Checked(&dialog, "fileAutoRenameRadioButton"), !Checked(&dialog, "fileOverwriteRadioButton"));
        EXPECT_EQ(NamedChild<QFrame>(&dialog, "deinterlaceOptionsFrame")->isEnabled(),
                  Checked(&dialog, "automaticDeinterlaceCheckbox"));
        // The stored method is absent or is no method: the form's "Double fps".
        EXPECT_TRUE(Checked(&dialog, "doubleFpsDeinterlace"));
        EXPECT_EQ(observer.Take(), Events());
    }
}

// Three dialogs in a row work on the same store. The first meets absent keys and stores them all
// but the statistics flag, the second finds nothing to change, and the third changes two boxes.
TEST_F(SettingsDialogTest, OkWithoutChangesStoresTheAbsentKeysWithTheirDefaultsAndThenNothing)
{
    {
        SettingsDialog dialog(nullptr);
        EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
    }
    // The list is compared in order, so it also fixes the order in which OK writes: the language
    // comes last. sendStatistics is missing because its box was not changed.
    EXPECT_EQ(observer.Take(), (Events{"Bool(enableMultiCoreSupport, true, none)",
                                       "Bool(overWriteExistingFiles, false, none)",
                                       "Bool(openFoldersAfterConversion, true, none)",
                                       "Bool(playSoundAfterConversion, true, none)",
                                       "Bool(losslessConversion, false, none)",
                                       "Bool(walkthroughEnabled, true, none)",
                                       "Bool(enableAutoDeinterlace, true, none)",
                                       "String(deinterlaceMethod, \"doubleFps\", none)",
                                       "Bool(autoUpdate, false, none)",
                                       "String(locale, \"en_US\", none)"}));
    {
        SettingsDialog dialog(nullptr);
        EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
    }
    // The values are now stored, and saving them unchanged reaches no observer.
    EXPECT_EQ(observer.Take(), Events());

    // The statistics flag is written only when it changed.
    {
        SettingsDialog dialog(nullptr);
        EXPECT_EQ(RunDialog(dialog,
                            [](SettingsDialog* shown) {
                                // Both boxes are set through their widgets, so the dialog learns
                                // of the edit by its slots, as from a click.
                                NamedChild<QCheckBox>(shown, "statisticsCheckBox")->setChecked(true);
                                NamedChild<QCheckBox>(shown, "walkthroughCheckBox")->setChecked(false);
                            }),
                  QDialog::Accepted);
    }
    // walkthroughEnabled has true as its old value, stored by the first OK, whereas sendStatistics
    // has none: until now no OK had written it.
    EXPECT_EQ(observer.Take(),
              (Events{"Bool(walkthroughEnabled, false, true)", "Bool(sendStatistics, true, none)"}));
}

// Both values differ from what OK stores for absent keys, true and "doubleFps" in the test above,
// so a dialog that wrote defaults for its hidden rows would be noticed.
TEST_F(SettingsDialogTest, StoredValuesThatTheFormHidesSurviveOk)
{
    UserSettings().SetBool(Settings::enableMultiCoreSupport, false);
    UserSettings().SetString(Settings::deinterlaceMethod, Settings::deinterlaceMethodStandard);
    observer.Take();
    SettingsDialog dialog(nullptr);
    EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
    // The fallback is the opposite of the expected value, so a key that got lost fails as well.
    EXPECT_FALSE(UserSettings().GetBool(Settings::enableMultiCoreSupport, true));
    EXPECT_EQ(UserSettings().GetString(Settings::deinterlaceMethod, ""), Settings::deinterlaceMethodStandard);
    // Neither key may appear in any change, which also rules out a value overwritten and then
    // restored.
    for (const std::string& event : observer.Take()) {
        EXPECT_EQ(event.find("enableMultiCoreSupport"), std::string::npos) << event;
        EXPECT_EQ(event.find("deinterlaceMethod"), std::string::npos) << event;
    }
}

// One row: the stored method and automatic flag, the radio button they select, and the method in
// the store after an OK without edits.
struct DeinterlaceCase {
    const char* stored;
    bool automatic;
    const char* selected;
    const char* storedAfterOk;
};

// "yadif" is no method the form knows, so "Double fps" is selected for it. With the automatic flag
// on, OK stores that selection and "yadif" becomes "doubleFps"; with it off, OK leaves the method
// alone and "yadif" stays.
TEST_F(SettingsDialogTest, TheDeinterlaceMethodIsShownAsStoredAndOkStoresTheChosenOneOnlyWhileAutomatic)
{
    const DeinterlaceCase cases[] = {
        {"standard", true, "standardDeinterlace", "standard"},
        {"doubleFps", true, "doubleFpsDeinterlace", "doubleFps"},
        {"yadif", true, "doubleFpsDeinterlace", "doubleFps"},
        {"standard", false, "standardDeinterlace", "standard"},
        {"doubleFps", false, "doubleFpsDeinterlace", "doubleFps"},
        {"yadif", false, "doubleFpsDeinterlace", "yadif"},
    };
    for (const DeinterlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.automatic ? " automatic" : " by hand"));
        UserSettings().SetString(Settings::deinterlaceMethod, c.stored);
        UserSettings().SetBool(Settings::enableAutoDeinterlace, c.automatic);
        SettingsDialog dialog(nullptr);
        EXPECT_TRUE(Checked(&dialog, c.selected));
        EXPECT_EQ(NamedChild<QFrame>(&dialog, "deinterlaceOptionsFrame")->isEnabled(), c.automatic);
        EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
        EXPECT_EQ(UserSettings().GetString(Settings::deinterlaceMethod, ""), c.storedAfterOk);
    }
}

// ---- The language

// The framework's manager with the running locale the case names.
class LocaleOfItsOwn : public Ordane::Core::ILookAndFeelManager {
public:
    // Shares ownership of the wrapped manager, so the lists returned by reference stay valid while
    // this object lives.
    LocaleOfItsOwn(boost::shared_ptr<Ordane::Core::ILookAndFeelManager> real, const std::string& current)
        : m_real(std::move(real)), m_current(current)
    {
    }
    // Does nothing, like SetTheme below: the wrapped manager is the application's own and must not
    // be changed through this one.
    void Initialize(const std::string&, const std::string&) override {}
    // The one answer that differs from the wrapped manager's.
    const std::string& GetCurrentLocale() const override { return m_current; }
    const std::list<std::string>& GetLocales() const override { return m_real->GetLocales(); }
    const std::list<std::string>& GetThemes() const override { return m_real->GetThemes(); }
    void SetTheme(const std::string&) override {}
    const std::string& GetCurrentTheme() const override { return m_real->GetCurrentTheme(); }
    std::string GetLocalizedThemeName(const std::string& theme) const override
    {
        return m_real->GetLocalizedThemeName(theme);
    }
    std::string GetUnitedStylesheet() override { return m_real->GetUnitedStylesheet(); }

private:
    const boost::shared_ptr<Ordane::Core::ILookAndFeelManager> m_real;
    const std::string m_current;
};

// One row: the locale the manager reports as running, and what the language box and the store make
// of it.
struct LocaleCase {
    const char* title;
    const char* running;
    // The item current in the box (none: null) and the locale stored after OK.
    const char* current;
    const char* storedAfterOk;
};

// The store holds fr_FR beforehand, which no row has as its running locale, so the result tells
// whether OK wrote. With de_DE running the box has a current item and OK stores it; with xx_XX
// nothing is current and fr_FR stays.
TEST_F(SettingsDialogTest, TheRunningLanguageIsCurrentAndOkKeepsTheStoredOneWhenItIsNotListed)
{
    const LocaleCase cases[] = {
        {"listed", "de_DE", "de_DE", "de_DE"},
        {"not listed", "xx_XX", nullptr, "fr_FR"},
        {"unknown", "unknown", nullptr, "fr_FR"},
    };
    const boost::shared_ptr<Ordane::Core::ILookAndFeelManager> real = App().GetLookAndFeelManager();
    // The same message domain from which the expected language names are translated below.
    const Ordane::Core::DomainLocalizationManager names =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::Overseer::MESSAGE_DOMAIN);
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.title);
        UserSettings().SetString(LookAndFeelManager::locale, "fr_FR");
        App().SetLookAndFeelManager(boost::make_shared<LocaleOfItsOwn>(real, c.running));
        SettingsDialog dialog(nullptr);
        App().SetLookAndFeelManager(real);

        const QComboBox* box = NamedChild<QComboBox>(&dialog, "languageComboBox");
        ASSERT_EQ(static_cast<std::size_t>(box->count()), real->GetLocales().size());
        int index = 0;
        // The items follow the order of the manager's list. An item carries the plain locale as
        // its data, which is what gets stored, and shows the translated name.
        for (const std::string& locale : real->GetLocales()) {
            EXPECT_EQ(box->itemData(index, Qt::UserRole).toString(), Utf8ToQString(locale));
            EXPECT_EQ(box->itemText(index), Utf8ToQString(names.Translate(locale)));
            ++index;
        }
        if (c.current) {
            EXPECT_EQ(box->currentData().toString(), c.current);
        } else {
            // -1 is Qt's index for no current item. Leaving the first one current would make OK
            // store a language that nobody chose.
            EXPECT_EQ(box->currentIndex(), -1);
        }
        EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
        EXPECT_EQ(UserSettings().GetString(LookAndFeelManager::locale, ""), c.storedAfterOk);
    }
}

// ---- Option rows and the acceleration boxes

TEST_F(SettingsDialogTest, AClickOnAnOptionsTextTogglesItsBox)
{
    // All three types must be available, as the label of an unavailable one is disabled and would
    // ignore the click.
    const CoreCodecsScope everything(EveryAcceleratedEncoder());
    const std::pair<const char*, const char*> rows[] = {
        {"losslessConversionLabel", "losslessConversionCheckBox"},
        {"intelHWConversionLabel", "intelHWConversionCheckBox"},
        {"intelSWConversionLabel", "intelSWConversionCheckBox"},
        {"cudaConversionLabel", "cudaConversionCheckBox"},
        {"openFolderLabel", "openFolderCheckBox"},
        {"playSoundLabel", "playSoundCheckBox"},
        {"automaticDeinterlaceLabel", "automaticDeinterlaceCheckbox"},
        {"autoUpdateLabel", "autoUpdateCheckBox"},
        {"statisticsLabel", "statisticsCheckBox"},
        {"walkthroughLabel", "walkthroughCheckBox"}};
    SettingsDialog dialog(nullptr);
    // The dialog is not shown. QTest delivers the click to the label directly, so the rows that
    // stay hidden are tested too. Toggling an acceleration box edits the policies at once, but
    // these are the fixture's own.
    for (const auto& [label, box] : rows) {
        SCOPED_TRACE(label);
        // The boxes start in different states, so each is compared with its own.
        const bool before = Checked(&dialog, box);
        QTest::mouseClick(NamedChild<Ordane::Gui::ExtendedLabel>(&dialog, label), Qt::LeftButton);
        EXPECT_EQ(Checked(&dialog, box), !before);
    }
}

// Follows one box through its three states. The partial state can be shown but not chosen: the
// first click leaves it for good.
TEST_F(SettingsDialogTest, APartialAccelerationBoxBecomesTickedEnablingItsTypeAndThenUnticksDisablingIt)
{
    const CoreCodecsScope everything(EveryAcceleratedEncoder());
    const IFormatCodecVideo::AcceleratorType cuda = IFormatCodecVideo::ACCELERATOR_CUDA;
    // One disabled encoder makes CUDA partial, as its other coders stay allowed.
    policies.encoder->SetImplementationDisabled("h264", "h264_nvenc", true);
    ASSERT_EQ(IsAcceleratorEnabled(cuda, policies.encoder, policies.decoder), SELECTION_PARTIAL);
    SettingsDialog dialog(nullptr);
    auto* box = NamedChild<QCheckBox>(&dialog, "cudaConversionCheckBox");
    ASSERT_TRUE(box->isEnabled());
    // Opening changed no policy.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // Qt accepts the partial state only in a box with three states, and such a box would also let
    // the user click through to it.
    EXPECT_TRUE(box->isTristate());
    // Showing the state must not count as an edit. Partial is treated as checked, so it would
    // enable this encoder again.
    EXPECT_TRUE(policies.encoder->IsImplementationDisabled("h264", "h264_nvenc"));
    EXPECT_EQ(NamedChild<QCheckBox>(&dialog, "intelHWConversionCheckBox")->checkState(), Qt::Checked);

    // A box with three states moves from partial, 1, to checked, 2, and that enables the whole
    // type in both policies.
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Checked);
    // From now on the box has two states, so the next click unticks it and no further click brings
    // partial back.
    EXPECT_FALSE(box->isTristate());
    EXPECT_EQ(IsAcceleratorEnabled(cuda, policies.encoder, policies.decoder), SELECTION_ALL);

    box->click();
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_EQ(IsAcceleratorEnabled(cuda, policies.encoder, policies.decoder), SELECTION_NONE);
    // The other types keep theirs.
    for (const auto type : {IFormatCodecVideo::ACCELERATOR_INTEL_HW, IFormatCodecVideo::ACCELERATOR_INTEL_SW})
        EXPECT_EQ(IsAcceleratorEnabled(type, policies.encoder, policies.decoder), SELECTION_ALL) << type;
}

TEST_F(SettingsDialogTest, UnavailableAccelerationIsDisabledAndUnofferedAccelerationIsHidden)
{
    // NVIDIA usable, Intel hardware offered only, Intel software neither.
    const CoreCodecsScope factory(CoreCodecsScope::Factory(new FakeCodecFactory(
        {{"h264", {"h264_nvenc"}}}, {}, {{"h264", {"h264_nvenc", "h264_vaapi"}}}, {})));
    // Which rows are enabled and shown is settled while the dialog is built, so the factory has to
    // be in place by now.
    SettingsDialog dialog(nullptr);
    const struct {
        const char* box;
        const char* label;
        const char* picture;
        // Enabled follows what is available and shown what is offered; the two are independent
        // answers of the factory.
        bool enabled;
        bool shown;
    } rows[] = {{"cudaConversionCheckBox", "cudaConversionLabel", "cudaConversionPicture", true, true},
                {"intelHWConversionCheckBox", "intelHWConversionLabel", "intelHWConversionPicture", false, true},
                {"intelSWConversionCheckBox", "intelSWConversionLabel", "intelSWConversionPicture", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        EXPECT_EQ(NamedChild<QWidget>(&dialog, row.box)->isEnabled(), row.enabled);
        EXPECT_EQ(NamedChild<QWidget>(&dialog, row.label)->isEnabled(), row.enabled);
        // isHidden() asks whether the widget itself was hidden. isVisible() would be false for all
        // of them, as the dialog is not shown.
        for (const char* name : {row.box, row.label, row.picture})
            EXPECT_EQ(NamedChild<QWidget>(&dialog, name)->isHidden(), !row.shown) << name;
    }
    // A usable type shows what the policies allow; an unusable one keeps the form's unchecked box.
    EXPECT_EQ(NamedChild<QCheckBox>(&dialog, "cudaConversionCheckBox")->checkState(), Qt::Checked);
    // The policies allow every Intel hardware coder, yet the box stays unticked, since the type
    // cannot be used.
    EXPECT_EQ(NamedChild<QCheckBox>(&dialog, "intelHWConversionCheckBox")->checkState(), Qt::Unchecked);
}

// ---- Closing

TEST_F(SettingsDialogTest, CancelEscapeAndClosingAnswerZeroAndWriteNothing)
{
    // Three ways to leave the dialog without OK; each must end in the same result, 0, which is
    // QDialog::Rejected.
    const std::pair<const char*, std::function<void(SettingsDialog*)>> ways[] = {
        {"Cancel", [](SettingsDialog* shown) { DialogButton(shown, QDialogButtonBox::Cancel)->click(); }},
        {"Escape", [](SettingsDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); }},
        {"closing", [](SettingsDialog* shown) { shown->close(); }},
    };
    for (const auto& [title, close] : ways) {
        SCOPED_TRACE(title);
        SettingsDialog dialog(nullptr);
        // A structured binding cannot be captured by its plain name in C++17, hence the copy. The
        // answer is arranged before exec(), which does not return until the dialog is closed.
        AnswerModal<SettingsDialog>([close = close](SettingsDialog* shown) {
            // Both clicks change values the dialog holds. Without them an empty list of changes
            // would prove nothing, as there would be nothing to write.
            NamedChild<QCheckBox>(shown, "walkthroughCheckBox")->click();
            NamedChild<QRadioButton>(shown, "fileOverwriteRadioButton")->click();
            close(shown);
        });
        EXPECT_EQ(dialog.exec(), 0);
        EXPECT_EQ(observer.Take(), Events());
    }
}

// One coder is disabled in each policy, under a different codec, so that entries in the wrong
// group would be noticed.
TEST_F(SettingsDialogTest, OkSavesTheApplicationsOwnPoliciesAndInstallsThemInTheCore)
{
    policies.encoder->SetImplementationDisabled("h264", "h264_nvenc", true);
    policies.decoder->SetImplementationDisabled("hevc", "hevc_cuvid", true);
    SettingsDialog dialog(nullptr);
    EXPECT_EQ(RunDialog(dialog, [](SettingsDialog*) {}), QDialog::Accepted);
    // Compares addresses: the core must get the application's own objects and not copies of them,
    // so both keep working on the same policy.
    EXPECT_EQ(Ordane::Core::Overseer::Instance().GetEncoderCodecPolicy().get(), policies.encoder.get());
    EXPECT_EQ(Ordane::Core::Overseer::Instance().GetDecoderCodecPolicy().get(), policies.decoder.get());
    // The key is made of the policy's group, "Disabled" and the codec; its value names the
    // disabled coder.
    EXPECT_EQ(UserSettings().GetString("Encoders/Disabled/h264", ""), "h264_nvenc");
    EXPECT_EQ(UserSettings().GetString("Decoders/Disabled/hevc", ""), "hevc_cuvid");
    // The fallback comes back: h264 is disabled for encoding only, so the decoders have no entry
    // for it.
    EXPECT_EQ(UserSettings().GetString("Decoders/Disabled/h264", "none"), "none");
}

// Takes away one policy at a time. OK must then log one error, show one alert and leave the dialog
// open.
TEST_F(SettingsDialogTest, AMissingPolicyIsReportedAndTheDialogStaysOpen)
{
    for (const bool encoderMissing : {true, false}) {
        SCOPED_TRACE(encoderMissing);
        // The decoder policy is the first argument and the encoder policy the second, so each
        // round passes the one that is not missing at its own place.
        App().SetPolicies(encoderMissing ? policies.decoder : nullptr, encoderMissing ? nullptr : policies.encoder,
                          nullptr, nullptr);
        SettingsDialog dialog(nullptr);
        // Records from here on, so that only errors logged after the construction are counted.
        Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
        QStringList alerts;
        bool openAfterOk = false;
        AnswerModal<SettingsDialog>([&](SettingsDialog* shown) {
            // Has to be arranged before the click on OK: the alert is modal and opens inside
            // click(), which returns only once the alert is closed.
            AnswerModal<QMessageBox>([&alerts](QMessageBox* box) {
                alerts.append(box->text());
                box->done(QMessageBox::Ok);
            });
            DialogButton(shown, QDialogButtonBox::Ok)->click();
            // Noted now, because the dialog is rejected right after it. Without that reject()
            // exec() would not return.
            openAfterOk = shown->isVisible();
            shown->reject();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(openAfterOk);
        EXPECT_EQ(alerts, QStringList{"The preferences could not be saved."});
        const std::vector<std::string> logged = errors.Messages();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(encoderMissing ? "Can not apply empty encoder policy"
                                                : "Can not apply empty decoder policy"),
                  std::string::npos)
            << logged[0];
        // What came before the policies was written; the language and what came after were not.
        EXPECT_TRUE(UserSettings().GetBool(Settings::walkthroughEnabled, false));
        EXPECT_EQ(UserSettings().GetString(LookAndFeelManager::locale, "absent"), "absent");
        EXPECT_EQ(UserSettings().GetString(Settings::deinterlaceMethod, "absent"), "absent");
    }
}

// ---- Links

TEST_F(SettingsDialogTest, LearnMoreIsShownOnlyForALinkWithATemplateEscapedWithItsStyle)
{
    // With a coder present for each type, a lack of coders is ruled out as the reason for a hidden
    // link label.
    const CoreCodecsScope everything(EveryAcceleratedEncoder());
    // The checks further down use the positions: 0 is the lossless link, 1 the Intel one and 2 the
    // CUDA one.
    const char* labels[] = {"losslessConversionLinkLabel", "intelMediaConversionLinkLabel",
                            "cudaConversionLinkLabel"};
    {
        SettingsDialog dialog(nullptr);
        for (const char* label : labels)
            EXPECT_TRUE(NamedChild<QLabel>(&dialog, label)->isHidden()) << label;
    }
    // Gives a template to the lossless link alone. It holds an ampersand, quotes and angle
    // brackets, all of which mean something in HTML.
    const Ordane::Testing::CustomizedTexts customized(
        "", "", "URL_LOSSLESS_LEARN_MORE=https://example.org/lossless?from=-SOURCE-&q=\"<b>\"\n");
    // The dialog puts this application property into the style attribute of the link. It too holds
    // characters that need escaping.
    qApp->setProperty("linkStyle", QStringLiteral("font-family: \"Sans\" & <serif>"));
    SettingsDialog dialog(nullptr);
    const QLabel* lossless = NamedChild<QLabel>(&dialog, labels[0]);
    EXPECT_FALSE(lossless->isHidden());
    const QString link = Utf8ToQString(App().GetUrl(Ordane::Gui::ILinksManager::URL_LOSSLESS_LEARN_MORE,
                                                    Ordane::Gui::ILinksManager::URL_SRC_SETTINGS));
    // Makes sure that the raw quotes and brackets have come through into the link; otherwise the
    // comparison below would say nothing about escaping.
    ASSERT_TRUE(link.contains("\"<b>\"")) << link.toStdString();
    // The address and the style both stand between double quotes, so an unescaped quote would end
    // the attribute early and spoil the link.
    EXPECT_EQ(lossless->text(), "<a href=\"" + link.toHtmlEscaped() +
                                    "\" style=\"font-family: &quot;Sans&quot; &amp; &lt;serif&gt;\">Learn more</a>");
    EXPECT_TRUE(NamedChild<QLabel>(&dialog, labels[1])->isHidden());
    EXPECT_TRUE(NamedChild<QLabel>(&dialog, labels[2])->isHidden());
}

// ---- Texts

TEST_F(SettingsDialogTest, EveryTextOfTheDialogIsTranslatedInEveryLocale)
{
    // Learns the dialog's texts by listening instead of keeping a list: while installed, it notes
    // the context and source text of each translation that is asked for.
    Ordane::Testing::RecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    // Installing a translator makes existing widgets translate themselves again, and their
    // requests do not belong to this dialog.
    recorder.asked.clear();
    { SettingsDialog dialog(nullptr); }
    QCoreApplication::removeTranslator(&recorder);
    // The form's texts (Qt's own widgets, the buttons and the tab bar, ask for theirs), and those of a link and of
    // the alert, which this dialog did not need.
    std::set<std::pair<std::string, std::string>> texts;
    // The set drops repeated requests, and the context keeps out texts that other classes ask for.
    for (const auto& asked : recorder.asked) {
        if (asked.first == "SettingsDialog")
            texts.insert(asked);
    }
    // Guards against a recorder that has heard too little. A text added to the form or removed
    // from it changes this number.
    EXPECT_EQ(texts.size(), 24u);
    texts.insert({"SettingsDialog", "Learn more"});
    texts.insert({"SettingsDialog", "The preferences could not be saved."});
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        // The catalogue is asked directly and not installed, so no other translator can answer in
        // its place.
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const auto& [context, source] : texts)
            Ordane::Testing::ExpectTranslated(catalogue, locale, context.c_str(), source.c_str());
    }
}

} // namespace
