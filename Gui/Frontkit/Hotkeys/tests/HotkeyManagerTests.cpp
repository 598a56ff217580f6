/*
 * Drives the hotkey manager as an event filter: synthetic key events are sent to a watched widget,
 * and the tests read which calls reach the listeners and which events still reach the widget.
 * Recording listeners and the widget share one log, so a single comparison checks both content and
 * order. An id must get a listener through AddAction before AddSequence can bind keys to it, and
 * binding writes to the log too, so tests often empty it before the step they examine. The last
 * group lets the manager create listeners itself from properties set on buttons and actions.
 */
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Hotkeys/HotkeyListener.h"
#include "Gui/Frontkit/Hotkeys/HotkeyManager.h"
#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Gui/Frontkit/Hotkeys/IHotkeyManager.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"
#include "tests/support/LogRecorder.h"

using Ordane::Core::Property;
using Ordane::Gui::HotkeyListener;
using Ordane::Gui::HotkeyManager;
using Ordane::Gui::IHotkeyListener;
using Ordane::Gui::IHotkeyManager;
using Ordane::Testing::LogRecorder;

namespace {

typedef std::vector<std::string> Log;
typedef boost::intrusive_ptr<IHotkeyListener> ListenerPtr;

// Writes every call into a log shared by the listeners of a test, as "<name> <call>".
class RecordingListener : public IHotkeyListener, public Ordane::RefCounted
{
public:
    // The log is held by reference, so no call may arrive after it is gone. The answer is what
    // Triggered, Pressed and Released return; false makes the listener decline them.
    RecordingListener(std::string name, Log& log, bool answer = true)
        : m_name(std::move(name)), m_log(log), m_answer(answer)
    {
    }

    bool Triggered() override { return Answer("Triggered"); }
    bool Pressed() override { return Answer("Pressed"); }
    bool Released() override { return Answer("Released"); }
    void HotkeyChanged(const std::string& oldList, const std::string& newList) override
    {
        Record("HotkeyChanged [" + oldList + "] [" + newList + "]");
    }
    void UpdateTooltip() override { Record("UpdateTooltip"); }

    // Runs inside every call, given the call's name, after it was logged.
    std::function<void(const std::string& call)> onCall;
    // Set when the listener is freed.
    bool* freed = nullptr;

protected:
    // Protected, so that a listener can be neither put on the stack nor deleted directly; only the
    // reference count frees it.
    ~RecordingListener() override
    {
        if (freed)
            *freed = true;
    }

private:
    // Logging comes first so that the entry survives a callback that throws. HotkeyChanged passes
    // its full text with both lists, the other calls just their name, which is why callbacks can
    // compare with "Triggered".
    void Record(const std::string& call)
    {
        m_log.push_back(m_name + " " + call);
        if (onCall)
            onCall(call);
    }
    // The callback runs before the answer is returned, so an exception from it replaces the
    // answer.
    bool Answer(const std::string& call)
    {
        Record(call);
        return m_answer;
    }

    const std::string m_name;
    Log& m_log;
    const bool m_answer;
};

// Keeps the concrete type, so that tests can reach onCall and freed; it converts to ListenerPtr
// when handed to the manager.
typedef boost::intrusive_ptr<RecordingListener> RecordingPtr;

// Gives the platform's primary key for a standard action, or an empty string if the platform has
// none.
std::string StandardKeyText(QKeySequence::StandardKey key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

// Returns a vector rather than a map, so that comparisons also see the order of the children and
// any duplicate names.
std::vector<std::pair<std::string, std::string>> Children(const Property& table)
{
    std::vector<std::pair<std::string, std::string>> children;
    for (std::size_t i = 0; i < table.Count(); ++i)
        children.emplace_back(table[i].GetName(), table[i].GetString());
    return children;
}

// A watched widget that logs the key events that reach it, as "press <key>", "repeat <key>" or "release <key>".
class KeyTarget : public QWidget
{
public:
    // Sits behind the manager's event filter, so an entry in the log means that the manager let
    // that event pass.
    explicit KeyTarget(Log& log) : m_log(log) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        Record(event->isAutoRepeat() ? "repeat " : "press ", *event);
    }
    // An auto-repeat release is logged like a real one, without a word of its own.
    void keyReleaseEvent(QKeyEvent* event) override { Record("release ", *event); }

private:
    void Record(const std::string& kind, const QKeyEvent& event)
    {
        // The combination joins key and modifiers, and toString gives portable text by default, so
        // Alt with A reads "Alt+A" on any platform.
        m_log.push_back(kind + QKeySequence(event.keyCombination()).toString().toStdString());
    }

    Log& m_log;
};

// sendEvent runs the event filters and the handler before it returns, so the event can live on the
// stack and the log is complete right afterwards. The widget needs neither focus nor to be shown.
void SendKey(QWidget& target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

void Press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendKey(target, QEvent::KeyPress, key, modifiers);
}

// A held key shows up as further press events that differ from the first only in the auto-repeat
// flag.
void Repeat(QWidget& target, Qt::Key key)
{
    SendKey(target, QEvent::KeyPress, key, Qt::NoModifier, true);
}

void Release(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendKey(target, QEvent::KeyRelease, key, modifiers);
}

// A manager watching one widget; the listeners and the widget log into the same list, in the order of events.
class HotkeyManagerTests : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order: the widget, then the manager with its listeners,
    // then the log they refer to. Keep the log declared first.
    HotkeyManagerTests() : target(log) { target.installEventFilter(&manager); }

    // The name serves both as prefix in the log and as the action's display name. If the caller
    // drops the returned pointer, the manager holds the only reference.
    RecordingPtr AddListener(const std::string& actionId, const std::string& name, bool answer = true)
    {
        const RecordingPtr listener(new RecordingListener(name, log, answer));
        manager.AddAction(actionId, listener, name);
        return listener;
    }

    // Swapping empties the log in the same step. Called after the setup, it keeps the
    // HotkeyChanged entries of AddSequence out of the comparison.
    Log TakeLog()
    {
        Log taken;
        taken.swap(log);
        return taken;
    }

    Log log;
    HotkeyManager manager{nullptr};
    KeyTarget target;
};

TEST_F(HotkeyManagerTests, IsAnInterfaceToQtWithoutSignalsOrSlots)
{
    EXPECT_EQ(&manager, qobject_cast<IHotkeyManager*>(&manager));
    EXPECT_STREQ("Ordane::Gui::HotkeyManager", manager.metaObject()->className());
    // methodCount includes inherited methods, so equal counts mean that the class adds no signal,
    // slot or invokable method of its own.
    EXPECT_EQ(QObject::staticMetaObject.methodCount(), manager.metaObject()->methodCount());
    EXPECT_EQ(nullptr, manager.parent());
}

// Keys are kept in text order, not in the order given: "Space;Alt+Enter" and later "Esc" end up as
// "Alt+Enter;Esc;Space". A call that binds two keys sends one notification to each listener of
// that action, with the full list before and after it; the listener of the other id hears nothing.
TEST_F(HotkeyManagerTests, AddSequenceBindsInKeyTextOrderAndTellsTheListenersNewestFirst)
{
    AddListener("FullScreen", "older");
    AddListener("FullScreen", "newer");
    AddListener("PlayPause", "other");

    EXPECT_TRUE(manager.AddSequence("FullScreen", "Space;Alt+Enter"));
    EXPECT_TRUE(manager.AddSequence("FullScreen", "Esc"));

    EXPECT_EQ("Alt+Enter;Esc;Space", manager.GetSequencesAsString("FullScreen"));
    EXPECT_EQ((std::list<std::string>{"Alt+Enter", "Esc", "Space"}), manager.GetSequences("FullScreen"));
    EXPECT_EQ((Log{"newer HotkeyChanged [] [Alt+Enter;Space]", "older HotkeyChanged [] [Alt+Enter;Space]",
                   "newer HotkeyChanged [Alt+Enter;Space] [Alt+Enter;Esc;Space]",
                   "older HotkeyChanged [Alt+Enter;Space] [Alt+Enter;Esc;Space]"}),
              log);
}

// A refused AddSequence leaves nothing behind: Space reaches the widget, and the same call works
// once a listener exists.
TEST_F(HotkeyManagerTests, AnActionWithoutListenersIsUnknownToEveryOperation)
{
    EXPECT_FALSE(manager.AddSequence("PlayPause", "Space"));
    EXPECT_FALSE(manager.ResetAction("PlayPause"));
    EXPECT_FALSE(manager.RemoveAction("PlayPause"));
    EXPECT_TRUE(manager.GetSequences("PlayPause").empty());
    EXPECT_EQ("", manager.GetSequencesAsString("PlayPause"));
    EXPECT_EQ("", manager.GetActionName("PlayPause"));
    EXPECT_EQ(0u, manager.GetHotkeys().Count());
    Press(target, Qt::Key_Space);
    EXPECT_EQ((Log{"press Space"}), TakeLog()) << "nothing was bound";

    AddListener("PlayPause", "play");
    EXPECT_TRUE(manager.AddSequence("PlayPause", "Space"));
    EXPECT_EQ("Space", manager.GetSequencesAsString("PlayPause"));
    EXPECT_EQ("play", manager.GetActionName("PlayPause"));
}

// A key belongs to one action at a time. Binding Space to the second action leaves "P" to the
// first, and only the listeners of the action that gains the key are told.
TEST_F(HotkeyManagerTests, AKeyBoundToAnotherActionMovesWithoutAWordToTheFirst)
{
    AddListener("PlayPause", "play");
    AddListener("Pause", "pause");
    manager.AddSequence("PlayPause", "P;Space");
    TakeLog();

    manager.AddSequence("Pause", "Space");

    EXPECT_EQ("P", manager.GetSequencesAsString("PlayPause"));
    EXPECT_EQ("Space", manager.GetSequencesAsString("Pause"));
    EXPECT_EQ((Log{"pause HotkeyChanged [] [Space]"}), log);
}

// The result says whether the action is known, not whether a key was bound. The listeners get the
// same list as old and new, which lets one that was added late learn the keys its id already has.
TEST_F(HotkeyManagerTests, AnEmptyOrUnreadableListBindsNothingButStillTellsTheListeners)
{
    AddListener("PlayPause", "play");
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    EXPECT_TRUE(manager.AddSequence("PlayPause", ""));
    EXPECT_TRUE(manager.AddSequence("PlayPause", "NoSuchKey;;"));

    EXPECT_EQ("Space", manager.GetSequencesAsString("PlayPause"));
    EXPECT_EQ((Log{"play HotkeyChanged [Space] [Space]", "play HotkeyChanged [Space] [Space]"}), log);
}

// A list entry may name a standard key with a leading ampersand. The expected text is asked from
// Qt because these keys differ between platforms.
TEST_F(HotkeyManagerTests, NamedStandardKeysBindThePlatformsKeys)
{
    const std::pair<const char*, QKeySequence::StandardKey> cases[] = {
        {"&Undo", QKeySequence::Undo}, {"&Redo", QKeySequence::Redo}, {"&Delete", QKeySequence::Delete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A fresh manager for each case, as keys added to one action would pile up.
        HotkeyManager standard(nullptr);
        standard.AddAction("Edit", new RecordingListener("edit", log), "Edit");
        standard.AddSequence("Edit", c.first);
        // Without this check a platform lacking the key would compare two empty strings and pass.
        ASSERT_FALSE(StandardKeyText(c.second).empty());
        EXPECT_EQ(StandardKeyText(c.second), standard.GetSequencesAsString("Edit"));
    }
}

// The result is false only when the text holds no readable key. A readable key that nobody holds
// gives true, but no listener is called because no list changed.
TEST_F(HotkeyManagerTests, RemoveSequenceUnbindsOneKeyFromWhicheverActionHoldsIt)
{
    AddListener("FullScreen", "full");
    manager.AddSequence("FullScreen", "Alt+Enter;Space");
    TakeLog();

    EXPECT_FALSE(manager.RemoveSequence(""));
    EXPECT_FALSE(manager.RemoveSequence("NoSuchKey"));
    EXPECT_TRUE(manager.RemoveSequence("Esc")) << "an unbound key";
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(manager.RemoveSequence("Space"));

    EXPECT_EQ("Alt+Enter", manager.GetSequencesAsString("FullScreen"));
    EXPECT_EQ((Log{"full HotkeyChanged [Alt+Enter;Space] [Alt+Enter]"}), log);
}

// The listener is told once, with the whole old list and an empty new one, not once for each key.
TEST_F(HotkeyManagerTests, ResetActionUnbindsOnlyThatActionsKeys)
{
    AddListener("FullScreen", "full");
    AddListener("PlayPause", "play");
    manager.AddSequence("FullScreen", "Alt+Enter;F");
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    EXPECT_TRUE(manager.ResetAction("FullScreen"));

    EXPECT_EQ("", manager.GetSequencesAsString("FullScreen"));
    EXPECT_EQ("Space", manager.GetSequencesAsString("PlayPause"));
    EXPECT_EQ((Log{"full HotkeyChanged [Alt+Enter;F] []"}), log);
}

// Removing an action drops its listeners but not its bindings. Space is still swallowed, although
// nobody hears it, while the lookups by id and the table behave as if the id were unknown.
TEST_F(HotkeyManagerTests, RemovedActionsKeysStayBoundAndAreStillConsumed)
{
    bool freed = false;
    {
        // The inner scope ends the test's own reference, so that the manager's is the last one.
        const RecordingPtr listener = AddListener("PlayPause", "play");
        listener->freed = &freed;
    }
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    EXPECT_TRUE(manager.RemoveAction("PlayPause"));
    EXPECT_TRUE(freed) << "the manager held the last reference";

    EXPECT_EQ("", manager.GetSequencesAsString("PlayPause"));
    EXPECT_FALSE(manager.ResetAction("PlayPause"));
    EXPECT_EQ(0u, manager.GetHotkeys().Count());
    Press(target, Qt::Key_Space);
    Release(target, Qt::Key_Space);
    // The streamed part is evaluated only when the check fails, and then the log has a first entry
    // to show.
    EXPECT_TRUE(log.empty()) << log.front();

    // A new listener under the id finds the old keys.
    AddListener("PlayPause", "play again");
    EXPECT_EQ("Space", manager.GetSequencesAsString("PlayPause"));
}

// Registering the same listener twice is not merged: it counts 3 references, one here and two in
// the manager, and gets every HotkeyChanged twice. The name of the later call replaces the earlier
// one, and a null listener is refused with an exception.
TEST_F(HotkeyManagerTests, AddActionKeepsEveryListenerAndTheLatestName)
{
    const RecordingPtr twice(new RecordingListener("twice", log));
    manager.AddAction("PlayPause", twice, "Play");
    manager.AddAction("PlayPause", twice, "Play/Pause");
    EXPECT_TRUE(log.empty()) << "adding calls nothing on the listener";
    EXPECT_EQ(3, twice->GetRefCount());

    manager.AddSequence("PlayPause", "Space");

    EXPECT_EQ("Play/Pause", manager.GetActionName("PlayPause"));
    EXPECT_EQ((Log{"twice HotkeyChanged [] [Space]", "twice HotkeyChanged [] [Space]"}), log);
    EXPECT_THROW(manager.AddAction("PlayPause", ListenerPtr(), "Play"), std::invalid_argument);
}

// The texts hold characters from several scripts, so a conversion through a narrower encoding than
// UTF-8 would lose some of them.
TEST_F(HotkeyManagerTests, IdsAndNamesKeepTheirUtf8)
{
    const std::string id = "Воспроизведение";
    const std::string name = "Lecture/Pause — ▶";
    AddListener(id, name);
    manager.AddSequence(id, "Space");

    EXPECT_EQ(name, manager.GetActionName(id));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{id, "Space"}}), Children(manager.GetHotkeys()));
}

// Two listeners under one id still make one child, an action without keys appears with an empty
// value, and the order is that of the ids, not of the AddAction calls.
TEST_F(HotkeyManagerTests, GetHotkeysHasOneChildPerActionInIdOrder)
{
    AddListener("PlayPause", "play");
    AddListener("ExitFullscreen", "exit");
    AddListener("ExitFullscreen", "exit again");
    AddListener("NextFrame", "next");
    manager.AddSequence("PlayPause", "Space;P");
    manager.AddSequence("ExitFullscreen", "Esc");

    const Property table = manager.GetHotkeys();

    EXPECT_EQ("Hotkeys", table.GetName());
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"ExitFullscreen", "Esc"}, {"NextFrame", ""}, {"PlayPause", "P;Space"}}),
              Children(table));
}

TEST_F(HotkeyManagerTests, SetHotkeysAppliesTheChildrenInOrder)
{
    // The table is a list of pairs because the order of its children matters: they are applied one
    // after the other.
    struct Case {
        const char* name;
        bool append;
        std::vector<std::pair<std::string, std::string>> table;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // Every case starts with P on PlayPause and F on FullScreen. Replacing swaps P for "K;Space",
    // appending gives "K;P", and an action missing from the table keeps its keys. An empty value
    // is no way to unbind. In the takeover case PlayPause first trades P for Space, then
    // FullScreen trades F for "Alt+Enter;Space", which leaves PlayPause with nothing.
    const Case cases[] = {
        {"replacing", false, {{"PlayPause", "K;Space"}}, {{"FullScreen", "F"}, {"PlayPause", "K;Space"}}},
        {"appending", true, {{"PlayPause", "K"}}, {{"FullScreen", "F"}, {"PlayPause", "K;P"}}},
        {"an empty value leaves the action alone", false, {{"PlayPause", ""}},
         {{"FullScreen", "F"}, {"PlayPause", "P"}}},
        {"an unknown action is passed over", false, {{"Unknown", "K"}, {"", "L"}},
         {{"FullScreen", "F"}, {"PlayPause", "P"}}},
        {"a later child takes a key over", false, {{"PlayPause", "Space"}, {"FullScreen", "Alt+Enter;Space"}},
         {{"FullScreen", "Alt+Enter;Space"}, {"PlayPause", ""}}},
        {"an empty table changes nothing", false, {}, {{"FullScreen", "F"}, {"PlayPause", "P"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyManager tables(nullptr);
        tables.AddAction("PlayPause", new RecordingListener("play", log), "Play/Pause");
        tables.AddAction("FullScreen", new RecordingListener("full", log), "Full screen");
        tables.AddSequence("PlayPause", "P");
        tables.AddSequence("FullScreen", "F");
        // The name of the root plays no part; only the children are read.
        Property table("any name");
        for (const auto& child : c.table)
            table.CreateChildT(child.first, child.second);

        tables.SetHotkeys(table, c.append);

        EXPECT_EQ(c.expected, Children(tables.GetHotkeys()));
    }
}

// The table stores the resolved key, not the "&Undo" it was made from, so the copy receives plain
// key text.
TEST_F(HotkeyManagerTests, TheTableOfOneManagerRebuildsTheBindingsInAnother)
{
    AddListener("PlayPause", "play");
    AddListener("FullScreen", "full");
    AddListener("NextFrame", "next");
    manager.AddSequence("PlayPause", "Space;&Undo");
    manager.AddSequence("FullScreen", "Alt+Enter;F");

    HotkeyManager copy(nullptr);
    for (const char* id : {"PlayPause", "FullScreen", "NextFrame"})
        copy.AddAction(id, new RecordingListener(id, log), id);
    // P is not in the source table, so it has to disappear when the copy is filled without
    // appending.
    copy.AddSequence("PlayPause", "P");

    copy.SetHotkeys(manager.GetHotkeys(), false);

    EXPECT_EQ(manager.GetHotkeys(), copy.GetHotkeys());
    EXPECT_EQ(StandardKeyText(QKeySequence::Undo) + ";Space", copy.GetSequencesAsString("PlayPause"));
}

// The first press gives Pressed and Triggered and is swallowed. Each repeat gives Triggered alone
// and also goes on to the widget. The auto-repeat release passes through without ending the hold,
// and only the real release gives Released.
TEST_F(HotkeyManagerTests, ABoundKeyHeldDownPressesTriggersOnEveryRepeatAndReleases)
{
    AddListener("PlayPause", "play");
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    Press(target, Qt::Key_Space);
    Repeat(target, Qt::Key_Space);
    SendKey(target, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true);
    Repeat(target, Qt::Key_Space);
    Release(target, Qt::Key_Space);

    EXPECT_EQ((Log{"play Pressed", "play Triggered", "play Triggered", "repeat Space", "release Space",
                   "play Triggered", "repeat Space", "play Released"}),
              log);
}

// Return is read as Enter and the keypad modifier is ignored, so "Alt+Enter" covers both Enter
// keys. Press and release have to be read the same way, or the release would not match the held
// key.
TEST_F(HotkeyManagerTests, ReturnAndKeypadKeysReadAsTheMainKeyboards)
{
    AddListener("FullScreen", "full");
    AddListener("Five", "five");
    manager.AddSequence("FullScreen", "Alt+Enter");
    manager.AddSequence("Five", "5");
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* action;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::AltModifier, "full"},
        {"keypad Enter", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, "full"},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "five"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeLog();
        Press(target, c.key, c.modifiers);
        Release(target, c.key, c.modifiers);
        const std::string action = c.action;
        EXPECT_EQ((Log{action + " Pressed", action + " Triggered", action + " Released"}), log);
    }
}

// One key is held at a time, and an event for a different key ends the hold. A releases Space and
// then reaches the widget as an unbound key; pressing Space again counts as a first press.
// Releasing Space while Right is held ends the hold on Right, so both release events find no
// matching held key and go on to the widget.
TEST_F(HotkeyManagerTests, AnotherKeyWhileOneIsHeldReleasesTheHeldOneFirst)
{
    AddListener("PlayPause", "play");
    AddListener("NextFrame", "next");
    manager.AddSequence("PlayPause", "Space");
    manager.AddSequence("NextFrame", "Right");
    TakeLog();

    Press(target, Qt::Key_Space);
    Press(target, Qt::Key_A);
    Press(target, Qt::Key_Space);
    Press(target, Qt::Key_Right);
    Release(target, Qt::Key_Space);
    Release(target, Qt::Key_Right);

    EXPECT_EQ((Log{"play Pressed", "play Triggered", "play Released", "press A", "play Pressed",
                   "play Triggered", "play Released", "next Pressed", "next Triggered", "next Released",
                   "release Space", "release Right"}),
              log);
}

// Disabling does not hand the keys back to the widget: even A, which is bound to nothing, is
// swallowed. The bindings survive and work again after Enable(true).
TEST_F(HotkeyManagerTests, ADisabledManagerSwallowsEveryKeyEvent)
{
    AddListener("PlayPause", "play");
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    manager.Enable(false);
    Press(target, Qt::Key_Space);
    Release(target, Qt::Key_Space);
    Press(target, Qt::Key_A);
    Release(target, Qt::Key_A);
    EXPECT_TRUE(log.empty()) << log.front();

    manager.Enable(true);
    Press(target, Qt::Key_A);
    Press(target, Qt::Key_Space);
    EXPECT_EQ((Log{"press A", "play Pressed", "play Triggered"}), log);
}

// Pressed and Triggered each walk the listeners from the start. The newest declines both times,
// the next one answers true, and the oldest is never asked.
TEST_F(HotkeyManagerTests, ListenersAreAskedNewestFirstUntilOneHandlesTheCall)
{
    AddListener("PlayPause", "oldest");
    AddListener("PlayPause", "handling");
    AddListener("PlayPause", "declining", false);
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    Press(target, Qt::Key_Space);

    EXPECT_EQ((Log{"declining Pressed", "handling Pressed", "declining Triggered", "handling Triggered"}), log);
}

// A binding alone decides that the press and the release are swallowed; neither shows up in the
// widget's entries, although nobody handled the calls.
TEST_F(HotkeyManagerTests, TheKeyIsConsumedWhateverTheListenersAnswer)
{
    AddListener("PlayPause", "declining", false);
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    Press(target, Qt::Key_Space);
    Release(target, Qt::Key_Space);

    EXPECT_EQ((Log{"declining Pressed", "declining Triggered", "declining Released"}), log);
}

// The plain listener answers true to each call, so the older one stays silent. Press and repeat
// make two triggers, and the repeat is also passed on to the widget.
TEST_F(HotkeyManagerTests, APlainListenerHandlesEveryCallBeforeOlderListeners)
{
    AddListener("ExitFullscreen", "older");
    const boost::intrusive_ptr<HotkeyListener> exit(new HotkeyListener);
    manager.AddAction("ExitFullscreen", exit, "Exit fullscreen");
    manager.AddSequence("ExitFullscreen", "Esc");
    QSignalSpy triggered(exit.get(), &HotkeyListener::triggered);
    TakeLog();

    Press(target, Qt::Key_Escape);
    Repeat(target, Qt::Key_Escape);
    Release(target, Qt::Key_Escape);

    EXPECT_EQ(2, triggered.count());
    EXPECT_EQ((Log{"repeat Esc"}), log);
}

// The manager has to walk its own copy of the listeners. Removing the action in the middle of
// Triggered neither frees the running listener nor skips the older one, and the last reference
// goes only after the walk.
TEST_F(HotkeyManagerTests, AListenerMayRemoveItsOwnActionWhileItIsCalled)
{
    bool freed = false;
    AddListener("PlayPause", "older", false);
    {
        // Declines, so that the walk goes on to the older listener after the removal. The scope
        // drops the test's own pointer, leaving the manager in charge of the lifetime.
        const RecordingPtr removing = AddListener("PlayPause", "removing", false);
        removing->freed = &freed;
        removing->onCall = [this, &freed](const std::string& call) {
            if (call != "Triggered")
                return;
            manager.RemoveAction("PlayPause");
            EXPECT_FALSE(freed) << "freed during its own call";
        };
    }
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    Press(target, Qt::Key_Space);

    EXPECT_TRUE(freed);
    EXPECT_EQ((Log{"removing Pressed", "older Pressed", "removing Triggered", "older Triggered"}), log);
}

// The release arrives while Space is bound to nothing, and the hold must not outlast it: the next
// press has to start again with Pressed.
TEST_F(HotkeyManagerTests, AKeyUnboundWhileHeldCountsAsFirstPressOnceBoundAgain)
{
    AddListener("PlayPause", "play");
    manager.AddSequence("PlayPause", "Space");
    Press(target, Qt::Key_Space);
    manager.RemoveSequence("Space");
    Release(target, Qt::Key_Space);
    manager.AddSequence("PlayPause", "Space");
    TakeLog();

    Press(target, Qt::Key_Space);
    Release(target, Qt::Key_Space);

    EXPECT_EQ((Log{"play Pressed", "play Triggered", "play Released"}), log);
}

// The manager catches the exception, so it does not travel through Qt's event delivery. The press
// then reaches the widget, unlike one whose listeners merely decline, and one error with the
// exception's text is logged.
TEST_F(HotkeyManagerTests, AFailingListenerIsLoggedAndTheKeyGoesOn)
{
    const RecordingPtr failing = AddListener("PlayPause", "failing");
    failing->onCall = [](const std::string& call) {
        if (call == "Triggered")
            throw std::runtime_error("the player is gone");
    };
    manager.AddSequence("PlayPause", "Space");
    TakeLog();
    // Created after the setup, so that it counts just the errors of the key press.
    LogRecorder errors(google::GLOG_ERROR);

    Press(target, Qt::Key_Space);

    EXPECT_EQ((Log{"failing Pressed", "failing Triggered", "press Space"}), log);
    const std::vector<std::string> messages = errors.Messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages.front().find("the player is gone")) << messages.front();
}

// The filter only schedules the refresh, which runs with the posted events. Actions are visited in
// id order, and a listener registered twice is refreshed twice.
TEST_F(HotkeyManagerTests, ALanguageChangeRefreshesEachListenerOnceTheEventLoopRuns)
{
    const RecordingPtr twice = AddListener("PlayPause", "twice");
    manager.AddAction("PlayPause", twice, "Play/Pause");
    AddListener("ExitFullscreen", "exit");
    QEvent languageChange(QEvent::LanguageChange);

    QCoreApplication::sendEvent(&target, &languageChange);
    EXPECT_TRUE(log.empty()) << "not before the widgets have retranslated";
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ((Log{"exit UpdateTooltip", "twice UpdateTooltip", "twice UpdateTooltip"}), log);
}

// The refresh works on the listeners collected beforehand: "b" is still called although "a" has
// just removed its action.
TEST_F(HotkeyManagerTests, AListenerMayRemoveAnotherActionWhileTooltipsAreRefreshed)
{
    const RecordingPtr first = AddListener("A", "a");
    AddListener("B", "b");
    first->onCall = [this](const std::string& call) {
        if (call == "UpdateTooltip")
            manager.RemoveAction("B");
    };
    // This event type starts the refresh at once, so no posted events need to be delivered here.
    QEvent refresh(static_cast<QEvent::Type>(1042));

    QCoreApplication::sendEvent(&target, &refresh);

    EXPECT_EQ((Log{"a UpdateTooltip", "b UpdateTooltip"}), log);
}

TEST_F(HotkeyManagerTests, DestructionReleasesEveryListener)
{
    bool freed = false;
    {
        HotkeyManager owner(nullptr);
        // Declared after the manager and so dropped before it, which leaves the manager with the
        // last reference.
        const RecordingPtr listener(new RecordingListener("play", log));
        listener->freed = &freed;
        owner.AddAction("PlayPause", listener, "Play/Pause");
    }
    EXPECT_TRUE(freed);
}

// A button whose retranslation resets its tooltip, as a form's retranslateUi does.
class RetranslatedButton : public QPushButton
{
public:
    RetranslatedButton(const QString& tooltip, QWidget* parent) : QPushButton(parent), m_tooltip(tooltip)
    {
        setToolTip(tooltip);
    }

protected:
    // Setting the original text wipes a key suffix, which the manager then has to have put back.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setToolTip(m_tooltip);
        QPushButton::changeEvent(event);
    }

private:
    const QString m_tooltip;
};

// Tooltips use the native key text, while the manager's lists and tables use the portable one.
QString Native(const char* keyText)
{
    return QKeySequence::fromString(keyText, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

// A window marked as the forms mark theirs.
class MarkedWindow : public QWidget
{
public:
    // The children have the window as parent, which deletes them. Button and action of the same id
    // carry different names, which shows whose name is kept.
    MarkedWindow()
        : play(new RetranslatedButton("Play", this)), fullScreenButton(new QPushButton(this)),
          unmarked(new QPushButton(this)), fullScreen(new QAction(this)), nextFrame(new QAction(this))
    {
        Mark(play, "PlayPause", "Space", "Play/Pause");
        // No key of its own: it gets what its id has.
        Mark(fullScreenButton, "GoFullscreen", "", "Go FullScreen");
        fullScreenButton->setToolTip("Fullscreen");
        Mark(fullScreen, "GoFullscreen", "Alt+Enter;F", "FullScreen");
        Mark(nextFrame, "NextFrame", "", "Next frame");
        // Has a key but no action id, so it must get no listener and N must not show up in the
        // table.
        unmarked->setProperty("hotkey", "N");
    }

    RetranslatedButton* play;
    QPushButton* fullScreenButton;
    QPushButton* unmarked;
    QAction* fullScreen;
    QAction* nextFrame;

private:
    // These are dynamic properties, looked up by name at run time, so a misspelled name would go
    // unnoticed by the compiler.
    static void Mark(QObject* object, const char* actionId, const char* hotkey, const char* name)
    {
        object->setProperty("actionId", actionId);
        object->setProperty("hotkey", hotkey);
        object->setProperty("name", name);
    }
};

// The button for GoFullscreen is registered first and without keys. The action then binds
// "Alt+Enter;F" to the shared id, which tells both listeners, so the button's tooltip shows keys
// it never named.
TEST(HotkeyManagerMarkedWidgetTests, MarkedButtonsAndActionsGetListenersWithTheirKeys)
{
    MarkedWindow window;
    HotkeyManager manager(nullptr);
    window.installEventFilter(&manager);

    manager.InitHotkeysFromQWidget(&window);

    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"GoFullscreen", "Alt+Enter;F"}, {"NextFrame", ""}, {"PlayPause", "Space"}}),
              Children(manager.GetHotkeys()));
    EXPECT_EQ("FullScreen", manager.GetActionName("GoFullscreen")) << "actions are visited after buttons";
    EXPECT_EQ("Play (" + Native("Space") + ")", window.play->toolTip());
    EXPECT_EQ("Fullscreen (" + Native("Alt+Enter") + "; " + Native("F") + ")", window.fullScreenButton->toolTip())
        << "told when the action of the same id bound its keys";
    EXPECT_EQ((QList<QKeySequence>{QKeySequence("Alt+Enter"), QKeySequence("F")}), window.fullScreen->shortcuts());

    QSignalSpy clicked(window.play, &QPushButton::clicked);
    QSignalSpy triggered(window.fullScreen, &QAction::triggered);
    Press(window, Qt::Key_Space);
    Release(window, Qt::Key_Space);
    // Return with Alt reads as Alt+Enter. The action's listener is the newer one of the two and is
    // asked first for Triggered, so the action fires.
    Press(window, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(1, clicked.count());
    EXPECT_EQ(1, triggered.count());
}

// The key is bound before the search, and the action's own hotkey property is empty. Its listener
// must still learn "Right" from the id it joins.
TEST(HotkeyManagerMarkedWidgetTests, AnObjectWithoutAKeyOfItsOwnGetsTheKeysItsIdHas)
{
    MarkedWindow window;
    HotkeyManager manager(nullptr);
    Log log;
    manager.AddAction("NextFrame", new RecordingListener("next", log), "Next frame");
    manager.AddSequence("NextFrame", "Right");

    manager.InitHotkeysFromQWidget(&window);

    EXPECT_EQ(QKeySequence("Right"), window.nextFrame->shortcut());
}

// The second search adds a second listener for each marked object. The tooltip suffix is replaced
// rather than doubled, and since the newer listener answers true, the older one does not click
// again.
TEST(HotkeyManagerMarkedWidgetTests, AWindowSearchedAgainKeepsOneKeySuffixAndOneClick)
{
    MarkedWindow window;
    HotkeyManager manager(nullptr);
    manager.InitHotkeysFromQWidget(&window);
    manager.InitHotkeysFromQWidget(&window);

    EXPECT_EQ("Play (" + Native("Space") + ")", window.play->toolTip());
    QSignalSpy clicked(window.play, &QPushButton::clicked);
    window.installEventFilter(&manager);
    Press(window, Qt::Key_Space);
    EXPECT_EQ(1, clicked.count()) << "the newer listener handles the trigger";
}

TEST(HotkeyManagerMarkedWidgetTests, AButtonGetsItsKeysBackAfterItsRetranslation)
{
    MarkedWindow window;
    HotkeyManager manager(nullptr);
    manager.InitHotkeysFromQWidget(&window);
    // Installed on the button itself, because the event below is sent to the button and not to the
    // window.
    window.play->installEventFilter(&manager);
    QEvent languageChange(QEvent::LanguageChange);

    // The filter sees the event before the button does, so keys put back at that moment would be
    // wiped by the button's own changeEvent. That is why the tooltip is bare here and complete
    // once the posted refresh has run.
    QCoreApplication::sendEvent(window.play, &languageChange);
    EXPECT_EQ("Play", window.play->toolTip());
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ("Play (" + Native("Space") + ")", window.play->toolTip());
}

TEST(HotkeyManagerMarkedWidgetTests, NoRootIsRefused)
{
    HotkeyManager manager(nullptr);
    EXPECT_THROW(manager.InitHotkeysFromQWidget(nullptr), std::invalid_argument);
}

} // namespace
