#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QAbstractListModel>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include "Applications/Reelforge/List/MediaFileDataHelper.h"
#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/Progress.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"
#include "Sdk/Mintworks/TranscoderModel.h"

// The conversion list's Qt model: one row per item of the engine's list, in its order, each answered by the item's
// MediaFileDataHelper; in join mode row 0 stands for the joined output and row r >= 1 shows list position r - 1.
// It hands the user's edits to the engine and turns the engine's item events into row notifications and signals.
// Rows are added when the engine reports items added, and removed only by this model's own removals.
//
// Threads: GUI thread only. The engine's events reach it through its event adapter, always later, from the event
// loop; NotifyDVDAddingFailed alone may run on an analyser thread (it only emits Error).
// Lifetime: the adapter stays registered with the engine's model, whose owner ends it before this model.
class MediaFileListModel : public QAbstractListModel, public virtual ITranscoderModelEvent {
    Q_OBJECT

public:
    typedef boost::intrusive_ptr<const Ordane::Conf::IPreset> PresetPtr;

    // No list position.
    static constexpr std::size_t invalidPosition = static_cast<std::size_t>(-1);

    MediaFileListModel(TranscoderModel& model, boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> presetStorage,
                       QObject* parent);
    ~MediaFileListModel() override;

    // While false no index has flags; the main window clears it while the engine converts.
    bool itemsEnabled = true;

    // The engine's calls throw through these to the caller. Virtual, so that a test can record what the window adds.
    virtual void AddItem(const std::string& path, PresetPtr preset);
    virtual void AddListItems(const std::vector<std::string>& paths, PresetPtr preset);
    // A folder whose last part is not "VIDEO_TS" is replaced by its sub-folder of that name in any letter case.
    virtual void AddDVD(const std::string& folder, PresetPtr preset);
    void DuplicateItems(const std::vector<std::string>& uids);
    // Emits Error; also from an analyser thread.
    void NotifyDVDAddingFailed(const std::string& folder);

    // Removals are refused while locked; the locks nest.
    void Lock();
    void Unlock();

    void SetJoinModeEnabled(bool enabled);
    bool IsJoinPossible() const;

    // The items, the joined row not counted.
    std::size_t GetItemCount() const;
    // invalidPosition for a uid not in the list.
    std::size_t GetItemPosition(const std::string& uid) const;
    // Invalid for a uid not in the list.
    QModelIndex GetIndexByUid(const std::string& uid) const;
    // The uid a row shows; empty for the joined row and out of range.
    std::string GetUidByIndex(const QModelIndex& index) const;
    std::string GetUidByIndex(std::size_t row) const;
    // The engine's snapshot of the row's item; an empty one for a row without an item.
    TranscoderDataItemInfo GetItem(std::size_t row) const;
    TranscoderDataItemInfo GetItem(const std::string& uid) const;
    // Of the items that can be checked: none, some or all checked.
    Qt::CheckState GetSelectionStatus() const;
    // The first checked item's row, else the first item's; invalid for an empty list.
    QModelIndex GetFirstSelectedIndex() const;
    // Row 0 in join mode, else invalid.
    QModelIndex GetJoinedFileIndex() const;
    void RaiseExtractionPriority(std::size_t row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

public slots:
    void RemoveAllFiles();
    // The item shown in that view row; nothing for the joined row, out of range or while locked.
    void RemoveItem(std::size_t index);
    // The conversion check mark of the row's item.
    void SelectItem(std::size_t itemRow, bool selected);
    void SelectAllItems(bool selected);
    void RemoveItem(QPersistentModelIndex index);
    void ToggleItemSelection(QPersistentModelIndex index);
    void ShowEffectList(QPersistentModelIndex item);
    void UpdateData(QPersistentModelIndex index, QVariant value, int role);

signals:
    void EffectListRequested(std::string itemUid);
    void TranscoderModelStatusChanged(uint statusFlags);
    void ItemPresetChanged(std::string itemUid);
    void TotalProgressChanged(Ordane::Progress progress);
    void AllTranscodingCompleted(bool isSuccess, std::vector<std::string> lstPathConvertedItems);
    void TranscodingTaskComplete(std::string itemUid);
    void Error(QString caption, QString message);
    // A drag and drop move put an item at this index.
    void ElementDropped(QModelIndex index);

private slots:
    // Connected first, so that the data adapters read their items again before any other receiver reads them.
    void OnDataChanged(QModelIndex topLeft, QModelIndex bottomRight);

private:
    // The engine's events, from the event adapter on the GUI thread.
    void OnModelStatusChanged() override;
    void OnItemAdded(const std::string& uid) override;
    void OnItemListAdded(const std::vector<std::string>& uids) override;
    void OnItemChanged(const std::string& uid) override;
    void OnItemRemoved(const std::string& uid) override;
    void OnItemPresetChanged(const std::string& uid) override;
    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override;
    void OnTotalProgressChanged(const Ordane::Progress& progress) override;
    void OnTranscodingTaskComplete(const std::string& uid) override;
    void OnTranscodingTaskAborted(const std::string& uid) override;
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& names) override;
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths) override;

    // Asked of the engine at every use, so that the model never disagrees with it about row 0.
    int JoinOffset() const;
    QModelIndex InternalPositionToIndex(std::size_t position) const;
    std::size_t IndexToInternalPosition(const QModelIndex& index) const;
    // The uid at a list position; empty out of range.
    std::string UidAt(std::size_t position) const;
    bool IsJoinedRow(const QModelIndex& index) const;
    QVariant JoinedRowData(int role) const;
    // Appends the uids the engine still holds and the list does not, in order: the first kRowsPerTurn now, announced
    // as one insertion, the rest as many in the next turns of the event loop.
    void AppendItems(const std::vector<std::string>& uids);
    void AppendPendingItems();
    void EmitRowChanged(int row);

    TranscoderModel& m_model;
    std::vector<std::string> m_uids;
    TranscoderModelEventGUIAdapter m_eventAdapter;
    int m_lockCount = 0;
    const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> m_presetStorage;
    // One per uid of the list.
    boost::container::flat_map<std::string, QSharedPointer<MediaFileDataHelper>> m_dataHelpers;
    // Exists exactly in join mode.
    std::unique_ptr<MediaFileDataHelper> m_joinedDataHelper;
    // Added uids not yet in the list, and the next turn that appends some.
    std::deque<std::string> m_pendingUids;
    QTimer m_nextAppend;
};
