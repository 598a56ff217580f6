#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "Applications/Reelforge/DestinationDirectoryMediator.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/ITranscoderItemInfoSource.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Applications/Reelforge/Player/tests/FakePlayerEngine.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/Statistics/StatisticsHandler.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Recipebox/PresetTreeWidget.h"

namespace Ordane {
namespace Testing {

// What the Mediator asked of the player, the effects and the statistics, in the order asked.
typedef std::vector<std::string> Calls;

// An item source without items, for a player whose preparing operations are recorded only.
class NoItems : public ITranscoderItemInfoSource {
public:
    TranscoderDataItemInfo GetItem(const std::string&) const override { return TranscoderDataItemInfo(); }
    std::size_t GetItemCount() const override { return 0; }
};

// The real controller over a fake engine, with the calls the Mediator makes recorded in place of their work.
class FakePlayerController : public PlayerController {
public:
    FakePlayerController(Calls& calls, FakePlayerEngine& engine)
        : PlayerController(s_noItems, engine.Factory()), m_calls(calls)
    {
    }

    void SetFileForPlayback(const std::string& uid) override { m_calls.push_back("SetFileForPlayback " + uid); }
    void UpdateFileForPlayback(const std::string& uid) override { m_calls.push_back("UpdateFileForPlayback " + uid); }
    void Clear() override { m_calls.push_back("Clear"); }
    void StartPlayback() override { m_calls.push_back("StartPlayback"); }
    void PausePlayback() override { m_calls.push_back("PausePlayback"); }
    ControllerState GetStatus() const override { return status; }
    void SetScreenboxMode(ScreenboxMode mode) override
    {
        m_calls.push_back("SetScreenboxMode " + std::to_string(mode));
    }
    void ToggleFullScreen(bool on) override { m_calls.push_back(on ? "ToggleFullScreen on" : "ToggleFullScreen off"); }

    ControllerState status = csNoFile;

private:
    inline static const NoItems s_noItems;
    Calls& m_calls;
};

// The real controller over the test's model, with the three calls the Mediator makes recorded in place of their work.
class FakeEffectController : public EffectController {
public:
    FakeEffectController(Calls& calls, TranscoderModel& model) : EffectController(model), m_calls(calls) {}

    void ChangePlayingItem(const std::string& uid) override { m_calls.push_back("ChangePlayingItem " + uid); }
    void UpdateAvailableEffectsForItem(const std::string& uid) override
    {
        m_calls.push_back("UpdateAvailableEffectsForItem " + uid);
    }
    void ChangeSelectedItems(const std::list<std::string>& uids) override
    {
        std::string call = "ChangeSelectedItems";
        for (const std::string& uid : uids)
            call += " " + uid;
        m_calls.push_back(call);
    }

private:
    Calls& m_calls;
};

// The real handler over the test's model, with the three calls the Mediator makes recorded in place of their work.
class FakeStatisticsHandler : public StatisticsHandler {
public:
    FakeStatisticsHandler(Calls& calls, TranscoderModel& model) : StatisticsHandler(model), m_calls(calls) {}

    void TrackConvertClicked() override { m_calls.push_back("TrackConvertClicked"); }
    void TrackExport(const std::string& moduleName, bool success,
                     const boost::container::flat_map<std::string, std::string>& parameters) override
    {
        std::string call = "TrackExport " + moduleName + (success ? " ok" : " failed");
        for (const auto& parameter : parameters)
            call += " " + parameter.first + "=" + parameter.second;
        m_calls.push_back(call);
    }
    void TrackApplicationStarted(const std::string& theme, const std::string& locale, bool firstLaunch) override
    {
        m_calls.push_back("TrackApplicationStarted " + theme + " " + locale + (firstLaunch ? " first" : " again"));
    }

private:
    Calls& m_calls;
};

// The settings every case starts from; a case sets what it needs on top.
struct SeededSettings {
    SeededSettings()
    {
        for (const std::string* key : {&Settings::confirmTrancodingCancel, &Settings::openFoldersAfterConversion,
                                       &Settings::playSoundAfterConversion, &Settings::walkthroughEnabled,
                                       &Settings::appPlayerWindowShown})
            UserSettings().SetBool(*key, false);
    }
};

// A source whose reading keeps a run's worker waiting in open() until the writing end is opened, so that a run
// started on it is still on, whatever the threads do, until Release.
class WaitingSource {
public:
    explicit WaitingSource(const std::string& path) : m_path(path)
    {
        ::unlink(path.c_str());
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    }
    ~WaitingSource()
    {
        Release();
        // A reading end of our own, held until the writer is through, lets go a writer that met no reader.
        const int reader = ::open(m_path.c_str(), O_RDWR);
        m_writer.join();
        ::close(reader);
    }
    WaitingSource(const WaitingSource&) = delete;
    WaitingSource& operator=(const WaitingSource&) = delete;

    const std::string& Path() const { return m_path; }

    // The reader sees the end of an empty file.
    void Release()
    {
        if (!m_writer.joinable())
            m_writer = std::thread([path = m_path] { ::close(::open(path.c_str(), O_WRONLY)); });
    }

private:
    const std::string m_path;
    std::thread m_writer;
};

// The window and the Mediator over the real engine, whose items are analysed from the script at once; every alert
// box is recorded and answered, and the engine has no codec for the capabilities manager to find. The player, the
// effects and the statistics are absent until InstallFakes.
class MediatorEventsTest : public ::testing::Test {
protected:
    MediatorEventsTest()
        : m_answerer(
              [this](QMessageBox& box) {
                  alerts.push_back(box.text().toStdString());
                  box.done(QMessageBox::Ok);
              },
              nullptr),
          capabilityReports(m_window.GetPresetsTree(), &Gui::PresetTreeWidget::PresetsAdditionalIconUpdated),
          m_mediator(m_window)
    {
        qApp->installEventFilter(&m_answerer);
        Model().SetAnalyser(std::make_shared<FakeMediaAnalyser>(&ScriptedAnswer));
    }
    ~MediatorEventsTest() override { qApp->removeEventFilter(&m_answerer); }

    TranscoderModel& Model() { return m_mediator.GetTranscoder()->GetModel(); }
    DestinationDirectoryMediator& Selector() { return *m_mediator.findChild<DestinationDirectoryMediator*>(); }

    void InstallFakes()
    {
        m_mediator.SetPlayerController(player = new FakePlayerController(calls, m_playerEngine));
        m_mediator.SetEffectController(new FakeEffectController(calls, Model()));
        m_mediator.SetStatisticsHandler(new FakeStatisticsHandler(statistics, Model()));
    }

    // Adds the sources and lets their rows reach the list, so that what the window reports of them has arrived
    // before the case begins; answers their uids.
    std::vector<std::string> Add(const std::vector<std::string>& paths)
    {
        MediaFileListModel* list = m_window.findChild<MediaFileListModel*>();
        std::vector<std::string> uids;
        for (const std::string& path : paths)
            uids.push_back(Model().AddItem(path, "", "", nullptr, {}, {}));
        EXPECT_TRUE(WaitUntil([&] { return list->rowCount() == static_cast<int>(Model().GetItemCount()); }));
        QCoreApplication::processEvents();
        calls.clear();
        statistics.clear();
        return uids;
    }

    // Runs the event loop until the condition holds; false when it still does not after a generous time, so that
    // a fault fails the case instead of hanging it.
    template <class Condition>
    static bool WaitUntil(Condition condition)
    {
        const QDeadlineTimer deadline(30000);
        // Only wakes the loop to look at the deadline.
        QTimer wake;
        wake.start(100);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    SeededSettings m_seeded;
    // No codec: the capabilities manager finds nothing accelerated.
    CoreCodecsScope m_codecs{{}};
    Calls calls;
    Calls statistics;
    std::vector<std::string> alerts;
    ModalAlertAnswerer m_answerer;
    // Outlives the player that reports to it.
    FakePlayerEngine m_playerEngine;
    MainForm m_window;
    // The preset tree popup's receipts of the capabilities manager's preset reports.
    QSignalSpy capabilityReports;
    MediatorUnderTest m_mediator;
    FakePlayerController* player = nullptr;
};

} // namespace Testing
} // namespace Ordane
