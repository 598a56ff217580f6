#pragma once

#include <exception>
#include <memory>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QApplication>
#include <QString>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/IApplicationDialogs.h"
#include "Gui/Frontkit/LookAndFeel/ILookAndFeelManager.h"
#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"

class QTemporaryDir;

namespace Ordane {
namespace Gui {

// The process's one Qt application object and the holder of the shared services; components reach it as the Qt
// application instance. The main program constructs it first, stores the services into it before the main window
// exists and destroys it last. GUI thread only; no locks.
class Application : public QApplication, public virtual ILinksManager {
    Q_OBJECT

public:
    // Qt takes its own options out of argc and argv. The combo-box pop-up animation is off.
    Application(int& argc, char** argv);
    // Shuts logging down when this object started it, then releases the services (policies first).
    ~Application() override;

    // Takes a manager whose files have been read: exports GLOG_PRODUCT_NAME as its GetProductSettingsPath(),
    // starts logging (once per process: a later manager keeps the log files where they are) and names the Qt
    // application (localized product name), its version (major.minor) and organisation after it. Failures of
    // the manager's getters reach the caller.
    void SetCustomizationManager(boost::shared_ptr<CustomizationManager> manager);
    boost::shared_ptr<CustomizationManager> GetCustomizationManager() const;

    void SetLookAndFeelManager(boost::shared_ptr<Core::ILookAndFeelManager> manager);
    boost::shared_ptr<Core::ILookAndFeelManager> GetLookAndFeelManager() const;

    void SetSettingsManager(boost::shared_ptr<ISettingsManager> manager);
    boost::shared_ptr<ISettingsManager> GetSettingsManager() const;

    // The engine's policies, kept alive for the whole run; holders of the decoder and encoder policies share the
    // very objects.
    void SetPolicies(boost::intrusive_ptr<Proc::PolicyDefault> decoder,
                     boost::intrusive_ptr<Proc::PolicyDefault> encoder,
                     boost::intrusive_ptr<Proc::PolicyDefault> muxer,
                     boost::intrusive_ptr<Proc::PolicyDefault> parser);
    boost::intrusive_ptr<Proc::PolicyDefault> GetDecoderPolicy() const;
    boost::intrusive_ptr<Proc::PolicyDefault> GetEncoderPolicy() const;

    // The sign-up and the alert that the start handling and notify show. Without them there is no sign-up and an
    // exception that leaves an event handler is only logged and handed on.
    void SetDialogs(std::unique_ptr<IApplicationDialogs> dialogs);

    // True when this version runs for the first time, once the main window has been shown.
    bool IsFirstLaunch() const;

    // The user's private temporary folder {tmp}/{plain product name}-{uid}/temp/, ending in a separator; both
    // levels are made with mode 0700 when missing. One that is a symbolic link, is not a folder or belongs to
    // someone else is refused (an ERROR): this process then uses a private folder of its own, removed when the
    // application object is destroyed. Empty when no private folder can be had. Needs the customization manager.
    QString GetApplicationTemporaryFilesDir() const;
    // Removes the regular, non-hidden files directly in that folder that were last modified more than 10 days
    // ago; symbolic links and folders stay. Failures are ignored.
    void ClearApplicationTemporaryFiles() const;

    // The localized product name, or Qt's application name while no customization manager is stored.
    QString ApplicationName() const
    {
        return m_customizationManager ? Utf8ToQString(m_customizationManager->GetProductName(true))
                                      : QCoreApplication::applicationName();
    }
    // Organisation, application name and version, each separated by one blank. Needs the customization manager.
    QString GetFullApplicationName() const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(Utf8ToQString(Customization().GetOrganizationName()), ApplicationName(),
                 QCoreApplication::applicationVersion());
    }

    // The link template stored under the customization key linkId (its variant for the current locale first),
    // expanded by GenerateUrl; empty when there is none. Needs the customization, settings and look-and-feel
    // managers.
    std::string GetUrl(const std::string& linkId, const std::string& source) const override;
    // The template's bytes (as Latin-1) with "-TAIL_WITH_ARGS-" replaced by the standard query tail, then every
    // placeholder replaced by its value, percent-encoded from UTF-8. Inserted values are never expanded again.
    virtual QString GenerateUrl(const std::string& linkTemplate, const std::string& source) const;

    // Whether path names a folder that can take converted files: absolute, and either an existing folder in which
    // a file can be created or a missing one that could be made (the check leaves the disk as it was). When not,
    // message (unless null) gets the translated reason.
    static bool IsThisPathValid(const QString& path, QString* message);

    // Runs the start handling on the first show of a QMainWindow and gives every scroll area a Gesture::Scroller
    // on its first show. The last net for exceptions: one that leaves an event handler is logged at ERROR, handed
    // to the unhandled-exception handler and shown as the dialogs' error alert, and the event counts as not
    // handled; a failed start handling is logged and the window still gets its show event.
    bool notify(QObject* receiver, QEvent* event) override;

    // Called with every exception that leaves an event handler, after its ERROR line (the program reports it).
    // What the handler throws is logged and goes no further.
    void SetUnhandledExceptionHandler(boost::function<void(std::exception_ptr)> handler);

signals:
    void AutoUpdateCheckRequested();
    void ApplicationStarted();

public slots:
    // Compares the version stored under "AppVersion" with the application's; on a difference stores the current
    // one and answers true. Needs the settings manager.
    virtual bool CheckFirstLaunch();
    // Runs once, before mainWindow, the first main window shown, receives its show event: first-launch
    // bookkeeping, the first-start sign-up (from the dialogs) and thank-you page, ApplicationStarted() at once and
    // AutoUpdateCheckRequested() from the single-shot timer "autoUpdateCheckTimer" 5000 ms later. Needs the
    // customization and settings managers (and, for a page, the look-and-feel manager).
    virtual void OnStart(QWidget* mainWindow);

private:
    // The stored manager; throws std::logic_error when there is none.
    const CustomizationManager& Customization() const;
    // The handler, then the alert from a zero-timer: never inside the failed handler, and never a second one while
    // the first is open.
    void HandleUnhandledException(std::exception_ptr exception);
    void ShowUnhandledExceptionAlert();

    boost::shared_ptr<CustomizationManager> m_customizationManager;
    boost::shared_ptr<Core::ILookAndFeelManager> m_lookAndFeelManager;
    boost::shared_ptr<ISettingsManager> m_settingsManager;
    std::unique_ptr<IApplicationDialogs> m_dialogs;
    bool m_loggingStarted = false;
    bool m_firstLaunch = false;
    // Set before OnStart runs: its modal sign-up may show another main window from a nested event loop.
    bool m_started = false;
    boost::intrusive_ptr<Proc::PolicyDefault> m_decoderPolicy;
    boost::intrusive_ptr<Proc::PolicyDefault> m_encoderPolicy;
    boost::intrusive_ptr<Proc::PolicyDefault> m_muxerPolicy;
    boost::intrusive_ptr<Proc::PolicyDefault> m_parserPolicy;
    // Made on the first refusal of the user's temporary folder; used from then on.
    mutable std::unique_ptr<QTemporaryDir> m_privateTemporaryDir;
    boost::function<void(std::exception_ptr)> m_unhandledExceptionHandler;
    // From the alert's scheduling until it is closed.
    bool m_unhandledExceptionAlertPending = false;
};

} // namespace Gui
} // namespace Ordane
