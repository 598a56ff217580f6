/*
 * Brings media into the conversion list from dialogs and drops, sorted into plain files and DVD
 * folders. A folder picked as a DVD goes straight to AddDVD; the other sources pass through
 * AddFiles, whose batches AddFileBatch walks, sorts and hands to m_listModel with the current
 * preset. The walk processes events, so slots of the window can run in the middle of it:
 * m_addingFiles and m_deferredAdds keep the batches apart. The name filters for the dialogs and
 * the patterns for the folder walk are built from the same extension lists.
 */
#include "Applications/Reelforge/Window/MainForm.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/throw_exception.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Gui::GuardSlot;

namespace {

// Appends "*." + extension and a blank for each extension, so that a blank stands before a closing parenthesis.
void FormatExtensionList(const std::vector<std::string>& extensions, QString& out)
{
    for (const std::string& extension : extensions)
        out += QStringLiteral("*.") + Ordane::Gui::Utf8ToQString(extension) + QLatin1Char(' ');
}

} // namespace

// An empty list throws, so a caller with a dialog that can be cancelled checks for that first. A
// call made while a batch is being walked returns with nothing added yet: the outer call adds its
// paths before it returns itself.
void MainForm::AddFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Add list files is empty.")));
    // A batch handed over from a walk's event processing (a drop) would otherwise reach the list in the middle of
    // the walk's own.
    if (m_addingFiles) {
        m_deferredAdds.append(paths);
        return;
    }
    m_addingFiles = true;
    // The flag has to fall on an exception too, or later calls would only queue their paths and
    // add nothing.
    try {
        AddFileBatch(paths);
        // Each batch leaves the queue before it is walked and the queue is looked at again
        // afterwards, so batches that arrive during this loop get their turn too, in order of
        // arrival.
        while (!m_deferredAdds.isEmpty())
            AddFileBatch(m_deferredAdds.takeFirst());
    } catch (...) {
        m_addingFiles = false;
        throw;
    }
    m_addingFiles = false;
}

// Expands folders, then turns DVD files into whole folders, then adds what is left. DVDs therefore
// enter the list ahead of the plain files of the same batch, whatever their order in paths.
void MainForm::AddFileBatch(const QStringList& paths)
{
    std::vector<std::string> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A path that is neither a folder nor a file, such as one deleted in the meantime, matches
        // no branch and is dropped without a message.
        if (!path.isEmpty() && info.isDir()) {
            for (const QString& file : ParseDirectory(path))
                files.push_back(Ordane::Gui::QStringToUtf8(file));
        } else if (info.isFile()) {
            files.push_back(Ordane::Gui::QStringToUtf8(path));
        }
        // Keeps the window alive during a long walk. This is one of the points where another
        // AddFiles call can come in.
        QCoreApplication::processEvents();
    }

    std::vector<std::string> candidates;
    const auto isDvdFile = [](const std::string& file) {
        const QString path = Ordane::Gui::Utf8ToQString(file);
        return path.endsWith(QLatin1String(".vob"), Qt::CaseInsensitive) ||
               path.endsWith(QLatin1String(".ifo"), Qt::CaseInsensitive);
    };
    // The same test copies and then erases, so each file ends up in just one of the two lists, and
    // both keep the order of the walk.
    std::copy_if(files.begin(), files.end(), std::back_inserter(candidates), isDvdFile);
    files.erase(std::remove_if(files.begin(), files.end(), isDvdFile), files.end());

    const auto folderOf = [](const std::string& file) { return QFileInfo(Ordane::Gui::Utf8ToQString(file)).dir(); };
    // Every pass removes at least the front candidate, which is what ends the loop.
    while (!candidates.empty()) {
        const QDir folder = folderOf(candidates.front());
        // The name or an .ifo file on disk makes the folder a DVD. The .ifo need not be among the
        // added paths: one .vob picked from such a folder brings in the whole folder.
        const bool dvd = Ordane::Frontdoor::IsVideoTsFolderName(Ordane::Gui::QStringToUtf8(folder.dirName())) ||
                         !folder.entryList({QStringLiteral("*.ifo"), QStringLiteral("*.IFO")}, QDir::Files,
                                           QDir::NoSort)
                              .isEmpty();
        // Without either sign the file is an ordinary video. It goes behind the files already
        // collected, and its neighbours are judged in passes of their own.
        if (!dvd) {
            files.push_back(candidates.front());
            candidates.erase(candidates.begin());
            continue;
        }
        const QString absolute = folder.absolutePath();
        // All candidates of the folder go at once, so that it is added only once: a.vob, b.vob and
        // a.ifo in /v/disc give a single AddDVD("/v/disc").
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const std::string& file) {
                                            return folderOf(file).absolutePath() == absolute;
                                        }),
                         candidates.end());
        AddDVD(absolute);
    }

    // Nothing is left here when the batch held only DVDs, and then neither call is made.
    if (files.size() >= 2)
        m_listModel->AddListItems(files, m_currentPreset);
    else if (files.size() == 1)
        m_listModel->AddItem(files.front(), m_currentPreset);
}

void MainForm::AddDVD(const QString& folder)
{
    if (!folder.isEmpty())
        m_listModel->AddDVD(Ordane::Gui::QStringToUtf8(folder), m_currentPreset);
}

// Returns the media files below the folder at any depth, its own before those of its subfolders. A
// DVD folder is added to the list on the spot and yields an empty result, so its files are not
// added a second time by the caller.
QStringList MainForm::ParseDirectory(const QString& folder)
{
    QCoreApplication::processEvents();
    // Exactly so here; the DVD candidates of AddFiles match the name in any letter case.
    if (Ordane::Frontdoor::IsVideoTsFolderName(Ordane::Gui::QStringToUtf8(QFileInfo(folder).fileName()),
                                               Ordane::Frontdoor::LetterCase::Exact)) {
        AddDVD(folder);
        return QStringList();
    }
    // Built on the first walk and kept, so that the recursion does not collect the extensions
    // again for each folder.
    if (m_mediaNamePatterns.isEmpty()) {
        m_mediaNamePatterns = GetGroupFilterAsList(Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO) +
                              GetGroupFilterAsList(Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO);
    }
    QStringList found;
    QDirIterator files(folder, m_mediaNamePatterns, QDir::Files | QDir::NoSymLinks);
    while (files.hasNext())
        found.append(files.next());
    // Links are left out because one that points back to a parent folder would make the recursion
    // endless. The iterator lists a single level: going down by hand lets each subfolder pass the
    // DVD check above.
    QDirIterator folders(folder, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (folders.hasNext())
        found.append(ParseDirectory(folders.next()));
    return found;
}

bool MainForm::HandleFileDrag(const std::string&)
{
    // Every dragged path is welcome.
    return true;
}

bool MainForm::HandleFileDrop(const std::string& localPath)
{
    // One gesture drops its files one by one: they are added together, one turn of the event loop later.
    if (!m_dropPending) {
        m_dropPending = true;
        QTimer::singleShot(0, this, SLOT(OnFilesDropped()));
    }
    m_droppedPaths.append(Ordane::Gui::Utf8ToQString(localPath));
    return true;
}

void MainForm::OnFilesDropped()
{
    // Both members are reset before the adding starts, since AddFiles processes events: a drop
    // that arrives meanwhile collects its own paths and starts its own timer.
    m_dropPending = false;
    const QStringList paths = m_droppedPaths;
    m_droppedPaths.clear();
    GuardSlot("The main window", "add the dropped files", [&] { AddFiles(paths); });
}

void MainForm::OnAddAudioClicked()
{
    RunListCommand("add audio files", [&] {
        AddMediaFiles(Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO, Settings::lastAudioDirectory);
    });
}

void MainForm::OnAddVideoClicked()
{
    RunListCommand("add video files", [&] {
        AddMediaFiles(Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO, Settings::lastVideoDirectory);
    });
}

// The preselected filter has to equal an entry of the dialog's filter string to be found there;
// both come from GetGroupExtFilter, so they agree.
void MainForm::AddMediaFiles(const std::string& preselectedGroup, const std::string& folderKey)
{
    QString preselected = GetGroupExtFilter(preselectedGroup);
    const QStringList files =
        GetOpenFileNames(tr("Open File"), GetStartFolder(folderKey),
                         GetExtFilterForDialog({Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO,
                                                Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO}),
                         &preselected, QFileDialog::HideNameFilterDetails);
    if (files.isEmpty())
        return;
    AddFiles(files);
    // The folder of the first file is remembered only once AddFiles has returned without an
    // exception.
    StoreFolder(folderKey, QFileInfo(files.first()).dir().path());
}

void MainForm::OnAddDVDClicked()
{
    RunListCommand("add a DVD", [&] {
        const QString path =
            GetExistingDirectory(tr("Open DVD"), GetStartFolder(Settings::lastDVDDirectory), QFileDialog::ShowDirsOnly);
        if (path.isEmpty())
            return;
        // The parent is stored, so that the next dialog opens beside the chosen folder:
        // /films/Disc1 stores /films.
        StoreFolder(Settings::lastDVDDirectory, QFileInfo(path).dir().path());
        AddDVD(path);
    });
}

void MainForm::OnAddFolderClicked()
{
    RunListCommand("add a folder", [&] {
        const QString start = GetStartFolder(Settings::lastAddFolderDirectory);
        // A window that stays on top would hide the folder dialog.
        const bool visible = isVisible();
        const Qt::WindowFlags flags = windowFlags();
        if (visible) {
            // Qt hides a window whose flags are changed, hence the show() here and after the flags
            // are restored. A window that was hidden beforehand is left as it is.
            setWindowFlags(flags & ~Qt::WindowStaysOnTopHint);
            show();
        }
        const QString path = GetExistingDirectory(tr("Add Folder"), start, QFileDialog::ShowDirsOnly);
        if (visible) {
            setWindowFlags(flags);
            show();
        }
        if (path.isNull())
            return;
        StoreFolder(Settings::lastAddFolderDirectory, QFileInfo(path).dir().path());
        AddFiles({path});
    });
}

QString MainForm::GetStartFolder(const std::string& folderKey) const
{
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return Ordane::Gui::Utf8ToQString(m_settings->GetString(folderKey, Ordane::Gui::QStringToUtf8(movies)));
}

void MainForm::StoreFolder(const std::string& folderKey, const QString& path)
{
    m_settings->SetString(folderKey, Ordane::Gui::QStringToUtf8(path));
}

// Gives a pattern for each extension, mp4 becoming "*.mp4", as QDirIterator wants a list where the
// dialogs want one string.
QStringList MainForm::GetGroupFilterAsList(const std::string& group) const
{
    QStringList patterns;
    for (const std::string& extension : GetGroupExtensions(group))
        patterns.append(QStringLiteral("*.") + Ordane::Gui::Utf8ToQString(extension));
    return patterns;
}

// For mp4 and avi this gives "Name (*.mp4 *.avi )", and with a tip "Name (tip) (*.mp4 *.avi )".
// The patterns must stay in the last parentheses, because Qt reads them from there.
QString MainForm::GetGroupExtFilter(const std::string& group) const
{
    QString filter = Ordane::Gui::Utf8ToQString(m_localizationManager.Translate(group)) + QStringLiteral(" (");
    const QString tip = Ordane::Gui::Utf8ToQString(GetGroupTip(group));
    if (!tip.isEmpty())
        filter += tip + QStringLiteral(") (");
    FormatExtensionList(GetGroupExtensions(group), filter);
    return filter + QStringLiteral(")");
}

// Lists one entry with the extensions of all the groups together, then an entry for each group,
// then one for all files, with ";;" between them as Qt expects.
QString MainForm::GetExtFilterForDialog(const std::vector<std::string>& groups) const
{
    QString filter = tr("All Media Files (*.mp4;*.avi;*.mp3;...)") + QStringLiteral(" (");
    for (const std::string& group : groups)
        FormatExtensionList(GetGroupExtensions(group), filter);
    filter += QStringLiteral(");;");
    for (const std::string& group : groups)
        filter += GetGroupExtFilter(group) + QStringLiteral(";;");
    filter += tr("All Files") + QStringLiteral(" (*.*);;");
    // Each entry was added with its separator, so the last ";;" is cut off; it would otherwise
    // announce one more, empty filter.
    filter.chop(2);
    return filter;
}

QStringList MainForm::GetOpenFileNames(const QString& caption, const QString& folder, const QString& filter,
                                       QString* selectedFilter, QFileDialog::Options options)
{
    return Ordane::Gui::StandardDialogs::getOpenFileNames(this, caption, folder, filter, selectedFilter, options);
}

QString MainForm::GetExistingDirectory(const QString& caption, const QString& folder, QFileDialog::Options options)
{
    return Ordane::Gui::StandardDialogs::getExistingDirectory(this, caption, folder, options);
}

std::vector<std::string> MainForm::GetGroupExtensions(const std::string& group) const
{
    return Ordane::Conf::GetSupportedFormatExtensions(group);
}

std::string MainForm::GetGroupTip(const std::string& group) const
{
    return Ordane::Conf::GetFormatExtentionTip(group);
}
