#include <cstdlib>

#include <boost/make_shared.hpp>

#include <QSettings>

#include "Applications/Reelforge/Startup/RunReelforge.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Mintworks/CustomizationManagerConverter.h"
#include "tests/support/ThemeResources.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XServer.h"

using namespace Ordane::Gui;

namespace {

// What main set up is the process's, shared by every case: each case ends with the settings store empty and the
// look of the start-up again (English, the default theme and its style sheet), as the next case begins when it runs
// alone. The store's file is cleared through a QSettings of its own, whose view every QSettings of the process
// shares.
class StartUpStateReset : public ::testing::EmptyTestEventListener {
public:
    StartUpStateReset(Application& application, LookAndFeelManager& lookAndFeel)
        : m_application(application), m_lookAndFeel(lookAndFeel)
    {
    }

private:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QSettings("Ordane", Utf8ToQString(m_application.GetCustomizationManager()->GetAppSettingsName())).clear();
        if (m_lookAndFeel.GetCurrentLocale() != LookAndFeelManager::English) {
            m_lookAndFeel.SetLocale(LookAndFeelManager::English);
            m_application.GetCustomizationManager()->SetCurrentLocale(m_lookAndFeel.GetCurrentLocale());
        }
        // Whatever the case registered goes; the start-up's theme comes back alone.
        Ordane::Testing::UnregisterThemes(QStringLiteral(REELFORGE_SHARE_DIR));
        m_lookAndFeel.SetTheme(LookAndFeelManager::themeDefault);
        m_application.setStyleSheet(Utf8ToQString(m_lookAndFeel.GetUnitedStylesheet()));
    }

    Application& m_application;
    LookAndFeelManager& m_lookAndFeel;
};

} // namespace

// The services of the program's start-up, built once per process before the cases: the application object, the
// product's customization over the build tree's share/reelforge, the settings store in the isolated HOME and the
// look and feel with the start-up's components, in English and the default theme; SDL's dummy sound driver.
int main(int argc, char** argv)
{
#ifdef REELFORGE_TEST_PLATFORM
    // The platform ctest gives the executable's cases, also when it runs by hand.
    setenv("QT_QPA_PLATFORM", REELFORGE_TEST_PLATFORM, 0);
#endif
    Ordane::Testing::InitTestProcess(argc, argv);
    if (Ordane::Testing::UsesXServer() && !Ordane::Testing::XServerReachable())
        return 1;
    // The preview player opens the sound device of the machine's SDL driver: none in the tests.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int result = 0;
    {
        Application application(argc, argv);
        const boost::shared_ptr<CustomizationManager> customization =
            boost::make_shared<CustomizationManagerConverter>(argc, argv);
        customization->InitSettings();
        application.SetCustomizationManager(customization);
        application.SetSettingsManager(
            boost::make_shared<SettingsManager>(Utf8ToQString(customization->GetAppSettingsName()), "Ordane"));
        const auto lookAndFeel = boost::make_shared<LookAndFeelManager>(GetPathToResources(), LookAndFeelComponents());
        lookAndFeel->Initialize(LookAndFeelManager::English, LookAndFeelManager::themeDefault);
        application.SetLookAndFeelManager(lookAndFeel);
        customization->SetCurrentLocale(lookAndFeel->GetCurrentLocale());
        application.setStyleSheet(Utf8ToQString(lookAndFeel->GetUnitedStylesheet()));
        ::testing::UnitTest::GetInstance()->listeners().Append(new StartUpStateReset(application, *lookAndFeel));
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
