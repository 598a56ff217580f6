/*
 * Keeps the output-folder combo box, the chosen folder and the settings store in step. A picked
 * entry arrives in OnComboBoxItemSelected and SetCurrentIndex, a typed or browsed path in
 * OnComboBoxTextChanged; the two OnComboBox slots update m_currentFolder and m_sameAsInput before
 * they emit DestinationDirectoryChanged. CreateDestinationDirectory checks and creates the folder
 * through PrepareFolder, and SaveCurrentDestinationDirectory moves it to the front of m_history.
 * m_currentFolder is the folder in use now, while m_currentIndex is the entry stored for the next
 * start: typing changes the first but not the second.
 */
#include "Applications/Reelforge/DestinationDirectoryMediator.h"

#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Core::Property;
using Ordane::Core::PropertySerializer;
using Ordane::Gui::ConnectChecked;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;

namespace {

// The folder value of entry 0: every output file goes next to its input file.
const QString SAME_AS_INPUT_PATH;

const char kHistoryRoot[] = "lastDestinationDirectories";
const char kPath[] = "path";
const char kCurrentIndex[] = "currentIndex";

// The entries before the history: "next to the input" and the default folder.
const int kFixedEntries = 2;

// The application object must exist and be an Ordane::Gui::Application: the cast is unchecked and
// the pointer is dereferenced at once. This binds the destructor too, which saves through here.
Ordane::Gui::ISettingsManager& Store()
{
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

int HistoryLength()
{
    return Store().GetInt(Settings::targetHistoryLength, Settings::targetHistoryLengthDefault);
}

// Characters that no folder name of a portable output path may hold.
bool HasForbiddenCharacter(const QString& component)
{
    static const QString forbidden = QStringLiteral(":*?\"<>|");
    for (const QChar character : component) {
        if (forbidden.contains(character))
            return true;
    }
    return false;
}

} // namespace

DestinationDirectoryMediator::DestinationDirectoryMediator(MainForm& mainForm, QObject* parent)
    : QObject(parent), m_mainForm(mainForm)
{
    QComboBox* box = m_mainForm.GetDestinationComboBox();
    // A typed path stays edit text: an inserted item would break the fixed order of the entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt runs slots in the order they were connected, so for a picked entry the folder is updated
    // and announced before SetCurrentIndex stores the index.
    ConnectChecked(box, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBoxItemSelected(int)));
    ConnectChecked(box, SIGNAL(editTextChanged(const QString&)), this, SLOT(OnComboBoxTextChanged(const QString&)));
    ConnectChecked(box, SIGNAL(currentIndexChanged(int)), this, SLOT(SetCurrentIndex(int)));
    ConnectChecked(this, SIGNAL(DestinationDirectoryChanged(const QString&, bool)), &m_mainForm,
                   SLOT(OnDestinationDirectoryChanged(const QString&, bool)));
    ConnectChecked(&m_mainForm, SIGNAL(DestinationBrowseClicked()), this, SLOT(OnDestinationBrowseClicked()));
    ConnectChecked(&m_mainForm, SIGNAL(DestinationOpenClicked()), this, SLOT(OnDestinationOpenClicked()));

    LoadLastDirectories();
    // No folder is chosen yet, so the rebuild selects entry 0 and takes that as the index: the stored one is
    // applied afterwards.
    const int storedIndex = m_currentIndex;
    SetDirectoriesList();
    // With a stored index of 3 the box moves from entry 0 to 3 and both index slots run, which
    // puts m_currentIndex back to 3. With a stored 0 nothing changes, no signal comes, and only
    // the direct call below announces the folder.
    box->setCurrentIndex(storedIndex);
    // The window receives the initial folder also when the box's index did not change.
    OnComboBoxItemSelected(storedIndex);
}

DestinationDirectoryMediator::~DestinationDirectoryMediator()
{
    SaveLastDirectories();
}

bool DestinationDirectoryMediator::CreateDestinationDirectory() const
{
    // The folder is empty for entry 0, so this case must be settled before PrepareFolder, which
    // refuses an empty path.
    if (m_sameAsInput)
        return true;
    QString problem;
    try {
        problem = PrepareFolder();
    } catch (...) {
        // Reached from the user's click: nothing may leave.
        LOG(ERROR) << "The output folder [" << QStringToUtf8(m_currentFolder)
                   << "] could not be checked: " << boost::current_exception_diagnostic_information(true);
        problem = CannotAccessMessage();
    }
    if (problem.isEmpty())
        return true;
    ShowError(problem);
    return false;
}

QString DestinationDirectoryMediator::CannotAccessMessage() const
{
    return tr("Invalid destination path. Can't access the specified output folder");
}

// Checks the text first and touches the disk last, so a path refused for its text leaves no new
// folders behind. An empty path gets here when the user has cleared the edit text.
QString DestinationDirectoryMediator::PrepareFolder() const
{
    const QString path = GetDestinationDirectory();
    if (path.isEmpty())
        return tr("Invalid destination path. The path can't be empty");
    if (QDir::isRelativePath(path))
        return CannotAccessMessage();
    for (const QString& component : path.split(QDir::separator())) {
        if (HasForbiddenCharacter(component))
            return tr("Invalid destination path. The path can't contain the following characters: *?\"<>|");
    }
    // mkpath also succeeds for a folder that already exists, so it takes the second test to find
    // one in which no file can be created. That test runs only once the folder is there.
    if (!QDir().mkpath(path) || !Ordane::Gui::CanCreateFileIn(path))
        return CannotAccessMessage();
    return QString();
}

void DestinationDirectoryMediator::SaveCurrentDestinationDirectory()
{
    const QString folder = GetDestinationDirectory();
    if (folder.isEmpty() || folder == GetDefaultDestinationPath())
        return;
    // Removing before prepending moves a known folder to the front instead of listing it twice.
    m_history.removeAll(folder);
    m_history.prepend(folder);
    const int length = HistoryLength();
    // With a length of 3, [A, B, C] and a new folder D become [D, A, B, C], and erasing from
    // position 3 leaves [D, A, B]. A negative length counts as 0 and empties the history.
    if (m_history.size() > length)
        m_history.erase(m_history.begin() + qMax(0, length), m_history.end());
    // The rebuild moves the folder's entry; its new index is what must be stored.
    SetDirectoriesList();
    SaveLastDirectories();
}

void DestinationDirectoryMediator::SetDirectoriesList()
{
    const QString folder = GetDestinationDirectory();
    QComboBox* box = m_mainForm.GetDestinationComboBox();
    // Without the block, clearing and refilling the box would run the slots, which would overwrite
    // m_currentFolder with an entry's text and save passing indexes. The former state is restored
    // at the end, not plain false, so a block set by a caller stays in force.
    const bool wasBlocked = box->blockSignals(true);
    box->clear();
    box->addItem(tr("The output folder is the same as input"));
    box->addItem(GetDefaultDestinationPath());
    box->addItems(m_history);
    const int index = indexOf(folder);
    box->setCurrentIndex(qBound(0, index, box->count() - 1));
    if (index >= 0) {
        // The slots did not run: the index they would have stored is taken here, before anything saves it.
        m_currentIndex = index;
    } else {
        // A typed folder that has no entry stays in the box, as the window and the engine have it.
        box->setEditText(folder);
    }
    box->blockSignals(wasBlocked);
}

void DestinationDirectoryMediator::LoadLastDirectories()
{
    m_history.clear();
    try {
        const std::string text = Store().GetString(Settings::targetHistory, std::string());
        if (text.empty())
            return;
        Property root;
        PropertySerializer::Deserialize(root, Ordane::Core::DataInputString::Create(text), true);
        const long long indexBound = kFixedEntries + HistoryLength();
        for (std::size_t i = 0; i < root.Count(); ++i) {
            const Property child = root[i];
            // Children are told apart by the key they hold, not by position, and one with neither
            // key is skipped. The folders keep their stored order; a list longer than the
            // configured length is cut only at the next SaveCurrentDestinationDirectory.
            if (child.ChildExists(kPath)) {
                m_history.append(Utf8ToQString(child[kPath].GetString()));
            } else if (child.ChildExists(kCurrentIndex)) {
                const int index = static_cast<int>(child[kCurrentIndex].GetInt64());
                if (index >= 0 && index < indexBound)
                    m_currentIndex = index;
            }
        }
    } catch (...) {
        LOG(WARNING) << "The stored output-folder history [" << Settings::targetHistory
                     << "] cannot be read and is dropped: " << boost::current_exception_diagnostic_information(true);
        m_history.clear();
        // The exception may have come after some entries were taken, so both members are reset.
        // Entry 1 exists even with an empty history.
        m_currentIndex = 1;
    }
    // The check in the loop allowed for the longest permitted history; this one counts the folders
    // really read. With two folders the entries are 0 to 3, so a stored 5 falls back to 0.
    if (m_currentIndex >= kFixedEntries + m_history.size())
        m_currentIndex = 0;
}

void DestinationDirectoryMediator::SaveLastDirectories()
{
    try {
        // The layout that LoadLastDirectories reads back: one child with a path for each folder,
        // in list order, then one child with the current index.
        Property root(kHistoryRoot);
        root.SetArrayType();
        for (const QString& folder : m_history) {
            Property entry;
            entry.SetArrayType();
            entry.SetChildT(kPath, QStringToUtf8(folder));
            root.Add(entry);
        }
        Property index;
        index.SetArrayType();
        index.SetChildT(kCurrentIndex, static_cast<long long>(m_currentIndex));
        root.Add(index);
        std::string text;
        PropertySerializer::Serialize(root, Ordane::Core::DataOutputString::Create(text), true);
        Store().SetString(Settings::targetHistory, text);
    } catch (...) {
        // Also reached from the destructor: the history stays as it is in memory.
        LOG(ERROR) << "The output-folder history [" << Settings::targetHistory
                   << "] could not be saved: " << boost::current_exception_diagnostic_information(true);
    }
}

QString DestinationDirectoryMediator::GetDefaultDestinationPath() const
{
    QString base;
    // writableLocation returns an empty string when a location cannot be determined, so the first
    // usable one ends the loop and the home folder is asked for only when both fail.
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::MusicLocation, QStandardPaths::DocumentsLocation}) {
        base = QStandardPaths::writableLocation(location);
        if (!base.isEmpty())
            break;
    }
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString subFolder = Utf8ToQString(Store().GetString(Settings::ordaneLibrary, Settings::ordaneLibraryDefault));
    return base + QDir::separator() + subFolder;
}

int DestinationDirectoryMediator::indexOf(const QString& path) const
{
    if (path == SAME_AS_INPUT_PATH)
        return 0;
    if (path == GetDefaultDestinationPath())
        return 1;
    // The first folder of the history is entry 2. A miss has to be caught before the addition: 2 +
    // (-1) would give 1, the entry of the default folder.
    const int position = m_history.indexOf(path);
    return position < 0 ? -1 : kFixedEntries + position;
}

QString DestinationDirectoryMediator::GetDestinationDirectory() const
{
    return QDir::toNativeSeparators(m_currentFolder);
}

void DestinationDirectoryMediator::SetDestinationDirectory(const QString& path)
{
    m_mainForm.GetDestinationComboBox()->setEditText(path);
}

void DestinationDirectoryMediator::OnComboBoxItemSelected(int index)
{
    m_sameAsInput = index == 0;
    // The text of entry 0 is a translated label, not a folder, so the fixed value stands in for
    // it. For the other entries the box must already be on this index, because its current text is
    // read as the path.
    m_currentFolder = m_sameAsInput ? SAME_AS_INPUT_PATH : m_mainForm.GetDestinationComboBox()->currentText();
    m_mainForm.SetDestinationOpenEnabled(!m_sameAsInput);
    emit DestinationDirectoryChanged(GetDestinationDirectory(), m_sameAsInput);
}

void DestinationDirectoryMediator::OnComboBoxTextChanged(const QString& path)
{
    m_sameAsInput = false;
    m_currentFolder = path;
    m_mainForm.SetDestinationOpenEnabled(true);
    emit DestinationDirectoryChanged(GetDestinationDirectory(), false);
}

void DestinationDirectoryMediator::OnDestinationBrowseClicked()
{
    const QString chosen = AskForFolder(GetDestinationDirectory());
    // Cancelling changes nothing. A chosen path goes in as edit text, so it takes the same route
    // as a typed one.
    if (!chosen.isEmpty())
        SetDestinationDirectory(chosen);
}

void DestinationDirectoryMediator::OnDestinationOpenClicked()
{
    if (CreateDestinationDirectory())
        OpenFolder(GetDestinationDirectory());
}

void DestinationDirectoryMediator::SetCurrentIndex(int index)
{
    m_currentIndex = index;
    SaveLastDirectories();
}

void DestinationDirectoryMediator::OpenFolder(const QString& folder) const
{
    // A file URL: the path is never part of a command line.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString DestinationDirectoryMediator::AskForFolder(const QString& startFolder)
{
    return Ordane::Gui::StandardDialogs::getExistingDirectory(&m_mainForm, tr("Choose Directory"), startFolder,
                                                              QFileDialog::ShowDirsOnly);
}

void DestinationDirectoryMediator::ShowError(const QString& message) const
{
    // No caption: the box takes its level's own.
    m_mainForm.ShowErrorBox(QString(), message);
}
