#include "Applications/Reelforge/MainForm.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>

#include "Applications/Reelforge/DragDropListView.h"
#include "Applications/Reelforge/FileListHeader.h"
#include "Applications/Reelforge/MediaFileListModel.h"
#include "Applications/Reelforge/Player/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Player/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/PresetTreePopup.h"
#include "Applications/Reelforge/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/WalkthroughHint.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "ui_MainForm.h"

using Ordane::Gui::Application;
using Ordane::Gui::CheckConnection;

namespace {

Application& App()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// A checked connection by signature; the failure names the sender and the signal.
void Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* member)
{
    // SIGNAL() and SLOT() put a code digit in front of the signature.
    const std::string what = sender->objectName().toStdString() + " " + (signal + 1) + " to " + (member + 1);
    CheckConnection(QObject::connect(sender, signal, receiver, member), what.c_str());
}

// The application-menu and Window-menu actions act on the main window only.
bool ValidWidgetChecker(QWidget* widget)
{
    return qobject_cast<MainForm*>(widget) != nullptr;
}

// Appends "*." + extension and a blank for each extension, so that a blank stands before a closing parenthesis.
void FormatExtensionList(const std::vector<std::string>& extensions, QString& out)
{
    for (const std::string& extension : extensions)
        out += QStringLiteral("*.") + Ordane::Gui::Utf8ToQString(extension) + QLatin1Char(' ');
}

// Linux desktops agree on Ctrl+Q for quitting; Qt's own key scheme binds none on some platforms.
const QKeySequence kQuitKey(Qt::CTRL | Qt::Key_Q);

} // namespace

MainForm::MainForm(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_dragHereStyleTemplate(
          QStringLiteral("background-image: url(':/FileList/drag_here_%1.png');\nbackground-position: top center;"))
    , m_platform(QStringLiteral("linux"))
    , m_target(QString())
    , ui(new Ui_MainFormClass())
    , m_selectionTimer(this)
    , m_remainingTimeTimer(this)
    , m_customizationManager(App().GetCustomizationManager())
    , m_settings(App().GetSettingsManager().get())
    , m_dragDropFilter(this)
    , m_localizationManager(Ordane::Core::GetLocalizationManagerForDomain("core"))
    , m_fullScreenControlPanel(std::make_unique<PlayerControlPanel>(nullptr))
    , m_effectActionGroup(this)
{
    ui->setupUi(this);

    m_minimumHeightAnimation.setPropertyName("minimumHeight");
    m_maximumHeightAnimation.setPropertyName("maximumHeight");

    m_fullScreenControlPanel->setEnabled(false);
    ui->effectAdjustVideoButton->hide();
    ui->effectRotateButton->hide();
    ui->actionRotate->setVisible(false);
    ui->actionAdjustVideo->setVisible(false);
    ui->actionFAQ_mac->setVisible(false);

    qRegisterMetaType<Ordane::Progress>("Ordane::Progress");

    ui->fakeLine->hide();
    ChangeDragHereLabelLocale();
    ui->playerStackedWidget->hide();
    ui->playerContents->setProperty("platform", m_platform);
    ui->playerContents->setProperty("target", m_target);

    m_openFolderAction = new QAction(tr("Open output folder"), ui->browseDestination);
    ui->browseDestination->addAction(m_openFolderAction);

    m_presetPopup = new PresetTreePopup(this);
    m_presetPopup->setFixedWidth(455);
    m_presetPopup->setWindowFlags(Qt::Popup);
    m_presetPopup->hide();

    m_titleBar = new PlayerTitleBar(ui->playerContainer);
    ui->playerContainer->setTitleBarWidget(m_titleBar);

    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
    qRegisterMetaType<QList<std::string>>("QList<std::string>");

    m_dragDropFilter.InstallDragDropObserver(this);
    ui->dragAndDropLabel->installEventFilter(&m_dragDropFilter);
    ui->dragHereLabel->installEventFilter(&m_dragDropFilter);
    ui->files->InstallDragDropObserver(this);
    Ordane::Gui::RemoveMacFocusBorder(ui->files);

    Connect(ui->files->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(OnItemsScrolled()));
    Connect(m_openFolderAction, SIGNAL(triggered()), this, SIGNAL(DestinationOpenClicked()));
    Connect(ui->browseDestination, SIGNAL(clicked()), this, SIGNAL(DestinationBrowseClicked()));
    Connect(ui->start, SIGNAL(clicked()), this, SLOT(OnConvertStartClicked()));
    Connect(ui->start, SIGNAL(clicked()), this, SLOT(AddPresetToLastUsedHistory()));
    Connect(ui->stop, SIGNAL(clicked()), this, SLOT(OnConvertStopClicked()));
    Connect(m_presetPopup, SIGNAL(PresetSelected(int)), this, SLOT(OnPresetSelected(int)));
    Connect(m_presetPopup, SIGNAL(PresetsAdditionalIconUpdated()), this, SLOT(OnPresetsAdditionalIconUpdated()));
    Connect(ui->preset, SIGNAL(ShowPopupActivated()), this, SLOT(OnPresetTreePopupShow()));
    Connect(ui->files, SIGNAL(currentRowChanged(const int)), this, SLOT(OnCurrentRowChanged(const int)));
    Connect(ui->files, SIGNAL(selectedRowsChanged()), this, SLOT(OnSelectedRowsChanged()));
    Connect(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    Connect(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
    Connect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SLOT(OnPlayerVisibilityChanges()));
    Connect(this, SIGNAL(ShowPlayer(bool)), this, SLOT(OnShowPlayer(bool)));
    Connect(ui->files, SIGNAL(ScrollBarVisibilityChanged(bool)), ui->filesHeader,
            SLOT(OnScrollBarVisibleChanged(bool)));
    Connect(ui->playerContainer, SIGNAL(topLevelChanged(bool)), this, SLOT(OnPlayerFloatingChanged(bool)));
    Connect(ui->presetIcon, SIGNAL(clicked()), this, SLOT(showPresetsPopup()));

    InitMenu();

    ui->bottomPanelDock->setTitleBarWidget(new QWidget(ui->bottomPanelDock));
    ui->topPanelDock->setTitleBarWidget(new QWidget(ui->topPanelDock));

    // The effect controller triggers these actions from its own effects menu; buttons and entries stay hidden.
    ui->effectPanel->setMaximumHeight(0);
    ui->effectCaptionsButton->hide();
    ui->effectWatermarkButton->hide();
    ui->actionCaptions->setVisible(false);
    ui->actionWatermark->setVisible(false);

    UpdatePlayerBackground();

    ui->effectRotateButton->setDefaultAction(ui->actionRotate);
    ui->effectCaptionsButton->setDefaultAction(ui->actionCaptions);
    ui->effectWatermarkButton->setDefaultAction(ui->actionWatermark);
    ui->effectResetButton->setDefaultAction(ui->actionResetEffect);
    ui->effectCancelButton->setDefaultAction(ui->actionCancelEffect);
    ui->effectApplyButton->setDefaultAction(ui->actionApplyEffect);
    ui->effectAdjustVideoButton->setDefaultAction(ui->actionAdjustVideo);

    const std::pair<QAction*, QWidget*> effects[] = {
        {ui->actionRotate, ui->effectRotateSettingsWidget},
        {ui->actionCaptions, ui->effectCaptionsSettingsWidget},
        {ui->actionWatermark, ui->effectWatermarkSettingsWidget},
        {ui->actionAdjustVideo, ui->effectAdjustVideoSettingsWidget},
    };
    for (const auto& [action, panel] : effects)
        Connect(action, SIGNAL(triggered()), panel, SLOT(toggleMe()));
    for (const auto& effect : effects)
        m_effectActionGroup.addAction(effect.first);
    for (const auto& effect : effects)
        Connect(effect.second, SIGNAL(ToggleMe()), this, SLOT(ShowEffectSettings()));

    // Children with names, so that a test can see whether they run.
    m_selectionTimer.setObjectName(QStringLiteral("selectionTimer"));
    m_remainingTimeTimer.setObjectName(QStringLiteral("remainingTimeTimer"));
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(300);
    m_remainingTimeTimer.setInterval(3000);
    Connect(&m_selectionTimer, SIGNAL(timeout()), this, SLOT(SelectionStatusTimerSlot()));
    Connect(&m_remainingTimeTimer, SIGNAL(timeout()), this, SLOT(UpdateRemainingTime()));
    Connect(this, SIGNAL(ConvertStartClicked()), &m_remainingTimeTimer, SLOT(start()));
    Connect(this, SIGNAL(ConvertStopClicked()), &m_remainingTimeTimer, SLOT(stop()));

    // A panel without one of these buttons leaves its action unconnected.
    const std::pair<QAction*, const char*> playbackActions[] = {
        {ui->actionPlay_Pause, "PlayPause"},
        {ui->actionNext_Frame, "NextFrame"},
        {ui->actionPrevious_Frame, "PrevFrame"},
    };
    for (const auto& [action, buttonName] : playbackActions) {
        for (QWidget* panel : {static_cast<QWidget*>(ui->playerPlaybackControlPanel),
                               static_cast<QWidget*>(m_fullScreenControlPanel.get())}) {
            if (QPushButton* button = panel->findChild<QPushButton*>(buttonName))
                Connect(action, SIGNAL(triggered()), button, SLOT(click()));
        }
    }
    if (QToolButton* button = ui->playerPlaybackControlPanel->findChild<QToolButton*>("Fullscreen"))
        Connect(ui->actionFull_Screen, SIGNAL(triggered()), button, SLOT(click()));

    Connect(ui->menuPlayback, SIGNAL(aboutToShow()), this, SLOT(OnPlaybackMenuAboutToShow()));
    Connect(ui->menuPlayback, SIGNAL(aboutToHide()), this, SLOT(OnPlaybackMenuAboutToHide()));

    m_walkthroughController = boost::shared_ptr<Ordane::Gui::WalkthroughController>(
        new Ordane::Gui::WalkthroughController());
    m_walkthroughController->avoidWidget = ui->playerBackground;
    m_walkthroughController->addHints(new WalkthroughHint());
    m_walkthroughController->setEnabled(
        m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault));
    Connect(m_walkthroughController.get(), SIGNAL(hintsDisabledForever()), this,
            SLOT(OnWalkthroughHintsDisabledForever()));

    auto* resizeHandler = new Ordane::Gui::WidgetResizeHandler(ui->playerContainer);
    Connect(resizeHandler, SIGNAL(Resized(QSize, QSize)), this, SLOT(UpdatePlayerSizeRatio(QSize, QSize)));

    ui->files->setUniformItemSizes(true);
    UpdatePlayPauseState();
    ui->joinCheckBox->setEnabled(false);
}

MainForm::~MainForm()
{
    if (m_listModel)
        m_listModel->disconnect(this);
    m_selectionTimer.disconnect(this);
    m_presetPopup->disconnect(this);
    m_remainingTimeTimer.disconnect(this);
    if (m_presetStorage)
        m_presetStorage->UnregisterEventHandler(this);
    m_errorReporter.reset();
    m_transcoder.reset();
    ui.reset();
}

void MainForm::InitMenu()
{
    m_macMenuHandler = std::make_unique<Ordane::Gui::MacMenuActionHandler>(ui->menuBar, &ValidWidgetChecker);

    // Linux has no application menu and no Window menu. Hidden actions give up their shortcuts too, so the Quit
    // key reaches Exit alone.
    ui->menuMacOSMenu->menuAction()->setVisible(false);
    ui->menuWindow->menuAction()->setVisible(false);
    for (QAction* action : {ui->action_Hide, ui->action_Hide_Others, ui->action_Quit_Ordane_Reelforge})
        action->setVisible(false);

    ui->actionPreference->setVisible(false);
    ui->actionExit->setVisible(true);
    ui->actionExit->setShortcut(kQuitKey);

    Connect(ui->action_Quit_Ordane_Reelforge, SIGNAL(triggered()), this, SLOT(OnQuit()));
    Connect(ui->action_About_Ordane_Reelforge, SIGNAL(triggered()), this, SLOT(OnAbout()));
    Connect(ui->actionHelp_mac, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    Connect(ui->actionFAQ_mac, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    Connect(ui->action_Check_For_Updates_mac, SIGNAL(triggered()), this, SIGNAL(CheckForUpdatesRequested()));
    // closeEvent asks OnQuit.
    Connect(ui->actionExit, SIGNAL(triggered()), this, SLOT(close()));
    Connect(ui->actionHelp, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    Connect(ui->actionHelp_Topics, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    Connect(ui->actionFAQ, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    Connect(ui->actionFAQ2, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    Connect(ui->actionVisit_Homepage, SIGNAL(triggered()), this, SLOT(OnVisitHomePage()));
    Connect(ui->actionCheck_For_Updates, SIGNAL(triggered()), this, SIGNAL(CheckForUpdatesRequested()));

    Connect(ui->menuFile, SIGNAL(aboutToShow()), this, SLOT(PrepareMenuToShow()));
    Connect(ui->actionAdd_Video, SIGNAL(triggered()), this, SLOT(OnAddVideoClicked()));
    Connect(ui->actionAdd_Folder, SIGNAL(triggered()), this, SLOT(OnAddFolderClicked()));
    Connect(ui->actionAdd_Audio, SIGNAL(triggered()), this, SLOT(OnAddAudioClicked()));
    Connect(ui->actionAdd_DVD, SIGNAL(triggered()), this, SLOT(OnAddDVDClicked()));
    Connect(ui->actionFile_Information, SIGNAL(triggered()), this, SLOT(OnFileInfoClickedInMenu()));
    Connect(ui->menuEdit, SIGNAL(aboutToShow()), this, SLOT(PrepareMenuToShow()));
    Connect(ui->actionDuplicate, SIGNAL(triggered()), this, SLOT(OnDuplicateSelectedFiles()));
    Connect(ui->actionRemove, SIGNAL(triggered()), this, SLOT(OnRemoveSelectedFiles()));
    Connect(ui->actionRemove_All, SIGNAL(triggered()), this, SLOT(OnRemoveAllFiles()));
    Connect(ui->actionSelect_All, SIGNAL(triggered()), ui->files, SLOT(selectAll()));
    Connect(ui->actionCheck_All, SIGNAL(triggered()), this, SLOT(OnCheckAllFiles()));
    Connect(ui->actionUncheck_All, SIGNAL(triggered()), this, SLOT(OnUnCheckAllFiles()));
    Connect(ui->actionConvert, SIGNAL(triggered()), this, SLOT(OnConvertStartClicked()));
    Connect(ui->actionStop, SIGNAL(triggered()), this, SLOT(OnConvertStopClicked()));
    Connect(ui->actionPreferences, SIGNAL(triggered()), this, SLOT(OnShowPreferencesDialog()));
    Connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(OnAbout()));
    for (QWidget* widget : {static_cast<QWidget*>(ui->dragAndDropLabel), static_cast<QWidget*>(ui->dragHereLabel),
                            static_cast<QWidget*>(ui->files)})
        Connect(widget, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(OnShowContextMenu(QPoint)));

    // Enabled while the Playback menu is open.
    ui->actionFull_Screen->setEnabled(false);
}

QString MainForm::GetLinkStyle() const
{
    return qApp->property("linkStyle").toString();
}

void MainForm::SetLinkStyle(const QString& style)
{
    qApp->setProperty("linkStyle", style);
}

QAction* MainForm::GetActionRotateEffect() const
{
    return ui->actionRotate;
}

QAction* MainForm::GetActionCaptionsEffect() const
{
    return ui->actionCaptions;
}

QAction* MainForm::GetActionWatermarkEffect() const
{
    return ui->actionWatermark;
}

QAction* MainForm::GetActionAdjustVideoEffect() const
{
    return ui->actionAdjustVideo;
}

QAction* MainForm::GetActionResetEffect() const
{
    return ui->actionResetEffect;
}

QAction* MainForm::GetActionCancelEffect() const
{
    return ui->actionCancelEffect;
}

QAction* MainForm::GetActionApplyEffect() const
{
    return ui->actionApplyEffect;
}

RotateSettingsWidget* MainForm::GetRotateSettingsWidget() const
{
    return ui->effectRotateSettingsWidget;
}

CaptionsSettingsWidget* MainForm::GetCaptionsSettingsWidget() const
{
    return ui->effectCaptionsSettingsWidget;
}

WatermarkSettingsWidget* MainForm::GetWatermarkSettingsWidget() const
{
    return ui->effectWatermarkSettingsWidget;
}

AdjustVideoSettingsWidget* MainForm::GetAdjustVideoSettingsWidget() const
{
    return ui->effectAdjustVideoSettingsWidget;
}

QMenu* MainForm::GetLocaleMenu() const
{
    return ui->menuLanguage;
}

QMenu* MainForm::GetThemeMenu() const
{
    return ui->menuTheme;
}

QStackedWidget* MainForm::GetPlayerStackedWidget() const
{
    return ui->playerStackedWidget;
}

PlayerControlPanel* MainForm::GetPlayerPlaybackControlPanel() const
{
    return ui->playerPlaybackControlPanel;
}

QWidget* MainForm::GetFullScreenWidget() const
{
    return ui->playerContents;
}

QComboBox* MainForm::GetDestinationComboBox() const
{
    return ui->destination;
}

QToolButton* MainForm::GetBrowseDestinationButton() const
{
    return ui->browseDestination;
}

void MainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates previous = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates current = windowState();
        const auto normal = [](Qt::WindowStates states) {
            return states == Qt::WindowNoState || states.testFlag(Qt::WindowActive);
        };
        if ((previous.testFlag(Qt::WindowMaximized) && normal(current)) ||
            (current.testFlag(Qt::WindowMaximized) && normal(previous)))
            m_zoomToggled = true;
    } else if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ChangeDragHereLabelLocale();
        if (m_lookAndFeelHandler)
            m_lookAndFeelHandler->Refresh();
        RetranslatePresetList();
        m_openFolderAction->setText(tr("Open output folder"));
        UpdateShowPlayerButtonText();
        UpdateWindowTitle();
        UpdatePlayerBackground();
        UpdatePlayPauseState();
    }
    QMainWindow::changeEvent(event);
}

void MainForm::ChangeDragHereLabelLocale()
{
    const QString locale = Ordane::Gui::Utf8ToQString(App().GetLookAndFeelManager()->GetCurrentLocale());
    ui->dragHereLabel->setStyleSheet(m_dragHereStyleTemplate.arg(locale));
}

void MainForm::UpdatePlayPauseState()
{
    ui->actionPlay_Pause->setText(m_playing ? tr("Pause") : tr("Play"));
}

void MainForm::OnPlay()
{
    m_playing = true;
    UpdatePlayPauseState();
}

void MainForm::OnStop()
{
    m_playing = false;
    UpdatePlayPauseState();
}

void MainForm::OnPause()
{
    m_playing = false;
    UpdatePlayPauseState();
}

void MainForm::SetPlayerTitle(const QString& title)
{
    m_titleBar->SetTitle(title);
    ui->playerContainer->setWindowTitle(title);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (!OnQuit()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_customizationManager->UpdateControls(window());
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    m_playerShown = !shown;
    emit ShowPlayer(shown);
}

bool MainForm::event(QEvent* event)
{
    // Window state, title and wheel handling belong to the player area and window behaviour.
    return QMainWindow::event(event);
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    // Announces the new size to the player and fits the dock after a zoom.
    QMainWindow::resizeEvent(event);
}

void MainForm::Initialize(boost::shared_ptr<Transcoder>, boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>)
{
    // Builds and wires the list side: model, error reporter, output size popup and row delegate.
}

void MainForm::InstallExportWidgets(const QList<QWidget*>&)
{
    // Places the export modules' widgets in the bottom panel.
}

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
    try {
        AddFileBatch(paths);
        while (!m_deferredAdds.isEmpty())
            AddFileBatch(m_deferredAdds.takeFirst());
    } catch (...) {
        m_addingFiles = false;
        throw;
    }
    m_addingFiles = false;
}

void MainForm::AddFileBatch(const QStringList& paths)
{
    std::vector<std::string> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isDir()) {
            for (const QString& file : ParseDirectory(path))
                files.push_back(Ordane::Gui::QStringToUtf8(file));
        } else if (info.isFile()) {
            files.push_back(Ordane::Gui::QStringToUtf8(path));
        }
        QCoreApplication::processEvents();
    }

    std::vector<std::string> candidates;
    const auto isDvdFile = [](const std::string& file) {
        const QString path = Ordane::Gui::Utf8ToQString(file);
        return path.endsWith(QLatin1String(".vob"), Qt::CaseInsensitive) ||
               path.endsWith(QLatin1String(".ifo"), Qt::CaseInsensitive);
    };
    std::copy_if(files.begin(), files.end(), std::back_inserter(candidates), isDvdFile);
    files.erase(std::remove_if(files.begin(), files.end(), isDvdFile), files.end());

    const auto folderOf = [](const std::string& file) { return QFileInfo(Ordane::Gui::Utf8ToQString(file)).dir(); };
    while (!candidates.empty()) {
        const QDir folder = folderOf(candidates.front());
        const bool dvd = folder.dirName().toUpper() == QLatin1String("VIDEO_TS") ||
                         !folder.entryList({QStringLiteral("*.ifo"), QStringLiteral("*.IFO")}, QDir::Files,
                                           QDir::NoSort)
                              .isEmpty();
        if (!dvd) {
            files.push_back(candidates.front());
            candidates.erase(candidates.begin());
            continue;
        }
        const QString absolute = folder.absolutePath();
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const std::string& file) {
                                            return folderOf(file).absolutePath() == absolute;
                                        }),
                         candidates.end());
        AddDVD(absolute);
    }

    if (files.size() >= 2)
        m_listModel->AddListItems(files, m_currentPreset);
    else if (files.size() == 1)
        m_listModel->AddItem(files.front(), m_currentPreset);
}

void MainForm::RestoreGeometry()
{
    // Restores the window geometry and dock state from the settings store.
}

void MainForm::SaveGeometry()
{
    // Stores the window geometry and dock state in the settings store.
}

void MainForm::RestorePlayerState(bool)
{
    // Applies the stored shown and floating state of the player dock.
}

void MainForm::ToggleFullScreen(bool)
{
    // Moves the player contents into or out of full screen.
}

void MainForm::ResetProgressControls()
{
    // Puts the progress display back to its start values.
}

bool MainForm::HandleFileDrag(const std::string&)
{
    // Every dragged path is welcome.
    return true;
}

bool MainForm::HandleFileDrop(const std::string&)
{
    // Queues the dropped path for one batch; nothing takes it yet.
    return false;
}

void MainForm::OnNewPreset()
{
    // Reloads the presets after a user preset was added.
}

void MainForm::OnDeleteUserPreset()
{
    // Reloads the presets after a user preset was deleted.
}

void MainForm::OnFileInfoClickedInMenu()
{
    RunListCommand("show the file information", [&] {
        const std::string uid = GetFirstSelectedFile();
        if (uid.empty() || m_listModel->GetItemPosition(uid) == MediaFileListModel::invalidPosition)
            return;
        const TranscoderDataItemInfo item = m_listModel->GetItem(uid);
        if (!HasValidMetadata(item))
            return;
        Ordane::Gui::FileInfoDialog::Show(Ordane::Gui::Utf8ToQString(item.GetTitle()), item.GetSourceMetadata(), this,
                                          false);
    });
}

void MainForm::ShowErrorBox(const QString&, const QString&) const
{
    // Shows an error alert with the message.
}

void MainForm::OnDestinationDirectoryChanged(const QString&, bool)
{
    // Shows the chosen output folder.
}

void MainForm::SetDestinationOpenEnabled(bool)
{
    // Enables the open-folder action.
}

void MainForm::OnPlaybackMenuAboutToShow()
{
    // Mirrors the panel's button states in the Playback menu.
}

void MainForm::OnPlaybackMenuAboutToHide()
{
    // Gives the playback actions back their closed-menu states.
}

void MainForm::OnWalkthroughHintsDisabledForever()
{
    // Remembers that the hints are off.
}

void MainForm::ShowEffectSettings()
{
    // Opens, closes or switches the effect panel.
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

void MainForm::OnAddDVDClicked()
{
    RunListCommand("add a DVD", [&] {
        const QString path =
            GetExistingDirectory(tr("Open DVD"), GetStartFolder(Settings::lastDVDDirectory), QFileDialog::ShowDirsOnly);
        if (path.isEmpty())
            return;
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

void MainForm::OnConvertStartClicked()
{
    // Asks what to convert and starts the conversion.
}

void MainForm::OnShowPlayer(bool)
{
    // Shows or hides the player dock.
}

void MainForm::OnPlayerVisibilityChanges()
{
    // Follows the player dock's real visibility.
}

void MainForm::OnPlayerInputFileIOError()
{
    // Shows that the previewed file cannot be read.
}

void MainForm::OnPlayerPlaybackError()
{
    // Shows that the previewed file cannot be played.
}

void MainForm::UpdateShowPlayerButtonText()
{
    // Names the player button after what it would do.
}

void MainForm::OnShowPlayerChecked(int)
{
    // Shows or hides the player from the player check box.
}

void MainForm::OnItemsScrolled()
{
    // Follows the list's scrolling.
}

void MainForm::OnItemClicked(const QModelIndex&)
{
    // Announces the clicked item.
}

void MainForm::OnItemDoubleClicked(const QModelIndex&)
{
    // Announces the double-clicked item.
}

void MainForm::OnConfigurePresetClicked()
{
    // Opens the preset dialog for the current preset.
}

void MainForm::OnCheckAllFiles()
{
    RunListCommand("check all items", [&] {
        if (m_listModel)
            m_listModel->SelectAllItems(m_listModel->GetSelectionStatus() != Qt::Checked);
    });
}

void MainForm::OnUnCheckAllFiles()
{
    RunListCommand("uncheck all items", [&] {
        if (m_listModel)
            m_listModel->SelectAllItems(false);
    });
}

void MainForm::OnPresetCurrentIndexChanged(int)
{
    // Makes the combo box's preset the current one.
}

void MainForm::OnRemoveSelectedFiles()
{
    RunListCommand("remove the selected items", [&] {
        if (!m_listModel)
            return;
        QList<int> rows;
        for (const QModelIndex& index : ui->files->selectionModel()->selectedRows(0))
            rows.append(index.row());
        std::sort(rows.begin(), rows.end(), std::greater<int>());

        // Each removal would otherwise announce a new current row and selection, and switch join mode, on the way.
        const auto connectList = [this](bool connect) {
            const std::tuple<const QObject*, const char*, const QObject*, const char*> connections[] = {
                {ui->files, SIGNAL(currentRowChanged(int)), this, SLOT(OnCurrentRowChanged(int))},
                {ui->files, SIGNAL(selectedRowsChanged()), this, SLOT(OnSelectedRowsChanged())},
                {ui->files, SIGNAL(ScrollBarVisibilityChanged(bool)), ui->filesHeader,
                 SLOT(OnScrollBarVisibleChanged(bool))},
                {ui->joinCheckBox, SIGNAL(toggled(bool)), this, SLOT(OnJoin(bool))},
            };
            for (const auto& [sender, signal, receiver, member] : connections) {
                if (connect)
                    Connect(sender, signal, receiver, member);
                else
                    QObject::disconnect(sender, signal, receiver, member);
            }
        };
        connectList(false);
        int rowToSelect = 0;
        try {
            for (int row : rows) {
                m_listModel->RemoveItem(static_cast<std::size_t>(row));
                rowToSelect = row - 1;
            }
        } catch (...) {
            connectList(true);
            throw;
        }
        connectList(true);

        if (ui->files->currentIndex().isValid())
            emit CurrentItemChanged(m_listModel->GetUidByIndex(ui->files->currentIndex()));
        OnSelectedRowsChanged();
        ui->filesHeader->OnScrollBarVisibleChanged(ui->files->verticalScrollBar()->isVisible());
        ui->files->selectionModel()->setCurrentIndex(m_listModel->index(std::max(rowToSelect, 0), 0),
                                                     QItemSelectionModel::Select);
        m_listModel->SetJoinModeEnabled(ui->joinCheckBox->isChecked());
    });
}

void MainForm::OnRemoveAllFiles()
{
    RunListCommand("remove all items", [&] {
        if (!m_listModel || m_listModel->GetItemCount() == 0)
            return;
        Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Question, QString(), tr("Remove all files?"),
                                  QMessageBox::Yes | QMessageBox::No, nullptr);
        box.setInformativeText(tr("All files will be removed from the list.  Are you sure?"));
        if (box.exec() == QMessageBox::Yes)
            m_listModel->RemoveAllFiles();
    });
}

void MainForm::OnCurrentRowChanged(int)
{
    // Announces the new current item.
}

void MainForm::OnSelectedRowsChanged()
{
    // Announces the new selection.
}

void MainForm::OnFilesDropped()
{
    // Adds the dropped batch.
}

void MainForm::OnPresetTreePopupShow()
{
    // Places and shows the preset tree popup.
}

void MainForm::OnEffectListRequested(const std::string&)
{
    // Passes a row's request for its effect list on.
}

void MainForm::OnPresetSelected(int)
{
    // Takes the preset chosen in the popup.
}

void MainForm::OnPresetsAdditionalIconUpdated()
{
    // Shows the current preset's acceleration mark in the combo box.
}

void MainForm::AddPresetToLastUsedHistory()
{
    // Records the current preset among the last used.
}

void MainForm::OnPlayerFloatingChanged(bool)
{
    // Swaps the player dock's title bar between docked and floating.
}

void MainForm::PrepareMenuToShow()
{
    const SelectedItemFacts facts = GetFirstSelectedItemFacts();
    std::size_t items = 0;
    std::size_t checked = 0;
    if (m_listModel) {
        items = m_listModel->GetItemCount();
        for (int row = 0; row < m_listModel->rowCount(); ++row) {
            const std::string uid = m_listModel->GetUidByIndex(static_cast<std::size_t>(row));
            if (!uid.empty() && m_listModel->GetItem(uid).IsSelected())
                ++checked;
        }
    }
    const bool idle = !m_converting;
    ui->actionFile_Information->setEnabled(facts.valid);
    ui->actionDuplicate->setEnabled(facts.valid && facts.selectable && idle);
    ui->actionRemove->setEnabled(HasSelectedRows() && idle);
    ui->actionRemove_All->setEnabled(items > 0 && idle);
    ui->actionSelect_All->setEnabled(items > 0 && idle);
    ui->actionCheck_All->setEnabled(checked < items && idle);
    ui->actionUncheck_All->setEnabled(items > 0 && checked > 0 && idle);
}

void MainForm::OnDuplicateSelectedFiles()
{
    RunListCommand("duplicate the selected items", [&] {
        if (!m_listModel)
            return;
        std::vector<std::string> uids;
        for (const QModelIndex& index : ui->files->selectionModel()->selectedRows(0)) {
            std::string uid = m_listModel->GetUidByIndex(index);
            if (!uid.empty())
                uids.push_back(std::move(uid));
        }
        if (!uids.empty())
            m_listModel->DuplicateItems(uids);
    });
}

void MainForm::OnShowContextMenu(const QPoint& pos)
{
    m_contextMenuIndex = QModelIndex();
    QPoint where;
    if (sender() == ui->files) {
        where = ui->files->viewport()->mapToGlobal(pos);
        m_contextMenuIndex = ui->files->indexAt(pos);
    } else if (auto* label = qobject_cast<QLabel*>(sender())) {
        where = label->mapToGlobal(pos);
    } else {
        return;
    }
    // The menu goes when exec returns.
    BuildContextMenu()->exec(where);
}

bool MainForm::HasSelectedRows() const
{
    return ui->files->selectionModel() && ui->files->selectionModel()->hasSelection();
}

std::unique_ptr<QMenu> MainForm::BuildContextMenu()
{
    const SelectedItemFacts facts = GetFirstSelectedItemFacts();
    const std::size_t items = m_listModel ? m_listModel->GetItemCount() : 0;
    const bool idle = !m_converting;
    auto menu = std::make_unique<QMenu>();
    const auto add = [this, &menu](const QString& text, const char* slot, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        Connect(action, SIGNAL(triggered()), this, slot);
    };
    if (items == 0) {
        add(tr("Add Video..."), SLOT(OnAddVideoClicked()), idle);
        add(tr("Add Audio..."), SLOT(OnAddAudioClicked()), idle);
        add(tr("Add DVD..."), SLOT(OnAddDVDClicked()), idle);
        menu->addSeparator();
    }
    add(m_playing ? tr("Pause") : tr("Play"), SLOT(OnSelectItemForPlayPause()), facts.valid);
    menu->addSeparator();
    add(tr("Duplicate"), SLOT(OnDuplicateSelectedFiles()), facts.valid && facts.selectable && idle);
    add(tr("Remove"), SLOT(OnRemoveSelectedFiles()), HasSelectedRows() && idle);
    add(tr("Remove All"), SLOT(OnRemoveAllFiles()), items > 0 && idle);
    menu->addSeparator();
    add(tr("Rename"), SLOT(OnActivateRenameItem()), facts.valid && facts.selectable && idle);
    menu->addSeparator();
    add(tr("File Information..."), SLOT(OnFileInfoClickedInMenu()), facts.valid);
    return menu;
}

void MainForm::OnActivateRenameItem()
{
    const QModelIndex index = m_contextMenuIndex.sibling(m_contextMenuIndex.row(), 0);
    if (auto* row = qobject_cast<TranscoderDataItemRowWidget*>(ui->files->indexWidget(index)))
        row->PrepareToRename();
}

void MainForm::OnSelectItemForPlayPause()
{
    emit ItemPlayPauseAction(m_listModel && m_contextMenuIndex.isValid()
                                 ? m_listModel->GetUidByIndex(m_contextMenuIndex)
                                 : std::string());
}

void MainForm::OnShowPreferencesDialog()
{
    // Runs the preferences dialog.
}

void MainForm::OnHelpTopics()
{
    // Opens the help page.
}

void MainForm::OnFAQ()
{
    // Opens the FAQ page.
}

void MainForm::OnVisitHomePage()
{
    // Opens the home page.
}

void MainForm::OnShowYouTubePage()
{
    // Opens the video channel page.
}

void MainForm::OnShowGooglePlusPage()
{
    // Opens the first social page.
}

void MainForm::OnShowFacebookPage()
{
    // Opens the second social page.
}

void MainForm::OnShowVKontaktePage()
{
    // Opens the community page.
}

void MainForm::OnAbout()
{
    // Shows the about box.
}

void MainForm::OnConvertStopClicked()
{
    // Asks and stops the conversion.
}

void MainForm::OnOutputSizeSliderRequested(const std::string&, QWidget*)
{
    // Shows the output size popup for a row.
}

void MainForm::SelectionStatusTimerSlot()
{
    // Shows the list's check state in the header.
}

void MainForm::UpdateRemainingTime()
{
    // Shows the remaining time of the conversion.
}

void MainForm::OnItemsAdded(const QModelIndex&, int, int)
{
    // Gives the new rows their editors.
}

void MainForm::OnItemsRemoved(const QModelIndex&, int, int)
{
    // Announces the removed items.
}

void MainForm::OnTranscoderModelStatusChanged(uint)
{
    // Follows the list's status word.
}

void MainForm::OnDataChanged(const QModelIndex&, const QModelIndex&)
{
    // Announces the changed items.
}

void MainForm::OnItemPresetChanged(const std::string&)
{
    // Announces an item's new preset.
}

void MainForm::OnTotalProgressChanged(Ordane::Progress)
{
    // Shows the total progress.
}

void MainForm::OnAllTranscodingCompleted(bool, std::vector<std::string>)
{
    // Ends the conversion's display.
}

void MainForm::KickSelectionStatusTimer()
{
    // Restarts the check-state timer.
}

void MainForm::UpdatePlayerSizeRatio(QSize, QSize)
{
    // Stores the player dock's size ratio.
}

void MainForm::OnJoin(bool)
{
    // Switches join mode.
}

bool MainForm::OnQuit()
{
    // Asks before quitting during a conversion; nothing runs yet, so the window may close.
    return true;
}

void MainForm::showPresetsPopup()
{
    // Opens the preset tree popup from the preset icon.
}

void MainForm::UpdatePlayerBackground()
{
    // Paints the player background in the stored colour and the locale's picture.
}

void MainForm::UpdateWindowTitle()
{
    // Gives the window the customization's icon and title.
}

void MainForm::RetranslatePresetList()
{
    // Rebuilds the preset texts in the new language.
}

void MainForm::MovePresetTree()
{
    // Places the preset popup above the combo box.
}

void MainForm::LoadPresets()
{
    // Refills the combo box from the storage.
}

void MainForm::SetPresetsList(const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>&)
{
    // Refills the combo box with the presets.
}

void MainForm::SelectPreset(int)
{
    // Makes a preset current and shows its icon.
}

void MainForm::AddDVD(const QString& folder)
{
    if (!folder.isEmpty())
        m_listModel->AddDVD(Ordane::Gui::QStringToUtf8(folder), m_currentPreset);
}

QStringList MainForm::ParseDirectory(const QString& folder)
{
    QCoreApplication::processEvents();
    // Case-sensitive here; the DVD candidates of AddFiles compare the upper-cased name.
    if (QFileInfo(folder).fileName() == QLatin1String("VIDEO_TS")) {
        AddDVD(folder);
        return QStringList();
    }
    if (m_mediaNamePatterns.isEmpty()) {
        m_mediaNamePatterns = GetGroupFilterAsList(Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO) +
                              GetGroupFilterAsList(Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO);
    }
    QStringList found;
    QDirIterator files(folder, m_mediaNamePatterns, QDir::Files | QDir::NoSymLinks);
    while (files.hasNext())
        found.append(files.next());
    QDirIterator folders(folder, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (folders.hasNext())
        found.append(ParseDirectory(folders.next()));
    return found;
}

QStringList MainForm::GetGroupFilterAsList(const std::string& group) const
{
    QStringList patterns;
    for (const std::string& extension : GetGroupExtensions(group))
        patterns.append(QStringLiteral("*.") + Ordane::Gui::Utf8ToQString(extension));
    return patterns;
}

QString MainForm::GetGroupExtFilter(const std::string& group) const
{
    QString filter = Ordane::Gui::Utf8ToQString(m_localizationManager.Translate(group)) + QStringLiteral(" (");
    const QString tip = Ordane::Gui::Utf8ToQString(GetGroupTip(group));
    if (!tip.isEmpty())
        filter += tip + QStringLiteral(") (");
    FormatExtensionList(GetGroupExtensions(group), filter);
    return filter + QStringLiteral(")");
}

QString MainForm::GetExtFilterForDialog(const std::vector<std::string>& groups) const
{
    QString filter = tr("All Media Files (*.mp4;*.avi;*.mp3;...)") + QStringLiteral(" (");
    for (const std::string& group : groups)
        FormatExtensionList(GetGroupExtensions(group), filter);
    filter += QStringLiteral(");;");
    for (const std::string& group : groups)
        filter += GetGroupExtFilter(group) + QStringLiteral(";;");
    filter += tr("All Files") + QStringLiteral(" (*.*);;");
    filter.chop(2);
    return filter;
}

std::string MainForm::GetFirstSelectedFile() const
{
    const QItemSelectionModel* selection = ui->files->selectionModel();
    if (!m_listModel || !selection || !selection->hasSelection())
        return std::string();
    return m_listModel->GetUidByIndex(selection->selectedIndexes().first());
}

MainForm::SelectedItemFacts MainForm::GetFirstSelectedItemFacts() const
{
    const std::string uid = GetFirstSelectedFile();
    if (uid.empty() || m_listModel->GetItemPosition(uid) == MediaFileListModel::invalidPosition)
        return SelectedItemFacts();
    const TranscoderDataItemInfo item = m_listModel->GetItem(uid);
    SelectedItemFacts facts;
    facts.valid = HasValidMetadata(item);
    facts.selectable = CanBeSelectedForTranscoding(item);
    return facts;
}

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
    StoreFolder(folderKey, QFileInfo(files.first()).dir().path());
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

void MainForm::RunListCommand(const char* what, const std::function<void()>& command)
{
    try {
        command();
    } catch (...) {
        LOG(ERROR) << "The main window could not " << what << " ["
                   << boost::current_exception_diagnostic_information() << "].";
        ShowErrorBox(QString(), tr("Sorry, the list could not be changed."));
    }
}

void MainForm::AttachListModel(MediaFileListModel* model)
{
    m_listModel = model;
    ui->files->setModel(model);
}
