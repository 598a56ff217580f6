/*
 * Checks the "Add to iTunes" box under the file list when iTunes cannot be found: it stays off
 * through preset changes, a conversion ends without an export step, a stored wish to export brings
 * one offer to install, and the texts follow the language. Each test creates the window itself,
 * since the stored mode has to be settled first. Helpers find the box through the share layout, a
 * recording module logs the preset changes sent to export modules, and a recorder collects item
 * statuses.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "Applications/Reelforge/Export/ITunesExportModule.h"
#include "Applications/Reelforge/Export/tests/RecordingExportModule.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Widgets/PresetComboBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Recipebox/PresetDialog.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::ConversionRoadWindow;
using Ordane::Testing::Log;
using Ordane::Testing::ModuleSetup;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingModule;
using Ordane::Testing::UserSettings;

namespace {

typedef ITranscoderDataItemInfo Info;

const char kOffer[] = "Sorry, you cannot use \"Add to iTunes\" because the iTunes application cannot be found. "
                      "Please install it first.";

// The widgets the window placed under the list for the export modules.
std::vector<QWidget*> ShareWidgets(MainForm& window)
{
    std::vector<QWidget*> widgets;
    const auto* layout = window.findChild<QHBoxLayout*>("ShareLayout");
    EXPECT_NE(layout, nullptr);
    // A missing layout is reported above and then yields an empty list instead of a crash. Layout
    // items without a widget, such as spacers, are passed over.
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            widgets.push_back(widget);
    }
    return widgets;
}

// Finds the box through the layout and not by a search of the whole window, which also proves that
// it is the one widget placed there. Returns null after reporting a failure otherwise, so callers
// must check the result.
QCheckBox* ExportBox(MainForm& window)
{
    const std::vector<QWidget*> widgets = ShareWidgets(window);
    EXPECT_EQ(widgets.size(), 1u);
    if (widgets.size() != 1u)
        return nullptr;
    EXPECT_EQ(widgets[0]->objectName(), "ITunesExportModuleWidget");
    return NamedChild<QCheckBox>(widgets[0], "EnableCheckbox");
}

void ExpectBoxOff(MainForm& window)
{
    QCheckBox* box = ExportBox(window);
    // Leaves only this helper when the box is missing; the calling test goes on.
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
}

// Every status the engine reported for its items, from whichever thread reported it.
class StatusRecorder : public Ordane::Testing::SilentModelEvents {
public:
    explicit StatusRecorder(TranscoderModel& model) : m_model(model) { m_model.RegisterEventHandler(this); }
    ~StatusRecorder() override { m_model.UnregisterEventHandler(this); }

    void OnItemChanged(const std::string& uid) override
    {
        // The model is asked before the lock is taken, so m_mutex is not held during a call into
        // it. The status is the one at the time of this call, which may be newer than the change
        // that caused the event.
        const Info::Statuses status = m_model.GetItem(uid).GetStatus();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_statuses.push_back(status);
    }
    std::vector<Info::Statuses> Statuses()
    {
        // Returns a copy made under the lock, so the caller can search it while events keep
        // arriving.
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_statuses;
    }

private:
    TranscoderModel& m_model;
    std::mutex m_mutex;
    std::vector<Info::Statuses> m_statuses;
};

class ITunesExportModuleWindow : public ::testing::Test {
protected:
    // Clears the stored mode before each test, so that a value left by an earlier one cannot bring
    // up the installation offer.
    ITunesExportModuleWindow() { Ordane::Testing::ForgetSetting(ITunesExportModule::iTunesModeRegKey); }

    // Opens the preset settings and accepts them with the preset of the row after the current one (or the current
    // one again).
    void AcceptPresetDialog(bool another)
    {
        // The answer is arranged before the click, because a modal dialog holds up the click until
        // it is closed.
        Ordane::Testing::AnswerModal<Ordane::Gui::PresetDialog>([another](Ordane::Gui::PresetDialog* dialog) {
            auto* list = NamedChild<QListWidget>(dialog, "presetList");
            // Wraps round at the end: with three rows and the last one current, (2 + 1) % 3 gives
            // row 0. With a single row the choice stays as it is.
            if (another && list->count() > 1)
                list->setCurrentRow((list->currentRow() + 1) % list->count());
            dialog->accept();
        });
        QTest::mouseClick(NamedChild<QToolButton>(&road->window, "configurePreset"), Qt::LeftButton);
    }

    std::string CurrentPresetId()
    {
        return QStringToUtf8(NamedChild<Ordane::Gui::PresetComboBox>(&road->window, "preset")
                                 ->currentData(Qt::UserRole)
                                 .toString());
    }

    // Created by each test and not by the fixture, so that a test can store a setting before the
    // window reads it.
    std::unique_ptr<ConversionRoadWindow> road;
};

TEST_F(ITunesExportModuleWindow, TheBoxUnderTheListStaysOffThroughEveryPresetChange)
{
    road = std::make_unique<ConversionRoadWindow>(false);
    Log presets;
    // Joins the iTunes module to log what export modules are told. It must add no widget under the
    // list, since ExportBox accepts exactly one.
    road->mediator.GetExportManager().AddModule(
        boost::make_shared<RecordingModule>(ModuleSetup{2, false, false, true, false}, presets));
    ExpectBoxOff(road->window);
    EXPECT_TRUE(road->alerts.texts.empty());

    for (const char* id : {"mov_prores_pcm", "mkv_h264_aac", "mp4_h264_aac_720p"}) {
        SCOPED_TRACE(id);
        road->ChoosePreset(id);
        ASSERT_EQ(CurrentPresetId(), id);
        ExpectBoxOff(road->window);
    }
    // Drops what the three choices above logged, so the next comparison covers the dialog alone.
    presets.clear();

    const std::string before = CurrentPresetId();
    AcceptPresetDialog(true);
    const std::string chosen = CurrentPresetId();
    // Guards the log check: if the dialog had offered no other preset, there would be no change to
    // report.
    ASSERT_NE(chosen, before);
    EXPECT_EQ(presets, Log{"2 PresetChanged " + chosen});
    ExpectBoxOff(road->window);

    presets.clear();
    AcceptPresetDialog(false);
    EXPECT_EQ(CurrentPresetId(), chosen);
    // Accepting the dialog with the same preset must not be announced as a change.
    EXPECT_EQ(presets, Log{});
    ExpectBoxOff(road->window);
}

TEST_F(ITunesExportModuleWindow, AConversionEndsConvertedWithoutAnExport)
{
    road = std::make_unique<ConversionRoadWindow>(false);
    // Registered before the clip is added, so the record covers the item's whole course.
    StatusRecorder statuses(road->Model());
    QSignalSpy exported(&road->mediator.GetExportManager(), &ExportManager::Exported);
    const std::vector<std::string> uids = road->Add({Ordane::Testing::MediaFixture("h264_aac.mp4")});
    ASSERT_EQ(uids.size(), 1u);
    road->TypeDestination(Utf8ToQString(Ordane::Testing::TemporaryDirectory()) + "/export-output");

    road->Click("start");
    ASSERT_TRUE(road->WaitForRunEnd());
    // Lets events still queued at the end of the run be handled, so that a late export would show
    // in the checks below.
    QCoreApplication::processEvents();

    EXPECT_EQ(road->runEnds, std::vector<bool>{true});
    EXPECT_EQ(road->Model().GetItem(uids[0]).GetStatus(), Info::STATUS_CONVERTED);
    const std::vector<Info::Statuses> seen = statuses.Statuses();
    EXPECT_NE(std::find(seen.begin(), seen.end(), Info::STATUS_CONVERTED), seen.end());
    // The final status cannot tell whether the item passed through exporting on its way, so the
    // whole record is searched. Finding the converted status first shows that the recorder was
    // really listening.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), Info::STATUS_EXPORTING), seen.end());
    EXPECT_EQ(exported.count(), 0);
    EXPECT_TRUE(road->alerts.texts.empty());
    ExpectBoxOff(road->window);
}

TEST_F(ITunesExportModuleWindow, AStoredEnableOffersTheInstallationOnceAndStaysStored)
{
    // Stored before the window exists, because the offer is expected as soon as the window has
    // been created.
    UserSettings().SetString(ITunesExportModule::iTunesModeRegKey, "Enable");
    road = std::make_unique<ConversionRoadWindow>(false);
    // Comparing the whole list checks the wording and also that the offer came just once.
    EXPECT_EQ(road->alerts.texts, std::vector<QString>{kOffer});
    ExpectBoxOff(road->window);
    // Being unable to export must not overwrite the user's choice; a lost value would read as the
    // empty default.
    EXPECT_EQ(UserSettings().GetString(ITunesExportModule::iTunesModeRegKey, ""), "Enable");
}

TEST_F(ITunesExportModuleWindow, ALanguageChangeRewritesTheBoxsTextAndTooltip)
{
    road = std::make_unique<ConversionRoadWindow>(false);
    QCheckBox* box = ExportBox(road->window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Add to iTunes");

    QTranslator german;
    ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(german, "de_DE"));
    const QString text = german.translate("ITunesExportModuleWidget", "Add to iTunes");
    const QString tip =
        german.translate("ITunesExportModuleWidget", "Send the output files directly to the iTunes media library");
    // If the translation equalled the source text, the wait below would succeed without any change
    // having happened.
    ASSERT_NE(text, "Add to iTunes");
    QCoreApplication::installTranslator(&german);
    // Qt announces a new translator through events, so the text is awaited rather than read at
    // once. The tooltip gets no wait of its own and must therefore be rewritten together with the
    // text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == text; }, 25000)) << QStringToUtf8(box->text());
    EXPECT_EQ(box->toolTip(), tip);

    // Removing the translator must bring the source texts back, which shows that the box is
    // rewritten on each language change and not only the first.
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "Add to iTunes"; }, 25000));
    EXPECT_EQ(box->toolTip(), "Send the output files directly to the iTunes media library");
}

} // namespace
