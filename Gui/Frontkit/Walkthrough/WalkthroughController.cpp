/*
 * Decides when walkthrough hints appear, using a state machine in which every hint and every
 * target widget has a group of exclusive states and all groups run in parallel. An
 * application-wide event filter turns shown, hidden and closed widgets into state changes.
 * Entering or leaving a state adjusts the number of unmet conditions of the hints that depend on
 * it and restarts a short timer. When the timer fires, showOrHideHints starts the bubbles whose
 * conditions all hold and finishes the others. State changes are posted, so their effect comes
 * later, from the event loop.
 */
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QEventTransition>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Chrome/HighlightFrame.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughHint.h"

namespace Ordane {
namespace Gui {

namespace {

// Hints are re-evaluated this long after the last state change of a burst.
const int kHintDelayMs = 50;

// Dynamic properties that tie widgets to the walkthrough. The name is set on a hint's page, the
// target on both the page and the widget it points at, and the condition list holds "group/state"
// paths.
const char* const kNameProperty = "walkthroughName";
const char* const kTargetProperty = "walkthroughWidget";
const char* const kConditionsProperty = "walkthroughConditionList";

// The first three are states of a hint's group, the last two of a target's group.
const QString kReady = QStringLiteral("ready");
const QString kFinished = QStringLiteral("finished");
const QString kDisabled = QStringLiteral("disabled");
const QString kInactive = QStringLiteral("inactive");
const QString kActive = QStringLiteral("active");

// The pages of a bubble carry the target property as well. Without this test, showing a bubble
// would register its own page as a visible target.
bool InsideHint(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (qobject_cast<const WalkthroughHint*>(object))
            return true;
    }
    return false;
}

// Fires when the target state receives an event of type None, which gotoState posts to it.
void AddTransition(QState* from, QState* to)
{
    // The transition applies while "from" is active. As no state has a transition to itself,
    // posting to the state that is already active changes nothing.
    auto* transition = new QEventTransition(to, QEvent::None);
    transition->setTargetState(to);
    from->addTransition(transition);
}

} // namespace

WalkthroughController::WalkthroughController() : m_root(new QState(QState::ParallelStates, this))
{
    setInitialState(m_root);
    // start() takes effect later, from the event loop. States requested before then wait in
    // m_queuedStates and are posted once the machine reports that it runs.
    CheckConnection(connect(this, &QStateMachine::started, this, &WalkthroughController::executeQueuedStates,
                            Qt::QueuedConnection),
                    "machine started");
    CheckConnection(connect(this, &QStateMachine::stopped, this, &WalkthroughController::clearQueuedStates,
                            Qt::QueuedConnection),
                    "machine stopped");
    // Each state change restarts the timer: changes at 0, 20 and 40 ms lead to a single evaluation
    // at about 90 ms.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kHintDelayMs);
    CheckConnection(connect(&m_timer, &QTimer::timeout, this, &WalkthroughController::showOrHideHints),
                    "hint timer");
    // Installed on the application object, the filter sees the events of all widgets, so targets
    // need no registration beyond their property.
    QCoreApplication::instance()->installEventFilter(this);
    start();
}

WalkthroughController::~WalkthroughController()
{
    // The filter goes first, so that no event reaches a controller whose members are being
    // destroyed.
    QCoreApplication::instance()->removeEventFilter(this);
    for (const std::unique_ptr<Hint>& hint : m_hints) {
        if (hint->bubble)
            hint->bubble->deleteLater();
    }
}

// Makes one hint per page of the template, each with its own clone showing that page. The template
// is scheduled for deletion at the end, so the caller must not use it afterwards.
void WalkthroughController::addHints(WalkthroughHint* templateHint)
{
    if (!templateHint)
        return;
    const QStackedWidget* templatePages = templateHint->contentStackedWidget();
    const int count = templatePages ? templatePages->count() : 0;
    std::vector<Hint*> added;
    for (int i = 0; i < count; ++i) {
        m_hints.push_back(std::make_unique<Hint>());
        Hint* hint = m_hints.back().get();
        WalkthroughHint* bubble = templateHint->clone();
        hint->bubble = bubble;
        added.push_back(hint);
        CheckConnection(connect(bubble, &WalkthroughHint::hintsDisabledForSession, this,
                                &WalkthroughController::disableHintsForSession),
                        "hint disabled for session");
        CheckConnection(connect(bubble, &WalkthroughHint::hintsDisabledForever, this,
                                &WalkthroughController::disableHintsForever),
                        "hint disabled forever");
        QStackedWidget* pages = bubble->contentStackedWidget();
        if (!pages || i >= pages->count())
            continue;
        pages->setCurrentIndex(i);
        const QWidget* page = pages->currentWidget();
        hint->name = page->property(kNameProperty).toString();
        hint->target = page->property(kTargetProperty).toString();
        // The first state created in a group becomes its initial state. A new hint therefore
        // starts as ready and a new target as inactive. That is also why the conditions wait for a
        // second loop: a condition "A/finished" met before page A was handled would make finished
        // the start of that group.
        hint->readyState = findOrCreateState(statePath(hint->name, kReady));
        findOrCreateState(statePath(hint->name, kFinished));
        hint->disabledState = findOrCreateState(statePath(hint->name, kDisabled));
        findOrCreateState(statePath(hint->target, kInactive));
    }
    for (Hint* hint : added) {
        // A page without a name has no group to end in.
        const QWidget* page = hint->bubble->contentWidget();
        if (!page || !hint->readyState)
            continue;
        for (const QString& path : page->property(kConditionsProperty).toStringList()) {
            // A condition that names no state can never hold.
            if (QAbstractState* state = findOrCreateState(path)) {
                // One state can serve several hints, and a hint is entered once per condition. A
                // condition listed twice counts twice, both here and when its state is entered, so
                // the sum still works out.
                m_hintsByState.insert(state, hint);
                hint->hasConditions = true;
            }
            // Raised for an unusable path too: with one valid and one bad condition the count
            // starts at 2 and can fall no lower than 1.
            ++hint->unmetConditions;
        }
    }
    templateHint->deleteLater();
}

void WalkthroughController::gotoState(const QString& path)
{
    gotoState(findOrCreateState(path));
}

void WalkthroughController::gotoState(const QString& group, const QString& state)
{
    gotoState(statePath(group, state));
}

void WalkthroughController::gotoState(QAbstractState* state)
{
    // A malformed path yields no state and has already been logged.
    if (!state)
        return;
    if (!isRunning()) {
        m_queuedStates.append(state);
        return;
    }
    // Posted rather than sent, so that the machine changes state after this call has returned.
    QCoreApplication::postEvent(state, new QEvent(QEvent::None));
}

QAbstractState* WalkthroughController::findOrCreateState(const QString& path)
{
    // Just the first two parts count, so "a/b/c" names the same state as "a/b".
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty()) {
        LOG(WARNING) << "The walkthrough state path names no group and state [" << QStringToUtf8(path) << "].";
        return nullptr;
    }
    // Groups are the root's children and states the groups' children, so a state is never taken for a group.
    QState* group = m_root->findChild<QState*>(parts[0], Qt::FindDirectChildrenOnly);
    const bool newGroup = !group;
    if (newGroup) {
        group = new QState(QState::ExclusiveStates, m_root);
        group->setObjectName(parts[0]);
    }
    if (QState* existing = group->findChild<QState*>(parts[1], Qt::FindDirectChildrenOnly))
        return existing;

    // Collected before the new state exists, so that it is not linked to itself.
    const QList<QState*> siblings = group->findChildren<QState*>(QString(), Qt::FindDirectChildrenOnly);
    auto* state = new QState(QState::ExclusiveStates, group);
    state->setObjectName(parts[1]);
    CheckConnection(connect(state, &QState::entered, this, &WalkthroughController::enteredState), "state entered");
    CheckConnection(connect(state, &QState::exited, this, &WalkthroughController::exitedState), "state exited");
    if (newGroup)
        group->setInitialState(state);
    // Links every pair in both directions, which lets any state of a group be reached from any
    // other. In a hint's group, the second state adds two transitions and the third adds four, six
    // in all.
    for (QState* sibling : siblings) {
        AddTransition(sibling, state);
        AddTransition(state, sibling);
    }
    return state;
}

QString WalkthroughController::statePath(const QString& group, const QString& state)
{
    return group + QLatin1Char('/') + state;
}

bool WalkthroughController::eventFilter(QObject* watched, QEvent* event)
{
    // An exception must not escape into Qt's event delivery, so a failure is logged and the event
    // goes on its way.
    try {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide: {
            // Spontaneous ones come from the window system (a window minimised or restored): targets count by
            // their own visibility.
            if (event->spontaneous() || !watched->isWidgetType())
                break;
            const QString target = watched->property(kTargetProperty).toString();
            if (target.isEmpty() || InsideHint(watched))
                break;
            auto* widget = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show)
                handleTargetShown(widget, target);
            else
                handleTargetHidden(widget, target);
            break;
        }
        case QEvent::Close:
            if (Hint* hint = findHint(watched))
                handleHintClosed(*hint);
            break;
        case QEvent::MouseButtonPress: {
            const QString target = watched->property(kTargetProperty).toString();
            if (!target.isEmpty() && !InsideHint(watched))
                handleClick(target);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        LOG(ERROR) << "The walkthrough could not follow an event [" << boost::current_exception_diagnostic_information()
                   << "].";
    }
    // The base filter is what feeds the posted events to the machine's transitions. Without this
    // call gotoState would have no effect.
    return QStateMachine::eventFilter(watched, event);
}

// The answer comes from the states active at this moment. Since changes are posted, it still gives
// the old value right after setEnabled. Hints without conditions are left out, as sendHintGroupsTo
// does not move them either.
bool WalkthroughController::isEnabled() const
{
    const QSet<QAbstractState*> active = configuration();
    for (const std::unique_ptr<Hint>& hint : m_hints) {
        if (hint->hasConditions && active.contains(hint->disabledState))
            return false;
    }
    return true;
}

void WalkthroughController::setEnabled(bool enable)
{
    // Without this check, enabling what is already enabled would send finished hints back to
    // ready. A real change from disabled to enabled does reset them all.
    if (enable == isEnabled())
        return;
    sendHintGroupsTo(enable ? &Hint::readyState : &Hint::disabledState);
}

void WalkthroughController::disableHintsForSession()
{
    setEnabled(false);
}

void WalkthroughController::disableHintsForever()
{
    setEnabled(false);
    // The hints are switched off just as for the session. The signal is the difference, and
    // whoever receives it has to remember the choice.
    emit hintsDisabledForever();
}

void WalkthroughController::enteredState()
{
    // The count goes down as a condition starts to hold and up again in exitedState, so zero means
    // that all of them hold.
    countConditions(-1);
}

void WalkthroughController::exitedState()
{
    countConditions(+1);
}

void WalkthroughController::executeQueuedStates()
{
    // A state queued again (the machine stopped meanwhile) stays queued.
    const QList<QAbstractState*> states = std::exchange(m_queuedStates, {});
    for (QAbstractState* state : states)
        gotoState(state);
}

void WalkthroughController::clearQueuedStates()
{
    m_queuedStates.clear();
}

void WalkthroughController::showOrHideHints()
{
    try {
        // Starting and finishing bubbles sends events back through the filter.
        const QList<Hint*> listed = m_hintsByState.values();
        for (Hint* hint : listed) {
            if (!hint->bubble)
                continue;
            if (hint->unmetConditions != 0) {
                // finish() does not clear the active flag here. handleHintClosed does that when
                // the bubble's close event passes through the filter.
                if (hint->active)
                    hint->bubble->finish();
                continue;
            }
            if (!hint->active) {
                const QSet<QWidget*> targets = targetsNamed(hint->target);
                // With no visible target the hint stays inactive and is tried again at the next
                // evaluation, for example after the target's group has become active.
                if (!targets.isEmpty()) {
                    if (avoidWidget)
                        hint->bubble->setAvoidWidget(avoidWidget);
                    hint->bubble->start(targets);
                    hint->active = true;
                }
            }
            // Checked again after starting, because the target may have gone in the meantime. It
            // also ends hints that were already showing.
            if (hint->active && targetsNamed(hint->target).isEmpty())
                hint->bubble->finish();
        }
    } catch (...) {
        LOG(ERROR) << "The walkthrough hints could not be shown or hidden ["
                   << boost::current_exception_diagnostic_information() << "].";
    }
}

void WalkthroughController::forgetDestroyedTarget(QObject* widget)
{
    try {
        // A widget announces its destruction before its guarded pointers are cleared.
        QSet<QString> emptied;
        for (auto it = m_targets.begin(); it != m_targets.end();) {
            if (it.value() && it.value() != widget) {
                ++it;
                continue;
            }
            const QString target = it.key();
            it = m_targets.erase(it);
            // A name counts as emptied when its last entry is erased. Other widgets under the same
            // name keep the target active, and the set posts the change once per name.
            if (!m_targets.contains(target))
                emptied.insert(target);
        }
        for (const QString& target : emptied)
            gotoState(target, kInactive);
    } catch (...) {
        LOG(ERROR) << "The walkthrough could not forget a destroyed target ["
                   << boost::current_exception_diagnostic_information() << "].";
    }
}

WalkthroughController::Hint* WalkthroughController::findHint(const QObject* bubble) const
{
    for (const std::unique_ptr<Hint>& hint : m_hints) {
        if (hint->bubble && hint->bubble == bubble)
            return hint.get();
    }
    return nullptr;
}

void WalkthroughController::countConditions(int change)
{
    // sender() identifies the state, so this works just when called from a slot that a state's
    // signal has triggered.
    const auto range = m_hintsByState.equal_range(qobject_cast<QAbstractState*>(sender()));
    for (auto it = range.first; it != range.second; ++it)
        it.value()->unmetConditions += change;
    m_timer.start();
}

// Looks through the entries of all names, because a widget whose property changed can be listed
// under more than one. It keeps the connection to destroyed single per widget.
bool WalkthroughController::isTarget(const QWidget* widget) const
{
    for (const QPointer<QWidget>& target : m_targets) {
        if (target == widget)
            return true;
    }
    return false;
}

void WalkthroughController::handleTargetShown(QWidget* widget, const QString& target)
{
    if (m_targets.contains(target, widget))
        return;
    // A visible target that is destroyed sends no hide event.
    if (!isTarget(widget)) {
        CheckConnection(connect(widget, &QObject::destroyed, this, &WalkthroughController::forgetDestroyedTarget),
                        "target destroyed");
    }
    m_targets.insert(target, widget);
    // Several widgets may share a name. The first one shown activates the target, the second
    // changes nothing, and the target becomes inactive when the last one is hidden or destroyed.
    if (m_targets.count(target) == 1)
        gotoState(target, kActive);
}

void WalkthroughController::handleTargetHidden(QWidget* widget, const QString& target)
{
    // The entry goes first, so that the two checks below see what is left.
    m_targets.remove(target, widget);
    if (!isTarget(widget))
        disconnect(widget, &QObject::destroyed, this, &WalkthroughController::forgetDestroyedTarget);
    if (!m_targets.contains(target))
        gotoState(target, kInactive);
}

void WalkthroughController::handleHintClosed(Hint& hint)
{
    hint.bubble->finish();
    // Other hints can name this finished state as a condition, which is how one hint follows
    // another.
    gotoState(hint.name, kFinished);
    hint.active = false;
}

// Pressing the mouse on a target ends the hints that point at it. The move to the finished state
// is left to the bubble's close event.
void WalkthroughController::handleClick(const QString& target)
{
    for (const std::unique_ptr<Hint>& hint : m_hints) {
        if (hint->active && hint->bubble && hint->target == target)
            hint->bubble->finish();
    }
}

QSet<QWidget*> WalkthroughController::targetsNamed(const QString& target) const
{
    QSet<QWidget*> widgets;
    const auto range = m_targets.equal_range(target);
    for (auto it = range.first; it != range.second; ++it) {
        // An entry can outlive its widget as a null pointer and is skipped.
        if (it.value())
            widgets.insert(it.value());
    }
    return widgets;
}

// The argument selects which stored state of each hint to use, so enabling and disabling share one
// loop. Hints without conditions are not listed in m_hintsByState and so are not shown, which
// makes moving them pointless.
void WalkthroughController::sendHintGroupsTo(QAbstractState* Hint::*state)
{
    for (const std::unique_ptr<Hint>& hint : m_hints) {
        if (hint->hasConditions)
            gotoState(hint.get()->*state);
    }
}

} // namespace Gui
} // namespace Ordane
