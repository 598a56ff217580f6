/*
 * Exercises the player controller on a real X server in two ways. One test reuses the fake
 * engine's fixture to see which video device is requested under xcb when SDL is configured. The
 * other builds a PlayerController per renderer row, takes it through play, pause and stop without
 * handing it streams, and destroys it before reading the error log. Both write the renderer
 * setting, start the log recorder and expose the area before the controller is built, so that
 * start-up is covered.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include "Applications/Reelforge/Player/tests/PlayerControllerFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;

namespace {

// The fake engine's fixture on a real X server.
class PlayerControllerX11Test : public PlayerControllerTest {
};

TEST_F(PlayerControllerX11Test, TheWindowDeviceIsChosenUnderXcbAndTheSettingStays)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UserSettings().SetString(Settings::videoRenderer, Settings::videoRendererSDL);
    LogRecorder warnings(google::GLOG_WARNING);
    m_area.show();
    ASSERT_TRUE(WaitForWindowExposed(&m_area));
    Build();
    // Comparing whole vectors also fails if a second device type was tried after the first.
    EXPECT_EQ(engine.videoDevices, std::vector<Ordane::Proc::DeviceTypes>{Ordane::Proc::dtSDL});
    EXPECT_NE(controller->GetPlayerFrame()->GetNativeViewId(), 0u);
    for (const std::string& warning : warnings.Messages())
        EXPECT_EQ(warning.find("Renderer type"), std::string::npos) << warning;
    EXPECT_EQ(UserSettings().GetString(Settings::videoRenderer, ""), Settings::videoRendererSDL);
}

// The real engine, sound device, video device and surface inside the player area.
struct BringUpRow {
    const char* renderer;
    const char* surfaceClass;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BringUpRow's namespace;
// otherwise the row is printed as raw bytes.
void PrintTo(const BringUpRow& row, std::ostream* out)
{
    *out << row.renderer;
}

class PlayerControllerX11BringUpTest : public ::testing::TestWithParam<BringUpRow> {
protected:
    PlayerControllerX11BringUpTest()
    {
        for (int page = 0; page < 3; ++page)
            m_pages.addWidget(new QLabel(QString::number(page)));
        m_area.resize(640, 480);
    }

    ScriptedItems m_items;
    // Has to be declared before its child widgets: members are destroyed in reverse, so the
    // children detach first. The other way round, the area would delete members it doesn't own on
    // the heap.
    QWidget m_area;
    QStackedWidget m_pages{&m_area};
    PlayerControlPanel m_windowedPanel{&m_area};
    PlayerControlPanel m_fullscreenPanel{nullptr};
};

TEST_P(PlayerControllerX11BringUpTest, ComesUpTakesCommandsWithoutStreamsAndShutsDown)
{
    UserSettings().SetString(Settings::videoRenderer, GetParam().renderer);
    LogRecorder errors(google::GLOG_ERROR);
    m_area.show();
    ASSERT_TRUE(WaitForWindowExposed(&m_area));
    {
        // The inner scope ends the controller's life before the error check, so whatever its
        // shutdown logs is counted too.
        PlayerController controller(m_items);
        controller.SetPlayerStackedWidget(&m_pages);
        controller.SetPlaybackControlPanel(&m_windowedPanel, &m_fullscreenPanel);
        controller.Initialize();
        ASSERT_NE(controller.GetPlayerFrame(), nullptr);
        EXPECT_STREQ(controller.GetPlayerFrame()->AsWidget()->metaObject()->className(), GetParam().surfaceClass);
        m_pages.setCurrentIndex(1);
        m_pages.show();
        controller.playerShown = true;

        controller.StartPlayback();
        EXPECT_EQ(controller.GetStatus(), PlayerController::csPlaying);
        controller.PausePlayback();
        EXPECT_EQ(controller.GetStatus(), PlayerController::csPaused);
        controller.HandleStopClick();
        EXPECT_EQ(controller.GetStatus(), PlayerController::csStopped);
        controller.OnUpdateVideo();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlayerControllerX11BringUpTest,
                         ::testing::Values(BringUpRow{"openGL", "Ordane::Gui::VideoPlaybackOpenglWidget"},
                                           BringUpRow{"sdl", "Ordane::Gui::VideoPlaybackWidget"}),
                         [](const ::testing::TestParamInfo<BringUpRow>& info) {
                             // Becomes the test name's suffix, which may hold only letters, digits
                             // and underscores.
                             return std::string(info.param.renderer);
                         });

} // namespace
