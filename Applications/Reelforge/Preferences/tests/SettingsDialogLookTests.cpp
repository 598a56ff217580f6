/*
 * Shows the real dialog on screen and checks its looks: in the light and the dark theme, and in
 * each language of the application. A test sets the theme or installs the translator first, then
 * builds and shows the dialog, waits for its window and measures the widgets. Theme, style sheet
 * and translators belong to the whole application and outlive a dialog, so they are put back
 * afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Applications/Reelforge/Preferences/tests/SettingsDialogFixture.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::App;
using Ordane::Testing::NamedChild;

namespace {

// The cast is to a reference, so an application holding another kind of manager ends in
// std::bad_cast, not in a null pointer.
LookAndFeelManager& LookAndFeel()
{
    return dynamic_cast<LookAndFeelManager&>(*App().GetLookAndFeelManager());
}

void UseTheme(const std::string& theme)
{
    // The theme is switched first, as the united style sheet is then fetched for the current
    // theme.
    LookAndFeel().SetTheme(theme);
    qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
}

class SettingsDialogLookTest : public Ordane::Testing::SettingsDialogTest {
protected:
    // Runs after a failed assertion too, so a later test does not inherit the dark theme.
    ~SettingsDialogLookTest() override { UseTheme(LookAndFeelManager::themeDefault); }
};

// Every visible widget of the dialog lies inside it.
void ExpectInside(const QWidget& dialog)
{
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        // Pages of the tabs that are not current are invisible and skipped, so a caller has to
        // switch tabs to have them checked. Child windows have a place of their own on the screen.
        if (!child->isVisible() || child->isWindow())
            continue;
        // The position is carried over into the dialog's coordinates, since a child's own is
        // relative to its parent. In a dialog 350 wide, a widget at x 340 and 20 wide reaches 359
        // and fails. A visible widget of size 0 by 0 fails as well, its rectangle being null.
        const QRect area(child->mapTo(&dialog, QPoint(0, 0)), child->size());
        EXPECT_TRUE(dialog.rect().contains(area)) << child->objectName().toStdString();
    }
}

TEST_F(SettingsDialogLookTest, BothThemesShowTheGeneralAndAccelerationTabsWithinTheDialogAndNoHiddenRow)
{
    const char* hidden[] = {"label",           "multicoreCheckBox", "multicoreLabel", "deinterlaceFrame",
                            "lineSecond",      "statisticsCheckBox", "statisticsLabel", "line_3",
                            "accelerationWidget"};
    const std::pair<int, const char*> tabs[] = {{0, "General"}, {2, "Acceleration"}};
    QImage general[2];
    int themeIndex = 0;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        UseTheme(theme);
        SettingsDialog dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&dialog));
        EXPECT_GE(dialog.width(), 350);
        auto* tabWidget = NamedChild<QTabWidget>(&dialog, "tabWidget");
        EXPECT_EQ(tabWidget->currentIndex(), 0);
        for (const auto& [index, name] : tabs) {
            SCOPED_TRACE(name);
            tabWidget->setCurrentIndex(index);
            // Lets the layout and paint events of the tab change run before the picture is taken.
            QCoreApplication::processEvents();
            const QImage shot = dialog.grab().toImage();
            Ordane::Testing::SaveScreenshot(shot, QStringLiteral("SettingsDialog-%1-%2")
                                                      .arg(Utf8ToQString(theme), QLatin1String(name)));
            // Kept for the comparison of the two themes after the loop.
            if (index == 0)
                general[themeIndex] = shot;
            ExpectInside(dialog);
            // The page is dressed: more than a blank background and a line of text.
            EXPECT_GT(Ordane::Testing::Colours(shot, shot.rect()), 8);
        }
        for (const char* name : hidden)
            EXPECT_FALSE(NamedChild<QWidget>(&dialog, name)->isVisible()) << name;
        ++themeIndex;
    }
    // Shows that the theme reached the dialog; the checks in the loop would also pass if both
    // themes drew the same.
    EXPECT_NE(general[0], general[1]);
}

TEST_F(SettingsDialogLookTest, InEveryLanguageTheDialogHoldsItsTabsWholeAndEveryWidget)
{
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        // Installed before the dialog is built, since its texts are translated while it is being
        // constructed.
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        {
            // The inner block destroys the dialog before the translator is removed, so it is not
            // translated back while still alive.
            SettingsDialog dialog(nullptr);
            dialog.show();
            ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&dialog));
            const QTabBar* bar = NamedChild<QTabWidget>(&dialog, "tabWidget")->tabBar();
            // A tab reaching beyond the bar would be cut off or need scrolling, which long
            // translations can cause.
            for (int tab = 0; tab < bar->count(); ++tab)
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(tab))) << bar->tabText(tab).toStdString();
            ExpectInside(dialog);
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

} // namespace
