#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QIcon>
#include <QList>
#include <QWidget>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Frontdoor/PresetList.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Paneline/ISettingsManager.h"

class QButtonGroup;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ordane {
namespace Gui {

class PresetItemDelegate;

// The tree from which the user picks the output preset. A row of three exclusive buttons switches between three
// trees: the presets used last (display mode 0) and the format groups of the order file's first and second top
// group (modes 1 and 2), each group holding the storage's presets that carry its tag, in storage order.
//
// The history of last used presets holds at most LAST_USED_PRESETS_MAX ids of presets the storage holds, most
// recent last, each once. It is kept in the settings store as a Property tree's text form,
//   {"lastUsedPresets": {"preset": "mp3_128", "preset": "mp4_h264_aac"}}
// and, when there is no store, in memory only. A history that is missing, empty or unreadable starts as the
// storage's default preset, so that there is always a preset to start with.
//
// GUI thread only; no locks. The storage calls the observer operations on the GUI thread.
class PresetTreeWidget : public QWidget, public Frontdoor::IPresetStorageEvent {
    Q_OBJECT

public:
    enum DisplayMode {
        DISPLAY_MODE_LAST_USED = 0,
        DISPLAY_MODE_FIRST_GROUP = 1,  // the order file's first top group ("video" in the shipped file)
        DISPLAY_MODE_SECOND_GROUP = 2, // its second top group ("audio")
    };

    // Data of an item's column 0. Group items carry no preset id.
    enum ItemRole {
        PresetIdRole = Qt::UserRole + 1,               // QString
        AdditionalIconRole = Qt::UserRole + 13,        // int, one of the icon ids below
        AdditionalIconChangedRole = Qt::UserRole + 14, // bool, set by whoever changes the icon id
    };

    // Additional icon ids: no picture, and the first and last id with a picture (:/Recipebox/acceleration_<id>.png).
    static constexpr int ADDITIONAL_ICON_NONE = 39;
    static constexpr int ADDITIONAL_ICON_FIRST = 40;
    static constexpr int ADDITIONAL_ICON_LAST = 43;

    // Settings key of the history (string).
    inline static const std::string LAST_USED_PRESETS_KEY = "lastUsedPresets";
    // Ten presets fit the popup without scrolling.
    static constexpr std::size_t LAST_USED_PRESETS_MAX = 10;

    explicit PresetTreeWidget(QWidget* parent = nullptr);
    // Unregisters from the storage.
    ~PresetTreeWidget() override;

    // Replaces the application object's settings store; call before Initialize. A null store keeps the history in
    // memory only.
    void SetSettingsStore(boost::shared_ptr<ISettingsManager> store);
    // Keeps the storage, observes it, builds the trees and reads the history. Call once.
    void Initialize(boost::intrusive_ptr<Frontdoor::PresetStorage> storage);

    DisplayMode GetCurrentDisplayMode() const;

    // The presets of the current mode in display order; mode 0 oldest first.
    Frontdoor::PresetList GetPresetsSortedList() const;
    // The group tag of the entry at index of that mode's sorted list; "" in mode 0, for an index out of range and
    // for an unknown mode.
    std::string GetGroupForPreset(int index, int displayMode) const;
    // Expands the group of that tag in the current mode's tree and scrolls to it; an unknown tag does nothing.
    void ExpandGroup(const std::string& group);
    // Elides every item's name to its column; the tooltip keeps the full name.
    void ElideTextInAllItems();

    // The picture of the preset's kind: video when it has a video output stream, else audio; null for a null
    // preset. The group does not change it.
    QIcon PresetIcon(const boost::intrusive_ptr<const Conf::IPreset>& preset, const std::string& group) const;
    // The picture of the additional icon id of the preset's items; null for ADDITIONAL_ICON_NONE and for an id no
    // item carries.
    QIcon GetPresetAdditionalIcon(const std::string& id) const;

    // Records the preset as the most recent one and stores the history at once; an id the storage does not hold
    // is ignored.
    void AddPresetToLastUsedHistory(const std::string& id);

    // Both rebuild the trees, whose additional icons start again at ADDITIONAL_ICON_NONE.
    void OnNewPreset() override;
    void OnDeleteUserPreset() override;

public slots:
    // Reads the theme's pictures again and repaints, after a theme change.
    void Redraw();

signals:
    // The position of the clicked or Enter-activated preset in GetPresetsSortedList().
    void PresetSelected(int index);
    // Emitted by subclasses after they changed additional icons.
    void PresetsAdditionalIconUpdated();

protected:
    // 1: the group items of mode 1; 2: the group items of mode 2; 3: the preset items of the last-used list; any
    // other number: none.
    QList<QTreeWidgetItem*> GetItemList(int number) const;

    void changeEvent(QEvent* event) override;
    // The trees' resizes (eliding) and Enter keys (choosing).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One preset row of a mode, in display order.
    struct Entry {
        QTreeWidgetItem* item;
        boost::intrusive_ptr<const Conf::IPreset> preset;
        std::string group;
    };
    static constexpr int MODE_COUNT = 3;

    // Rebuilds every tree and every text, keeping the history's valid ids.
    void Rebuild();
    // Rebuilds the tree of a top group (mode 1 or 2) and its button's text.
    void BuildGroupTree(int mode, const std::vector<Frontdoor::PresetGroup>& groups);
    // Rebuilds the last-used list from the history.
    void BuildLastUsedList();
    // A preset row under parent (or at the top of the tree) for the mode's entries.
    QTreeWidgetItem* AddPresetItem(int mode, QTreeWidget* tree, QTreeWidgetItem* parent,
                                   const boost::intrusive_ptr<const Conf::IPreset>& preset, const std::string& group);
    // The ids of the history the storage holds, at most LAST_USED_PRESETS_MAX, else the default preset's.
    std::vector<std::string> ValidHistory(const std::vector<std::string>& ids) const;
    // The history as the settings store holds it; empty when missing or unreadable.
    std::vector<std::string> ReadHistory() const;
    void StoreHistory() const;
    void SetDisplayMode(int mode);
    void ElideTree(QTreeWidget* tree);
    // The first item of any mode that shows the preset; null when none does.
    const QTreeWidgetItem* FindPresetItem(const std::string& id) const;
    // Emits PresetSelected for a preset item of the current mode; a group item opens or closes instead.
    void Choose(QTreeWidgetItem* item);

    boost::intrusive_ptr<Frontdoor::PresetStorage> m_storage;
    boost::shared_ptr<ISettingsManager> m_settings;
    bool m_settingsReplaced = false;
    std::vector<std::string> m_history;

    // One delegate paints the three trees.
    PresetItemDelegate* m_delegate;
    QButtonGroup* m_buttons;
    QStackedWidget* m_stack;
    QTreeWidget* m_trees[MODE_COUNT];
    std::vector<Entry> m_entries[MODE_COUNT];
    // The group items of modes 1 and 2, and their tags.
    QList<QTreeWidgetItem*> m_groupItems[MODE_COUNT];
    std::vector<std::string> m_groupTags[MODE_COUNT];
    std::string m_topTags[MODE_COUNT];
    QIcon m_videoIcon;
    QIcon m_audioIcon;
};

} // namespace Gui
} // namespace Ordane
