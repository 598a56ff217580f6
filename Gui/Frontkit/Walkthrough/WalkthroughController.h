#pragma once

// Decides which walkthrough hint shows and when. The controller is a state machine whose parallel root holds one
// exclusive group per hint ("ready", "finished", "disabled"), one per target name ("inactive", "active") and any
// group that the program drives itself; states are named by paths "group/state". A hint shows while every state
// that its page lists in "walkthroughConditionList" is active and a widget carrying its "walkthroughWidget" name is
// on screen. It watches the application's events for targets being shown, hidden and clicked and for hints being
// closed. GUI thread only: state changes take effect on later turns of the event loop than their requests.

#include <memory>
#include <vector>

#include <QList>
#include <QMultiMap>
#include <QPointer>
#include <QSet>
#include <QState>
#include <QStateMachine>
#include <QString>
#include <QTimer>

namespace Ordane {
namespace Gui {

class WalkthroughHint;

class WalkthroughController : public QStateMachine
{
    Q_OBJECT

public:
    // Watches every event of the application and starts the machine, which runs from the next turn of the loop.
    WalkthroughController();
    // The hints it cloned are deleted later.
    ~WalkthroughController() override;

    // Clones the template once per page of its stacked widget and creates the states the pages name; the
    // template is deleted later. A page without conditions never shows.
    void addHints(WalkthroughHint* templateHint);

    // Enters the state, creating it and its group when missing. Before the machine runs the request is queued
    // until it starts; a path without a group and a state name does nothing.
    void gotoState(const QString& path);
    void gotoState(const QString& group, const QString& state);
    // Does nothing for null.
    void gotoState(QAbstractState* state);

    // The state named by "group/state" (text after a second slash is ignored), created when missing: a new group
    // starts in its first state, and every state of a group can be reached from every other. A group created
    // after the machine started never becomes active. Null, with a warning, for a path without a slash or with an
    // empty group or state name.
    QAbstractState* findOrCreateState(const QString& path);
    static QString statePath(const QString& group, const QString& state);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Handed to every hint before it starts: the bubble must not cover it. Not owned; null until set.
    QPointer<QWidget> avoidWidget;

signals:
    void hintsDisabledForever();

public slots:
    // True unless some hint's group is "disabled"; state changes not yet carried out do not count.
    bool isEnabled() const;
    // Sends every hint's group to "disabled", or back to "ready" (so finished hints may show again).
    void setEnabled(bool enable);
    void disableHintsForSession();
    // Disables the hints and emits hintsDisabledForever() for the program to remember.
    void disableHintsForever();
    void enteredState();
    void exitedState();
    void executeQueuedStates();
    void clearQueuedStates();
    // Starts the hints whose conditions hold and that have a target on screen, finishes the others.
    void showOrHideHints();

private slots:
    void forgetDestroyedTarget(QObject* widget);

private:
    struct Hint
    {
        // A placed bubble is also a child of its targets' window, which may destroy it first.
        QPointer<WalkthroughHint> bubble;
        QString name;
        QString target;
        QAbstractState* readyState = nullptr;
        QAbstractState* disabledState = nullptr;
        bool hasConditions = false;
        // Conditions whose state is not active.
        int unmetConditions = 0;
        // Started and not closed since.
        bool active = false;
    };

    Hint* findHint(const QObject* bubble) const;
    void countConditions(int change);
    bool isTarget(const QWidget* widget) const;
    void handleTargetShown(QWidget* widget, const QString& target);
    void handleTargetHidden(QWidget* widget, const QString& target);
    void handleHintClosed(Hint& hint);
    void handleClick(const QString& target);
    QSet<QWidget*> targetsNamed(const QString& target) const;
    void sendHintGroupsTo(QAbstractState* Hint::*state);

    std::vector<std::unique_ptr<Hint>> m_hints;
    // Each condition state with the hints that list it, once per listing.
    QMultiMap<QAbstractState*, Hint*> m_hintsByState;
    // The visible widgets that carry each target name.
    QMultiMap<QString, QPointer<QWidget>> m_targets;
    QList<QAbstractState*> m_queuedStates;
    QState* m_root = nullptr;
    QTimer m_timer;
};

} // namespace Gui
} // namespace Ordane
