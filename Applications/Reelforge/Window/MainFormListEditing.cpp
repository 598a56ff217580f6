/*
 * Carries out the edits a user makes to the media list from the menu bar or the context menu, and
 * decides which menu entries are available. List-changing slots run inside RunListCommand, which
 * turns a failed command into an error message. Availability rests on facts about the first
 * selected item, on item counts and on m_converting, which blocks every edit while it is set. The
 * context menu is built anew for each request. Its Play and Rename entries act on the row
 * remembered in m_contextMenuIndex, while Duplicate and Remove act on the view's selection.
 */
#include "Applications/Reelforge/Window/MainForm.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "ui_MainForm.h"

using Ordane::Gui::ConnectChecked;
using Ordane::Gui::GuardSlot;

// A command may simply let an exception out, as OnRemoveSelectedFiles does when it rethrows; a
// false result from GuardSlot brings up one general message, whatever the command was.
void MainForm::RunListCommand(const char* what, const std::function<void()>& command)
{
    if (!GuardSlot("The main window", what, command))
        ShowErrorBox(QString(), tr("Sorry, the list could not be changed."));
}

// Mirrors the conditions in BuildContextMenu for the entries both menus share, so a changed rule
// has to be changed in both places.
void MainForm::PrepareMenuToShow()
{
    const SelectedItemFacts facts = GetFirstSelectedItemFacts();
    std::size_t items = 0;
    std::size_t checked = 0;
    if (m_listModel) {
        items = m_listModel->GetItemCount();
        for (int row = 0; row < m_listModel->rowCount(); ++row) {
            const std::string uid = m_listModel->GetUidByIndex(static_cast<std::size_t>(row));
            // IsSelected is the item's check mark here, not the highlighted row that
            // HasSelectedRows asks about.
            if (!uid.empty() && m_listModel->GetItem(uid).IsSelected())
                ++checked;
        }
    }
    const bool idle = !m_converting;
    ui->actionFile_Information->setEnabled(facts.valid);
    ui->actionDuplicate->setEnabled(facts.valid && facts.selectable && idle);
    ui->actionRemove->setEnabled(HasSelectedRows() && idle);
    ui->actionRemove_All->setEnabled(items > 0 && idle);
    ui->actionSelect_All->setEnabled(items > 0 && idle);
    // With 3 items and 1 checked, both this entry and Uncheck All are enabled. An empty list gives
    // 0 < 0, so no separate test for items is needed.
    ui->actionCheck_All->setEnabled(checked < items && idle);
    ui->actionUncheck_All->setEnabled(items > 0 && checked > 0 && idle);
}

void MainForm::OnFileInfoClickedInMenu()
{
    RunListCommand("show the file information", [&] {
        const std::string uid = GetFirstSelectedFile();
        // The empty test must come first: GetFirstSelectedFile returns an empty string when there
        // is no model, and that keeps m_listModel from being dereferenced.
        if (uid.empty() || m_listModel->GetItemPosition(uid) == MediaFileListModel::invalidPosition)
            return;
        const TranscoderDataItemInfo item = m_listModel->GetItem(uid);
        if (!HasValidMetadata(item))
            return;
        Ordane::Gui::FileInfoDialog::Show(Ordane::Gui::Utf8ToQString(item.GetTitle()), item.GetSourceMetadata(), this,
                                          false);
    });
}

void MainForm::OnDuplicateSelectedFiles()
{
    RunListCommand("duplicate the selected items", [&] {
        if (!m_listModel)
            return;
        // Uids are gathered before anything is duplicated, so the list does not change while the
        // selection is being walked.
        std::vector<std::string> uids;
        for (const QModelIndex& index : ui->files->selectionModel()->selectedRows(0)) {
            std::string uid = m_listModel->GetUidByIndex(index);
            if (!uid.empty())
                uids.push_back(std::move(uid));
        }
        if (!uids.empty())
            m_listModel->DuplicateItems(uids);
    });
}

void MainForm::OnRemoveSelectedFiles()
{
    RunListCommand("remove the selected items", [&] {
        if (!m_listModel)
            return;
        QList<int> rows;
        for (const QModelIndex& index : ui->files->selectionModel()->selectedRows(0))
            rows.append(index.row());
        // Highest row first, because removing a row shifts the ones below it up. For rows 1, 3 and
        // 4 the order is 4, 3, 1, and each number still names the intended item when its turn
        // comes.
        std::sort(rows.begin(), rows.end(), std::greater<int>());

        // Each removal would otherwise announce a new current row and selection, and switch join mode, on the way.
        const auto connectList = [this](bool connect) {
            // One table serves both cutting and restoring, so the two cannot drift apart. A
            // connection listed here must match the one made elsewhere for the same signal and
            // slot, or the disconnect misses it.
            const std::tuple<const QObject*, const char*, const QObject*, const char*> connections[] = {
                {ui->files, SIGNAL(currentRowChanged(int)), this, SLOT(OnCurrentRowChanged(int))},
                {ui->files, SIGNAL(selectedRowsChanged()), this, SLOT(OnSelectedRowsChanged())},
                {ui->files, SIGNAL(ScrollBarVisibilityChanged(bool)), ui->filesHeader,
                 SLOT(OnScrollBarVisibleChanged(bool))},
                {ui->joinCheckBox, SIGNAL(toggled(bool)), this, SLOT(OnJoin(bool))},
            };
            for (const auto& [sender, signal, receiver, member] : connections) {
                if (connect)
                    ConnectChecked(sender, signal, receiver, member);
                else
                    QObject::disconnect(sender, signal, receiver, member);
            }
        };
        connectList(false);
        int rowToSelect = 0;
        try {
            for (int row : rows) {
                m_listModel->RemoveItem(static_cast<std::size_t>(row));
                // The last pass handles the smallest row, so this ends as the row just above the
                // topmost removed one: 0 after removing 4, 3 and 1, and -1 after removing row 0,
                // which is raised to 0 below.
                rowToSelect = row - 1;
            }
        } catch (...) {
            // Without this, a failed removal would leave the window deaf to selection changes,
            // scroll bar changes and the join check box for the rest of its life.
            connectList(true);
            throw;
        }
        connectList(true);

        // From here on the work of the silenced connections is done by hand, once for the whole
        // removal instead of once per row.
        if (ui->files->currentIndex().isValid())
            emit CurrentItemChanged(m_listModel->GetUidByIndex(ui->files->currentIndex()));
        OnSelectedRowsChanged();
        ui->filesHeader->OnScrollBarVisibleChanged(ui->files->verticalScrollBar()->isVisible());
        ui->files->selectionModel()->setCurrentIndex(m_listModel->index(std::max(rowToSelect, 0), 0),
                                                     QItemSelectionModel::Select);
        // The check box may have toggled while OnJoin was disconnected, so the model is given its
        // present state directly.
        m_listModel->SetJoinModeEnabled(ui->joinCheckBox->isChecked());
    });
}

void MainForm::OnRemoveAllFiles()
{
    RunListCommand("remove all items", [&] {
        if (!m_listModel || m_listModel->GetItemCount() == 0)
            return;
        Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Question, QString(), tr("Remove all files?"),
                                  QMessageBox::Yes | QMessageBox::No, nullptr);
        box.setInformativeText(tr("All files will be removed from the list.  Are you sure?"));
        // Any answer other than Yes, including closing the box, leaves the list as it was.
        if (box.exec() == QMessageBox::Yes)
            m_listModel->RemoveAllFiles();
    });
}

void MainForm::OnCheckAllFiles()
{
    RunListCommand("check all items", [&] {
        // The flag is true for an unchecked or partly checked list and false only when the status
        // is already Qt::Checked.
        if (m_listModel)
            m_listModel->SelectAllItems(m_listModel->GetSelectionStatus() != Qt::Checked);
    });
}

void MainForm::OnUnCheckAllFiles()
{
    RunListCommand("uncheck all items", [&] {
        if (m_listModel)
            m_listModel->SelectAllItems(false);
    });
}

void MainForm::OnShowContextMenu(const QPoint& pos)
{
    // Reset first, so that a request from a label, which has no row, does not leave the row of an
    // earlier menu behind. The Play and Rename slots read this index while the menu is executing.
    m_contextMenuIndex = QModelIndex();
    QPoint where;
    // The position is relative to the widget that sent it, and an item view reports it in viewport
    // coordinates, hence the separate mappings. Called by another sender, or directly, the slot
    // shows no menu.
    if (sender() == ui->files) {
        where = ui->files->viewport()->mapToGlobal(pos);
        m_contextMenuIndex = ui->files->indexAt(pos);
    } else if (auto* label = qobject_cast<QLabel*>(sender())) {
        where = label->mapToGlobal(pos);
    } else {
        return;
    }
    // The menu goes when exec returns.
    BuildContextMenu()->exec(where);
}

std::unique_ptr<QMenu> MainForm::BuildContextMenu()
{
    const SelectedItemFacts facts = GetFirstSelectedItemFacts();
    const std::size_t items = m_listModel ? m_listModel->GetItemCount() : 0;
    const bool idle = !m_converting;
    auto menu = std::make_unique<QMenu>();
    // The enabled state is fixed when the entry is added, which suffices because the menu lives
    // for one showing. The slot must be a SLOT() string naming a slot of this window.
    const auto add = [this, &menu](const QString& text, const char* slot, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        ConnectChecked(action, SIGNAL(triggered()), this, slot);
    };
    if (items == 0) {
        add(tr("Add Video..."), SLOT(OnAddVideoClicked()), idle);
        add(tr("Add Audio..."), SLOT(OnAddAudioClicked()), idle);
        add(tr("Add DVD..."), SLOT(OnAddDVDClicked()), idle);
        menu->addSeparator();
    }
    add(m_playing ? tr("Pause") : tr("Play"), SLOT(OnSelectItemForPlayPause()), facts.valid);
    menu->addSeparator();
    add(tr("Duplicate"), SLOT(OnDuplicateSelectedFiles()), facts.valid && facts.selectable && idle);
    add(tr("Remove"), SLOT(OnRemoveSelectedFiles()), HasSelectedRows() && idle);
    add(tr("Remove All"), SLOT(OnRemoveAllFiles()), items > 0 && idle);
    menu->addSeparator();
    add(tr("Rename"), SLOT(OnActivateRenameItem()), facts.valid && facts.selectable && idle);
    menu->addSeparator();
    add(tr("File Information..."), SLOT(OnFileInfoClickedInMenu()), facts.valid);
    return menu;
}

void MainForm::OnActivateRenameItem()
{
    // The row widget sits in column 0, whichever column was clicked. An invalid index stays
    // invalid through sibling and yields no widget, so nothing happens.
    const QModelIndex index = m_contextMenuIndex.sibling(m_contextMenuIndex.row(), 0);
    if (auto* row = qobject_cast<TranscoderDataItemRowWidget*>(ui->files->indexWidget(index)))
        row->PrepareToRename();
}

void MainForm::OnSelectItemForPlayPause()
{
    // An empty uid is emitted when the menu was opened away from any row, so receivers have to
    // accept one.
    emit ItemPlayPauseAction(m_listModel && m_contextMenuIndex.isValid()
                                 ? m_listModel->GetUidByIndex(m_contextMenuIndex)
                                 : std::string());
}

bool MainForm::HasSelectedRows() const
{
    // A view has no selection model until it is given a model, so the pointer is tested first.
    return ui->files->selectionModel() && ui->files->selectionModel()->hasSelection();
}

std::string MainForm::GetFirstSelectedFile() const
{
    // The rows kept from the view's last selection change: while converting the rows have no flags, and the
    // selection model then answers none.
    if (!m_listModel || m_selectedRows.isEmpty())
        return std::string();
    return m_listModel->GetUidByIndex(static_cast<std::size_t>(m_selectedRows.first()));
}

MainForm::SelectedItemFacts MainForm::GetFirstSelectedItemFacts() const
{
    const std::string uid = GetFirstSelectedFile();
    // The uid is looked up before GetItem is called, so an item the model no longer knows yields
    // default facts instead of a query for a missing entry.
    if (uid.empty() || m_listModel->GetItemPosition(uid) == MediaFileListModel::invalidPosition)
        return SelectedItemFacts();
    const TranscoderDataItemInfo item = m_listModel->GetItem(uid);
    SelectedItemFacts facts;
    facts.valid = HasValidMetadata(item);
    facts.selectable = CanBeSelectedForTranscoding(item);
    return facts;
}
