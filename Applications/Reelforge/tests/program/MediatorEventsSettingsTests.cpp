/*
 * Checks that the mediator acts on stored preferences: the lossless switch is copied into the
 * model, and the update check after start depends on the user's permission. Each case writes the
 * setting first and then emits the signal that makes the mediator read it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::ISettingsManager;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::MediatorEventsTest;
using Ordane::Testing::UserSettings;

namespace {

TEST_F(MediatorEventsTest, AcceptedPreferencesSwitchTheLosslessCopyOfTheModel)
{
    // Goes on, off and on again, so both directions are crossed whatever the model started with.
    for (const bool lossless : {true, false, true}) {
        SCOPED_TRACE(lossless);
        UserSettings().SetBool(Settings::losslessConversion, lossless);
        emit m_window.SettingsChanged();
        EXPECT_EQ(Model().IsLosslessConversionEnabled(), lossless);
    }
}

TEST_F(MediatorEventsTest, TheCheckAfterStartRunsOnlyWhenAllowedAndTheUsersCheckAlwaysAnswers)
{
    const struct {
        bool allowed;
        // The counted line says that the check is skipped, yet it is expected when checks are
        // allowed: it marks that the check was attempted. A forbidden check must not log it.
        long checks;
    } rows[] = {{false, 0}, {true, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.allowed);
        UserSettings().SetBool(ISettingsManager::KEY_AUTOUPDATE, row.allowed);
        LogRecorder info(google::GLOG_INFO);
        emit Ordane::Testing::App().AutoUpdateCheckRequested();
        const std::vector<std::string> lines = info.Messages();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("automatic update check is skipped") != std::string::npos;
                                }),
                  row.checks);
        EXPECT_TRUE(alerts.empty());
    }

    // The preference is off again, so the alert shows that a check the user asks for ignores it.
    UserSettings().SetBool(ISettingsManager::KEY_AUTOUPDATE, false);
    emit m_window.CheckForUpdatesRequested();
    EXPECT_EQ(alerts, std::vector<std::string>{"No update service is configured."});
}

} // namespace
