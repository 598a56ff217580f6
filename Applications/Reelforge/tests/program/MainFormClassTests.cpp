/*
 * Tests the main window from outside: its state at start, its connections, menus, playback
 * actions, file drops, timers, translations, themes and closing. The fixture builds a fresh
 * QuitAnsweringWindow for each of its tests, finds the form's objects by name and compares Qt's
 * own dump of their connections with written tables. Other tests trigger actions or send events
 * and watch the outcome through signal spies or the window's records. Translators, locale, theme
 * and stylesheet are shared by the whole application, so a test that changes one of them puts it
 * back before the next test runs.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/pointer_cast.hpp>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::Application;
using Ordane::Gui::LookAndFeelHandler;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::kReelforgeLocales;

namespace {

Application& App()
{
    // The cast gives null unless the running application object is a Gui::Application, and the
    // result is dereferenced unchecked, so the test program must create that type before any test
    // runs.
    return *qobject_cast<Application*>(QCoreApplication::instance());
}

LookAndFeelManager& LookAndFeel()
{
    // A manager of another type makes this reference cast throw std::bad_cast, which fails the
    // test that asked for it.
    return dynamic_cast<LookAndFeelManager&>(*App().GetLookAndFeelManager());
}

// The window with the quit question answered by the test; it also records the files handed to it.
class QuitAnsweringWindow : public MainForm {
public:
    bool HandleFileDrag(const std::string& url) override
    {
        // Recorded before the window decides, so a refused drag is still listed. The window's own
        // answer is passed on unchanged.
        dragged.push_back(url);
        return MainForm::HandleFileDrag(url);
    }
    bool HandleFileDrop(const std::string& localPath) override
    {
        dropped.push_back(localPath);
        return MainForm::HandleFileDrop(localPath);
    }

    // What OnQuit() returns: false keeps the window open, true lets it close.
    bool answer = true;
    int asked = 0;
    std::vector<std::string> dragged;
    std::vector<std::string> dropped;

private:
    bool OnQuit() override
    {
        // The base version is not called, so the real question never comes up and the count tells
        // how often the window would have asked.
        ++asked;
        return answer;
    }
};

// Qt's own dump of the sender's outgoing connections, as "signal --> Class::objectName member" lines in
// connection order; a signal with a default argument is named with it, as clicked(bool).
std::vector<std::string> OutgoingConnections(QObject* sender)
{
    // A Qt message handler is a plain function pointer, so the lambda below can't capture the
    // local vector and reaches it through this static pointer. It is set only while a dump runs,
    // so calls must not overlap.
    static std::vector<std::string>* lines = nullptr;
    std::vector<std::string> dumped;
    lines = &dumped;
    // While this handler is installed it swallows every Qt message, not just the dump, so the
    // previous one is put back straight after the dump.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines->push_back(text.toStdString()); });
    sender->dumpObjectInfo();
    qInstallMessageHandler(previous);
    lines = nullptr;

    // The dump names a signal once and then lists its receivers, so the last signal seen is kept
    // and joined to each receiver. "signal: clicked(bool)" followed by "-->
    // MainForm::MainFormClass OnAbout()" becomes "clicked(bool) --> MainForm::MainFormClass
    // OnAbout()".
    std::vector<std::string> connections;
    std::string signal;
    bool outgoing = false;
    for (const std::string& raw : dumped) {
        // Qt indents the lines by depth, and the comparisons below need the bare text.
        const std::string line = QString::fromStdString(raw).trimmed().toStdString();
        if (line == "SIGNALS OUT")
            outgoing = true;
        else if (line == "SIGNALS IN")
            outgoing = false;
        else if (outgoing && line.rfind("signal: ", 0) == 0)
            signal = line.substr(8);
        else if (outgoing && line.rfind("--> ", 0) == 0)
            connections.push_back(signal + " --> " + line.substr(4));
    }
    return connections;
}

// One expected connection. The sender is a name that Sender() understands, which is either an
// object name or one of its spoken names; the other two fields must match Qt's spelling to the
// letter.
struct Connection {
    const char* sender;
    const char* signal;
    // Class::objectName member, as Qt names the receiving end.
    const char* receiver;
};

class MainFormClassTest : public ::testing::Test {
protected:
    MainFormClassTest() : window(std::make_unique<QuitAnsweringWindow>()) {}

    template <class Child>
    Child* Named(const char* name) const
    {
        return NamedChild<Child>(window.get(), name);
    }

    // Turns a name from the tables into an object. Some senders are not reached by a plain search
    // for an object name, so they have spoken names with their own lookups; anything else is
    // looked up as an object name below the window.
    QObject* Sender(const char* name) const
    {
        if (QLatin1String(name) == QLatin1String("window"))
            return window.get();
        if (QLatin1String(name) == QLatin1String("files scroll bar"))
            return Named<QListView>("files")->verticalScrollBar();
        // value(0) gives null when the button has no actions, so a missing action shows up as a
        // failed assertion in the caller and not as a bad index.
        if (QLatin1String(name) == QLatin1String("open-folder action"))
            return Named<QToolButton>("browseDestination")->actions().value(0);
        if (QLatin1String(name) == QLatin1String("preset popup"))
            return window->GetPresetsTree();
        // Found by its type among the dock's children, since the table has only a spoken name for
        // it.
        if (QLatin1String(name) == QLatin1String("player resize handler"))
            return Named<QDockWidget>("playerContainer")->findChild<Ordane::Gui::WidgetResizeHandler*>();
        for (const char* timer : {"selectionTimer", "remainingTimeTimer"}) {
            if (QLatin1String(name) == QLatin1String(timer))
                return window->findChild<QTimer*>(timer);
        }
        return Named<QObject>(name);
    }

    // Checks each row against a new dump of its sender. A missing sender ends this function at
    // that row, so the rows after it go unchecked, but the calling test carries on.
    void ExpectConnections(const std::vector<Connection>& expected) const
    {
        for (const Connection& connection : expected) {
            const std::string wanted = std::string(connection.signal) + " --> " + connection.receiver;
            SCOPED_TRACE(std::string(connection.sender) + " " + wanted);
            QObject* sender = Sender(connection.sender);
            ASSERT_TRUE(sender);
            const std::vector<std::string> made = OutgoingConnections(sender);
            std::string listed;
            for (const std::string& line : made)
                listed += line + "\n";
            // Exactly one is wanted: 0 means the connection is missing, 2 means the slot would run
            // twice for one signal. On failure the sender's whole list is printed.
            EXPECT_EQ(std::count(made.begin(), made.end(), wanted), 1) << listed;
        }
    }

    std::unique_ptr<QuitAnsweringWindow> window;
};

// The window is never shown here, so these are the values its constructor leaves behind.
// ShowingAppliesTheCustomizationsRules covers what changes when it is shown.
TEST_F(MainFormClassTest, StartsWithTheLinuxMenusAndTheEffectsAndPlayerPartsPutAway)
{
    struct Visibility {
        const char* action;
        bool visible;
    };
    const Visibility actions[] = {
        {"actionRotate", false}, {"actionCaptions", false}, {"actionWatermark", false},
        {"actionAdjustVideo", false}, {"actionFAQ_mac", false}, {"actionPreference", false},
        {"action_Hide", false}, {"action_Hide_Others", false}, {"action_Quit_Ordane_Reelforge", false},
        {"actionExit", true}, {"actionHelp", true}, {"actionFAQ", true}, {"actionVisit_Homepage", true},
        {"actionCheck_For_Updates", true}, {"actionAbout", true},
    };
    for (const Visibility& row : actions) {
        SCOPED_TRACE(row.action);
        const QAction* action = Named<QAction>(row.action);
        ASSERT_TRUE(action);
        // An action's visibility is its own setting and does not depend on the window being on
        // screen, so it can be read before the window is shown.
        EXPECT_EQ(action->isVisible(), row.visible);
    }
    const Visibility menus[] = {
        {"menuMacOSMenu", false}, {"menuWindow", false}, {"menuHelp", true}, {"menuFile", true},
        {"menuEdit", true}, {"menuConvert", true}, {"menuPlayback", true}, {"menuTools", true},
    };
    for (const Visibility& row : menus) {
        SCOPED_TRACE(row.action);
        const QMenu* menu = Named<QMenu>(row.action);
        ASSERT_TRUE(menu);
        // The menu widget itself is visible only while it is open. Its entry in the menu bar is
        // governed by menuAction().
        EXPECT_EQ(menu->menuAction()->isVisible(), row.visible);
    }
    EXPECT_EQ(Named<QAction>("actionExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    for (const char* button : {"effectRotateButton", "effectCaptionsButton", "effectWatermarkButton",
                               "effectAdjustVideoButton", "fakeLine", "playerStackedWidget"}) {
        SCOPED_TRACE(button);
        // isHidden() is true only for a widget that was hidden explicitly. isVisible() would be
        // false for every child of a window not yet shown and would prove nothing.
        EXPECT_TRUE(Named<QWidget>(button)->isHidden());
    }
    // The effect panel is folded away by its height, so it has to be tested by its maximum height
    // and not with isHidden().
    EXPECT_EQ(Named<QWidget>("effectPanel")->maximumHeight(), 0);
    EXPECT_FALSE(Named<QAction>("actionFull_Screen")->isEnabled());
    EXPECT_FALSE(Named<QCheckBox>("joinCheckBox")->isEnabled());

    // The full-screen panel is a separate object without a parent, so a search below the window
    // doesn't find it and the accessor is the way to reach it. It starts disabled, which
    // PlaybackActionsClickTheButtonsOfTheEnabledPanels relies on.
    const PlayerControlPanel* fullScreenPanel = window->GetPlayerFullscreenPlaybackControlPanel();
    ASSERT_TRUE(fullScreenPanel);
    EXPECT_FALSE(fullScreenPanel->isEnabled());
    EXPECT_EQ(fullScreenPanel->parent(), nullptr);
    EXPECT_NE(fullScreenPanel, window->GetPlayerPlaybackControlPanel());

    for (const char* dock : {"bottomPanelDock", "topPanelDock"}) {
        SCOPED_TRACE(dock);
        const QWidget* titleBar = Named<QDockWidget>(dock)->titleBarWidget();
        ASSERT_TRUE(titleBar);
        // Comparing meta-objects demands a plain QWidget and not a subclass. An empty widget set
        // as title bar takes the place of the one Qt would draw for the dock.
        EXPECT_EQ(titleBar->metaObject(), &QWidget::staticMetaObject);
        EXPECT_TRUE(titleBar->children().isEmpty());
    }
    EXPECT_TRUE(qobject_cast<PlayerTitleBar*>(Named<QDockWidget>("playerContainer")->titleBarWidget()));

    const QWidget* contents = window->GetFullScreenWidget();
    ASSERT_EQ(contents, Named<QWidget>("playerContents"));
    // The player's contents and the window carry the same two properties.
    // ALanguageChangeRetranslatesTheWindowAndRebuildsTheLanguageMenus checks that they survive a
    // new translation.
    EXPECT_EQ(contents->property("platform"), QVariant(QStringLiteral("linux")));
    EXPECT_EQ(contents->property("target"), QVariant(QString()));
    EXPECT_EQ(window->property("platform"), QVariant(QStringLiteral("linux")));
    EXPECT_EQ(window->property("target"), QVariant(QString()));

    const PresetTreePopup* popup = window->GetPresetsTree();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->parentWidget(), window.get());
    // Equal minimum and maximum widths fix the popup at 455 whatever its contents ask for.
    EXPECT_EQ(popup->minimumWidth(), 455);
    EXPECT_EQ(popup->maximumWidth(), 455);
    EXPECT_EQ(popup->windowType(), Qt::Popup);
    EXPECT_TRUE(popup->isHidden());

    // The action is a child of the button, so it is deleted together with it.
    const QObject* openFolder = Sender("open-folder action");
    ASSERT_TRUE(qobject_cast<const QAction*>(openFolder));
    EXPECT_EQ(openFolder->parent(), Named<QToolButton>("browseDestination"));
    EXPECT_EQ(qobject_cast<const QAction*>(openFolder)->text(), QStringLiteral("Open output folder"));
    EXPECT_EQ(Named<QAction>("actionPlay_Pause")->text(), QStringLiteral("Play"));
    // With uniform sizes the view measures one item and uses the result for all, so rows of
    // different heights would be laid out wrongly.
    EXPECT_TRUE(Named<QListView>("files")->uniformItemSizes());
    EXPECT_EQ(Named<QLabel>("dragHereLabel")->styleSheet(),
              QStringLiteral("background-image: url(':/FileList/drag_here_en_US.png');\n"
                             "background-position: top center;"));
}

TEST_F(MainFormClassTest, TheSignalsTypesAreKnownByTheirWrittenNames)
{
    // What queued and string connections of the window's signals look types up by.
    for (const char* name : {"Ordane::Progress", "std::string", "std::vector<std::string>", "QList<std::string>"}) {
        SCOPED_TRACE(name);
        // A lookup by name succeeds only for a type registered under that spelling. QList and
        // std::vector are different types in Qt 6, so each needs its own entry.
        EXPECT_TRUE(QMetaType::fromName(name).isValid());
    }
    // The SIGNAL() text is matched against the window's signatures at run time. A misspelt
    // signature compiles and leaves the spy invalid, hence the check before the signal is emitted.
    QSignalSpy selected(window.get(), SIGNAL(SelectedItemsChanged(QList<std::string>)));
    ASSERT_TRUE(selected.isValid());
    emit window->SelectedItemsChanged({"a", "b"});
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<QList<std::string>>(), (QList<std::string>{"a", "b"}));
}

TEST_F(MainFormClassTest, AccessorsHandOutTheFormsObjects)
{
    // These compare addresses: each accessor must return the very object that the form holds under
    // that name. The casts to QWidget* further down bring both sides to one pointer type.
    EXPECT_EQ(window->GetActionRotateEffect(), Named<QAction>("actionRotate"));
    EXPECT_EQ(window->GetActionCaptionsEffect(), Named<QAction>("actionCaptions"));
    EXPECT_EQ(window->GetActionWatermarkEffect(), Named<QAction>("actionWatermark"));
    EXPECT_EQ(window->GetActionAdjustVideoEffect(), Named<QAction>("actionAdjustVideo"));
    EXPECT_EQ(window->GetActionResetEffect(), Named<QAction>("actionResetEffect"));
    EXPECT_EQ(window->GetActionCancelEffect(), Named<QAction>("actionCancelEffect"));
    EXPECT_EQ(window->GetActionApplyEffect(), Named<QAction>("actionApplyEffect"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetRotateSettingsWidget()), Named<QWidget>("effectRotateSettingsWidget"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetCaptionsSettingsWidget()),
              Named<QWidget>("effectCaptionsSettingsWidget"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetWatermarkSettingsWidget()),
              Named<QWidget>("effectWatermarkSettingsWidget"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetAdjustVideoSettingsWidget()),
              Named<QWidget>("effectAdjustVideoSettingsWidget"));
    EXPECT_EQ(window->GetLocaleMenu(), Named<QMenu>("menuLanguage"));
    EXPECT_EQ(window->GetThemeMenu(), Named<QMenu>("menuTheme"));
    EXPECT_EQ(window->GetPlayerStackedWidget(), Named<QStackedWidget>("playerStackedWidget"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetPlayerPlaybackControlPanel()),
              Named<QWidget>("playerPlaybackControlPanel"));
    EXPECT_EQ(static_cast<QWidget*>(window->GetDestinationComboBox()), Named<QWidget>("destination"));
    EXPECT_EQ(window->GetBrowseDestinationButton(), Named<QToolButton>("browseDestination"));

    // One exclusive group of the four effects.
    const QActionGroup* group = window->GetEffectActionGroup();
    // In an exclusive group, checking one effect unchecks the one checked before it.
    EXPECT_TRUE(group->isExclusive());
    // List equality includes the order, so the actions must have joined the group as rotate,
    // captions, watermark, adjust video.
    EXPECT_EQ(group->actions(),
              (QList<QAction*>{window->GetActionRotateEffect(), window->GetActionCaptionsEffect(),
                               window->GetActionWatermarkEffect(), window->GetActionAdjustVideoEffect()}));
    struct Default {
        const char* button;
        const char* action;
    };
    for (const Default& row : {Default{"effectRotateButton", "actionRotate"},
                               Default{"effectCaptionsButton", "actionCaptions"},
                               Default{"effectWatermarkButton", "actionWatermark"},
                               Default{"effectResetButton", "actionResetEffect"},
                               Default{"effectCancelButton", "actionCancelEffect"},
                               Default{"effectApplyButton", "actionApplyEffect"},
                               Default{"effectAdjustVideoButton", "actionAdjustVideo"}}) {
        SCOPED_TRACE(row.button);
        // A tool button takes its text, icon and enabled state from its default action and
        // triggers it when clicked, so a wrong pairing would show one effect and start another.
        EXPECT_EQ(Named<QToolButton>(row.button)->defaultAction(), Named<QAction>(row.action));
    }
}

TEST_F(MainFormClassTest, TheWindowsControlsReachTheirSlotsAndSignals)
{
    // Some receivers, such as DestinationOpenClicked() and ShowPlayer(bool), are themselves
    // signals of the window. Qt lists a signal chained to a signal in the same way as a slot, so
    // one table covers both.
    ExpectConnections({
        {"files scroll bar", "valueChanged(int)", "MainForm::MainFormClass OnItemsScrolled()"},
        {"open-folder action", "triggered(bool)", "MainForm::MainFormClass DestinationOpenClicked()"},
        {"browseDestination", "clicked(bool)", "MainForm::MainFormClass DestinationBrowseClicked()"},
        {"start", "clicked(bool)", "MainForm::MainFormClass OnConvertStartClicked()"},
        {"start", "clicked(bool)", "MainForm::MainFormClass AddPresetToLastUsedHistory()"},
        {"stop", "clicked(bool)", "MainForm::MainFormClass OnConvertStopClicked()"},
        {"preset popup", "PresetSelected(int)", "MainForm::MainFormClass OnPresetSelected(int)"},
        {"preset popup", "PresetsAdditionalIconUpdated()",
         "MainForm::MainFormClass OnPresetsAdditionalIconUpdated()"},
        {"preset", "ShowPopupActivated()", "MainForm::MainFormClass OnPresetTreePopupShow()"},
        {"files", "currentRowChanged(int)", "MainForm::MainFormClass OnCurrentRowChanged(int)"},
        {"files", "selectedRowsChanged()", "MainForm::MainFormClass OnSelectedRowsChanged()"},
        {"showPlayer", "stateChanged(int)", "MainForm::MainFormClass OnShowPlayerChecked(int)"},
        {"actionShow_Player", "toggled(bool)", "MainForm::MainFormClass ShowPlayer(bool)"},
        {"playerContainer", "visibilityChanged(bool)", "MainForm::MainFormClass OnPlayerVisibilityChanges()"},
        {"window", "ShowPlayer(bool)", "MainForm::MainFormClass OnShowPlayer(bool)"},
        {"files", "ScrollBarVisibilityChanged(bool)", "FileListHeader::filesHeader OnScrollBarVisibleChanged(bool)"},
        {"playerContainer", "topLevelChanged(bool)", "MainForm::MainFormClass OnPlayerFloatingChanged(bool)"},
        {"presetIcon", "clicked(bool)", "MainForm::MainFormClass showPresetsPopup()"},
        // The effects.
        {"actionRotate", "triggered(bool)", "RotateSettingsWidget::effectRotateSettingsWidget toggleMe()"},
        {"actionCaptions", "triggered(bool)", "CaptionsSettingsWidget::effectCaptionsSettingsWidget toggleMe()"},
        {"actionWatermark", "triggered(bool)", "WatermarkSettingsWidget::effectWatermarkSettingsWidget toggleMe()"},
        {"actionAdjustVideo", "triggered(bool)",
         "AdjustVideoSettingsWidget::effectAdjustVideoSettingsWidget toggleMe()"},
        {"effectRotateSettingsWidget", "ToggleMe()", "MainForm::MainFormClass ShowEffectSettings()"},
        {"effectCaptionsSettingsWidget", "ToggleMe()", "MainForm::MainFormClass ShowEffectSettings()"},
        {"effectWatermarkSettingsWidget", "ToggleMe()", "MainForm::MainFormClass ShowEffectSettings()"},
        {"effectAdjustVideoSettingsWidget", "ToggleMe()", "MainForm::MainFormClass ShowEffectSettings()"},
        // The timers.
        {"selectionTimer", "timeout()", "MainForm::MainFormClass SelectionStatusTimerSlot()"},
        {"remainingTimeTimer", "timeout()", "MainForm::MainFormClass UpdateRemainingTime()"},
        {"window", "ConvertStartClicked()", "QTimer::remainingTimeTimer start()"},
        {"window", "ConvertStopClicked()", "QTimer::remainingTimeTimer stop()"},
        // The Playback menu.
        {"menuPlayback", "aboutToShow()", "MainForm::MainFormClass OnPlaybackMenuAboutToShow()"},
        {"menuPlayback", "aboutToHide()", "MainForm::MainFormClass OnPlaybackMenuAboutToHide()"},
        // The player dock's size.
        {"player resize handler", "Resized(QSize,QSize)", "MainForm::MainFormClass UpdatePlayerSizeRatio(QSize,QSize)"},
    });

    // CONVERT runs the start before it records the preset.
    const std::vector<std::string> start = OutgoingConnections(Sender("start"));
    const auto convert = std::find(start.begin(), start.end(),
                                   "clicked(bool) --> MainForm::MainFormClass OnConvertStartClicked()");
    const auto history = std::find(start.begin(), start.end(),
                                   "clicked(bool) --> MainForm::MainFormClass AddPresetToLastUsedHistory()");
    // Direct connections run in the order they were made, and the dump keeps that order, so the
    // earlier position proves the earlier call. The table above has already shown that both
    // entries exist, so neither iterator is the end of the list.
    EXPECT_LT(convert, history);
}

TEST_F(MainFormClassTest, TheMenusReachTheirSlotsAndSignals)
{
    // Several actions may share one slot: Help is reached from three of them. actionExit goes to
    // close(), while the Mac menu's quit calls OnQuit() directly, so the two ways out are separate
    // paths and have separate tests.
    ExpectConnections({
        {"action_Quit_Ordane_Reelforge", "triggered(bool)", "MainForm::MainFormClass OnQuit()"},
        {"action_About_Ordane_Reelforge", "triggered(bool)", "MainForm::MainFormClass OnAbout()"},
        {"actionHelp_mac", "triggered(bool)", "MainForm::MainFormClass OnHelpTopics()"},
        {"actionFAQ_mac", "triggered(bool)", "MainForm::MainFormClass OnFAQ()"},
        {"action_Check_For_Updates_mac", "triggered(bool)", "MainForm::MainFormClass CheckForUpdatesRequested()"},
        {"actionExit", "triggered(bool)", "MainForm::MainFormClass close()"},
        {"actionHelp", "triggered(bool)", "MainForm::MainFormClass OnHelpTopics()"},
        {"actionHelp_Topics", "triggered(bool)", "MainForm::MainFormClass OnHelpTopics()"},
        {"actionFAQ", "triggered(bool)", "MainForm::MainFormClass OnFAQ()"},
        {"actionFAQ2", "triggered(bool)", "MainForm::MainFormClass OnFAQ()"},
        {"actionVisit_Homepage", "triggered(bool)", "MainForm::MainFormClass OnVisitHomePage()"},
        {"actionCheck_For_Updates", "triggered(bool)", "MainForm::MainFormClass CheckForUpdatesRequested()"},
        {"menuFile", "aboutToShow()", "MainForm::MainFormClass PrepareMenuToShow()"},
        {"actionAdd_Video", "triggered(bool)", "MainForm::MainFormClass OnAddVideoClicked()"},
        {"actionAdd_Folder", "triggered(bool)", "MainForm::MainFormClass OnAddFolderClicked()"},
        {"actionAdd_Audio", "triggered(bool)", "MainForm::MainFormClass OnAddAudioClicked()"},
        {"actionAdd_DVD", "triggered(bool)", "MainForm::MainFormClass OnAddDVDClicked()"},
        {"actionFile_Information", "triggered(bool)", "MainForm::MainFormClass OnFileInfoClickedInMenu()"},
        {"menuEdit", "aboutToShow()", "MainForm::MainFormClass PrepareMenuToShow()"},
        {"actionDuplicate", "triggered(bool)", "MainForm::MainFormClass OnDuplicateSelectedFiles()"},
        {"actionRemove", "triggered(bool)", "MainForm::MainFormClass OnRemoveSelectedFiles()"},
        {"actionRemove_All", "triggered(bool)", "MainForm::MainFormClass OnRemoveAllFiles()"},
        {"actionSelect_All", "triggered(bool)", "DragDropListView::files selectAll()"},
        {"actionCheck_All", "triggered(bool)", "MainForm::MainFormClass OnCheckAllFiles()"},
        {"actionUncheck_All", "triggered(bool)", "MainForm::MainFormClass OnUnCheckAllFiles()"},
        {"actionConvert", "triggered(bool)", "MainForm::MainFormClass OnConvertStartClicked()"},
        {"actionStop", "triggered(bool)", "MainForm::MainFormClass OnConvertStopClicked()"},
        {"actionPreferences", "triggered(bool)", "MainForm::MainFormClass OnShowPreferencesDialog()"},
        {"actionAbout", "triggered(bool)", "MainForm::MainFormClass OnAbout()"},
        {"dragAndDropLabel", "customContextMenuRequested(QPoint)", "MainForm::MainFormClass OnShowContextMenu(QPoint)"},
        {"dragHereLabel", "customContextMenuRequested(QPoint)", "MainForm::MainFormClass OnShowContextMenu(QPoint)"},
        {"files", "customContextMenuRequested(QPoint)", "MainForm::MainFormClass OnShowContextMenu(QPoint)"},
    });
}

TEST_F(MainFormClassTest, ControlsAndActionsThatStandForWindowSignalsEmitThem)
{
    // The tables prove that the connections exist; these spies prove that using the control really
    // makes the window emit its own signal.
    QSignalSpy open(window.get(), &MainForm::DestinationOpenClicked);
    QSignalSpy browse(window.get(), &MainForm::DestinationBrowseClicked);
    QSignalSpy updates(window.get(), &MainForm::CheckForUpdatesRequested);
    QSignalSpy player(window.get(), &MainForm::ShowPlayer);

    static_cast<QAction*>(Sender("open-folder action"))->trigger();
    Named<QToolButton>("browseDestination")->click();
    Named<QAction>("actionCheck_For_Updates")->trigger();
    Named<QAction>("action_Check_For_Updates_mac")->trigger();
    QAction* showPlayer = Named<QAction>("actionShow_Player");
    // toggled() is emitted only when the state changes, so the current state is inverted and not
    // set to a fixed value that might already hold.
    showPlayer->setChecked(!showPlayer->isChecked());

    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(browse.count(), 1);
    // Two, because the ordinary action and the Mac one each pass on one request.
    EXPECT_EQ(updates.count(), 2);
    ASSERT_EQ(player.count(), 1);
    // The signal must carry the new state of the action, so that its receivers know whether to
    // show or hide the player.
    EXPECT_EQ(player.at(0).at(0).toBool(), showPlayer->isChecked());
    // The Mac menu's quit asks like a close does.
    Named<QAction>("action_Quit_Ordane_Reelforge")->trigger();
    // The action calls OnQuit() without going through close(), and the question must come up
    // exactly once.
    EXPECT_EQ(window->asked, 1);
}

TEST_F(MainFormClassTest, PlaybackActionsClickTheButtonsOfTheEnabledPanels)
{
    // Both panels have buttons of the same names, so each is searched on its own. One menu action
    // is wired to the buttons of both, and the enabled state of panel and button decides which of
    // them react.
    QWidget* docked = window->GetPlayerPlaybackControlPanel();
    QWidget* fullScreen = window->GetPlayerFullscreenPlaybackControlPanel();
    struct Row {
        const char* action;
        const char* button;
    };
    for (const Row& row : {Row{"actionPlay_Pause", "PlayPause"}, Row{"actionNext_Frame", "NextFrame"},
                           Row{"actionPrevious_Frame", "PrevFrame"}}) {
        SCOPED_TRACE(row.action);
        QAction* action = Named<QAction>(row.action);
        QPushButton* dockedButton = NamedChild<QPushButton>(docked, row.button);
        QPushButton* fullScreenButton = NamedChild<QPushButton>(fullScreen, row.button);
        ASSERT_TRUE(action && dockedButton && fullScreenButton);
        // The spies count from here for one row only. The docked button goes 1, 2, 3 because it is
        // always enabled; the full-screen one goes 0, 1, 1 because first its panel and later the
        // button itself is disabled.
        QSignalSpy dockedClicks(dockedButton, &QPushButton::clicked);
        QSignalSpy fullScreenClicks(fullScreenButton, &QPushButton::clicked);

        // The full-screen panel is disabled until the player goes full screen.
        action->trigger();
        EXPECT_EQ(dockedClicks.count(), 1);
        EXPECT_EQ(fullScreenClicks.count(), 0);

        // A disabled parent disables its children, so enabling the panel is enough to let its
        // button take clicks.
        fullScreen->setEnabled(true);
        action->trigger();
        EXPECT_EQ(dockedClicks.count(), 2);
        EXPECT_EQ(fullScreenClicks.count(), 1);

        fullScreenButton->setEnabled(false);
        action->trigger();
        EXPECT_EQ(dockedClicks.count(), 3);
        EXPECT_EQ(fullScreenClicks.count(), 1);
        // Both states are put back because the next row uses the same panel and expects it to
        // start disabled.
        fullScreenButton->setEnabled(true);
        fullScreen->setEnabled(false);
    }

    // Full screen is the docked panel's alone, and only while the Playback menu enables its action.
    fullScreen->setEnabled(true);
    QSignalSpy dockedFullScreen(NamedChild<QToolButton>(docked, "Fullscreen"), &QToolButton::clicked);
    QSignalSpy fullScreenFullScreen(NamedChild<QToolButton>(fullScreen, "Fullscreen"), &QToolButton::clicked);
    QAction* action = Named<QAction>("actionFull_Screen");
    action->trigger();
    // trigger() does nothing on a disabled action, and this one starts disabled.
    EXPECT_EQ(dockedFullScreen.count(), 0);
    action->setEnabled(true);
    action->trigger();
    EXPECT_EQ(dockedFullScreen.count(), 1);
    EXPECT_EQ(fullScreenFullScreen.count(), 0);
}

TEST_F(MainFormClassTest, FilesDroppedOnTheEmptyListOrTheListReachTheWindow)
{
    // The drag and drop events keep only a pointer to this object, so it must outlive every event
    // sent below.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/media/clip one.mp4"))});
    struct Target {
        const char* name;
        QWidget* widget;
    };
    // A scroll area gets its mouse and drag events on its viewport, so for the list the events go
    // there and not to the view itself.
    const Target targets[] = {
        {"dragAndDropLabel", Named<QWidget>("dragAndDropLabel")},
        {"dragHereLabel", Named<QWidget>("dragHereLabel")},
        {"files", Named<QListView>("files")->viewport()},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        // All three targets report to the same window, so the records are emptied to keep one
        // target's files from passing for the next one's.
        window->dragged.clear();
        window->dropped.clear();
        // The events are built by hand and delivered at once by sendEvent(), so no real drag takes
        // place. The enter event comes first, as in a real drag, where a target that refuses it
        // gets no drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.widget, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.widget, &drop);
        EXPECT_TRUE(enter.isAccepted());
        ASSERT_FALSE(window->dragged.empty());
        // The drag hands over the text of a URL, whose exact form is left open, but the space in
        // the name must not be escaped. The drop hands over a plain local path, which is compared
        // in full.
        EXPECT_NE(window->dragged.front().find("clip one.mp4"), std::string::npos) << window->dragged.front();
        EXPECT_EQ(window->dropped, std::vector<std::string>{"/media/clip one.mp4"});
    }
}

TEST_F(MainFormClassTest, TheWindowMenusActionsActOnTheMainWindowOnly)
{
    window->show();
    // The action is tested against the active window, so the test waits for the activation to
    // arrive before triggering it.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(Ordane::Testing::WaitForWindowActive(window.get()));
    QAction* minimize = Named<QAction>("actionMinimize");
    minimize->trigger();
    EXPECT_TRUE(window->isMinimized());
    // Restored so that the second half starts from an ordinary window.
    window->showNormal();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(Ordane::Testing::WaitForWindowActive(&other));
    minimize->trigger();
    // Another window of the program is active now, and the main window's Minimize action must
    // leave it alone.
    EXPECT_FALSE(other.isMinimized());
}

TEST_F(MainFormClassTest, TheRemainingTimeRunsFromStartToStop)
{
    const QTimer* remaining = window->findChild<QTimer*>("remainingTimeTimer");
    const QTimer* selection = window->findChild<QTimer*>("selectionTimer");
    ASSERT_TRUE(remaining && selection);
    // Intervals are in milliseconds: the remaining time is updated every 3 seconds until stopped,
    // while the selection timer fires once, 300 ms after its last start.
    EXPECT_EQ(remaining->interval(), 3000);
    EXPECT_FALSE(remaining->isSingleShot());
    EXPECT_EQ(selection->interval(), 300);
    EXPECT_TRUE(selection->isSingleShot());
    EXPECT_FALSE(remaining->isActive());

    // The signals are emitted directly, with no file in the list, because the timer hangs on the
    // signals and not on a conversion really running.
    emit window->ConvertStartClicked();
    EXPECT_TRUE(remaining->isActive());
    emit window->ConvertStopClicked();
    EXPECT_FALSE(remaining->isActive());
    EXPECT_FALSE(selection->isActive());
}

// Prefixes every text of the window's and its form's contexts, as a catalogue of another language would.
class PrefixingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QLatin1String name(context);
        // A null string means "no translation here", and Qt then tries the next translator or
        // falls back to the source text. Texts of other classes therefore stay as they are, while
        // "Play" in MainForm becomes "[tr] Play".
        if (name != QLatin1String("MainForm") && name != QLatin1String("MainFormClass"))
            return QString();
        return QStringLiteral("[tr] ") + QString::fromUtf8(sourceText);
    }
    // A translator with no loaded catalogue counts as empty, and installTranslator() would then
    // return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

TEST_F(MainFormClassTest, ALanguageChangeRetranslatesTheWindowAndRebuildsTheLanguageMenus)
{
    const boost::shared_ptr<LookAndFeelManager> manager =
        boost::dynamic_pointer_cast<LookAndFeelManager>(App().GetLookAndFeelManager());
    ASSERT_TRUE(manager);
    LookAndFeelHandler handler(manager, window->GetLocaleMenu(), window->GetThemeMenu());
    // The lists come before the selections, since an entry has to exist before it can be marked as
    // the current one.
    handler.SetLocaleList(manager->GetLocales());
    handler.SelectLocale(manager->GetCurrentLocale());
    handler.SetThemeList(manager->GetThemes());
    handler.SelectTheme(manager->GetCurrentTheme());
    window->SetLookAndFeelHandler(&handler);
    // Kept for comparison after the rebuild. The old entries may be deleted by then, so these
    // pointers must not be followed, only compared.
    const QList<QAction*> localeEntries = window->GetLocaleMenu()->actions();
    const QList<QAction*> themeEntries = window->GetThemeMenu()->actions();
    ASSERT_FALSE(localeEntries.isEmpty());
    ASSERT_FALSE(themeEntries.isEmpty());

    PrefixingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The application passes a language change on to its windows as posted events. Without this
    // call the texts read below would still be the old ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The translated texts are copied now and compared after the translator is gone, so that a
    // failed check can't leave the prefix in force.
    const QString addVideo = Named<QAction>("actionAdd_Video")->text();
    const QString fileMenu = Named<QMenu>("menuFile")->title();
    const QString openFolder = static_cast<QAction*>(Sender("open-folder action"))->text();
    const QString play = Named<QAction>("actionPlay_Pause")->text();
    // Switches the action from Play to Pause while the translator is installed, which shows that a
    // text set at run time is translated as well.
    window->OnPlay();
    const QString pause = Named<QAction>("actionPlay_Pause")->text();
    // Removing the translator changes the language a second time, so the posted events have to be
    // delivered once more before the English texts return.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    EXPECT_EQ(addVideo, QStringLiteral("[tr] Add Video..."));
    EXPECT_TRUE(fileMenu.startsWith(QStringLiteral("[tr] "))) << fileMenu.toStdString();
    EXPECT_EQ(openFolder, QStringLiteral("[tr] Open output folder"));
    EXPECT_EQ(play, QStringLiteral("[tr] Play"));
    EXPECT_EQ(pause, QStringLiteral("[tr] Pause"));
    // Back in English, still playing.
    EXPECT_EQ(Named<QAction>("actionPlay_Pause")->text(), QStringLiteral("Pause"));
    // Both OnPause() and OnStop() must bring back "Play", so playback is started again between
    // them.
    window->OnPause();
    EXPECT_EQ(Named<QAction>("actionPlay_Pause")->text(), QStringLiteral("Play"));
    window->OnPlay();
    window->OnStop();
    EXPECT_EQ(Named<QAction>("actionPlay_Pause")->text(), QStringLiteral("Play"));

    // The handler built the menus again, with new entries.
    const QList<QAction*> newLocaleEntries = window->GetLocaleMenu()->actions();
    // The rebuilt menu must offer as many locales as before; the differing first entries below
    // show that the actions are new objects and not the old ones with new texts.
    ASSERT_EQ(newLocaleEntries.size(), localeEntries.size());
    EXPECT_NE(newLocaleEntries.first(), localeEntries.first());
    EXPECT_NE(window->GetThemeMenu()->actions().first(), themeEntries.first());

    EXPECT_EQ(window->GetFullScreenWidget()->property("platform"), QVariant(QStringLiteral("linux")));
    EXPECT_EQ(window->GetFullScreenWidget()->property("target"), QVariant(QString()));
    EXPECT_EQ(window->property("platform"), QVariant(QStringLiteral("linux")));
}

TEST_F(MainFormClassTest, TheEmptyListsPictureFollowsTheLocale)
{
    // The destructor runs however the test ends, so a failure halfway through can't leave another
    // locale to the tests that follow.
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetLocale(LookAndFeelManager::English);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    } restore;
    // English comes last, which also covers the way back from another locale to the one the window
    // started with.
    for (const char* locale : {"de_DE", "ja_JP", "en_US"}) {
        SCOPED_TRACE(locale);
        LookAndFeel().SetLocale(locale);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString styleSheet = Named<QLabel>("dragHereLabel")->styleSheet();
        // The locale is put into the file name, so for de_DE the sheet must contain
        // ':/FileList/drag_here_de_DE.png'.
        EXPECT_TRUE(styleSheet.contains(QStringLiteral("':/FileList/drag_here_%1.png'").arg(locale)))
            << styleSheet.toStdString();
    }
}

TEST_F(MainFormClassTest, EachThemeHoldsTheEmptyListsPictureForEveryLocale)
{
    // Restores the theme and then the stylesheet made from it; in the other order the sheet of the
    // last theme tested would stay.
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetTheme(LookAndFeelManager::themeDefault);
            qApp->setStyleSheet(Ordane::Gui::Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
        }
    } restore;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        // The stylesheet is not applied here, because the pictures are loaded straight from the
        // resources and no widget is looked at.
        LookAndFeel().SetTheme(theme);
        for (const char* locale : kReelforgeLocales) {
            SCOPED_TRACE(locale);
            // The same resource path is loaded under each theme and must exist in both. QImage
            // reports a missing or unreadable picture by being null, not by an error.
            const QImage picture(QStringLiteral(":/FileList/drag_here_%1.png").arg(locale));
            EXPECT_FALSE(picture.isNull());
        }
        for (const char* image : {":/Reelforge/images/player_unpin.png", ":/Reelforge/images/player_close.png"})
            EXPECT_FALSE(QImage(QString::fromLatin1(image)).isNull()) << image;
    }
}

TEST_F(MainFormClassTest, TheLinkStyleIsTheApplications)
{
    // The property sits on the application object and outlives this test's window, so its value is
    // kept here and put back at the end.
    const QVariant kept = qApp->property("linkStyle");
    // Checks both directions: a value written to the window must arrive at the application, and
    // one written to the application must be read back through the window. Different colours keep
    // the first value from passing for the second.
    window->setProperty("linkStyle", QStringLiteral("color: #010203;"));
    EXPECT_EQ(qApp->property("linkStyle").toString(), QStringLiteral("color: #010203;"));
    qApp->setProperty("linkStyle", QStringLiteral("color: #040506;"));
    EXPECT_EQ(window->property("linkStyle").toString(), QStringLiteral("color: #040506;"));

    // The theme writes it through the window.
    qApp->setProperty("linkStyle", QVariant());
    // Polishing applies the stylesheet to the window. The property was cleared just before, so a
    // colour found afterwards can only have been written by the theme.
    window->ensurePolished();
    EXPECT_TRUE(window->property("linkStyle").toString().startsWith(QStringLiteral("color: #")))
        << window->property("linkStyle").toString().toStdString();
    qApp->setProperty("linkStyle", kept);
}

TEST_F(MainFormClassTest, ClosingAsksTheQuitQuestion)
{
    // The three ways of closing must all lead to the same question: the window's close(), the Exit
    // action and the Ctrl+Q key.
    struct Way {
        const char* name;
        std::function<void(QuitAnsweringWindow&)> close;
    };
    const Way ways[] = {
        {"close", [](QuitAnsweringWindow& w) { w.close(); }},
        {"Exit", [](QuitAnsweringWindow& w) { NamedChild<QAction>(&w, "actionExit")->trigger(); }},
        {"Quit key", [](QuitAnsweringWindow& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The last round ended with a closed window, so each way gets a new one, with its count at
        // 0 and no trace of the previous close.
        window = std::make_unique<QuitAnsweringWindow>();
        window->show();
        // A shortcut is matched only in the active window, so the Ctrl+Q case would do nothing
        // without the activation and the wait.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(Ordane::Testing::WaitForWindowActive(window.get()));

        window->answer = false;
        way.close(*window);
        // Exactly one question for each attempt. A count of 2 here would mean that both the action
        // and the close event had asked.
        EXPECT_EQ(window->asked, 1);
        EXPECT_TRUE(window->isVisible());

        window->answer = true;
        way.close(*window);
        // The count runs on from the refused attempt, so 2 means one more question. It also shows
        // that a refusal does not stop the window from asking again.
        EXPECT_EQ(window->asked, 2);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainFormClassTest, ShowingAppliesTheCustomizationsRules)
{
    // The rules take effect when the window is shown:
    // StartsWithTheLinuxMenusAndTheEffectsAndPlayerPartsPutAway finds actionHelp, actionFAQ and
    // others still visible before that.
    window->show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(window.get()));
    // The shipped customization hides help, FAQ, home page, update and social controls; the Help menu keeps the rest.
    for (const char* action : {"actionHelp", "actionHelp_Topics", "actionFAQ", "actionFAQ2", "actionVisit_Homepage",
                               "actionCheck_For_Updates", "action_Check_For_Updates_mac"}) {
        SCOPED_TRACE(action);
        EXPECT_FALSE(Named<QAction>(action)->isVisible());
    }
    for (const char* button : {"homepageIcon", "youTubeIcon", "goglePlusIcon", "facebookIcon", "vKontakteIcon"}) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(Named<QWidget>(button)->isHidden());
    }
    // The menu must stay because About is still in it; hiding single entries must not take the
    // whole menu away.
    EXPECT_TRUE(Named<QMenu>("menuHelp")->menuAction()->isVisible());
    EXPECT_TRUE(Named<QAction>("actionAbout")->isVisible());
    EXPECT_TRUE(Named<QAction>("actionExit")->isVisible());
}

TEST_F(MainFormClassTest, SetPlayerTitleNamesTheDockAndItsTitleBar)
{
    window->SetPlayerTitle(QStringLiteral("holiday.mkv"));
    EXPECT_EQ(Named<QDockWidget>("playerContainer")->windowTitle(), QStringLiteral("holiday.mkv"));
    // The label is searched for below the title bar only, so an object of the same name elsewhere
    // in the window can't be taken for it.
    const auto* title = NamedChild<Ordane::Gui::ExtendedLabel>(
        Named<QDockWidget>("playerContainer")->titleBarWidget(), "title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetOriginalText(), QStringLiteral("holiday.mkv"));
}

// Needs no window, only the catalogues, so it does not use the fixture.
TEST(MainFormClassCatalogueTest, EveryLocaleTranslatesTheWindowAndTheTitleBar)
{
    struct Text {
        // A catalogue finds a text by its context and its source together, so both must be spelt
        // exactly as in the code that asks for the translation.
        const char* context;
        const char* source;
    };
    const Text texts[] = {
        {"MainForm", "Open output folder"}, {"MainForm", "Play"}, {"MainForm", "Pause"},
        {"PlayerTitleBar", "Unpin player"}, {"PlayerTitleBar", "Close player"},
    };
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A new translator for each locale, so no text of the previous catalogue can stand in for
        // one that is missing here.
        QTranslator translator;
        // A catalogue that can't be loaded ends the test at once, since every lookup in it would
        // fail for the same reason.
        ASSERT_TRUE(LoadReelforgeCatalogue(translator, locale));
        for (const Text& text : texts)
            ExpectTranslated(translator, locale, text.context, text.source);
    }
}

} // namespace
