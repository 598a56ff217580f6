#include "Gui/Frontkit/DesktopIntegration.h"

#include <algorithm>
#include <stdexcept>

#include <stdlib.h>
#include <unistd.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStringDecoder>
#include <QWidget>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Io/ResourcesFolder.h"

namespace Ordane {
namespace Gui {

namespace {

const std::string FontCongigurationFile = "fonts.conf";
// Relative to the executable's folder, as in the installed tree.
const char kResourcesFromExecutable[] = "/../share/reelforge";
// Hidden, so that a file manager open on the folder hardly shows it.
const char kWriteProbe[] = "/.reelforge-write-probe-XXXXXX";

const char kFileManagerService[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kFileManagerInterface[] = "org.freedesktop.FileManager1";

class DBusFileManager : public IFileManager {
public:
    void ShowItems(const QStringList& uris, const std::function<void()>& failed) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            LOG(WARNING) << "Cannot reach the file manager: there is no session bus ["
                         << QStringToUtf8(bus.lastError().message()) << "].";
            failed();
            return;
        }
        QDBusMessage call =
            QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerInterface, "ShowItems");
        // The second argument is a start-up notification id; there is none to hand on.
        call << uris << QString();
        // Asynchronous: starting the file manager may take a while, and the interface must not freeze meanwhile.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
        const bool connected = QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, watcher, [failed](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (!finished->isError())
                    return;
                LOG(WARNING) << "The file manager did not show the items ["
                             << QStringToUtf8(finished->error().message()) << "].";
                try {
                    failed();
                } catch (const std::exception& e) {
                    LOG(ERROR) << "Cannot open the folders instead [" << boost::diagnostic_information(e) << "].";
                }
            });
        if (!connected) {
            delete watcher;
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
        }
    }

    void OpenFolder(const QUrl& folder) override
    {
        if (!QDesktopServices::openUrl(folder))
            LOG(WARNING) << "Cannot open the folder [" << QStringToUtf8(folder.toLocalFile()) << "].";
    }
};

// The bytes up to the first NUL, when they are valid UTF-8 and name something. Relative paths are taken from the
// current folder, as file URLs must be absolute.
bool AbsolutePathFromUtf8(const std::string& bytes, QString& path)
{
    // A leading byte-order mark is a character of the name like any other.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes.c_str()));
    if (decoder.hasError() || text.isEmpty())
        return false;
    path = QFileInfo(text).absoluteFilePath();
    return true;
}

// The program's own windows and dialogs, without popups, tool tips and floating tool windows.
QWidgetList ApplicationWindows()
{
    QWidgetList windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            windows.append(widget);
    }
    return windows;
}

void BringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

QWidget* WindowOfView(long view)
{
    QWidget* widget = QWidget::find(static_cast<WId>(view));
    return widget ? widget->window() : nullptr;
}

void ChangeWindowFlags(long view, Qt::WindowFlags set, Qt::WindowFlags clear)
{
    QWidget* window = WindowOfView(view);
    if (!window)
        return;
    const Qt::WindowFlags flags = (window->windowFlags() | set) & ~clear;
    if (flags == window->windowFlags())
        return;
    // New flags re-create the native window hidden.
    const bool visible = window->isVisible();
    window->setWindowFlags(flags);
    if (visible)
        window->show();
}

} // namespace

// The file manager stays for the process: a failure may be reported after ExploreFile has returned.
IFileManager& DesktopFileManager()
{
    static DBusFileManager fileManager;
    return fileManager;
}

QString QStringFromFileSystemPath(const boost::filesystem::path& path)
{
    return Utf8ToQString(path.string());
}

boost::filesystem::path FileSystemPathFromQString(const QString& text)
{
    return boost::filesystem::path(QStringToUtf8(text));
}

std::string GetPathToResources()
{
    const std::string overridden = Core::GetResourcesFolderOverride();
    if (!overridden.empty())
        return overridden;
    return QStringToUtf8(QDir::cleanPath(QCoreApplication::applicationDirPath() + kResourcesFromExecutable));
}

void SetPathToResourcesOverride(const std::string& folder)
{
    Core::SetResourcesFolderOverride(folder);
}

std::string GetPathToFontConfigFile()
{
    // The resources path ends without a separator.
    return GetPathToResources() + "/" + FontCongigurationFile;
}

bool CanCreateFileIn(const QString& path)
{
    // Being able to open or read the folder says nothing about writing into it.
    const std::string folder = QStringToUtf8(path);
    if (folder.empty())
        return false;
    std::string probe = folder + kWriteProbe;
    const int descriptor = ::mkstemp(&probe[0]);
    if (descriptor < 0)
        return false;
    ::unlink(probe.c_str());
    ::close(descriptor);
    return true;
}

bool ExploreFile(const QString& path, const std::vector<std::string>& files)
{
    return ExploreFile(path, files, DesktopFileManager());
}

bool ExploreFile(const QString& path, const std::vector<std::string>& files, IFileManager& fileManager)
{
    const std::vector<std::string> items = files.empty() ? std::vector<std::string>{QStringToUtf8(path)} : files;
    QStringList uris;
    QList<QUrl> folders;
    for (const std::string& item : items) {
        QString absolute;
        if (!AbsolutePathFromUtf8(item, absolute)) {
            LOG(WARNING) << "Cannot show the file [" << item << "]: its path is empty or not UTF-8.";
            return false;
        }
        uris.append(QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded));
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(absolute).absolutePath());
        if (!folders.contains(folder))
            folders.append(folder);
    }
    fileManager.ShowItems(uris, [folders, &fileManager] {
        for (const QUrl& folder : folders)
            fileManager.OpenFolder(folder);
    });
    return true;
}

QIcon IconForFile(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

std::string DVDLabel(const std::string& path)
{
    static const QStringList dvdEntries{QStringLiteral("VIDEO_TS"), QStringLiteral("AUDIO_TS")};

    QDir folder(Utf8ToQString(path));
    const QString name = folder.dirName();
    if (!Frontdoor::IsVideoTsFolderName(QStringToUtf8(name)) || !folder.cdUp())
        return QStringToUtf8(name);
    const QStringList entries = folder.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The disc folders are matched in any case, as the folder itself is: discs mounted with ISO 9660 names show
    // them in lower case.
    const bool holdsMore = std::any_of(entries.cbegin(), entries.cend(), [](const QString& entry) {
        return !entry.startsWith('.') && entry != QLatin1String("Thumbs.db") &&
               !dvdEntries.contains(entry, Qt::CaseInsensitive);
    });
    return QStringToUtf8(holdsMore ? name : folder.dirName());
}

void removeStandardMacApplicationMenu()
{
}

void hide()
{
    for (QWidget* window : ApplicationWindows())
        window->showMinimized();
}

void hideOtherApplications()
{
}

void activateIgnoringOtherApps()
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : ApplicationWindows())
        if (window != modal)
            BringToFront(window);
    // Last, so that it ends up on top and keeps the input.
    if (modal)
        BringToFront(modal);
}

bool GlobalMenuBarVisible()
{
    return false;
}

void RemoveMacFocusBorder(QWidget* widget)
{
    if (widget)
        widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

long RealWindowIdFromWId(long view)
{
    QWidget* window = WindowOfView(view);
    return window ? static_cast<long>(window->winId()) : 0;
}

long GetNSWindowFromQWidgetWId(long view)
{
    return RealWindowIdFromWId(view);
}

void setIgnoresMouseEvents(long view, bool ignores)
{
    ChangeWindowFlags(view, ignores ? Qt::WindowTransparentForInput : Qt::WindowFlags(),
                      ignores ? Qt::WindowFlags() : Qt::WindowTransparentForInput);
}

void setHasShadow(long view, bool hasShadow)
{
    ChangeWindowFlags(view, hasShadow ? Qt::WindowFlags() : Qt::NoDropShadowWindowHint,
                      hasShadow ? Qt::NoDropShadowWindowHint : Qt::WindowFlags());
}

void disableWidgetZoomButton(long view)
{
    // Without CustomizeWindowHint Qt puts every default button back.
    ChangeWindowFlags(view, Qt::CustomizeWindowHint, Qt::WindowMaximizeButtonHint);
}

void enableWidgetFullScreenButton(long)
{
}

QRect toogleFullScreen(long view, QRect rectangle)
{
    QWidget* window = WindowOfView(view);
    if (!window)
        return QRect();
    const QRect previous = window->geometry();
    if (rectangle.isNull()) {
        window->showFullScreen();
    } else {
        window->showNormal();
        window->setGeometry(rectangle);
    }
    return previous;
}

int ShowModalAlertDialog(const QString& message, const QString& informative, bool informational,
                         const QString& button)
{
    QMessageBox box(informational ? QMessageBox::Information : QMessageBox::Warning, QString(), message);
    box.setTextFormat(Qt::PlainText);
    if (!informative.isEmpty()) {
        box.setInformativeText(informative);
        // QMessageBox gives the informative label no text format of its own, so that rich text would be rendered:
        // the label is found by its text.
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == informative)
                label->setTextFormat(Qt::PlainText);
    }
    const QPushButton* accept = box.addButton(button, QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == accept ? 1 : 0;
}

} // namespace Gui
} // namespace Ordane
