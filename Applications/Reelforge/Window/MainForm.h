#pragma once

// The program's one main window. It turns what the user does in the window into its own signals, which the
// program's wiring connects to the components that act on them, and offers the slots and accessors through which
// those components update the window. Built with no parent before the wiring, which then hands it the engine
// (Initialize). GUI thread only. Its definitions are spread over MainForm*.cpp by topic: each file is named below
// over its group of declarations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QActionGroup>
#include <QFileDialog>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QPropertyAnimation>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Gui/Frontkit/Desktop/DragDropEventFilter.h"
#include "Gui/Frontkit/Desktop/IDragDropEventFilterObserver.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Keystone/Progress.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"

class MediaFileListModel;
class OutputSizeSlider;
class RowEditorKeeper;
class PlayerControlPanel;
class PlayerTitleBar;
class PresetTreePopup;
class QAction;
class QDialog;
class QCloseEvent;
class QComboBox;
class QEvent;
class QMenu;
class QResizeEvent;
class QShowEvent;
class QStackedWidget;
class QToolButton;
class QWidget;
class Transcoder;
class TranscoderDataItemDelegate;
class TranscoderModelGuiErrorReporter;
class Ui_MainFormClass;
class RotateSettingsWidget;
class CaptionsSettingsWidget;
class WatermarkSettingsWidget;
class AdjustVideoSettingsWidget;
namespace Ordane {
namespace Gui {
class PresetDialog;
} // namespace Gui
} // namespace Ordane

namespace Ordane {
namespace Frontdoor {
class PresetStorage;
} // namespace Frontdoor
namespace Gui {
class CustomizationManager;
class ISettingsManager;
class LookAndFeelHandler;
class MacMenuActionHandler;
class WalkthroughController;
} // namespace Gui
} // namespace Ordane

// The interfaces are not QObjects, so moc's casts to the window are unaffected by their virtual inheritance.
class MainForm : public QMainWindow,
                 public virtual Ordane::Gui::IDragDropEventFilterObserver,
                 public virtual Ordane::Frontdoor::IPresetStorageEvent {
    Q_OBJECT
    // The style of links in rich texts, kept as the application's dynamic property "linkStyle"; the theme sets it.
    Q_PROPERTY(QString linkStyle READ GetLinkStyle WRITE SetLinkStyle)
    // Also dynamic properties of playerContents, for the themes' selectors.
    Q_PROPERTY(QString platform READ GetPlatform)
    Q_PROPERTY(QString target READ GetTarget)

    // Construction, menus, signals, accessors and language changes (MainForm.cpp)
public:
    explicit MainForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainForm() override;

    QString GetLinkStyle() const;
    void SetLinkStyle(const QString& style);
    QString GetPlatform() const { return m_platform; }
    QString GetTarget() const { return m_target; }

    void Initialize(boost::shared_ptr<Transcoder> transcoder,
                    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage);

    QAction* GetActionRotateEffect() const;
    QAction* GetActionCaptionsEffect() const;
    QAction* GetActionWatermarkEffect() const;
    QAction* GetActionAdjustVideoEffect() const;
    QAction* GetActionResetEffect() const;
    QAction* GetActionCancelEffect() const;
    QAction* GetActionApplyEffect() const;
    QActionGroup* GetEffectActionGroup() { return &m_effectActionGroup; }
    RotateSettingsWidget* GetRotateSettingsWidget() const;
    CaptionsSettingsWidget* GetCaptionsSettingsWidget() const;
    WatermarkSettingsWidget* GetWatermarkSettingsWidget() const;
    AdjustVideoSettingsWidget* GetAdjustVideoSettingsWidget() const;
    QMenu* GetLocaleMenu() const;
    QMenu* GetThemeMenu() const;
    // Not owned.
    void SetLookAndFeelHandler(Ordane::Gui::LookAndFeelHandler* handler) { m_lookAndFeelHandler = handler; }
    QStackedWidget* GetPlayerStackedWidget() const;
    PlayerControlPanel* GetPlayerPlaybackControlPanel() const;
    PlayerControlPanel* GetPlayerFullscreenPlaybackControlPanel() const { return m_fullScreenControlPanel.get(); }
    QWidget* GetFullScreenWidget() const;
    QComboBox* GetDestinationComboBox() const;
    QToolButton* GetBrowseDestinationButton() const;
    PresetTreePopup* GetPresetsTree() const { return m_presetPopup; }

signals:
    void ItemClicked(const std::string& itemUid);
    void ItemDoubleClicked(const std::string& itemUid);
    void CurrentItemChanged(const std::string& itemUid);
    void SelectedItemsChanged(QList<std::string> selectedItemUids);
    void LocaleChanged(const std::string& locale);
    void CheckForUpdatesRequested();
    void AllTranscodingCompleted(bool isSuccess, std::vector<std::string> lstPathConvertedItems);
    void TranscodingTaskComplete(const std::string& itemUid);
    void BlockInterfaceSignal(bool block);
    void ConvertStartClicked();
    void ConvertStopClicked();
    void DestinationBrowseClicked();
    void DestinationOpenClicked();
    void WidgetModelItemEffectListRequested(const std::string& itemUid);
    void WidgetModelItemChanged(const std::string& itemUid);
    void WidgetModelItemRemoved(const std::string& itemUid);
    void WidgetModelItemPresetChanged(const std::string& itemUid);
    void ItemPlayPauseAction(const std::string& itemUid);
    void CurrentPresetChanged(const std::string& presetId);
    void ShowPlayer(bool show);
    void SettingsChanged();
    void UpdateVideo();

public slots:
    void OnPlay();
    void OnStop();
    void OnPause();

protected:
    // Tests hand the window a list model of their own in place of Initialize's: not owned, set on the list view.
    void AttachListModel(MediaFileListModel* model);
    void changeEvent(QEvent* event) override;
    // Seams for a look at the effect panel's animations and at the hints' state.
    const QPropertyAnimation& GetMinimumHeightAnimation() const { return m_minimumHeightAnimation; }
    const QPropertyAnimation& GetMaximumHeightAnimation() const { return m_maximumHeightAnimation; }
    const Ordane::Gui::WalkthroughController& GetWalkthroughController() const { return *m_walkthroughController; }

private:
    // The constructor's steps, in their order.
    void SetUpForm();
    void CreateChildren();
    void SetUpDragAndDrop();
    void ConnectControls();
    void InitMenu();
    void SetUpEffectPanel();
    void CreateTimers();
    void ConnectPlaybackActions();
    void CreateWalkthrough();
    // Initialize's connections of the list model and the rows' delegate.
    void ConnectListSide(TranscoderDataItemDelegate* delegate);
    void ChangeDragHereLabelLocale();
    void UpdatePlayPauseState();

    // Player area and window behaviour (MainFormPlayerArea.cpp)
public:
    void RestoreGeometry();
    void SaveGeometry();
    void RestorePlayerState(bool restoreFloating);
    void ToggleFullScreen(bool fullScreen);
    // Builds the preferences dialog; until one is set, the Preferences action is hidden and does nothing.
    void SetSettingsDialogFactory(std::function<std::unique_ptr<QDialog>(QWidget* parent)> factory);
    void setVisible(bool visible) override;
    // The first size: a row shows the widest shipped preset name and a common file's stream texts whole beside
    // the player's whole control bar, within nine tenths of the screen's available area.
    QSize sizeHint() const override;

public slots:
    void OnPlaybackMenuAboutToShow();
    void OnPlaybackMenuAboutToHide();
    void OnWalkthroughHintsDisabledForever();
    void ShowEffectSettings();
    void OnShowPlayer(bool show);
    void OnPlayerVisibilityChanges();
    void SetPlayerTitle(const QString& title);
    void OnPlayerInputFileIOError();
    void OnPlayerPlaybackError();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // While the player is full screen, a close request on it leaves full screen instead.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void UpdateShowPlayerButtonText();
    void OnShowPlayerChecked(int state);
    void OnPlayerFloatingChanged(bool floating);
    void UpdatePlayerSizeRatio(QSize oldSize, QSize newSize);
    void OnShowPreferencesDialog();
    void OnHelpTopics();
    void OnFAQ();
    void OnVisitHomePage();
    void OnShowYouTubePage();
    void OnShowGooglePlusPage();
    void OnShowFacebookPage();
    void OnShowVKontaktePage();
    void OnAbout();

private:
    // The size hint, centred on the screen.
    void TakeFirstSize();
    void UpdatePlayerBackground();
    void UpdateWindowTitle();
    // Where the player floats: where it last floated (the stored player-window rectangle), else beside the window.
    void PlaceFloatingPlayer();
    // The least width and the width the window gave up for the floating player, given back when it docks.
    void TakeBackPlayerWidth();
    void MoveFullScreenAction(bool fullScreen);
    // The full-screen action is enabled only while the Playback menu is open; this disables it once the event that
    // used it has been delivered.
    void DisableFullScreenActionSoon();
    void OpenLink(const std::string& linkId, const std::string& source) const;

    // List side and conversion controls (MainFormListControls.cpp)
public:
    void ResetProgressControls();
    // The error reporter's once-per-run alert: armed right before the engine starts, disarmed when the start failed.
    void ArmErrorReporter();
    void DisarmErrorReporter();
    void InstallExportWidgets(const QList<QWidget*>& widgets);
    // What a close answered with Yes does, without the question: the run stopped and every window closed. Once the
    // quit is approved, it does nothing more.
    void Quit();

public slots:
    void ShowErrorBox(const QString& caption, const QString& message) const;
    void OnDestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput);
    void SetDestinationOpenEnabled(bool enabled);
    void OnConvertStartClicked();

protected:
    // Virtual, so that a test can see the hint states the window enters.
    virtual void EnterWalkthroughState(const QString& path);

private slots:
    void OnConvertStopClicked();
    // True when the window may close. Virtual, so that a test can answer in its place.
    virtual bool OnQuit();
    void OnTranscoderModelStatusChanged(uint status);
    void OnTotalProgressChanged(Ordane::Progress progress);
    void UpdateRemainingTime();
    void OnAllTranscodingCompleted(bool isSuccess, std::vector<std::string> lstPathConvertedItems);
    void OnItemsAdded(const QModelIndex& parent, int start, int end);
    void OnItemsRemoved(const QModelIndex& parent, int start, int end);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemPresetChanged(const std::string& itemUid);
    void KickSelectionStatusTimer();
    void SelectionStatusTimerSlot();
    void OnItemsScrolled();
    void OnItemClicked(const QModelIndex& index);
    void OnItemDoubleClicked(const QModelIndex& index);
    void OnCurrentRowChanged(int row);
    void OnSelectedRowsChanged();
    void OnEffectListRequested(const std::string& itemUid);
    void OnOutputSizeSliderRequested(const std::string& itemUid, QWidget* requester);
    void OnJoin(bool join);

    // Adding files, folders and DVDs (MainFormAdding.cpp)
public:
    void AddFiles(const QStringList& paths);
    // The list view and the empty-list labels hand dragged and dropped files here.
    bool HandleFileDrag(const std::string& url) override;
    bool HandleFileDrop(const std::string& localPath) override;

public slots:
    void OnAddAudioClicked();
    void OnAddVideoClicked();
    void OnAddDVDClicked();
    void OnAddFolderClicked();

private slots:
    void OnFilesDropped();

private:
    // One batch of AddFiles: walks, finds the DVD folders and hands the rest to the list in one call.
    void AddFileBatch(const QStringList& paths);
    void AddDVD(const QString& folder);
    QStringList ParseDirectory(const QString& folder);
    // The one path of the two Open File commands.
    void AddMediaFiles(const std::string& preselectedGroup, const std::string& folderKey);
    // The key's folder, the user's movies folder when none is stored.
    QString GetStartFolder(const std::string& folderKey) const;
    void StoreFolder(const std::string& folderKey, const QString& path);
    QStringList GetGroupFilterAsList(const std::string& group) const;
    QString GetGroupExtFilter(const std::string& group) const;
    QString GetExtFilterForDialog(const std::vector<std::string>& groups) const;

    // The file dialogs and the engine's extension lists, through the window so that a test answers in their place.
    virtual QStringList GetOpenFileNames(const QString& caption, const QString& folder, const QString& filter,
                                         QString* selectedFilter, QFileDialog::Options options);
    virtual QString GetExistingDirectory(const QString& caption, const QString& folder,
                                         QFileDialog::Options options);
    virtual std::vector<std::string> GetGroupExtensions(const std::string& group) const;
    virtual std::string GetGroupTip(const std::string& group) const;

    // Preset selection (MainFormPresets.cpp)
public:
    // The preset storage's user presets changed.
    void OnNewPreset() override;
    void OnDeleteUserPreset() override;

protected:
    // The dialog that the preset settings button runs, a child of the window; the window deletes it after its
    // run. A test answers in its place.
    virtual Ordane::Gui::PresetDialog* CreatePresetDialog(
        const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>& storage,
        const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& offered,
        const boost::intrusive_ptr<const Ordane::Conf::IPreset>& current);

private slots:
    void OnPresetCurrentIndexChanged(int presetIndex);
    void OnPresetSelected(int presetIndex);
    void OnPresetTreePopupShow();
    void showPresetsPopup();
    void OnPresetsAdditionalIconUpdated();
    void AddPresetToLastUsedHistory();
    void OnConfigurePresetClicked();

private:
    void LoadPresets();
    // The names of the storage's standard presets as the list shows them; none before Initialize.
    QStringList ShippedPresetNames() const;
    void SetPresetsList(const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& presets);
    void SelectPreset(int index);
    // The position of the preset of that id in the combo box; -1 when it is not there.
    int FindPreset(const std::string& id) const;
    // The storage's preset of the combo box's item; null for an id it no longer holds or no such item.
    boost::intrusive_ptr<const Ordane::Conf::IPreset> PresetAt(int index) const;
    void RetranslatePresetList();
    void MovePresetTree();
    // Runs the preset dialog on the presets of the tag, the group's tag list given in the group modes, and takes
    // the accepted preset.
    void RunPresetDialog(const std::string& group, const std::string& tag);

    // List commands and the context menu (MainFormListEditing.cpp)
public slots:
    void OnFileInfoClickedInMenu();

private slots:
    void PrepareMenuToShow();
    void OnDuplicateSelectedFiles();
    void OnRemoveSelectedFiles();
    void OnRemoveAllFiles();
    void OnCheckAllFiles();
    void OnUnCheckAllFiles();
    void OnShowContextMenu(const QPoint& pos);
    void OnActivateRenameItem();
    void OnSelectItemForPlayPause();

private:
    // Runs a command of the user's; what it throws is logged and shown, as no exception may leave a slot.
    void RunListCommand(const char* what, const std::function<void()>& command);
    // The context menu for the list's state, without a parent.
    std::unique_ptr<QMenu> BuildContextMenu();
    bool HasSelectedRows() const;
    // The uid of the first selected row; empty without a selection.
    std::string GetFirstSelectedFile() const;
    // The first selected row's item has valid metadata, and may be checked for conversion.
    struct SelectedItemFacts {
        bool valid = false;
        bool selectable = false;
    };
    SelectedItemFacts GetFirstSelectedItemFacts() const;

    // The window's state, which all the topic files share.
private:
    // The dragHereLabel's style sheet; %1 is the locale id that names the picture.
    const QString m_dragHereStyleTemplate;
    const QString m_platform;
    const QString m_target;
    std::unique_ptr<Ui_MainFormClass> ui;
    QTimer m_selectionTimer;
    QTimer m_remainingTimeTimer;
    boost::shared_ptr<Ordane::Gui::CustomizationManager> m_customizationManager;
    boost::shared_ptr<Ordane::Gui::WalkthroughController> m_walkthroughController;
    Ordane::Gui::LookAndFeelHandler* m_lookAndFeelHandler = nullptr;
    Ordane::Gui::ISettingsManager* m_settings;
    QAction* m_openFolderAction = nullptr;
    PresetTreePopup* m_presetPopup = nullptr;
    OutputSizeSlider* m_outputSizePopup = nullptr;
    // The list's row widgets near its viewport; owned by the view.
    RowEditorKeeper* m_rowEditors = nullptr;
    QPropertyAnimation m_minimumHeightAnimation;
    QPropertyAnimation m_maximumHeightAnimation;
    boost::shared_ptr<Transcoder> m_transcoder;
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> m_presetStorage;
    boost::intrusive_ptr<const Ordane::Conf::IPreset> m_currentPreset;
    // The popup's display mode that the combo box's positions belong to (PresetTreeWidget::DisplayMode).
    int m_displayMode = 0;
    MediaFileListModel* m_listModel = nullptr;
    std::unique_ptr<TranscoderModelGuiErrorReporter> m_errorReporter;
    Ordane::Gui::DragDropEventFilter m_dragDropFilter;
    QStringList m_droppedPaths;
    QList<int> m_selectedRows;
    bool m_dropPending = false;
    Ordane::Progress m_lastProgress;
    QModelIndex m_contextMenuIndex;
    // The folder walk's name patterns, built on the first walk from the engine's lists of that time.
    QStringList m_mediaNamePatterns;
    // Set while AddFiles runs: paths handed over from its event processing wait for it, one batch per call.
    bool m_addingFiles = false;
    QList<QStringList> m_deferredAdds;
    bool m_converting = false;
    // The quit question is asked at most once; from then on the window may always close.
    bool m_quitApproved = false;
    // The uids of the rows about to be removed, announced once they are gone.
    std::vector<std::string> m_removedUids;
    PlayerTitleBar* m_titleBar = nullptr;
    std::unique_ptr<Ordane::Gui::MacMenuActionHandler> m_macMenuHandler;
    Ordane::Core::DomainLocalizationManager m_localizationManager;
    std::unique_ptr<PlayerControlPanel> m_fullScreenControlPanel;
    bool m_fullScreen = false;
    bool m_playing = false;
    bool m_zoomToggled = false;
    bool m_playerShown = false;
    // The window's width before it gave up the docked player's for a floating one beside it; 0 when it gave up
    // nothing.
    int m_widthBeforeGivingUp = 0;
    // The window's least width while the player is docked, kept while a floating player lowers it; 0 when docked.
    int m_dockedMinimumWidth = 0;
    // No stored geometry was found: the window takes its first size again once it knows the presets.
    bool m_firstSize = false;
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> m_settingsDialogFactory;
    // From the start of the window's show to its showEvent, while the dock shows with it.
    bool m_windowShowing = false;
    QActionGroup m_effectActionGroup;
};
