#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

#include "Applications/Reelforge/Player/ITranscoderItemInfoSource.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Applications/Reelforge/Player/tests/FakePlayerEngine.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"

namespace Ordane {
namespace Testing {

// Items as the test answers them; none by default.
class ScriptedItems : public ITranscoderItemInfoSource {
public:
    TranscoderDataItemInfo GetItem(const std::string& uid) const override
    {
        return answer ? answer(uid) : TranscoderDataItemInfo();
    }
    std::size_t GetItemCount() const override { return 0; }

    std::function<TranscoderDataItemInfo(const std::string&)> answer;
};

// The player area as the main window lays it out (page 0 the audio-only picture, page 1 the surface's parent,
// page 2 the error page) with both control panels, and a controller over a fake engine, made by Build after the
// case set its settings.
class PlayerControllerTest : public ::testing::Test {
protected:
    PlayerControllerTest() : m_windowedPanel(&m_area), m_fullscreenPanel(nullptr)
    {
        for (int page = 0; page < 3; ++page)
            m_pages.addWidget(new QLabel(QString::number(page)));
        m_area.resize(640, 480);
    }

    void Build(bool initialize = true)
    {
        controller = std::make_unique<PlayerController>(items, engine.Factory());
        controller->SetPlayerStackedWidget(&m_pages);
        controller->SetPlaybackControlPanel(&m_windowedPanel, &m_fullscreenPanel);
        if (initialize)
            controller->Initialize();
        controller->playerShown = true;
        engine.Take();
    }

    QWidget* Page(int index) { return m_pages.widget(index); }

    // A source with video, as the preview graph tells the panels: their play/pause and full-screen buttons work.
    void ShowSource()
    {
        auto* const logic = controller->findChild<Gui::PlaybackControlPanelSwitcher*>();
        ASSERT_NE(logic, nullptr);
        logic->SetSourceSignal("/media/clip.mp4", 2000000);
        logic->OnFile(true);
        QCoreApplication::processEvents();
    }

    // Outlive the controller, which reports to the engine and draws on the page.
    FakePlayerEngine engine;
    ScriptedItems items;
    QWidget m_area;
    QStackedWidget m_pages{&m_area};
    PlayerControlPanel m_windowedPanel;
    PlayerControlPanel m_fullscreenPanel;
    std::unique_ptr<PlayerController> controller;
};

} // namespace Testing
} // namespace Ordane
