#include "Applications/Reelforge/Window/MainForm.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <tuple>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Recipebox/PresetDialog.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "ui_MainForm.h"

using Ordane::Gui::Application;
using Ordane::Gui::CheckConnection;
using Links = Ordane::Gui::ILinksManager;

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

const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// Elapsed and remaining seconds as the progress labels show them; the engine should report no negative time, and
// one that slips through shows as none.
QString TimeText(long long seconds)
{
    return Ordane::Gui::DurationInSecondsToString(static_cast<long>(std::max(seconds, 0LL)), kTimeFormat);
}

// Removals asked for while the list is locked are refused; the lock is given back however the scope ends.
class ListLock {
public:
    explicit ListLock(MediaFileListModel& list) : m_list(list) { m_list.Lock(); }
    ~ListLock() { m_list.Unlock(); }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

private:
    MediaFileListModel& m_list;
};

// Without bypassing the window manager, so that the full-screen player keeps the keyboard (Esc, the hotkeys).
const Qt::WindowFlags kFullScreenFlags = Qt::FramelessWindowHint;
const int kEffectPanelAnimationMs = 200;

// The window's slots run inside Qt's event handling, which no exception may cross.
bool Guarded(const char* what, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (...) {
        LOG(ERROR) << "The main window could not " << what << " [" << boost::current_exception_diagnostic_information()
                   << "].";
        return false;
    }
}

// The stored rectangle moved into the available area of the screen that holds most of it (the primary screen when
// none does), so that a removed monitor does not leave the window off screen; never below the minimum size.
QRect FitOnScreens(const QRect& rect, const QSize& minimum)
{
    QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(rect);
        const long long area = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best)
        return rect;
    const QRect available = best->availableGeometry();
    const QSize size = rect.size().boundedTo(available.size()).expandedTo(minimum);
    const auto place = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return QRect(place(rect.x(), size.width(), available.x(), available.width()),
                 place(rect.y(), size.height(), available.y(), available.height()), size.width(), size.height());
}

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
    // Shown once a preferences dialog can be built.
    ui->actionPreferences->setVisible(false);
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

void MainForm::setVisible(bool visible)
{
    m_windowShowing = visible && !isVisible();
    QMainWindow::setVisible(visible);
    m_windowShowing = false;
}

void MainForm::showEvent(QShowEvent* event)
{
    m_windowShowing = false;
    QMainWindow::showEvent(event);
    m_customizationManager->UpdateControls(window());
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    m_playerShown = !shown;
    emit ShowPlayer(shown);
}

bool MainForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        break;
    case QEvent::WindowTitleChange:
        UpdateWindowTitle();
        break;
    case QEvent::Wheel:
        if (auto* timeEdit = qobject_cast<Ordane::Gui::TimeEdit*>(focusWidget())) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (timeEdit->focusPolicy() != Qt::WheelFocus) {
                wheel->ignore();
                return true;
            }
            // Touchpads send zero deltas, which step nothing.
            const QPoint angle = wheel->angleDelta();
            const int delta = angle.y() != 0 ? angle.y() : angle.x();
            if (delta != 0)
                timeEdit->stepBy(delta > 0 ? 1 : -1);
            wheel->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    emit UpdateVideo();
    QMainWindow::resizeEvent(event);
    if (!m_zoomToggled)
        return;
    // Just maximized or restored: the player dock takes the stored ratio of that window state.
    QDockWidget* dock = ui->playerContainer;
    const QSize minimum = dock->minimumSize();
    const QSize maximum = dock->maximumSize();
    const bool maximized = isMaximized();
    const double fallback = maximized ? Settings::playerMaximizedSizeRatioDefault : Settings::playerSizeRatioDefault;
    double ratio = m_settings->GetDouble(maximized ? Settings::playerMaximizedSizeRatio : Settings::playerSizeRatio,
                                         fallback);
    if (!(ratio > 0))
        ratio = fallback;
    const int height = dock->height();
    // Limited before the conversion, so that a huge stored ratio cannot overflow.
    const double width = std::min(height * ratio, static_cast<double>(maximum.width()));
    const int fitted = std::max(static_cast<int>(width), minimum.width());
    dock->setMinimumSize(fitted, height);
    dock->setMaximumSize(fitted, height);
    QCoreApplication::processEvents();
    dock->setMinimumSize(minimum);
    dock->setMaximumSize(maximum);
    m_zoomToggled = false;
}

void MainForm::Initialize(boost::shared_ptr<Transcoder> transcoder,
                          boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage)
{
    m_transcoder = std::move(transcoder);
    m_presetStorage = std::move(storage);
    m_presetStorage->RegisterEventHandler(this);
    m_presetPopup->Initialize(m_presetStorage);

    TranscoderModel& model = m_transcoder->GetModel();
    m_listModel = new MediaFileListModel(model, m_presetStorage, this);
    m_errorReporter = std::make_unique<TranscoderModelGuiErrorReporter>(
        model, std::vector<Ordane::Proc::TranscodingErrors>{Ordane::Proc::ALL_DECODERS_DISABLED,
                                                            Ordane::Proc::ALL_ENCODERS_DISABLED});
    m_outputSizePopup = new OutputSizeSlider(model, m_presetStorage, this);
    m_outputSizePopup->setWindowFlags(Qt::Popup);
    m_outputSizePopup->hide();
    auto* delegate = new TranscoderDataItemDelegate(this);
    ui->files->setItemDelegate(delegate);

    // The removed rows' uids are gone once rowsRemoved arrives.
    CheckConnection(connect(m_listModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                            [this](const QModelIndex&, int first, int last) {
                                m_removedUids.clear();
                                for (int row = first; row <= last; ++row)
                                    m_removedUids.push_back(
                                        m_listModel->GetUidByIndex(static_cast<std::size_t>(row)));
                            }),
                    "the list's rowsAboutToBeRemoved to the window");
    Connect(m_listModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnItemsAdded(QModelIndex, int, int)));
    Connect(m_listModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
            SLOT(OnItemsRemoved(QModelIndex, int, int)));
    Connect(m_listModel, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this,
            SLOT(OnDataChanged(QModelIndex, QModelIndex)));
    Connect(m_listModel, SIGNAL(TranscoderModelStatusChanged(uint)), this, SLOT(OnTranscoderModelStatusChanged(uint)));
    Connect(m_listModel, SIGNAL(EffectListRequested(std::string)), this, SLOT(OnEffectListRequested(std::string)));
    Connect(m_listModel, SIGNAL(ItemPresetChanged(std::string)), this, SLOT(OnItemPresetChanged(std::string)));
    Connect(m_listModel, SIGNAL(TotalProgressChanged(Ordane::Progress)), this,
            SLOT(OnTotalProgressChanged(Ordane::Progress)));
    Connect(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), this,
            SLOT(OnAllTranscodingCompleted(bool, std::vector<std::string>)));
    Connect(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), &m_remainingTimeTimer,
            SLOT(stop()));
    Connect(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), this,
            SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)));
    Connect(m_listModel, SIGNAL(TranscodingTaskComplete(std::string)), this,
            SIGNAL(TranscodingTaskComplete(std::string)));
    Connect(ui->filesHeader, SIGNAL(SelectionChanged(bool)), m_listModel, SLOT(SelectAllItems(bool)));
    Connect(ui->filesHeader, SIGNAL(SelectionChanged(bool)), this, SLOT(KickSelectionStatusTimer()));
    Connect(ui->filesHeader, SIGNAL(RemoveAllClicked()), this, SLOT(OnRemoveAllFiles()));
    Connect(delegate, SIGNAL(OutputSizeSliderRequested(std::string, QWidget*)), this,
            SLOT(OnOutputSizeSliderRequested(std::string, QWidget*)));
    if (m_lookAndFeelHandler) {
        Connect(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), delegate, SIGNAL(ThemeChanged()));
        Connect(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), m_presetPopup, SLOT(Redraw()));
    }
    Connect(m_listModel, SIGNAL(Error(QString, QString)), this, SLOT(ShowErrorBox(QString, QString)));
    Connect(m_listModel, SIGNAL(ElementDropped(QModelIndex)), ui->files, SLOT(OnElementDropped(QModelIndex)));

    ui->files->setModel(m_listModel);
    ui->files->setSelectionBehavior(QAbstractItemView::SelectRows);

    LoadPresets();
    m_displayMode = Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_LAST_USED;
    const Ordane::Frontdoor::PresetList presets = m_presetPopup->GetPresetsSortedList();
    SetPresetsList(presets);
    m_displayMode = m_presetPopup->GetCurrentDisplayMode();
    const int last = static_cast<int>(presets.size()) - 1;
    SelectPreset(last);
    OnPresetCurrentIndexChanged(last);

    OnTranscoderModelStatusChanged(model.GetStatus());
    RestorePlayerState(true);
}

void MainForm::ArmErrorReporter()
{
    if (m_errorReporter)
        m_errorReporter->Arm();
}

void MainForm::DisarmErrorReporter()
{
    if (m_errorReporter)
        m_errorReporter->Disarm();
}

void MainForm::InstallExportWidgets(const QList<QWidget*>& widgets)
{
    int position = 0;
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        ui->ShareLayout->insertWidget(position++, widget);
    }
    ui->ShareLayout->insertStretch(position, 10);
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
    const QByteArray geometry =
        Ordane::Gui::VectorByteToQByteArray(m_settings->GetByteArray(Settings::appWindowGeometry));
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
        const int x = m_settings->GetInt(Settings::appWindowGeometryFixX, Settings::appWindowGeometryFixXDefault);
        const int y = m_settings->GetInt(Settings::appWindowGeometryFixY, Settings::appWindowGeometryFixYDefault);
        const int width = m_settings->GetInt(Settings::appWindowGeometryFixW, Settings::appWindowGeometryFixWDefault);
        const int height =
            m_settings->GetInt(Settings::appWindowGeometryFixH, Settings::appWindowGeometryFixHDefault);
        const bool maximized =
            m_settings->GetBool(Settings::appWindowGeometryFixMax, Settings::appWindowGeometryFixMaxDefault);
        if (width != 0 && height != 0) {
            setGeometry(FitOnScreens(QRect(x, y, width, height), minimumSize()));
            // Maximized when shown: the start-up shows the window once everything is connected to its first show.
            if (maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
    } else {
        adjustSize();
    }
    const QByteArray state = Ordane::Gui::VectorByteToQByteArray(m_settings->GetByteArray(Settings::appWindowState));
    if (!state.isEmpty())
        restoreState(state, 0);
}

void MainForm::SaveGeometry()
{
    m_settings->SetByteArray(Settings::appWindowGeometry, Ordane::Gui::QByteArrayToVectorByte(saveGeometry()));
    m_settings->SetByteArray(Settings::appWindowState, Ordane::Gui::QByteArrayToVectorByte(saveState(0)));
    const QRect normal = normalGeometry();
    m_settings->SetInt(Settings::appWindowGeometryFixX, normal.x());
    m_settings->SetInt(Settings::appWindowGeometryFixY, normal.y());
    m_settings->SetInt(Settings::appWindowGeometryFixW, normal.width());
    m_settings->SetInt(Settings::appWindowGeometryFixH, normal.height());
    m_settings->SetBool(Settings::appWindowGeometryFixMax, isMaximized());
    m_settings->SetBool(Settings::appPlayerWindowShown, m_playerShown);
    const bool floating = ui->playerContainer->isFloating();
    m_settings->SetBool(Settings::appPlayerWindowFloat, floating);
    if (floating) {
        const QRect dock = ui->playerContainer->normalGeometry();
        m_settings->SetInt(Settings::playerWindowX, dock.x());
        m_settings->SetInt(Settings::playerWindowY, dock.y());
        m_settings->SetInt(Settings::playerWindowWidth, dock.width());
        m_settings->SetInt(Settings::playerWindowHeight, dock.height());
    }
}

void MainForm::RestorePlayerState(bool restoreFloating)
{
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    m_playerShown = !shown;
    emit ShowPlayer(shown);
    if (!restoreFloating || !m_settings->GetBool(Settings::appPlayerWindowFloat, Settings::appPlayerWindowFloatDefault))
        return;
    const QRect stored(m_settings->GetInt(Settings::playerWindowX, -1), m_settings->GetInt(Settings::playerWindowY, -1),
                       m_settings->GetInt(Settings::playerWindowWidth, -1),
                       m_settings->GetInt(Settings::playerWindowHeight, -1));
    // The unset -1 counts as no size: the dock stays docked.
    if (stored.width() <= 0 || stored.height() <= 0)
        return;
    ui->playerContainer->setFloating(true);
    // A rectangle stored on a monitor that is gone would float the player off screen.
    ui->playerContainer->setGeometry(FitOnScreens(stored, ui->playerContainer->minimumSize()));
}

void MainForm::ToggleFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    // Hiding the dock for full screen is no change of the player's shown state.
    ui->playerContainer->blockSignals(true);
    QWidget* contents = ui->playerContents;
    if (fullScreen) {
        ui->playerPlaybackControlPanel->hide();
        ui->fakeLine->show();
        const QPoint position = ui->playerContainer->isFloating() ? ui->playerContainer->pos() : pos();
        contents->setParent(nullptr);
        contents->move(position);
        contents->setWindowFlags(contents->windowFlags() | kFullScreenFlags);
        contents->installEventFilter(this);
        contents->showFullScreen();
        ui->playerContainer->hide();
        hide();
        ui->showPlayer->setEnabled(false);
    } else {
        contents->removeEventFilter(this);
        contents->setWindowState(contents->windowState() & ~Qt::WindowFullScreen);
        ui->playerPlaybackControlPanel->show();
        ui->fakeLine->hide();
        ui->playerContainer->setWidget(contents);
        contents->setWindowFlags(contents->windowFlags() & ~kFullScreenFlags);
        // Changing the flags hides a widget.
        contents->show();
        ui->playerContainer->show();
        show();
        ui->showPlayer->setEnabled(true);
    }
    MoveFullScreenAction(fullScreen);
    m_fullScreen = fullScreen;
    ui->playerContainer->blockSignals(false);
}

void MainForm::MoveFullScreenAction(bool fullScreen)
{
    QToolButton* docked = ui->playerPlaybackControlPanel->findChild<QToolButton*>(QStringLiteral("Fullscreen"));
    QToolButton* full = m_fullScreenControlPanel->findChild<QToolButton*>(QStringLiteral("Fullscreen"));
    QToolButton* to = fullScreen ? full : docked;
    QToolButton* from = fullScreen ? docked : full;
    if (to)
        Connect(ui->actionFull_Screen, SIGNAL(triggered()), to, SLOT(click()));
    if (from)
        QObject::disconnect(ui->actionFull_Screen, SIGNAL(triggered()), from, SLOT(click()));
}

void MainForm::SetSettingsDialogFactory(std::function<std::unique_ptr<QDialog>(QWidget* parent)> factory)
{
    m_settingsDialogFactory = std::move(factory);
    ui->actionPreferences->setVisible(static_cast<bool>(m_settingsDialogFactory));
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fullScreen && watched == ui->playerContents && event->type() == QEvent::Close) {
        // Closing the last visible window would quit without the quit question: leave full screen instead, the
        // player's own way. The action is disabled while the Playback menu is closed.
        event->ignore();
        QAction* action = ui->actionFull_Screen;
        const bool enabled = action->isEnabled();
        action->setEnabled(true);
        action->trigger();
        action->setEnabled(enabled);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::ResetProgressControls()
{
    ui->progressBar->setValue(0);
    ui->totalProgressLabel->setText(QStringLiteral("0%"));
    ui->elapsedTimeLabel->setText(TimeText(0));
    ui->remainingTimeLabel->hide();
    ui->remainingTimeTextLabel->hide();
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

void MainForm::ShowErrorBox(const QString&, const QString& message) const
{
    // The caption is not shown: the box has its level's own.
    Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Error, QString(), message, QMessageBox::Ok,
                              const_cast<MainForm*>(this), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Ok);
    box.setModal(true);
    box.exec();
}

void MainForm::OnDestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput)
{
    if (!m_transcoder)
        return;
    TranscoderModel& model = m_transcoder->GetModel();
    model.SetDestinationTheSameAsSource(destinationTheSameAsInput);
    model.SetDestinationDirectoryPath(Ordane::Gui::QStringToUtf8(path));
    OnTranscoderModelStatusChanged(model.GetStatus());
}

void MainForm::SetDestinationOpenEnabled(bool enabled)
{
    m_openFolderAction->setEnabled(enabled);
}

void MainForm::OnPlaybackMenuAboutToShow()
{
    const QWidget* panel = m_fullScreen ? static_cast<QWidget*>(m_fullScreenControlPanel.get())
                                        : static_cast<QWidget*>(ui->playerPlaybackControlPanel);
    const std::pair<QAction*, const char*> pushButtons[] = {
        {ui->actionPlay_Pause, "PlayPause"},
        {ui->actionNext_Frame, "NextFrame"},
        {ui->actionPrevious_Frame, "PrevFrame"},
    };
    for (const auto& [action, name] : pushButtons) {
        if (const QPushButton* button = panel->findChild<QPushButton*>(QLatin1String(name)))
            action->setEnabled(button->isEnabled());
    }
    if (const QToolButton* button = panel->findChild<QToolButton*>(QStringLiteral("Fullscreen")))
        ui->actionFull_Screen->setEnabled(button->isEnabled());
}

void MainForm::OnPlaybackMenuAboutToHide()
{
    // The keys reach the panel's buttons, which decide for themselves; full screen only from the open menu.
    ui->actionPlay_Pause->setEnabled(true);
    ui->actionNext_Frame->setEnabled(true);
    ui->actionPrevious_Frame->setEnabled(true);
    ui->actionFull_Screen->setEnabled(false);
}

void MainForm::OnWalkthroughHintsDisabledForever()
{
    Guarded("store that the hints are off", [this] { m_settings->SetBool(Settings::walkthroughEnabled, false); });
}

void MainForm::ShowEffectSettings()
{
    auto* effect = qobject_cast<QWidget*>(sender());
    QWidget* page = effect ? effect->parentWidget() : nullptr;
    QStackedWidget* stack = ui->effectSettingsStackedWidget;
    if (!page || page->parentWidget() != stack)
        return;
    const int previous = stack->currentIndex();
    stack->setCurrentWidget(page);
    QWidget* panel = ui->effectPanel;
    const bool open = panel->maximumHeight() > 0;
    // Switching between effects keeps the panel open.
    if (stack->currentIndex() != previous && open)
        return;
    const int end = open ? 0 : ui->effectPanel->widget()->height();
    for (QPropertyAnimation* animation : {&m_minimumHeightAnimation, &m_maximumHeightAnimation}) {
        animation->stop();
        animation->setTargetObject(panel);
        animation->setStartValue(panel->height());
        animation->setEndValue(end);
        animation->setDuration(kEffectPanelAnimationMs);
    }
    m_minimumHeightAnimation.start();
    m_maximumHeightAnimation.start();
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
    if (!m_listModel)
        return;
    if (m_listModel->GetSelectionStatus() == Qt::Unchecked) {
        Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Information, QString(),
                                  tr("No files selected. Click <b>Continue</b> to convert all files in the list. "
                                     "Click <b>Cancel</b> to cancel conversion."),
                                  QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(tr("Continue"));
        if (box.exec() != QMessageBox::Ok)
            return;
        m_listModel->SelectAllItems(true);
    }
    EnterWalkthroughState(QStringLiteral("startConversionHint/finished"));
    ResetProgressControls();
    emit ConvertStartClicked();
}

void MainForm::OnShowPlayer(bool show)
{
    if (show == m_playerShown)
        return;
    OnPlayerVisibilityChanges();
    ui->playerContainer->setVisible(show);
}

void MainForm::OnPlayerVisibilityChanges()
{
    // The dock shows with the window before showEvent applies the stored state, which its report must not
    // overwrite.
    if (m_windowShowing)
        return;
    const bool visible = ui->playerContainer->isVisible();
    if (visible == m_playerShown)
        return;
    m_playerShown = visible;
    // The two controls follow without asking for the change again.
    QObject::disconnect(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    QObject::disconnect(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
    UpdateShowPlayerButtonText();
    ui->showPlayer->setChecked(visible);
    ui->actionShow_Player->setChecked(visible);
    Guarded("store whether the player is shown",
            [this] { m_settings->SetBool(Settings::appPlayerWindowShown, m_playerShown); });
    emit ShowPlayer(visible);
    Connect(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    Connect(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
}

void MainForm::OnPlayerInputFileIOError()
{
    ui->playerErrorLabel->setText(tr("Cannot read file"));
}

void MainForm::OnPlayerPlaybackError()
{
    ui->playerErrorLabel->setText(tr("Cannot play file"));
}

void MainForm::UpdateShowPlayerButtonText()
{
    // Named after what a click would do.
    const QString tooltip = m_playerShown ? tr("Hide player") : tr("Show player");
    ui->showPlayer->setText(m_playerShown ? tr("Hide Player") : tr("Show Player"));
    ui->showPlayer->setToolTip(tooltip);
    ui->actionShow_Player->setToolTip(tooltip);
}

void MainForm::OnShowPlayerChecked(int state)
{
    OnShowPlayer(state == Qt::Checked);
}

void MainForm::OnItemsScrolled()
{
    if (!m_listModel)
        return;
    const int count = static_cast<int>(m_listModel->GetItemCount());
    const int headerHeight = ui->filesHeader->height();
    const int first = ui->files->indexAt(QPoint(0, headerHeight)).row();
    const QModelIndex lastIndex = ui->files->indexAt(QPoint(0, ui->files->height() - headerHeight));
    const int last = std::min(lastIndex.isValid() ? lastIndex.row() : count - 1, count - 1);
    // The topmost visible row is raised last, so that it is analysed first.
    for (int row = last; row >= std::max(first, 0); --row)
        m_listModel->RaiseExtractionPriority(static_cast<std::size_t>(row));
}

void MainForm::OnItemClicked(const QModelIndex& index)
{
    if (!m_converting && index.isValid() && m_listModel)
        emit ItemClicked(m_listModel->GetUidByIndex(index));
}

void MainForm::OnItemDoubleClicked(const QModelIndex& index)
{
    if (!m_converting && index.isValid() && m_listModel)
        emit ItemDoubleClicked(m_listModel->GetUidByIndex(index));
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

void MainForm::OnCurrentRowChanged(int row)
{
    const std::string uid =
        m_listModel && row >= 0 ? m_listModel->GetUidByIndex(static_cast<std::size_t>(row)) : std::string();
    emit CurrentItemChanged(uid);
}

void MainForm::OnSelectedRowsChanged()
{
    m_selectedRows.clear();
    QList<std::string> uids;
    if (QItemSelectionModel* selection = ui->files->selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows(0))
            m_selectedRows.append(index.row());
    }
    for (int row : m_selectedRows)
        uids.append(m_listModel ? m_listModel->GetUidByIndex(static_cast<std::size_t>(row)) : std::string());
    emit SelectedItemsChanged(uids);
}

void MainForm::OnFilesDropped()
{
    m_dropPending = false;
    const QStringList paths = m_droppedPaths;
    m_droppedPaths.clear();
    Guarded("add the dropped files", [&] { AddFiles(paths); });
}

void MainForm::OnPresetTreePopupShow()
{
    m_presetPopup->ExpandGroup(m_presetPopup->GetGroupForPreset(ui->preset->currentIndex(), m_displayMode));
    m_presetPopup->show();
    MovePresetTree();
    m_presetPopup->setFocus(Qt::OtherFocusReason);
}

void MainForm::OnEffectListRequested(const std::string& itemUid)
{
    if (!m_listModel)
        return;
    const QModelIndex index = m_listModel->GetIndexByUid(itemUid);
    if (QItemSelectionModel* selection = ui->files->selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->files->setCurrentIndex(index);
    emit WidgetModelItemEffectListRequested(itemUid);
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

void MainForm::OnPlayerFloatingChanged(bool floating)
{
    if (!floating) {
        ui->playerContainer->setTitleBarWidget(m_titleBar);
        // The dock hid it when it gave it up.
        m_titleBar->show();
        return;
    }
    ui->playerContainer->setTitleBarWidget(nullptr);
    ui->playerContainer->setWindowIcon(QIcon(m_customizationManager->GetApplicationIcon()));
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
    if (!m_settingsDialogFactory)
        return;
    const bool shown = Guarded("show the preferences", [this] {
        const bool walkthrough =
            m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault);
        const std::unique_ptr<QDialog> dialog = m_settingsDialogFactory(this);
        if (dialog->exec() == QDialog::Accepted)
            emit SettingsChanged();
        // The language may also have changed elsewhere while the dialog was open.
        const std::string stored = App().GetSettingsManager()->GetString(Ordane::Gui::LookAndFeelManager::locale,
                                                                         Settings::localeDefault);
        if (stored != App().GetLookAndFeelManager()->GetCurrentLocale())
            emit LocaleChanged(stored);
        const bool enabled = m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault);
        if (enabled != walkthrough)
            m_walkthroughController->setEnabled(enabled);
    });
    if (!shown)
        ShowErrorBox(QString(), tr("The preferences cannot be shown."));
}

void MainForm::OnHelpTopics()
{
    OpenLink(Links::URL_HELP, Links::URL_SRC_MENU);
}

void MainForm::OnFAQ()
{
    OpenLink(Links::URL_FAQ, Links::URL_SRC_MENU);
}

void MainForm::OnVisitHomePage()
{
    // The menu entry and the button in the social tab are told apart in the link.
    OpenLink(Links::URL_HOMEPAGE,
             sender() == ui->actionVisit_Homepage ? Links::URL_SRC_MENU : Links::URL_SRC_SOCIALTAB);
}

void MainForm::OpenLink(const std::string& linkId, const std::string& source) const
{
    Guarded("open a link", [&] {
        const std::string link = App().GetUrl(linkId, source);
        // A link without a template opens nothing.
        if (!link.empty())
            QDesktopServices::openUrl(QUrl(Ordane::Gui::Utf8ToQString(link)));
    });
}

void MainForm::OnShowYouTubePage()
{
    OpenLink(Links::URL_YOUTUBE, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowGooglePlusPage()
{
    OpenLink(Links::URL_GOOGLEPLUS, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowFacebookPage()
{
    OpenLink(Links::URL_FACEBOOK, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowVKontaktePage()
{
    OpenLink(Links::URL_VKONTAKTE, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnAbout()
{
    Guarded("show the about box", [this] {
        Ordane::Gui::AboutBoxDialog::ShowAbout(
            App().GetFullApplicationName(),
            Ordane::Gui::Utf8ToQString(App().GetUrl(Links::URL_HOMEPAGE, Links::URL_SRC_MENUABOUT)), this);
    });
}

void MainForm::OnConvertStopClicked()
{
    if (!m_settings->GetBool(Settings::confirmTrancodingCancel, Settings::confirmTrancodingCancelDefault)) {
        emit ConvertStopClicked();
        return;
    }
    Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Question, QString(),
                              tr("Are you sure you want to cancel conversion?"),
                              QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No, this);
    box.button(QMessageBox::YesToAll)->setText(tr("&Always Yes"));
    const int answer = box.exec();
    if (answer == QMessageBox::YesToAll)
        m_settings->SetBool(Settings::confirmTrancodingCancel, false);
    if (answer == QMessageBox::Yes || answer == QMessageBox::YesToAll)
        emit ConvertStopClicked();
}

void MainForm::OnOutputSizeSliderRequested(const std::string& itemUid, QWidget* requester)
{
    if (itemUid.empty() || !requester || !m_outputSizePopup)
        return;
    const QPoint anchor = requester->mapTo(this, QPoint(requester->width() / 2, requester->height()));
    m_outputSizePopup->SetItemUid(itemUid);
    m_outputSizePopup->show();
    // Its width is known once it is laid out for the item, when shown.
    m_outputSizePopup->move(mapToGlobal(anchor) - QPoint(m_outputSizePopup->width() / 2, 0));
}

void MainForm::SelectionStatusTimerSlot()
{
    if (m_listModel)
        ui->filesHeader->OnSelectionStatusChanged(m_listModel->GetSelectionStatus());
}

void MainForm::UpdateRemainingTime()
{
    if (m_lastProgress.remaining < 1) {
        ui->remainingTimeLabel->hide();
        ui->remainingTimeTextLabel->hide();
        return;
    }
    ui->remainingTimeLabel->show();
    ui->remainingTimeTextLabel->show();
    ui->remainingTimeLabel->setText(TimeText(m_lastProgress.remaining));
}

void MainForm::OnItemsAdded(const QModelIndex&, int start, int end)
{
    if (!m_listModel)
        return;
    // Rows may be removed or moved while the event loop runs below: the editors follow the rows, not the numbers.
    std::vector<QPersistentModelIndex> rows;
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = m_listModel->index(row, 0);
        if (index.isValid())
            rows.emplace_back(index);
    }
    // Many rows at once would freeze the window while their editors are built.
    const bool keepResponsive = end - start > 10;
    try {
        ListLock lock(*m_listModel);
        for (const QPersistentModelIndex& index : rows) {
            if (keepResponsive)
                QCoreApplication::processEvents();
            if (index.isValid())
                ui->files->openPersistentEditor(index);
        }
    } catch (const std::exception& error) {
        LOG(ERROR) << "The rows' editors could not all be opened: " << boost::diagnostic_information(error, true);
    }
    KickSelectionStatusTimer();
    ui->joinCheckBox->setEnabled(m_listModel->IsJoinPossible());
}

void MainForm::OnItemsRemoved(const QModelIndex&, int, int)
{
    std::vector<std::string> removed;
    removed.swap(m_removedUids);
    // The joined row has no uid of its own.
    for (const std::string& uid : removed) {
        if (!uid.empty())
            emit WidgetModelItemRemoved(uid);
    }
    KickSelectionStatusTimer();
    const bool joinPossible = m_listModel && m_listModel->IsJoinPossible();
    ui->joinCheckBox->setEnabled(joinPossible);
    if (!joinPossible)
        ui->joinCheckBox->setChecked(false);
}

void MainForm::OnTranscoderModelStatusChanged(uint status)
{
    const bool converting = (status & TranscoderModel::Transcoding) != 0;
    const bool hasItems = (status & TranscoderModel::HasItems) != 0;
    const bool hasGoodMedia = (status & TranscoderModel::HasGoodMedia) != 0;
    m_converting = converting;
    ui->filePanel->setCurrentWidget(hasItems ? ui->nonemptyPage : ui->emptyPage);
    ui->bottomPanel->setCurrentWidget(converting ? ui->stopPage : ui->startPage);
    ui->start->setEnabled(hasGoodMedia && !converting);
    ui->actionConvert->setEnabled(hasGoodMedia && !converting);
    ui->stop->setEnabled(converting);
    ui->actionStop->setEnabled(converting);
    ui->files->viewport()->setEnabled(!converting);
    if (m_listModel)
        m_listModel->itemsEnabled = !converting;
    for (QAction* action : {ui->actionAdd_Audio, ui->actionAdd_Video, ui->actionAdd_DVD, ui->actionAdd_Folder,
                            ui->actionDuplicate, ui->actionRemove, ui->actionRemove_All, ui->actionSelect_All,
                            ui->actionCheck_All, ui->actionUncheck_All})
        action->setEnabled(!converting);
    for (QWidget* widget : {static_cast<QWidget*>(ui->startPage), static_cast<QWidget*>(ui->addAudio),
                            static_cast<QWidget*>(ui->addVideo), static_cast<QWidget*>(ui->addDVD),
                            static_cast<QWidget*>(ui->filesHeader),
                            static_cast<QWidget*>(ui->playerPlaybackControlPanel)})
        widget->setEnabled(!converting);
    ui->filesHeader->SetSelectAllCheckBoxEnabled(hasItems);
    emit BlockInterfaceSignal(converting);
    if (hasGoodMedia)
        EnterWalkthroughState(QStringLiteral("model/hasGoodMedia"));
    else if (hasItems)
        EnterWalkthroughState(QStringLiteral("model/hasUnknownMedia"));
    else
        EnterWalkthroughState(QStringLiteral("model/noGoodMedia"));
}

void MainForm::EnterWalkthroughState(const QString& path)
{
    m_walkthroughController->gotoState(path);
}

void MainForm::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!m_listModel)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const std::string uid = m_listModel->GetUidByIndex(static_cast<std::size_t>(row));
        if (!uid.empty())
            emit WidgetModelItemChanged(uid);
    }
    KickSelectionStatusTimer();
}

void MainForm::OnItemPresetChanged(const std::string& itemUid)
{
    emit WidgetModelItemPresetChanged(itemUid);
}

void MainForm::OnTotalProgressChanged(Ordane::Progress progress)
{
    ui->progressBar->setValue(progress.percent);
    ui->totalProgressLabel->setText(tr("%1%").arg(progress.percent));
    ui->elapsedTimeLabel->setText(TimeText(progress.elapsed));
    m_lastProgress = progress;
}

void MainForm::OnAllTranscodingCompleted(bool, std::vector<std::string>)
{
    ui->files->clearSelection();
}

void MainForm::KickSelectionStatusTimer()
{
    // A burst of changes gives one update, 300 ms after its first.
    if (!m_selectionTimer.isActive())
        m_selectionTimer.start();
}

void MainForm::UpdatePlayerSizeRatio(QSize, QSize newSize)
{
    // Maximizing and restoring resize the dock to the stored ratio, which is no choice of the user's; a collapsed
    // dock has no ratio.
    if (m_zoomToggled || newSize.height() <= 0)
        return;
    const double ratio = static_cast<double>(newSize.width()) / newSize.height();
    Guarded("store the player's size ratio", [this, ratio] {
        m_settings->SetDouble(isMaximized() ? Settings::playerMaximizedSizeRatio : Settings::playerSizeRatio, ratio);
    });
}

void MainForm::OnJoin(bool join)
{
    if (m_listModel)
        m_listModel->SetJoinModeEnabled(join);
}

bool MainForm::OnQuit()
{
    if (m_quitApproved)
        return true;
    if (m_transcoder && (m_transcoder->GetModel().GetStatus() & TranscoderModel::Transcoding) != 0) {
        const int answer = Ordane::Gui::AlertBox::exec(
            Ordane::Gui::AlertBox::Question, QString(),
            tr("Conversion has not been completed. Are you sure you want to close the program?"),
            QMessageBox::Yes | QMessageBox::No, this);
        if (answer != QMessageBox::Yes)
            return false;
    }
    m_quitApproved = true;
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SIGNAL(ShowPlayer(bool)));
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SLOT(OnPlayerVisibilityChanges()));
    if (m_transcoder)
        m_transcoder->Stop();
    QApplication::closeAllWindows();
    return true;
}

void MainForm::showPresetsPopup()
{
    ui->preset->showPopup();
}

void MainForm::UpdatePlayerBackground()
{
    // Red in the lowest byte, then green and blue. Qt's style sheets take no rgba() without its alpha.
    const int colour = m_settings->GetInt(Settings::backgroundColor, Settings::backgroundColorDefault);
    const QString locale = Ordane::Gui::Utf8ToQString(App().GetLookAndFeelManager()->GetCurrentLocale());
    ui->playerBackground->setStyleSheet(
        QStringLiteral("#playerStackedWidget > .QWidget, #playerBackground { background-color: rgb(%1,%2,%3); }\n"
                       "#playerBackground { image: url(':/PlayerBackground/background_%4-rf.png'); }")
            .arg(colour & 0xff)
            .arg((colour >> 8) & 0xff)
            .arg((colour >> 16) & 0xff)
            .arg(locale));
}

void MainForm::UpdateWindowTitle()
{
    setWindowIcon(QIcon(m_customizationManager->GetApplicationIcon()));
    const QString title = Ordane::Gui::Utf8ToQString(m_customizationManager->GetApplicationTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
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
    // The rows kept from the view's last selection change: while converting the rows have no flags, and the
    // selection model then answers none.
    if (!m_listModel || m_selectedRows.isEmpty())
        return std::string();
    return m_listModel->GetUidByIndex(static_cast<std::size_t>(m_selectedRows.first()));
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
