/*
 * Builds a real main window over a real transcoder for each test, with media analysis answered by
 * a fake, and drives the window through its own slots. The fixture keeps only a weak reference to
 * the transcoder and a raw pointer to the window's list model, so both can be used only while the
 * window lives. Rows reach the list through the event loop, so adding items means running that
 * loop until they are there. The window's settings lie in a store that outlives a single test, so
 * they are read before the window exists and written back after it is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QRect>
#include <QString>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Gui/Frontkit/Application.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "tests/support/NamedChild.h"

namespace Ordane {
namespace Testing {
namespace ListControls {

inline Ordane::Gui::ISettingsManager& Store()
{
    // The cast is unchecked: the test program must create an Ordane::Gui::Application, not a plain
    // QCoreApplication, before a fixture is made.
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

// The window, recording the hint states it enters.
class StateRecordingWindow : public MainForm {
public:
    std::vector<QString> states;

private:
    void EnterWalkthroughState(const QString& path) override
    {
        // Recorded before the base call, so a state that the base enters in turn through this
        // method is listed after the one that led to it.
        states.push_back(path);
        MainForm::EnterWalkthroughState(path);
    }
};

// Puts the window's settings back as they were.
class StoredSettings {
public:
    StoredSettings()
        : m_confirm(Store().GetBool(Settings::confirmTrancodingCancel, Settings::confirmTrancodingCancelDefault)),
          m_shown(Store().GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault)),
          m_float(Store().GetBool(Settings::appPlayerWindowFloat, Settings::appPlayerWindowFloatDefault))
    {
        // A key without a value reads as -1, and the destructor then writes that -1 back.
        for (const std::string* key : m_keys)
            m_rect.push_back(Store().GetInt(*key, -1));
    }
    ~StoredSettings()
    {
        Store().SetBool(Settings::confirmTrancodingCancel, m_confirm);
        Store().SetBool(Settings::appPlayerWindowShown, m_shown);
        Store().SetBool(Settings::appPlayerWindowFloat, m_float);
        for (std::size_t i = 0; i < m_rect.size(); ++i)
            Store().SetInt(*m_keys[i], m_rect[i]);
    }
    void SetFloatingRect(const QRect& rect)
    {
        // The order must match m_keys: x, y, width, height. A default QRect stores 0, 0, 0, 0.
        const int values[] = {rect.x(), rect.y(), rect.width(), rect.height()};
        for (std::size_t i = 0; i < 4; ++i)
            Store().SetInt(*m_keys[i], values[i]);
    }

private:
    const std::string* const m_keys[4] = {&Settings::playerWindowX, &Settings::playerWindowY,
                                          &Settings::playerWindowWidth, &Settings::playerWindowHeight};
    const bool m_confirm;
    const bool m_shown;
    const bool m_float;
    std::vector<int> m_rect;
};

// The window over a real transcoder whose model answers analysis from the script at once (or never, when asked).
// The window holds the transcoder's last reference, as in the program, so that its destructor's order is kept.
class ListControlsTest : public ::testing::Test {
protected:
    explicit ListControlsTest(bool answerAnalysis = true)
        : analyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(
              answerAnalysis ? Ordane::Testing::FakeMediaAnalyser::Answerer(&Ordane::Testing::ScriptedAnswer)
                             : Ordane::Testing::FakeMediaAnalyser::Answerer())),
          window(std::make_unique<StateRecordingWindow>())
    {
        // The local reference keeps the transcoder alive while the model is set up; the move into
        // Initialize then leaves the window as the owner.
        auto owned = boost::make_shared<Transcoder>(engineSettings, Transcoder::PreviewParams{});
        transcoder = owned;
        Model().SetAnalyser(analyser);
        Model().UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
        Model().SetDestinationDirectoryPath("/out");
        window->resize(1200, 800);
        window->Initialize(std::move(owned), Ordane::Frontdoor::PresetStorage::Create());
        list = window->findChild<MediaFileListModel*>();
    }

    // The locked pointer is gone when this returns, so the reference stays good only through the
    // window's own hold. After window.reset() there is nothing left to lock.
    TranscoderModel& Model() { return transcoder.lock()->GetModel(); }

    template <class Child>
    Child* Named(const char* name) const
    {
        return NamedChild<Child>(window.get(), name);
    }

    // Adds the items through the list and lets their rows arrive.
    std::vector<std::string> Add(int count)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back("/m/clip" + std::to_string(i) + ".mkv");
        // Paths start at clip0 on each call, so a second call repeats them; the wait counts on
        // each repeat getting its own row.
        const int before = list->rowCount();
        list->AddListItems(paths, nullptr);
        while (list->rowCount() < before + count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass delivers what the last insertion has posted.
        QCoreApplication::processEvents();
        std::vector<std::string> uids;
        for (int row = before; row < list->rowCount(); ++row)
            uids.push_back(list->GetUidByIndex(static_cast<std::size_t>(row)));
        return uids;
    }

    // Reaches slots by name, whatever their access. The direct connection runs the slot before
    // this returns, so callers can check its effect at once.
    void Invoke(const char* slot, QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument())
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), slot, Qt::DirectConnection, a, b)) << slot;
    }

    void Status(uint status) { Invoke("OnTranscoderModelStatusChanged", Q_ARG(uint, status)); }

    void Progress(int percent, long long elapsed, long long remaining)
    {
        Ordane::Progress progress;
        progress.percent = percent;
        progress.elapsed = elapsed;
        progress.remaining = remaining;
        Invoke("OnTotalProgressChanged", Q_ARG(Ordane::Progress, progress));
    }

    // Declared first, so it is made before the window and destroyed after it.
    StoredSettings stored;
    Ordane::Testing::MemorySettingsManager engineSettings;
    std::shared_ptr<Ordane::Testing::FakeMediaAnalyser> analyser;
    std::unique_ptr<StateRecordingWindow> window;
    boost::weak_ptr<Transcoder> transcoder;
    MediaFileListModel* list = nullptr;
};

} // namespace ListControls
} // namespace Testing
} // namespace Ordane
