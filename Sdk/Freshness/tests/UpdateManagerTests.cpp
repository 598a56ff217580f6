/*
 * Runs both branches of the update check: the automatic one must leave one log message and no
 * window, the manual one a single alert that a callback inspects and closes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Freshness/UpdateManager.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::AlertBox;
using Ordane::Gui::UpdateManager;
using Ordane::Testing::LogRecorder;

namespace {

TEST(FreshnessUpdateCheckTest, AutomaticCheckShowsNothingAndLogsOnce)
{
    LogRecorder infos(google::GLOG_INFO);
    // A window shown by the check would stay open: nothing answers it.
    UpdateManager::CheckForUpdates(nullptr, true);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Holds only while no other test in the same program has left a top-level widget alive.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    const std::vector<std::string> messages = infos.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find("No update service"), std::string::npos) << messages.front();
}

TEST(FreshnessUpdateCheckTest, ManualCheckSaysThatNoServiceIsConfigured)
{
    QWidget window;
    int answered = 0;
    // The answer has to be arranged before the check, which runs the alert modally and returns
    // only after it is closed.
    Ordane::Testing::AnswerModal<QMessageBox>([&](QMessageBox* box) {
        ++answered;
        EXPECT_EQ(box->text(), "No update service is configured.");
        EXPECT_EQ(box->windowTitle(), AlertBox::tr("Information"));
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    UpdateManager::CheckForUpdates(&window, false);
    // Without this count, a missing alert would skip the callback's checks and the test would
    // still pass.
    EXPECT_EQ(answered, 1);
}

} // namespace
