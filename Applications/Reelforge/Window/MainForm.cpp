/*
 * Builds the main window, connects its widgets, menus and timers, and later binds it to a
 * transcoder and a preset storage. Construction needs neither of the two: it creates the form
 * first, since all later steps reach widgets through ui, and then makes the connections that do
 * not depend on a list. Initialize then supplies the model, connects it before the view sees it,
 * and selects a preset. From there user actions arrive as signals and go to slots of the window or
 * straight on as its own signals, while model changes come back through ConnectListSide. The
 * destructor undoes the links to objects that can outlive the window's members.
 */
#include "Applications/Reelforge/Window/MainForm.h"

#include <utility>

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMetaType>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/List/RowEditorKeeper.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Window/MainFormHelpers.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "ui_MainForm.h"

using MainFormHelpers::App;
using Ordane::Gui::ConnectChecked;
using Ordane::Gui::CheckConnection;

namespace {

// The types that the window's signals carry, by the names their signatures write.
void RegisterSignalTypes()
{
    // String-based connections identify argument types by their written names. A queued call can
    // copy its arguments only if the type is registered under that same spelling; otherwise Qt
    // drops the call with a warning at run time.
    qRegisterMetaType<Ordane::Progress>("Ordane::Progress");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
    qRegisterMetaType<QList<std::string>>("QList<std::string>");
}

// The application-menu and Window-menu actions act on the main window only.
bool ValidWidgetChecker(QWidget* widget)
{
    // qobject_cast gives null for a null pointer as well as for another class, so both are
    // refused.
    return qobject_cast<MainForm*>(widget) != nullptr;
}

// Linux desktops agree on Ctrl+Q for quitting; Qt's own key scheme binds none on some platforms.
const QKeySequence kQuitKey(Qt::CTRL | Qt::Key_Q);

} // namespace

// m_settings is a plain pointer taken out of a smart pointer, so it does not keep the settings
// manager alive. The full-screen panel has no parent widget, which leaves the unique_ptr as its
// only owner. The %1 in the style template is filled with the locale by ChangeDragHereLabelLocale.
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
    // Comes before the first connection that carries one of these types.
    RegisterSignalTypes();
    // Has to precede the other set-up steps, which all use widgets or members that it or
    // CreateChildren prepares.
    SetUpForm();
    // Precedes ConnectControls, which connects the folder action and the preset popup created
    // here.
    CreateChildren();
    SetUpDragAndDrop();
    ConnectControls();
    InitMenu();
    SetUpEffectPanel();
    CreateTimers();
    ConnectPlaybackActions();
    CreateWalkthrough();

    auto* resizeHandler = new Ordane::Gui::WidgetResizeHandler(ui->playerContainer);
    ConnectChecked(resizeHandler, SIGNAL(Resized(QSize, QSize)), this, SLOT(UpdatePlayerSizeRatio(QSize, QSize)));

    // The view measures one item and reuses its size for the rest, so every row has to be equally
    // high.
    ui->files->setUniformItemSizes(true);
    UpdatePlayPauseState();
    // No model is attached yet, so there are no files to join.
    ui->joinCheckBox->setEnabled(false);
}

void MainForm::SetUpForm()
{
    // Until this returns, the widget pointers inside ui have no value that may be used.
    ui->setupUi(this);

    // The animations find their property by this string at run time, so it must match the QWidget
    // property name exactly; the compiler cannot check it.
    m_minimumHeightAnimation.setPropertyName("minimumHeight");
    m_maximumHeightAnimation.setPropertyName("maximumHeight");

    // ConnectPlaybackActions ties the menu actions to the buttons of both control panels. click()
    // does nothing on a disabled button, and disabling the panel disables its children, so only
    // the docked panel answers while this one is off.
    m_fullScreenControlPanel->setEnabled(false);
    ui->effectAdjustVideoButton->hide();
    ui->effectRotateButton->hide();
    ui->actionRotate->setVisible(false);
    ui->actionAdjustVideo->setVisible(false);
    ui->actionFAQ_mac->setVisible(false);

    ui->fakeLine->hide();
    // Fills the locale into the label's style sheet, which the form alone does not set for the
    // current language.
    ChangeDragHereLabelLocale();
    ui->playerStackedWidget->hide();
    // QWidget declares no property of either name, so both are stored as dynamic properties, which
    // a style sheet can select on.
    ui->playerContents->setProperty("platform", m_platform);
    ui->playerContents->setProperty("target", m_target);

    // An empty widget takes the place of the dock's own title bar, so neither panel shows a
    // caption or its buttons.
    ui->bottomPanelDock->setTitleBarWidget(new QWidget(ui->bottomPanelDock));
    ui->topPanelDock->setTitleBarWidget(new QWidget(ui->topPanelDock));
    UpdatePlayerBackground();
}

void MainForm::CreateChildren()
{
    // The action is made here and not in the form, so retranslateUi does not know it. It is kept
    // in a member for changeEvent to set its text again.
    m_openFolderAction = new QAction(tr("Open output folder"), ui->browseDestination);
    ui->browseDestination->addAction(m_openFolderAction);

    // The window is the parent and deletes the popup.
    m_presetPopup = new PresetTreePopup(this);
    m_presetPopup->setFixedWidth(455);
    // The flag turns the child into a top-level window that closes on a click outside it, while
    // the parent still owns it.
    m_presetPopup->setWindowFlags(Qt::Popup);
    m_presetPopup->hide();

    // The default title bar of the player dock is replaced, and the dock is the parent of the new
    // one.
    m_titleBar = new PlayerTitleBar(ui->playerContainer);
    ui->playerContainer->setTitleBarWidget(m_titleBar);
}

void MainForm::SetUpDragAndDrop()
{
    // The two labels are watched through an event filter, while the list has an observer hook of
    // its own. All three have to be set up, because a file can be dropped on whichever of them is
    // showing.
    m_dragDropFilter.InstallDragDropObserver(this);
    ui->dragAndDropLabel->installEventFilter(&m_dragDropFilter);
    ui->dragHereLabel->installEventFilter(&m_dragDropFilter);
    ui->files->InstallDragDropObserver(this);
    Ordane::Gui::RemoveMacFocusBorder(ui->files);
}

void MainForm::ConnectControls()
{
    ConnectChecked(ui->files->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(OnItemsScrolled()));
    // A signal connected to a signal: the window only passes the click on, and whoever listens to
    // DestinationOpenClicked does the work.
    ConnectChecked(m_openFolderAction, SIGNAL(triggered()), this, SIGNAL(DestinationOpenClicked()));
    ConnectChecked(ui->browseDestination, SIGNAL(clicked()), this, SIGNAL(DestinationBrowseClicked()));
    // Slots of one signal run in the order they were connected, so the conversion slot runs before
    // the preset is added to the history.
    ConnectChecked(ui->start, SIGNAL(clicked()), this, SLOT(OnConvertStartClicked()));
    ConnectChecked(ui->start, SIGNAL(clicked()), this, SLOT(AddPresetToLastUsedHistory()));
    ConnectChecked(ui->stop, SIGNAL(clicked()), this, SLOT(OnConvertStopClicked()));
    ConnectChecked(m_presetPopup, SIGNAL(PresetSelected(int)), this, SLOT(OnPresetSelected(int)));
    ConnectChecked(m_presetPopup, SIGNAL(PresetsAdditionalIconUpdated()), this, SLOT(OnPresetsAdditionalIconUpdated()));
    ConnectChecked(ui->preset, SIGNAL(ShowPopupActivated()), this, SLOT(OnPresetTreePopupShow()));
    ConnectChecked(ui->files, SIGNAL(currentRowChanged(const int)), this, SLOT(OnCurrentRowChanged(const int)));
    ConnectChecked(ui->files, SIGNAL(selectedRowsChanged()), this, SLOT(OnSelectedRowsChanged()));
    // stateChanged carries a Qt::CheckState as an int, where checked is 2, and not a bool.
    ConnectChecked(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    // The menu action takes the route through the window's own ShowPlayer signal, which a later
    // connection leads to OnShowPlayer. Outside listeners and the window thus react to the same
    // signal.
    ConnectChecked(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
    ConnectChecked(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SLOT(OnPlayerVisibilityChanges()));
    ConnectChecked(this, SIGNAL(ShowPlayer(bool)), this, SLOT(OnShowPlayer(bool)));
    ConnectChecked(ui->files, SIGNAL(ScrollBarVisibilityChanged(bool)), ui->filesHeader,
                   SLOT(OnScrollBarVisibleChanged(bool)));
    ConnectChecked(ui->playerContainer, SIGNAL(topLevelChanged(bool)), this, SLOT(OnPlayerFloatingChanged(bool)));
    ConnectChecked(ui->presetIcon, SIGNAL(clicked()), this, SLOT(showPresetsPopup()));
}

void MainForm::SetUpEffectPanel()
{
    // The effect controller triggers these actions from its own effects menu; buttons and entries stay hidden.
    ui->effectPanel->setMaximumHeight(0);
    // Hiding the button does not hide its action, so the actions are hidden separately below.
    ui->effectCaptionsButton->hide();
    ui->effectWatermarkButton->hide();
    ui->actionCaptions->setVisible(false);
    ui->actionWatermark->setVisible(false);

    // The default action gives the button its text, icon and enabled state and is triggered by a
    // click. Connecting the action therefore serves both the button and the menu entry.
    ui->effectRotateButton->setDefaultAction(ui->actionRotate);
    ui->effectCaptionsButton->setDefaultAction(ui->actionCaptions);
    ui->effectWatermarkButton->setDefaultAction(ui->actionWatermark);
    ui->effectResetButton->setDefaultAction(ui->actionResetEffect);
    ui->effectCancelButton->setDefaultAction(ui->actionCancelEffect);
    ui->effectApplyButton->setDefaultAction(ui->actionApplyEffect);
    ui->effectAdjustVideoButton->setDefaultAction(ui->actionAdjustVideo);

    // Pairs each effect with its settings panel. Reset, cancel and apply have no panel and so stay
    // out of the table and the action group.
    const std::pair<QAction*, QWidget*> effects[] = {
        {ui->actionRotate, ui->effectRotateSettingsWidget},
        {ui->actionCaptions, ui->effectCaptionsSettingsWidget},
        {ui->actionWatermark, ui->effectWatermarkSettingsWidget},
        {ui->actionAdjustVideo, ui->effectAdjustVideoSettingsWidget},
    };
    // toggleMe is the panel's slot and ToggleMe, used below, its signal; they differ only in the
    // case of the first letter.
    for (const auto& [action, panel] : effects)
        ConnectChecked(action, SIGNAL(triggered()), panel, SLOT(toggleMe()));
    // An action group is exclusive by default: if its actions are checkable, checking one unchecks
    // the one before.
    for (const auto& effect : effects)
        m_effectActionGroup.addAction(effect.first);
    for (const auto& effect : effects)
        ConnectChecked(effect.second, SIGNAL(ToggleMe()), this, SLOT(ShowEffectSettings()));
}

void MainForm::CreateTimers()
{
    // Children with names, so that a test can see whether they run.
    m_selectionTimer.setObjectName(QStringLiteral("selectionTimer"));
    m_remainingTimeTimer.setObjectName(QStringLiteral("remainingTimeTimer"));
    // Starting a running timer begins its 300 ms again, so a quick series of starts ends in a
    // single timeout.
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(300);
    // Not single-shot: it repeats every 3 seconds until it is stopped.
    m_remainingTimeTimer.setInterval(3000);
    ConnectChecked(&m_selectionTimer, SIGNAL(timeout()), this, SLOT(SelectionStatusTimerSlot()));
    ConnectChecked(&m_remainingTimeTimer, SIGNAL(timeout()), this, SLOT(UpdateRemainingTime()));
    // Follows the window's own signals and not the start button, so it also runs when the signal
    // was raised by another route. A conversion that ends by itself stops the timer through
    // ConnectListSide.
    ConnectChecked(this, SIGNAL(ConvertStartClicked()), &m_remainingTimeTimer, SLOT(start()));
    ConnectChecked(this, SIGNAL(ConvertStopClicked()), &m_remainingTimeTimer, SLOT(stop()));
}

void MainForm::ConnectPlaybackActions()
{
    // A panel without one of these buttons leaves its action unconnected.
    const std::pair<QAction*, const char*> playbackActions[] = {
        {ui->actionPlay_Pause, "PlayPause"},
        {ui->actionNext_Frame, "NextFrame"},
        {ui->actionPrevious_Frame, "PrevFrame"},
    };
    // Up to six connections: three actions, each with a button in the docked panel and one in the
    // full-screen panel. Clicking the button instead of calling a player keeps one path for menu
    // and panel.
    for (const auto& [action, buttonName] : playbackActions) {
        // The casts give both pointers one type, which the braced list needs.
        for (QWidget* panel : {static_cast<QWidget*>(ui->playerPlaybackControlPanel),
                               static_cast<QWidget*>(m_fullScreenControlPanel.get())}) {
            // findChild searches all levels by object name and type, so renaming a button or
            // changing its class silently drops the link.
            if (QPushButton* button = panel->findChild<QPushButton*>(buttonName))
                ConnectChecked(action, SIGNAL(triggered()), button, SLOT(click()));
        }
    }
    // Looked up as a QToolButton, unlike the buttons above, and only in the docked panel.
    if (QToolButton* button = ui->playerPlaybackControlPanel->findChild<QToolButton*>("Fullscreen"))
        ConnectChecked(ui->actionFull_Screen, SIGNAL(triggered()), button, SLOT(click()));

    ConnectChecked(ui->menuPlayback, SIGNAL(aboutToShow()), this, SLOT(OnPlaybackMenuAboutToShow()));
    ConnectChecked(ui->menuPlayback, SIGNAL(aboutToHide()), this, SLOT(OnPlaybackMenuAboutToHide()));
}

void MainForm::CreateWalkthrough()
{
    // The controller is held by a shared pointer, so others can keep it alive beyond the window.
    m_walkthroughController = boost::shared_ptr<Ordane::Gui::WalkthroughController>(
        new Ordane::Gui::WalkthroughController());
    m_walkthroughController->avoidWidget = ui->playerBackground;
    auto* hints = new WalkthroughHint();
    hints->SetWidgetBelowTargets(ui->filesHeader);
    m_walkthroughController->addHints(hints);
    // The stored setting is read once, here; the default applies when it has never been saved.
    m_walkthroughController->setEnabled(
        m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault));
    ConnectChecked(m_walkthroughController.get(), SIGNAL(hintsDisabledForever()), this,
                   SLOT(OnWalkthroughHintsDisabledForever()));
}

// The model and the popup are children of the window, so the base class deletes them after this
// class's own members are gone. Their connections are cut first, or a late signal could run a slot
// on members that no longer exist.
MainForm::~MainForm()
{
    // Null if the window was never given a model. The call removes only the connections that lead
    // to this window.
    if (m_listModel)
        m_listModel->disconnect(this);
    m_selectionTimer.disconnect(this);
    m_presetPopup->disconnect(this);
    m_remainingTimeTimer.disconnect(this);
    // The storage is shared and may live on after the window; without this it would keep a pointer
    // to a destroyed handler.
    if (m_presetStorage)
        m_presetStorage->UnregisterEventHandler(this);
    // The reporter was built on the transcoder's model, so it goes before the transcoder that owns
    // that model.
    m_errorReporter.reset();
    m_transcoder.reset();
    // Frees the structure of pointers only; the widgets belong to the window and are deleted with
    // it.
    ui.reset();
}

// Runs after SetUpForm, since each action and menu comes from the form. Hidden entries are
// connected too: visibility and wiring are independent here.
void MainForm::InitMenu()
{
    // The checker limits the handler to widgets that are a MainForm.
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
    // The same key on a second visible action would be ambiguous, and Qt would then trigger
    // neither of them.
    ui->actionExit->setShortcut(kQuitKey);

    // The entries of the application menu lead to the same slots as their counterparts in the Help
    // menu below, so a change of behaviour belongs in the slot.
    ConnectChecked(ui->action_Quit_Ordane_Reelforge, SIGNAL(triggered()), this, SLOT(OnQuit()));
    ConnectChecked(ui->action_About_Ordane_Reelforge, SIGNAL(triggered()), this, SLOT(OnAbout()));
    ConnectChecked(ui->actionHelp_mac, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    ConnectChecked(ui->actionFAQ_mac, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    // Passed on as a signal, as is the Help menu's entry: the window does not check for updates
    // itself.
    ConnectChecked(ui->action_Check_For_Updates_mac, SIGNAL(triggered()), this, SIGNAL(CheckForUpdatesRequested()));
    // closeEvent asks OnQuit.
    ConnectChecked(ui->actionExit, SIGNAL(triggered()), this, SLOT(close()));
    ConnectChecked(ui->actionHelp, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    ConnectChecked(ui->actionHelp_Topics, SIGNAL(triggered()), this, SLOT(OnHelpTopics()));
    ConnectChecked(ui->actionFAQ, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    ConnectChecked(ui->actionFAQ2, SIGNAL(triggered()), this, SLOT(OnFAQ()));
    ConnectChecked(ui->actionVisit_Homepage, SIGNAL(triggered()), this, SLOT(OnVisitHomePage()));
    ConnectChecked(ui->actionCheck_For_Updates, SIGNAL(triggered()), this, SIGNAL(CheckForUpdatesRequested()));

    // The File and Edit menus share one slot that runs just before they open, so their entries can
    // be brought up to date at that moment.
    ConnectChecked(ui->menuFile, SIGNAL(aboutToShow()), this, SLOT(PrepareMenuToShow()));
    ConnectChecked(ui->actionAdd_Video, SIGNAL(triggered()), this, SLOT(OnAddVideoClicked()));
    ConnectChecked(ui->actionAdd_Folder, SIGNAL(triggered()), this, SLOT(OnAddFolderClicked()));
    ConnectChecked(ui->actionAdd_Audio, SIGNAL(triggered()), this, SLOT(OnAddAudioClicked()));
    ConnectChecked(ui->actionAdd_DVD, SIGNAL(triggered()), this, SLOT(OnAddDVDClicked()));
    ConnectChecked(ui->actionFile_Information, SIGNAL(triggered()), this, SLOT(OnFileInfoClickedInMenu()));
    ConnectChecked(ui->menuEdit, SIGNAL(aboutToShow()), this, SLOT(PrepareMenuToShow()));
    ConnectChecked(ui->actionDuplicate, SIGNAL(triggered()), this, SLOT(OnDuplicateSelectedFiles()));
    ConnectChecked(ui->actionRemove, SIGNAL(triggered()), this, SLOT(OnRemoveSelectedFiles()));
    ConnectChecked(ui->actionRemove_All, SIGNAL(triggered()), this, SLOT(OnRemoveAllFiles()));
    // Goes straight to the view and needs no slot in the window.
    ConnectChecked(ui->actionSelect_All, SIGNAL(triggered()), ui->files, SLOT(selectAll()));
    ConnectChecked(ui->actionCheck_All, SIGNAL(triggered()), this, SLOT(OnCheckAllFiles()));
    ConnectChecked(ui->actionUncheck_All, SIGNAL(triggered()), this, SLOT(OnUnCheckAllFiles()));
    ConnectChecked(ui->actionConvert, SIGNAL(triggered()), this, SLOT(OnConvertStartClicked()));
    ConnectChecked(ui->actionStop, SIGNAL(triggered()), this, SLOT(OnConvertStopClicked()));
    // The connection is in place although the action starts hidden, so showing it is enough to
    // make it work.
    ConnectChecked(ui->actionPreferences, SIGNAL(triggered()), this, SLOT(OnShowPreferencesDialog()));
    ConnectChecked(ui->actionAbout, SIGNAL(triggered()), this, SLOT(OnAbout()));
    // Qt emits this signal only for widgets whose context menu policy is CustomContextMenu. The
    // point is in the coordinates of the widget that sent it, so the slot has to map it from that
    // widget.
    for (QWidget* widget : {static_cast<QWidget*>(ui->dragAndDropLabel), static_cast<QWidget*>(ui->dragHereLabel),
                            static_cast<QWidget*>(ui->files)})
        ConnectChecked(widget, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(OnShowContextMenu(QPoint)));

    // Enabled while the Playback menu is open.
    ui->actionFull_Screen->setEnabled(false);
}

// The style lives in a dynamic property of the application and not in the window, so the whole
// process shares one value. Before SetLinkStyle has run, the property is unset and the result is
// an empty string.
QString MainForm::GetLinkStyle() const
{
    return qApp->property("linkStyle").toString();
}

void MainForm::SetLinkStyle(const QString& style)
{
    // Only stores the text; links already drawn are not updated from here.
    qApp->setProperty("linkStyle", style);
}

// Like the getters that follow, returns an object owned by the form. The caller must not delete it
// or use it after the window is gone.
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

// The panel that the rotate action toggles; SetUpEffectPanel pairs the other three in the same
// way.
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

// Hidden by SetUpForm, so the caller gets a widget that is not showing at first.
QStackedWidget* MainForm::GetPlayerStackedWidget() const
{
    return ui->playerStackedWidget;
}

// The docked panel, not the separate one created for full screen.
PlayerControlPanel* MainForm::GetPlayerPlaybackControlPanel() const
{
    return ui->playerPlaybackControlPanel;
}

// The contents of the player and not the full-screen control panel. This is the widget that
// carries the platform and target properties.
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

// The second stage of set-up. Both arguments must be non-null, since they are used at once. The
// order matters: storage before popup, model before connections, connections before the view, and
// presets last, when everything that shows them exists.
void MainForm::Initialize(boost::shared_ptr<Transcoder> transcoder,
                          boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage)
{
    m_transcoder = std::move(transcoder);
    m_presetStorage = std::move(storage);
    // Undone in the destructor, as the storage is given the bare address of this window.
    m_presetStorage->RegisterEventHandler(this);
    m_presetPopup->Initialize(m_presetStorage);

    // A reference into the transcoder: the objects built on it below depend on m_transcoder
    // staying set.
    TranscoderModel& model = m_transcoder->GetModel();
    m_listModel = new MediaFileListModel(model, m_presetStorage, this);
    m_errorReporter = std::make_unique<TranscoderModelGuiErrorReporter>(
        model, std::vector<Ordane::Proc::TranscodingErrors>{Ordane::Proc::ALL_DECODERS_DISABLED,
                                                            Ordane::Proc::ALL_ENCODERS_DISABLED});
    // As with the preset popup, the window remains the parent although the flag makes it a
    // top-level window.
    m_outputSizePopup = new OutputSizeSlider(model, m_presetStorage, this);
    m_outputSizePopup->setWindowFlags(Qt::Popup);
    m_outputSizePopup->hide();
    auto* delegate = new TranscoderDataItemDelegate(this);
    ui->files->setItemDelegate(delegate);
    // Comes before setModel because slots run in the order of connection: for a row change the
    // window's slots run first and the view's own handling after them.
    ConnectListSide(delegate);

    ui->files->setModel(m_listModel);
    ui->files->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Created and connected after setModel, so by the same order its slot is called once the view
    // has dealt with the change.
    m_rowEditors = new RowEditorKeeper(*ui->files);
    // SIGNAL yields a plain string, so one loop can connect four different signals to a slot
    // without parameters. Inserted rows and changed data are not among them.
    for (const char* change : {SIGNAL(rowsRemoved(QModelIndex, int, int)),
                               SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), SIGNAL(layoutChanged()),
                               SIGNAL(modelReset())})
        ConnectChecked(m_listModel, change, m_rowEditors, SLOT(Schedule()));

    LoadPresets();
    // Set to the last-used mode only while the list is filled; the popup's real mode replaces it
    // right after SetPresetsList.
    m_displayMode = Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_LAST_USED;
    const Ordane::Frontdoor::PresetList presets = m_presetPopup->GetPresetsSortedList();
    SetPresetsList(presets);
    m_displayMode = m_presetPopup->GetCurrentDisplayMode();
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. Five presets give index 4.
    const int last = static_cast<int>(presets.size()) - 1;
    SelectPreset(last);
    // Called directly, so the handling of a preset change does not depend on whether selecting one
    // raises a signal.
    OnPresetCurrentIndexChanged(last);

    // The model's signal reports changes only, so the status it already has is handed over once by
    // hand.
    OnTranscoderModelStatusChanged(model.GetStatus());
    RestorePlayerState(true);
    if (m_firstSize && !isVisible())
        TakeFirstSize();
}

// Needs m_listModel to be set and runs before the view gets the model. Signals of the model, the
// list header and the delegate meet here, some going to slots and some straight on as signals of
// the window.
void MainForm::ConnectListSide(TranscoderDataItemDelegate* delegate)
{
    // The removed rows' uids are gone once rowsRemoved arrives.
    CheckConnection(connect(m_listModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                            [this](const QModelIndex&, int first, int last) {
                                // Cleared each time, so the list holds the uids of the latest
                                // removal only.
                                m_removedUids.clear();
                                // Both ends are included: first 2 and last 4 store three uids. The
                                // rows still exist at this point, so their indexes are valid.
                                for (int row = first; row <= last; ++row)
                                    m_removedUids.push_back(
                                        m_listModel->GetUidByIndex(static_cast<std::size_t>(row)));
                            }),
                    "the list's rowsAboutToBeRemoved to the window");
    ConnectChecked(m_listModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
                   SLOT(OnItemsAdded(QModelIndex, int, int)));
    ConnectChecked(m_listModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                   SLOT(OnItemsRemoved(QModelIndex, int, int)));
    ConnectChecked(m_listModel, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this,
                   SLOT(OnDataChanged(QModelIndex, QModelIndex)));
    ConnectChecked(m_listModel, SIGNAL(TranscoderModelStatusChanged(uint)), this,
                   SLOT(OnTranscoderModelStatusChanged(uint)));
    ConnectChecked(m_listModel, SIGNAL(EffectListRequested(std::string)), this,
                   SLOT(OnEffectListRequested(std::string)));
    ConnectChecked(m_listModel, SIGNAL(ItemPresetChanged(std::string)), this, SLOT(OnItemPresetChanged(std::string)));
    ConnectChecked(m_listModel, SIGNAL(TotalProgressChanged(Ordane::Progress)), this,
                   SLOT(OnTotalProgressChanged(Ordane::Progress)));
    // Three connections for the same signal, run in this order: the window's slot, the stop of the
    // remaining-time timer, then the window's own signal. Outside listeners therefore hear of the
    // end once the first two are done.
    ConnectChecked(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), this,
                   SLOT(OnAllTranscodingCompleted(bool, std::vector<std::string>)));
    ConnectChecked(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), &m_remainingTimeTimer,
                   SLOT(stop()));
    ConnectChecked(m_listModel, SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)), this,
                   SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)));
    ConnectChecked(m_listModel, SIGNAL(TranscodingTaskComplete(std::string)), this,
                   SIGNAL(TranscodingTaskComplete(std::string)));
    // Connected before the timer, so the model has applied the new selection when the delayed
    // status update is started.
    ConnectChecked(ui->filesHeader, SIGNAL(SelectionChanged(bool)), m_listModel, SLOT(SelectAllItems(bool)));
    ConnectChecked(ui->filesHeader, SIGNAL(SelectionChanged(bool)), this, SLOT(KickSelectionStatusTimer()));
    ConnectChecked(ui->filesHeader, SIGNAL(RemoveAllClicked()), this, SLOT(OnRemoveAllFiles()));
    ConnectChecked(delegate, SIGNAL(OutputSizeSliderRequested(std::string, QWidget*)), this,
                   SLOT(OnOutputSizeSliderRequested(std::string, QWidget*)));
    // The handler may be absent. It is looked at only here, so it has to be set before Initialize
    // for these links to be made.
    if (m_lookAndFeelHandler) {
        // The receiving signal takes no argument, which Qt allows: the theme's name is dropped and
        // only the fact of the change is passed on.
        ConnectChecked(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), delegate, SIGNAL(ThemeChanged()));
        ConnectChecked(m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), m_presetPopup, SLOT(Redraw()));
    }
    ConnectChecked(m_listModel, SIGNAL(Error(QString, QString)), this, SLOT(ShowErrorBox(QString, QString)));
    ConnectChecked(m_listModel, SIGNAL(ElementDropped(QModelIndex)), ui->files, SLOT(OnElementDropped(QModelIndex)));
}

// Puts a model into the window and the view without Initialize. ConnectListSide is not run, so the
// window's slots hear nothing from this model, and the view does not take ownership of it.
void MainForm::AttachListModel(MediaFileListModel* model)
{
    m_listModel = model;
    ui->files->setModel(model);
}

// Notes a switch between maximized and normal, and renews texts after a language change. Other
// events go straight to the base class, which also gets these two.
void MainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The event carries only the old state; the window already has the new one.
        const Qt::WindowStates previous = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates current = windowState();
        const auto normal = [](Qt::WindowStates states) {
            return states == Qt::WindowNoState || states.testFlag(Qt::WindowActive);
        };
        // Either direction counts: from maximized to no state sets the flag, and so does the way
        // back. From maximized to minimized alone does not.
        if ((previous.testFlag(Qt::WindowMaximized) && normal(current)) ||
            (current.testFlag(Qt::WindowMaximized) && normal(previous)))
            m_zoomToggled = true;
    } else if (event->type() == QEvent::LanguageChange) {
        // Puts back the texts written in the form, overwriting those set at run time. The calls
        // below restore them and so have to come after it.
        ui->retranslateUi(this);
        ChangeDragHereLabelLocale();
        // May be null, as in ConnectListSide.
        if (m_lookAndFeelHandler)
            m_lookAndFeelHandler->Refresh();
        RetranslatePresetList();
        m_openFolderAction->setText(tr("Open output folder"));
        UpdateShowPlayerButtonText();
        UpdateWindowTitle();
        UpdatePlayerBackground();
        // The form has one fixed text for this action, so while something is playing it would be
        // wrong without this call.
        UpdatePlayPauseState();
    }
    QMainWindow::changeEvent(event);
}

// The picture contains text, so each language has its own: locale "en" gives
// :/FileList/drag_here_en.png. A locale without such a resource leaves the label without a
// picture.
void MainForm::ChangeDragHereLabelLocale()
{
    const QString locale = Ordane::Gui::Utf8ToQString(App().GetLookAndFeelManager()->GetCurrentLocale());
    ui->dragHereLabel->setStyleSheet(m_dragHereStyleTemplate.arg(locale));
}

// The text names what a click will do, not the present state: Pause while playing, otherwise Play.
// m_playing is its only source.
void MainForm::UpdatePlayPauseState()
{
    ui->actionPlay_Pause->setText(m_playing ? tr("Pause") : tr("Play"));
}

// Like OnStop and OnPause, sets the flag before refreshing the text, since the refresh reads it.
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

// Same effect as OnStop: the flag knows only playing and not playing, so the action offers Play
// after either.
void MainForm::OnPause()
{
    m_playing = false;
    UpdatePlayPauseState();
}
