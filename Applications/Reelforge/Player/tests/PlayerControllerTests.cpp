/*
 * Drives PlayerController against a fake engine that records each call as text, and compares those
 * calls, the controller's state and its signals with what each action should cause. A typical case
 * writes the user settings, lets Build create and initialize the controller, brings it to a
 * starting state, empties the log with Take and then acts. Settings must come before Build, and
 * signal spies after the preparation, or earlier effects are counted too. Engine reports come back
 * through ReportStatus and ReportPosition. The last two tests send such reports from other
 * threads, during writes and during destruction.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Applications/Reelforge/Player/MouseEventFilter.h"
#include "Applications/Reelforge/Player/tests/PlayerControllerFixture.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Rewindo/PlaybackControlPanelLogic.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::PlaybackControlPanelLogic;
using Ordane::Proc::IPlayerControl;
using namespace Ordane::Testing;

namespace {

// Engine calls in the order they were made, each as its name and arguments, so comparing two lists
// also checks the order.
typedef std::vector<std::string> Calls;

// Matches part of a line, so a text that begins another also matches: "SetVolume 6" would be found
// in "SetVolume 60".
bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// ---- Construction and the renderer choice

struct RendererRow {
    // The renderer name found in the user settings before the start.
    const char* stored;
    Ordane::Proc::DeviceTypes device;
    // The WARNING, empty for none; the setting afterwards.
    const char* warning;
    // Differs from the stored name when the controller replaces it with its fallback.
    const char* storedAfter;
};

// GoogleTest prints the parameter through this in its messages; brackets keep the empty name
// visible.
std::ostream& operator<<(std::ostream& out, const RendererRow& row)
{
    return out << "[" << row.stored << "]";
}

class PlayerControllerRendererTest : public PlayerControllerTest, public ::testing::WithParamInterface<RendererRow> {
};

TEST_P(PlayerControllerRendererTest, ChoosesTheDeviceWarnsAndKeepsOrRewritesTheSetting)
{
    // Written before Build, which creates the video device during Initialize.
    UserSettings().SetString(Settings::videoRenderer, GetParam().stored);
    LogRecorder warnings(google::GLOG_WARNING);
    Build();

    // Compared as a whole list, so exactly one device may be asked for, and a fallback must not
    // try the unavailable one first.
    ASSERT_EQ(engine.videoDevices, std::vector<Ordane::Proc::DeviceTypes>{GetParam().device});
    const std::vector<std::string> logged = warnings.Messages();
    if (*GetParam().warning)
        EXPECT_TRUE(Contains(logged, GetParam().warning)) << ::testing::PrintToString(logged);
    else
        EXPECT_FALSE(Contains(logged, "Renderer type")) << ::testing::PrintToString(logged);
    // A known but unavailable name such as "sdl" survives, so it can apply again where it works,
    // while an unknown one is overwritten with "openGL".
    EXPECT_EQ(UserSettings().GetString(Settings::videoRenderer, "(none)"), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PlayerControllerRendererTest,
    ::testing::Values(
        RendererRow{"openGL", Ordane::Proc::dtOpenGL, "", "openGL"},
        // The offscreen platform has no X11 window for the window device; the user's choice stays.
        RendererRow{"sdl", Ordane::Proc::dtOpenGL,
                    "Renderer type [sdl] is not available here.  Defaulting to [openGL].", "sdl"},
        RendererRow{"dx9", Ordane::Proc::dtOpenGL, "Renderer type [dx9] is unknown.  Defaulting to [openGL].",
                    "openGL"},
        RendererRow{"", Ordane::Proc::dtOpenGL, "Renderer type [] is unknown.  Defaulting to [openGL].", "openGL"}));

// The controller can be constructed without its pages; only Initialize needs them and refuses with
// a logic_error.
TEST_F(PlayerControllerTest, InitializeWithoutAStackedWidgetThrows)
{
    controller = std::make_unique<PlayerController>(items, engine.Factory());
    try {
        controller->Initialize();
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        // Finding the text at position 0 is a prefix check, so the message may go on with more
        // detail.
        EXPECT_EQ(std::string(error.what()).rfind("Parent frame has not been created", 0), 0u) << error.what();
    }
}

TEST_F(PlayerControllerTest, InitializeSetsTheDeviceUpInOrderWithTheBackgroundAfterTheSurface)
{
    // The lowest byte is passed first: 0x40, 0x80 and 0xFF become the 64, 128 and 255 expected
    // below.
    UserSettings().SetInt(Settings::backgroundColor, 0xFF8040);
    UserSettings().SetInt(Settings::audioVolume, 35);
    controller = std::make_unique<PlayerController>(items, engine.Factory());
    controller->SetPlayerStackedWidget(&m_pages);
    controller->SetPlaybackControlPanel(&m_windowedPanel, &m_fullscreenPanel);
    // Construction alone already creates the player system and the audio device. Taking these
    // calls here leaves the list below with Initialize's own.
    EXPECT_EQ(engine.Take(), (Calls{"CreatePlayerSystem", "CreateAudioOutputDevice", "SetAudioRenderer null"}));

    controller->Initialize();
    // The order is part of the check: the renderer is set before its parameters and the
    // background, and the volume comes last.
    EXPECT_EQ(engine.Take(), (Calls{"CreateVideoOutputDevice 5", "SetVideoRenderer set", "SetResizeMode 0",
                                    "SetParams", "SetBackgroundColor 64 128 255", "SetVolume 35"}));
    ASSERT_NE(controller->GetPlayerFrame(), nullptr);
    EXPECT_EQ(controller->GetPlayerFrame()->AsWidget()->parentWidget(), Page(1));
    // The area itself is never shown here, so isVisible would be false in any case; isVisibleTo
    // asks whether the pages would appear once the area does.
    EXPECT_FALSE(m_pages.isVisibleTo(&m_area));
}

// A failing audio device is logged as an error but must not stop the controller from being built
// or from playing.
TEST_F(PlayerControllerTest, WithoutASoundLibraryTheControllerIsBuiltAndPlays)
{
    engine.audioFails = true;
    LogRecorder errors(google::GLOG_ERROR);
    Build();
    EXPECT_TRUE(Contains(errors.Messages(), "No sound library")) << ::testing::PrintToString(errors.Messages());

    controller->StartPlayback();
    controller->OnAudioVolumeChanged(20);
    controller->OnAudioMuted(true);
    // Volume and mute changes cause no engine call without an audio device; the start is the only
    // one.
    EXPECT_EQ(engine.Take(), Calls{"Start"});
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPlaying);
}

// ---- Commands by state

enum class Command { start, pause, stop };

struct CommandRow {
    PlayerController::ControllerState state;
    bool shown;
    Command command;
    Calls calls;
    PlayerController::ControllerState after;
};

// Adds a way to put the controller into each of its states, for the test that tries every command
// in all of them.
class PlayerControllerCommandTest : public PlayerControllerTest {
protected:
    // Brings the controller to the state through what the user and the engine do.
    void Reach(PlayerController::ControllerState state)
    {
        // Must run while the player is shown, since starting and pausing do nothing when it is
        // hidden. Build leaves it shown.
        switch (state) {
        case PlayerController::csPlaying:
            controller->StartPlayback();
            break;
        case PlayerController::csPaused:
            controller->PausePlayback();
            break;
        case PlayerController::csStopped:
            controller->HandleStopClick();
            break;
        case PlayerController::csPreparing:
            controller->SetFileForPlayback("pending");
            break;
        case PlayerController::csPreparingToPlay:
            // Choosing a file during playback gives csPreparingToPlay, while the same call on a
            // fresh controller gives csPreparing. The order of these two calls makes the
            // difference.
            controller->StartPlayback();
            controller->SetFileForPlayback("pending");
            break;
        case PlayerController::csError:
            // The error state is reached through an exception from the item lookup, which the
            // controller must catch.
            items.answer = [](const std::string&) -> TranscoderDataItemInfo {
                throw std::runtime_error("The list is gone");
            };
            controller->OnAllEffectsApplied();
            break;
        case PlayerController::csNoFile:
            break;
        }
        // A fatal check in a helper leaves only the helper, so the calling test would go on in the
        // wrong state after this failure.
        ASSERT_EQ(controller->GetStatus(), state);
        engine.Take();
    }
};

// Goes through 7 states, shown and hidden, with 3 commands each: 42 combinations, each with a new
// controller. The expected result is worked out from a few conditions instead of being listed.
TEST_F(PlayerControllerCommandTest, EachCommandInEachStateShownAndHidden)
{
    const PlayerController::ControllerState all[] = {
        PlayerController::csNoFile,  PlayerController::csPreparing, PlayerController::csPreparingToPlay,
        PlayerController::csPlaying, PlayerController::csPaused,    PlayerController::csStopped,
        PlayerController::csError};
    for (const PlayerController::ControllerState state : all)
        for (const bool shown : {true, false})
            for (const Command command : {Command::start, Command::pause, Command::stop}) {
                SCOPED_TRACE("state " + std::to_string(state) + (shown ? " shown" : " hidden") + " command " +
                             std::to_string(static_cast<int>(command)));
                // The error state leaves a throwing lookup behind, which would break the next
                // combination.
                items.answer = nullptr;
                Build();
                Reach(state);
                // Hidden only after the state has been reached, because Reach needs the player
                // shown.
                controller->playerShown = shown;
                QSignalSpy played(controller.get(), &PlayerController::PlayPlbck);
                QSignalSpy paused(controller.get(), &PlayerController::PausePlbck);
                QSignalSpy stopped(controller.get(), &PlayerController::StopPlbck);

                Calls expected;
                // Stays at the starting state unless one of the branches below expects the command
                // to take effect.
                PlayerController::ControllerState after = state;
                if (command == Command::start) {
                    controller->StartPlayback();
                    // A start is ignored when the player is hidden, already playing or in error;
                    // in the other states, even without a file, it reaches the engine.
                    if (shown && state != PlayerController::csError && state != PlayerController::csPlaying) {
                        expected = {"Start"};
                        after = PlayerController::csPlaying;
                    }
                } else if (command == Command::pause) {
                    controller->PausePlayback();
                    // A pause is ignored only when hidden or paused already, so it sends a Stop
                    // even in the error and no-file states.
                    if (shown && state != PlayerController::csPaused) {
                        expected = {"Stop"};
                        after = PlayerController::csPaused;
                    }
                } else {
                    // The stop button works whether or not the player is shown.
                    controller->HandleStopClick();
                    expected = {"Stop", "SetPosition 0"};
                    after = PlayerController::csStopped;
                }
                EXPECT_EQ(engine.Take(), expected);
                EXPECT_EQ(controller->GetStatus(), after);
                EXPECT_EQ(played.count(), expected == Calls{"Start"} ? 1 : 0);
                // A stop expects two engine calls and a pause exactly one, so comparing with the
                // single Stop tells them apart.
                EXPECT_EQ(paused.count(), expected == Calls{"Stop"} ? 1 : 0);
                EXPECT_EQ(stopped.count(), command == Command::stop ? 1 : 0);
                // Destroyed before the next Build, which would otherwise construct the new
                // controller while the old one still exists.
                controller.reset();
            }
}

// ---- Play/pause and frame steps by the engine's last status

TEST_F(PlayerControllerTest, PlayPauseAndFrameStepsFollowTheLastEngineStatus)
{
    // An engine status, the calls play/pause must then make, and those of one step forward
    // followed by one back.
    struct Row {
        IPlayerControl::Statuses status;
        Calls playPause;
        Calls steps;
    };
    // Frame steps reach the engine only when it is fully stopped; at the end of the stream, while
    // starting or stopping and during playback they are dropped.
    const Row rows[] = {
        {IPlayerControl::psPlaybackStopped, {"Start"}, {"GoToNextFrame", "GoToPrevFrame"}},
        {IPlayerControl::psPlaybackBeingStopped, {"Start"}, {}},
        {IPlayerControl::psPlaybackStarted, {"Stop"}, {}},
        // The state is playing already: the start does nothing.
        {IPlayerControl::psPlaybackBeingStarted, {}, {}},
        {IPlayerControl::psPlaybackStoppedOnEOS, {"Start"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(PlayerController::StatusToString(row.status));
        Build();
        // Brings the controller's state in line with the reported status. Play/pause then asks for
        // a start, and that is ignored as the state is already playing.
        if (row.status == IPlayerControl::psPlaybackBeingStarted)
            controller->StartPlayback();
        engine.ReportStatus(row.status);
        // Drops what the report itself caused, such as the return to position 0 at the end of the
        // stream.
        engine.Take();
        controller->OnButtonClicked(PlaybackControlPanelLogic::CtrlPlayPause);
        EXPECT_EQ(engine.Take(), row.playPause);
        // One step goes straight to the handler and the other through the panel's button code, so
        // both ways are covered.
        controller->HandleNextFrameClicked();
        controller->OnButtonClicked(PlaybackControlPanelLogic::CtrlPrevFrame);
        EXPECT_EQ(engine.Take(), row.steps);
        controller.reset();
    }
}

TEST_F(PlayerControllerTest, StatusReportsSetTheStateSignalAndLog)
{
    // One engine report with the state before and after it, the number of signals emitted, the
    // name written to the log and the engine calls made in response.
    struct Row {
        int status;
        PlayerController::ControllerState before;
        PlayerController::ControllerState after;
        const char* text;
        int played;
        int stopped;
        Calls calls;
    };
    // The first two rows report the same stop with opposite results: while preparing to play it
    // leads to playing, and during playback to paused. Only the end of the stream emits the stop
    // signal and rewinds to 0.
    const Row rows[] = {
        {0, PlayerController::csPreparingToPlay, PlayerController::csPlaying, "psPlaybackStopped", 0, 0, {}},
        {0, PlayerController::csPlaying, PlayerController::csPaused, "psPlaybackStopped", 0, 0, {}},
        {1, PlayerController::csPlaying, PlayerController::csPlaying, "psPlaybackBeingStopped", 0, 0, {}},
        {2, PlayerController::csPaused, PlayerController::csPlaying, "psPlaybackStarted", 1, 0, {}},
        {3, PlayerController::csPaused, PlayerController::csPaused, "psPlaybackBeingStarted", 0, 0, {}},
        {4, PlayerController::csPlaying, PlayerController::csStopped, "psPlaybackStoppedOnEOS", 0, 1,
         {"SetPosition 0"}},
        // Within the values the type can hold: a report of another engine version.
        {5, PlayerController::csPaused, PlayerController::csPaused, "unknown", 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Build();
        if (row.before == PlayerController::csPreparingToPlay) {
            controller->StartPlayback();
            controller->SetFileForPlayback("pending");
        } else if (row.before == PlayerController::csPlaying) {
            // Rows other than the two handled above start paused, which is what the last branch
            // sets up.
            controller->StartPlayback();
        } else {
            controller->PausePlayback();
        }
        ASSERT_EQ(controller->GetStatus(), row.before);
        engine.Take();
        // Created after the preparation, since StartPlayback emits the played signal as well.
        QSignalSpy played(controller.get(), &PlayerController::PlayPlbck);
        QSignalSpy stopped(controller.get(), &PlayerController::StopPlbck);
        LogRecorder info(google::GLOG_INFO);

        engine.ReportStatus(static_cast<IPlayerControl::Statuses>(row.status));
        EXPECT_EQ(controller->GetStatus(), row.after);
        EXPECT_EQ(played.count(), row.played);
        EXPECT_EQ(stopped.count(), row.stopped);
        EXPECT_EQ(engine.Take(), row.calls);
        // The text is matched with its brackets, so "psPlaybackStopped" can't be satisfied by the
        // longer "psPlaybackStoppedOnEOS".
        EXPECT_TRUE(Contains(info.Messages(), std::string("The player status is now [") + row.text + "]."))
            << ::testing::PrintToString(info.Messages());
        controller.reset();
    }
}

TEST_F(PlayerControllerTest, ThePanelShowsThePositionFiftyMillisecondsAheadOfTheEngine)
{
    Build();
    ShowSource();
    engine.ReportPosition(1000000);
    // The position reaches the panel through the event loop, so the timeline is read only after
    // the events have run.
    QCoreApplication::processEvents();
    auto* const timeline = m_windowedPanel.findChild<Ordane::Gui::TimelineSlider*>("Progress");
    ASSERT_NE(timeline, nullptr);
    // The engine reports 1000000 microseconds and 50000 are added, so the thumb stands at the
    // ticks for 1050000.
    EXPECT_EQ(timeline->value(), timeline->toTicks(1050000));
    // Makes sure that the timeline's scale is fine enough to tell the two positions apart;
    // otherwise the check above would prove nothing.
    EXPECT_NE(timeline->value(), timeline->toTicks(1000000));
}

// ---- The trim range's right marker

TEST_F(PlayerControllerTest, TheOutputViewPausesWhenAPositionReportCrossesTheRightMarkerFromBelow)
{
    // Two successive positions and whether the second must pause playback; a marker of -1 means
    // that no range is set.
    struct Row {
        const char* title;
        long long marker;
        bool outputChosen;
        long long from;
        long long to;
        bool pauses;
    };
    // A pause needs the earlier position below the marker and the new one at or beyond it. 1960000
    // to 2000000 pauses, 2040000 to 2080000 does not, so playback started behind the marker runs
    // on.
    const Row rows[] = {
        {"no trim range", -1, true, 0, 1000000, false},
        {"reaches the marker", 2000000, true, 1960000, 2000000, true},
        {"passes the marker", 2000000, true, 1960000, 2040000, true},
        {"stays below", 2000000, true, 1000000, 1960000, false},
        {"already past", 2000000, true, 2040000, 2080000, false},
        {"coming back from after it", 2000000, true, 3000000, 2000000, false},
        {"input view chosen", 2000000, false, 1960000, 2040000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        Build();
        controller->SetScreenboxMode(row.outputChosen ? PlayerController::OutputMode : PlayerController::InputMode);
        controller->changeTranscodingRange(0, row.marker);
        controller->StartPlayback();
        // Sets the position that the next report is compared with; without it each row would start
        // from a new controller's own value.
        controller->OnPositionChanged(row.from);
        engine.Take();
        engine.ReportPosition(row.to);
        EXPECT_EQ(engine.Take(), row.pauses ? Calls{"Stop"} : Calls{});
        EXPECT_EQ(controller->GetStatus(), row.pauses ? PlayerController::csPaused : PlayerController::csPlaying);
        controller.reset();
    }
}

// ---- Volume and mute

TEST_F(PlayerControllerTest, TheSavedMuteIsAppliedAtTheStart)
{
    // Set up by hand here because Build empties the call log, and the calls made during Initialize
    // are what is checked.
    UserSettings().SetInt(Settings::audioVolume, 60);
    UserSettings().SetBool(Settings::audioIsMuted, true);
    controller = std::make_unique<PlayerController>(items, engine.Factory());
    controller->SetPlayerStackedWidget(&m_pages);
    controller->SetPlaybackControlPanel(&m_windowedPanel, &m_fullscreenPanel);
    controller->Initialize();
    EXPECT_TRUE(Contains(engine.Calls(), "SetVolume 0"));
    // Not even briefly may the saved volume reach the device, or a muted player would be heard at
    // the start.
    EXPECT_FALSE(Contains(engine.Calls(), "SetVolume 60"));
    engine.Take();

    controller->OnAudioMuted(false);
    // The mute leaves the stored volume alone, so unmuting can bring back 60.
    EXPECT_EQ(engine.Take(), Calls{"SetVolume 60"});
    // The default given is true, so false can only come from a value really stored.
    EXPECT_FALSE(UserSettings().GetBool(Settings::audioIsMuted, true));
}

// The steps share one controller and build on each other: each row's expected settings are the
// next row's starting point, so their order matters.
TEST_F(PlayerControllerTest, VolumeAndMuteChangesAreStoredAndAppliedWithoutAnItemButNotRepeated)
{
    UserSettings().SetInt(Settings::audioVolume, 80);
    Build();
    struct Step {
        const char* title;
        std::function<void(PlayerController&)> act;
        Calls calls;
        int storedVolume;
        bool storedMute;
    };
    // Repeating the current volume or mute makes no call. A volume change while muted does make
    // one, but with 0, and its 55 is heard only after unmuting. 250 is limited to 100 both in the
    // setting and for the device.
    const Step steps[] = {
        {"same volume", [](PlayerController& c) { c.OnAudioVolumeChanged(80); }, {}, 80, false},
        {"new volume", [](PlayerController& c) { c.OnAudioVolumeChanged(40); }, {"SetVolume 40"}, 40, false},
        {"mute", [](PlayerController& c) { c.OnAudioMuted(true); }, {"SetVolume 0"}, 40, true},
        {"mute again", [](PlayerController& c) { c.OnAudioMuted(true); }, {}, 40, true},
        // Muted, the sound stays off while the new volume is kept for later.
        {"volume while muted", [](PlayerController& c) { c.OnAudioVolumeChanged(55); }, {"SetVolume 0"}, 55, true},
        {"unmute", [](PlayerController& c) { c.OnAudioMuted(false); }, {"SetVolume 55"}, 55, false},
        {"out of range", [](PlayerController& c) { c.OnAudioVolumeChanged(250); }, {"SetVolume 100"}, 100, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        step.act(*controller);
        EXPECT_EQ(engine.Take(), step.calls);
        EXPECT_EQ(UserSettings().GetInt(Settings::audioVolume, -1), step.storedVolume);
        EXPECT_EQ(UserSettings().GetBool(Settings::audioIsMuted, false), step.storedMute);
    }
}

TEST_F(PlayerControllerTest, AStoredVolumeOutsideItsRangeIsClampedBeforeTheDevice)
{
    UserSettings().SetInt(Settings::audioVolume, 180);
    // Build empties the log before returning, so Initialize is called separately afterwards to
    // keep its calls.
    Build(false);
    controller->Initialize();
    EXPECT_TRUE(Contains(engine.Calls(), "SetVolume 100")) << ::testing::PrintToString(engine.Calls());
}

// ---- View mode

TEST_F(PlayerControllerTest, AViewChangeWithoutAnItemOnlyReportsTheMode)
{
    Build();
    QSignalSpy modes(controller.get(), &PlayerController::PlayingModeChanged);
    // Remembered because, with no item loaded, changing the view must not switch the page.
    const int page = m_pages.currentIndex();
    controller->SetScreenboxMode(PlayerController::InputMode);
    controller->SetScreenboxMode(PlayerController::OutputMode);
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes.at(0).at(0).value<PlayerController::ScreenboxMode>(), PlayerController::InputMode);
    EXPECT_EQ(modes.at(1).at(0).value<PlayerController::ScreenboxMode>(), PlayerController::OutputMode);
    EXPECT_EQ(engine.Take(), Calls{});
    EXPECT_EQ(m_pages.currentIndex(), page);
}

// ---- Clicks, the double click and the pan

TEST_F(PlayerControllerTest, ALeftPressOnTheAudioPageTogglesPlaybackAndIsConsumed)
{
    Build();
    ShowSource();
    QObject* const filter = controller->findChild<MouseEventFilter*>();
    ASSERT_NE(filter, nullptr);
    const QPointF at(5, 5);
    QMouseEvent right(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Returning false passes the event on. A double click must not toggle as well, since its first
    // press already did.
    for (QMouseEvent* other : {&right, &release, &doubleClick})
        EXPECT_FALSE(filter->eventFilter(Page(0), other)) << other->type();
    EXPECT_EQ(engine.Take(), Calls{});

    // The same as the panel's play/pause button: the panel logic reports the button.
    QMouseEvent left(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly here, which shows its return value; the click further down
    // tests that it is really installed on the page.
    EXPECT_TRUE(filter->eventFilter(Page(0), &left));
    EXPECT_EQ(engine.Take(), Calls{"Start"});
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPlaying);
    // Installed where the press arrives; the engine now plays, so the press pauses.
    engine.ReportStatus(IPlayerControl::psPlaybackStarted);
    engine.Take();
    m_area.show();
    // Initialize leaves the pages hidden, so showing the area alone would not bring up the page to
    // be clicked.
    m_pages.show();
    m_pages.setCurrentIndex(0);
    // Sends a press and a release; only the press toggles, so a single Stop is expected.
    QTest::mouseClick(Page(0), Qt::LeftButton);
    EXPECT_EQ(engine.Take(), Calls{"Stop"});
}

TEST_F(PlayerControllerTest, TheSurfacesClickIsThePanelsPlayPauseAndItsDoubleClickAsksForFullScreen)
{
    Build();
    ShowSource();
    // Spies on the real button, because a click on the picture must go through it and so follow
    // its enabled state.
    QSignalSpy panelClicks(m_windowedPanel.findChild<QAbstractButton*>("PlayPause"), &QAbstractButton::clicked);
    controller->OnVideoPlaybackWidgetClick();
    EXPECT_EQ(panelClicks.count(), 1);
    EXPECT_EQ(engine.Take(), Calls{"Start"});

    QSignalSpy fullscreen(controller.get(), &PlayerController::FullscreenStateChanged);
    controller->OnVideoPlaybackWidgetDoubleClick();
    ASSERT_EQ(fullscreen.count(), 1);
    EXPECT_TRUE(fullscreen.at(0).at(0).toBool());
}

// Builds a picture in which every column has its own brightness, so that a sideways shift can be
// read back from the pixels.
boost::intrusive_ptr<Ordane::Proc::IDataVideo> ColumnFrame()
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 16;
    std::vector<std::uint8_t> y(kWidth * kHeight);
    // The value 128 is neutral chroma, so the picture is plain grey.
    std::vector<std::uint8_t> chroma(kWidth / 2 * kHeight / 2, 128);
    for (int row = 0; row < kHeight; ++row)
        for (int x = 0; x < kWidth; ++x)
            y[static_cast<std::size_t>(row * kWidth + x)] = static_cast<std::uint8_t>(20 + x * 3);
    // Both chroma planes use the same buffer, as their contents are equal.
    const std::uint8_t* planes[4] = {y.data(), chroma.data(), chroma.data(), nullptr};
    const int strides[4] = {kWidth, kWidth / 2, kWidth / 2, 0};
    return Ordane::Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, kWidth, kHeight, 1, 1, planes, strides,
                                                          0, 40000);
}

// Where the frame's first column of the original went: the luma 20 of column 0 moved by the offset.
int OffsetOf(const Ordane::Proc::IDataVideo& frame)
{
    const AVFrame* av = frame.GetAVFrame();
    for (int x = 0; x < av->width; ++x)
        if (av->data[0][x] == 20)
            return x;
    // Moved to the left: the first column shows what was further right.
    return -(av->data[0][0] - 20) / 3;
}

TEST_F(PlayerControllerTest, APanMovesThePictureSidewaysAndItsEndPutsItBack)
{
    Build();
    // A pan redraws the last picture, so one has to be shown first; it becomes frame 0 in the list
    // below.
    engine.VideoRenderer()->DisplayImage(ColumnFrame());
    Ordane::Gui::Gesture::Pan pan;
    pan.startX = 100;
    // The offset is measured from the start of the gesture and not from the last event: 140 - 100
    // = 40, then 75 - 100 = -25.
    pan.x = 140;
    controller->OnPanGesture(pan);
    pan.x = 75;
    controller->OnPanGesture(pan);
    // The x of 75 is left in place, so the return to 0 must come from the end flag alone.
    pan.end = true;
    controller->OnPanGesture(pan);

    const auto frames = engine.Frames();
    // The picture itself and one redraw for each of the three gesture events.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(OffsetOf(*frames[1]), 40);
    EXPECT_EQ(OffsetOf(*frames[2]), -25);
    EXPECT_EQ(OffsetOf(*frames[3]), 0);
}

// ---- Threads

TEST_F(PlayerControllerTest, EngineCallbacksRaceTheGuiThreadsWrites)
{
    Build();
    // The reported positions run from 0 to 960000 in steps of 40000, so each round crosses this
    // marker between 480000 and 520000 and takes the pausing path as well.
    controller->changeTranscodingRange(0, 500000);
    std::thread positions([&] {
        for (int i = 0; i < 20000; ++i)
            controller->HandlePosChange(i % 25 * 40000);
    });
    std::thread statuses([&] {
        for (int i = 0; i < 2000; ++i)
            controller->HandleStatusChange(static_cast<IPlayerControl::Statuses>(i % 5));
    });
    // Switches visibility, view and marker on and off at different rhythms, so that the callbacks
    // meet many combinations.
    for (int i = 0; i < 10000; ++i) {
        controller->playerShown = i % 2 == 0;
        controller->SetScreenboxMode(i % 3 == 0 ? PlayerController::InputMode : PlayerController::OutputMode);
        controller->changeTranscodingRange(0, i % 2 ? 500000 : -1);
        controller->GetStatus();
    }
    positions.join();
    statuses.join();
    // The signals the engine threads emitted reach the panel.
    QCoreApplication::processEvents();
    const PlayerController::ControllerState state = controller->GetStatus();
    // The final state depends on how the threads interleaved, so only its being within these
    // bounds can be checked.
    EXPECT_GE(state, PlayerController::csNoFile);
    EXPECT_LE(state, PlayerController::csStopped);
}

// Has no expectation of its own: a callback into the destroyed controller would show as a crash or
// a memory checker's report, and a deadlock as a test that never ends.
TEST_F(PlayerControllerTest, DestructionWaitsForARunningCallbackAndNoneComesAfterwards)
{
    Build();
    std::atomic<bool> stop{false};
    std::atomic<long> reports{0};
    std::thread reporter([&] {
        while (!stop) {
            engine.ReportPosition(reports * 1000);
            ++reports;
        }
    });
    // Makes sure that reports are already flowing, so the destruction really meets a busy callback
    // thread.
    while (reports < 100)
        std::this_thread::yield();
    controller.reset();
    const long afterDestruction = reports;
    // Another 100 reports go to the engine after the destruction, giving a callback that was left
    // registered the chance to fire. The engine is a member of the fixture and still exists.
    while (reports < afterDestruction + 100)
        std::this_thread::yield();
    stop = true;
    // The thread uses the local counters by reference, so it has to end before they go out of
    // scope.
    reporter.join();
}

} // namespace
