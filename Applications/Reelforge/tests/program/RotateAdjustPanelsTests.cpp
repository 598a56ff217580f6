/*
 * Clicks through the window's rotate and adjust panels and checks the state of the controls and
 * the effects that end up on the list item. The fixture gives the list one clip with a scripted
 * analysis and shows the window, and selecting that row is what enables the effect buttons. Two
 * tests share a helper and differ just in object names; the third edits in both panels and follows
 * the values through the apply action into the item's effect list. Controls are found by object
 * name, so renaming one breaks the tests at run time, not at compile time.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QListView>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

using Ordane::Core::Property;
using Ordane::Testing::FakeMediaAnalyser;
using Ordane::Testing::MediatorEventsTest;

namespace {

// The window with the shipped customization, the real Mediator and its effect controller, a clip in the list; shown.
class EffectButtonsWindowTest : public MediatorEventsTest {
protected:
    EffectButtonsWindowTest()
    {
        // Set before Add, so the clip's analysis is answered by this lambda and the path needs no
        // real file.
        Model().SetAnalyser(std::make_shared<FakeMediaAnalyser>(
            [](const std::string& path, const Property&) {
                return Ordane::Testing::SourceResult(path, 1, 1, 0, 60000000);
            }));
        uid = Add({"/m/clip.mkv"}).front();
        m_window.resize(1400, 900);
        // Qt reports a child as visible only once its window is shown, which the isVisible checks
        // depend on.
        m_window.show();
    }

    template <class T>
    T* Named(const char* name) const
    {
        T* found = m_window.findChild<T*>(name);
        // A failed lookup is recorded but null is still returned, so callers that go on must check
        // it or dereference null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void Select(bool selected)
    {
        auto* view = Named<QListView>("files");
        if (!selected) {
            view->selectionModel()->clearSelection();
            return;
        }
        auto* list = m_window.findChild<MediaFileListModel*>();
        view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The button and its Edit entry are shown, usable only with an editable item selected, and the button opens
    // the page that holds the panel.
    void ExpectTheButtonOpensThePanel(const char* buttonName, const char* actionName, const char* panelName)
    {
        auto* button = Named<QToolButton>(buttonName);
        auto* action = Named<QAction>(actionName);
        ASSERT_TRUE(button && action);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(action->isVisible());
        // Checked before Select(true), so the later enabled state is shown to come from the
        // selection.
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(action->isEnabled());
        Select(true);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(action->isEnabled());

        auto* stack = Named<QStackedWidget>("effectSettingsStackedWidget");
        auto* panel = Named<QWidget>(panelName);
        // Puts the stack on a known page first, so the result does not depend on whichever page
        // was current.
        stack->setCurrentIndex(stack->indexOf(Named<QWidget>("page_2")));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(action->isChecked());
        EXPECT_EQ(stack->currentWidget(), panel->parentWidget());
        auto* area = Named<QWidget>("effectPanel");
        // Polls while the event loop runs, since the area may not have its height right after the
        // click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->maximumHeight() > 0 && area->height() > 0; }, 10000));
        Select(false);
        EXPECT_FALSE(button->isEnabled());
    }

    std::vector<Property> Stored() { return Model().GetItem(uid).GetVideoEffectList(); }

    std::string uid;
};

using RotateSettingsWidgetWindowTest = EffectButtonsWindowTest;
using AdjustVideoSettingsWidgetWindowTest = EffectButtonsWindowTest;

TEST_F(RotateSettingsWidgetWindowTest, TheShippedCustomizationShowsTheRotateButtonThatOpensThePanel)
{
    ExpectTheButtonOpensThePanel("effectRotateButton", "actionRotate", "effectRotateSettingsWidget");
}

TEST_F(AdjustVideoSettingsWidgetWindowTest, TheShippedCustomizationShowsTheAdjustButtonThatOpensThePanel)
{
    ExpectTheButtonOpensThePanel("effectAdjustVideoButton", "actionAdjustVideo", "effectAdjustVideoSettingsWidget");
}

TEST_F(RotateSettingsWidgetWindowTest, AClipTurnedAndBrightenedInThePanelsIsAppliedToTheItem)
{
    Select(true);
    QTest::mouseClick(Named<QToolButton>("effectRotateButton"), Qt::LeftButton);
    QTest::mouseClick(Named<QToolButton>("rotateClockwiseButton"), Qt::LeftButton);
    QTest::mouseClick(Named<QToolButton>("effectAdjustVideoButton"), Qt::LeftButton);
    // QSlider signals a change only when the value differs, so 60 must not be the slider's
    // starting value.
    Named<QSlider>("brightnessSlider")->setValue(60);
    QAction* apply = m_window.GetActionApplyEffect();
    ASSERT_TRUE(apply->isEnabled());
    // Edits in the panels stay pending: the item has no effects until the action is triggered.
    EXPECT_TRUE(Stored().empty());
    apply->trigger();

    // Kept in a local because entry is a pointer used further down; a temporary list would be gone
    // by then.
    const std::vector<Property> stored = Stored();
    const Property* entry =
        Ordane::Frontdoor::FindEffectInList(stored, Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    ASSERT_NE(entry, nullptr);
    const Property& effects = (*entry)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS];
    // Both edits sit inside one entry: index 0 holds the rotation, 90 after one clockwise click,
    // and index 1 the brightness of 60.
    ASSERT_EQ(effects.Count(), 2u);
    EXPECT_EQ(effects[0][Ordane::Proc::IRotate::ANGLE].GetInt64(), 90);
    EXPECT_EQ(effects[1][Ordane::Proc::IEffectColorBalance::BRIGHTNESS].GetInt64(), 60);
    EXPECT_FALSE(apply->isEnabled());
}

} // namespace
