#pragma once

#include <vector>

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Applications/Reelforge/Player/tests/PlayerControllerFixture.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Sdk/Mintworks/Settings.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {

// The application's override cursors from the bottom of the stack, found by taking them off and putting them back.
inline std::vector<Qt::CursorShape> OverrideCursors()
{
    std::vector<QCursor> taken;
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        taken.push_back(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
    std::vector<Qt::CursorShape> shapes;
    for (auto cursor = taken.rbegin(); cursor != taken.rend(); ++cursor) {
        QGuiApplication::setOverrideCursor(*cursor);
        shapes.push_back(cursor->shape());
    }
    return shapes;
}

// The player area with a video showing, its window full screen before the controller's turn as the main window
// does it; the panel slides at once and the inactivity timeout is short.
class PlayerFullScreenTest : public PlayerControllerTest {
protected:
    static constexpr int kTimeoutMs = 60;

    PlayerFullScreenTest()
    {
        UserSettings().SetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT, kTimeoutMs);
        UserSettings().SetInt(Settings::CONTROL_PANEL_SHOWHIDE_DURATION, 0);
    }

    ~PlayerFullScreenTest() override
    {
        controller.reset();
        ForgetSetting(Settings::FULLSCREEN_INACTIVITY_TIMEOUT);
        ForgetSetting(Settings::CONTROL_PANEL_SHOWHIDE_DURATION);
        EXPECT_EQ(OverrideCursors(), std::vector<Qt::CursorShape>()) << "a blank pointer outlived the player";
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void SetUp() override
    {
        Build();
        ShowSource();
        m_pages.setCurrentIndex(1);
        m_pages.show();
        m_area.show();
        ASSERT_TRUE(WaitForWindowExposed(&m_area));
        PointAt(Screen().geometry().center());
    }

    QScreen& Screen() const { return *m_area.screen(); }

    static void PointAt(const QPoint& global) { QCursor::setPos(global); }

    void GoFullScreen()
    {
        m_area.showFullScreen();
        controller->ToggleFullScreen(true);
    }

    void GoWindowed()
    {
        m_area.showNormal();
        controller->ToggleFullScreen(false);
    }

    const QTimer& Timer() const { return controller->GetInactivityTimer(); }
    bool PointerHidden() const { return OverrideCursors() == std::vector<Qt::CursorShape>{Qt::BlankCursor}; }
};

} // namespace Testing
} // namespace Ordane
