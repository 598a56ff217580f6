#pragma once

// The table operations of the keyboard-shortcut service. An action id names an action served by one or more
// listeners; a key text is the portable text of a key sequence ("Space", "Alt+Enter"), and a list of key texts
// joins them with ";" in ascending order. Ids, key texts and names are UTF-8. An action exists while it has a
// listener: for any other id every operation does nothing and answers false or an empty result. GUI thread only.

#include <list>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include <QtPlugin>

#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Gui {

class IHotkeyManager
{
public:
    // Adds the listener beside the id's others (twice added, twice called) and sets the id's display name.
    // Binds nothing and calls nothing on the listener. True; a null listener throws std::invalid_argument.
    virtual bool AddAction(const std::string& actionId, boost::intrusive_ptr<IHotkeyListener> listener,
                           const std::string& name) = 0;
    // Unbinds every key text of the action and tells its listeners.
    virtual bool ResetAction(const std::string& actionId) = 0;
    // Drops the id's listeners; its key texts stay bound to it and its name stays.
    virtual bool RemoveAction(const std::string& actionId) = 0;
    // Binds each ";"-separated sequence to the action, taking it from any other action without telling that one,
    // and tells the action's listeners the old and the new list (also when nothing changed). "&Undo", "&Redo"
    // and "&Delete" stand for the platform's standard keys; empty and unreadable parts are skipped.
    virtual bool AddSequence(const std::string& actionId, const std::string& sequences) = 0;
    // Unbinds one sequence from whatever action holds it and tells that action's listeners. False only for a
    // text that is no key sequence.
    virtual bool RemoveSequence(const std::string& sequence) = 0;
    // The action's key texts in ascending order.
    virtual std::list<std::string> GetSequences(const std::string& actionId) const = 0;
    virtual std::string GetSequencesAsString(const std::string& actionId) const = 0;
    // A container "Hotkeys" with one string child per action, in ascending id order: its list of key texts,
    // empty when it has none.
    virtual Ordane::Core::Property GetHotkeys() const = 0;
    // Applies each child with a non-empty value, first to last: the action named by the child gets the child's
    // sequences, after losing its own unless append is set. The root's name is not looked at.
    virtual void SetHotkeys(const Ordane::Core::Property& table, bool append) = 0;
    // The display name, or the id when the action has none.
    virtual std::string GetActionName(const std::string& actionId) const = 0;

    virtual ~IHotkeyManager() = default;
};

} // namespace Gui
} // namespace Ordane

Q_DECLARE_INTERFACE(Ordane::Gui::IHotkeyManager, "IHotkeyManager")
