#include <cstdlib>

#include <boost/make_shared.hpp>

#include "Applications/Reelforge/Startup/RunReelforge.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Mintworks/CustomizationManagerConverter.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Gui;

// The services of the program's start-up, built once per process before the cases: the application object, the
// product's customization over the build tree's share/reelforge, the settings store in the isolated HOME and the
// look and feel with the start-up's components, in English and the default theme; SDL's dummy sound driver.
int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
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
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
