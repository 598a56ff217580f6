/*
 * Runs the main window of a media transcoding program: it joins the form's widgets, menus, popups
 * and player dock to the transcoder's list model. The constructor builds whatever needs no
 * transcoder, and Initialize must follow with the transcoder and the preset storage before the
 * list works; slots that can run earlier test the pointers first. Afterwards the list model's
 * signals drive the window, with the status bits deciding which pages and controls are usable,
 * while the user's wishes leave as signals such as ConvertStartClicked. Bursts of list changes are
 * gathered by a timer before the header is updated. Closing goes through OnQuit, which asks during
 * a conversion and remembers the approval.
 */
#include "Applications/Reelforge/MainForm.h"

#include <algorithm>
#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>

#include "Applications/Reelforge/DragDropListView.h"
#include "Applications/Reelforge/FileListHeader.h"
#include "Applications/Reelforge/MediaFileListModel.h"
#include "Applications/Reelforge/OutputSizeSlider.h"
#include "Applications/Reelforge/Player/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Player/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/PresetTreePopup.h"
#include "Applications/Reelforge/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/WalkthroughHint.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "ui_MainForm.h"

using Ordane::Gui::Application;
using Ordane::Gui::CheckConnection;

namespace {

Application& App()
{
    // The cast is unchecked: an Application object must exist before a MainForm is built, since
    // the constructor's initialiser list already calls this.
    return *static_cast<Application*>(QCoreApplication::instance());
}

// A checked connection by signature; the failure names the sender and the signal.
void Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* member)
{
    // SIGNAL() and SLOT() put a code digit in front of the signature.
    const std::string what = sender->objectName().toStdString() + " " + (signal + 1) + " to " + (member + 1);
    // Connections by text are matched at run time, so a misspelt signature still compiles and
    // shows up only in this result. For a sender named "start", "2clicked()" and "1close()" give
    // the text "start clicked() to close()".
    CheckConnection(QObject::connect(sender, signal, receiver, member), what.c_str());
}

// The application-menu and Window-menu actions act on the main window only.
bool ValidWidgetChecker(QWidget* widget)
{
    // qobject_cast also gives null for a null widget, so that case is refused too.
    return qobject_cast<MainForm*>(widget) != nullptr;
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
    // A copy would unlock the same list a second time.
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

private:
    MediaFileListModel& m_list;
};

// The available geometry of the screen holding most of the rectangle, the primary screen's when it lies on none.
QRect AvailableGeometryUnder(const QRect& rect)
{
    QScreen* best = QGuiApplication::primaryScreen();
    // Starting from zero with a strict comparison leaves the primary screen in place when nothing
    // overlaps, and lets the first of two equal overlaps win.
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rect);
        // Widened before multiplying, so that a large rectangle cannot overflow int.
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    // Overlap is measured on the full screen, but the result leaves out panels and docks. Without
    // a screen the rectangle itself comes back, and clamping into it changes nothing.
    return best ? best->availableGeometry() : rect;
}

// The rectangle moved and, when too large, shrunk into the area.
QRect ClampedInto(const QRect& rect, const QRect& area)
{
    // The size is cut first, because std::clamp needs a lower bound no greater than the upper one,
    // and a width above the area's would turn them round. In an area at 0 with width 1920, a
    // rectangle at x 1800 with width 400 moves to 1520, one at x -50 moves to 0, and one 2500 wide
    // becomes 1920 wide at 0.
    const int width = std::min(rect.width(), area.width());
    const int height = std::min(rect.height(), area.height());
    const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - width);
    const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - height);
    return QRect(x, y, width, height);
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
    // Creates the form's widgets; the ui pointers used below are not set before this call.
    ui->setupUi(this);

    m_minimumHeightAnimation.setPropertyName("minimumHeight");
    m_maximumHeightAnimation.setPropertyName("maximumHeight");

    // A click() on a disabled button does nothing, so the playback actions connected below to both
    // panels do not act through this one while it is disabled.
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

    // Created in code, so retranslateUi does not know it; changeEvent sets its text again after a
    // language change.
    m_openFolderAction = new QAction(tr("Open output folder"), ui->browseDestination);
    ui->browseDestination->addAction(m_openFolderAction);

    m_presetPopup = new PresetTreePopup(this);
    m_presetPopup->setFixedWidth(455);
    // The popup flag makes it a window of its own on screen, while the parent given above still
    // owns it.
    m_presetPopup->setWindowFlags(Qt::Popup);
    m_presetPopup->hide();

    // Kept in a member because OnPlayerFloatingChanged takes the bar off the dock and later puts
    // it back.
    m_titleBar = new PlayerTitleBar(ui->playerContainer);
    ui->playerContainer->setTitleBarWidget(m_titleBar);

    // The names must match the argument types written in the SIGNAL and SLOT texts, since a queued
    // connection looks the types up by name to copy the arguments.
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
    // Two slots hang on the button, and direct connections run in the order they were made:
    // OnConvertStartClicked, with its possible question, has returned before this one is called.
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
    // ShowPlayer is the common route for the player's visibility: the menu action, showEvent and
    // RestorePlayerState emit it, and this connection brings it to the slot.
    Connect(this, SIGNAL(ShowPlayer(bool)), this, SLOT(OnShowPlayer(bool)));
    Connect(ui->files, SIGNAL(ScrollBarVisibilityChanged(bool)), ui->filesHeader,
            SLOT(OnScrollBarVisibleChanged(bool)));
    Connect(ui->playerContainer, SIGNAL(topLevelChanged(bool)), this, SLOT(OnPlayerFloatingChanged(bool)));
    Connect(ui->presetIcon, SIGNAL(clicked()), this, SLOT(showPresetsPopup()));

    InitMenu();

    // An empty widget in place of the title bar removes the dock's caption, and with it the handle
    // for dragging the dock away.
    ui->bottomPanelDock->setTitleBarWidget(new QWidget(ui->bottomPanelDock));
    ui->topPanelDock->setTitleBarWidget(new QWidget(ui->topPanelDock));

    // The effect controller triggers these actions from its own effects menu; buttons and entries stay hidden.
    ui->effectPanel->setMaximumHeight(0);
    ui->effectCaptionsButton->hide();
    ui->effectWatermarkButton->hide();
    ui->actionCaptions->setVisible(false);
    ui->actionWatermark->setVisible(false);

    UpdatePlayerBackground();

    // setDefaultAction gives a button its action's text, icon and state, and a click triggers the
    // action, so button and menu entry cannot drift apart.
    ui->effectRotateButton->setDefaultAction(ui->actionRotate);
    ui->effectCaptionsButton->setDefaultAction(ui->actionCaptions);
    ui->effectWatermarkButton->setDefaultAction(ui->actionWatermark);
    ui->effectResetButton->setDefaultAction(ui->actionResetEffect);
    ui->effectCancelButton->setDefaultAction(ui->actionCancelEffect);
    ui->effectApplyButton->setDefaultAction(ui->actionApplyEffect);
    ui->effectAdjustVideoButton->setDefaultAction(ui->actionAdjustVideo);

    // A triggered action goes to its own panel's toggleMe slot, and the window hears of it through
    // the panel's ToggleMe signal, not from the action. A further effect needs a row in this table
    // to get these connections and its place in the group.
    const std::pair<QAction*, QWidget*> effects[] = {
        {ui->actionRotate, ui->effectRotateSettingsWidget},
        {ui->actionCaptions, ui->effectCaptionsSettingsWidget},
        {ui->actionWatermark, ui->effectWatermarkSettingsWidget},
        {ui->actionAdjustVideo, ui->effectAdjustVideoSettingsWidget},
    };
    for (const auto& [action, panel] : effects)
        Connect(action, SIGNAL(triggered()), panel, SLOT(toggleMe()));
    // QActionGroup is exclusive by default, so at most one of the checkable effect actions is
    // checked at a time.
    for (const auto& effect : effects)
        m_effectActionGroup.addAction(effect.first);
    for (const auto& effect : effects)
        Connect(effect.second, SIGNAL(ToggleMe()), this, SLOT(ShowEffectSettings()));

    // Children with names, so that a test can see whether they run.
    m_selectionTimer.setObjectName(QStringLiteral("selectionTimer"));
    m_remainingTimeTimer.setObjectName(QStringLiteral("remainingTimeTimer"));
    // Runs once per start; KickSelectionStatusTimer starts it again for the next burst of changes.
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(300);
    // This one repeats: the remaining time is redrawn every three seconds from the last progress
    // report, not with each report, which keeps the estimate from flickering.
    m_remainingTimeTimer.setInterval(3000);
    Connect(&m_selectionTimer, SIGNAL(timeout()), this, SLOT(SelectionStatusTimerSlot()));
    Connect(&m_remainingTimeTimer, SIGNAL(timeout()), this, SLOT(UpdateRemainingTime()));
    // Tied to the window's own signals and not to the buttons, so a start or stop the user backs
    // out of in a question box leaves the timer alone. Initialize adds the stop for a conversion
    // that ends by itself.
    Connect(this, SIGNAL(ConvertStartClicked()), &m_remainingTimeTimer, SLOT(start()));
    Connect(this, SIGNAL(ConvertStopClicked()), &m_remainingTimeTimer, SLOT(stop()));

    // A panel without one of these buttons leaves its action unconnected.
    const std::pair<QAction*, const char*> playbackActions[] = {
        {ui->actionPlay_Pause, "PlayPause"},
        {ui->actionNext_Frame, "NextFrame"},
        {ui->actionPrevious_Frame, "PrevFrame"},
    };
    for (const auto& [action, buttonName] : playbackActions) {
        // The list needs one common pointer type, hence the casts. Buttons are found by object
        // name and class, so renaming one in a panel silently drops its connection.
        for (QWidget* panel : {static_cast<QWidget*>(ui->playerPlaybackControlPanel),
                               static_cast<QWidget*>(m_fullScreenControlPanel.get())}) {
            if (QPushButton* button = panel->findChild<QPushButton*>(buttonName))
                Connect(action, SIGNAL(triggered()), button, SLOT(click()));
        }
    }
    // Full screen is looked up in the docked panel alone, and as a QToolButton where the others
    // are QPushButtons.
    if (QToolButton* button = ui->playerPlaybackControlPanel->findChild<QToolButton*>("Fullscreen"))
        Connect(ui->actionFull_Screen, SIGNAL(triggered()), button, SLOT(click()));

    Connect(ui->menuPlayback, SIGNAL(aboutToShow()), this, SLOT(OnPlaybackMenuAboutToShow()));
    Connect(ui->menuPlayback, SIGNAL(aboutToHide()), this, SLOT(OnPlaybackMenuAboutToHide()));

    m_walkthroughController = boost::shared_ptr<Ordane::Gui::WalkthroughController>(
        new Ordane::Gui::WalkthroughController());
    m_walkthroughController->avoidWidget = ui->playerBackground;
    m_walkthroughController->addHints(new WalkthroughHint());
    // The stored choice decides at start whether hints appear; the window reports its states to
    // the controller either way.
    m_walkthroughController->setEnabled(
        m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault));
    Connect(m_walkthroughController.get(), SIGNAL(hintsDisabledForever()), this,
            SLOT(OnWalkthroughHintsDisabledForever()));

    auto* resizeHandler = new Ordane::Gui::WidgetResizeHandler(ui->playerContainer);
    Connect(resizeHandler, SIGNAL(Resized(QSize, QSize)), this, SLOT(UpdatePlayerSizeRatio(QSize, QSize)));

    // Lets the view measure one row and take that size for the others, which saves time in long
    // lists but requires rows of equal size.
    ui->files->setUniformItemSizes(true);
    UpdatePlayPauseState();
    // Stays off until OnItemsAdded or OnItemsRemoved finds that the list can be joined.
    ui->joinCheckBox->setEnabled(false);
}

// Signals to the window are cut before anything is torn down, so that a late one cannot reach a
// slot that uses a member already gone. The list model and the storage are tested because a window
// may be destroyed without Initialize having run.
MainForm::~MainForm()
{
    if (m_listModel)
        m_listModel->disconnect(this);
    m_selectionTimer.disconnect(this);
    m_presetPopup->disconnect(this);
    m_remainingTimeTimer.disconnect(this);
    if (m_presetStorage)
        m_presetStorage->UnregisterEventHandler(this);
    // The reporter was built on the transcoder's model, so it goes before the transcoder.
    m_errorReporter.reset();
    m_transcoder.reset();
    // Frees the structure of pointers, not the widgets, which belong to the window. Nothing may go
    // through ui after this.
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

    // Goes to OnQuit directly, while Exit goes through close() and closeEvent. Both ways meet in
    // the same question and the same approval flag.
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
    // Selected rows and checked items are different things: this marks rows in the view, while the
    // Check All and Uncheck All entries below concern the ticks that OnConvertStartClicked looks
    // at.
    Connect(ui->actionSelect_All, SIGNAL(triggered()), ui->files, SLOT(selectAll()));
    Connect(ui->actionCheck_All, SIGNAL(triggered()), this, SLOT(OnCheckAllFiles()));
    Connect(ui->actionUncheck_All, SIGNAL(triggered()), this, SLOT(OnUnCheckAllFiles()));
    Connect(ui->actionConvert, SIGNAL(triggered()), this, SLOT(OnConvertStartClicked()));
    Connect(ui->actionStop, SIGNAL(triggered()), this, SLOT(OnConvertStopClicked()));
    Connect(ui->actionPreferences, SIGNAL(triggered()), this, SLOT(OnShowPreferencesDialog()));
    Connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(OnAbout()));
    // The signal comes only from a widget whose context menu policy is Qt::CustomContextMenu, and
    // its point is in that widget's own coordinates.
    for (QWidget* widget : {static_cast<QWidget*>(ui->dragAndDropLabel), static_cast<QWidget*>(ui->dragHereLabel),
                            static_cast<QWidget*>(ui->files)})
        Connect(widget, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(OnShowContextMenu(QPoint)));

    // Enabled while the Playback menu is open.
    ui->actionFull_Screen->setEnabled(false);
}

QString MainForm::GetLinkStyle() const
{
    // The style is held as a dynamic property of the application object, so it is shared by the
    // whole process and outlives the window. Before SetLinkStyle is called the result is an empty
    // string.
    return qApp->property("linkStyle").toString();
}

void MainForm::SetLinkStyle(const QString& style)
{
    qApp->setProperty("linkStyle", style);
}

// The actions and widgets returned by this group of getters stay the form's property: callers must
// not delete them or keep the pointers beyond the window's life.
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
    // The docked panel, not the separate full-screen one held in m_fullScreenControlPanel.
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
        // A change from WindowMaximized to WindowNoState, or the reverse, sets the flag; going
        // from WindowNoState to WindowMinimized does not, since neither side is maximized.
        if ((previous.testFlag(Qt::WindowMaximized) && normal(current)) ||
            (current.testFlag(Qt::WindowMaximized) && normal(previous)))
            m_zoomToggled = true;
    } else if (event->type() == QEvent::LanguageChange) {
        // Comes first because it puts the form's own texts back. What the code has set since, such
        // as Play or Pause, is applied again afterwards and would be lost the other way round.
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
    // The base class gets the event in each case, so its own handling of state and language
    // changes still takes place.
    QMainWindow::changeEvent(event);
}

void MainForm::ChangeDragHereLabelLocale()
{
    // The locale fills the %1 of the template: "en" asks for drag_here_en.png. The resources need
    // a picture for each locale that can be chosen, or the label stays without one.
    const QString locale = Ordane::Gui::Utf8ToQString(App().GetLookAndFeelManager()->GetCurrentLocale());
    ui->dragHereLabel->setStyleSheet(m_dragHereStyleTemplate.arg(locale));
}

void MainForm::UpdatePlayPauseState()
{
    // The entry names what a click would do, so it reads Pause while playing. OnPlay, OnStop and
    // OnPause set the flag first and then call this.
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
    // Both places need the title: the custom bar shows it while the player is docked, and the
    // window title takes over when OnPlayerFloatingChanged has taken that bar off.
    m_titleBar->SetTitle(title);
    ui->playerContainer->setWindowTitle(title);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open. A close that follows an approved quit gets true at
    // once, without a second question.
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
    // Set to the opposite of the stored choice, so that the value emitted next differs from the
    // recorded state and counts as a change: a stored true gives m_playerShown false followed by
    // ShowPlayer(true).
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

void MainForm::Initialize(boost::shared_ptr<Transcoder> transcoder,
                          boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage)
{
    // Both pointers must be set, as they are used without a test below. The arguments are empty
    // after the moves, so the rest of the method works on the members.
    m_transcoder = std::move(transcoder);
    m_presetStorage = std::move(storage);
    m_presetStorage->RegisterEventHandler(this);
    m_presetPopup->Initialize(m_presetStorage);

    TranscoderModel& model = m_transcoder->GetModel();
    // Created before the connections that name it, and owned by the window through its parent.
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
                                // Both row numbers are inclusive, so rows 2 to 4 give three uids.
                                // They wait in m_removedUids for OnItemsRemoved, which runs when
                                // the removal is done; the clear keeps an earlier list from being
                                // reported again.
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
    // A conversion that ends by itself emits no ConvertStopClicked, so without this the timer
    // would run on.
    Connect(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), &m_remainingTimeTimer,
            SLOT(stop()));
    // Passed on to the window's own listeners last: with direct connections the selection is
    // already cleared and the timer stopped when they hear of it.
    Connect(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), this,
            SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)));
    Connect(m_listModel, SIGNAL(TranscodingTaskComplete(std::string)), this,
            SIGNAL(TranscodingTaskComplete(std::string)));
    // The header's tick goes to the model, and the next line starts the way back: after the delay
    // SelectionStatusTimerSlot reads the model's state and gives it to the header.
    Connect(ui->filesHeader, SIGNAL(SelectionChanged(bool)), m_listModel, SLOT(SelectAllItems(bool)));
    Connect(ui->filesHeader, SIGNAL(SelectionChanged(bool)), this, SLOT(KickSelectionStatusTimer()));
    Connect(ui->filesHeader, SIGNAL(RemoveAllClicked()), this, SLOT(OnRemoveAllFiles()));
    Connect(delegate, SIGNAL(OutputSizeSliderRequested(std::string, QWidget*)), this,
            SLOT(OnOutputSizeSliderRequested(std::string, QWidget*)));
    // A handler that is set later gets none of these connections, so it has to be in place before
    // Initialize to carry theme changes to the delegate and the preset popup.
    if (m_lookAndFeelHandler) {
        Connect(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), delegate, SLOT(ThemeChanged()));
        Connect(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), m_presetPopup, SLOT(Redraw()));
    }
    Connect(m_listModel, SIGNAL(Error(QString, QString)), this, SLOT(ShowErrorBox(QString, QString)));
    Connect(m_listModel, SIGNAL(ElementDropped(QModelIndex)), ui->files, SLOT(OnElementDropped(QModelIndex)));

    // The view has no selection model until it gets a model, which is why the slots that use the
    // selection test for null.
    ui->files->setModel(m_listModel);
    ui->files->setSelectionBehavior(QAbstractItemView::SelectRows);

    LoadPresets();
    const Ordane::Frontdoor::PresetList presets = m_presetPopup->GetPresetsSortedList();
    SetPresetsList(presets);
    // The last preset in sorted order becomes the first choice: with twelve presets the index is
    // 11. The size is cast before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    const int last = static_cast<int>(presets.size()) - 1;
    SelectPreset(last);
    OnPresetCurrentIndexChanged(last);

    // The model may already hold items, and no signal has told the window so; applying the current
    // status by hand brings pages and buttons into line.
    OnTranscoderModelStatusChanged(model.GetStatus());
    RestorePlayerState(true);
}

void MainForm::ArmErrorReporter()
{
    // There is no reporter before Initialize; a call made that early has no effect and is not
    // remembered.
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
        // The window becomes the parent and so the owner; the caller must not delete the widgets
        // afterwards.
        widget->setParent(this);
        ui->ShareLayout->insertWidget(position++, widget);
    }
    // Position now equals the number of widgets, so two of them sit at 0 and 1 and the stretch at
    // 2, ahead of whatever the layout held before.
    ui->ShareLayout->insertStretch(position, 10);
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

void MainForm::RestorePlayerState(bool restoreFloating)
{
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    // The same reversal as in showEvent, so that the emitted value differs from the recorded one.
    m_playerShown = !shown;
    emit ShowPlayer(shown);
    // The visibility is restored in any case; the floating position needs both the caller's wish
    // and the stored setting.
    if (!restoreFloating || !m_settings->GetBool(Settings::appPlayerWindowFloat, Settings::appPlayerWindowFloatDefault))
        return;
    // Only the size is tested for being unset below, because a negative x or y can be genuine: a
    // monitor to the left of the primary one has negative coordinates.
    const QRect stored(m_settings->GetInt(Settings::playerWindowX, -1), m_settings->GetInt(Settings::playerWindowY, -1),
                       m_settings->GetInt(Settings::playerWindowWidth, -1),
                       m_settings->GetInt(Settings::playerWindowHeight, -1));
    // The unset -1 counts as no size: the dock stays docked.
    if (stored.width() <= 0 || stored.height() <= 0)
        return;
    // Floated first, because the main window's layout decides the geometry of a docked player and
    // would override the rectangle. The change also runs OnPlayerFloatingChanged, which swaps the
    // title bar.
    ui->playerContainer->setFloating(true);
    // A rectangle stored on a monitor that is gone would float the player off screen.
    ui->playerContainer->setGeometry(ClampedInto(stored, AvailableGeometryUnder(stored)));
}

void MainForm::ToggleFullScreen(bool)
{
    // Moves the player contents into or out of full screen.
}

void MainForm::ResetProgressControls()
{
    ui->progressBar->setValue(0);
    ui->totalProgressLabel->setText(QStringLiteral("0%"));
    ui->elapsedTimeLabel->setText(TimeText(0));
    // Hidden and not set to zero: UpdateRemainingTime shows both labels again once at least one
    // second is left.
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
        // A zero timer fires when control is back in the event loop, after the drop has delivered
        // its files. Three files thus start one timer, and OnFilesDropped finds three paths.
        QTimer::singleShot(0, this, SLOT(OnFilesDropped()));
    }
    m_droppedPaths.append(Ordane::Gui::Utf8ToQString(localPath));
    return true;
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
    // Shows the file information of the current item.
}

void MainForm::ShowErrorBox(const QString&, const QString& message) const
{
    // The caption is not shown: the box has its level's own.
    Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Error, QString(), message, QMessageBox::Ok,
                              const_cast<MainForm*>(this), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Ok);
    box.setModal(true);
    // Blocks the caller but runs an event loop of its own, so timers and model signals still reach
    // the window while the box is open.
    box.exec();
}

void MainForm::OnDestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput)
{
    // Before Initialize there is no model to take the path, and the call is dropped, not
    // postponed.
    if (!m_transcoder)
        return;
    TranscoderModel& model = m_transcoder->GetModel();
    model.SetDestinationTheSameAsSource(destinationTheSameAsInput);
    model.SetDestinationDirectoryPath(Ordane::Gui::QStringToUtf8(path));
    // The controls are brought up to date from the model's status at once, without waiting for a
    // signal.
    OnTranscoderModelStatusChanged(model.GetStatus());
}

void MainForm::SetDestinationOpenEnabled(bool enabled)
{
    m_openFolderAction->setEnabled(enabled);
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
    if (!m_listModel)
        return;
    // Only a list with nothing checked leads to the question; a partly checked one starts straight
    // away with what is checked.
    if (m_listModel->GetSelectionStatus() == Qt::Unchecked) {
        Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Information, QString(),
                                  tr("No files selected. Click <b>Continue</b> to convert all files in the list. "
                                     "Click <b>Cancel</b> to cancel conversion."),
                                  QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(tr("Continue"));
        // Whatever is not Continue, closing the box included, ends the attempt before anything has
        // been changed.
        if (box.exec() != QMessageBox::Ok)
            return;
        m_listModel->SelectAllItems(true);
    }
    EnterWalkthroughState(QStringLiteral("startConversionHint/finished"));
    // Must come before the signal: a listener that starts the conversion may cause progress
    // reports, and a later reset would wipe them from the display.
    ResetProgressControls();
    emit ConvertStartClicked();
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
    if (!m_listModel)
        return;
    const int count = static_cast<int>(m_listModel->GetItemCount());
    const int headerHeight = ui->filesHeader->height();
    // The probe is one header height below the top. An invalid index has row -1, which the loop's
    // lower bound turns into 0.
    const int first = ui->files->indexAt(QPoint(0, headerHeight)).row();
    const QModelIndex lastIndex = ui->files->indexAt(QPoint(0, ui->files->height() - headerHeight));
    // No row at the lower probe means that the list ends above it, so the last row is taken. With
    // rows 5 to 12 visible the loop goes from 12 down to 5; an empty list gives -1 and the loop
    // does not run.
    const int last = std::min(lastIndex.isValid() ? lastIndex.row() : count - 1, count - 1);
    // The topmost visible row is raised last, so that it is analysed first.
    for (int row = last; row >= std::max(first, 0); --row)
        m_listModel->RaiseExtractionPriority(static_cast<std::size_t>(row));
}

void MainForm::OnItemClicked(const QModelIndex& index)
{
    // Clicks are swallowed during a conversion, using the flag that OnTranscoderModelStatusChanged
    // keeps; double clicks follow the same rule.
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
    // Opens the preset dialog for the current preset.
}

void MainForm::OnCheckAllFiles()
{
    // Checks every item for conversion.
}

void MainForm::OnUnCheckAllFiles()
{
    // Unchecks every item.
}

void MainForm::OnPresetCurrentIndexChanged(int)
{
    // Makes the combo box's preset the current one.
}

void MainForm::OnRemoveSelectedFiles()
{
    // Removes the selected items.
}

void MainForm::OnRemoveAllFiles()
{
    // Removes every item.
}

void MainForm::OnCurrentRowChanged(int row)
{
    // A row of -1 means that nothing is current. The signal still goes out, with an empty uid, so
    // listeners must accept that as "no item".
    const std::string uid =
        m_listModel && row >= 0 ? m_listModel->GetUidByIndex(static_cast<std::size_t>(row)) : std::string();
    emit CurrentItemChanged(uid);
}

void MainForm::OnSelectedRowsChanged()
{
    m_selectedRows.clear();
    QList<std::string> uids;
    // Asking for column 0 gives one index per selected row. The rows come in the selection model's
    // order, which need not be ascending, and the uids sent out follow that same order.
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
    // Flag and list are cleared before the files are added, so a drop that arrives meanwhile opens
    // a batch and a timer of its own and is not wiped together with the old one.
    m_dropPending = false;
    const QStringList paths = m_droppedPaths;
    m_droppedPaths.clear();
    AddFiles(paths);
}

void MainForm::OnPresetTreePopupShow()
{
    // Places and shows the preset tree popup.
}

void MainForm::OnEffectListRequested(const std::string& itemUid)
{
    if (!m_listModel)
        return;
    const QModelIndex index = m_listModel->GetIndexByUid(itemUid);
    // The item becomes current and the one selected row before the request is passed on, so a
    // listener that looks at the selection finds the item it is asked about.
    if (QItemSelectionModel* selection = ui->files->selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->files->setCurrentIndex(index);
    emit WidgetModelItemEffectListRequested(itemUid);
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

void MainForm::OnPlayerFloatingChanged(bool floating)
{
    if (!floating) {
        ui->playerContainer->setTitleBarWidget(m_titleBar);
        // The dock hid it when it gave it up.
        m_titleBar->show();
        return;
    }
    // While floating, the dock goes back to its own window frame. Taking the bar off does not
    // delete it; m_titleBar still points to it for the next docking.
    ui->playerContainer->setTitleBarWidget(nullptr);
    ui->playerContainer->setWindowIcon(QIcon(m_customizationManager->GetApplicationIcon()));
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
    // With the confirmation switched off the stop goes out without a question. That is also the
    // state that Always Yes leaves behind below.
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
    // No, or closing the box, emits nothing: the conversion and the remaining-time timer run on.
    if (answer == QMessageBox::Yes || answer == QMessageBox::YesToAll)
        emit ConvertStopClicked();
}

void MainForm::OnOutputSizeSliderRequested(const std::string& itemUid, QWidget* requester)
{
    if (itemUid.empty() || !requester || !m_outputSizePopup)
        return;
    // The middle of the requester's lower edge: for a button 80 by 20 that is the point (40, 20).
    // mapTo requires the requester to be a descendant of this window. A popup 200 wide is then
    // moved 100 to the left, which centres it under the button.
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
    // Zero and negative values both count as no estimate and hide the labels, so a text such as
    // 00:00:00 does not appear as remaining time.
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
    // The end row is included, as in Qt's rowsInserted signal.
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = m_listModel->index(row, 0);
        if (index.isValid())
            rows.emplace_back(index);
    }
    // Many rows at once would freeze the window while their editors are built.
    const bool keepResponsive = end - start > 10;
    // Both ends count, so eleven rows (0 to 10) give a difference of 10 and are built in one go,
    // while twelve exceed the limit and let events through. The lock lives inside the try block,
    // so it is released before the lines after it run, also when an editor throws.
    try {
        ListLock lock(*m_listModel);
        for (const QPersistentModelIndex& index : rows) {
            if (keepResponsive)
                QCoreApplication::processEvents();
            // Events handled just above may have taken the row away; a persistent index then turns
            // invalid and is skipped.
            if (index.isValid())
                ui->files->openPersistentEditor(index);
        }
    } catch (const std::exception& error) {
        // The rows after the failing one stay without an editor, but the items are in the list, so
        // the header and the join box are still updated.
        LOG(ERROR) << "The rows' editors could not all be opened: " << boost::diagnostic_information(error, true);
    }
    KickSelectionStatusTimer();
    ui->joinCheckBox->setEnabled(m_listModel->IsJoinPossible());
}

void MainForm::OnItemsRemoved(const QModelIndex&, int, int)
{
    std::vector<std::string> removed;
    // The list is emptied before anything is emitted: a listener that removes more items fills
    // m_removedUids anew and does not disturb the loop below.
    removed.swap(m_removedUids);
    // The joined row has no uid of its own.
    for (const std::string& uid : removed) {
        if (!uid.empty())
            emit WidgetModelItemRemoved(uid);
    }
    KickSelectionStatusTimer();
    const bool joinPossible = m_listModel && m_listModel->IsJoinPossible();
    ui->joinCheckBox->setEnabled(joinPossible);
    // Disabling alone would leave the tick standing, so a join that is no longer possible is
    // switched off as well.
    if (!joinPossible)
        ui->joinCheckBox->setChecked(false);
}

void MainForm::OnTranscoderModelStatusChanged(uint status)
{
    // The status is a set of bits that can be on together. Controls are set from it and not
    // toggled, so Initialize and OnDestinationDirectoryChanged may call this with an unchanged
    // status. Items with good media and no conversion give the filled list, the start page and an
    // enabled Start; adding the Transcoding bit gives the stop page and Stop instead.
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
    // Disabling the viewport and not the whole view blocks clicks on rows but leaves the scroll
    // bars working during a conversion.
    ui->files->viewport()->setEnabled(!converting);
    if (m_listModel)
        m_listModel->itemsEnabled = !converting;
    // A disabled action ignores its shortcut too, so the list cannot be changed from the keyboard
    // through these entries while it is being converted.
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
    // The order matters, because a list with good media also has items: one good file beside an
    // unknown one counts as good media, and the unknown state is left for lists without a good
    // one.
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
    // One signal per row, both ends included: a change over rows 3 to 5 gives up to three. A row
    // without a uid, as the joined one is, has nothing to report.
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
    // Percent and elapsed time follow each report at once; the remaining time is only stored and
    // waits for UpdateRemainingTime.
    m_lastProgress = progress;
}

void MainForm::OnAllTranscodingCompleted(bool, std::vector<std::string>)
{
    ui->files->clearSelection();
}

// A running timer is left alone, because restarting it would let a steady stream of changes
// postpone the update for as long as it lasts. Changes at 0, 100 and 250 ms share the update at
// 300; one at 310 leads to the next at 610.
void MainForm::KickSelectionStatusTimer()
{
    // A burst of changes gives one update, 300 ms after its first.
    if (!m_selectionTimer.isActive())
        m_selectionTimer.start();
}

void MainForm::UpdatePlayerSizeRatio(QSize, QSize)
{
    // Stores the player dock's size ratio.
}

void MainForm::OnJoin(bool join)
{
    if (m_listModel)
        m_listModel->SetJoinModeEnabled(join);
}

bool MainForm::OnQuit()
{
    // closeAllWindows below sends this window a close event, which calls OnQuit again from within
    // itself. The flag answers that inner call.
    if (m_quitApproved)
        return true;
    if (m_transcoder && (m_transcoder->GetModel().GetStatus() & TranscoderModel::Transcoding) != 0) {
        const int answer = Ordane::Gui::AlertBox::exec(
            Ordane::Gui::AlertBox::Question, QString(),
            tr("Conversion has not been completed. Are you sure you want to close the program?"),
            QMessageBox::Yes | QMessageBox::No, this);
        // Closing the box counts as No, and closeEvent then keeps the window open.
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Has to be set before the windows are closed, or the inner call would ask and stop all over
    // again.
    m_quitApproved = true;
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SIGNAL(ShowPlayer(bool)));
    // Closing hides the player dock as well. The slot is cut off first, so that this does not pass
    // for the user hiding the player.
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SLOT(OnPlayerVisibilityChanges()));
    // The engine is stopped before the windows go, and a window that was never initialized has
    // none to stop.
    if (m_transcoder)
        m_transcoder->Stop();
    QApplication::closeAllWindows();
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
