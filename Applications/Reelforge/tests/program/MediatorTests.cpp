/*
 * Checks what constructing a Mediator over the main window sets up: signal connections, preview
 * settings, panel modes, wheel handling and focus policies, and what remains usable after it is
 * destroyed. Tests put settings or widgets in place first and build the Mediator afterwards,
 * because the checks read the state its constructor leaves behind. A table of expected connections
 * serves two tests: one looks from each sender, the other from the Mediator's incoming side, and
 * both compare against the text of Qt's own connection dump. Stored settings and the resources
 * override reach beyond a single test, so the fixtures that change them undo this in TearDown.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

#include "Applications/Reelforge/DestinationDirectoryMediator.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Mediator.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Strings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::ForgetSetting;
using Ordane::Testing::IncomingOf;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::MediatorUnderTest;
using Ordane::Testing::NamedReceiversOf;
using Ordane::Testing::UserSettings;

namespace {

// The window and the engine's codecs (none available) that every Mediator here is built over.
class MediatorWiringTest : public ::testing::Test {
protected:
    // Declared before the window, so the codecs are in place when the window is built and go only
    // after it is destroyed. Keep this order.
    Ordane::Testing::CoreCodecsScope m_codecs{{}};
    MainForm m_window;
};

TEST_F(MediatorWiringTest, BuildsOnTheShippedPresetsWithoutErrors)
{
    // Opened before the inner block and read after it, so errors logged by the Mediator's
    // destructor count as well as those of its constructor.
    LogRecorder errors(google::GLOG_ERROR);
    {
        const Mediator mediator(m_window);
        EXPECT_FALSE(mediator.GetPresetStorage()->GetPreset("mp4_h264_aac_720p") == nullptr);
        // The search goes down through the Mediator's child objects, so the one it finds is also
        // deleted together with the Mediator.
        EXPECT_EQ(mediator.findChildren<DestinationDirectoryMediator*>().size(), 1);
    }
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());
}

// One expected connection. The sender and receiver are keys that EndOf turns into live objects;
// the signal and slot are compared as plain text with Qt's dump.
struct Row {
    // "application", "window", "windowed panel", "full-screen panel", "gesture emitter", "effect controller",
    // "player controller", "Mediator"
    const char* sender;
    // Must be in Qt's normalized form, without spaces after commas and without const references;
    // "ShowPlayer( bool )" would match nothing and count as a missing connection.
    const char* signal;
    const char* receiver;
    const char* slot;
};

// Turns a key of the table into the object it stands for. A key without a branch of its own falls
// through to the window, so a new kind of end needs a branch here before a row can use it.
QObject* EndOf(const std::string& name, MainForm& window, const MediatorUnderTest& mediator)
{
    if (name == "application")
        return &Ordane::Testing::App();
    if (name == "windowed panel")
        return window.GetPlayerPlaybackControlPanel();
    if (name == "full-screen panel")
        return window.GetPlayerFullscreenPlaybackControlPanel();
    // Looked up by type among the descendants of the stacked widget. The result is null when there
    // is none, which the caller has to check.
    if (name == "gesture emitter")
        return window.GetPlayerStackedWidget()->findChild<Ordane::Gui::Gesture::Emitter*>();
    if (name == "effect controller")
        return mediator.GetEffectController();
    if (name == "player controller")
        return mediator.GetPlayerController();
    // The connection dump takes a non-const object, while the tests hold the Mediator as const.
    // Reading its connections does not change it.
    if (name == "Mediator")
        return const_cast<MediatorUnderTest*>(&mediator);
    return &window;
}

// As Qt's connection table names the receiver: "Class::objectName slot".
std::string NamedEnd(const QObject* receiver, const std::string& slot)
{
    // An object without a name must be spelled "unnamed" to match the dump, so a slot
    // OnShowPlayer(bool) on a nameless object of class Mediator becomes "Mediator::unnamed
    // OnShowPlayer(bool)".
    const QString name = receiver->objectName().isEmpty() ? QStringLiteral("unnamed") : receiver->objectName();
    return std::string(receiver->metaObject()->className()) + "::" + name.toStdString() + " " + slot;
}

// The rows whose sender the test can reach; the look-and-feel handler's and the export manager's rows are
// counted among the Mediator's incoming connections below.
const Row kRows[] = {
    {"application", "ApplicationStarted()", "Mediator", "OnApplicationStarted()"},
    {"window", "LocaleChanged(std::string)", "Mediator", "HandleLocaleChange(std::string)"},
    {"window", "ItemClicked(std::string)", "Mediator", "OnItemClicked(std::string)"},
    {"window", "ItemDoubleClicked(std::string)", "Mediator", "OnItemDoubleClicked(std::string)"},
    {"window", "CurrentItemChanged(std::string)", "Mediator", "OnCurrentItemChanged(std::string)"},
    {"window", "SelectedItemsChanged(QList<std::string>)", "Mediator", "OnSelectedItemsChanged(QList<std::string>)"},
    {"window", "WidgetModelItemChanged(std::string)", "Mediator", "OnItemChange(std::string)"},
    {"window", "WidgetModelItemRemoved(std::string)", "Mediator", "OnItemRemove(std::string)"},
    {"window", "BlockInterfaceSignal(bool)", "Mediator", "OnBlockInterface(bool)"},
    {"windowed panel", "screenboxModeChanged(int)", "Mediator", "OnScreenboxModeChanged(int)"},
    {"full-screen panel", "screenboxModeChanged(int)", "Mediator", "OnScreenboxModeChanged(int)"},
    {"window", "ConvertStartClicked()", "Mediator", "OnConvertStartClicked()"},
    {"window", "ConvertStopClicked()", "Mediator", "OnConvertStopClicked()"},
    {"window", "ItemPlayPauseAction(std::string)", "Mediator", "OnItemPlayPauseAction(std::string)"},
    {"window", "ShowPlayer(bool)", "Mediator", "OnShowPlayer(bool)"},
    {"window", "SettingsChanged()", "Mediator", "OnSettingsChanged()"},
    {"window", "CurrentPresetChanged(std::string)", "Mediator", "OnPresetChanged(std::string)"},
    {"window", "CheckForUpdatesRequested()", "Mediator", "OnUpdateCheckRequested()"},
    {"application", "AutoUpdateCheckRequested()", "Mediator", "OnAutoUpdateCheckRequested()"},
    {"window", "AllTranscodingCompleted(bool,std::vector<std::string>)", "Mediator",
     "OnAllTranscodingCompleted(bool,std::vector<std::string>)"},
    {"window", "TranscodingTaskComplete(std::string)", "Mediator", "OnTranscodingTaskComplete(std::string)"},
    {"gesture emitter", "rotate(Ordane::Gui::Gesture::Rotate)", "effect controller",
     "RotateGesture(Ordane::Gui::Gesture::Rotate)"},
    {"windowed panel", "transcodingRangeChanged(Ordane::avTime,Ordane::avTime)", "effect controller",
     "ChangeTranscodingRange(Ordane::avTime,Ordane::avTime)"},
    {"effect controller", "TranscodingRangeChanged(Ordane::avTime,Ordane::avTime)", "windowed panel",
     "changeTranscodingRange(Ordane::avTime,Ordane::avTime)"},
    {"effect controller", "VisibleChangesApplied(std::string,bool)", "windowed panel", "switchToOutputMode()"},
    {"full-screen panel", "transcodingRangeChanged(Ordane::avTime,Ordane::avTime)", "effect controller",
     "ChangeTranscodingRange(Ordane::avTime,Ordane::avTime)"},
    {"effect controller", "TranscodingRangeChanged(Ordane::avTime,Ordane::avTime)", "full-screen panel",
     "changeTranscodingRange(Ordane::avTime,Ordane::avTime)"},
    {"effect controller", "VisibleChangesApplied(std::string,bool)", "full-screen panel", "switchToOutputMode()"},
    {"gesture emitter", "pan(Ordane::Gui::Gesture::Pan)", "player controller",
     "OnPanGesture(Ordane::Gui::Gesture::Pan)"},
    {"window", "UpdateVideo()", "player controller", "OnUpdateVideo()"},
    {"window", "WidgetModelItemPresetChanged(std::string)", "player controller", "OnPresetChangedForItem(std::string)"},
    {"effect controller", "TranscodingRangeChanged(Ordane::avTime,Ordane::avTime)", "player controller",
     "changeTranscodingRange(Ordane::avTime,Ordane::avTime)"},
    {"effect controller", "VisibleChangesApplied(std::string,bool)", "player controller",
     "OnVisibleEffectChange(std::string)"},
    {"effect controller", "AllEffectsApplied()", "player controller", "OnAllEffectsApplied()"},
    {"window", "WidgetModelItemEffectListRequested(std::string)", "effect controller",
     "ShowEffectListForItem(std::string)"},
    {"player controller", "FullscreenStateChanged(bool)", "Mediator", "OnToggleFullScreenMode(bool)"},
    {"player controller", "PlayPlbck()", "window", "OnPlay()"},
    {"player controller", "PausePlbck()", "window", "OnPause()"},
    {"player controller", "StopPlbck()", "window", "OnStop()"},
    {"player controller", "InputFileIOError()", "window", "OnPlayerInputFileIOError()"},
    {"player controller", "PlaybackError()", "window", "OnPlayerPlaybackError()"},
    {"player controller", "PlayingFileChanged(std::string)", "Mediator", "OnPlayingFileChanged(std::string)"},
};

// The slots are filled by the conversion road; Qt's connection table says what reaches them.
TEST_F(MediatorWiringTest, ConnectsEachSignalToItsSlotOnce)
{
    const MediatorUnderTest mediator(m_window);
    for (const Row& row : kRows) {
        // All rows run in one test, so the trace is what tells which row a failure belongs to.
        SCOPED_TRACE(std::string(row.sender) + " " + row.signal + " " + row.slot);
        QObject* const sender = EndOf(row.sender, m_window, mediator);
        const QObject* const receiver = EndOf(row.receiver, m_window, mediator);
        // Both ends are dereferenced below, so a missing object has to end the test here instead
        // of crashing it.
        ASSERT_NE(sender, nullptr);
        ASSERT_NE(receiver, nullptr);
        const std::vector<std::string> receivers = NamedReceiversOf(sender, row.signal);
        // A count of 0 is a lost connection and 2 is a slot that would run twice per signal. Other
        // receivers of the same signal are ignored here. The object name is part of the text,
        // which keeps two receivers of one class apart when their names differ.
        EXPECT_EQ(std::count(receivers.begin(), receivers.end(), NamedEnd(receiver, row.slot)), 1);
    }
}

// Everything the Mediator receives: each row of the table whose receiver it is, and the hotkey of leaving full
// screen.
TEST_F(MediatorWiringTest, ReceivesExactlyTheRowsWhoseEndsExist)
{
    MediatorUnderTest mediator(m_window);
    std::vector<std::string> incoming = IncomingOf(&mediator);
    // Written out by hand because EndOf has no key for these senders. A new connection into the
    // Mediator from such an object belongs in this list, one from a reachable sender in kRows.
    std::vector<std::string> expected = {
        "Ordane::Gui::LookAndFeelHandler HandleLocaleChange(std::string)",
        "Ordane::Gui::LookAndFeelHandler HandleThemeChange(std::string)",
        "Ordane::Gui::LookAndFeelHandler HandleMoreLanguages()",
        "ExportManager OnExported(std::string,bool,boost::container::flat_map<std::string,std::string>)",
        "Ordane::Gui::HotkeyListener OnGoWindowed()",
    };
    for (const Row& row : kRows) {
        // Wrapping the literal in std::string compares the characters; two const char pointers
        // would be compared by address. Only the sender's class goes into the line, so rows with
        // different senders of one class give equal lines, and each copy is needed.
        if (row.receiver == std::string("Mediator"))
            expected.push_back(std::string(EndOf(row.sender, m_window, mediator)->metaObject()->className()) + " " +
                               row.slot);
    }
    // The dump follows connection order, which is of no interest here. Sorting keeps duplicates,
    // so an extra or doubled connection fails the comparison just as a missing one does.
    std::sort(incoming.begin(), incoming.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(incoming, expected);
}

// The picture hands its keys to the hotkey manager: Space over it plays and pauses.
TEST_F(MediatorWiringTest, TheSurfacesKeysReachTheHotkeys)
{
    const MediatorUnderTest mediator(m_window);
    ASSERT_NE(mediator.GetPlayerController()->GetPlayerFrame(), nullptr);
    QWidget* const surface = mediator.GetPlayerController()->GetPlayerFrame()->AsWidget();
    QAction* const playPause = m_window.findChild<QAction*>("actionPlay_Pause");
    ASSERT_NE(playPause, nullptr);
    // The spy has to exist before the keys are sent, as it records only what is emitted from then
    // on.
    QSignalSpy triggered(playPause, &QAction::triggered);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    // sendEvent delivers synchronously and does not take ownership, so the events can live on the
    // stack and the spy can be read straight afterwards.
    QApplication::sendEvent(surface, &press);
    QApplication::sendEvent(surface, &release);
    // Exactly one: the press and the release together make a single trigger, not one each.
    EXPECT_EQ(triggered.count(), 1);
}

TEST(MediatorLoadStyleSheet, ReadsTheWholeFileOrNothing)
{
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/style.qss";
    // The two escaped bytes are one accented letter in UTF-8. Reading the file as Latin-1 would
    // give two characters there, and the comparison would fail.
    const std::string text = "QWidget { color: red; }\nQLabel { font-weight: bold; } /* \xc3\xa9 */\n";
    {
        // The block closes the file, and so flushes it, before it is read back. It is opened
        // without the Text flag, so line ends are written as they stand.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    EXPECT_EQ(LoadStyleSheet(QString::fromStdString(path)), QString::fromUtf8(text.c_str()));
    EXPECT_EQ(LoadStyleSheet(QString::fromStdString(path + ".missing")), QString());
    // A directory exists but cannot be read as a file, which is a different failure from the
    // missing path above. Qt treats a null and an empty QString as equal, so either result passes.
    EXPECT_EQ(LoadStyleSheet(QString::fromStdString(Ordane::Testing::TemporaryDirectory())), QString());
}

// One case of the preview settings: what is stored before the Mediator is built and what its
// transcoder must then report.
struct PreviewRow {
    const char* label;
    int limitSeconds; // negative: nothing stored
    int percent;      // negative: nothing stored
    // Wider than the seconds it derives from, because the product with 1000 may not fit an int.
    long long expectedLimitMs;
    int expectedPercent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const PreviewRow& row, std::ostream* out)
{
    *out << row.label;
}

class MediatorWiringPreviewTest : public MediatorWiringTest, public ::testing::WithParamInterface<PreviewRow> {
protected:
    // Runs after a failed test too. The values are persistent, so one left behind would reach
    // later tests and spoil the cases that expect nothing stored.
    void TearDown() override
    {
        ForgetSetting(Settings::previewTimeLimit);
        ForgetSetting(Settings::previewTimePercent);
    }
};

TEST_P(MediatorWiringPreviewTest, SetsThePreviewPictureFromTheSettings)
{
    const PreviewRow& row = GetParam();
    // A negative value leaves the key absent, which is how the default gets exercised; zero would
    // be stored as a real value.
    if (row.limitSeconds >= 0)
        UserSettings().SetInt(Settings::previewTimeLimit, row.limitSeconds);
    if (row.percent >= 0)
        UserSettings().SetInt(Settings::previewTimePercent, row.percent);

    // Built only after the settings are written, since the parameters are checked without any
    // further step that could pick up a later change.
    const Mediator mediator(m_window);

    const TranscoderModel::PreviewParams params = mediator.GetTranscoder()->GetModel().GetPreviewParams();
    // The picture size is the same for each row: neither the limit nor the percentage affects it.
    EXPECT_EQ(params.width, 85);
    EXPECT_EQ(params.height, 64);
    EXPECT_EQ(params.percent, row.expectedPercent);
    EXPECT_EQ(params.limitMs, row.expectedLimitMs);
}

// The LL suffix makes the multiplication 64 bits wide. In the last row 3000000 seconds become
// 3000000000 milliseconds, above the largest int of 2147483647, so converting in int would
// overflow.
const PreviewRow kPreviewRows[] = {
    {"NothingStored", -1, -1, Settings::previewTimeLimitDefault * 1000LL, Settings::previewTimePercentDefault},
    {"Stored", 30, 25, 30000, 25},
    // Beyond 32 bits once in milliseconds.
    {"LimitOfThreeMillionSeconds", 3000000, 5, 3000000000LL, 5},
};

// The label becomes part of the test name, so labels must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Settings, MediatorWiringPreviewTest, ::testing::ValuesIn(kPreviewRows),
                         [](const ::testing::TestParamInfo<PreviewRow>& info) { return info.param.label; });

struct ModeRow {
    const char* label;
    // Kept as text rather than a number so that a row can store something that does not parse.
    const char* stored; // null: nothing stored
    bool input;         // the panels show the source
};

void PrintTo(const ModeRow& row, std::ostream* out)
{
    *out << row.label;
}

class MediatorWiringPreviewModeTest : public MediatorWiringTest, public ::testing::WithParamInterface<ModeRow> {
protected:
    // Removes the stored mode after each case, so that the next one starts without it.
    void TearDown() override { ForgetSetting(Settings::screenboxMode); }
};

TEST_P(MediatorWiringPreviewModeTest, GivesBothPanelsTheStoredMode)
{
    const ModeRow& row = GetParam();
    // Tests the pointer, not the text: "0" is a stored value like the others, and only null skips
    // the store.
    if (row.stored)
        UserSettings().SetString(Settings::screenboxMode, row.stored);

    const Mediator mediator(m_window);

    for (PlayerControlPanel* panel :
         {m_window.GetPlayerPlaybackControlPanel(), m_window.GetPlayerFullscreenPlaybackControlPanel()}) {
        SCOPED_TRACE(panel == m_window.GetPlayerPlaybackControlPanel() ? "windowed" : "full screen");
        // Both buttons are checked because they must be opposites; a panel with both or neither
        // pressed fails.
        EXPECT_EQ(panel->findChild<QToolButton*>("inputViewMode")->isChecked(), row.input);
        EXPECT_EQ(panel->findChild<QToolButton*>("outputViewMode")->isChecked(), !row.input);
    }
}

// Only "0" selects the source; an absent, out-of-range or unreadable value ends at the output. The
// "abc" case matters because Qt's number conversion returns 0 on failure, which would look like
// the source mode if the failure went unnoticed.
const ModeRow kModeRows[] = {
    {"NothingStored", nullptr, false}, {"Input", "0", true},         {"Output", "1", false},
    {"OutOfRange", "7", false},        {"NotANumber", "abc", false},
};

INSTANTIATE_TEST_SUITE_P(Settings, MediatorWiringPreviewModeTest, ::testing::ValuesIn(kModeRows),
                         [](const ::testing::TestParamInfo<ModeRow>& info) { return info.param.label; });

// A scrolling list and a spin box that are in the window when the Mediator is built, and a line edit to take the
// focus away from the spin box.
class MediatorWiringWheelTest : public MediatorWiringTest {
protected:
    // The widgets are created in the fixture's constructor, so they are already children of the
    // window when a test builds its Mediator.
    MediatorWiringWheelTest()
        : m_list(new QListWidget(&m_window)), m_spinBox(new QSpinBox(&m_window)), m_edit(new QLineEdit(&m_window)),
          m_combo(new QComboBox(&m_window))
    {
        // Two hundred rows in a list 100 pixels high leave plenty to scroll, so an unchanged
        // position cannot be put down to a lack of room.
        for (int i = 0; i < 200; ++i)
            m_list->addItem(QString::number(i));
        m_list->setGeometry(0, 0, 200, 100);
        // Starts from a policy other than the expected one, so the focus test can see that the
        // Mediator changed it.
        m_combo->setFocusPolicy(Qt::NoFocus);
    }

    void SetUp() override
    {
        // Keyboard focus goes to widgets of a visible, active window; without these two calls the
        // check in Focus would fail.
        m_window.show();
        QApplication::setActiveWindow(&m_window);
    }

    // Turns the wheel one notch down over the widget; answers how far the list scrolled.
    int TurnWheelOver(QWidget* widget)
    {
        const int before = m_list->verticalScrollBar()->value();
        // An angle delta of 120 is one notch of a common wheel, and the negative sign turns it
        // towards the user. That moves the scroll bar to a higher value, so a scrolled list gives
        // a positive difference.
        QWheelEvent wheel(QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
        return m_list->verticalScrollBar()->value() - before;
    }

    // The assertion needs a void function and, when it fails, leaves only this helper: the calling
    // test is marked failed but goes on.
    void Focus(QWidget* widget)
    {
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // The window is the parent of these four widgets and deletes them; the fixture only keeps
    // pointers.
    QListWidget* const m_list;
    QSpinBox* const m_spinBox;
    QLineEdit* const m_edit;
    QComboBox* const m_combo;
};

TEST_F(MediatorWiringWheelTest, SwallowsTheWheelOnlyWhileASpinBoxHasTheFocus)
{
    const Mediator mediator(m_window);

    // The case with the line edit comes first as a control: it proves that the list scrolls under
    // this event, so the zero below means the wheel was swallowed.
    Focus(m_edit);
    EXPECT_GT(TurnWheelOver(m_list->viewport()), 0);

    Focus(m_spinBox);
    const int value = m_spinBox->value();
    EXPECT_EQ(TurnWheelOver(m_list->viewport()), 0);
    // The wheel turned over the list must not end up in the focused spin box either, where it
    // would change a value unnoticed.
    EXPECT_EQ(m_spinBox->value(), value);
}

TEST_F(MediatorWiringWheelTest, GuardsNoWidgetMadeAfterIt)
{
    const Mediator mediator(m_window);
    auto* later = new QListWidget(&m_window);
    for (int i = 0; i < 200; ++i)
        later->addItem(QString::number(i));
    later->setGeometry(0, 0, 200, 100);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    later->show();

    // Puts the focus where a list present at construction would not scroll, so the movement below
    // shows that the later list is not covered.
    Focus(m_spinBox);
    QWheelEvent wheel(QPointF(10, 10), later->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(later->viewport(), &wheel);
    // A new list starts at 0, so there is no need to note the position beforehand.
    EXPECT_GT(later->verticalScrollBar()->value(), 0);
}

TEST_F(MediatorWiringWheelTest, GivesEveryComboBoxStrongFocus)
{
    const Mediator mediator(m_window);
    const QList<QComboBox*> boxes = m_window.findChildren<QComboBox*>();
    // The fixture adds one combo box itself; more than one proves that the window's own boxes are
    // covered as well.
    ASSERT_GT(boxes.size(), 1);
    for (QComboBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Strong focus accepts Tab and clicks but not the wheel, so scrolling past a box does not
        // give it the focus.
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
}

// A resources folder without presets: an installation that lost them.
class MediatorWiringMissingPresetsTest : public MediatorWiringTest {
protected:
    // The window is a member of the fixture and already exists at this point, so the override is
    // in force for building the Mediator but not for building the window.
    void SetUp() override
    {
        const std::string resources = Ordane::Testing::TemporaryDirectory() + "/no-presets";
        boost::filesystem::create_directories(resources);
        Ordane::Gui::SetPathToResourcesOverride(resources);
    }
    // Runs after a failed test too, so the folder without presets does not stay in force for the
    // tests that follow.
    void TearDown() override { Ordane::Gui::SetPathToResourcesOverride(""); }
};

TEST_F(MediatorWiringMissingPresetsTest, ShowsOneErrorAlertAndThrows)
{
    std::vector<std::string> alerts;
    // Has to be arranged before the construction below: the alert is modal and blocks the
    // constructor until something closes it.
    Ordane::Testing::AnswerModal<QMessageBox>([&alerts](QMessageBox* box) {
        alerts.push_back(box->text().toStdString());
        // Closing the box lets the constructor carry on to the point where it throws.
        box->done(QMessageBox::Ok);
    });

    EXPECT_THROW(Mediator mediator(m_window), Ordane::Core::IOException);

    // Comparing the whole list checks the number of recorded alerts along with the text.
    EXPECT_EQ(alerts, std::vector<std::string>{Strings::MissingPresetsFile()});
}

// The window keeps the preset storage and the engine beyond the Mediator; the capabilities manager runs on its own
// thread. Meant for the address-sanitizer run as much as for the plain one.
TEST_F(MediatorWiringTest, TeardownLeavesNothingThatReachesItsObjects)
{
    // Declared outside the block so that these references keep the storage and the transcoder
    // alive after the Mediator is gone.
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage;
    boost::shared_ptr<Transcoder> transcoder;
    {
        const Mediator mediator(m_window);
        storage = mediator.GetPresetStorage();
        transcoder = mediator.GetTranscoder();
    }

    // Starts after the teardown, so only errors from using the surviving objects are recorded.
    LogRecorder errors(google::GLOG_ERROR);
    // Adding and then deleting a preset changes the storage twice. A callback into the destroyed
    // Mediator that was still registered for such changes would run here. The deletion also keeps
    // the added preset from staying behind.
    const std::string id = storage->AddUserPreset(storage->GetPreset("mp4_h264_aac_720p"))->GetId();
    storage->DeleteUserPreset(id);
    TranscoderModel& model = transcoder->GetModel();
    // The file need not exist: adding and renaming the item is enough to change the model.
    const std::string uid = model.AddItem("/nonexistent/clip.mp4", "", "", nullptr, {}, {});
    model.SetDestinationFileNameForItem(uid, "renamed");
    // Delivers what the calls above may have queued, so late deliveries also happen before the log
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());
}

// The first capabilities computation is still queued, or running, when the Mediator goes.
TEST(MediatorWiringTeardownTest, DropsTheCapabilitiesStillQueuedAtTeardown)
{
    const Ordane::Testing::CoreCodecsScope codecs{{}};
    LogRecorder errors(google::GLOG_ERROR);
    // How far the computation has come at teardown depends on thread timing, so one round may meet
    // it queued and another running.
    for (int round = 0; round < 3; ++round) {
        // One Mediator per window, as in the program.
        MainForm window;
        { const Mediator mediator(window); }
        // The window is still alive here but the Mediator is not, so a result posted to this
        // thread before the teardown would be delivered now.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());
}

} // namespace
