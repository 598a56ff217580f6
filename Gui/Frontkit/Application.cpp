#include "Gui/Frontkit/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Gui/Frontkit/AddStackForms.h"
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
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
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
    if (name.find('/') != std::string::npos) {
        problem = path + ": the name holds a separator";
        return -1;
    }
    if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat entry {};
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
    if (!problem.empty())
        return -1;

    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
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
    const Descriptor tmpFolder(::open(tmpPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tmpFolder.Get() < 0) {
        problem = "[" + tmpPath + "]: " + std::strerror(errno);
        return false;
    }
    const std::string productName = QFile::encodeName(name).toStdString();
    const Descriptor productFolder(OpenPrivateFolder(tmpFolder.Get(), tmpPath, productName, problem));
    if (productFolder.Get() < 0)
        return false;
    const Descriptor tempFolder(OpenPrivateFolder(productFolder.Get(), tmpPath + "/" + productName,
                                                  QFile::encodeName(TEMP_DIR_NAME).toStdString(), problem));
    return tempFolder.Get() >= 0;
}

QString WithSeparator(const QString& path)
{
    return QDir::toNativeSeparators(path + QDir::separator());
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
    const CustomizationManager& customization = Customization();
    ::setenv("GLOG_PRODUCT_NAME", customization.GetProductSettingsPath().c_str(), 1);
    // glog aborts the process when it is initialised twice.
    if (!google::IsGoogleLoggingInitialized())
        m_loggingStarted = google::InitOrdaneLogging("", google::GLOG_INFO, s_daysToKeepLogFiles);
    setApplicationName(Utf8ToQString(customization.GetProductName(true)));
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
    const QString name = Utf8ToQString(Customization().GetProductName(false)) + "-" + QString::number(::geteuid());
    std::string problem;
    if (MakePrivateFolder(tmp, name, problem))
        return WithSeparator(tmp + QDir::separator() + name + QDir::separator() + TEMP_DIR_NAME);

    auto privateDir = std::make_unique<QTemporaryDir>(tmp + QDir::separator() + name + "-XXXXXX");
    if (!privateDir->isValid()) {
        LOG(ERROR) << "Cannot use the temporary folder " << problem
                   << ", nor make a private one: " << QStringToUtf8(privateDir->errorString());
        return QString();
    }
    LOG(ERROR) << "Cannot use the temporary folder " << problem << "; this run uses ["
               << QStringToUtf8(privateDir->path()) << "] instead.";
    m_privateTemporaryDir = std::move(privateDir);
    return WithSeparator(m_privateTemporaryDir->path());
}

void Application::ClearApplicationTemporaryFiles() const
{
    const QString folder = GetApplicationTemporaryFilesDir();
    // An empty path would name the working folder.
    if (folder.isEmpty())
        return;
    const QDir directory(folder);
    LOG(INFO) << "Removing all temporary files from directory " << QStringToUtf8(directory.absolutePath());
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList files =
        directory.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (file.lastModified().addDays(s_daysToKeepTemporaryFiles) < now)
            QFile::remove(file.absoluteFilePath());
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        LOG(ERROR) << "An event handler failed: " << boost::current_exception_diagnostic_information();
        return false;
    }
}

const CustomizationManager& Application::Customization() const
{
    if (!m_customizationManager)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The customization manager is not set.")));
    return *m_customizationManager;
}

} // namespace Gui
} // namespace Ordane
