/*
 * Builds three trees of presets from the storage, shows one at a time and reports the user's
 * choice as a position in the shown tree's entry list. The display mode is at once the button id,
 * the stack page and the index into the per-mode arrays, so these must stay in step. Initialize
 * takes the storage and reads the history, then Rebuild fills the trees; storage events and
 * language changes run Rebuild again. Rows are created with full names and elided afterwards, so
 * code that adds rows has to end with an eliding pass. The entry lists hold plain pointers to
 * items the trees own, and are therefore cleared together with their tree.
 */
#include "Sdk/Recipebox/PresetTreeWidget.h"

#include <algorithm>

#include <glog/logging.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "Sdk/Recipebox/PresetItemDelegate.h"

namespace Ordane {
namespace Gui {

namespace {

// The child of the history's tree that names one preset.
const char kHistoryEntry[] = "preset";
// Both name tables are indexed by display mode, so their order must follow the DisplayMode values.
const char* const kButtonNames[] = {"recentButton", "firstGroupButton", "secondGroupButton"};
const char* const kTreeNames[] = {"recentTree", "firstGroupTree", "secondGroupTree"};
// Room for the item's padding and focus margins around an elided name.
constexpr int kTextMargins = 16;
constexpr int kIconGap = 4;

// Null when there is no application object or it is of another class; the history then stays in
// memory.
boost::shared_ptr<ISettingsManager> ApplicationSettings()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    return application ? application->GetSettingsManager() : nullptr;
}

// Makes id the most recent entry: once, last, with at most the allowed number before it.
void PushRecent(std::vector<std::string>& ids, const std::string& id)
{
    // Removing the id first turns a repeated use into a move: a, b, c with b pushed becomes a, c,
    // b.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.push_back(id);
    // The limit counts the new id as well: an eleventh id leaves eleven entries, and the oldest
    // one at the front goes.
    if (ids.size() > PresetTreeWidget::LAST_USED_PRESETS_MAX)
        ids.erase(ids.begin(), ids.end() - PresetTreeWidget::LAST_USED_PRESETS_MAX);
}

QString GroupName(const std::string& tag)
{
    return Utf8ToQString(Core::GetLocalizationManagerForDomain(Frontdoor::PresetStorage::MESSAGE_DOMAIN).Translate(tag));
}

} // namespace

PresetTreeWidget::PresetTreeWidget(QWidget* parent)
    : QWidget(parent)
    , m_delegate(new PresetItemDelegate(this))
    , m_buttons(new QButtonGroup(this))
    , m_stack(new QStackedWidget(this))
{
    // The theme paints the popup's own background too.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Buttons, trees and stack pages are all added in mode order, which makes the stack's current
    // index usable as the display mode.
    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(kButtonNames[mode]));
        button->setProperty("styleTag", "presetMode");
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_buttons->addButton(button, mode);
        row->addWidget(button);

        auto* tree = new QTreeWidget(m_stack);
        tree->setObjectName(QLatin1String(kTreeNames[mode]));
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        tree->header()->setStretchLastSection(true);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setRootIsDecorated(mode != DISPLAY_MODE_LAST_USED);
        // Choose already opens and closes a group on a click, so the tree's own toggle on a double
        // click would interfere with it.
        tree->setExpandsOnDoubleClick(false);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setIconSize(QSize(16, 16));
        tree->setItemDelegate(m_delegate);
        CheckConnection(connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Choose(item); }),
                        "PresetTreeWidget: a tree's itemClicked");
        m_stack->addWidget(tree);
        m_trees[mode] = tree;
    }
    // Only once every tree exists: the filter looks at all of them.
    for (QTreeWidget* tree : m_trees) {
        // Two filters are needed per tree: key presses arrive at the tree itself, while the width
        // available to the rows changes with its viewport.
        tree->installEventFilter(this);
        tree->viewport()->installEventFilter(this);
    }
    m_buttons->setExclusive(true);
    m_buttons->button(DISPLAY_MODE_LAST_USED)->setChecked(true);
    CheckConnection(connect(m_buttons, &QButtonGroup::idClicked, this, [this](int mode) { SetDisplayMode(mode); }),
                    "PresetTreeWidget: the mode buttons' idClicked");
    // The walkthrough's hint "locatePresetsHint" points at the recently used presets.
    m_trees[DISPLAY_MODE_LAST_USED]->setProperty("walkthroughWidget", "locatePresetsWidget");
    layout->addLayout(row);
    layout->addWidget(m_stack, 1);
    // Redraw loads the pictures that Rebuild puts on new rows, so it runs first. There is no
    // storage yet, so this Rebuild leaves the trees empty and hides both group buttons.
    Redraw();
    Rebuild();
}

PresetTreeWidget::~PresetTreeWidget()
{
    // The storage is shared and can outlive this widget, so it must not keep a pointer to it.
    if (m_storage)
        m_storage->UnregisterEventHandler(this);
}

void PresetTreeWidget::SetSettingsStore(boost::shared_ptr<ISettingsManager> store)
{
    m_settings = std::move(store);
    // Set for a null store too; otherwise Initialize would fall back to the application's store
    // and the history would not stay in memory.
    m_settingsReplaced = true;
}

void PresetTreeWidget::Initialize(boost::intrusive_ptr<Frontdoor::PresetStorage> storage)
{
    if (m_storage)
        m_storage->UnregisterEventHandler(this);
    m_storage = std::move(storage);
    if (!m_settingsReplaced)
        m_settings = ApplicationSettings();
    if (m_storage)
        m_storage->RegisterEventHandler(this);
    // The history is taken over as stored, and Rebuild then checks it against the storage, so both
    // the settings and the storage must be set by now. On a first start the list read is empty,
    // and Rebuild replaces it with the default preset and stores that.
    m_history = ReadHistory();
    Rebuild();
}

PresetTreeWidget::DisplayMode PresetTreeWidget::GetCurrentDisplayMode() const
{
    return static_cast<DisplayMode>(m_stack->currentIndex());
}

Frontdoor::PresetList PresetTreeWidget::GetPresetsSortedList() const
{
    // Follows the entry list, so positions here are the ones PresetSelected reports and
    // GetGroupForPreset expects for the same mode.
    Frontdoor::PresetList presets;
    for (const Entry& entry : m_entries[m_stack->currentIndex()])
        presets.push_back(entry.preset);
    return presets;
}

std::string PresetTreeWidget::GetGroupForPreset(int index, int displayMode) const
{
    if (displayMode < 0 || displayMode >= MODE_COUNT || index < 0
        || static_cast<std::size_t>(index) >= m_entries[displayMode].size())
        return "";
    return m_entries[displayMode][static_cast<std::size_t>(index)].group;
}

void PresetTreeWidget::ExpandGroup(const std::string& group)
{
    const int mode = m_stack->currentIndex();
    const std::vector<std::string>& tags = m_groupTags[mode];
    const auto found = std::find(tags.begin(), tags.end(), group);
    if (found == tags.end())
        return;
    // Tags and group items are appended in pairs, so the tag's position finds its item. In mode 0
    // both lists are empty and the search above has already returned.
    QTreeWidgetItem* item = m_groupItems[mode].at(static_cast<int>(found - tags.begin()));
    // Expanding comes before scrolling, since the rows it adds below may be what lets the tree
    // scroll far enough to bring the group to the top.
    item->setExpanded(true);
    m_trees[mode]->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void PresetTreeWidget::ElideTextInAllItems()
{
    for (QTreeWidget* tree : m_trees)
        ElideTree(tree);
}

QIcon PresetTreeWidget::PresetIcon(const boost::intrusive_ptr<const Conf::IPreset>& preset,
                                   const std::string& /*group*/) const
{
    if (!preset)
        return QIcon();
    return preset->GetStreamIndices(Conf::IPreset::STREAM_TYPE_VIDEO).empty() ? m_audioIcon : m_videoIcon;
}

QIcon PresetTreeWidget::GetPresetAdditionalIcon(const std::string& id) const
{
    const QTreeWidgetItem* item = FindPresetItem(id);
    return item ? QIcon(m_delegate->Image(item->data(0, AdditionalIconRole).toInt())) : QIcon();
}

void PresetTreeWidget::AddPresetToLastUsedHistory(const std::string& id)
{
    if (!m_storage || !m_storage->GetPreset(id))
        return;
    PushRecent(m_history, id);
    StoreHistory();
    // Only the recent list is rebuilt, so the group trees keep their expanded groups and
    // additional icons. Pointers to the old recent items, such as those from GetItemList(3), are
    // invalid afterwards.
    BuildLastUsedList();
    ElideTree(m_trees[DISPLAY_MODE_LAST_USED]);
}

void PresetTreeWidget::OnNewPreset()
{
    Rebuild();
}

void PresetTreeWidget::OnDeleteUserPreset()
{
    Rebuild();
}

void PresetTreeWidget::Redraw()
{
    // The pictures must be read again before the names are elided, because their widths decide how
    // much room a name gets.
    m_delegate->ReloadImages();
    m_videoIcon = QIcon(QPixmap(QStringLiteral(":/Recipebox/preset_video.png")));
    m_audioIcon = QIcon(QPixmap(QStringLiteral(":/Recipebox/preset_audio.png")));
    for (const std::vector<Entry>& entries : m_entries) {
        for (const Entry& entry : entries)
            entry.item->setIcon(0, PresetIcon(entry.preset, entry.group));
    }
    ElideTextInAllItems();
    for (QTreeWidget* tree : m_trees)
        tree->viewport()->update();
}

QList<QTreeWidgetItem*> PresetTreeWidget::GetItemList(int number) const
{
    // These numbers are not display modes throughout: 1 and 2 match the modes, but the recent list
    // of mode 0 is number 3, and 0 yields an empty list. For 1 and 2 the preset rows are the
    // children of the returned items.
    switch (number) {
    case 1:
        return m_groupItems[DISPLAY_MODE_FIRST_GROUP];
    case 2:
        return m_groupItems[DISPLAY_MODE_SECOND_GROUP];
    case 3: {
        QList<QTreeWidgetItem*> items;
        for (const Entry& entry : m_entries[DISPLAY_MODE_LAST_USED])
            items.append(entry.item);
        return items;
    }
    default:
        return {};
    }
}

void PresetTreeWidget::changeEvent(QEvent* event)
{
    // Names are translated when a row is created, so a new language needs new rows. Groups the
    // user had expanded come back collapsed.
    if (event->type() == QEvent::LanguageChange)
        Rebuild();
    QWidget::changeEvent(event);
}

bool PresetTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    for (QTreeWidget* tree : m_trees) {
        if (watched == tree->viewport() && event->type() == QEvent::Resize) {
            // The viewport already has its new width when the resize event arrives. The event is
            // not consumed and goes on to the tree.
            ElideTree(tree);
        } else if (watched == tree && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Choose(tree->currentItem());
                // Consumes the key even when there was no current item to choose, so the tree does
                // not handle Enter a second time.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PresetTreeWidget::Rebuild()
{
    m_buttons->button(DISPLAY_MODE_LAST_USED)->setText(tr("Recent"));
    const std::vector<Frontdoor::PresetGroup> groups = m_storage ? m_storage->GetGroups()
                                                                 : std::vector<Frontdoor::PresetGroup>();
    // The group trees go before the recent list, which copies additional icons from their rows. In
    // this order it copies the fresh ADDITIONAL_ICON_NONE; the other way round it would pick up
    // marks from rows about to be deleted.
    BuildGroupTree(DISPLAY_MODE_FIRST_GROUP, groups);
    BuildGroupTree(DISPLAY_MODE_SECOND_GROUP, groups);
    // A preset of the history may have gone with a deleted user preset.
    const std::vector<std::string> valid = ValidHistory(m_history);
    // Writes to the settings only when an id was dropped or the default preset was put in, not on
    // each rebuild.
    if (valid != m_history) {
        m_history = valid;
        StoreHistory();
    }
    BuildLastUsedList();
    ElideTextInAllItems();
}

void PresetTreeWidget::BuildGroupTree(int mode, const std::vector<Frontdoor::PresetGroup>& groups)
{
    QTreeWidget* tree = m_trees[mode];
    // The entries and group items point to rows that tree->clear() deletes, so they are emptied
    // first.
    m_entries[mode].clear();
    m_groupItems[mode].clear();
    m_groupTags[mode].clear();
    tree->clear();
    QAbstractButton* button = m_buttons->button(mode);
    // Mode 1 uses groups[0] and mode 2 uses groups[1]. With a single top group, 1 >= 2 fails for
    // mode 2, so its button is hidden and its tree stays empty.
    const bool present = groups.size() >= static_cast<std::size_t>(mode);
    button->setHidden(!present);
    if (!present)
        return;
    const Frontdoor::PresetGroup& top = groups[static_cast<std::size_t>(mode - 1)];
    button->setText(GroupName(top.tag));
    for (const Frontdoor::PresetGroup& group : top.groups) {
        Frontdoor::PresetList presets;
        // m_storage is set whenever this is reached, as Rebuild passes an empty list of groups
        // without one.
        m_storage->GetPresetsByTag(group.tag, presets);
        // AddPresetItem dereferences its preset, so null entries have to go here; a group left
        // with none gets neither a row nor a tag.
        presets.erase(std::remove(presets.begin(), presets.end(), nullptr), presets.end());
        if (presets.empty())
            continue;
        auto* item = new QTreeWidgetItem(tree);
        const QString name = GroupName(group.tag);
        item->setText(0, name);
        item->setToolTip(0, name);
        item->setData(0, AdditionalIconRole, ADDITIONAL_ICON_NONE);
        // Enabled but not selectable: a group still receives clicks, which toggle it, but never
        // becomes the selection.
        item->setFlags(Qt::ItemIsEnabled);
        m_groupItems[mode].append(item);
        m_groupTags[mode].push_back(group.tag);
        // A preset that carries the tags of several groups gets a row, and an entry, under each of
        // them.
        for (const auto& preset : presets)
            AddPresetItem(mode, tree, item, preset, group.tag);
    }
}

void PresetTreeWidget::BuildLastUsedList()
{
    QTreeWidget* tree = m_trees[DISPLAY_MODE_LAST_USED];
    m_entries[DISPLAY_MODE_LAST_USED].clear();
    tree->clear();
    if (!m_storage)
        return;
    // The history runs from oldest to newest, so the most recent preset ends up in the bottom row.
    for (const std::string& id : m_history) {
        const boost::intrusive_ptr<const Conf::IPreset> preset = m_storage->GetPreset(id);
        if (!preset)
            continue;
        // The row shows the mark its preset carries in the groups, which no report repeats for a new row.
        const QTreeWidgetItem* marked = FindPresetItem(id);
        // The lookup above has to precede this call. FindPresetItem searches mode 0 first and
        // would otherwise return the new row itself, still at ADDITIONAL_ICON_NONE.
        QTreeWidgetItem* item = AddPresetItem(DISPLAY_MODE_LAST_USED, tree, nullptr, preset, "");
        if (marked)
            item->setData(0, AdditionalIconRole, marked->data(0, AdditionalIconRole));
    }
}

QTreeWidgetItem* PresetTreeWidget::AddPresetItem(int mode, QTreeWidget* tree, QTreeWidgetItem* parent,
                                                 const boost::intrusive_ptr<const Conf::IPreset>& preset,
                                                 const std::string& group)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    const QString name = Utf8ToQString(Frontdoor::PresetStorage::LocalizedName(preset));
    item->setText(0, name);
    // The tooltip is also the source ElideTree shortens from, so it must hold the full name.
    item->setToolTip(0, name);
    item->setIcon(0, PresetIcon(preset, group));
    // The id is what tells a preset row from a group row in Choose, which takes an item with an
    // empty id for a group.
    item->setData(0, PresetIdRole, Utf8ToQString(preset->GetId()));
    item->setData(0, AdditionalIconRole, ADDITIONAL_ICON_NONE);
    item->setData(0, AdditionalIconChangedRole, false);
    m_entries[mode].push_back({item, preset, group});
    return item;
}

std::vector<std::string> PresetTreeWidget::ValidHistory(const std::vector<std::string>& ids) const
{
    std::vector<std::string> valid;
    if (!m_storage)
        return valid;
    // Going through PushRecent also repairs a stored list: a, b, a becomes b, a, and of twelve
    // different valid ids the last ten remain.
    for (const std::string& id : ids) {
        if (m_storage->GetPreset(id))
            PushRecent(valid, id);
    }
    if (!valid.empty())
        return valid;
    const Frontdoor::PresetList presets = m_storage->GetPresets();
    const auto isDefault = [](const boost::intrusive_ptr<const Conf::IPreset>& preset) {
        return preset && preset->HasTag(Conf::IPreset::KEY_DEFAULT_PRESET);
    };
    // With nothing valid left, the first preset tagged as default is used, else the first one that
    // is not null. The result is empty only if the storage offers neither.
    auto chosen = std::find_if(presets.begin(), presets.end(), isDefault);
    if (chosen == presets.end())
        chosen = std::find_if(presets.begin(), presets.end(), [](const auto& preset) { return preset != nullptr; });
    if (chosen != presets.end())
        valid.push_back((*chosen)->GetId());
    return valid;
}

std::vector<std::string> PresetTreeWidget::ReadHistory() const
{
    std::vector<std::string> ids;
    const std::string text = m_settings ? m_settings->GetString(LAST_USED_PRESETS_KEY, "") : "";
    if (text.empty())
        return ids;
    Core::Property tree;
    // Stored text that cannot be parsed must not stop the widget from starting, so it is logged
    // and treated as no history.
    try {
        Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(text));
    } catch (const Ordane::Exception& e) {
        LOG(WARNING) << "The history of last used presets cannot be read and starts afresh: " << e.what();
        return ids;
    }
    if (tree.GetName() != LAST_USED_PRESETS_KEY || tree.GetType() != ptContainer) {
        LOG(WARNING) << "The history of last used presets is no [" << LAST_USED_PRESETS_KEY
                     << "] tree and starts afresh: " << text;
        return ids;
    }
    // Children of another name or type are skipped without dropping the rest. Whether the ids
    // still exist, and how many there are, is left to ValidHistory.
    for (std::size_t i = 0; i < tree.Count(); ++i) {
        if (tree[i].GetName() == kHistoryEntry && tree[i].GetType() == ptString)
            ids.push_back(tree[i].GetString());
    }
    return ids;
}

void PresetTreeWidget::StoreHistory() const
{
    if (!m_settings)
        return;
    Core::Property tree(LAST_USED_PRESETS_KEY);
    // The children all share one name, so their order alone records which preset was used last.
    for (const std::string& id : m_history)
        tree.CreateChildT(kHistoryEntry, id);
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(text));
    m_settings->SetString(LAST_USED_PRESETS_KEY, text);
}

void PresetTreeWidget::SetDisplayMode(int mode)
{
    m_stack->setCurrentIndex(mode);
    // After a click the button is checked already; for other callers this keeps it in step with
    // the page. It cannot loop, since setChecked does not emit idClicked.
    m_buttons->button(mode)->setChecked(true);
}

void PresetTreeWidget::ElideTree(QTreeWidget* tree)
{
    const QFontMetrics metrics(tree->font());
    const int width = tree->viewport()->width();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        // Counts indentation steps: a row in the recent tree has 0, a group has 1 for the root
        // decoration, and a preset under a group has 2.
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            ++depth;
        const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + kIconGap;
        // For a preset in a group, with a viewport 240 wide, an indentation of 20, a kind icon and
        // an additional picture 16 wide: 240 - 40 - 20 - 20 - 16 leaves 144 for the name.
        const int room = width - depth * tree->indentation() - icon
                         - m_delegate->ImageRoom(item->data(0, AdditionalIconRole).toInt()) - kTextMargins;
        // Starts from the full name in the tooltip, since shortening the shown text again could
        // never bring letters back when the tree widens. A very narrow tree makes the room
        // negative, hence the lower bound of 0.
        const QString text = metrics.elidedText(item->toolTip(0), Qt::ElideRight, std::max(room, 0));
        if (text != item->text(0))
            item->setText(0, text);
    }
}

const QTreeWidgetItem* PresetTreeWidget::FindPresetItem(const std::string& id) const
{
    const QString wanted = Utf8ToQString(id);
    // Mode 0 is searched first, then the two group modes, so a preset with several rows is
    // answered by its recent row when it has one.
    for (const std::vector<Entry>& entries : m_entries) {
        for (const Entry& entry : entries) {
            if (entry.item->data(0, PresetIdRole).toString() == wanted)
                return entry.item;
        }
    }
    return nullptr;
}

void PresetTreeWidget::Choose(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (item->data(0, PresetIdRole).toString().isEmpty()) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    // An item is looked up in the shown mode's entries, so it has to come from the visible tree;
    // one from another tree is not found and emits nothing.
    const std::vector<Entry>& entries = m_entries[m_stack->currentIndex()];
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].item == item) {
            // Nothing uses the item or the entries after the signal: a handler that records the
            // preset in the history rebuilds the recent list, which deletes this item in mode 0.
            emit PresetSelected(static_cast<int>(index));
            return;
        }
    }
}

} // namespace Gui
} // namespace Ordane
