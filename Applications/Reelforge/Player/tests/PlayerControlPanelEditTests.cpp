/*
 * Drives the control panel's trim markers, time edits and position thumb, and checks what the
 * panel shows and what it reports. A test loads a source first, because the timeline and its
 * limits follow from the duration, then moves a thumb or types a time. Trim ranges arrive later
 * through the signal that the ranges spy records, and seeks through the observer's entries, so the
 * tests run the event loop while they wait. To show that nothing is sent, they wait longer than
 * the panel's delay before looking. Times are in microseconds, the edits count seconds, and the
 * sliders count ticks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/tests/PlayerControlPanelFixture.h"

using Ordane::Gui::AdvancedSliderThumb;
using Ordane::Gui::TimeEdit;
using namespace Ordane::Testing;

namespace {

using Reports = std::vector<std::string>;

// Reads the start and end of the range sent at that index. The spy must already hold that many
// signals, so callers wait for one first.
std::pair<Ordane::avTime, Ordane::avTime> Range(const QSignalSpy& spy, int index)
{
    return {spy.at(index).at(0).value<Ordane::avTime>(), spy.at(index).at(1).value<Ordane::avTime>()};
}

using PlayerControlPanelTrimTest = PlayerControlPanelFixture;

TEST_F(PlayerControlPanelTrimTest, TenMovesWithinTheDelaySendOneRangeWithTheLastValues)
{
    Load(60 * kSecond);
    EditMarker(LeftThumb(panel), 0, 60 * kSecond);
    // The loop doesn't return to the event loop, so no delayed signal can go out between the ten
    // moves.
    for (int second = 1; second <= 10; ++second)
        LeftThumb(panel)->setValue(Ticks(panel, second * kSecond));
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    // Nothing more comes after the one.
    QTest::qWait(700);
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(Range(ranges, 0), std::make_pair(10 * kSecond, 60 * kSecond));
    EXPECT_EQ(LeftEdit(panel)->seconds(), 10);
}

TEST_F(PlayerControlPanelTrimTest, TheLeftMarkerStopsASecondBeforeTheRightOne)
{
    Load(60 * kSecond);
    EditMarker(LeftThumb(panel), 10 * kSecond, 20 * kSecond);
    // Asks for 25 s while the right marker stands at 20 s, so the thumb is held at 20 - 1 = 19 s.
    LeftThumb(panel)->setValue(Ticks(panel, 25 * kSecond));
    EXPECT_EQ(LeftThumb(panel)->value(), Ticks(panel, 19 * kSecond));
    EXPECT_EQ(LeftEdit(panel)->seconds(), 19);
    EXPECT_EQ(LeftEdit(panel)->maximumSeconds(), 19);
    // The right edit's limit follows the left marker's new place: 19 + 1 = 20 s.
    EXPECT_EQ(RightEdit(panel)->minimumSeconds(), 20);
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    EXPECT_EQ(Range(ranges, 0), std::make_pair(19 * kSecond, 20 * kSecond));
}

struct TypedRow
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char* name;
    // Chooses the marker whose edit is typed into; the other one must keep its time.
    bool left;
    const char* text;
    // -1: refused, the edit and the thumb keep their times and nothing is sent.
    qint64 seconds;
};

class PlayerControlPanelTrimTypedTest : public PlayerControlPanelFixture,
                                        public ::testing::WithParamInterface<TypedRow>
{
};

TEST_P(PlayerControlPanelTrimTypedTest, AMarkerTimeIsTakenOnlyWithinItsLimits)
{
    const TypedRow& row = GetParam();
    Load(60 * kSecond);
    AdvancedSliderThumb* thumb = row.left ? LeftThumb(panel) : RightThumb(panel);
    TimeEdit* edit = row.left ? LeftEdit(panel) : RightEdit(panel);
    EditMarker(thumb, 10 * kSecond, 20 * kSecond);
    // 10 for the left marker and 20 for the right one, the times a refused text must leave in
    // place.
    const qint64 before = edit->seconds();

    // The old text is removed first, so that the typed one replaces it instead of being added to
    // it; Return then commits it.
    edit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(row.text));
    QTest::keyClick(edit, Qt::Key_Return);

    if (row.seconds < 0) {
        EXPECT_EQ(edit->seconds(), before);
        EXPECT_EQ(thumb->value(), Ticks(panel, before * kSecond));
        // Outlasts the panel's delay: a range wrongly sent would not be there yet if the spy were
        // read at once.
        QTest::qWait(700);
        EXPECT_TRUE(ranges.isEmpty());
        return;
    }
    EXPECT_EQ(edit->seconds(), row.seconds);
    EXPECT_EQ(thumb->value(), Ticks(panel, row.seconds * kSecond));
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    const Ordane::avTime typed = row.seconds * kSecond;
    // Only the typed end changes: "00:15" on the left sends 10 to 20 s as 15 to 20 s, and "00:45"
    // on the right sends it as 10 to 45 s.
    EXPECT_EQ(Range(ranges, 0), row.left ? std::make_pair(typed, 20 * kSecond) : std::make_pair(10 * kSecond, typed));
    // The picture goes to the typed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Hidden(panel)->value() == thumb->value(); }, kPatienceMs));
}

// With the markers at 10 and 20 s of a 60 s source, the left one may go up to 19 s, and the right
// one must lie after 10 s and within 60 s. So "00:20" on the left meets the other marker, and
// "01:05", which is 65 s, runs past the source.
INSTANTIATE_TEST_SUITE_P(Table, PlayerControlPanelTrimTypedTest,
                         ::testing::Values(TypedRow{"LeftInside", true, "00:15", 15},
                                           TypedRow{"LeftOneSecondBefore", true, "00:19", 19},
                                           TypedRow{"LeftAtTheRightMarker", true, "00:20", -1},
                                           TypedRow{"RightInside", false, "00:45", 45},
                                           TypedRow{"RightAtTheLeftMarker", false, "00:10", -1},
                                           TypedRow{"RightBeyondTheDuration", false, "01:05", -1},
                                           TypedRow{"RightNegative", false, "-00:05", -1}),
                         [](const ::testing::TestParamInfo<TypedRow>& info) { return std::string(info.param.name); });

TEST_F(PlayerControlPanelTrimTest, AMarkerTypedPastADayStaysThere)
{
    // Read back through a clock time, 25:00:00 would come back as 01:00:00.
    Load(30 * 3600 * kSecond);
    EditMarker(RightThumb(panel), 10 * kSecond, 26 * 3600 * kSecond);
    TimeEdit* edit = RightEdit(panel);
    edit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("25:00:00"));
    QTest::keyClick(edit, Qt::Key_Return);

    // 25 * 3600 = 90000 s, which lies within the 30 hour source and after the left marker at 10 s.
    EXPECT_EQ(edit->seconds(), 25 * 3600);
    EXPECT_EQ(RightThumb(panel)->value(), Ticks(panel, 25 * 3600 * kSecond));
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    EXPECT_EQ(Range(ranges, 0), std::make_pair(10 * kSecond, 25 * 3600 * kSecond));
}

struct GrabRow
{
    const char* name;
    bool left;
};

class PlayerControlPanelTrimGrabTest : public PlayerControlPanelFixture,
                                       public ::testing::WithParamInterface<GrabRow>
{
};

TEST_P(PlayerControlPanelTrimGrabTest, GrabbingAMarkerPausesShowsItsFrameAndReleasingReturns)
{
    const bool left = GetParam().left;
    Load(60 * kSecond);
    panel.changeTranscodingRange(10 * kSecond, 50 * kSecond);
    Position(30 * kSecond);
    logic.OnPlay();
    // Makes sure that the panel is in its playing state, since otherwise grabbing a marker would
    // have nothing to pause.
    ASSERT_EQ(Button(panel, "PlayPause")->property("isPlay"), QVariant(false));
    // Made after playback started, so it counts only the clicks that the grab and the release
    // cause.
    QSignalSpy playPause(Button(panel, "PlayPause"), &QPushButton::clicked);
    AdvancedSliderThumb* thumb = left ? LeftThumb(panel) : RightThumb(panel);

    thumb->setChecked(true);
    EXPECT_EQ(playPause.size(), 1);
    EXPECT_EQ(observer.entries, Reports({"ButtonClicked(1)"}));
    EXPECT_TRUE((left ? LeftEdit(panel) : RightEdit(panel))->isVisible());
    ExpectMarkerEditPlaced(panel, thumb, left ? LeftEdit(panel) : RightEdit(panel), left);
    EXPECT_FALSE((left ? RightEdit(panel) : LeftEdit(panel))->isVisible());
    // The picture follows the marker a moment later.
    EXPECT_EQ(Hidden(panel)->value(), Ticks(panel, 30 * kSecond));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Hidden(panel)->value() == thumb->value(); }, kPatienceMs));

    thumb->setChecked(false);
    EXPECT_FALSE(LeftEdit(panel)->isVisible());
    EXPECT_FALSE(RightEdit(panel)->isVisible());
    // The picture goes back to the 30 s where playback was, not to the marker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Hidden(panel)->value() == Ticks(panel, 30 * kSecond); }, kPatienceMs));
    // Still the one click from the grab: releasing the marker doesn't resume playback.
    EXPECT_EQ(playPause.size(), 1);
    EXPECT_EQ(Visible(panel)->positionThumb()->value(), Ticks(panel, 30 * kSecond));
}

INSTANTIATE_TEST_SUITE_P(Markers, PlayerControlPanelTrimGrabTest,
                         ::testing::Values(GrabRow{"Left", true}, GrabRow{"Right", false}),
                         [](const ::testing::TestParamInfo<GrabRow>& info) { return std::string(info.param.name); });

TEST_F(PlayerControlPanelTrimTest, FrameStepsDuringAnEditMoveTheMarker)
{
    Load(60 * kSecond);
    EditMarker(RightThumb(panel), 10 * kSecond, 50 * kSecond);
    // The player shows the next frames.
    Position(50 * kSecond + 40000);
    // Two steps 40 ms apart; the marker has to end at the second, 50.08 s.
    Position(50 * kSecond + 80000);
    EXPECT_EQ(RightThumb(panel)->value(), Ticks(panel, 50 * kSecond + 80000));
    // While a marker is edited, the reported positions move that marker, and the position thumb
    // stays at the start.
    EXPECT_EQ(Visible(panel)->positionThumb()->value(), Ticks(panel, 0));
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    // Both steps fall within one delay, so they are sent as a single range.
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(Range(ranges, 0), std::make_pair(10 * kSecond, 50 * kSecond + 80000));
}

using PlayerControlPanelEchoTest = PlayerControlPanelFixture;

TEST_F(PlayerControlPanelEchoTest, TheAnswerToTheOwnRangeIsIgnored)
{
    Load(60 * kSecond);
    // The effect controller answers at once, here with what it held before.
    QObject::connect(&panel, &PlayerControlPanel::transcodingRangeChanged,
                     [this] { panel.changeTranscodingRange(0, 60 * kSecond); });
    EditMarker(LeftThumb(panel), 0, 60 * kSecond);
    LeftThumb(panel)->setValue(Ticks(panel, 5 * kSecond));
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    // The answer of 0 to 60 s was given while the signal was being emitted, so it has arrived by
    // now. Had the panel taken it, the marker would be back at 0 and the edit closed.
    EXPECT_EQ(LeftThumb(panel)->value(), Ticks(panel, 5 * kSecond));
    EXPECT_TRUE(LeftThumb(panel)->isChecked());
    EXPECT_TRUE(LeftEdit(panel)->isVisible());
}

struct OutsideRow
{
    const char* name;
    // The range handed to the panel, in microseconds; it may be negative, reversed or longer than
    // the source.
    Ordane::avTime start;
    Ordane::avTime end;
    // Expected thumb places and slider maximum in ticks, 1000 to the second in these rows.
    int left;
    int right;
    int maximum;
    // Expected times in the two edits, in whole seconds.
    qint64 leftShown;
    qint64 rightShown;
};

class PlayerControlPanelEchoRangeTest : public PlayerControlPanelFixture,
                                        public ::testing::WithParamInterface<OutsideRow>
{
};

TEST_P(PlayerControlPanelEchoRangeTest, ARangeFromElsewhereIsShownSafelyAndNotSentBack)
{
    const OutsideRow& row = GetParam();
    Load(60 * kSecond);
    panel.changeTranscodingRange(row.start, row.end);
    EXPECT_EQ(LeftThumb(panel)->value(), row.left);
    EXPECT_EQ(RightThumb(panel)->value(), row.right);
    // Must hold even for a reversed range, because the markers may not meet or cross.
    EXPECT_LT(LeftThumb(panel)->value(), RightThumb(panel)->value());
    EXPECT_EQ(Visible(panel)->maximum(), row.maximum);
    EXPECT_EQ(LeftEdit(panel)->seconds(), row.leftShown);
    EXPECT_EQ(RightEdit(panel)->seconds(), row.rightShown);
    QTest::qWait(700);
    EXPECT_TRUE(ranges.isEmpty());
}

// An end of 90 s on a 60 s source stretches the timeline to 90000 ticks instead of being cut. A
// start of -5 s is shown as 0. For 30 to 20 s the start stays and the end moves to 30 + 1 = 31 s.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerControlPanelEchoRangeTest,
    ::testing::Values(OutsideRow{"Inside", 10 * kSecond, 40 * kSecond, 10000, 40000, 60000, 10, 40},
                      OutsideRow{"EndBeyondTheTimeline", 10 * kSecond, 90 * kSecond, 10000, 90000, 90000, 10, 90},
                      OutsideRow{"NegativeStart", -5 * kSecond, 40 * kSecond, 0, 40000, 60000, 0, 40},
                      OutsideRow{"EndBeforeStart", 30 * kSecond, 20 * kSecond, 30000, 31000, 60000, 30, 31}),
    [](const ::testing::TestParamInfo<OutsideRow>& info) { return std::string(info.param.name); });

TEST_F(PlayerControlPanelEchoTest, DuringADragOnlyARangeEqualToTheThumbsIsIgnored)
{
    Load(60 * kSecond);
    panel.changeTranscodingRange(10 * kSecond, 40 * kSecond);
    // The user holds the timeline and drags the left marker.
    Visible(panel)->setSliderDown(true);
    LeftThumb(panel)->setValue(Ticks(panel, 12 * kSecond));
    // Moving the thumb is enough to start its edit; no click is needed.
    ASSERT_TRUE(LeftThumb(panel)->isChecked());

    // The same 12 to 40 s that the thumbs already show, as when the panel's own range comes back.
    panel.changeTranscodingRange(12 * kSecond, 40 * kSecond);
    EXPECT_TRUE(LeftThumb(panel)->isChecked()) << "the edit goes on";
    // 15 s differs from the thumb's 12 s, so it counts as a new range even though the slider is
    // still held.
    panel.changeTranscodingRange(15 * kSecond, 40 * kSecond);
    EXPECT_FALSE(LeftThumb(panel)->isChecked()) << "another range ends the edit";
    EXPECT_EQ(LeftThumb(panel)->value(), Ticks(panel, 15 * kSecond));
    Visible(panel)->setSliderDown(false);
}

using PlayerControlPanelPositionTest = PlayerControlPanelFixture;

TEST_F(PlayerControlPanelPositionTest, PlaybackMovesThePositionThumbOnlyOutsideATrimEdit)
{
    Load(60 * kSecond);
    Position(5 * kSecond);
    EXPECT_EQ(Visible(panel)->positionThumb()->value(), Ticks(panel, 5 * kSecond));
    EXPECT_EQ(Edit(panel, "VisibleProgressEdit")->seconds(), 5);

    EditMarker(LeftThumb(panel), 0, 60 * kSecond);
    Position(8 * kSecond);
    // The report of 8 s went to the left marker, so the position thumb and its edit keep the 5 s
    // from before.
    EXPECT_EQ(Visible(panel)->positionThumb()->value(), Ticks(panel, 5 * kSecond));
    EXPECT_EQ(LeftThumb(panel)->value(), Ticks(panel, 8 * kSecond));
    EXPECT_EQ(Edit(panel, "VisibleProgressEdit")->seconds(), 5);
}

TEST_F(PlayerControlPanelPositionTest, AMoveOfThePositionThumbSeeksOnceALittleLater)
{
    Load(60 * kSecond);
    observer.entries.clear();
    Visible(panel)->positionThumb()->setValue(Ticks(panel, 20 * kSecond));
    // Nothing is reported during the move itself; the seek waits for the delay.
    EXPECT_TRUE(observer.entries.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !observer.entries.empty(); }, kPatienceMs));
    // Gives a second, unwanted seek time to show up before the whole list is compared.
    QTest::qWait(300);
    // 20 s is 20000000 microseconds, and the seek is enclosed by its start and stop reports.
    EXPECT_EQ(observer.entries, Reports({"StartPositionChange", "PositionChanged(20000000)", "StopPositionChange"}));
}

TEST_F(PlayerControlPanelPositionTest, ARangeChangeCancelsAPendingSeek)
{
    Load(60 * kSecond);
    observer.entries.clear();
    Visible(panel)->positionThumb()->setValue(Ticks(panel, 20 * kSecond));
    // The new source arrives before the delayed seek can go out. 20 s would still fit into its 30
    // s, so the seek is dropped because of the change and not because of its target.
    Load(30 * kSecond);
    // Long enough for the seek to have fired if it were still pending.
    QTest::qWait(400);
    EXPECT_TRUE(observer.entries.empty());
}

} // namespace
