#include "Applications/Reelforge/Startup/RunReelforge.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/make_shared.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "Applications/Reelforge/Startup/DisplayCheck.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/Startup/RunMainWindow.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/CodecPolicyController.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Support/ApplicationDialogs.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Frontdoor/FontsSetup.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/AutoreleasePool.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Loomwork/GlobalThreadPool.h"
#include "Sdk/Mintworks/CustomizationManagerConverter.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Pipeworks/CodecFactory.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"

using Ordane::Core::Overseer;
using Ordane::Gui::Application;
using Ordane::Gui::CustomizationManager;
using Ordane::Gui::ISettingsManager;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Tracking::ApplicationBeacon;
using Ordane::Tracking::ApplicationTracker;

namespace {

const char* const ORGANISATION = "Ordane";
const char* const LANGUAGES_DOMAIN = "languages";

// The parts joined with a separator, inserted only where the first part lacks one.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

void ReportError(const std::string& category, const std::string& message, const std::string& details)
{
    const boost::intrusive_ptr<ApplicationTracker> tracker = ApplicationBeacon::GetApplicationTracker();
    if (tracker)
        tracker->ReportError(category, message, details);
}

// The saved theme, when it is installed, and the saved locale (by default the system's), applied and written back
// as the manager resolved them.
void SetUpLookAndFeel(Application& application, CustomizationManager& customization, ISettingsManager& settings)
{
    const auto lookAndFeel =
        boost::make_shared<LookAndFeelManager>(Ordane::Gui::GetPathToResources(), LookAndFeelComponents());
    const std::string locale = settings.GetString(LookAndFeelManager::locale, LookAndFeelManager::localeUnknown);
    std::string theme = settings.GetString(LookAndFeelManager::theme, LookAndFeelManager::themeDefault);
    const std::list<std::string>& themes = lookAndFeel->GetThemes();
    if (std::find(themes.begin(), themes.end(), theme) == themes.end())
        theme = LookAndFeelManager::themeDefault;
    settings.SetString(LookAndFeelManager::theme, theme);
    lookAndFeel->Initialize(locale, theme);
    application.SetLookAndFeelManager(lookAndFeel);
    customization.SetCurrentLocale(lookAndFeel->GetCurrentLocale());
    settings.SetString(LookAndFeelManager::locale, lookAndFeel->GetCurrentLocale());
    application.setStyleSheet(Utf8ToQString(lookAndFeel->GetUnitedStylesheet()));
}

// A thread that the scope waits for when it ends.
struct JoinedThread {
    ~JoinedThread()
    {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
};

// The core with its localisation folder and codec factory, the fonts and the engine's message domains.
void StartCore(JoinedThread& fonts)
{
    LOG(INFO) << "Initializing the core...";
    Ordane::Core::Property properties{std::string()};
    properties.SetChildT(Overseer::LOCALIZATION_PATH,
                         JoinPath(JoinPath(Ordane::Gui::GetPathToResources(), LookAndFeelManager::ROOT),
                                  LookAndFeelManager::LOCALES));
    Overseer& core = Overseer::Instance();
    core.Initialize(Overseer::InitializedCallback(), properties);
    core.WaitUntilInitialized();
    // Before anything asks the core for coders.
    core.SetCodecFactory(Ordane::Proc::CodecFactory::Create());

    // Nothing waits for the fonts: captions need them only once a conversion or preview runs. The set-up logs, so
    // it is waited for at the end, before the application object shuts logging down.
    fonts.thread = std::thread(&Ordane::Frontdoor::FontsSetup, Ordane::Gui::GetPathToFontConfigFile());

    Ordane::Core::LocalizationManager& localization = Ordane::Core::GetLocalizationManager();
    localization.LoadDomain(Overseer::MESSAGE_DOMAIN);
    localization.LoadDomain(Ordane::Frontdoor::PresetStorage::MESSAGE_DOMAIN);
    localization.LoadDomain(LANGUAGES_DOMAIN);
}

// The settings store and the engine's policies, adjusted from it; the usage tracker follows the user's consent.
void SetUpSettings(Application& application, const CustomizationManager& customization)
{
    const boost::shared_ptr<ISettingsManager> settings(new Ordane::Gui::SettingsManager(
        Utf8ToQString(customization.GetAppSettingsName()), QString::fromLatin1(ORGANISATION)));
    ApplicationBeacon::SetEnabled(settings->GetBool(Settings::sendStatistics, Settings::sendStatisticsDefault));

    using Ordane::Proc::PolicyDefault;
    const boost::intrusive_ptr<PolicyDefault> decoder = PolicyDefault::CreateDecoderPolicy();
    const boost::intrusive_ptr<PolicyDefault> encoder = PolicyDefault::CreateEncoderPolicy();
    const boost::intrusive_ptr<PolicyDefault> muxer = PolicyDefault::CreateMuxerPolicy();
    const boost::intrusive_ptr<PolicyDefault> parser = PolicyDefault::CreateParserPolicy();
    application.SetPolicies(decoder, encoder, muxer, parser);
    using Ordane::Gui::CodecPolicyController;
    CodecPolicyController::LoadFromSettings(decoder, CodecPolicyController::PREFIX_DECODER, *settings);
    CodecPolicyController::LoadFromSettings(encoder, CodecPolicyController::PREFIX_ENCODER, *settings);
    Overseer& core = Overseer::Instance();
    core.SetDecoderCodecPolicy(decoder);
    core.SetEncoderCodecPolicy(encoder);
    core.SetMuxerPolicy(muxer);
    core.SetParserPolicy(parser);
    application.SetSettingsManager(settings);
}

// Builds the shared services in their order; an Ordane::Exception here is a configuration error.
void Configure(int& argc, char** argv, Application& application, QStringList& files, JoinedThread& fonts)
{
    const boost::shared_ptr<CustomizationManager> customization(new CustomizationManagerConverter(argc, argv));
    customization->InitSettings();
    application.SetCustomizationManager(customization);

    LOG(INFO) << "Starting up...";
    LOG(INFO) << "Product Version: " << customization->GetProductVersionMajor() << "."
              << customization->GetProductVersionMinor();

    LOG(INFO) << "Add files from Commandline...";
    files = GetAddFileListFromCommandLine(argc, argv);
    if (files.isEmpty())
        LOG(INFO) << "No added files.";
    else
        LOG(INFO) << "Added " << files.size() << " files.";

    StartCore(fonts);
    SetUpSettings(application, *customization);
    application.ClearApplicationTemporaryFiles();
    SetUpLookAndFeel(application, *customization, *application.GetSettingsManager());
}

int ReportConfigurationError(const Ordane::Exception& error)
{
    // Logging may not have started: glog then writes to stderr.
    const std::string details = boost::diagnostic_information(error, true);
    LOG(ERROR) << "Configuration error, details: " << details;
    Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(),
                                QCoreApplication::translate("QTranslator", "Problems with loading the settings.") +
                                    "\n" +
                                    QCoreApplication::translate("QTranslator", "Please reinstall the application."),
                                QMessageBox::Ok, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ReportError("CONFIGURATION_ERROR", error.what(), details);
    DeinitializeApplicationTracker();
    return -1;
}

// Steps from the main window to the core's shutdown: the exit code.
int RunWindowBlock(const QStringList& files, const StartupHooks& hooks)
{
    int loopResult = 0;
    bool loopReturned = false;
    try {
        loopResult = RunMainWindow(files, hooks);
        loopReturned = true;
        Overseer::Instance().Uninitialize();
        return loopResult;
    } catch (...) {
        ReportUnhandledException(std::current_exception());
        // A failure must not look like success to scripts.
        return loopReturned && loopResult != 0 ? loopResult : 1;
    }
}

} // namespace

int RunReelforge(int& argc, char** argv, const StartupHooks& hooks)
{
    const Ordane::Core::AutoreleasePool pool;
    std::signal(SIGPIPE, SIG_IGN);
    if (!hooks.resourcesRoot.empty())
        Ordane::Gui::SetPathToResourcesOverride(hooks.resourcesRoot);

    // Qt would abort without a display; a start in a terminal without one says so and fails as any start can.
    const std::string displayProblem = FindDisplayProblem(argc, argv);
    if (!displayProblem.empty()) {
        std::cerr << "Reelforge: no display could be opened (" << displayProblem << ")" << std::endl;
        return 1;
    }

    QStringList files;
    Application application(argc, argv);
    // The desktop (Wayland included) groups the window under the program's entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(REELFORGE_APP_ID));
    application.SetUnhandledExceptionHandler(&ReportUnhandledException);
    application.SetDialogs(std::make_unique<Ordane::Gui::ApplicationDialogs>());
    if (hooks.alertAnswerer)
        application.installEventFilter(new ModalAlertAnswerer(hooks.alertAnswerer, &application));

    // Ends before the application object.
    JoinedThread fonts;
    bool configured = false;
    try {
        Configure(argc, argv, application, files, fonts);
        configured = true;
    } catch (const Ordane::Exception& error) {
        return ReportConfigurationError(error);
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
    const int exitCode = configured ? RunWindowBlock(files, hooks) : 1;
    // The Mediator and the window are gone: the exports they posted finish before the services go.
    Ordane::Core::ShutdownGlobalThreadPool();

    LOG(INFO) << "Terminating...";
    DeinitializeApplicationTracker();
    return exitCode;
}

QStringList GetAddFileListFromCommandLine(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files.append(QString::fromUtf8(argv[i]));
    return files;
}

void DeinitializeApplicationTracker()
{
    const boost::intrusive_ptr<ApplicationTracker> tracker = ApplicationBeacon::GetApplicationTracker();
    if (tracker)
        tracker->Shutdown();
}

void InitializeApplicationTracker()
{
    ApplicationBeacon::GetApplicationTracker();
}

void ReportUnhandledException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Ordane::Exception& error) {
        const std::string details = boost::diagnostic_information(error, true);
        ReportError("MAIN_ORDANE_EXCEPTION", error.what(), details);
        LOG(ERROR) << "A Ordane::Exception-based exception has been caught: " << details;
    } catch (const std::exception& error) {
        const std::string details = boost::diagnostic_information(error, true);
        ReportError("MAIN_STD_EXCEPTION", error.what(), details);
        LOG(ERROR) << "An std::exception-based exception has been caught: " << details;
    } catch (...) {
        ReportError("MAIN_UNKNOWN_EXCEPTION", "Unknown exception", boost::current_exception_diagnostic_information(true));
        LOG(ERROR) << "An unknown exception has been caught";
    }
}

const std::list<std::string>& LookAndFeelComponents()
{
    static const std::list<std::string> components = {"qt", "Frontkit", "Recipebox", "Rewindo", "Mintworks",
                                                      "Freshness", "Reelforge"};
    return components;
}
