/*
 * Wires the entries of two menus to window and application commands. The constructor looks up each
 * menu below the menu bar, and Bind connects the actions it finds and sets their shortcuts; after
 * that everything runs from the actions' triggered signals. Minimise and zoom pass through
 * ManipulableActiveWindow, which asks the filter at the moment of the click, while the hide and
 * bring-to-front slots call the desktop functions directly.
 */
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"

#include <algorithm>
#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/ObjectNameComparator.h"
#include "Gui/Frontkit/DesktopIntegration.h"

namespace Ordane {
namespace Gui {

namespace {

// Linux desktops agree on Ctrl+Q, but Qt's Windows and offscreen key schemes bind no quit key at all.
const QKeySequence kQuit(Qt::CTRL | Qt::Key_Q);

// Gives the first match in menu order, or null, which Bind takes as nothing to do.
QAction* FindAction(const QList<QAction*>& actions, const char* name)
{
    const auto found = std::find_if(actions.cbegin(), actions.cend(), ObjectNameComparator(name));
    return found == actions.cend() ? nullptr : *found;
}

// The handler is the receiver, so Qt drops the connection when either the action or the handler is
// destroyed.
void Connect(QAction* action, MacMenuActionHandler* handler, void (MacMenuActionHandler::*slot)())
{
    if (!QObject::connect(action, &QAction::triggered, handler, slot))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
}

// Connects the action, when the menu has it, and gives it the shortcut.
void Bind(const QList<QAction*>& actions, const char* name, MacMenuActionHandler* handler,
          void (MacMenuActionHandler::*slot)(), const QKeySequence& shortcut = QKeySequence())
{
    // A null slot means shortcut only, and an empty shortcut leaves the action's present one in
    // place.
    if (QAction* action = FindAction(actions, name)) {
        if (slot)
            Connect(action, handler, slot);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
    }
}

} // namespace

MacMenuActionHandler::MacMenuActionHandler(QMenuBar* menuBar, boost::function<bool(QWidget*)> filter)
    : m_filter(std::move(filter))
{
    // Without a menu bar the object is still usable: nothing is connected, but its slots can be
    // called directly.
    if (!menuBar)
        return;
    if (const QMenu* menu = menuBar->findChild<QMenu*>("menuMacOSMenu")) {
        // The shortcut for the last action is set after the named ones, so if a named action such
        // as action_Preferences comes last, it ends up with Ctrl+Q.
        const QList<QAction*> actions = menu->actions();
        Bind(actions, "action_Hide", this, &MacMenuActionHandler::onHideItself, QKeySequence(Qt::CTRL | Qt::Key_H));
        Bind(actions, "action_Hide_Others", this, &MacMenuActionHandler::onHideOthers,
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
        // On a platform that binds no key to Preferences this sequence is empty, and Bind then
        // changes nothing.
        Bind(actions, "action_Preferences", this, nullptr, QKeySequence(QKeySequence::Preferences));
        // The last action quits, whatever the form calls it.
        if (!actions.isEmpty())
            actions.last()->setShortcut(kQuit);
    }
    if (const QMenu* menu = menuBar->findChild<QMenu*>("menuWindow")) {
        const QList<QAction*> actions = menu->actions();
        Bind(actions, "actionMinimize", this, &MacMenuActionHandler::onMinimize);
        Bind(actions, "actionZoom", this, &MacMenuActionHandler::onZoom);
        Bind(actions, "actionBring_all_to_Front", this, &MacMenuActionHandler::onBringAllToFront);
    }
}

bool MacMenuActionHandler::canManipulateWithWidget(QWidget* widget)
{
    // The empty test must come first, because calling an empty boost::function throws.
    return m_filter.empty() || m_filter(widget);
}

void MacMenuActionHandler::onHideItself()
{
    Ordane::Gui::hide();
}

void MacMenuActionHandler::onHideOthers()
{
    hideOtherApplications();
}

void MacMenuActionHandler::onMinimize()
{
    if (QWidget* window = ManipulableActiveWindow())
        window->showMinimized();
}

void MacMenuActionHandler::onZoom()
{
    if (QWidget* window = ManipulableActiveWindow()) {
        // The state is read from the window on each call, so a window maximised by other means is
        // restored by the first zoom.
        if (window->isMaximized())
            window->showNormal();
        else
            window->showMaximized();
    }
}

void MacMenuActionHandler::onBringAllToFront()
{
    activateIgnoringOtherApps();
}

QWidget* MacMenuActionHandler::ManipulableActiveWindow()
{
    // Null while no window of this program has the focus. The null test precedes the filter, so
    // from here the filter is never asked about a null widget.
    QWidget* window = QApplication::activeWindow();
    return window && canManipulateWithWidget(window) ? window : nullptr;
}

} // namespace Gui
} // namespace Ordane
