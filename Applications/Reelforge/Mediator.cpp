/*
 * Builds the application around its main window: it creates the preset storage, the probe queue,
 * the transcoder and the controllers, and joins them by Qt signals and slots. User actions leave
 * the window or its panels as signals and end in a slot of the Mediator or of a controller;
 * changes of effects and trim range go from the effect controller on to the panels and the player.
 * The transcoder's model is state that these parts share. The construction steps depend on one
 * another and must keep their order, and the destructor withdraws registrations before it destroys
 * what they point to.
 */
#include "Applications/Reelforge/Mediator.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>
#include <glog/logging.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QStackedWidget>
#include <QUrl>
#include <QWidget>

#include "Applications/Reelforge/DestinationDirectoryMediator.h"
#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListener.h"
#include "Gui/Frontkit/Hotkeys/HotkeyManager.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/PresetFilterByTag.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Frontdoor/ProbeConcurrencyRule.h"
#include "Sdk/Freshness/UpdateManager.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Strings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/TranscoderAccelerationCapabilitiesManager.h"
#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Gui::GuardSlot;
using Ordane::Gui::Utf8ToQString;

namespace {

Ordane::Gui::Application& App()
{
    return *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

// Throws instead of returning null. It is called from the constructor's initialiser list, so with
// a foreign manager the construction ends before the body has connected or created anything.
boost::shared_ptr<Ordane::Gui::LookAndFeelManager> FrameworkLookAndFeel()
{
    const auto manager = boost::dynamic_pointer_cast<Ordane::Gui::LookAndFeelManager>(App().GetLookAndFeelManager());
    if (!manager)
        throw std::logic_error("The application's look-and-feel manager is not the framework's");
    return manager;
}

// Keeps a turned wheel from changing the focused spin box, or scrolling what lies under it, while the pointer is
// over another widget.
class WheelEventFilter : public QObject {
public:
    // The watched widget is the parent, so Qt deletes the filter together with the widget it
    // serves.
    explicit WheelEventFilter(QWidget* watched) : QObject(watched) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        if (!qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()))
            return false;
        // Returning true keeps the event from the watched widget. Marking it ignored lets Qt offer
        // it to the parent widget next, where a filter of the same kind, if installed, stops it
        // again.
        event->ignore();
        return true;
    }
};

// The store reads a text that is no number as 0, which is a valid preview mode: such a text stands for the default.
int StoredInt(const Ordane::Gui::ISettingsManager& settings, const std::string& key, int defaultValue)
{
    int value = defaultValue;
    // The whole text must be a number: "1" gives 1, while "1x" and "abc" fail and give
    // defaultValue. The default is also passed as the fallback text, so a missing key converts
    // back to the same number.
    return boost::conversion::try_lexical_convert(settings.GetString(key, std::to_string(defaultValue)), value)
               ? value
               : defaultValue;
}

const std::vector<std::string> kPresetTags = {
    "format_converter___audio_only", "format_mp3___audio_only", "format_aac___audio_only",
    "format_flac___audio_only",      "format_ogg___audio_only", "format_wav___audio_only",
    "format_wma___audio_only",       "format_general_audio"};

const char kDefaultHotkeys[] = ":/Reelforge/Hotkeys.json";

} // namespace

Mediator::Mediator(MainForm& window) : Mediator(window, PlayerEngineFactory::Real()) {}

// Members are initialised in the order the class declares them, so m_lookAndFeelManager has to be
// declared before m_lookAndFeelHandler, which is built from it. The body's steps feed each other
// as well: the queue goes into the transcoder, the transcoder into the export manager and the
// window, its model into the effect controller, and the effect controller into the player
// controller.
Mediator::Mediator(MainForm& window, const PlayerEngineFactory& playerEngine)
    : m_window(window)
    , m_customizationManager(App().GetCustomizationManager())
    , m_settings(App().GetSettingsManager().get())
    , m_lookAndFeelManager(FrameworkLookAndFeel())
    , m_lookAndFeelHandler(m_lookAndFeelManager, window.GetLocaleMenu(), window.GetThemeMenu())
    , m_previewMode(Settings::screenboxModeDefault)
    , m_exportManager(nullptr)
{
    m_playerHiddenAt.start();
    Connect(&App(), SIGNAL(ApplicationStarted()), this, SLOT(OnApplicationStarted()));
    InitializeLookAndFeel();
    // The window's requests are connected before the window builds its list, which connects its own.
    ConnectLookAndFeel();
    ConnectConversion();

    InitializePresetStorage();
    InitializeMediaInfoExtractionQueue();
    InitializeTranscoder();
    InitializeExportManager();
    InitializeWindow();
    InitializeEffectController();
    InitializePlayerController(playerEngine);
    // The list's and the player's requests reach the two controllers: connected once both are there. What the
    // window reports while it builds its list, over a model that holds no item yet, asks nothing of them.
    ConnectList();
    ConnectPlayer();

    InitializeGestures();
    m_playerController->Initialize();
    m_window.RestorePlayerState(false);
    InitializeHotKey();
    Connect(&m_window, SIGNAL(UpdateVideo()), m_playerController.get(), SLOT(OnUpdateVideo()));
    RestorePreviewMode();

    ConnectEffects();
    ConnectPlayerController();
    m_destinationDirectoryMediator = new DestinationDirectoryMediator(m_window, this);
    InitializeAccelerationCapabilities();

    Connect(m_playerController.get(), SIGNAL(PlayingFileChanged(const std::string&)), this,
            SLOT(OnPlayingFileChanged(const std::string&)));
    m_transcoder->GetModel().SetLosslessConversionEnabled(
        m_settings->GetBool(Settings::losslessConversion, Settings::losslessConversionDefault));
    InstallWheelFilters();

    // Last, so that nothing of the construction is counted.
    m_statisticsHandler.reset(new StatisticsHandler(m_transcoder->GetModel()));
}

// Takes the links apart before the objects. The model, the storage and the capabilities manager
// were given plain pointers to handlers and sinks, so these are withdrawn while both ends still
// exist; members not reset here are destroyed only after this body has run.
Mediator::~Mediator()
{
    m_window.SaveGeometry();
    // A run may still report on its own thread: the statistics handler stops hearing the model before its
    // destruction starts, not from its own destructor.
    if (m_statisticsHandler)
        m_transcoder->GetModel().UnregisterEventHandler(m_statisticsHandler.get());
    m_playerItemUid.clear();
    m_mediaInfoQueue->RemoveAll();
    m_presetStorage->UnregisterEventHandler(this);
    // The manager runs on its own thread: once no sink, storage or model can reach it, it can go.
    m_capabilitiesManager->RemoveSink(&m_window.GetPresetsTree()->GetCapabilitiesAdapter());
    m_capabilitiesManager->RemoveSink(m_capabilitiesAdapter.data());
    m_presetStorage->UnregisterEventHandler(m_capabilitiesManager.get());
    m_transcoder->GetModel().UnregisterEventHandler(m_capabilitiesManager.get());
    m_capabilitiesManager.reset();
    // The player reads its items through the effect controller: it goes first, and no slot that uses it runs after
    // this point.
    m_playerController.reset();
    // The window and its panels outlive the effect controller.
    HandEffectControllerToPanels(nullptr);
}

// Names are matched as text at run time, so a misspelt signal or slot compiles and shows up only
// as this log line, while the program goes on without that link. SIGNAL and SLOT put a code digit
// before the signature; adding 1 skips it, so "2SettingsChanged()" is logged as
// "SettingsChanged()".
void Mediator::Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    if (!QObject::connect(sender, signal, receiver, slot))
        LOG(ERROR) << "Cannot connect " << sender->metaObject()->className() << "::" << signal + 1 << " to "
                   << receiver->metaObject()->className() << "::" << slot + 1;
}

// Comes before ConnectLookAndFeel(), so a change signal sent by these selections does not reach
// HandleLocaleChange() or HandleThemeChange(). Those slots use the destination directory mediator
// and the capabilities manager, which are created only near the end of the construction.
void Mediator::InitializeLookAndFeel()
{
    m_window.SetLookAndFeelHandler(&m_lookAndFeelHandler);
    m_window.RestoreGeometry();

    m_lookAndFeelHandler.SetLocaleList(m_lookAndFeelManager->GetLocales());
    m_lookAndFeelHandler.SelectLocale(m_lookAndFeelManager->GetCurrentLocale());
    m_customizationManager->SetCurrentLocale(m_lookAndFeelManager->GetCurrentLocale());
    m_customizationManager->locales = m_lookAndFeelManager->GetLocales();
    m_lookAndFeelHandler.SetThemeList(m_lookAndFeelManager->GetThemes());
    m_lookAndFeelHandler.SelectTheme(m_lookAndFeelManager->GetCurrentTheme());
}

void Mediator::ConnectLookAndFeel()
{
    Connect(&m_lookAndFeelHandler, SIGNAL(LocaleChanged(std::string)), this, SLOT(HandleLocaleChange(std::string)));
    Connect(&m_window, SIGNAL(LocaleChanged(std::string)), this, SLOT(HandleLocaleChange(std::string)));
    Connect(&m_lookAndFeelHandler, SIGNAL(ThemeChanged(std::string)), this, SLOT(HandleThemeChange(std::string)));
    Connect(&m_lookAndFeelHandler, SIGNAL(MoreLanguagesClicked()), this, SLOT(HandleMoreLanguages()));
}

void Mediator::ConnectConversion()
{
    Connect(&m_window, SIGNAL(ConvertStartClicked()), this, SLOT(OnConvertStartClicked()));
    Connect(&m_window, SIGNAL(ConvertStopClicked()), this, SLOT(OnConvertStopClicked()));
    Connect(&m_window, SIGNAL(SettingsChanged()), this, SLOT(OnSettingsChanged()));
    Connect(&m_window, SIGNAL(CurrentPresetChanged(const std::string&)), this,
            SLOT(OnPresetChanged(const std::string&)));
    // A check asked for by the user comes from the window, an automatic one from the application.
    // They go to separate slots because only the automatic one obeys the setting.
    Connect(&m_window, SIGNAL(CheckForUpdatesRequested()), this, SLOT(OnUpdateCheckRequested()));
    Connect(&App(), SIGNAL(AutoUpdateCheckRequested()), this, SLOT(OnAutoUpdateCheckRequested()));
}

void Mediator::InitializePresetStorage()
{
    m_presetStorage = Ordane::Frontdoor::PresetStorage::Create();
    // Orderer, filter and event handler are in place before LoadPresets(), so that they are there
    // for the first load.
    m_presetStorage->SetPresetOrderer(Ordane::Frontdoor::PresetOrderer::Create(Settings::PresetsOrderFilePath()));
    m_presetStorage->SetPresetFilter(Ordane::Frontdoor::PresetFilterByTag::Create(kPresetTags));
    m_presetStorage->RegisterEventHandler(this);
    try {
        m_presetStorage->LoadPresets(Settings::StandardPresetsPath(), Settings::UserPresetsPath());
    } catch (const Ordane::Core::IOException&) {
        // Only an IOException gets this message; another exception leaves at once. After the box
        // is closed the exception is thrown on and ends the construction, so no Mediator goes on
        // without its presets.
        Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(),
                                    Utf8ToQString(Strings::MissingPresetsFile()), QMessageBox::NoButton, nullptr,
                                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        throw;
    }
}

void Mediator::InitializeTranscoder()
{
    // The preview parameters are set below, from the settings alone.
    m_transcoder = boost::make_shared<Transcoder>(*m_settings, Transcoder::PreviewParams{});
    m_transcoder->SetMediaInfoExtractionQueue(m_mediaInfoQueue);

    const int limitSeconds = m_settings->GetInt(Settings::previewTimeLimit, Settings::previewTimeLimitDefault);
    const int percent = m_settings->GetInt(Settings::previewTimePercent, Settings::previewTimePercentDefault);
    // The stored limit is in seconds and is passed on multiplied by 1000: 180 becomes 180,000
    // milliseconds. Widening comes before the multiplication, because in int a limit above
    // 2,147,483 seconds would overflow.
    m_transcoder->GetModel().SetPreviewParams(85, 64, percent, static_cast<long long>(limitSeconds) * 1000);
}

void Mediator::InitializeExportManager()
{
    // The export manager was constructed without a transcoder and gets it here. InitializeWindow()
    // asks it for its widgets next, so this step has to come first.
    m_exportManager.Initialize(m_transcoder);
    Connect(&m_exportManager,
            SIGNAL(Exported(std::string, bool, boost::container::flat_map<std::string, std::string>)), this,
            SLOT(OnExported(std::string, bool, boost::container::flat_map<std::string, std::string>)));
}

void Mediator::InitializeWindow()
{
    m_window.Initialize(m_transcoder, m_presetStorage);
    m_window.InstallExportWidgets(m_exportManager.GetExporterWidgets());
    // The window gets a way to make the settings dialog, not a dialog: one is built whenever the
    // factory is called, and the caller owns it through the returned pointer.
    m_window.SetSettingsDialogFactory([](QWidget* parent) { return std::make_unique<SettingsDialog>(parent); });

    Connect(&m_window, SIGNAL(AllTranscodingCompleted(bool, const std::vector<std::string>&)), this,
            SLOT(OnAllTranscodingCompleted(bool, const std::vector<std::string>&)));
    Connect(&m_window, SIGNAL(TranscodingTaskComplete(const std::string&)), this,
            SLOT(OnTranscodingTaskComplete(const std::string&)));
}

void Mediator::InitializeEffectController()
{
    m_effectController.reset(new EffectController(m_transcoder->GetModel()));
    m_effectController->effectActionGroup = m_window.GetEffectActionGroup();
    m_effectController->SetAdjustVideoAction(m_window.GetActionAdjustVideoEffect());
    m_effectController->SetRotateAction(m_window.GetActionRotateEffect());
    m_effectController->SetCaptionsAction(m_window.GetActionCaptionsEffect());
    m_effectController->SetWatermarkAction(m_window.GetActionWatermarkEffect());
    m_effectController->SetResetAction(m_window.GetActionResetEffect());
    m_effectController->SetCancelAction(m_window.GetActionCancelEffect());
    m_effectController->SetApplyAction(m_window.GetActionApplyEffect());
    HandEffectControllerToPanels(m_effectController.get());
}

void Mediator::SetPlayerController(PlayerController* controller)
{
    // Null is refused because other methods here take the controller's presence for granted. A
    // controller that is accepted belongs to this object from then on, and the one before it is
    // deleted.
    if (!controller)
        throw std::invalid_argument("The Mediator's player controller cannot be replaced by none");
    m_playerController.reset(controller);
}

void Mediator::SetEffectController(EffectController* controller)
{
    if (!controller)
        throw std::invalid_argument("The Mediator's effect controller cannot be replaced by none");
    m_effectController.reset(controller);
    HandEffectControllerToPanels(controller);
}

// Null is a valid argument: the destructor passes it so that no panel is left with a pointer to
// the controller about to be destroyed.
void Mediator::HandEffectControllerToPanels(EffectController* controller)
{
    m_window.GetRotateSettingsWidget()->setEffectController(controller);
    m_window.GetCaptionsSettingsWidget()->setEffectController(controller);
    m_window.GetWatermarkSettingsWidget()->setEffectController(controller);
    m_window.GetAdjustVideoSettingsWidget()->setEffectController(controller);
}

void Mediator::InitializePlayerController(const PlayerEngineFactory& playerEngine)
{
    // The player controller is built on a reference to the effect controller, which must therefore
    // exist first and be destroyed later.
    m_playerController.reset(new PlayerController(*m_effectController, playerEngine));
    m_playerController->SetPlayerStackedWidget(m_window.GetPlayerStackedWidget());
    m_playerController->SetPlaybackControlPanel(m_window.GetPlayerPlaybackControlPanel(),
                                                m_window.GetPlayerFullscreenPlaybackControlPanel());
}

void Mediator::ConnectList()
{
    Connect(&m_window, SIGNAL(ItemClicked(std::string)), this, SLOT(OnItemClicked(std::string)));
    Connect(&m_window, SIGNAL(ItemDoubleClicked(std::string)), this, SLOT(OnItemDoubleClicked(std::string)));
    Connect(&m_window, SIGNAL(CurrentItemChanged(std::string)), this, SLOT(OnCurrentItemChanged(std::string)));
    Connect(&m_window, SIGNAL(SelectedItemsChanged(QList<std::string>)), this,
            SLOT(OnSelectedItemsChanged(QList<std::string>)));
    Connect(&m_window, SIGNAL(WidgetModelItemChanged(const std::string&)), this,
            SLOT(OnItemChange(const std::string&)));
    Connect(&m_window, SIGNAL(WidgetModelItemRemoved(const std::string&)), this,
            SLOT(OnItemRemove(const std::string&)));
    Connect(&m_window, SIGNAL(BlockInterfaceSignal(bool)), this, SLOT(OnBlockInterface(bool)));
}

void Mediator::ConnectPlayer()
{
    Connect(m_window.GetPlayerPlaybackControlPanel(), SIGNAL(screenboxModeChanged(int)), this,
            SLOT(OnScreenboxModeChanged(int)));
    Connect(m_window.GetPlayerFullscreenPlaybackControlPanel(), SIGNAL(screenboxModeChanged(int)), this,
            SLOT(OnScreenboxModeChanged(int)));
    Connect(&m_window, SIGNAL(ItemPlayPauseAction(std::string)), this, SLOT(OnItemPlayPauseAction(std::string)));
    Connect(&m_window, SIGNAL(ShowPlayer(bool)), this, SLOT(OnShowPlayer(bool)));
}

void Mediator::InitializeGestures()
{
    // Needs both controllers to exist: rotating goes to the effect controller and panning to the
    // player controller. Pan entries 0, 2 and 3 are switched on here, and entry 1 keeps its
    // initial value.
    auto* const gestures = new Ordane::Gui::Gesture::Emitter(m_window.GetPlayerStackedWidget());
    gestures->wantRotate = true;
    gestures->wantPan[0] = true;
    gestures->wantPan[2] = true;
    gestures->wantPan[3] = true;
    Connect(gestures, SIGNAL(rotate(Ordane::Gui::Gesture::Rotate const&)), m_effectController.get(),
            SLOT(RotateGesture(Ordane::Gui::Gesture::Rotate const&)));
    Connect(gestures, SIGNAL(pan(Ordane::Gui::Gesture::Pan const&)), m_playerController.get(),
            SLOT(OnPanGesture(Ordane::Gui::Gesture::Pan const&)));
}

// Both control panels keep the trim range in step with the controller, and show the output once visible effects
// change.
void Mediator::ConnectEffects()
{
    PlayerControlPanel* const windowed = m_window.GetPlayerPlaybackControlPanel();
    PlayerControlPanel* const fullScreen = m_window.GetPlayerFullscreenPlaybackControlPanel();
    EffectController* const effects = m_effectController.get();
    // A trim made in one panel goes to the effect controller, whose TranscodingRangeChanged
    // carries it to both panels and, through ConnectPlayerController(), to the player; no link
    // here joins the panels directly. These links form a circle: if a panel and the controller
    // both answered an unchanged range with a new signal, it would not end.
    Connect(windowed, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)), effects,
            SLOT(ChangeTranscodingRange(Ordane::avTime, Ordane::avTime)));
    Connect(effects, SIGNAL(TranscodingRangeChanged(Ordane::avTime, Ordane::avTime)), windowed,
            SLOT(changeTranscodingRange(Ordane::avTime, Ordane::avTime)));
    // The slot takes none of the signal's arguments. Qt allows a slot to leave out trailing ones,
    // as the player's OnVisibleEffectChange(std::string) does with the bool.
    Connect(effects, SIGNAL(VisibleChangesApplied(std::string, bool)), windowed, SLOT(switchToOutputMode()));
    Connect(fullScreen, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)), effects,
            SLOT(ChangeTranscodingRange(Ordane::avTime, Ordane::avTime)));
    Connect(effects, SIGNAL(TranscodingRangeChanged(Ordane::avTime, Ordane::avTime)), fullScreen,
            SLOT(changeTranscodingRange(Ordane::avTime, Ordane::avTime)));
    Connect(effects, SIGNAL(VisibleChangesApplied(std::string, bool)), fullScreen, SLOT(switchToOutputMode()));
    Connect(&m_window, SIGNAL(WidgetModelItemEffectListRequested(const std::string&)), effects,
            SLOT(ShowEffectListForItem(std::string)));
}

void Mediator::ConnectPlayerController()
{
    PlayerController* const player = m_playerController.get();
    EffectController* const effects = m_effectController.get();
    Connect(&m_window, SIGNAL(WidgetModelItemPresetChanged(const std::string&)), player,
            SLOT(OnPresetChangedForItem(const std::string&)));
    Connect(effects, SIGNAL(TranscodingRangeChanged(Ordane::avTime, Ordane::avTime)), player,
            SLOT(changeTranscodingRange(Ordane::avTime, Ordane::avTime)));
    Connect(effects, SIGNAL(VisibleChangesApplied(std::string, bool)), player,
            SLOT(OnVisibleEffectChange(std::string)));
    Connect(effects, SIGNAL(AllEffectsApplied()), player, SLOT(OnAllEffectsApplied()));
    Connect(player, SIGNAL(FullscreenStateChanged(bool)), this, SLOT(OnToggleFullScreenMode(bool)));
    Connect(player, SIGNAL(PlayPlbck()), &m_window, SLOT(OnPlay()));
    Connect(player, SIGNAL(PausePlbck()), &m_window, SLOT(OnPause()));
    Connect(player, SIGNAL(StopPlbck()), &m_window, SLOT(OnStop()));
    Connect(player, SIGNAL(InputFileIOError()), &m_window, SLOT(OnPlayerInputFileIOError()));
    Connect(player, SIGNAL(PlaybackError()), &m_window, SLOT(OnPlayerPlaybackError()));
}

void Mediator::RestorePreviewMode()
{
    // Two checks follow each other: StoredInt() turns a text that is no number into the output
    // mode, and the next line does the same for a number that is neither of the two known modes.
    int mode = StoredInt(*m_settings, Settings::screenboxMode, Settings::screenboxModeOutput);
    if (mode != Settings::screenboxModeOutput && mode != Settings::screenboxModeInput)
        mode = Settings::screenboxModeOutput;
    // The cast relies on PlayerController::ScreenboxMode using the same numbers as the Settings
    // constants. The controller and both panels get the same value, so that they start in
    // agreement.
    m_playerController->SetScreenboxMode(static_cast<PlayerController::ScreenboxMode>(mode));
    m_window.GetPlayerPlaybackControlPanel()->SetScreenboxMode(mode);
    m_window.GetPlayerFullscreenPlaybackControlPanel()->SetScreenboxMode(mode);
}

void Mediator::InitializeAccelerationCapabilities()
{
    // The storage and the model report to the manager, and the manager reports to two sinks, the
    // preset tree's adapter and the one owned here. Each registration made in this method has its
    // counterpart in the destructor; a new one needs one too.
    m_capabilitiesManager =
        TranscoderAccelerationCapabilitiesManager::Create(m_transcoder->GetModel(), m_presetStorage, *m_settings);
    m_presetStorage->RegisterEventHandler(m_capabilitiesManager.get());
    m_transcoder->GetModel().RegisterEventHandler(m_capabilitiesManager.get());
    m_capabilitiesManager->AddSink(&m_window.GetPresetsTree()->GetCapabilitiesAdapter());
    m_capabilitiesAdapter.reset(new TranscoderAccelerationCapabilitiesEventSinkGuiAdapter(this));
    m_capabilitiesManager->AddSink(m_capabilitiesAdapter.data());
    // Posted once both sinks are added, so that neither misses the first result.
    PostToCapabilitiesManager(&TranscoderAccelerationCapabilitiesManager::DoUpdateCapabilities);
}

void Mediator::InstallWheelFilters()
{
    // Only the widgets there are now: rows added to the list later take the wheel as usual.
    for (QWidget* widget : m_window.findChildren<QWidget*>())
        widget->installEventFilter(new WheelEventFilter(widget));
    // Strong focus comes from a click or the Tab key but not from the wheel, so scrolling over a
    // combo box does not give it the focus.
    for (QComboBox* box : m_window.findChildren<QComboBox*>())
        box->setFocusPolicy(Qt::StrongFocus);
}

void Mediator::InitializeMediaInfoExtractionQueue()
{
    const boost::intrusive_ptr<Ordane::Frontdoor::IMediaInfoExtractor> extractor =
        Ordane::Frontdoor::CreateMediaInfoExtractor(1);
    Ordane::Core::Property parameters;
    parameters.SetArrayType();
    parameters.SetChildT<std::string>(Ordane::Frontdoor::IMediaInfoExtractor::REMOTE_EXTRACTOR_FOLDER_PATH,
                                      Ordane::Gui::QStringToUtf8(QCoreApplication::applicationDirPath()));
    // The extractor is told the folder of the running program, as UTF-8, before the queue is
    // created around it.
    extractor->SetParameters(parameters);
    m_mediaInfoQueue = Ordane::Frontdoor::MediaInfoExtractorQueue::Create(
        extractor, Ordane::Frontdoor::ProbeConcurrencyRule::ProbesAtOnceHere());
}

void Mediator::InitializeHotKey()
{
    m_hotkeyManager = boost::make_shared<Ordane::Gui::HotkeyManager>(nullptr);
    // One manager filters the events of several widgets: the stacked widget, the picture's surface
    // if there is one, the window, and the full-screen widget with its panel. An event filter in
    // Qt sees only what is sent to the objects it is installed on, so a new top-level widget needs
    // its own call.
    m_window.GetPlayerStackedWidget()->installEventFilter(m_hotkeyManager.get());
    // Space plays and pauses with the pointer over the picture too.
    if (Ordane::Gui::IVideoSurfaceWidget* const surface = m_playerController->GetPlayerFrame())
        surface->InstallSurfaceEventFilter(m_hotkeyManager.get());
    m_window.installEventFilter(m_hotkeyManager.get());
    m_hotkeyManager->InitHotkeysFromQWidget(&m_window);
    m_hotkeyManager->Enable(true);

    // This pointer ends with the method, so Esc keeps working only as long as the manager holds
    // the listener it gets in AddAction(). The action and its key sequence are joined by the name
    // "ExitFullscreen", which must be the same in both calls.
    const boost::intrusive_ptr<Ordane::Gui::HotkeyListener> exitFullscreen(new Ordane::Gui::HotkeyListener);
    m_hotkeyManager->AddAction("ExitFullscreen", exitFullscreen, Ordane::Gui::QStringToUtf8(tr("Exit fullscreen")));
    m_hotkeyManager->AddSequence("ExitFullscreen", "Esc");
    Connect(exitFullscreen.get(), SIGNAL(triggered()), this, SLOT(OnGoWindowed()));

    LoadDefaultHotkeys();

    PlayerControlPanel* const fullScreenPanel = m_window.GetPlayerFullscreenPlaybackControlPanel();
    m_hotkeyManager->InitHotkeysFromQWidget(fullScreenPanel);
    fullScreenPanel->installEventFilter(m_hotkeyManager.get());
    m_window.GetFullScreenWidget()->installEventFilter(m_hotkeyManager.get());
}

void Mediator::LoadDefaultHotkeys()
{
    try {
        QFile file(kDefaultHotkeys);
        // A table that cannot be opened is passed over silently; one that cannot be parsed is
        // logged below. Either way startup goes on with the hotkeys registered so far.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QByteArray content = file.readAll();
        // The text ends at the first null byte or, without one, at the end of the data: 10 bytes
        // with a null at index 8 give 8 characters.
        const std::string text(content.constData(), qstrnlen(content.constData(), content.size()));
        Ordane::Core::Property table;
        Ordane::Core::PropertySerializer::Deserialize(table, Ordane::Core::DataInputString::Create(text), true);
        m_hotkeyManager->SetHotkeys(table, false);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Failed to load hotkeys from the Hotkeys.json file, reason: "
                   << boost::diagnostic_information(error);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The application's start and update checks

void Mediator::OnApplicationStarted()
{
    // The handler is created at the end of the constructor, while this slot is connected near its
    // beginning, so an early signal finds none and is not counted.
    if (m_statisticsHandler)
        m_statisticsHandler->TrackApplicationStarted(m_lookAndFeelManager->GetCurrentTheme(),
                                                     m_lookAndFeelManager->GetCurrentLocale(), App().IsFirstLaunch());
}

void Mediator::CheckForUpdates(bool automatic)
{
    // The setting stops only automatic checks. With it off, CheckForUpdates(true) logs and
    // returns, while CheckForUpdates(false) still asks the update manager.
    if (automatic && !m_settings->GetBool(Ordane::Gui::ISettingsManager::KEY_AUTOUPDATE,
                                          Ordane::Gui::ISettingsManager::DEFAULT_AUTOUPDATE)) {
        LOG(INFO) << "The automatic update check is turned off.";
        return;
    }
    Ordane::Gui::UpdateManager::CheckForUpdates(&m_window, automatic);
}

void Mediator::OnUpdateCheckRequested()
{
    CheckForUpdates(false);
}

void Mediator::OnAutoUpdateCheckRequested()
{
    CheckForUpdates(true);
}

// ---------------------------------------------------------------------------------------------------------------
// The look and feel

void Mediator::HandleLocaleChange(const std::string& locale)
{
    GuardSlot(kOwner, "switch the interface language", [&] {
        // The manager is switched first, so that the steps after it, which bring the controls and
        // titles up to date, find the new language. The setting is written only after the controls
        // are updated: if a step before it throws, the old language stays stored.
        m_lookAndFeelManager->SetLocale(locale);
        m_lookAndFeelHandler.SelectLocale(locale);
        m_customizationManager->SetCurrentLocale(locale);
        m_customizationManager->UpdateControls(&m_window);
        m_settings->SetString(Ordane::Gui::LookAndFeelManager::locale, locale);
        UpdatePlayerWindowTitle();
        m_destinationDirectoryMediator->SetDirectoriesList();
        PostToCapabilitiesManager(&TranscoderAccelerationCapabilitiesManager::DoUpdateCapabilities);
    });
}

void Mediator::HandleThemeChange(const std::string& theme)
{
    GuardSlot(kOwner, "switch the theme", [&] {
        // The style sheet is asked for after SetTheme(), since it comes from the same manager and
        // has to belong to the new theme. Set on qApp, it applies to the whole application and not
        // just the main window.
        m_lookAndFeelManager->SetTheme(theme);
        qApp->setStyleSheet(Utf8ToQString(m_lookAndFeelManager->GetUnitedStylesheet()));
        m_lookAndFeelHandler.SelectTheme(theme);
        m_settings->SetString(Ordane::Gui::LookAndFeelManager::theme, theme);
        PostToCapabilitiesManager(&TranscoderAccelerationCapabilitiesManager::DoUpdateCapabilities);
    });
}

void Mediator::HandleMoreLanguages()
{
    GuardSlot(kOwner, "open the more-languages page", [] {
        const std::string url = App().GetUrl(Ordane::Gui::ILinksManager::URL_MORE_LANGUAGES, std::string());
        // Without an address for this page the click does nothing.
        if (!url.empty())
            QDesktopServices::openUrl(QUrl(Utf8ToQString(url)));
    });
}

QString LoadStyleSheet(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty text, just as an empty file does, so a caller
    // that must tell them apart has to check the file itself. Text mode turns Windows line ends
    // into single line feeds.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}
