#pragma once

// The application's keyboard-shortcut service. Installed as an event filter on the widgets whose keys it should
// see (any number; installing and removing it is the caller's business), it turns a key whose text is bound into
// calls of the bound action's listeners, newest listener first, until one answers true:
// - the first press: Pressed, then Triggered; the event is consumed;
// - each auto-repeat: Triggered; the event goes on to the widget;
// - the release: Released; the event is consumed. Any other key event first releases the held key.
// Return counts as Enter, and keypad keys as the main keyboard's. While disabled, every key event of a watched
// object is swallowed. A language change reaching a watched object has the listeners' tooltips refreshed once
// the event loop runs again, after the widgets have retranslated.
//
// Listeners may change the tables from inside their calls: every loop over listeners runs on a copy that holds
// its own references. Exceptions from listeners and from the property tree pass to the caller, except in the
// event filter, which logs them. GUI thread only.

#include <list>
#include <map>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include <QObject>
#include <QString>

#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Gui/Frontkit/Hotkeys/IHotkeyManager.h"
#include "Sdk/Keystone/Property.h"

class QEvent;
class QWidget;

namespace Ordane {
namespace Gui {

class HotkeyManager : public QObject, public IHotkeyManager
{
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::IHotkeyManager)

public:
    // Enabled, with empty tables and no Qt parent; the widget is not used.
    explicit HotkeyManager(QWidget*);
    // Releases every listener.
    ~HotkeyManager() override;

    bool AddAction(const std::string& actionId, boost::intrusive_ptr<IHotkeyListener> listener,
                   const std::string& name) override;
    bool ResetAction(const std::string& actionId) override;
    bool RemoveAction(const std::string& actionId) override;
    bool AddSequence(const std::string& actionId, const std::string& sequences) override;
    bool RemoveSequence(const std::string& sequence) override;
    std::list<std::string> GetSequences(const std::string& actionId) const override;
    std::string GetSequencesAsString(const std::string& actionId) const override;
    Ordane::Core::Property GetHotkeys() const override;
    void SetHotkeys(const Ordane::Core::Property& table, bool append) override;
    std::string GetActionName(const std::string& actionId) const override;

    // Gives every button, then every action, below the root whose "actionId" property is not empty a new
    // listener under that id, named by its "name" property, with its "hotkey" property as sequences (or, when
    // that is empty, what the id is bound to already). An object visited twice gets two listeners. Throws
    // std::invalid_argument for a null root.
    void InitHotkeysFromQWidget(QWidget* root);
    void Enable(bool enable);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    typedef std::multimap<QString, boost::intrusive_ptr<IHotkeyListener>> Listeners;
    typedef std::list<boost::intrusive_ptr<IHotkeyListener>> ListenerList;

    // The action's listeners, newest first, each with its own reference.
    ListenerList ListenersOf(const QString& actionId) const;
    bool HasAction(const QString& actionId) const;
    void NotifyHotkeyChanged(const QString& actionId, const std::string& oldList, const std::string& newList);
    void CreateHotkey(const std::string& actionId, const std::string& hotkey,
                      const boost::intrusive_ptr<IHotkeyListener>& listener, const std::string& name);
    template <class Listener, class Target>
    void CreateHotkeys(QWidget* root);

    bool HandleKeyEvent(QEvent* event);
    // Each answers whether the key text is bound; the listeners' answers only end the loop over them.
    bool PressSequence(const QString& keyText);
    bool TriggerSequence(const QString& keyText);
    bool ReleaseSequence(const QString& keyText);
    bool Dispatch(const QString& keyText, bool (IHotkeyListener::*call)());
    void UpdateTooltips();

    bool m_enabled = true;
    // Action id -> each of its listeners; within one id the newest first.
    Listeners m_listeners;
    // Key text -> the one action id it is bound to. Not cleaned when an action loses its listeners.
    std::map<QString, QString> m_sequences;
    // Action id -> display name.
    std::map<QString, QString> m_names;
    // The bound key text being held down; empty when none.
    QString m_current;
};

} // namespace Gui
} // namespace Ordane
