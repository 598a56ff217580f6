/*
 * Holds the application's shared managers and policies and does the work tied to them: logging
 * setup, the temporary folder, link expansion, destination checks and start handling. The
 * customization manager has to be stored before product names or links are needed, since
 * Customization() throws without it. Control enters mainly through notify: the first show of a
 * main window leads to OnStart, which checks for a first launch, may run the sign-up and open a
 * page, and starts the update-check timer. Exceptions that reach notify are logged and passed to
 * HandleUnhandledException, which calls the stored handler and schedules an alert.
 */
#include "Gui/Frontkit/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/Logging.h"

namespace Ordane {
namespace Gui {

namespace {

const QString TEMP_DIR_NAME = QStringLiteral("temp");

const int s_daysToKeepTemporaryFiles = 10;
const long long s_daysToKeepLogFiles = 10;

// Closes the descriptor it holds.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        // A negative value is the result of a failed open, so a holder can be built straight from
        // the call's result and tested afterwards.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor twice, the second time perhaps after its number had
    // been given to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }

private:
    const int m_descriptor;
};

// Opens the folder name inside the open folder parent (whose path is parentPath), making it with mode 0700 when
// missing, and makes sure that it is a real folder of this user that nobody else may enter. The checks hold for
// the folder that is opened, so a link swapped in between cannot slip through. Answers the descriptor, or -1 with
// the problem.
int OpenPrivateFolder(int parent, const std::string& parentPath, const std::string& name, std::string& problem)
{
    const std::string path = "[" + parentPath + "/" + name + "]";
    // With a name such as "a/b" the calls below would walk through "a", which none of the checks
    // looks at: O_NOFOLLOW covers only the last part of a path.
    if (name.find('/') != std::string::npos) {
        problem = path + ": the name holds a separator";
        return -1;
    }
    // EEXIST is returned for an existing entry of whatever kind, so it is no failure yet; the
    // checks below decide whether that entry will do.
    if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat entry {};
    // AT_SYMLINK_NOFOLLOW makes this describe a link itself and not its target; without it the
    // S_ISLNK test could never be true.
    if (::fstatat(parent, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
    if (S_ISLNK(entry.st_mode))
        problem = path + ": it is a symbolic link";
    else if (!S_ISDIR(entry.st_mode))
        problem = path + ": it is not a folder";
    else if (entry.st_uid != ::geteuid())
        problem = path + ": it belongs to another user";
    // The text doubles as the failure flag, here and after the second check, so callers have to
    // pass problem in empty. A successful call leaves it empty, which lets MakePrivateFolder use
    // one string for both levels.
    if (!problem.empty())
        return -1;

    // O_NOFOLLOW and O_DIRECTORY make the open fail if the entry has become a link or something
    // other than a folder since it was examined. O_CLOEXEC keeps the descriptor out of programs
    // started later.
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
    // Read from the descriptor, so it describes what was really opened. Device and inode number
    // together identify a file, and both must match the entry checked above. The 07777 mask takes
    // in the set-id and sticky bits, so a folder with mode 02700 is reset to 0700 too.
    struct stat opened {};
    if (::fstat(folder, &opened) != 0 || opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino) {
        problem = path + ": it changed while it was checked";
    } else if ((opened.st_mode & 07777) != 0700 && ::fchmod(folder, 0700) != 0) {
        // A folder of ours from an earlier run may still be open to others.
        problem = path + ": its mode cannot be made 0700: " + std::strerror(errno);
    }
    if (!problem.empty()) {
        ::close(folder);
        return -1;
    }
    return folder;
}

// Makes or checks {tmp}/{name}/temp.
bool MakePrivateFolder(const QString& tmp, const QString& name, std::string& problem)
{
    const std::string tmpPath = QFile::encodeName(tmp).toStdString();
    // Opened without O_NOFOLLOW, so the temporary folder itself may be a symbolic link; the two
    // levels below it may not.
    const Descriptor tmpFolder(::open(tmpPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tmpFolder.Get() < 0) {
        problem = "[" + tmpPath + "]: " + std::strerror(errno);
        return false;
    }
    const std::string productName = QFile::encodeName(name).toStdString();
    const Descriptor productFolder(OpenPrivateFolder(tmpFolder.Get(), tmpPath, productName, problem));
    if (productFolder.Get() < 0)
        return false;
    // Opened relative to the descriptor of the level above, which stays open until the function
    // returns. Renaming or replacing that level by path in the meantime does not change where this
    // one is looked up.
    const Descriptor tempFolder(OpenPrivateFolder(productFolder.Get(), tmpPath + "/" + productName,
                                                  QFile::encodeName(TEMP_DIR_NAME).toStdString(), problem));
    return tempFolder.Get() >= 0;
}

QString WithSeparator(const QString& path)
{
    return QDir::toNativeSeparators(path + QDir::separator());
}

const QString TAIL_PLACEHOLDER = QStringLiteral("-TAIL_WITH_ARGS-");
// Holds placeholders of its own. GenerateUrl puts this text into the template before it expands
// anything, so they are filled in like those of the template.
const QString TAIL = QStringLiteral("?asrc=-SRC-&app=-APP_NAME-&app_ver=-APP_VERSION-&lang=-LANG-&utm_nooverride=1");

QString PercentEncoded(const std::string& utf8)
{
    // Letters, digits and the characters - . _ ~ stay, and every other byte becomes %XX: "a b&c"
    // gives "a%20b%26c". The result is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QByteArray::fromStdString(utf8).toPercentEncoding());
}

// A piece of a link being expanded: template text, which later placeholders are looked for in, or an inserted
// value, which is final.
struct LinkPiece {
    QString text;
    bool expandable;
};

// Replaces the placeholder in the expandable pieces only.
void Expand(std::vector<LinkPiece>& pieces, const QString& placeholder, const QString& value)
{
    std::vector<LinkPiece> expanded;
    for (LinkPiece& piece : pieces) {
        if (!piece.expandable) {
            expanded.push_back(std::move(piece));
            continue;
        }
        // A text with n placeholders splits into n + 1 parts, with one value put between each two:
        // "x-SRC-y" becomes "x", the value, "y". The empty parts are kept so that a placeholder at
        // the start or end, or two in a row, still get their values.
        const QStringList parts = piece.text.split(placeholder, Qt::KeepEmptyParts, Qt::CaseSensitive);
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                expanded.push_back({value, false});
            expanded.push_back({parts[i], true});
        }
    }
    pieces = std::move(expanded);
}

// Why a destination folder cannot be used; caught inside IsThisPathValid, so it carries no stack.
class InvalidDestination : public std::exception {
public:
    // Translated here, in the "QApplication" context, so a text passed in has to be marked for
    // translation in that same context, as the constants below are.
    explicit InvalidDestination(const char* message) : m_message(QApplication::tr(message)) {}
    // A fixed text for logs; the translated reason for the user comes from Message().
    const char* what() const noexcept override { return "The destination folder cannot be used."; }
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

const char* const EMPTY_PATH = QT_TRANSLATE_NOOP("QApplication", "Destination folder path cannot be empty");
const char* const RELATIVE_PATH = QT_TRANSLATE_NOOP("QApplication", "Destination folder path must be absolute");
const char* const NO_ACCESS = QT_TRANSLATE_NOOP("QApplication", "Can't access the specified destination folder");

bool StartsWithDrive(const QString& path)
{
    // On Unix QDir::drives() holds just the root, so there each path beginning with "/" passes.
    for (const QFileInfo& drive : QDir::drives()) {
        if (path.startsWith(QDir::toNativeSeparators(drive.absolutePath()), Qt::CaseSensitive))
            return true;
    }
    return false;
}

// Makes the missing folder with its missing parents and removes again exactly those, deepest first.
bool CouldBeMade(const QString& path)
{
    // For /a/b/c with only /a present this becomes /a/b/c, /a/b. Removing in that order takes each
    // child before its parent, which matters because rmdir removes only empty folders. For the
    // same reason a folder that something else has filled in the meantime stays.
    QStringList missing;
    // Ends at the root at the latest, which always exists.
    for (QString folder = QDir::cleanPath(path); !QFileInfo::exists(folder); folder = QFileInfo(folder).path())
        missing.append(folder);
    if (!QDir().mkpath(path))
        return false;
    for (const QString& folder : missing)
        QDir().rmdir(folder);
    return true;
}

void CheckDestination(const QString& path)
{
    // Tested first, because QDir takes an empty path as the current folder and the user would get
    // the message about relative paths instead.
    if (path.isEmpty())
        BOOST_THROW_EXCEPTION(InvalidDestination(EMPTY_PATH));
    if (QDir(path).isRelative() || !StartsWithDrive(path))
        BOOST_THROW_EXCEPTION(InvalidDestination(RELATIVE_PATH));
    const QFileInfo entry(path);
    if (!entry.exists()) {
        if (!CouldBeMade(path))
            BOOST_THROW_EXCEPTION(InvalidDestination(NO_ACCESS));
        // CouldBeMade has removed the folder again, so the checks below would have nothing to look
        // at; making it has already shown that its parent can be written to.
        return;
    }
    // A regular file is no destination folder, even where a file could be created beside it.
    if (!entry.isDir() || !entry.permissions().testFlag(QFile::WriteUser) || !CanCreateFileIn(path))
        BOOST_THROW_EXCEPTION(InvalidDestination(NO_ACCESS));
}

const std::string APP_VERSION_KEY = "AppVersion";
const std::string THANK_YOU = "thankyou";
// OnStart compares the action only with THANK_YOU, so this value merely has to differ from it.
const std::string NO_PAGE = "nothing";
const std::string SIGNED_UP = "1";
const std::string DECLINED = "2";
const int s_autoUpdateCheckDelayMs = 5000;

void GiveScroller(QAbstractScrollArea* area)
{
    // A widget gets a show event each time it is shown again, so an area that already has a
    // scroller is left as it is. The search relies on the scroller being a child of its area.
    for (QObject* child : area->children()) {
        if (dynamic_cast<Gesture::Scroller*>(child))
            return;
    }
    new Gesture::Scroller(area);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
}

Application::~Application()
{
    if (m_loggingStarted)
        google::ShutdownGoogleLogging();
}

void Application::SetCustomizationManager(boost::shared_ptr<CustomizationManager> manager)
{
    m_customizationManager = std::move(manager);
    // Customization() throws for a null manager, so passing one ends here, after the stored
    // manager has been replaced. The environment variable below is set before logging is started,
    // so that it is in place by then.
    const CustomizationManager& customization = Customization();
    ::setenv("GLOG_PRODUCT_NAME", customization.GetProductSettingsPath().c_str(), 1);
    // glog aborts the process when it is initialised twice.
    if (!google::IsGoogleLoggingInitialized())
        m_loggingStarted = google::InitOrdaneLogging("", google::GLOG_INFO, s_daysToKeepLogFiles);
    setApplicationName(Utf8ToQString(customization.GetProductName(true)));
    // Major 4 and minor 2 give "4.2". CheckFirstLaunch compares and stores this string, so a
    // change of its form counts as a new version on the next start.
    setApplicationVersion(
        Utf8ToQString(customization.GetProductVersionMajor() + "." + customization.GetProductVersionMinor()));
    setOrganizationName(Utf8ToQString(customization.GetOrganizationName()));
}

boost::shared_ptr<CustomizationManager> Application::GetCustomizationManager() const
{
    return m_customizationManager;
}

void Application::SetLookAndFeelManager(boost::shared_ptr<Core::ILookAndFeelManager> manager)
{
    m_lookAndFeelManager = std::move(manager);
}

boost::shared_ptr<Core::ILookAndFeelManager> Application::GetLookAndFeelManager() const
{
    return m_lookAndFeelManager;
}

void Application::SetSettingsManager(boost::shared_ptr<ISettingsManager> manager)
{
    m_settingsManager = std::move(manager);
}

boost::shared_ptr<ISettingsManager> Application::GetSettingsManager() const
{
    return m_settingsManager;
}

void Application::SetPolicies(boost::intrusive_ptr<Proc::PolicyDefault> decoder,
                              boost::intrusive_ptr<Proc::PolicyDefault> encoder,
                              boost::intrusive_ptr<Proc::PolicyDefault> muxer,
                              boost::intrusive_ptr<Proc::PolicyDefault> parser)
{
    // The muxer and parser policies have no getter; storing them only keeps them alive.
    m_decoderPolicy = std::move(decoder);
    m_encoderPolicy = std::move(encoder);
    m_muxerPolicy = std::move(muxer);
    m_parserPolicy = std::move(parser);
}

boost::intrusive_ptr<Proc::PolicyDefault> Application::GetDecoderPolicy() const
{
    return m_decoderPolicy;
}

boost::intrusive_ptr<Proc::PolicyDefault> Application::GetEncoderPolicy() const
{
    return m_encoderPolicy;
}

bool Application::IsFirstLaunch() const
{
    return m_firstLaunch;
}

QString Application::GetApplicationTemporaryFilesDir() const
{
    // Asked first, so that after a fallback the path stays the same for the rest of the run, even
    // if the usual folder would pass its checks by now. Files already written there can still be
    // found.
    if (m_privateTemporaryDir)
        return WithSeparator(m_privateTemporaryDir->path());

    // The system's temporary folder is shared by every user: the uid keeps the users apart, and the checks keep
    // another user from planting the folder, or a link in its place, to read the files or aim the purge elsewhere.
    const QString tmp = QDir::tempPath();
    // Qt answers an empty path when TMPDIR names no folder; the paths below would then start at the root.
    if (tmp.isEmpty()) {
        LOG(ERROR) << "There is no temporary folder [" << QStringToUtf8(qEnvironmentVariable("TMPDIR")) << "].";
        return QString();
    }
    // For a product named "Foo" and uid 1000 this is "Foo-1000", and the folder becomes
    // {tmp}/Foo-1000/temp/. The plain name is used because the localized one could change with the
    // language and leave the old files behind.
    const QString name = Utf8ToQString(Customization().GetProductName(false)) + "-" + QString::number(::geteuid());
    std::string problem;
    if (MakePrivateFolder(tmp, name, problem))
        return WithSeparator(tmp + QDir::separator() + name + QDir::separator() + TEMP_DIR_NAME);

    // QTemporaryDir replaces the XXXXXX to get a name not yet in use, so whatever made the usual
    // folder unusable is not in the way here.
    auto privateDir = std::make_unique<QTemporaryDir>(tmp + QDir::separator() + name + "-XXXXXX");
    if (!privateDir->isValid()) {
        LOG(ERROR) << "Cannot use the temporary folder " << problem
                   << ", nor make a private one: " << QStringToUtf8(privateDir->errorString());
        return QString();
    }
    LOG(ERROR) << "Cannot use the temporary folder " << problem << "; this run uses ["
               << QStringToUtf8(privateDir->path()) << "] instead.";
    // Stored only once it is known to be valid, so after a failure the next call tries both ways
    // again. The member is mutable because this getter is const.
    m_privateTemporaryDir = std::move(privateDir);
    return WithSeparator(m_privateTemporaryDir->path());
}

void Application::ClearApplicationTemporaryFiles() const
{
    // Asking for the folder also makes it when it is missing, so this can be the first use of it.
    const QString folder = GetApplicationTemporaryFilesDir();
    // An empty path would name the working folder.
    if (folder.isEmpty())
        return;
    const QDir directory(folder);
    LOG(INFO) << "Removing all temporary files from directory " << QStringToUtf8(directory.absolutePath());
    // Read once, so that every file is measured against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList files =
        directory.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        // A file last changed on 1 May at 12:00 is kept up to 11 May at 12:00 and removed by a run
        // after that.
        if (file.lastModified().addDays(s_daysToKeepTemporaryFiles) < now)
            QFile::remove(file.absoluteFilePath());
    }
}

std::string Application::GetUrl(const std::string& linkId, const std::string& source) const
{
    std::string linkTemplate;
    if (!Customization().GetValueWithLocale<std::string>(linkId, linkTemplate))
        return std::string();
    // Latin-1 maps each byte to one character and back, so the template's own bytes come out as
    // they went in, and the inserted values are ASCII.
    return GenerateUrl(linkTemplate, source).toLatin1().toStdString();
}

QString Application::GenerateUrl(const std::string& linkTemplate, const std::string& source) const
{
    // Checked before anything is read, because both managers are dereferenced while the table of
    // values is built, whether or not the template uses those values.
    if (!m_settingsManager || !m_lookAndFeelManager)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The settings or look-and-feel manager is not set.")));
    const CustomizationManager& customization = Customization();
    QString link = QString::fromLatin1(linkTemplate.data(), static_cast<int>(linkTemplate.size()));
    // A plain replacement in the template text, made before it is split into pieces, so that the
    // placeholders inside the tail can still be expanded.
    link.replace(TAIL_PLACEHOLDER, TAIL, Qt::CaseSensitive);

    std::string partner;
    customization.GetValue<std::string>("PARTNER", partner);
    // In ascending order of the placeholder texts.
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("-AMP-"), QStringLiteral("&")},
        {QStringLiteral("-APP_NAME-"), PercentEncoded(customization.GetProductIdentifier())},
        {QStringLiteral("-APP_VERSION-"),
         PercentEncoded(QStringToUtf8(QCoreApplication::applicationVersion().replace('.', '-')))},
        {QStringLiteral("-EMAIL-"), PercentEncoded(m_settingsManager->GetString(ISettingsManager::KEY_EMAIL, ""))},
        {QStringLiteral("-LANG-"),
         PercentEncoded(QStringToUtf8(Utf8ToQString(m_lookAndFeelManager->GetCurrentLocale()).toLower()))},
        {QStringLiteral("-NAME-"),
         PercentEncoded(m_settingsManager->GetString(ISettingsManager::KEY_USERNAME, ""))},
        {QStringLiteral("-NEWSLETTER_CONFIRMED-"),
         PercentEncoded(m_settingsManager->GetString(ISettingsManager::KEY_EMAIL_SUBSCRIBE, ""))},
        {QStringLiteral("-PARTNER-"), PercentEncoded(partner)},
        {QStringLiteral("-SRC-"), PercentEncoded(source)},
    };
    // Begins as one expandable piece. Encoding keeps "-" and capital letters, so a user name of
    // "-SRC-" still looks like a placeholder; only its piece being final protects it. With the
    // source "web", "n=-NAME-&s=-SRC-" first becomes "n=", "-SRC-" (final), "&s=-SRC-" and ends as
    // "n=-SRC-&s=web".
    std::vector<LinkPiece> pieces = {{link, true}};
    for (const auto& value : values)
        Expand(pieces, value.first, value.second);
    QString result;
    for (const LinkPiece& piece : pieces)
        result += piece.text;
    return result;
}

bool Application::IsThisPathValid(const QString& path, QString* message)
{
    // Only InvalidDestination means that the path is unusable; other exceptions reach the caller.
    // The message is left untouched when the path is valid.
    try {
        CheckDestination(path);
        return true;
    } catch (const InvalidDestination& failure) {
        if (message)
            *message = failure.Message();
        return false;
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Exceptions must not travel through Qt's event loop, so each is stopped here. A modal dialog
    // opened by a handler runs a nested loop whose events pass through this function too, so an
    // exception there is caught at the inner level and does not unwind the dialog's loop.
    try {
        if (event->type() == QEvent::Show) {
            if (!m_started && qobject_cast<QMainWindow*>(receiver)) {
                m_started = true;
                // A failed start handling must not keep the main window from its show event.
                try {
                    OnStart(static_cast<QWidget*>(receiver));
                } catch (...) {
                    LOG(ERROR) << "The start handling failed: " << boost::current_exception_diagnostic_information();
                }
            } else if (auto* area = qobject_cast<QAbstractScrollArea*>(receiver)) {
                // Done before the event is delivered, so the scroller already exists when the area
                // handles its first show.
                GiveScroller(area);
            }
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        LOG(ERROR) << "An event handler failed: " << boost::current_exception_diagnostic_information();
        HandleUnhandledException(std::current_exception());
        return false;
    }
}

void Application::SetUnhandledExceptionHandler(boost::function<void(std::exception_ptr)> handler)
{
    m_unhandledExceptionHandler = std::move(handler);
}

void Application::SetDialogs(std::unique_ptr<IApplicationDialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

void Application::HandleUnhandledException(std::exception_ptr exception)
{
    if (m_unhandledExceptionHandler) {
        // This runs inside the catch block of notify, so an exception let through here would leave
        // notify after all. It also must not keep the alert below from being scheduled.
        try {
            m_unhandledExceptionHandler(exception);
        } catch (...) {
            LOG(ERROR) << "The unhandled-exception handler failed: "
                       << boost::current_exception_diagnostic_information();
        }
    }
    // While an alert is pending or open, further exceptions are still logged and given to the
    // handler but add no alert. A handler that fails on every repaint thus gives one alert at a
    // time, not a pile of them.
    if (!m_dialogs || m_unhandledExceptionAlertPending)
        return;
    m_unhandledExceptionAlertPending = true;
    // Fires once control is back in an event loop. With this object as the context, the call is
    // dropped if the object is destroyed first.
    QTimer::singleShot(0, this, &Application::ShowUnhandledExceptionAlert);
}

void Application::ShowUnhandledExceptionAlert()
{
    // Tested again, because SetDialogs may have taken the dialogs away between the scheduling and
    // this call.
    if (m_dialogs)
        m_dialogs->ShowUnhandledExceptionAlert();
    m_unhandledExceptionAlertPending = false;
}

bool Application::CheckFirstLaunch()
{
    if (!m_settingsManager)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The settings manager is not set.")));
    const std::string version = QCoreApplication::applicationVersion().toLatin1().toStdString();
    // Any difference counts, so going back to an older version is a first launch just as an update
    // is.
    if (m_settingsManager->GetString(APP_VERSION_KEY, "") == version)
        return false;
    // Stored before the sign-up and the page are dealt with, so a failure in those does not make
    // the next start a first launch again.
    m_settingsManager->SetString(APP_VERSION_KEY, version);
    return true;
}

void Application::OnStart(QWidget* /*mainWindow*/)
{
    // Has to come first: it settles m_firstLaunch, which the block below and IsFirstLaunch() use,
    // and it throws when there is no settings manager, so the later uses of that pointer are
    // covered.
    m_firstLaunch = CheckFirstLaunch();
    if (m_firstLaunch) {
        // Only a real web page: a missing or placeholder link would hand the desktop some other kind of file.
        const auto openThankYouPage = [this](const std::string& linkId) {
            // GetUrl answers an empty link when there is no template; that has no scheme and ends
            // in the log line.
            const QUrl page(QString::fromStdString(GetUrl(linkId, "")));
            if (page.isValid() && (page.scheme() == "http" || page.scheme() == "https") && !page.host().isEmpty())
                QDesktopServices::openUrl(page);
            else
                LOG(INFO) << "No thank-you page is opened: [" << linkId << "] gives no web page.";
        };
        const CustomizationManager& customization = Customization();
        std::string action = customization.GetValueWithDefault<std::string>("URL_ON_FIRST_START", THANK_YOU);
        const std::string signUp = m_settingsManager->GetString(ISettingsManager::KEY_EMAIL_REGISTERED, "");
        // Asked unless the customization turns it off or an earlier answer is stored, be it "1" or
        // "2". The test of m_dialogs belongs here because the next statement dereferences it
        // whenever this is true.
        const bool signUpAsked = customization.GetValueWithDefault<bool>("REGISTER_EMAIL_ON_FIRST_START", true) &&
                                 signUp != SIGNED_UP && signUp != DECLINED && m_dialogs;
        // RunSignUp stands before the comparison with THANK_YOU, so the sign-up is shown whatever
        // page is configured.
        if (signUpAsked && m_dialogs->RunSignUp(QApplication::activeWindow()) == QDialog::Accepted &&
            action == THANK_YOU) {
            openThankYouPage(URL_THANK_FOR_INSTALL);
            m_settingsManager->SetString(ISettingsManager::KEY_EMAIL_SUBMITTED, SIGNED_UP);
            // Keeps the reinstall page below from opening on top of the install page.
            action = NO_PAGE;
        }
        // With the default action, an accepted sign-up has opened the install page and nothing
        // follows; a rejected one, or one not asked because the stored answer is "2", leads to the
        // reinstall page.
        if (action == THANK_YOU)
            openThankYouPage(URL_THANK_FOR_REINSTALL);
    }

    // A named child, so that its delay can be checked and it is gone once it has fired.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("autoUpdateCheckTimer"));
    timer->setSingleShot(true);
    timer->setInterval(s_autoUpdateCheckDelayMs);
    // connect() reports a failure only through its result and a warning, so both results are
    // handed on to be checked.
    CheckConnection(connect(timer, &QTimer::timeout, this, &Application::AutoUpdateCheckRequested),
                    "the update-check timer to AutoUpdateCheckRequested");
    // deleteLater waits until control is back in the event loop, so the timer is not destroyed in
    // the middle of its own signal.
    CheckConnection(connect(timer, &QTimer::timeout, timer, &QObject::deleteLater),
                    "the update-check timer to its deletion");
    timer->start();
    // Emitted inside notify, before the main window gets its show event. The timer is already
    // running, so an exception from a directly connected slot, which notify logs, does not cost
    // the update check.
    emit ApplicationStarted();
}

const CustomizationManager& Application::Customization() const
{
    if (!m_customizationManager)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The customization manager is not set.")));
    // The reference is good only while this manager stays stored, so callers use it within one
    // call and do not keep it.
    return *m_customizationManager;
}

} // namespace Gui
} // namespace Ordane
