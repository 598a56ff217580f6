/*
 * Checks the player's control panel and four effect settings panels through what other code
 * reaches by string: child names, dynamic properties, SIGNAL and SLOT signatures and translated
 * texts. The mode tests drive a panel by setter, slot or real click, count its
 * screenboxModeChanged signals with a QSignalSpy and share ExpectModeButtons for the resulting
 * button state. The locale test first records which texts a panel asks for, then looks each of
 * them up in every locale's catalogue. The effect panels are handled as plain QWidgets, so their
 * signal and slot are found through the meta-object.
 */
#include <functional>
#include <set>
#include <string>

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Sdk/Rewindo/StateWidget.h"
#include "tests/support/NamedChild.h"

using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::IsEnglish;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingTranslator;
using Ordane::Testing::kReelforgeLocales;

namespace {

// What one button must look like from outside. pushButton is true for a QPushButton and false for
// a QToolButton; the strings are the source texts, since no translator is installed in that test.
struct PanelButton
{
    const char* name;
    bool pushButton;
    const char* actionId;
    const char* hotkey;
    const char* displayName;
    const char* toolTip;
};

// displayName is compared with the "name" property and toolTip with the tooltip, and the two are
// separate texts: "Play/Pause" against "Play / Pause". Spacing and case therefore count.
const PanelButton kPanelButtons[] = {
    {"PrevFrame", true, "PrevFrame", "", "Previous frame", "Previous frame"},
    {"PlayPause", true, "PlayPause", "Space", "Play/Pause", "Play / Pause"},
    {"NextFrame", true, "NextFrame", "", "Next frame", "Next frame"},
    {"Fullscreen", false, "GoFullscreen", "Alt+Enter", "Go FullScreen", "Fullscreen"},
};

// The lookups are by object name, so renaming a child widget or one of the properties read here
// breaks this test although the panel still compiles.
TEST(PlayerControlPanelTest, OffersTheButtonsOthersFindByName)
{
    QWidget window;
    auto* panel = new PlayerControlPanel(&window);
    // The full-screen switcher holds both panels by their common base.
    EXPECT_NE(qobject_cast<Ordane::Gui::StateWidget*>(panel), nullptr);
    EXPECT_TRUE(panel->GetControlStates().isEmpty());
    for (const PanelButton& row : kPanelButtons) {
        SCOPED_TRACE(row.name);
        // Searching by the common base finds both kinds of button; the two casts below then tell
        // them apart. The null check has to be an ASSERT because the button is dereferenced
        // afterwards.
        QAbstractButton* button = NamedChild<QAbstractButton>(panel, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(qobject_cast<QPushButton*>(button) != nullptr, row.pushButton);
        EXPECT_EQ(qobject_cast<QToolButton*>(button) != nullptr, !row.pushButton);
        EXPECT_EQ(button->property("actionId").toString(), QString::fromUtf8(row.actionId));
        // An invalid QVariant also converts to an empty string, so for "PrevFrame", whose hotkey
        // is "", only the isValid() check can tell an empty property from a missing one.
        const QVariant hotkey = button->property("hotkey");
        EXPECT_TRUE(hotkey.isValid());
        EXPECT_EQ(hotkey.toString(), QString::fromUtf8(row.hotkey));
        EXPECT_EQ(button->property("name").toString(), QString::fromUtf8(row.displayName));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.toolTip));
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(NamedChild<QPushButton>(panel, "PlayPause")->property("isPlay"), QVariant(true));
    // The window is never shown, so isVisible() would be false for every child. isHidden() tells
    // the buttons that were hidden explicitly.
    for (const char* name : {"inputViewMode", "outputViewMode", "Fullscreen"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(NamedChild<QToolButton>(panel, name)->isHidden());
    }
    EXPECT_TRUE(NamedChild<QToolButton>(panel, "inputViewMode")->isCheckable());
    EXPECT_TRUE(NamedChild<QToolButton>(panel, "outputViewMode")->isChecked());
}

// A mode number and the view it must lead to: 0 shows the input view, while 1 and the out-of-range
// 7 show the output view.
struct ModeRow
{
    int mode;
    bool inputShown;
};

class PlayerControlPanelModeTest : public ::testing::TestWithParam<ModeRow>
{
};

// The shown mode's button is checked and cannot be pressed again; the other one offers the switch.
void ExpectModeButtons(PlayerControlPanel& panel, bool inputShown)
{
    const QToolButton* input = NamedChild<QToolButton>(&panel, "inputViewMode");
    const QToolButton* output = NamedChild<QToolButton>(&panel, "outputViewMode");
    EXPECT_EQ(input->isChecked(), inputShown);
    EXPECT_EQ(input->isEnabled(), !inputShown);
    EXPECT_EQ(output->isChecked(), !inputShown);
    EXPECT_EQ(output->isEnabled(), inputShown);
}

TEST_P(PlayerControlPanelModeTest, SetsTheViewButtonsAndReportsTheModeOnce)
{
    PlayerControlPanel panel(nullptr);
    // Start from the opposite mode, so that every button really changes.
    panel.SetScreenboxMode(GetParam().inputShown ? 1 : 0);
    // The spy starts after the preparing call above, so that call's own signal is not counted.
    QSignalSpy changed(&panel, &PlayerControlPanel::screenboxModeChanged);
    panel.SetScreenboxMode(GetParam().mode);
    ExpectModeButtons(panel, GetParam().inputShown);
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the number as it was passed. For ModeRow{7, false} the panel starts in
    // mode 0, ends with the output button checked and reports 7, not 1.
    EXPECT_EQ(changed.at(0).at(0).toInt(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerControlPanelModeTest,
                         ::testing::Values(ModeRow{0, true}, ModeRow{1, false}, ModeRow{7, false}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) {
                             // Gives the cases the suffixes Mode0, Mode1 and Mode7. Suffixes must
                             // be unique within the suite and may hold no spaces or punctuation,
                             // so two rows cannot share a mode number.
                             return "Mode" + std::to_string(info.param.mode);
                         });

struct ModeAction
{
    const char* name;
    std::function<void(PlayerControlPanel&)> act;
    // -1: nothing is reported and the buttons stay as they were (input shown).
    int reported;
};

// The clicked slots take the button's new checked state, and only true selects a mode. The last
// row presses the real button instead of calling a slot, so it also covers the connection behind
// it.
TEST(PlayerControlPanelTest, ModeActionsReportTheModeTheyShow)
{
    const ModeAction actions[] = {
        {"switchToOutputMode", [](PlayerControlPanel& p) { p.switchToOutputMode(); }, 1},
        {"output clicked", [](PlayerControlPanel& p) { p.onScreenboxModeOutputClicked(true); }, 1},
        {"output unchecked", [](PlayerControlPanel& p) { p.onScreenboxModeOutputClicked(false); }, -1},
        {"input clicked", [](PlayerControlPanel& p) { p.onScreenboxModeInputClicked(true); }, 0},
        {"input unchecked", [](PlayerControlPanel& p) { p.onScreenboxModeInputClicked(false); }, -1},
        {"output button", [](PlayerControlPanel& p) { NamedChild<QToolButton>(&p, "outputViewMode")->click(); }, 1},
    };
    for (const ModeAction& action : actions) {
        SCOPED_TRACE(action.name);
        PlayerControlPanel panel(nullptr);
        // Each row gets a new panel in mode 0. "input clicked" therefore selects the mode that is
        // already shown and still expects one report, so the signal is not limited to real
        // changes.
        panel.SetScreenboxMode(0);
        QSignalSpy changed(&panel, &PlayerControlPanel::screenboxModeChanged);
        action.act(panel);
        if (action.reported < 0) {
            EXPECT_EQ(changed.size(), 0);
            ExpectModeButtons(panel, true);
            continue;
        }
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), action.reported);
        ExpectModeButtons(panel, action.reported == 0);
    }
}

TEST(PlayerControlPanelTest, ClickPlayPauseClicksOnlyAnEnabledButton)
{
    PlayerControlPanel panel(nullptr);
    auto* playPause = NamedChild<QPushButton>(&panel, "PlayPause");
    QSignalSpy clicked(playPause, &QPushButton::clicked);
    panel.clickPlayPause();
    EXPECT_EQ(clicked.size(), 1);
    // The player disables the button while nothing can play.
    playPause->setEnabled(false);
    // A disabled button ignores click(), so neither of these two calls may add to the count, which
    // stays at 1 from the enabled press.
    panel.clickPlayPause();
    playPause->click();
    EXPECT_EQ(clicked.size(), 1);
}

TEST(PlayerControlPanelTest, TrimRangeConnectsByNameAndIsNotEchoed)
{
    PlayerControlPanel first(nullptr);
    PlayerControlPanel second(nullptr);
    // String-based signatures are compared as text at run time, so the argument type must be
    // spelled here exactly as in the panel's declaration. A mismatch leaves the spy invalid
    // instead of failing to compile.
    QSignalSpy echoed(&second, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)));
    ASSERT_TRUE(echoed.isValid());
    // A queued connection has to copy its arguments, so connect() fails if the meta-type system
    // does not know their type. The direct connection alone would not show that.
    for (Qt::ConnectionType type : {Qt::DirectConnection, Qt::QueuedConnection}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(QObject::connect(&first, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)),
                                     &second, SLOT(changeTranscodingRange(Ordane::avTime, Ordane::avTime)), type));
    }
    // The slot must take the range without emitting it again; two panels connected to each other
    // would otherwise call back and forth.
    second.changeTranscodingRange(1000000, 5000000);
    EXPECT_EQ(echoed.size(), 0);
}

TEST(PlayerControlPanelTest, EveryLocaleTranslatesThePanelAndALanguageChangeReachesIt)
{
    RecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    // Installing asks for the application's own texts.
    recorder.asked.clear();
    { PlayerControlPanel panel(nullptr); }
    QCoreApplication::removeTranslator(&recorder);
    // The number of texts the panel asks for while it is built. Adding or removing a translated
    // text changes it, and the loop below then demands a translation in every locale.
    ASSERT_EQ(recorder.asked.size(), 10u);

    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const auto& [context, source] : recorder.asked) {
            EXPECT_EQ(context, "PlayerControlPanel");
            const QString translated = ExpectTranslated(catalogue, locale, context.c_str(), source.c_str());
            // In an English catalogue the translation may equal the source, so only the other
            // locales have to differ from it.
            if (!IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromStdString(source)) << source;
            }
        }

        // Built before the catalogue is installed, so the panel starts with the source texts and
        // only its handling of the language change can replace them.
        PlayerControlPanel panel(nullptr);
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        // QApplication posts the language change to the top-level widgets. No event loop runs
        // here, so the event must be delivered by hand before the texts are read, and again after
        // the removal below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QPushButton* playPause = NamedChild<QPushButton>(&panel, "PlayPause");
        EXPECT_EQ(playPause->toolTip(), catalogue.translate("PlayerControlPanel", "Play / Pause"));
        EXPECT_EQ(playPause->property("name").toString(), catalogue.translate("PlayerControlPanel", "Play/Pause"));
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(playPause->toolTip(), "Play / Pause");
    }
}

// A label for the trace and a factory. Returning QWidget* lets one loop handle four unrelated
// panel types.
struct EffectPanel
{
    const char* name;
    std::function<QWidget*(QWidget*)> make;
};

TEST(EffectPanelTest, ToggleMeAsksOnceToBeShown)
{
    const EffectPanel panels[] = {
        {"rotate", [](QWidget* p) { return new RotateSettingsWidget(p); }},
        {"captions", [](QWidget* p) { return new CaptionsSettingsWidget(p); }},
        {"watermark", [](QWidget* p) { return new WatermarkSettingsWidget(p); }},
        {"adjust video", [](QWidget* p) { return new AdjustVideoSettingsWidget(p); }},
    };
    for (const EffectPanel& row : panels) {
        SCOPED_TRACE(row.name);
        QWidget page;
        QWidget* panel = row.make(&page);
        EXPECT_EQ(panel->parentWidget(), &page);
        // The static type is only QWidget, so the signal has to be named by string; isValid()
        // catches a panel that does not declare it.
        QSignalSpy toggled(panel, SIGNAL(ToggleMe()));
        ASSERT_TRUE(toggled.isValid());
        // invokeMethod() returns false if toggleMe cannot be invoked by name. Within one thread it
        // runs the slot at once, so the signal can be counted on the next line.
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "toggleMe"));
        EXPECT_EQ(toggled.size(), 1);
    }
}

} // namespace
