/*
 * Checks that the Mediator wires the window's file list and trim markers to its own effect
 * controller. The fixture puts one clip, described by a fake analyser, into the list; the case
 * then selects and deselects its row and watches the four effect actions follow. After the clip is
 * announced as the current item, a range sent from the docked control panel has to arrive in the
 * model's item and come out again as the controller's signal. The analyser is set before the clip
 * is added, so the item gets its duration from the fake.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QListView>
#include <QSignalSpy>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"

using Ordane::Testing::FakeMediaAnalyser;
using Ordane::Testing::MediatorEventsTest;

namespace {

// The real effect controller the Mediator builds, over a 60 s clip in the list.
class MediatorWiringEffectsTest : public MediatorEventsTest {
protected:
    MediatorWiringEffectsTest()
    {
        Model().SetAnalyser(std::make_shared<FakeMediaAnalyser>(
            [](const std::string& path, const Ordane::Core::Property&) {
                return Ordane::Testing::SourceResult(path, 1, 1, 0, 60000000);
            }));
        uid = Add({"/m/clip.mkv"}).front();
    }

    std::vector<QAction*> EffectActions() const
    {
        return {m_window.GetActionRotateEffect(), m_window.GetActionCaptionsEffect(),
                m_window.GetActionWatermarkEffect(), m_window.GetActionAdjustVideoEffect()};
    }

    // True only when the four actions agree with the given state. A mixed state gives false for
    // either argument, so a case has to ask for "all disabled" with false rather than negate the
    // call with true.
    bool EffectActionsEnabled(bool enabled) const
    {
        for (QAction* action : EffectActions()) {
            if (action->isEnabled() != enabled)
                return false;
        }
        return true;
    }

    std::string uid;
};

TEST_F(MediatorWiringEffectsTest, TheSelectionEnablesTheEffectsAndTheTrimMarkersReachTheModel)
{
    EXPECT_FALSE(m_window.GetActionApplyEffect()->isEnabled());
    // Qt keeps a hidden action disabled: shown, as a product's customization shows them.
    for (QAction* action : EffectActions())
        action->setVisible(true);
    auto* view = m_window.findChild<QListView*>("files");
    auto* list = m_window.findChild<MediaFileListModel*>();
    const auto select = [&] {
        view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    select();
    EXPECT_TRUE(EffectActionsEnabled(true));
    view->selectionModel()->clearSelection();
    EXPECT_TRUE(EffectActionsEnabled(false));
    // Deselecting disabled the actions, so the row is selected again to show that the change works
    // in both directions more than once.
    select();
    EXPECT_TRUE(EffectActionsEnabled(true));

    emit m_window.CurrentItemChanged(uid);
    // The spy has to exist before the range is sent, and the overload with two times is named
    // because it carries both ends.
    QSignalSpy echo(m_mediator.GetEffectController(),
                    qOverload<Ordane::avTime, Ordane::avTime>(&EffectController::TranscodingRangeChanged));
    emit m_window.GetPlayerPlaybackControlPanel()->transcodingRangeChanged(10000000, 20000000);

    // The clip lasts 60000000 units for its 60 s, so markers at 10000000 and 20000000 leave
    // 20000000 - 10000000 = 10000000, which is 10 s to convert.
    EXPECT_EQ(ConvertedDuration(Model().GetItem(uid)), 10000000);
    // The full-screen panel hears the range from the controller (its connection is a row of the wiring table).
    ASSERT_EQ(echo.count(), 1);
    EXPECT_EQ(echo[0][0].value<Ordane::avTime>(), 10000000);
    EXPECT_EQ(echo[0][1].value<Ordane::avTime>(), 20000000);
    // Apply was disabled at the start, and moving the trim markers must not enable it.
    EXPECT_FALSE(m_window.GetActionApplyEffect()->isEnabled());
}

} // namespace
