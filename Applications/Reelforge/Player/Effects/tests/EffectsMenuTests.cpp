/*
 * Checks the popup menu that lists an item's stored effects, and the row widget behind each entry.
 * The fixture ties four settings panels to their actions, and a spy on each panel counts its
 * toggles. Tests put effects into the model, build the menu through the controller, then click a
 * row's name to open its page or its cross to take the effect off the selected items. Pending
 * edits live in the controller and stay out of the menu until applied. The row tests at the end do
 * without a controller and drive the event filter and the state tag directly.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>

#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectsMenuChecks.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"

using Ordane::Core::Property;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::CaptionsWith;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::MenuRows;
using Ordane::Testing::MenuTags;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::RotateEffect;
using Ordane::Testing::StoredKinds;
using Ordane::Testing::Watermark;
using Row = EffectController::MenuItemWidget;

namespace {

// The controller with the window's four pages, each opened by its action as the window wires them.
class EffectsMenuTest : public Ordane::Testing::EffectsMenuFixture {
protected:
    // The map takes the addresses of the actions and panels, and each Page attaches its spy at
    // once, so the panels have to be constructed by then. They are, because they are declared
    // before the map.
    EffectsMenuTest()
        : rotatePanel(nullptr), adjustPanel(nullptr), watermarkPanel(nullptr), captionsPanel(nullptr),
          opened{{"rotate", {&rotate, &rotatePanel, &RotateSettingsWidget::ToggleMe}},
                 {"adjust", {&adjust, &adjustPanel, &AdjustVideoSettingsWidget::ToggleMe}},
                 {"watermark", {&watermark, &watermarkPanel, &WatermarkSettingsWidget::ToggleMe}},
                 {"captions", {&captions, &captionsPanel, &CaptionsSettingsWidget::ToggleMe}}}
    {
        // The panels get their controller before any action is wired, so a triggered page never
        // runs without one.
        rotatePanel.setEffectController(&controller);
        adjustPanel.setEffectController(&controller);
        watermarkPanel.setEffectController(&controller);
        captionsPanel.setEffectController(&controller);
        // The connection goes by name because a Page keeps its panel as a plain QWidget, which
        // declares no toggleMe. The slot is looked up at run time, so renaming it in a panel still
        // compiles and shows up as a spy that stays at 0.
        for (const auto& [tag, page] : opened)
            QObject::connect(page.action, SIGNAL(triggered()), page.panel, SLOT(toggleMe()));
    }

    // An unknown tag throws from at() instead of adding an empty page.
    QAction* ActionOf(const std::string& tag) { return opened.at(tag).action; }
    // Counts how often the page was toggled, whether that opened or closed it.
    QSignalSpy& Opened(const std::string& tag) { return *opened.at(tag).spy; }

    // Lets panels of different classes share one map: the constructor template needs the concrete
    // type for the signal pointer, and afterwards the panel is just a QWidget. The spy sits behind
    // a shared_ptr because the map's initializer list copies its elements and a spy cannot be
    // copied.
    struct Page {
        template <typename Panel>
        Page(QAction* action, Panel* panel, void (Panel::*signal)())
            : action(action), panel(panel), spy(std::make_shared<QSignalSpy>(panel, signal))
        {
        }
        QAction* action;
        QWidget* panel;
        std::shared_ptr<QSignalSpy> spy;
    };

    // Keep the panels above the map. Members are built in declaration order and destroyed in
    // reverse, so the spies come after their panels and go before them.
    RotateSettingsWidget rotatePanel;
    AdjustVideoSettingsWidget adjustPanel;
    WatermarkSettingsWidget watermarkPanel;
    CaptionsSettingsWidget captionsPanel;
    std::map<std::string, Page> opened;
};

// One item's stored effects, the edits laid over them and the row tags expected. Empty rows mean
// that no menu is built at all, and an empty captionsText means that no captions are stored.
struct RowsCase {
    const char* name;
    std::vector<Property> stored;
    QString captionsText;
    // Pending edits made after the item was added.
    std::function<void(EffectController&, const std::string&)> edit;
    std::vector<std::string> rows;
};

// Each stored effect gives a row of its own, even two of one kind: the two turns of 90 and 180
// degrees yield "rotate" twice. Captions are kept apart from the effect list, which is why they
// have no place in its order and follow it.
TEST_F(EffectsMenuTest, RowsFollowTheStoredListInItsOrderWithCaptionsLast)
{
    const auto none = [](EffectController&, const std::string&) {};
    const RowsCase cases[] = {
        {"nothing", {}, QString(), none, {}},
        {"two turns", {AppliedEffects({RotateEffect(90, false), RotateEffect(180, true)})}, QString(), none,
         {"rotate", "rotate"}},
        {"all four",
         {AppliedEffects({RotateEffect(90, false), ColorBalance(20)}), Watermark(40, "/m/logo.png", true)},
         "Hello",
         none,
         {"rotate", "adjust", "watermark", "captions"}},
        {"the list's own order",
         {Watermark(40, "/m/logo.png", false), AppliedEffects({ColorBalance(5), RotateEffect(270, false)})},
         QString(),
         none,
         {"watermark", "adjust", "rotate"}},
        {"only pending", {}, QString(),
         [](EffectController& c, const std::string& uid) {
             // These edits are never applied, so the stored item still has no effects and the menu
             // stays null.
             c.ChangeRotateSettings(uid, 90);
             c.ChangeAdjustVideoSettings(uid, 10, 0, 0, 0);
             c.ChangeCaptionsSettings(uid, Qt::white, Qt::black, QFont(), "Pending");
         },
         {}},
        {"taken back only in the pending list", {AppliedEffects({RotateEffect(90, false)})}, "Hello",
         [](EffectController& c, const std::string& uid) {
             // The turn and the captions vanish from the pending item alone. Both rows remain,
             // because the menu is built from what is stored.
             c.ChangeRotateSettings(uid, 0);
             c.RemoveCaptionsSettings(uid);
         },
         {"rotate", "captions"}},
    };
    // Gives every case its own path, from /m/clip0.mkv upwards, so that no case works on the file
    // of another.
    int n = 0;
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = AddVideo("/m/clip" + std::to_string(n++) + ".mkv", Mp4Preset("mp4"), kDuration, c.stored);
        if (!c.captionsText.isEmpty())
            model.SetCaptionsSettingsForItem(uid, CaptionsWith(c.captionsText));
        // Runs after the effects and captions are stored, so that the pending state differs from
        // the stored one when the menu is built.
        c.edit(controller, uid);
        const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(uid);
        if (c.rows.empty()) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        // Stops the test here on null, since the menu is dereferenced from now on.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->property("styleTag").toString(), "effectsMenu");
        EXPECT_EQ(MenuTags(*menu), c.rows);
        const std::vector<Row*> rows = MenuRows(*menu);
        const std::map<std::string, QString> texts = {
            {"rotate", "Rotate"}, {"adjust", "Adjust video"}, {"watermark", "Watermark"}, {"captions", "Captions"}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i]->activateButton->text(), texts.at(c.rows[i]));
            EXPECT_EQ(rows[i]->action, ActionOf(c.rows[i]));
            // The menu's own entry is disabled while the widget inside it stays enabled: clicks
            // are for the two buttons, and the menu does not trigger the entry itself.
            EXPECT_FALSE(menu->actions()[static_cast<int>(i)]->isEnabled());
            EXPECT_TRUE(rows[i]->isEnabled());
        }
    }
    // An empty uid and an unknown one are answered like an item without effects, with null.
    for (const std::string& uid : {std::string(), std::string("no such item")}) {
        EXPECT_EQ(controller.BuildEffectMenu(uid), nullptr);
    }
}

// Showing the menu blocks until it closes, so the click has to come from inside its event loop. A
// timer started beforehand supplies it.
TEST_F(EffectsMenuTest, TheSlotShowsNoMenuWithoutRowsAndRunsItModallyWithThem)
{
    const std::string plain = AddVideo("/m/plain.mkv", Mp4Preset("mp4"));
    const std::string rich = AddFourEffects("/m/rich.mkv");
    controller.ChangeSelectedItems({rich});
    int popups = 0;
    QTimer watcher;
    // Picks the third of the four rows, the watermark. With a different number of rows the menu is
    // closed instead, because otherwise the blocking call would not return and the test would
    // hang.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++popups;
            const std::vector<Row*> rows = MenuRows(*menu);
            if (rows.size() == 4)
                rows[2]->activateButton->click();
            else
                menu->close();
        }
    });
    // An interval of 0 fires whenever the event loop has nothing else to do, so the popup is found
    // as soon as it runs.
    watcher.start(0);
    controller.ShowEffectListForItem(plain);
    controller.ShowEffectListForItem("");
    EXPECT_EQ(popups, 0);
    // Returns after the watcher's click has closed the menu, so the results can be checked right
    // away.
    controller.ShowEffectListForItem(rich);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Opened("watermark").count(), 1);
    EXPECT_TRUE(watermark.isChecked());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A name's click triggers the action while its page is closed. Triggering again would toggle the
// page shut, so the second round proves that an open page is recognised.
TEST_F(EffectsMenuTest, ANameOpensItsPageOnceAndAnOpenPageIsLeftAlone)
{
    const std::string uid = AddFourEffects("/m/rich.mkv");
    controller.ChangeSelectedItems({uid});
    for (const std::string tag : {"rotate", "adjust", "watermark", "captions"}) {
        SCOPED_TRACE(tag);
        for (int time = 1; time <= 2; ++time) {
            // Built anew for each round, because the click hides the menu.
            const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(uid);
            menu->popup(QPoint(10, 10));
            ASSERT_TRUE(menu->isVisible());
            const std::vector<std::string> tags = MenuTags(*menu);
            // A missing tag gives an index equal to the number of tags, which at() on the next
            // line turns into an exception rather than a stray read.
            const std::size_t index = std::find(tags.begin(), tags.end(), tag) - tags.begin();
            MenuRows(*menu).at(index)->activateButton->click();
            EXPECT_FALSE(menu->isVisible());
            // The second time the page is open already: nothing toggles it shut.
            EXPECT_EQ(Opened(tag).count(), 1);
            EXPECT_TRUE(ActionOf(tag)->isChecked());
        }
    }
    // Opening the pages took nothing away from the item.
    EXPECT_EQ(StoredKinds(model.GetItem(uid)), (std::vector<std::string>{"rotate", "adjust", "watermark", "captions"}));
}

// The effect whose cross is clicked, and whether its page is open at that moment.
struct ResetCase {
    const char* tag;
    bool pageOpen;
};

// GoogleTest finds this by argument type and prints the words in place of the struct's raw bytes.
void PrintTo(const ResetCase& c, std::ostream* out)
{
    *out << c.tag << (c.pageOpen ? " with its page open" : " with its page closed");
}

class EffectsMenuResetTest : public EffectsMenuTest, public ::testing::WithParamInterface<ResetCase> {};

// Two selected items and one left out carry all four effects; the row's reset takes its kind from the selected.
TEST_P(EffectsMenuResetTest, TheCrossTakesTheEffectFromTheSelectedItemsAtOnce)
{
    const ResetCase c = GetParam();
    const std::string first = AddFourEffects("/m/first.mkv");
    const std::string second = AddFourEffects("/m/second.mkv");
    const std::string other = AddFourEffects("/m/other.mkv");
    controller.ChangeSelectedItems({first, second});
    if (c.pageOpen)
        ActionOf(c.tag)->trigger();
    // Taken after the page may have been opened: 1 for an open page, 0 for a closed one. After the
    // reset the count is 2 or still 0.
    const int openedBefore = Opened(c.tag).count();
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);

    const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(first);
    menu->popup(QPoint(10, 10));
    const std::vector<std::string> tags = MenuTags(*menu);
    const std::size_t index = std::find(tags.begin(), tags.end(), c.tag) - tags.begin();
    // Guards the index for both later uses, the row's button and the menu's action.
    ASSERT_LT(index, tags.size());
    MenuRows(*menu).at(index)->resetButton->click();

    EXPECT_FALSE(menu->isVisible());
    // The menu object outlives its closing because the test owns it, so the row's entry can still
    // be inspected.
    EXPECT_FALSE(menu->actions().at(static_cast<int>(index))->isVisible());
    // At least one signal is asked for; the exact number is left open.
    EXPECT_GE(applied.count(), 1);
    // Nothing is left pending, since the reset has already applied it.
    EXPECT_FALSE(apply.isEnabled());
    // The four kinds without the one reset: for "adjust" that leaves rotate, watermark and
    // captions, in the same order.
    std::vector<std::string> kept = {"rotate", "adjust", "watermark", "captions"};
    kept.erase(std::find(kept.begin(), kept.end(), c.tag));
    EXPECT_EQ(StoredKinds(model.GetItem(first)), kept);
    EXPECT_EQ(StoredKinds(model.GetItem(second)), kept);
    // This item was not selected, so it keeps all four effects.
    EXPECT_EQ(StoredKinds(model.GetItem(other)).size(), 4u);
    // An open page is folded away by its action once more; a closed one is not opened.
    EXPECT_EQ(Opened(c.tag).count(), openedBefore + (c.pageOpen ? 1 : 0));
    EXPECT_FALSE(ActionOf(c.tag)->isChecked());
    EXPECT_EQ(group.checkedAction(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EffectsMenu, EffectsMenuResetTest,
                         ::testing::Values(ResetCase{"rotate", false}, ResetCase{"rotate", true},
                                           ResetCase{"adjust", false}, ResetCase{"adjust", true},
                                           ResetCase{"watermark", false}, ResetCase{"watermark", true},
                                           ResetCase{"captions", false}, ResetCase{"captions", true}),
                         [](const ::testing::TestParamInfo<ResetCase>& info) {
                             // Yields names such as rotatePageOpen. GoogleTest allows no spaces in
                             // a test name, so the text from PrintTo would not do here.
                             return std::string(info.param.tag) + (info.param.pageOpen ? "PageOpen" : "PageClosed");
                         });

// The reset removes one effect but applies more than that: the brightness pending on the same
// item, and the captions pending on an item that is not even selected.
TEST_F(EffectsMenuTest, AResetAppliesEveryPendingEditOfEveryItem)
{
    const std::string selected = AddFourEffects("/m/selected.mkv");
    const std::string elsewhere = AddVideo("/m/elsewhere.mkv", Mp4Preset("mp4"));
    controller.ChangeCaptionsSettings(elsewhere, Qt::white, Qt::black, QFont(), "Pending words");
    controller.ChangeSelectedItems({selected});
    controller.ChangeAdjustVideoSettings(selected, 30, 0, 0, 0);

    const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(selected);
    // Row 0 is the rotation, the first of the four effects.
    MenuRows(*menu).at(0)->resetButton->click();

    const std::vector<Property> stored = model.GetItem(selected).GetVideoEffectList();
    ASSERT_EQ(StoredKinds(model.GetItem(selected)), (std::vector<std::string>{"adjust", "watermark", "captions"}));
    // With the rotation gone, the colour balance has moved up to the first place in the effects,
    // so index 0 reaches the pending brightness of 30.
    EXPECT_EQ(stored[0][Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS][0][Ordane::Proc::IEffectColorBalance::BRIGHTNESS]
                  .GetInt64(),
              30);
    EXPECT_EQ(StoredKinds(model.GetItem(elsewhere)), std::vector<std::string>{"captions"});
}

TEST_F(EffectsMenuTest, EveryLocaleTranslatesTheRows)
{
    const std::string uid = AddFourEffects("/m/rich.mkv");
    const char* sources[] = {"Rotate", "Adjust video", "Watermark", "Captions"};
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(uid);
        // The rows took their texts while the menu was built, so the translator can go before they
        // are compared. The catalogue itself is asked directly below.
        QCoreApplication::removeTranslator(&catalogue);
        const std::vector<Row*> rows = MenuRows(*menu);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString translated =
                Ordane::Testing::ExpectTranslated(catalogue, locale, "EffectController", sources[i]);
            EXPECT_EQ(rows[i]->activateButton->text(), translated);
            // A translation equal to its English source is a sign of an untranslated entry, except
            // in an English catalogue, where it is expected.
            if (!Ordane::Testing::IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromUtf8(sources[i]));
            }
        }
    }
}

TEST(MenuItemWidgetTest, TheRowHoldsItsNameAndItsCross)
{
    QAction action("Rotate");
    Row row(&action, "Rotate", "rotate");
    EXPECT_EQ(row.parent(), nullptr);
    EXPECT_EQ(row.action, &action);
    EXPECT_FALSE(row.hovered);
    EXPECT_EQ(row.property("stateTag").toString(), "normal");
    EXPECT_EQ(row.activateButton->parent(), &row);
    EXPECT_EQ(row.resetButton->parent(), &row);
    EXPECT_EQ(row.activateButton->text(), "Rotate");
    EXPECT_EQ(row.activateButton->property("styleTag").toString(), "rotate");
    EXPECT_EQ(row.resetButton->property("styleTag").toString(), "close");
    EXPECT_EQ(row.activateButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(row.activateButton->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(row.activateButton->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The icon is fully transparent yet 16 by 16 in size, so it takes up room beside the text
    // without showing anything.
    const QImage icon = row.activateButton->icon().pixmap(16, 16).toImage();
    ASSERT_EQ(icon.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        // ASSERT ends the test at the first visible pixel instead of reporting up to 256 of them.
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
    }
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), row.activateButton);
    EXPECT_EQ(layout->itemAt(1)->widget(), row.resetButton);
    // No stretch factors are set, so the width is shared out by the buttons' size policies, such
    // as Expanding on the name.
    EXPECT_EQ(layout->stretch(0), 0);
    EXPECT_EQ(layout->stretch(1), 0);
}

// Counts the restylings of the widgets it is set on.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    // The using-declaration above keeps the base's other polish overloads visible, which this
    // override would hide. The call to the base still does the real styling.
    void polish(QWidget* widget) override
    {
        polished.push_back(widget);
        QProxyStyle::polish(widget);
    }
    // In order of polishing, with repeats, so both the count and the last widget can be checked.
    std::vector<QWidget*> polished;
};

// The event is made by a function because its global position depends on the row's place on
// screen, and because each of the two buttons gets a fresh one.
struct EventCase {
    const char* name;
    QString before;
    bool hoveredBefore;
    std::function<std::unique_ptr<QEvent>(const Row&)> event;
    QString after;
    bool hoveredAfter;
};

// The local position is the same (1, 1) every time; what tells inside from outside is the global
// point.
std::unique_ptr<QEvent> Mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons held)
{
    return std::make_unique<QMouseEvent>(type, QPointF(1, 1), QPointF(global), button, held, Qt::NoModifier);
}

// The middle of the row: (90, 14) within the 180 by 28 row used below.
QPoint Inside(const Row& row)
{
    return row.mapToGlobal(QPoint(row.width() / 2, row.height() / 2));
}

// 20 pixels past the right edge at half height, which is x = 200 for a row 180 wide.
QPoint Outside(const Row& row)
{
    return row.mapToGlobal(QPoint(row.width() + 20, row.height() / 2));
}

TEST(MenuItemWidgetTest, TheButtonsEventsSetTheStateTagAndPassOn)
{
    using E = QEvent;
    const auto press = [](E::Type type, Qt::MouseButton button) {
        return [type, button](const Row& row) { return Mouse(type, Inside(row), button, button); };
    };
    // A move is caused by no button, so a drag shows itself in the held buttons alone.
    const auto move = [](bool inside, Qt::MouseButtons held) {
        return [inside, held](const Row& row) {
            return Mouse(E::MouseMove, inside ? Inside(row) : Outside(row), Qt::NoButton, held);
        };
    };
    // Both release cases use a point inside the row, so the hovered flag set beforehand decides:
    // true leads to "hover", false to "normal".
    const auto release = [](const Row& row) { return Mouse(E::MouseButtonRelease, Inside(row), Qt::LeftButton, {}); };
    // A press or a drag inside gives "pressed" for the left button, and a right press falls back
    // to "hover". Moving outside clears the flag but leaves the tag at "hover"; it takes a Leave
    // to reach "normal".
    const EventCase cases[] = {
        {"left press", "normal", true, press(E::MouseButtonPress, Qt::LeftButton), "pressed", true},
        {"right press", "normal", true, press(E::MouseButtonPress, Qt::RightButton), "hover", true},
        {"left double click", "normal", true, press(E::MouseButtonDblClick, Qt::LeftButton), "pressed", true},
        {"right double click", "pressed", true, press(E::MouseButtonDblClick, Qt::RightButton), "hover", true},
        {"release over the row", "pressed", true, release, "hover", true},
        {"release off the row", "pressed", false, release, "normal", false},
        {"move inside, held", "hover", false, move(true, Qt::LeftButton), "pressed", true},
        {"move inside", "pressed", false, move(true, Qt::NoButton), "hover", true},
        {"move outside, held", "pressed", true, move(false, Qt::LeftButton), "hover", false},
        {"move outside", "normal", true, move(false, Qt::NoButton), "hover", false},
        {"enter", "normal", false,
         [](const Row& row) {
             return std::make_unique<QEnterEvent>(QPointF(1, 1), QPointF(1, 1), QPointF(Inside(row)));
         },
         "hover", true},
        {"leave", "hover", true, [](const Row&) { return std::make_unique<QEvent>(E::Leave); }, "normal", false},
        {"anything else", "pressed", true, [](const Row&) { return std::make_unique<QEvent>(E::FocusIn); },
         "pressed", true},
    };
    QAction action("Watermark");
    Row row(&action, "Watermark", "watermark");
    row.setGeometry(200, 150, 180, 28);
    row.show();
    for (const EventCase& c : cases) {
        for (QToolButton* button : {row.activateButton, row.resetButton}) {
            SCOPED_TRACE(std::string(c.name) + (button == row.resetButton ? " on the cross" : " on the name"));
            // Tag and flag are set afresh for each button, so no case depends on the one before
            // it.
            row.setStateTag(c.before);
            row.hovered = c.hoveredBefore;
            const std::unique_ptr<QEvent> event = c.event(row);
            // False lets the event travel on to the button, which would otherwise never react to
            // its own clicks.
            EXPECT_FALSE(row.eventFilter(button, event.get()));
            EXPECT_EQ(row.property("stateTag").toString(), c.after);
            EXPECT_EQ(row.hovered, c.hoveredAfter);
        }
    }

    // Through the event system the button still gets what the row watched.
    row.setStateTag("normal");
    QMouseEvent pressed(E::MouseButtonPress, QPointF(2, 2), QPointF(Inside(row)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    // Delivered synchronously through the installed filter, so the tag and the button's own state
    // can be read at once.
    QCoreApplication::sendEvent(row.activateButton, &pressed);
    EXPECT_EQ(row.property("stateTag").toString(), "pressed");
    EXPECT_TRUE(row.activateButton->isDown());
}

TEST(MenuItemWidgetTest, OnlyAChangedTagRestylesTheRowAfterItsButtons)
{
    // Declared before the row so that it outlives the widgets, which do not own the style set on
    // them.
    CountingStyle style;
    QAction action("Captions");
    Row row(&action, "Captions", "captions");
    for (QWidget* widget : {static_cast<QWidget*>(&row), static_cast<QWidget*>(row.activateButton),
                            static_cast<QWidget*>(row.resetButton)})
        widget->setStyle(&style);
    // Setting a style may itself polish the widgets, so the record is emptied before the tag
    // changes.
    style.polished.clear();
    row.setStateTag("hover");
    EXPECT_EQ(row.property("stateTag").toString(), "hover");
    // One polish for each button and one for the row, with the row last.
    ASSERT_EQ(style.polished.size(), 3u);
    EXPECT_EQ(style.polished.back(), &row);
    EXPECT_NE(std::find(style.polished.begin(), style.polished.end(), row.activateButton), style.polished.end());
    EXPECT_NE(std::find(style.polished.begin(), style.polished.end(), row.resetButton), style.polished.end());
    // The same tag again must cost nothing: the count stays at 3, and the next real change brings
    // it to 6.
    row.setStateTag("hover");
    EXPECT_EQ(style.polished.size(), 3u);
    row.setStateTag("pressed");
    EXPECT_EQ(style.polished.size(), 6u);
}

} // namespace
