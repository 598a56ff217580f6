/*
 * Exercises the three listener kinds directly, with no manager in between: one turns calls into Qt
 * signals, one drives a QPushButton and one drives a QAction. A typical test builds the target,
 * wraps a new listener in an intrusive pointer, calls the interface methods by hand and reads the
 * effect from the target's signals, tooltip or shortcuts. Stack targets are declared before their
 * listener, so the listener goes first; a separate test covers the opposite order. Key lists are
 * strings with semicolons between the keys.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Hotkeys/HotkeyListener.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQAction.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQButton.h"
#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"

using Ordane::Gui::HotkeyListener;
using Ordane::Gui::HotkeyListenerQAction;
using Ordane::Gui::HotkeyListenerQButton;
using Ordane::Gui::IHotkeyListener;

namespace {

// The count lives in the listener itself, so the pointer can be built from a raw new, and dropping
// the last one frees the object. Listeners therefore belong on the heap.
typedef boost::intrusive_ptr<IHotkeyListener> ListenerPtr;

// Tooltips show keys the way the platform writes them, for example with modifier symbols on macOS,
// so the expected text is converted as well instead of being written out as a literal.
QString Native(const char* keyText)
{
    return QKeySequence::fromString(keyText, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

// Records the button's own signals in order, with the checked state at the time of a click.
class ButtonSignalLog
{
public:
    // The lambdas capture this, so they are tied to m_context as receiver: Qt drops the
    // connections when either the button or the context dies.
    explicit ButtonSignalLog(QPushButton& button)
    {
        QObject::connect(&button, &QPushButton::pressed, &m_context, [this] { entries << "pressed"; });
        QObject::connect(&button, &QPushButton::released, &m_context, [this] { entries << "released"; });
        QObject::connect(&button, &QPushButton::clicked, &m_context, [this, &button] {
            entries << (button.isChecked() ? "clicked while on" : "clicked while off");
        });
    }

    // Has to stay declared above m_context: members are destroyed in reverse order, so the list is
    // still alive when the connections end.
    QStringList entries;

private:
    // Destroyed first, taking the connections with it.
    QObject m_context;
};

TEST(HotkeyListenerTests, EveryKindAnswersQtAsAHotkeyListenerAndIsFreedWithItsLastReference)
{
    QAction action(nullptr);
    QPushButton button;
    // The raw pointers own nothing. A new listener has no reference yet, and the pointer made
    // inside the loop is what frees it.
    const std::vector<QObject*> listeners = {new HotkeyListener, new HotkeyListenerQAction(&action),
                                             new HotkeyListenerQButton(&button)};
    for (QObject* object : listeners) {
        SCOPED_TRACE(object->metaObject()->className());
        // qobject_cast finds an interface only if the class announces it to Qt's meta-object
        // system, which plain inheritance would not do.
        IHotkeyListener* listener = qobject_cast<IHotkeyListener*>(object);
        ASSERT_NE(nullptr, listener);
        // A parent would delete the listener on its own account, independently of the reference
        // count.
        EXPECT_EQ(nullptr, object->parent());
        // QPointer turns null when its object is destroyed, so the freeing can be seen without
        // touching freed memory.
        QPointer<QObject> alive(object);
        {
            ListenerPtr first(listener);
            EXPECT_EQ(1, listener->GetRefCount()) << "the first pointer takes the first reference";
            ListenerPtr second = first;
            EXPECT_EQ(2, listener->GetRefCount());
        }
        EXPECT_TRUE(alive.isNull());
    }
}

TEST(HotkeyListenerTests, PlainListenerTurnsEachCallIntoItsSignalAndHandlesIt)
{
    const boost::intrusive_ptr<HotkeyListener> listener(new HotkeyListener);
    QStringList log;
    QObject::connect(listener.get(), &HotkeyListener::pressed, [&log] { log << "pressed"; });
    QObject::connect(listener.get(), &HotkeyListener::triggered, [&log] { log << "triggered"; });
    QObject::connect(listener.get(), &HotkeyListener::released, [&log] { log << "released"; });

    // Triggered is called twice to show that repeated triggers are passed on one by one and not
    // merged.
    EXPECT_TRUE(listener->Pressed());
    EXPECT_TRUE(listener->Triggered());
    EXPECT_TRUE(listener->Triggered());
    EXPECT_TRUE(listener->Released());
    // These two calls emit none of the three signals: the log below still holds only four entries.
    listener->HotkeyChanged("", "Space");
    listener->UpdateTooltip();

    EXPECT_EQ((QStringList{"pressed", "triggered", "triggered", "released"}), log);
}

TEST(HotkeyListenerTests, ButtonListenerMakesTheEnabledButtonReportWithoutLookingPressed)
{
    QPushButton button;
    const ListenerPtr listener(new HotkeyListenerQButton(&button));
    const ButtonSignalLog log(button);

    // The pressed signal goes out, yet the button's down state stays false, so code that listens
    // to the button reacts while its look does not change.
    EXPECT_TRUE(listener->Pressed());
    EXPECT_FALSE(button.isDown());
    EXPECT_TRUE(listener->Triggered());
    EXPECT_TRUE(listener->Released());

    EXPECT_EQ((QStringList{"pressed", "clicked while off", "released"}), log.entries);
    EXPECT_FALSE(button.isChecked()) << "a button that is not checkable is not toggled";
}

TEST(HotkeyListenerTests, ButtonListenerOnADisabledButtonAnswersFalseAndEmitsNothing)
{
    QPushButton button;
    // Checkable, so that a toggle without a signal would still show up in the last check.
    button.setCheckable(true);
    button.setEnabled(false);
    const ListenerPtr listener(new HotkeyListenerQButton(&button));
    const ButtonSignalLog log(button);

    EXPECT_FALSE(listener->Pressed());
    EXPECT_FALSE(listener->Triggered());
    EXPECT_FALSE(listener->Released());

    EXPECT_TRUE(log.entries.isEmpty()) << log.entries.join(", ").toStdString();
    EXPECT_FALSE(button.isChecked());
}

// A mouse click toggles a checkable button before clicked is emitted; here it is the other way
// round. The first trigger logs "off" and leaves the button on, the second logs "on" and leaves it
// off, so a slot that reads isChecked sees the state before the toggle.
TEST(HotkeyListenerTests, TriggerReportsTheClickBeforeTogglingACheckableButton)
{
    QPushButton button;
    button.setCheckable(true);
    const ListenerPtr listener(new HotkeyListenerQButton(&button));
    const ButtonSignalLog log(button);

    EXPECT_TRUE(listener->Triggered());
    EXPECT_TRUE(button.isChecked());
    EXPECT_TRUE(listener->Triggered());
    EXPECT_FALSE(button.isChecked());

    EXPECT_EQ((QStringList{"clicked while off", "clicked while on"}), log.entries);
}

TEST(HotkeyListenerTests, ButtonTooltipEndsWithTheLatestKeyTexts)
{
    // The lists are applied in turn to one listener, and only the tooltip after the last one is
    // compared.
    struct Case {
        const char* name;
        QString tooltip;
        std::vector<std::string> lists;
        QString expected;
    };
    // Text from the first opening to the last closing parenthesis goes, together with the space
    // before it, and the new suffix is put at the end. "Volume (loud) now" becomes "Volume now"
    // and then gains "(Space)"; "Mute (a) and (b)" loses " (a) and (b)" as one piece. A tooltip
    // with parentheses of its own therefore loses them.
    const Case cases[] = {
        {"one suffix after two changes", "Play", {"Space", "Alt+Enter"}, "Play (" + Native("Alt+Enter") + ")"},
        {"a part in parentheses goes", "Volume (loud) now", {"Space"}, "Volume now (" + Native("Space") + ")"},
        {"greedy to the last parenthesis", "Mute (a) and (b)", {"M"}, "Mute (" + Native("M") + ")"},
        {"also across lines", "Play (a\nb)", {"Space"}, "Play (" + Native("Space") + ")"},
        {"an empty list removes the suffix", "Play", {"Space", ""}, "Play"},
        {"every key of a list", "Full screen", {"Alt+Enter;Space"},
         "Full screen (" + Native("Alt+Enter") + "; " + Native("Space") + ")"},
        {"unreadable parts are left out", "Play", {"NoSuchKey;Space;"}, "Play (" + Native("Space") + ")"},
        {"nothing readable shows nothing", "Play (Space)", {"NoSuchKey"}, "Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton button;
        button.setToolTip(c.tooltip);
        const ListenerPtr listener(new HotkeyListenerQButton(&button));
        // Starts empty, as for an action without keys, and then carries each list over as the old
        // list of the next change.
        std::string previous;
        for (const std::string& list : c.lists) {
            listener->HotkeyChanged(previous, list);
            previous = list;
        }
        EXPECT_EQ(c.expected, button.toolTip());
    }
}

TEST(HotkeyListenerTests, ButtonTooltipGetsItsKeyTextsBackAfterARetranslation)
{
    QPushButton button;
    button.setToolTip("Play");
    const ListenerPtr listener(new HotkeyListenerQButton(&button));
    listener->HotkeyChanged("", "Space;P");

    // Replaces the whole text, suffix included. UpdateTooltip takes no key list, so the listener
    // has to remember the last one itself.
    button.setToolTip("Wiedergabe");
    listener->UpdateTooltip();

    EXPECT_EQ("Wiedergabe (" + Native("Space") + "; " + Native("P") + ")", button.toolTip());
}

// Pressed and Released answer false even while the action is enabled, which leaves those calls to
// other listeners of the same id. Disabling the action makes Triggered answer false too, and the
// signal count stays at 1.
TEST(HotkeyListenerTests, ActionListenerTriggersOnlyTheEnabledActionAndNeverPressesOrReleases)
{
    QAction action(nullptr);
    const ListenerPtr listener(new HotkeyListenerQAction(&action));
    QSignalSpy triggered(&action, &QAction::triggered);

    EXPECT_TRUE(listener->Triggered());
    EXPECT_FALSE(listener->Pressed());
    EXPECT_FALSE(listener->Released());
    EXPECT_EQ(1, triggered.count());

    action.setEnabled(false);
    EXPECT_FALSE(listener->Triggered());
    EXPECT_EQ(1, triggered.count());
}

TEST(HotkeyListenerTests, ActionShortcutsFollowTheHotkey)
{
    const QList<QKeySequence> both = {QKeySequence("Alt+Enter"), QKeySequence("Space")};
    struct Case {
        const char* name;
        std::vector<std::string> lists;
        QList<QKeySequence> expected;
    };
    // Each case starts from Ctrl+P, which a readable list replaces, keeping the order of the list.
    // Unlike the button's tooltip, where an empty list removes the suffix, a list without a
    // readable key leaves the earlier shortcuts in place.
    const Case cases[] = {
        {"one key", {"Space"}, {QKeySequence("Space")}},
        {"every key of a list", {"Alt+Enter;Space"}, both},
        {"an empty list keeps the shortcuts", {"Alt+Enter;Space", ""}, both},
        {"an unreadable list keeps the shortcuts", {"Alt+Enter;Space", "NoSuchKey"}, both},
        {"unreadable parts are left out", {"NoSuchKey;Space;"}, {QKeySequence("Space")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction action(nullptr);
        action.setShortcut(QKeySequence("Ctrl+P"));
        const ListenerPtr listener(new HotkeyListenerQAction(&action));
        // The old list is given as empty even for a second change; the expected shortcuts follow
        // from the new lists.
        for (const std::string& list : c.lists)
            listener->HotkeyChanged("", list);
        EXPECT_EQ(c.expected, action.shortcuts());
    }
}

TEST(HotkeyListenerTests, ActionListenerPutsItsKeysBackWhenOtherCodeChangesTheShortcut)
{
    QAction action(nullptr);
    const ListenerPtr listener(new HotkeyListenerQAction(&action));
    QSignalSpy changed(&action, &QAction::changed);

    listener->HotkeyChanged("", "Alt+Enter;Space");
    EXPECT_EQ(1, changed.count()) << "its own change of the shortcuts starts no second one";

    // Counts two changes: the foreign shortcut brings the total to 2, and the listener's putting
    // back of its own keys brings it to 3. That nested change finds the keys already right and
    // ends there, otherwise the two would call each other without end.
    action.setShortcut(QKeySequence("Ctrl+P"));
    EXPECT_EQ((QList<QKeySequence>{QKeySequence("Alt+Enter"), QKeySequence("Space")}), action.shortcuts());
    EXPECT_EQ(3, changed.count());

    action.setText("Full screen");
    EXPECT_EQ(4, changed.count()) << "a change that leaves the shortcuts alone sets nothing";
}

TEST(HotkeyListenerTests, ActionListenerWithoutKeysLeavesOtherShortcutsAlone)
{
    QAction action(nullptr);
    const ListenerPtr listener(new HotkeyListenerQAction(&action));

    // The listener has received no keys yet, so it has nothing to put back and must not clear a
    // shortcut set elsewhere.
    action.setShortcut(QKeySequence("Ctrl+P"));

    EXPECT_EQ(QKeySequence("Ctrl+P"), action.shortcut());
}

TEST(HotkeyListenerTests, ActionTooltipUpdateAppliesTheKeysAgain)
{
    QAction action(nullptr);
    const ListenerPtr listener(new HotkeyListenerQAction(&action));
    listener->HotkeyChanged("", "Space");
    // Set after the keys, to show below that the listener adds no key suffix to an action's
    // tooltip.
    action.setToolTip("Play");
    {
        // Unnoticed by the listener, as while the action's signals are blocked.
        const QSignalBlocker blocker(action);
        action.setShortcut(QKeySequence("Ctrl+P"));
    }

    // For an action this call restores the shortcuts, which matters when the changed signal did
    // not get through.
    listener->UpdateTooltip();

    EXPECT_EQ(QKeySequence("Space"), action.shortcut());
    EXPECT_EQ("Play", action.toolTip());
}

TEST(HotkeyListenerTests, ListenersOutlivingTheirTargetDoNothing)
{
    auto* button = new QPushButton;
    auto* action = new QAction(nullptr);
    const ListenerPtr buttonListener(new HotkeyListenerQButton(button));
    const ListenerPtr actionListener(new HotkeyListenerQAction(action));
    // Gives the action listener keys to reapply, so that the later UpdateTooltip would have work
    // to do if the action still existed.
    actionListener->HotkeyChanged("", "Space");
    delete button;
    delete action;

    for (const ListenerPtr& listener : {buttonListener, actionListener}) {
        // The interface is not a QObject itself, so the class name is reached by a cast across to
        // the listener's QObject base.
        SCOPED_TRACE(dynamic_cast<QObject*>(listener.get())->metaObject()->className());
        EXPECT_FALSE(listener->Pressed());
        EXPECT_FALSE(listener->Triggered());
        EXPECT_FALSE(listener->Released());
        listener->HotkeyChanged("Space", "Alt+Enter");
        listener->UpdateTooltip();
    }
}

// The constructor throws, so new releases the memory and no pointer is ever formed. The check also
// accepts exceptions derived from logic_error.
TEST(HotkeyListenerTests, NoTargetIsRefused)
{
    EXPECT_THROW(ListenerPtr(new HotkeyListenerQButton(nullptr)), std::logic_error);
    EXPECT_THROW(ListenerPtr(new HotkeyListenerQAction(nullptr)), std::logic_error);
}

} // namespace
