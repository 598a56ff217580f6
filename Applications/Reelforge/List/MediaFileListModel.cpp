/*
 * Presents the engine's conversion list to Qt's views as a one-column list. The order of rows
 * lives in m_uids and the data in one adapter per uid; in join mode an extra row 0 shows the
 * joined output, so a row and its list position differ by JoinOffset(). Edits go through the
 * adapters to the engine, whose item events return as OnItemChanged and leave as dataChanged; the
 * model listens to that signal itself to make the adapters read their snapshots again. Added items
 * wait in m_pendingUids and become rows in batches, while removals start here, with the engine
 * asked before the rows go.
 */
#include "Applications/Reelforge/List/MediaFileListModel.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <boost/bind/bind.hpp>

#include <QDataStream>
#include <QDir>
#include <QMimeData>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"

using Ordane::Frontdoor::IsVideoTsFolderName;
using Ordane::Frontdoor::LetterCase;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;

namespace {

const QString itemUidMimeFormat = "x-application/mediafilelist-itemUid";
// Writer and reader of the drag data agree on the stream format whatever Qt's default becomes.
const QDataStream::Version itemUidStreamVersion = QDataStream::Qt_6_0;
// Rows appended in one turn of the event loop: a thousand at once would hold the window.
const std::size_t kRowsPerTurn = 100;

} // namespace

MediaFileListModel::MediaFileListModel(TranscoderModel& model,
                                       boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> presetStorage,
                                       QObject* parent)
    : QAbstractListModel(parent), m_model(model), m_eventAdapter(*this), m_presetStorage(std::move(presetStorage))
{
    // The signals' types, for queued and string-based connections.
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
    qRegisterMetaType<Ordane::Progress>("Ordane::Progress");
    // The constructor asks for no items itself; rows come from the add events that arrive through
    // this adapter.
    m_model.RegisterEventHandler(&m_eventAdapter);
    // Connected here, before a view can attach: Qt calls the slots of a signal in the order they
    // were connected, so the adapters hold fresh snapshots by the time a view reads the changed
    // rows.
    Ordane::Gui::CheckConnection(
        connect(this, &QAbstractItemModel::dataChanged, this, &MediaFileListModel::OnDataChanged),
        "MediaFileListModel::dataChanged to OnDataChanged");
    // A zero interval fires when the event loop comes round again, so painting and input get their
    // chance between two batches. Being single-shot, the timer has to be started again for each
    // further batch.
    m_nextAppend.setSingleShot(true);
    m_nextAppend.setInterval(0);
    Ordane::Gui::CheckConnection(connect(&m_nextAppend, &QTimer::timeout, this,
                                         [this] {
                                             Ordane::Gui::GuardSlot("The conversion list", "list the added files",
                                                                    [this] { AppendPendingItems(); });
                                         }),
                                 "the list's next rows to their turn");
}

MediaFileListModel::~MediaFileListModel() = default;

// ---------------------------------------------------------------------------------------------------------------
// The owner's operations

void MediaFileListModel::AddItem(const std::string& path, PresetPtr preset)
{
    // Adds no row. The row appears once the engine reports the new uid through OnItemAdded.
    m_model.AddItem(path, m_model.GetDestinationDirectoryPath(), std::string(), preset, {}, {});
}

void MediaFileListModel::AddListItems(const std::vector<std::string>& paths, PresetPtr preset)
{
    m_model.AddListItems(paths, m_model.GetDestinationDirectoryPath(), preset, {}, {});
}

// Takes either the video folder itself or the folder that holds it. If the folder's own name does
// not match exactly, the first matching subfolder is appended, so "/media/Film" with a "VIDEO_TS"
// inside becomes "/media/Film/VIDEO_TS". Without a match the path goes to the engine as given, and
// a failure comes back through NotifyDVDAddingFailed.
void MediaFileListModel::AddDVD(const std::string& folder, PresetPtr preset)
{
    QString path = Utf8ToQString(folder);
    const QDir dir(path);
    if (!IsVideoTsFolderName(QStringToUtf8(dir.dirName()), LetterCase::Exact)) {
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
            if (IsVideoTsFolderName(QStringToUtf8(name))) {
                path += QDir::separator() + name;
                break;
            }
        }
    }
    // The callback is bound to a plain this pointer, so the model has to live for as long as the
    // engine may still call it.
    m_model.AddDVD(QStringToUtf8(path), m_model.GetDestinationDirectoryPath(), preset,
                   boost::bind(&MediaFileListModel::NotifyDVDAddingFailed, this, boost::placeholders::_1), {}, {});
}

void MediaFileListModel::DuplicateItems(const std::vector<std::string>& uids)
{
    m_model.DuplicateItems(uids);
}

void MediaFileListModel::NotifyDVDAddingFailed(const std::string& folder)
{
    emit Error(QString(), tr("Sorry, failed to open DVD in the folder \"%1\"").arg(Utf8ToQString(folder)));
}

// Locks are counted: after two calls to Lock(), two calls to Unlock() are needed. While the count
// is above zero both ways of removing rows return without doing anything; adding, reordering and
// editing go on.
void MediaFileListModel::Lock()
{
    ++m_lockCount;
}

void MediaFileListModel::Unlock()
{
    // A surplus Unlock() is ignored, so it cannot cancel a later Lock().
    if (m_lockCount > 0)
        --m_lockCount;
}

void MediaFileListModel::SetJoinModeEnabled(bool enabled)
{
    if (m_model.IsJoinModeEnabled() == enabled)
        return;
    // With the joined row at 0, the last member's row equals the item count: three items fill rows
    // 0 to 3 in join mode and rows 0 to 2 outside it. Hence the different ends of the two
    // dataChanged ranges below.
    const int items = static_cast<int>(m_uids.size());
    // The joined row is announced around the engine's switch, which changes rowCount.
    if (enabled) {
        beginInsertRows(QModelIndex(), 0, 0);
        m_model.SetJoinModeEnabled(true);
        // Made after the switch, when the engine is in join mode, and before endInsertRows(),
        // because views may read row 0 as soon as the insertion is announced.
        m_joinedDataHelper =
            std::make_unique<MediaFileDataHelper>(m_model.GetJoinedItemUid(), m_model, m_presetStorage);
        endInsertRows();
        // Every row's kind changed.
        emit dataChanged(index(0, 0), index(items, 0));
    } else {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_model.SetJoinModeEnabled(false);
        m_joinedDataHelper.reset();
        endRemoveRows();
        // Without items no row is left, and index(0, 0) would be invalid.
        if (items > 0)
            emit dataChanged(index(0, 0), index(items - 1, 0));
    }
}

bool MediaFileListModel::IsJoinPossible() const
{
    return m_uids.size() > 1;
}

std::size_t MediaFileListModel::GetItemCount() const
{
    return m_uids.size();
}

// Searches the list from the front and returns a list position, not a row; the two differ by one
// in join mode.
std::size_t MediaFileListModel::GetItemPosition(const std::string& uid) const
{
    const auto found = std::find(m_uids.begin(), m_uids.end(), uid);
    return found == m_uids.end() ? invalidPosition : static_cast<std::size_t>(found - m_uids.begin());
}

QModelIndex MediaFileListModel::GetIndexByUid(const std::string& uid) const
{
    const std::size_t position = GetItemPosition(uid);
    return position == invalidPosition ? QModelIndex() : InternalPositionToIndex(position);
}

// Empty for the joined row, an invalid index or a row past the end. Callers use the empty uid as
// the sign that no list item is meant.
std::string MediaFileListModel::GetUidByIndex(const QModelIndex& index) const
{
    return UidAt(IndexToInternalPosition(index));
}

std::string MediaFileListModel::GetUidByIndex(std::size_t row) const
{
    return GetUidByIndex(index(static_cast<int>(row), 0));
}

TranscoderDataItemInfo MediaFileListModel::GetItem(std::size_t row) const
{
    const std::string uid = GetUidByIndex(row);
    return uid.empty() ? TranscoderDataItemInfo() : m_model.GetItem(uid);
}

TranscoderDataItemInfo MediaFileListModel::GetItem(const std::string& uid) const
{
    return m_model.GetItem(uid);
}

Qt::CheckState MediaFileListModel::GetSelectionStatus() const
{
    // Two counts of the engine: the timer asks this while the analysis changes every item.
    const std::size_t checked = m_model.GetSelectedItemCount();
    if (checked == 0)
        return Qt::Unchecked;
    // Compared with the selectable items, not with all of them: 5 checked of 5 selectable is
    // Checked even if the list holds 7 rows, and 3 of 5 is PartiallyChecked.
    return m_model.GetSelectableItemCount() > checked ? Qt::PartiallyChecked : Qt::Checked;
}

// Falls back to the first item when none is checked, so the joined row still has a preview to
// show. The index is invalid only for an empty list.
QModelIndex MediaFileListModel::GetFirstSelectedIndex() const
{
    if (m_uids.empty())
        return QModelIndex();
    for (std::size_t position = 0; position < m_uids.size(); ++position) {
        if (m_model.GetItem(m_uids[position]).IsSelected())
            return InternalPositionToIndex(position);
    }
    return InternalPositionToIndex(0);
}

QModelIndex MediaFileListModel::GetJoinedFileIndex() const
{
    return JoinOffset() == 1 ? index(0, 0) : QModelIndex();
}

void MediaFileListModel::RaiseExtractionPriority(std::size_t row)
{
    const std::string uid = GetUidByIndex(row);
    if (!uid.empty())
        m_model.RaiseExtractionPriority(uid);
}

// ---------------------------------------------------------------------------------------------------------------
// Qt's model

int MediaFileListModel::rowCount(const QModelIndex&) const
{
    return static_cast<int>(m_uids.size()) + JoinOffset();
}

QVariant MediaFileListModel::data(const QModelIndex& index, int role) const
{
    // A stale index must not read past the list.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    // Depends on the row number and the join mode alone, so it is answered before an adapter is
    // looked up.
    if (role == ItemStateRole) {
        if (JoinOffset() == 0)
            return QVariant::fromValue(ITEM_STATE_ORDINARY);
        return QVariant::fromValue(index.row() == 0 ? ITEM_STATE_JOINED_OUTPUT : ITEM_STATE_JOIN_MEMBER);
    }
    if (IsJoinedRow(index))
        return JoinedRowData(role);
    const auto helper = m_dataHelpers.find(UidAt(IndexToInternalPosition(index)));
    return helper == m_dataHelpers.end() ? QVariant() : helper->second->GetData(role);
}

// Answers for row 0 in join mode. Duration and size are summed over the checked members, the
// preview is borrowed from one member, and the other roles come from the joined item's own
// adapter.
QVariant MediaFileListModel::JoinedRowData(int role) const
{
    switch (role) {
    case ItemDurationRole:
    case ItemInputSizeRole: {
        qlonglong sum = 0;
        // Starts at 1 because row 0 is the joined row: asking data() for it would lead straight
        // back here without end.
        for (int row = 1; row < rowCount(); ++row) {
            if (!data(index(row, 0), ItemSelectedRole).toBool())
                continue;
            // A member without a value yields an invalid QVariant, which does not convert and is
            // left out. With checked members of 60 s and of unknown length, and an unchecked one
            // of 30 s, the sum is 60000000 microseconds.
            bool isNumber = false;
            const qlonglong value = data(index(row, 0), role).toLongLong(&isNumber);
            if (isNumber)
                sum += value;
        }
        return QVariant::fromValue(sum);
    }
    case ItemPreviewTypeRole:
    case ItemPreviewRole:
        // The index is a member's row or invalid, never row 0, so this does not recurse; an empty
        // list gives an invalid QVariant.
        return data(GetFirstSelectedIndex(), role);
    case SelectedItemCountRole:
        return static_cast<int>(m_model.GetSelectedItemCount());
    default:
        return m_joinedDataHelper ? m_joinedDataHelper->GetData(role) : QVariant();
    }
}

bool MediaFileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (IsJoinedRow(index))
        return m_joinedDataHelper && m_joinedDataHelper->SetData(role, value);
    // An invalid index becomes an empty uid here. No adapter is stored under that, since
    // AppendPendingItems keeps only adapters that loaded an item, so the edit is refused.
    const auto helper = m_dataHelpers.find(UidAt(IndexToInternalPosition(index)));
    // The engine's item event that follows an applied change refreshes the row.
    return helper != m_dataHelpers.end() && helper->second->SetData(role, value);
}

Qt::ItemFlags MediaFileListModel::flags(const QModelIndex& index) const
{
    if (!itemsEnabled)
        return Qt::NoItemFlags;
    // A drop on the root lands on the empty area of the view; Qt's model contract allows the root nothing else.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const Qt::ItemFlags base = QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // The joined row can be neither selected, dragged nor dropped on.
    if (IsJoinedRow(index))
        return base & ~Qt::ItemIsSelectable;
    return base | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList MediaFileListModel::mimeTypes() const
{
    return QStringList(itemUidMimeFormat);
}

// Writes the uids one after another as QStrings, the layout dropMimeData reads back. The caller
// takes ownership of the returned object, as Qt expects.
QMimeData* MediaFileListModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(itemUidStreamVersion);
    for (const QModelIndex& index : indexes) {
        if (index.isValid())
            stream << data(index, ItemUidRole).toString();
    }
    auto* mime = new QMimeData();
    mime->setData(itemUidMimeFormat, bytes);
    return mime;
}

bool MediaFileListModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                      const QModelIndex& parent)
{
    if (!data || !data->hasFormat(itemUidMimeFormat))
        return false;
    // A drag of this list carries one uid; of several, the last one moves.
    std::string uid;
    const QByteArray bytes = data->data(itemUidMimeFormat);
    QDataStream stream(bytes);
    stream.setVersion(itemUidStreamVersion);
    // The status check ends the loop on truncated data, where atEnd() alone need not become true.
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        QString text;
        stream >> text;
        uid = QStringToUtf8(text);
    }

    const std::size_t from = uid.empty() ? invalidPosition : GetItemPosition(uid);
    // A uid that has no row moves nothing; the engine is still given the current order below.
    if (from != invalidPosition) {
        const std::size_t last = m_uids.size() - 1;
        // The gap before this list position; above the joined row and past the end mean the end.
        const std::size_t gap = row >= 0 ? IndexToInternalPosition(index(row, 0)) : invalidPosition;
        const std::size_t onto = parent.isValid() ? IndexToInternalPosition(parent) : invalidPosition;
        // A drop onto a row takes that row's position. A drop into a gap takes the gap's position,
        // less one when the item comes from above, because taking it out shifts the rest up. In A
        // B C D, moving A into the gap before C gives to = 1 and B A C D; moving D into the gap
        // before B gives to = 1 and A D B C.
        std::size_t to = last;
        if (onto < last)
            to = onto;
        else if (gap < last)
            to = from < gap ? gap - 1 : gap;
        if (to != from) {
            m_uids.erase(m_uids.begin() + static_cast<std::ptrdiff_t>(from));
            m_uids.insert(m_uids.begin() + static_cast<std::ptrdiff_t>(to), uid);
            // The rows stay; every row between the two positions shows another item now.
            const int offset = JoinOffset();
            // Persistent indexes keep their row here and not their item, since no row move is
            // announced. In join mode a move from position 0 to 1 reports rows 1 to 2.
            emit dataChanged(index(static_cast<int>(std::min(from, to)) + offset, 0),
                             index(static_cast<int>(std::max(from, to)) + offset, 0));
            emit ElementDropped(InternalPositionToIndex(to));
            // Another member may now be the first checked one, which changes the joined row's
            // preview.
            if (offset == 1)
                EmitRowChanged(0);
        }
    }
    m_model.ReorderItems(m_uids);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Slots

void MediaFileListModel::RemoveAllFiles()
{
    if (m_lockCount > 0 || (m_uids.empty() && m_pendingUids.empty()))
        return;
    // The engine first: when it throws, nothing has been announced.
    m_model.RemoveAllItems();
    // The engine no longer holds the items still waiting for a row, so their uids go too, along
    // with the timer that would have listed them.
    m_pendingUids.clear();
    m_nextAppend.stop();
    if (m_uids.empty())
        return;
    const int offset = JoinOffset();
    // The joined row stays: with three items in join mode, rows 1 to 3 are removed.
    beginRemoveRows(QModelIndex(), offset, offset + static_cast<int>(m_uids.size()) - 1);
    m_uids.clear();
    m_dataHelpers.clear();
    endRemoveRows();
}

// The argument is a row as the view counts it, not a list position. For the joined row or a row
// past the end the computed position lies beyond the list, and nothing is removed.
void MediaFileListModel::RemoveItem(std::size_t index)
{
    if (m_lockCount > 0)
        return;
    const std::size_t position = IndexToInternalPosition(this->index(static_cast<int>(index), 0));
    if (position >= m_uids.size())
        return;
    const std::string uid = m_uids[position];
    // The engine first: when it throws, nothing has been announced.
    m_model.RemoveItem(uid);
    const int row = static_cast<int>(position) + JoinOffset();
    beginRemoveRows(QModelIndex(), row, row);
    m_dataHelpers.erase(uid);
    m_uids.erase(m_uids.begin() + static_cast<std::ptrdiff_t>(position));
    endRemoveRows();
    // The joined row's sums and preview no longer include the removed member.
    if (JoinOffset() == 1)
        EmitRowChanged(0);
}

void MediaFileListModel::SelectItem(std::size_t itemRow, bool selected)
{
    const std::string uid = GetUidByIndex(itemRow);
    if (!uid.empty())
        m_model.SelectItem(uid, selected);
}

void MediaFileListModel::SelectAllItems(bool selected)
{
    m_model.SelectAllItems(selected);
}

// A persistent index follows its row when rows above it come or go and turns invalid when the row
// is removed, so a delayed call does not hit a neighbour.
void MediaFileListModel::RemoveItem(QPersistentModelIndex index)
{
    if (index.isValid())
        RemoveItem(static_cast<std::size_t>(index.row()));
}

void MediaFileListModel::ToggleItemSelection(QPersistentModelIndex index)
{
    if (!index.isValid())
        return;
    m_model.ToggleItemSelection(GetUidByIndex(QModelIndex(index)));
    // Emitting the signal also makes the adapter read its snapshot again, through OnDataChanged,
    // so the row shows the new check state.
    emit dataChanged(index, index);
}

void MediaFileListModel::ShowEffectList(QPersistentModelIndex item)
{
    if (!item.isValid())
        return;
    const std::string uid = GetUidByIndex(QModelIndex(item));
    // The joined row has an empty uid here and so requests no effect list.
    if (!uid.empty())
        emit EffectListRequested(uid);
}

void MediaFileListModel::UpdateData(QPersistentModelIndex index, QVariant value, int role)
{
    setData(index, value, role);
}

// This is how snapshots are refreshed: whoever announces a row as changed also causes its adapter
// to be updated. The joined item's uid is not among the list's adapters, so it is matched
// separately.
void MediaFileListModel::OnDataChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const std::string uid = QStringToUtf8(data(index(row, 0), ItemUidRole).toString());
        const auto helper = m_dataHelpers.find(uid);
        if (helper != m_dataHelpers.end())
            helper->second->Update();
        else if (m_joinedDataHelper && uid == m_model.GetJoinedItemUid())
            m_joinedDataHelper->Update();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The engine's events

void MediaFileListModel::OnModelStatusChanged()
{
    emit TranscoderModelStatusChanged(m_model.GetStatus());
}

void MediaFileListModel::OnItemAdded(const std::string& uid)
{
    AppendItems({uid});
}

void MediaFileListModel::OnItemListAdded(const std::vector<std::string>& uids)
{
    AppendItems(uids);
}

// New uids go to the back of the queue. With the timer idle the first batch is listed at once: 250
// uids give 100 rows now, 100 in the next turn and 50 in the one after.
void MediaFileListModel::AppendItems(const std::vector<std::string>& uids)
{
    m_pendingUids.insert(m_pendingUids.end(), uids.begin(), uids.end());
    // Behind the rows still waiting for their turn.
    if (!m_nextAppend.isActive())
        AppendPendingItems();
}

void MediaFileListModel::AppendPendingItems()
{
    std::vector<std::string> uids;
    while (!m_pendingUids.empty() && uids.size() < kRowsPerTurn) {
        uids.push_back(std::move(m_pendingUids.front()));
        m_pendingUids.pop_front();
    }
    // Started before any row is made: should an adapter throw, the remaining uids still get their
    // turn, and uids that arrive during the insertion queue up behind them.
    if (!m_pendingUids.empty())
        m_nextAppend.start();
    // An item removed with all the others before its event arrived would be a row the engine does not hold; each
    // adapter reads its snapshot once, which tells.
    std::vector<std::pair<std::string, QSharedPointer<MediaFileDataHelper>>> added;
    // Catches a uid that occurs twice within this batch; m_dataHelpers cannot, as it is filled
    // only further down.
    std::unordered_set<std::string> seen;
    for (const std::string& uid : uids) {
        if (m_dataHelpers.find(uid) != m_dataHelpers.end() || !seen.insert(uid).second)
            continue;
        auto helper = QSharedPointer<MediaFileDataHelper>::create(uid, m_model, m_presetStorage);
        if (helper->IsLoaded())
            added.emplace_back(uid, std::move(helper));
    }
    // Qt's insertion calls need at least one row.
    if (added.empty())
        return;
    // The first free row: three items in join mode occupy rows 0 to 3, so the new ones start at 4.
    const int first = static_cast<int>(m_uids.size()) + JoinOffset();
    // The rows and their data adapters are complete when the insertion's receivers hear of it.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
    m_dataHelpers.reserve(m_dataHelpers.size() + added.size());
    for (auto& [uid, helper] : added) {
        m_uids.push_back(uid);
        m_dataHelpers[uid] = std::move(helper);
    }
    endInsertRows();
}

void MediaFileListModel::OnItemChanged(const std::string& uid)
{
    // An item still waiting for its row is not found and its event is dropped. Nothing is lost,
    // because its adapter reads the current state when it is made.
    const std::size_t position = GetItemPosition(uid);
    const bool joinMode = JoinOffset() == 1;
    if (position != invalidPosition) {
        EmitRowChanged(static_cast<int>(position) + JoinOffset());
        // The joined row's sums and preview follow its members.
        if (joinMode)
            EmitRowChanged(0);
    } else if (joinMode && uid == m_model.GetJoinedItemUid()) {
        EmitRowChanged(0);
    }
}

void MediaFileListModel::OnItemRemoved(const std::string&)
{
    // Rows leave only by this model's own removals.
}

void MediaFileListModel::OnItemPresetChanged(const std::string& uid)
{
    emit ItemPresetChanged(uid);
}

void MediaFileListModel::OnItemProgressChanged(const std::string& uid, const Ordane::Progress&)
{
    // The data adapter reads the progress with the rest of the item.
    OnItemChanged(uid);
}

void MediaFileListModel::OnTotalProgressChanged(const Ordane::Progress& progress)
{
    emit TotalProgressChanged(progress);
}

void MediaFileListModel::OnTranscodingTaskComplete(const std::string& uid)
{
    // Refreshed before the signal, so its receivers already read the finished item from the model.
    OnItemChanged(uid);
    emit TranscodingTaskComplete(uid);
}

void MediaFileListModel::OnTranscodingTaskAborted(const std::string& uid)
{
    OnItemChanged(uid);
}

void MediaFileListModel::OnTranscodingTaskCompositionCreated(const std::string&, const std::vector<std::string>&) {}

void MediaFileListModel::OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths)
{
    emit AllTranscodingCompleted(isSuccess, paths);
}

// ---------------------------------------------------------------------------------------------------------------
// Rows and list positions

int MediaFileListModel::JoinOffset() const
{
    // Asked of the engine each time instead of being stored, so the row count changes at the very
    // moment the engine switches. That is why the switch has to sit between the begin and end
    // calls.
    return m_model.IsJoinModeEnabled() ? 1 : 0;
}

QModelIndex MediaFileListModel::InternalPositionToIndex(std::size_t position) const
{
    return index(static_cast<int>(position) + JoinOffset(), 0);
}

// A negative difference wraps to a huge unsigned number: row 0 in join mode gives -1, which is
// beyond any list size. Callers must compare the result with the size before using it.
std::size_t MediaFileListModel::IndexToInternalPosition(const QModelIndex& index) const
{
    // The joined row and an invalid index (row -1) fall outside the list.
    return static_cast<std::size_t>(index.row() - JoinOffset());
}

std::string MediaFileListModel::UidAt(std::size_t position) const
{
    // The bounds check that turns such wrapped positions into an empty uid.
    return position < m_uids.size() ? m_uids[position] : std::string();
}

bool MediaFileListModel::IsJoinedRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() == 0 && JoinOffset() == 1;
}

void MediaFileListModel::EmitRowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, 0));
}
