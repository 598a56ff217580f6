#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"
#include "Applications/Reelforge/Export/tests/RecordingExportModule.h"
#include "Applications/Reelforge/tests/program/AlertWatcher.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Widgets/PresetComboBox.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Recipebox/PresetTreeWidget.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {

// Writes the settings of a user who converts unattended into the isolated HOME, before the window reads them: no
// confirmation of STOP, no reveal, no sound, no walkthrough, no player.
struct UnattendedSettings {
    UnattendedSettings()
    {
        Gui::ISettingsManager& settings = UserSettings();
        settings.SetBool(Settings::confirmTrancodingCancel, false);
        settings.SetBool(Settings::openFoldersAfterConversion, false);
        settings.SetBool(Settings::playSoundAfterConversion, false);
        settings.SetBool(Settings::walkthroughEnabled, false);
        settings.SetBool(Settings::appPlayerWindowShown, false);
    }
};

// The engine's item progress on the GUI thread, as the window sees it.
class ProgressWatcher : public SilentModelEvents {
public:
    explicit ProgressWatcher(TranscoderModel& model) : m_model(model), m_adapter(*this)
    {
        m_model.RegisterEventHandler(&m_adapter);
    }
    ~ProgressWatcher() override { m_model.UnregisterEventHandler(&m_adapter); }

    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override
    {
        reports.emplace_back(uid, progress.percent);
    }

    std::vector<std::pair<std::string, int>> reports;

private:
    TranscoderModel& m_model;
    TranscoderModelEventGUIAdapter m_adapter;
};

// The program's window and Mediator in-process over the real probe and engine, with the desktop replaced, a
// recording export module and every alert answered; the user's steps as the user takes them.
class ConversionRoadWindow {
public:
    // Generous for a few seconds of media on a busy machine; a case that waits this long has failed.
    static constexpr int kPatienceMs = 25000;
    static constexpr int kModuleId = 1;

    // Without the recording module the program's own export module stays in place.
    explicit ConversionRoadWindow(bool recordExports = true)
    {
        if (recordExports) {
            mediator.GetExportManager().AddModule(
                boost::make_shared<RecordingModule>(ModuleSetup{kModuleId, true, true, true, false}, exports));
        }
        QObject::connect(&window, &MainForm::AllTranscodingCompleted,
                         [this](bool isSuccess, const std::vector<std::string>& paths) {
                             runEnds.push_back(isSuccess);
                             convertedPaths = paths;
                         });
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
    }

    TranscoderModel& Model() { return mediator.GetTranscoder()->GetModel(); }

    // Adds the files as a drop or the Add buttons do; the uids in list order once the probe has read every item.
    std::vector<std::string> Add(const std::vector<std::string>& paths)
    {
        QStringList files;
        for (const std::string& path : paths)
            files.append(Gui::Utf8ToQString(path));
        window.AddFiles(files);
        const bool analysed = QTest::qWaitFor(
            [&] {
                const std::vector<std::string> uids = Model().GetItemUids();
                return uids.size() == paths.size() &&
                       std::none_of(uids.begin(), uids.end(), [this](const std::string& uid) {
                           return Model().GetItem(uid).GetStatus() == ITranscoderDataItemInfo::STATUS_ANALYZING;
                       });
            },
            kPatienceMs);
        EXPECT_TRUE(analysed);
        return Model().GetItemUids();
    }

    // Opens the preset box's popup, opens the preset's group in the order file's first top group and clicks it.
    void ChoosePreset(const std::string& id)
    {
        NamedChild<Gui::PresetComboBox>(&window, "preset")->showPopup();
        PresetTreePopup* popup = window.GetPresetsTree();
        ASSERT_TRUE(WaitForWindowExposed(popup));
        QTest::mouseClick(NamedChild<QAbstractButton>(popup, "firstGroupButton"), Qt::LeftButton);
        auto* tree = NamedChild<QTreeWidget>(popup, "firstGroupTree");
        QTreeWidgetItem* chosen = nullptr;
        for (int group = 0; group < tree->topLevelItemCount() && !chosen; ++group) {
            QTreeWidgetItem* parent = tree->topLevelItem(group);
            for (int child = 0; child < parent->childCount() && !chosen; ++child) {
                if (parent->child(child)->data(0, Gui::PresetTreeWidget::PresetIdRole).toString() ==
                    Gui::Utf8ToQString(id))
                    chosen = parent->child(child);
            }
        }
        ASSERT_NE(chosen, nullptr) << id;
        if (!chosen->parent()->isExpanded())
            Click(tree, chosen->parent());
        ASSERT_TRUE(chosen->parent()->isExpanded());
        Click(tree, chosen);
    }

    // Replaces the output folder's text by typing the path.
    void TypeDestination(const QString& folder)
    {
        QLineEdit* edit = window.GetDestinationComboBox()->lineEdit();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, folder);
        ASSERT_EQ(window.GetDestinationComboBox()->currentText(), folder);
    }

    void Click(const char* button) { QTest::mouseClick(NamedChild<QPushButton>(&window, button), Qt::LeftButton); }

    // False when the run has not ended in time.
    bool WaitForRunEnd(std::size_t runs = 1)
    {
        return QTest::qWaitFor([&] { return runEnds.size() >= runs; }, kPatienceMs);
    }

    // What the recording module was asked, without the module's id.
    std::vector<std::string> ExportCalls(const std::string& call) const
    {
        std::vector<std::string> calls;
        const std::string prefix = std::to_string(kModuleId) + " " + call;
        for (const std::string& line : exports) {
            if (line.rfind(prefix, 0) == 0)
                calls.push_back(line.substr(std::to_string(kModuleId).size() + 1));
        }
        return calls;
    }

    // Every entry of the folder, hidden ones included.
    static std::vector<std::string> Entries(const QString& folder)
    {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            names.push_back(Gui::QStringToUtf8(name));
        return names;
    }

    UnattendedSettings settings;
    AlertWatcher alerts;
    // What the export module was asked; it outlives the module.
    Log exports;
    MainForm window;
    MediatorUnderTest mediator{window};
    ProgressWatcher progress{Model()};
    // The success flag of each run's end, and the converted files of the last one.
    std::vector<bool> runEnds;
    std::vector<std::string> convertedPaths;

private:
    static void Click(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    }
};

} // namespace Testing
} // namespace Ordane
