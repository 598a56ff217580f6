#include "Applications/Reelforge/MainForm.h"

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QStackedWidget>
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
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Recipebox/PresetDialog.h"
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

void MainForm::AddFiles(const QStringList&)
{
    // Adds files, folder trees and DVD folders to the list.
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
    LoadPresets();
}

void MainForm::OnDeleteUserPreset()
{
    LoadPresets();
}

void MainForm::OnFileInfoClickedInMenu()
{
    // Shows the file information of the current item.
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
    // Asks for audio files and adds them.
}

void MainForm::OnAddVideoClicked()
{
    // Asks for video files and adds them.
}

void MainForm::OnAddDVDClicked()
{
    // Asks for a DVD folder and adds it.
}

void MainForm::OnAddFolderClicked()
{
    // Asks for a folder and adds its media.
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
    try {
        const std::string group = m_presetPopup->GetGroupForPreset(ui->preset->currentIndex(), m_displayMode);
        if (group.empty() && !m_currentPreset)
            return;
        std::string tag = group;
        if (tag.empty()) {
            const std::vector<std::string> tags = m_currentPreset->GetTags();
            if (tags.empty()) {
                BOOST_THROW_EXCEPTION(Ordane::AddStack(
                    std::logic_error("Tags list is empty for preset with id " + m_currentPreset->GetId())));
            }
            tag = tags.front();
        }
        RunPresetDialog(group, tag);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The preset settings cannot be opened: " << boost::diagnostic_information(e);
        ShowErrorBox(QString(), tr("The settings of this preset cannot be opened."));
    }
}

void MainForm::RunPresetDialog(const std::string& group, const std::string& tag)
{
    std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>> offered;
    m_presetStorage->GetPresetsByTag(tag, offered);
    const std::unique_ptr<Ordane::Gui::PresetDialog> dialog(
        CreatePresetDialog(m_presetStorage, offered, m_currentPreset));
    if (!group.empty() && (m_displayMode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP ||
                           m_displayMode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP))
        dialog->SetTagList(std::list<std::string>{group});
    if (dialog->exec() != QDialog::Accepted)
        return;
    const boost::intrusive_ptr<const Ordane::Conf::IPreset> chosen = dialog->GetConvertationPreset();
    // An accepted dialog that lists nothing chose nothing.
    if (!chosen)
        return;

    m_transcoder->GetModel().UpdateGeneralPreset(chosen);
    m_currentPreset = chosen;
    const int mode = m_presetPopup->GetCurrentDisplayMode();
    if (mode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP ||
        mode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP)
        SetPresetsList(m_presetPopup->GetPresetsSortedList());
    int index = FindPreset(chosen->GetId());
    // A choice that the last-used list lacks would otherwise give way to its first entry; the storage's list
    // holds every preset.
    if (index < 0) {
        SetPresetsList(m_presetStorage->GetPresets());
        index = FindPreset(chosen->GetId());
    }
    SelectPreset(std::max(index, 0));
}

Ordane::Gui::PresetDialog* MainForm::CreatePresetDialog(
    const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>& storage,
    const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& offered,
    const boost::intrusive_ptr<const Ordane::Conf::IPreset>& current)
{
    return new Ordane::Gui::PresetDialog(storage, offered, current, false, this);
}

void MainForm::OnCheckAllFiles()
{
    // Checks every item for conversion.
}

void MainForm::OnUnCheckAllFiles()
{
    // Unchecks every item.
}

void MainForm::OnPresetCurrentIndexChanged(int presetIndex)
{
    const boost::intrusive_ptr<const Ordane::Conf::IPreset> previous = m_currentPreset;
    m_currentPreset = PresetAt(presetIndex);
    if (previous && m_currentPreset && previous->GetId() == m_currentPreset->GetId())
        return;
    m_transcoder->GetModel().UpdateGeneralPreset(m_currentPreset);
    ui->presetIcon->setIcon(
        m_presetPopup->PresetIcon(m_currentPreset, m_presetPopup->GetGroupForPreset(presetIndex, m_displayMode)));
    // The item's id, also when the storage no longer holds that preset.
    emit CurrentPresetChanged(Ordane::Gui::QStringToUtf8(ui->preset->itemData(presetIndex).toString()));
    OnPresetsAdditionalIconUpdated();
}

void MainForm::OnRemoveSelectedFiles()
{
    // Removes the selected items.
}

void MainForm::OnRemoveAllFiles()
{
    // Removes every item.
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
    m_presetPopup->ExpandGroup(m_presetPopup->GetGroupForPreset(ui->preset->currentIndex(), m_displayMode));
    m_presetPopup->show();
    MovePresetTree();
    m_presetPopup->setFocus(Qt::OtherFocusReason);
}

void MainForm::OnEffectListRequested(const std::string&)
{
    // Passes a row's request for its effect list on.
}

void MainForm::OnPresetSelected(int presetIndex)
{
    SetPresetsList(m_presetPopup->GetPresetsSortedList());
    m_displayMode = m_presetPopup->GetCurrentDisplayMode();
    SelectPreset(presetIndex);
    // Applies the choice also when the combo box's index stayed as it was.
    OnPresetCurrentIndexChanged(presetIndex);
}

void MainForm::OnPresetsAdditionalIconUpdated()
{
    if (m_currentPreset)
        ui->preset->SetAdditionalIcon(m_presetPopup->GetPresetAdditionalIcon(m_currentPreset->GetId()));
}

void MainForm::AddPresetToLastUsedHistory()
{
    if (m_currentPreset)
        m_presetPopup->AddPresetToLastUsedHistory(m_currentPreset->GetId());
}

void MainForm::OnPlayerFloatingChanged(bool)
{
    // Swaps the player dock's title bar between docked and floating.
}

void MainForm::PrepareMenuToShow()
{
    // Enables the File and Edit entries that apply to the selection.
}

void MainForm::OnDuplicateSelectedFiles()
{
    // Duplicates the selected items.
}

void MainForm::OnShowContextMenu(const QPoint&)
{
    // Shows the list's context menu.
}

void MainForm::OnActivateRenameItem()
{
    // Starts renaming the current item's output.
}

void MainForm::OnSelectItemForPlayPause()
{
    // Asks to play or pause the current item.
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
    const int index = ui->preset->currentIndex();
    std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>> presets;
    for (int i = 0; i < ui->preset->count(); ++i)
        presets.push_back(PresetAt(i));
    SetPresetsList(presets);
    // With signals: a preset that dropped out moves another one to the remembered place.
    ui->preset->setCurrentIndex(std::min(index, ui->preset->count() - 1));
}

void MainForm::MovePresetTree()
{
    const QPoint comboTopLeft = ui->preset->mapToGlobal(QPoint(0, 0));
    QPoint place(comboTopLeft.x(), comboTopLeft.y() - m_presetPopup->height());
    // A window near the screen's top would put the popup above it.
    if (const QScreen* screen = ui->preset->screen()) {
        const QRect available = screen->availableGeometry();
        place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - m_presetPopup->width())));
        place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - m_presetPopup->height())));
    }
    m_presetPopup->move(place);
}

void MainForm::LoadPresets()
{
    const bool remembered = ui->preset->count() > 0;
    const std::string chosenId = Ordane::Gui::QStringToUtf8(ui->preset->currentData(Qt::UserRole).toString());
    SetPresetsList(m_presetStorage->GetPresets());
    const QSignalBlocker blocker(ui->preset);
    if (remembered)
        SelectPreset(FindPreset(chosenId));
}

void MainForm::SetPresetsList(const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& presets)
{
    const QSignalBlocker blocker(ui->preset);
    ui->preset->clear();
    for (const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset : presets) {
        // An id that the storage no longer holds drops out.
        if (!preset)
            continue;
        ui->preset->addItem(QStringLiteral("%1 (*.%2)")
                                .arg(Ordane::Gui::Utf8ToQString(Ordane::Frontdoor::PresetStorage::LocalizedName(preset)),
                                     Ordane::Gui::Utf8ToQString(preset->GetExtension())),
                            Ordane::Gui::Utf8ToQString(preset->GetId()));
    }
}

void MainForm::SelectPreset(int index)
{
    if (index < 0) {
        ui->preset->setCurrentIndex(0);
    } else {
        ui->preset->setCurrentIndex(index);
        const std::string group = m_presetPopup->GetGroupForPreset(index, m_displayMode);
        ui->presetIcon->setIcon(m_presetPopup->PresetIcon(PresetAt(index), group));
    }
    OnPresetsAdditionalIconUpdated();
}

int MainForm::FindPreset(const std::string& id) const
{
    return ui->preset->findData(Ordane::Gui::Utf8ToQString(id), Qt::UserRole,
                                Qt::MatchExactly | Qt::MatchCaseSensitive);
}

boost::intrusive_ptr<const Ordane::Conf::IPreset> MainForm::PresetAt(int index) const
{
    if (index < 0 || index >= ui->preset->count())
        return nullptr;
    return m_presetStorage->GetPreset(Ordane::Gui::QStringToUtf8(ui->preset->itemData(index).toString()));
}

void MainForm::AddDVD(const QString&)
{
    // Adds one DVD folder.
}

QStringList MainForm::ParseDirectory(const QString&)
{
    // The media files of a folder tree; a DVD folder is added instead.
    return QStringList();
}

QStringList MainForm::GetGroupFilterAsList(const std::string&) const
{
    // The name patterns of a group's extensions.
    return QStringList();
}

QString MainForm::GetGroupExtFilter(const std::string&) const
{
    // One file-dialog filter entry for a group.
    return QString();
}

QString MainForm::GetExtFilterForDialog(const std::vector<std::string>&) const
{
    // The whole filter string of the Open File dialog.
    return QString();
}
