#pragma once

// What the control panel's tests share: the two panels as the main window builds them (the windowed one inside a
// window, the full-screen one without a parent), driven by the real panel switcher that reports to a recording
// observer, and the panel's children by name.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRect>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/IPlaybackControlPanelEventObserver.h"
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {

constexpr Ordane::avTime kSecond = 1000000;
constexpr Ordane::avTime kHour = 3600 * kSecond;
// Beyond the panel's 100 ms and 500 ms delays on a loaded machine; a wait this long for a signal has failed.
constexpr int kPatienceMs = kQtPatienceMs;

// One entry per report, in order: "ButtonClicked(1)", "PositionChanged(2000000)", "StartPositionChange", ...
class RecordingObserver : public Gui::IPlaybackControlPanelEventObserver
{
public:
    void OnMouseEnteredPanel() override {}
    void OnMouseLeftPanel() override {}
    void OnButtonClicked(unsigned id) override { entries.push_back("ButtonClicked(" + std::to_string(id) + ")"); }
    void OnPositionChanged(Ordane::avTime position) override
    {
        entries.push_back("PositionChanged(" + std::to_string(position) + ")");
    }
    void OnStartPositionChange() override { entries.push_back("StartPositionChange"); }
    void OnStopPositionChange() override { entries.push_back("StopPositionChange"); }
    void OnCheckboxSwitched(unsigned, bool) override {}
    void OnAudioVolumeChanged(int) override {}
    void OnAudioMuted(bool) override {}

    std::vector<std::string> entries;
};

inline Gui::TimelineSlider* Visible(const PlayerControlPanel& panel)
{
    return NamedChild<Gui::TimelineSlider>(&panel, "VisibleProgress");
}

inline Gui::TimelineSlider* Hidden(const PlayerControlPanel& panel)
{
    return NamedChild<Gui::TimelineSlider>(&panel, "Progress");
}

inline Gui::AdvancedSliderThumb* LeftThumb(const PlayerControlPanel& panel)
{
    return Visible(panel)->thumb(QStringLiteral("leftBorder"));
}

inline Gui::AdvancedSliderThumb* RightThumb(const PlayerControlPanel& panel)
{
    return Visible(panel)->thumb(QStringLiteral("rightBorder"));
}

inline Gui::TimeEdit* Edit(const PlayerControlPanel& panel, const char* name)
{
    return NamedChild<Gui::TimeEdit>(&panel, name);
}

inline Gui::TimeEdit* LeftEdit(const PlayerControlPanel& panel)
{
    return Edit(panel, "leftMarkerTimeEdit");
}

inline Gui::TimeEdit* RightEdit(const PlayerControlPanel& panel)
{
    return Edit(panel, "rightMarkerTimeEdit");
}

inline QPushButton* Button(const PlayerControlPanel& panel, const char* name)
{
    return NamedChild<QPushButton>(&panel, name);
}

// The marker's edit stands beside its thumb, the left one's above it and the right one's below it, but inside the
// panel, 2 pixels from its edges.
inline void ExpectMarkerEditPlaced(const PlayerControlPanel& panel, Gui::AdvancedSliderThumb* thumb,
                                   const Gui::TimeEdit* edit, bool above)
{
    const Gui::TimelineSlider* visible = Visible(panel);
    const QRect thumbRect(visible->mapTo(&panel, visible->thumbRect(thumb).topLeft()), visible->thumbRect(thumb).size());
    EXPECT_EQ(edit->x(), thumbRect.x() + 4);
    if (above) {
        EXPECT_EQ(edit->y(), std::max(2, thumbRect.y() - 4 - edit->height()));
    } else {
        EXPECT_EQ(edit->y(), std::min(thumbRect.bottom() + 5, panel.height() - 2 - edit->height()));
    }
    EXPECT_GE(edit->y(), 2);
    EXPECT_LE(edit->geometry().bottom() + 1, panel.height() - 2);
}

// Ticks of the panel's timeline.
inline int Ticks(const PlayerControlPanel& panel, Ordane::avTime microseconds)
{
    return static_cast<int>(microseconds * Visible(panel)->ticksPerSecond() / kSecond);
}

class PlayerControlPanelFixture : public ::testing::Test
{
protected:
    PlayerControlPanelFixture()
    {
        window.resize(542, 71);
        panel.resize(window.size());
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
        logic.SetEventObserver(&observer);
    }

    // The source as the player controller hands it over, shown at once.
    void Load(Ordane::avTime duration)
    {
        logic.SetSourceSignal(duration > 0 ? "/media/clip.mp4" : "", duration);
        logic.OnFile(duration > 0);
        QCoreApplication::sendPostedEvents();
    }

    void Position(Ordane::avTime position)
    {
        logic.SetPositionSignal(position);
        QCoreApplication::sendPostedEvents();
    }

    // A trim range that the effect controller shows, then the marker's edit as a click on its thumb starts it.
    void EditMarker(Gui::AdvancedSliderThumb* thumb, Ordane::avTime start, Ordane::avTime end)
    {
        panel.changeTranscodingRange(start, end);
        thumb->setChecked(true);
        // The picture has gone to the marker.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Hidden(panel)->value() == thumb->value(); }, kPatienceMs));
        observer.entries.clear();
    }

    QWidget window;
    PlayerControlPanel& panel = *new PlayerControlPanel(&window);
    PlayerControlPanel fullScreen{nullptr};
    RecordingObserver observer;
    Gui::PlaybackControlPanelSwitcher logic{nullptr, &panel, &fullScreen};
    QSignalSpy ranges{&panel, &PlayerControlPanel::transcodingRangeChanged};
};

} // namespace Testing
} // namespace Ordane
