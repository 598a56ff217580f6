#pragma once

// Builds the non-window side of the program (presets, analysis queue, engine, export modules, the effect controller,
// hotkeys, the acceleration capabilities, the usage statistics) and wires it to the main window by the components'
// Qt signatures. Made right after the main window and destroyed before it. GUI thread only; the capabilities
// manager's reports reach it on the GUI thread through its adapter. Its definitions are spread over Mediator*.cpp by
// topic: each file is named below over its group of declarations.

#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/scoped_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QString>

#include "Applications/Reelforge/Export/ExportManager.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Applications/Reelforge/Statistics/StatisticsHandler.h"
#include "Applications/Reelforge/Window/TranscoderAccelerationCapabilitiesEventSinkGuiAdapter.h"
#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/ITranscoderAccelerationCapabilitiesEventSink.h"

class DestinationDirectoryMediator;
class MainForm;
class Transcoder;
class TranscoderAccelerationCapabilitiesManager;

namespace Ordane {
namespace Frontdoor {
class MediaInfoExtractorQueue;
} // namespace Frontdoor
namespace Gui {
class CustomizationManager;
class HotkeyManager;
class IFileManager;
class ISettingsManager;
class LookAndFeelManager;
} // namespace Gui
} // namespace Ordane

class Mediator : public QObject,
                 public virtual Ordane::Frontdoor::IPresetStorageEvent,
                 public virtual ITranscoderAccelerationCapabilitiesEventSink {
    Q_OBJECT

    // Construction, its named steps, the application's start and update checks, and the look and feel (Mediator.cpp)
public:
    // Throws Ordane::Core::IOException, after the error alert, when the presets cannot be loaded, and
    // std::logic_error when the application's look-and-feel manager is not the framework's.
    explicit Mediator(MainForm& window);
    ~Mediator() override;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    // For the tests, which keep them beyond the Mediator as the main window does.
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> GetPresetStorage() const { return m_presetStorage; }
    boost::shared_ptr<Transcoder> GetTranscoder() const { return m_transcoder; }
    ExportManager& GetExportManager() { return m_exportManager; }

protected:
    // The player over the engine the factory makes: the tests' own engine, whose devices they watch.
    Mediator(MainForm& window, const PlayerEngineFactory& playerEngine);

    // The tests hand in a player of their own (before the effect controller it reads items through), their own
    // effect controller, which the effect panels are given too, and a statistics handler of their own. The player
    // and the effect controller are never empty: each seam throws std::invalid_argument on a null one.
    void SetPlayerController(PlayerController* controller);
    PlayerController* GetPlayerController() const { return m_playerController.get(); }
    void SetEffectController(EffectController* controller);
    EffectController* GetEffectController() const { return m_effectController.get(); }
    void SetStatisticsHandler(StatisticsHandler* handler) { m_statisticsHandler.reset(handler); }

private slots:
    void OnApplicationStarted();
    void OnUpdateCheckRequested();
    void OnAutoUpdateCheckRequested();
    void HandleLocaleChange(const std::string& locale);
    void HandleThemeChange(const std::string& theme);
    void HandleMoreLanguages();

private:
    // The construction's steps, in the order the constructor takes them.
    void InitializeLookAndFeel();
    void ConnectLookAndFeel();
    void ConnectConversion();
    // A missing presets file is shown as a critical alert and ends the construction with the exception.
    void InitializePresetStorage();
    void InitializeMediaInfoExtractionQueue();
    void InitializeTranscoder();
    void InitializeExportManager();
    void InitializeWindow();
    // Over the item model, with the window's effect actions; the four effect panels edit through it.
    void InitializeEffectController();
    void HandEffectControllerToPanels(EffectController* controller);
    void InitializePlayerController(const PlayerEngineFactory& playerEngine);
    void ConnectList();
    void ConnectPlayer();
    void InitializeGestures();
    void ConnectEffects();
    void ConnectPlayerController();
    // The window's and the full-screen panel's hotkeys, and the default table over them.
    void InitializeHotKey();
    void RestorePreviewMode();
    void InitializeAccelerationCapabilities();
    void InstallWheelFilters();
    void LoadDefaultHotkeys();
    void CheckForUpdates(bool automatic);
    // Connects by the Qt signatures; a failure is logged at ERROR and construction goes on.
    void Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot);

    // Presets, acceleration capabilities, the preferences, and a conversion's start, end and export
    // (MediatorConversion.cpp)
public:
    void OnNewPreset() override;
    void OnDeleteUserPreset() override;
    void SetPresetsCapabilities(PresetsCapabilities capabilities) override;
    void SetItemCapabilities(const std::string& itemUid,
                             ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
                             bool lastUsed) override;

protected:
    // What the tests watch in place of the desktop: the completion sound and the file manager that reveals the
    // converted files.
    virtual void PlayCompletionSound(const QString& resourcePath);
    virtual Ordane::Gui::IFileManager& FileManager();

private slots:
    void OnConvertStartClicked();
    void OnConvertStopClicked();
    void OnTranscodingTaskComplete(const std::string& itemUid);
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& lstPathConvertedItems);
    void OnExported(const std::string& moduleName, bool success,
                    const boost::container::flat_map<std::string, std::string>& moduleParameters);
    void OnPresetChanged(const std::string& presetId);
    void OnSettingsChanged();

private:
    // The checks before a run: false, after the component's own message, when it must not start.
    bool PrepareConversion();
    // With the support address, when the product has one.
    QString UnknownStartError() const;
    void StartConversion();
    void PostToCapabilitiesManager(void (TranscoderAccelerationCapabilitiesManager::*call)());

    // The preview player and its items, modes and full screen (MediatorPlayer.cpp)
protected:
    // What the tests watch in place of the clock: the time since the player was hidden.
    virtual qint64 MillisecondsSincePlayerHidden() const;
    // Nothing in the program calls these four; the tests do.
    void PlayerPlay();
    void PlayerPause();
    void PlayerStop();
    void PlayerUpdateDataItem(const std::string& itemUid);

private slots:
    void OnItemClicked(const std::string& itemUid);
    void OnCurrentItemChanged(const std::string& itemUid);
    void OnItemDoubleClicked(const std::string& itemUid);
    void OnItemPlayPauseAction(const std::string& itemUid);
    void OnItemChange(const std::string& itemUid);
    void OnItemRemove(const std::string& itemUid);
    void OnSelectedItemsChanged(QList<std::string> selectedItemUids);
    void OnBlockInterface(bool block);
    void OnShowPlayer(bool show);
    void OnPlayingFileChanged(const std::string& title);
    void OnScreenboxModeChanged(int selectedModeIndex);
    void OnToggleFullScreenMode(bool state);
    void OnGoFullscreen();
    void OnGoWindowed();

private:
    // Known to the model and with metadata the player can use.
    bool IsPlayable(const std::string& itemUid) const;
    void PlayerSetDataItem(const std::string& itemUid);
    void PlayerRemoveFile();
    void UpdatePlayerWindowTitle();

    // What every file shares
    // Nothing may leave a Qt slot: the slots run their work through the framework's guard, as this owner.
    static constexpr char kOwner[] = "The Mediator";

    MainForm& m_window;
    boost::shared_ptr<Ordane::Gui::CustomizationManager> m_customizationManager;
    // The application's; not owned.
    Ordane::Gui::ISettingsManager* m_settings;
    boost::shared_ptr<Ordane::Gui::LookAndFeelManager> m_lookAndFeelManager;
    Ordane::Gui::LookAndFeelHandler m_lookAndFeelHandler;
    boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue> m_mediaInfoQueue;
    boost::shared_ptr<Transcoder> m_transcoder;
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> m_presetStorage;
    // The item loaded into the preview player; empty when none.
    std::string m_playerItemUid;
    // Made by the construction and never empty until the destructor, which ends the player first.
    boost::scoped_ptr<PlayerController> m_playerController;
    boost::scoped_ptr<EffectController> m_effectController;
    // A Qt child.
    DestinationDirectoryMediator* m_destinationDirectoryMediator = nullptr;
    boost::intrusive_ptr<TranscoderAccelerationCapabilitiesManager> m_capabilitiesManager;
    boost::shared_ptr<Ordane::Gui::HotkeyManager> m_hotkeyManager;
    // Started at every hide: a wall clock would turn negative across midnight.
    QElapsedTimer m_playerHiddenAt;
    // The player's state when it was last hidden: no file.
    int m_statusBeforeHide = 1;
    QString m_playingTitle;
    // The mode the player title shows, as the panels last reported it.
    int m_previewMode;
    QScopedPointer<TranscoderAccelerationCapabilitiesEventSinkGuiAdapter> m_capabilitiesAdapter;
    bool m_fullScreen = false;
    // After the engine: gone before it, once the model's last callback into it has ended.
    boost::scoped_ptr<StatisticsHandler> m_statisticsHandler;
    ExportManager m_exportManager;
};

// The whole file as text; an empty string when it cannot be read.
QString LoadStyleSheet(const QString& path);
