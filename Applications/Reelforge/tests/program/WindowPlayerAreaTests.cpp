/*
 * Drives the main window through its player area and checks what the user would see: the sliding
 * effect panel, the player dock, the Playback menu, full screen, dock sizing after a zoom, and the
 * background and texts. A typical case writes settings first, then calls MakeWindow and
 * ShowWindow, because the window picks up the stored state as it is built and shown. It then acts
 * through a control, a signal or a slot and reads back widgets, signal spies and the settings
 * store. Table-driven cases supply their inputs and expected results as rows of plain structs. The
 * look and feel belongs to the whole process, so cases that change its locale or theme put it back
 * in a destructor.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWindowStateChangeEvent>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/WindowBehaviourFixture.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::NamedChild;
using namespace Ordane::Testing::WindowBehaviour;

namespace {

// The cast is to a reference, so a manager of another type throws std::bad_cast here instead of
// handing a null pointer on to the caller.
LookAndFeelManager& LookAndFeel()
{
    return dynamic_cast<LookAndFeelManager&>(*App().GetLookAndFeelManager());
}

// ---- The effect panel

struct EffectCase {
    const char* title;
    // True makes the test pin the panel at 120 pixels before acting; false leaves it at the height
    // the new window gave it.
    bool open;
    // The page shown before, and the panel whose action the user takes (pages 0 to 3).
    int shownPage;
    // Also the index into the test's effects array, whose order must therefore stay that of the
    // pages.
    int actedPage;
    // Equals actedPage in all four rows: whether the panel opens, closes or only switches, the
    // acted effect's page is the one left showing.
    int expectedPage;
    // Whether the panel animates, and towards the contents' height (open) or 0.
    bool animates;
    // Read only when animates is true, so its value in a row without animation has no effect.
    bool opens;
};

// GoogleTest prints a parameter through this operator, so a failure names the row by its title and
// not by raw bytes. It has to stay in the struct's namespace to be found by argument-dependent
// lookup.
std::ostream& operator<<(std::ostream& out, const EffectCase& c)
{
    return out << c.title;
}

class WindowBehaviourEffectPanelTest : public WindowBehaviourTest, public ::testing::WithParamInterface<EffectCase> {
};

// Works in three stages: put the panel in the row's starting state, ask an effect widget to
// toggle, then check the page and both animations before the event loop runs again. Rows that
// animate are followed to the end of the animation as well.
TEST_P(WindowBehaviourEffectPanelTest, TheActionOpensClosesOrSwitchesThePanel)
{
    const EffectCase& c = GetParam();
    MakeWindow();
    ShowWindow();
    auto* panel = Named<QScrollArea>("effectPanel");
    auto* stack = Named<QStackedWidget>("effectSettingsStackedWidget");
    const QWidget* effects[] = {Named<QWidget>("effectRotateSettingsWidget"),
                                Named<QWidget>("effectCaptionsSettingsWidget"),
                                Named<QWidget>("effectWatermarkSettingsWidget"),
                                Named<QWidget>("effectAdjustVideoSettingsWidget")};
    stack->setCurrentIndex(c.shownPage);
    // Equal minimum and maximum heights fix the panel at exactly 120. The layout applies that only
    // when events are processed, and startHeight below must already see it.
    if (c.open) {
        panel->setMinimumHeight(120);
        panel->setMaximumHeight(120);
        QCoreApplication::processEvents();
    }
    // Both heights are taken before the toggle, since they are the expected ends of the animations
    // and the panel's height changes once these run.
    const int startHeight = panel->height();
    const int contentsHeight = panel->widget()->height();
    // With contents of height 0, opening and closing would have the same target and the checks
    // below could not tell them apart.
    ASSERT_GT(contentsHeight, 0);

    // What the effects menu does: the panel asks to be toggled.
    ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QWidget*>(effects[c.actedPage]), "toggleMe"));

    // Checked without processing events first: the page has to change within the call itself, not
    // when the animation ends.
    EXPECT_EQ(stack->currentIndex(), c.expectedPage);
    // The order matches properties below, and the wait further down relies on index 1 being the
    // maximum height.
    const QPropertyAnimation* animations[] = {&window->GetMinimumHeightAnimation(),
                                              &window->GetMaximumHeightAnimation()};
    const QByteArray properties[] = {"minimumHeight", "maximumHeight"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(properties[i].constData());
        const QPropertyAnimation& animation = *animations[i];
        EXPECT_EQ(animation.propertyName(), properties[i]);
        if (!c.animates) {
            EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
            continue;
        }
        // No events have been processed since the toggle, so a 200 ms animation cannot have
        // finished yet and its start value is still the height measured before.
        EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
        EXPECT_EQ(animation.targetObject(), panel);
        EXPECT_EQ(animation.duration(), 200);
        EXPECT_EQ(animation.startValue().toInt(), startHeight);
        EXPECT_EQ(animation.endValue().toInt(), c.opens ? contentsHeight : 0);
    }
    // The row that only switches pages starts open, so its panel must still have the 120 it was
    // given. This must return before the final checks, which read opens.
    if (!c.animates) {
        EXPECT_EQ(panel->maximumHeight(), c.open ? 120 : 0);
        return;
    }
    // Where the panel ends up once the animations are done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return animations[1]->state() == QAbstractAnimation::Stopped; }, 5000));
    EXPECT_EQ(panel->maximumHeight(), c.opens ? contentsHeight : 0);
    EXPECT_EQ(panel->minimumHeight(), c.opens ? contentsHeight : 0);
}

// Traced for the second row: page 2 is shown and the panel is closed, effects[0] is toggled, so
// page 0 comes up and both limits run from the starting height to the contents' height. In the
// third row page 1 toggles itself, and both limits run from 120 down to 0.
const EffectCase kEffectCases[] = {
    {"closed, the shown page's effect opens", false, 2, 2, 2, true, true},
    {"closed, another effect switches and opens", false, 2, 0, 0, true, true},
    {"open, the shown page's effect closes", true, 1, 1, 1, true, false},
    {"open, another effect only switches", true, 1, 3, 3, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, WindowBehaviourEffectPanelTest, ::testing::ValuesIn(kEffectCases));

// Covers three callers that ShowEffectSettings must ignore: a widget from a different stack, a
// QObject that is no widget, and a direct call, for which QObject::sender() is null.
TEST_F(WindowBehaviourTest, ASenderOutsideTheEffectStackChangesNothing)
{
    MakeWindow();
    ShowWindow();
    auto* effects = Named<QStackedWidget>("effectSettingsStackedWidget");
    auto* player = Named<QStackedWidget>("playerStackedWidget");
    // Page 1 is chosen so that a wrong switch to the first page would show up; index 0 could hide
    // it.
    effects->setCurrentIndex(1);
    player->setCurrentIndex(0);
    // A widget on a page of another stack, and a sender that is no widget at all.
    auto* stranger = new QCheckBox(Named<QWidget>("playerVideoWidget"));
    QObject::connect(stranger, &QCheckBox::toggled, window.get(), &MainForm::ShowEffectSettings);
    QAction plain;
    QObject::connect(&plain, &QAction::triggered, window.get(), &MainForm::ShowEffectSettings);

    stranger->toggle();
    plain.trigger();
    window->ShowEffectSettings();

    EXPECT_EQ(effects->currentIndex(), 1);
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_EQ(window->GetMaximumHeightAnimation().state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(window->GetMinimumHeightAnimation().state(), QAbstractAnimation::Stopped);
    // A maximum height of 0 is what keeps the panel closed, so this shows that it was not opened
    // without an animation either.
    EXPECT_EQ(Named<QWidget>("effectPanel")->maximumHeight(), 0);
}

// ---- The player dock

struct DockWay {
    const char* title;
    // Makes the change through one control only; the test then checks that the others followed.
    std::function<void(BehaviourWindow&, bool show)> ask;
};

// Starts with the player shown and asks for hide, then show, for each way. Every step is thus a
// real change, and each way leaves the player shown for the next one.
TEST_F(WindowBehaviourTest, EveryWayToShowOrHideThePlayerKeepsTheControlsAndTheSettingInStep)
{
    settings.Bool(Settings::appPlayerWindowShown, true);
    MakeWindow();
    ShowWindow();
    auto* button = Named<QCheckBox>("showPlayer");
    auto* action = Named<QAction>("actionShow_Player");
    ASSERT_TRUE(Dock()->isVisible());
    ASSERT_TRUE(button->isChecked());
    ASSERT_TRUE(action->isChecked());

    const DockWay ways[] = {
        {"the player button", [](BehaviourWindow& w, bool show) {
             NamedChild<QCheckBox>(&w, "showPlayer")->setChecked(show);
         }},
        {"the menu entry", [](BehaviourWindow& w, bool show) {
             NamedChild<QAction>(&w, "actionShow_Player")->setChecked(show);
         }},
        {"the window's signal", [](BehaviourWindow& w, bool show) { emit w.ShowPlayer(show); }},
    };
    for (const DockWay& way : ways) {
        for (const bool show : {false, true}) {
            SCOPED_TRACE(std::string(way.title) + (show ? ", show" : ", hide"));
            // The spies are new for each step, so their counts cover one request only. A count of
            // 1 on both controls means that bringing them in step did not bounce back as a second
            // change.
            QSignalSpy buttonChanges(button, &QCheckBox::stateChanged);
            QSignalSpy actionChanges(action, &QAction::toggled);
            QSignalSpy announced(window.get(), &MainForm::ShowPlayer);
            way.ask(*window, show);
            QCoreApplication::processEvents();

            EXPECT_EQ(Dock()->isVisible(), show);
            EXPECT_EQ(button->isChecked(), show);
            EXPECT_EQ(action->isChecked(), show);
            EXPECT_EQ(buttonChanges.count(), 1);
            EXPECT_EQ(actionChanges.count(), 1);
            // The fallback is the opposite of the expected value, so a setting that was never
            // written fails the check instead of passing by default.
            EXPECT_EQ(Store().GetBool(Settings::appPlayerWindowShown, !show), show);
            // The signal may be sent more than once for a request; only its last value has to
            // match. The assertion guards the call to last(), which needs a non-empty list.
            ASSERT_FALSE(announced.isEmpty());
            EXPECT_EQ(announced.last().at(0).toBool(), show);
            // Named after what a click would do next.
            EXPECT_EQ(button->text(), show ? QStringLiteral("Hide Player") : QStringLiteral("Show Player"));
            EXPECT_EQ(button->toolTip(), show ? QStringLiteral("Hide player") : QStringLiteral("Show player"));
            EXPECT_EQ(action->toolTip(), button->toolTip());
        }
    }
    // The menu entry keeps the form's text.
    EXPECT_EQ(action->text(), QStringLiteral(" Show Player"));
}

// The setting is written before the window is made, and both values are tried, so neither can pass
// merely because it is the form's initial state.
TEST_F(WindowBehaviourTest, ShowingTheWindowAppliesTheStoredPlayerState)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        settings.Bool(Settings::appPlayerWindowShown, shown);
        MakeWindow();
        ShowWindow();
        EXPECT_EQ(Dock()->isVisible(), shown);
        EXPECT_EQ(Named<QCheckBox>("showPlayer")->isChecked(), shown);
        EXPECT_EQ(Named<QAction>("actionShow_Player")->isChecked(), shown);
    }
}

TEST_F(WindowBehaviourTest, ThePlayersErrorsNameWhatWentWrong)
{
    MakeWindow();
    auto* label = Named<QLabel>("playerErrorLabel");
    // The slots are called directly, so no real file or playback is needed. The second call also
    // shows that a new error replaces the previous text.
    window->OnPlayerInputFileIOError();
    EXPECT_EQ(label->text(), QStringLiteral("Cannot read file"));
    window->OnPlayerPlaybackError();
    EXPECT_EQ(label->text(), QStringLiteral("Cannot play file"));
}

// ---- The Playback menu

struct PlaybackPattern {
    bool playPause;
    bool nextFrame;
    bool previousFrame;
    bool fullScreen;
};

// Lookup goes by type as well as by name: Fullscreen is a QToolButton while the other three are
// QPushButtons, so one common button type would not do here.
void SetButtons(QWidget* panel, const PlaybackPattern& pattern)
{
    NamedChild<QPushButton>(panel, "PlayPause")->setEnabled(pattern.playPause);
    NamedChild<QPushButton>(panel, "NextFrame")->setEnabled(pattern.nextFrame);
    NamedChild<QPushButton>(panel, "PrevFrame")->setEnabled(pattern.previousFrame);
    NamedChild<QToolButton>(panel, "Fullscreen")->setEnabled(pattern.fullScreen);
}

void ExpectActions(const QWidget* window, const PlaybackPattern& pattern)
{
    EXPECT_EQ(NamedChild<QAction>(window, "actionPlay_Pause")->isEnabled(), pattern.playPause);
    EXPECT_EQ(NamedChild<QAction>(window, "actionNext_Frame")->isEnabled(), pattern.nextFrame);
    EXPECT_EQ(NamedChild<QAction>(window, "actionPrevious_Frame")->isEnabled(), pattern.previousFrame);
    EXPECT_EQ(NamedChild<QAction>(window, "actionFull_Screen")->isEnabled(), pattern.fullScreen);
}

// Emits the menu's aboutToShow and aboutToHide by hand, so the enabling logic runs without a popup
// on the screen. The buttons are set before aboutToShow because the actions copy their state at
// that moment.
TEST_F(WindowBehaviourTest, ThePlaybackMenuMirrorsThePanelInUseWhileOpen)
{
    MakeWindow();
    QMenu* menu = Named<QMenu>("menuPlayback");
    QWidget* docked = window->GetPlayerPlaybackControlPanel();
    QWidget* fullScreen = window->GetPlayerFullscreenPlaybackControlPanel();
    // The two patterns are opposites, so every action is seen both enabled and disabled, and two
    // swapped buttons would be noticed.
    const PlaybackPattern patterns[] = {
        {false, true, false, true},
        {true, false, true, false},
    };
    for (const PlaybackPattern& pattern : patterns) {
        SCOPED_TRACE(pattern.playPause);
        SetButtons(docked, pattern);
        emit menu->aboutToShow();
        ExpectActions(window.get(), pattern);
        // Closed: the keys reach the panel whatever its buttons show; full screen only from the open menu, once
        // the choice that closed it has been delivered.
        emit menu->aboutToHide();
        QCoreApplication::processEvents();
        ExpectActions(window.get(), {true, true, true, false});
    }

    // In full screen the full-screen panel is the one in use; it starts disabled as a whole.
    SetButtons(docked, {true, true, true, true});
    SetButtons(fullScreen, {false, true, true, false});
    // The docked buttons are all enabled at this point, so reading the wrong panel would give four
    // enabled actions. The full-screen panel is disabled as a whole, which makes its children
    // report disabled whatever their own flags, hence four times false.
    window->ToggleFullScreen(true);
    emit menu->aboutToShow();
    ExpectActions(window.get(), {false, false, false, false});
    // Enabling the panel brings the buttons' own flags back into effect: play and full screen stay
    // off, the two frame buttons come on.
    fullScreen->setEnabled(true);
    emit menu->aboutToShow();
    ExpectActions(window.get(), {false, true, true, false});
    window->ToggleFullScreen(false);
    fullScreen->setEnabled(false);

    // A panel without a button leaves that action as it was.
    emit menu->aboutToHide();
    SetButtons(docked, {false, false, false, true});
    // Renaming hides the button from a lookup by name. It has to come after SetButtons, which
    // finds the button by that same name.
    NamedChild<QPushButton>(docked, "NextFrame")->setObjectName(QStringLiteral("gone"));
    emit menu->aboutToShow();
    // The closed menu had left Next Frame enabled, and its button, though disabled, can no longer
    // be found, so that action stays true. The other three follow the panel: false, false, true.
    ExpectActions(window.get(), {false, true, false, true});
}

using PlaybackMenuChoiceTest = WindowBehaviourTest;

// The user opens the Playback menu and chooses Full Screen, with the mouse and with the keyboard: Qt hides the menu
// before it triggers the action, which must still reach the panel's button once.
TEST_F(PlaybackMenuChoiceTest, FullScreenChosenWithTheMouseOrTheKeyboardClicksThePanelsButtonOnce)
{
    MakeWindow();
    ShowWindow();
    QMenu* menu = Named<QMenu>("menuPlayback");
    auto* action = Named<QAction>("actionFull_Screen");
    auto* button = NamedChild<QToolButton>(window->GetPlayerPlaybackControlPanel(), "Fullscreen");
    // The action takes its state from this button when the menu opens, and a disabled entry could
    // not be chosen.
    button->setEnabled(true);
    const struct {
        const char* way;
        std::function<void()> choose;
    } ways[] = {
        {"mouse", [&] { QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center()); }},
        {"keyboard",
         [&] {
             // Return triggers the highlighted entry, so the action is made the active one before
             // the key is sent.
             menu->setActiveAction(action);
             QTest::keyClick(menu, Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const QSignalSpy clicked(button, &QToolButton::clicked);
        // popup() returns at once, where exec() would block in its own event loop and the test
        // could not send the click or the key.
        menu->popup(window->mapToGlobal(window->rect().center()));
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(menu));
        ASSERT_TRUE(action->isEnabled());
        way.choose();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, Ordane::Testing::kQtPatienceMs));
        EXPECT_EQ(clicked.count(), 1);
        // The action is disabled again only once pending events have run. Doing so as soon as the
        // menu hides would come before Qt triggers the choice and could lose it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(action->isEnabled());
    }
}

// ---- Full screen

// The parts of the window that full screen moves, and what each state shows of them.
struct FullScreenParts {
    // Plain pointers without ownership; the window must outlive this struct. It is filled by
    // position, so the order of the members has to match the initializer in the test.
    MainForm* window;
    QDockWidget* dock;
    // Sits in the dock while windowed and becomes a parentless top-level window in full screen.
    QWidget* contents;
    QWidget* docked;
    QWidget* fullScreenPanel;
    QAction* action;
    QCheckBox* showPlayer;

    // Which panel's Fullscreen button the action clicks; the test lends it what the open menu and the switcher would.
    int FullScreenClicks(QWidget* panel) const
    {
        // Enabling the action and the panel is needed because a button inside a disabled panel is
        // itself disabled, and QAbstractButton::click() does nothing then. Both are disabled again
        // before returning, so later checks do not see them enabled through this helper.
        QSignalSpy clicks(NamedChild<QToolButton>(panel, "Fullscreen"), &QToolButton::clicked);
        fullScreenPanel->setEnabled(true);
        action->setEnabled(true);
        action->trigger();
        action->setEnabled(false);
        fullScreenPanel->setEnabled(false);
        return clicks.count();
    }

    void ExpectWindowed() const
    {
        EXPECT_FALSE(contents->isWindow());
        EXPECT_EQ(dock->widget(), contents);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(contents->isVisible());
        EXPECT_FALSE(contents->isFullScreen());
        EXPECT_FALSE(contents->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(docked->isVisible());
        // isHidden() asks for an explicit hide, so it is stricter than not being visible, which
        // would also hold when just a parent is hidden.
        EXPECT_TRUE(NamedChild<QWidget>(contents, "fakeLine")->isHidden());
        EXPECT_TRUE(showPlayer->isEnabled());
        // Both panels are tried, so a click that reached the wrong panel, or both, is caught.
        // ExpectFullScreen makes the mirrored check.
        EXPECT_EQ(FullScreenClicks(docked), 1);
        EXPECT_EQ(FullScreenClicks(fullScreenPanel), 0);
    }

    void ExpectFullScreen() const
    {
        EXPECT_EQ(contents->parentWidget(), nullptr);
        EXPECT_TRUE(contents->isWindow());
        EXPECT_TRUE(contents->isFullScreen());
        EXPECT_TRUE(contents->isVisible());
        EXPECT_TRUE(contents->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The window manager keeps giving it the keyboard.
        EXPECT_FALSE(contents->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
        EXPECT_FALSE(dock->isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(docked->isHidden());
        EXPECT_TRUE(NamedChild<QWidget>(contents, "fakeLine")->isVisible());
        EXPECT_FALSE(showPlayer->isEnabled());
        EXPECT_EQ(FullScreenClicks(fullScreenPanel), 1);
        EXPECT_EQ(FullScreenClicks(docked), 0);
    }
};

TEST_F(WindowBehaviourTest, FullScreenTakesThePlayerOutOfTheWindowAndBack)
{
    settings.Bool(Settings::appPlayerWindowShown, true);
    MakeWindow();
    ShowWindow();
    const FullScreenParts parts{window.get(),
                                Dock(),
                                window->GetFullScreenWidget(),
                                window->GetPlayerPlaybackControlPanel(),
                                window->GetPlayerFullscreenPlaybackControlPanel(),
                                Named<QAction>("actionFull_Screen"),
                                Named<QCheckBox>("showPlayer")};
    QWidget* contents = parts.contents;
    QAction* action = parts.action;
    QSignalSpy announced(window.get(), &MainForm::ShowPlayer);

    // Leaving full screen when it was never entered has to change nothing.
    window->ToggleFullScreen(false);
    parts.ExpectWindowed();

    // The second round repeats a request for the state already reached, which must not take the
    // contents apart again or lose their place.
    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice);
        window->ToggleFullScreen(true);
        QCoreApplication::processEvents();
        parts.ExpectFullScreen();
    }

    // Alt+F4 or the window manager's close leaves full screen the player's way, and quits nothing.
    QSignalSpy triggered(action, &QAction::triggered);
    // A new QCloseEvent starts out accepted, so finding it not accepted below proves that the
    // contents refused it.
    QCloseEvent close;
    QApplication::sendEvent(contents, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(triggered.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(action->isEnabled());
    // close() sends a close event of its own and returns false when that is refused, so the action
    // is triggered a second time while the contents stay on screen.
    EXPECT_FALSE(contents->close());
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(window->asked, 0);

    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice);
        window->ToggleFullScreen(false);
        QCoreApplication::processEvents();
        parts.ExpectWindowed();
    }
    // Hiding the dock for full screen was no change of the player's shown state.
    EXPECT_TRUE(announced.isEmpty() || announced.last().at(0).toBool());
    // The fallback is false, so this passes only if the stored value is still true.
    EXPECT_TRUE(Store().GetBool(Settings::appPlayerWindowShown, false));
    EXPECT_TRUE(parts.showPlayer->isChecked());
    EXPECT_TRUE(Named<QAction>("actionShow_Player")->isChecked());

    // Closed windowed, the player goes no other way.
    QSignalSpy noMore(action, &QAction::triggered);
    QCloseEvent windowedClose;
    QApplication::sendEvent(contents, &windowedClose);
    EXPECT_EQ(noMore.count(), 0);
}

// ---- Fitting the player dock after a zoom

struct FitCase {
    const char* title;
    // Chooses both the window state and the setting the ratio belongs to; maximized and restored
    // windows keep separate ratios.
    bool maximized;
    // Width divided by height.
    double storedRatio;
    // 0 keeps the dock's own limit.
    int maximumWidth;
    // The result for a dock 401 pixels high, the height the test sets before the fitting.
    int expectedWidth;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c)
{
    return out << c.title;
}

class WindowBehaviourDockFitTest : public WindowBehaviourTest, public ::testing::WithParamInterface<FitCase> {
};

TEST_P(WindowBehaviourDockFitTest, AZoomFitsTheDockToTheStoredRatioWithoutStoringOne)
{
    const FitCase& c = GetParam();
    // key is the ratio of the window state under test. The other one is set to 1.25 and must still
    // hold that at the end, which shows that the two states do not write to each other's setting.
    const std::string& key = c.maximized ? Settings::playerMaximizedSizeRatio : Settings::playerSizeRatio;
    const std::string& other = c.maximized ? Settings::playerSizeRatio : Settings::playerMaximizedSizeRatio;
    settings.Bool(Settings::appPlayerWindowShown, true);
    settings.Double(key, c.storedRatio);
    settings.Double(other, 1.25);
    MakeWindow();
    ShowWindow();
    if (c.maximized) {
        window->showMaximized();
        // The window manager maximizes asynchronously, so the state has to be awaited before the
        // dock is measured.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
        QCoreApplication::processEvents();
    }
    // The layout's own fitting of the first show and of this zoom is done; the user's last dock sizes are still the
    // stored ratios.
    QDockWidget* dock = Dock();
    if (c.maximumWidth)
        dock->setMaximumWidth(c.maximumWidth);
    // Written once more because showing and maximizing may already have resized the dock and
    // stored other ratios.
    Store().SetDouble(key, c.storedRatio);
    Store().SetDouble(other, 1.25);
    // Taken after the row's own maximum is set, so the later comparison covers that limit too. The
    // fitting fixes the size for a while and has to give both limits back.
    const QSize minimum = dock->minimumSize();
    const QSize maximum = dock->maximumSize();

    // The zoom as the window hears of it, then its resize.
    QWindowStateChangeEvent zoom(c.maximized ? Qt::WindowNoState : Qt::WindowMaximized);
    // A QWindowStateChangeEvent carries the previous state, so the maximized rows pass
    // WindowNoState and the restored rows WindowMaximized. The new state is the one the window
    // itself reports.
    QApplication::sendEvent(window.get(), &zoom);
    dock->resize(dock->width(), 401);
    // The expected widths hold for this height only, so a layout that refused it must end the test
    // here.
    ASSERT_EQ(dock->height(), 401);
    QSignalSpy video(window.get(), &MainForm::UpdateVideo);
    window->ReportResize();

    EXPECT_EQ(video.count(), 1);
    // Fixed at that size while the layout took it, then free again.
    EXPECT_EQ(dock->size(), QSize(c.expectedWidth, 401));
    EXPECT_EQ(dock->minimumSize(), minimum);
    EXPECT_EQ(dock->maximumSize(), maximum);
    // Neither ratio was overwritten by the fitting.
    EXPECT_DOUBLE_EQ(Store().GetDouble(key, 0), c.storedRatio);
    EXPECT_DOUBLE_EQ(Store().GetDouble(other, 0), 1.25);

    // The user's edge drag afterwards stores the ratio of this window state only.
    dock->resize(500, 400);
    // The stored ratio becomes 500 / 400 = 1.25, taken from the dock's new size, because this
    // resize comes from outside the fitting.
    EXPECT_DOUBLE_EQ(Store().GetDouble(key, 0), 500.0 / 400.0);
    EXPECT_DOUBLE_EQ(Store().GetDouble(other, 0), 1.25);
    // A collapsed dock has no ratio.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "UpdatePlayerSizeRatio", Q_ARG(QSize, QSize(500, 400)),
                                          Q_ARG(QSize, QSize(500, 0))));
    // A height of 0 would mean dividing by zero, so the previous ratio has to stay.
    EXPECT_DOUBLE_EQ(Store().GetDouble(key, 0), 500.0 / 400.0);
}

// Widths are truncated and then limited: 401 * 1.5 = 601.5 gives 601, 401 * 3.0 = 1203 is cut to
// 700, and 401 * 0.5 = 200.5 is raised to the dock's minimum of 454. The product for 1e300 does
// not fit an int, so the limit has to apply before the conversion.
const FitCase kFitCases[] = {
    {"maximized, ratio 1.5", true, 1.5, 0, 601},
    {"restored, ratio 1.5", false, 1.5, 0, 601},
    {"maximized, ratio 0 takes the default", true, 0.0, 0,
     static_cast<int>(401 * Settings::playerMaximizedSizeRatioDefault)},
    {"restored, a negative ratio takes the default", false, -2.0, 0,
     static_cast<int>(401 * Settings::playerSizeRatioDefault)},
    {"limited by the dock's maximum width", true, 3.0, 700, 700},
    {"limited by the dock's minimum width", false, 0.5, 0, 454},
    {"a huge ratio stays within the limits", false, 1e300, 1000, 1000},
};

INSTANTIATE_TEST_SUITE_P(Table, WindowBehaviourDockFitTest, ::testing::ValuesIn(kFitCases));

// ---- The player's background

TEST_F(WindowBehaviourTest, ThePlayerBackgroundTakesTheStoredColourAndTheLocalesPicture)
{
    settings.Int(Settings::backgroundColor, 0x102030);
    MakeWindow();
    const QString sheet = Named<QWidget>("playerBackground")->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("url(':/PlayerBackground/background_en_US-rf.png')")))
        << sheet.toStdString();
    // Qt's style sheets read the colour: red from the lowest byte.
    QWidget probe;
    // The probe takes the same object name so that a rule selecting by name matches it too.
    probe.setObjectName(QStringLiteral("playerBackground"));
    probe.setStyleSheet(sheet);
    // Applies the style sheet to the palette without showing the widget.
    probe.ensurePolished();
    // The bytes of 0x102030 are 16, 32 and 48 from the highest to the lowest; with red in the
    // lowest byte this reads as red 48, green 32, blue 16.
    EXPECT_EQ(probe.palette().color(QPalette::Window), QColor(48, 32, 16));

    // A destructor runs however the test ends, so later cases find English again. It also delivers
    // the language change, so that no such event is left pending.
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetLocale(LookAndFeelManager::English);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    } restore;
    LookAndFeel().SetLocale("de_DE");
    // Qt posts LanguageChange events and does not send them at once. Delivering only this type,
    // for all receivers, updates the window without running the rest of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(Named<QWidget>("playerBackground")
                    ->styleSheet()
                    .contains(QStringLiteral("url(':/PlayerBackground/background_de_DE-rf.png')")));
}

TEST_F(WindowBehaviourTest, EachThemeHoldsThePlayerBackgroundForEveryLocale)
{
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetTheme(LookAndFeelManager::themeDefault);
            // Going back to the default theme does not by itself restyle the application, so its
            // style sheet is set again as well.
            qApp->setStyleSheet(Ordane::Gui::Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
        }
    } restore;
    std::vector<QImage> pictures;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        LookAndFeel().SetTheme(theme);
        for (const char* locale : Ordane::Testing::kReelforgeLocales) {
            SCOPED_TRACE(locale);
            // A null image means that the resource is missing or cannot be decoded. The path is
            // the same for both themes, so it is the current theme that decides which file
            // answers.
            EXPECT_FALSE(QImage(QStringLiteral(":/PlayerBackground/background_%1-rf.png").arg(locale)).isNull());
        }
        pictures.push_back(QImage(QStringLiteral(":/PlayerBackground/background_en_US-rf.png")));
    }
    // The same path was loaded once under each theme; different pictures prove that SetTheme
    // really exchanged the resources.
    EXPECT_NE(pictures.front(), pictures.back());
}

// ---- Texts

TEST(WindowBehaviourCatalogueTest, EveryLocaleTranslatesThePlayerAreasTexts)
{
    // Catalogue lookups are case-sensitive, so the button's "Hide Player" and the tooltip's "Hide
    // player" are separate entries and both need a translation.
    const char* const texts[] = {"Cannot read file", "Cannot play file", "Hide Player", "Hide player",
                                 "Show Player", "Show player", "The preferences cannot be shown."};
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A fresh translator for each locale keeps entries of the previous catalogue from standing
        // in for missing ones. It is queried directly, so the application's own language does not
        // matter.
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts) {
            const QString translated = Ordane::Testing::ExpectTranslated(catalogue, locale, "MainForm", text);
            // Really translated, not left in English.
            if (!Ordane::Testing::IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromUtf8(text)) << text;
            }
        }
    }
}

} // namespace
