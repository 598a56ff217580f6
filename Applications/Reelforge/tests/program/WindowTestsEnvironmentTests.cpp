/*
 * Checks the process that the window tests run in: the Application made by the test main, its
 * services, the settings file and the screen. The tests build none of this themselves, so a
 * failure here points at the setup and not at a window.
 */
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "Gui/Frontkit/Application.h"
#include "Sdk/Mintworks/CustomizationManagerConverter.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::Application;

namespace {

Application& TheApplication()
{
    // The cast gives null both when no application exists and when it is of another class, so one
    // test covers both.
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        throw std::logic_error("The test main made no Ordane::Gui::Application");
    return *application;
}

TEST(WindowTestsEnvironment, HoldsTheServicesOverTheBuildTree)
{
    Application& application = TheApplication();
    ASSERT_TRUE(application.GetCustomizationManager());
    // Canonical paths resolve links and dot segments, so two spellings of one folder compare
    // equal.
    EXPECT_EQ(QFileInfo(QString::fromStdString(CustomizationManagerConverter::GetCustomizationFolder())).canonicalFilePath(),
              QFileInfo(REELFORGE_SHARE_DIR "/customization").canonicalFilePath());
    // A value of the product's file, so that both customization files were read.
    EXPECT_EQ(application.GetCustomizationManager()->GetAppSettingsName(), "Reelforge");
    ASSERT_TRUE(application.GetLookAndFeelManager());
    EXPECT_EQ(application.GetLookAndFeelManager()->GetCurrentTheme(), "Light");
    EXPECT_EQ(application.GetLookAndFeelManager()->GetCurrentLocale(), "en_US");
    EXPECT_FALSE(application.styleSheet().isEmpty());
}

TEST(WindowTestsEnvironment, SettingsStoreWritesInsideTheIsolatedHome)
{
    TheApplication().GetSettingsManager()->SetString("windowTestsProbe", "written");
    // The store writes back from an event of its own.
    QCoreApplication::processEvents();
    // The path lies under the temporary directory, which shows that the store does not write to
    // the user's own home.
    QFile file(QString::fromStdString(Ordane::Testing::TemporaryDirectory() + "/.config/Ordane/Reelforge.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().contains("windowTestsProbe=written"));
}

TEST(WindowTestsEnvironment, PrimaryScreenTakesTheMainWindow)
{
    ASSERT_TRUE(QGuiApplication::primaryScreen());
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
}

} // namespace
