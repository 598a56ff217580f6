/*
 * Keeps the main window in step with the file list and the transcoder, and passes the user's
 * actions on as signals. The transcoder model's status decides which pages and controls are usable
 * and sets m_converting, which the click handlers consult. List changes refresh the row widgets,
 * report the items concerned by uid and start a shared timer for the header's check box. Starting
 * and stopping only emit signals here, whereas quitting stops the transcoder directly. Many slots
 * test m_listModel or m_transcoder first, as they can be called while these are not set.
 */
#include "Applications/Reelforge/Window/MainForm.h"

#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/List/RowEditorKeeper.h"
#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "ui_MainForm.h"

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");
// Removing this many rows at once frees enough (about a megabyte a row) to hand back to the system; the row widgets
// go only once the event loop has deleted them.
const int kRowsWorthReturningMemory = 20;
const int kReturnMemoryDelayMs = 500;

// Elapsed and remaining seconds as the progress labels show them; the engine should report no negative time, and
// one that slips through shows as none.
QString TimeText(long long seconds)
{
    return Ordane::Gui::DurationInSecondsToString(static_cast<long>(std::max(seconds, 0LL)), kTimeFormat);
}

} // namespace

// The status is a set of independent bits, and the whole state is set from it each time, so a
// repeated call does no harm. With HasItems but not HasGoodMedia the list page shows while the
// start button stays disabled.
void MainForm::OnTranscoderModelStatusChanged(uint status)
{
    const bool converting = (status & TranscoderModel::Transcoding) != 0;
    const bool hasItems = (status & TranscoderModel::HasItems) != 0;
    const bool hasGoodMedia = (status & TranscoderModel::HasGoodMedia) != 0;
    m_converting = converting;
    ui->filePanel->setCurrentWidget(hasItems ? ui->nonemptyPage : ui->emptyPage);
    ui->bottomPanel->setCurrentWidget(converting ? ui->stopPage : ui->startPage);
    ui->start->setEnabled(hasGoodMedia && !converting);
    ui->actionConvert->setEnabled(hasGoodMedia && !converting);
    ui->stop->setEnabled(converting);
    ui->actionStop->setEnabled(converting);
    // Only the viewport is disabled, not the view: its scroll bars are outside the viewport, so
    // the list can still be scrolled during a conversion.
    ui->files->viewport()->setEnabled(!converting);
    if (m_listModel)
        m_listModel->itemsEnabled = !converting;
    for (QAction* action : {ui->actionAdd_Audio, ui->actionAdd_Video, ui->actionAdd_DVD, ui->actionAdd_Folder,
                            ui->actionDuplicate, ui->actionRemove, ui->actionRemove_All, ui->actionSelect_All,
                            ui->actionCheck_All, ui->actionUncheck_All})
        action->setEnabled(!converting);
    // The casts give the braced list a single element type, without which the loop does not
    // compile; the actions above already share one.
    for (QWidget* widget : {static_cast<QWidget*>(ui->startPage), static_cast<QWidget*>(ui->addAudio),
                            static_cast<QWidget*>(ui->addVideo), static_cast<QWidget*>(ui->addDVD),
                            static_cast<QWidget*>(ui->filesHeader),
                            static_cast<QWidget*>(ui->playerPlaybackControlPanel)})
        widget->setEnabled(!converting);
    ui->filesHeader->SetSelectAllCheckBoxEnabled(hasItems);
    emit BlockInterfaceSignal(converting);
    // Good media implies the first state whatever else is in the list; the second is for a list in
    // which none has been found.
    if (hasGoodMedia)
        EnterWalkthroughState(QStringLiteral("model/hasGoodMedia"));
    else if (hasItems)
        EnterWalkthroughState(QStringLiteral("model/hasUnknownMedia"));
    else
        EnterWalkthroughState(QStringLiteral("model/noGoodMedia"));
}

void MainForm::EnterWalkthroughState(const QString& path)
{
    m_walkthroughController->gotoState(path);
}

// The model takes both settings before its status is read back, so the controls are updated for
// the new destination.
void MainForm::OnDestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput)
{
    if (!m_transcoder)
        return;
    TranscoderModel& model = m_transcoder->GetModel();
    model.SetDestinationTheSameAsSource(destinationTheSameAsInput);
    model.SetDestinationDirectoryPath(Ordane::Gui::QStringToUtf8(path));
    OnTranscoderModelStatusChanged(model.GetStatus());
}

void MainForm::SetDestinationOpenEnabled(bool enabled)
{
    m_openFolderAction->setEnabled(enabled);
}

// The widgets go in front of whatever the layout already holds, in the order given. Three widgets
// take positions 0 to 2 and the stretch position 3, which pushes them together. Their Qt parent
// owns them from here on.
void MainForm::InstallExportWidgets(const QList<QWidget*>& widgets)
{
    int position = 0;
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        ui->ShareLayout->insertWidget(position++, widget);
    }
    ui->ShareLayout->insertStretch(position, 10);
}

void MainForm::ArmErrorReporter()
{
    if (m_errorReporter)
        m_errorReporter->Arm();
}

void MainForm::DisarmErrorReporter()
{
    if (m_errorReporter)
        m_errorReporter->Disarm();
}

// Blocks in a nested event loop until the box is closed, so other slots can run meanwhile. The
// cast is there because a dialog's parent must be non-const while this method is const.
void MainForm::ShowErrorBox(const QString&, const QString& message) const
{
    // The caption is not shown: the box has its level's own.
    Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Error, QString(), message, QMessageBox::Ok,
                              const_cast<MainForm*>(this), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Ok);
    box.setModal(true);
    box.exec();
}

void MainForm::OnConvertStartClicked()
{
    if (!m_listModel)
        return;
    // Only a list with nothing checked leads to the question; a partly checked one is converted as
    // it stands. Agreeing checks every item, so that the receiver of the signal finds something to
    // convert.
    if (m_listModel->GetSelectionStatus() == Qt::Unchecked) {
        Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Information, QString(),
                                  tr("No files selected. Click <b>Continue</b> to convert all files in the list. "
                                     "Click <b>Cancel</b> to cancel conversion."),
                                  QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(tr("Continue"));
        if (box.exec() != QMessageBox::Ok)
            return;
        m_listModel->SelectAllItems(true);
    }
    EnterWalkthroughState(QStringLiteral("startConversionHint/finished"));
    // The reset comes before the signal: a receiver that starts at once may already report
    // progress, which a later reset would wipe out.
    ResetProgressControls();
    emit ConvertStartClicked();
}

// The setting tells whether to ask. "Always Yes" stores false in it, so the next stop goes through
// without the box, and also stops the current conversion.
void MainForm::OnConvertStopClicked()
{
    if (!m_settings->GetBool(Settings::confirmTrancodingCancel, Settings::confirmTrancodingCancelDefault)) {
        emit ConvertStopClicked();
        return;
    }
    Ordane::Gui::AlertBox box(Ordane::Gui::AlertBox::Question, QString(),
                              tr("Are you sure you want to cancel conversion?"),
                              QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No, this);
    box.button(QMessageBox::YesToAll)->setText(tr("&Always Yes"));
    const int answer = box.exec();
    if (answer == QMessageBox::YesToAll)
        m_settings->SetBool(Settings::confirmTrancodingCancel, false);
    if (answer == QMessageBox::Yes || answer == QMessageBox::YesToAll)
        emit ConvertStopClicked();
}

// Returns whether the window may close. A refusal leaves everything untouched; consent goes
// through Quit, after which further calls return true without asking again.
bool MainForm::OnQuit()
{
    if (m_quitApproved)
        return true;
    if (m_transcoder && (m_transcoder->GetModel().GetStatus() & TranscoderModel::Transcoding) != 0) {
        const int answer = Ordane::Gui::AlertBox::exec(
            Ordane::Gui::AlertBox::Question, QString(),
            tr("Conversion has not been completed. Are you sure you want to close the program?"),
            QMessageBox::Yes | QMessageBox::No, this);
        if (answer != QMessageBox::Yes)
            return false;
    }
    Quit();
    return true;
}

void MainForm::Quit()
{
    if (m_quitApproved)
        return;
    // Set before the windows are closed, as closing them can lead back to OnQuit or here; the flag
    // then ends the second call early.
    m_quitApproved = true;
    // Closing the windows also hides the player. Without these disconnects that would be reported
    // as a change of its visibility.
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SIGNAL(ShowPlayer(bool)));
    disconnect(ui->playerContainer, SIGNAL(visibilityChanged(bool)), this, SLOT(OnPlayerVisibilityChanges()));
    if (m_transcoder)
        m_transcoder->Stop();
    QApplication::closeAllWindows();
}

// The remaining time is hidden rather than set to zero, since nothing is known about it before the
// first progress report.
void MainForm::ResetProgressControls()
{
    ui->progressBar->setValue(0);
    ui->totalProgressLabel->setText(QStringLiteral("0%"));
    ui->elapsedTimeLabel->setText(TimeText(0));
    ui->remainingTimeLabel->hide();
    ui->remainingTimeTextLabel->hide();
}

// Shows the percentage and the elapsed time at once, 42 giving "42%". The remaining time is only
// kept in m_lastProgress, from which UpdateRemainingTime shows it.
void MainForm::OnTotalProgressChanged(Ordane::Progress progress)
{
    ui->progressBar->setValue(progress.percent);
    ui->totalProgressLabel->setText(tr("%1%").arg(progress.percent));
    ui->elapsedTimeLabel->setText(TimeText(progress.elapsed));
    m_lastProgress = progress;
}

void MainForm::UpdateRemainingTime()
{
    // Less than a second, zero and negative values all count as no estimate, and both labels
    // disappear.
    if (m_lastProgress.remaining < 1) {
        ui->remainingTimeLabel->hide();
        ui->remainingTimeTextLabel->hide();
        return;
    }
    ui->remainingTimeLabel->show();
    ui->remainingTimeTextLabel->show();
    ui->remainingTimeLabel->setText(TimeText(m_lastProgress.remaining));
}

// Clears the highlighted rows of the view, whatever the result was.
void MainForm::OnAllTranscodingCompleted(bool, std::vector<std::string>)
{
    ui->files->clearSelection();
}

void MainForm::OnItemsAdded(const QModelIndex&, int, int)
{
    if (!m_listModel)
        return;
    // The rows on screen get their widgets now, the rest near the viewport in the next turns.
    if (m_rowEditors)
        m_rowEditors->Refresh();
    KickSelectionStatusTimer();
    ui->joinCheckBox->setEnabled(m_listModel->IsJoinPossible());
}

void MainForm::OnItemsRemoved(const QModelIndex&, int start, int end)
{
    // The allocator keeps what the widgets freed unless asked: Remove All would leave the peak in place.
    if (end - start + 1 >= kRowsWorthReturningMemory)
        QTimer::singleShot(kReturnMemoryDelayMs, this, [] { ::malloc_trim(0); });
    std::vector<std::string> removed;
    // The uids are moved out before any signal goes out, so a receiver that removes further rows
    // cannot change the vector under the loop, and none is reported twice.
    removed.swap(m_removedUids);
    // The joined row has no uid of its own.
    for (const std::string& uid : removed) {
        if (!uid.empty())
            emit WidgetModelItemRemoved(uid);
    }
    KickSelectionStatusTimer();
    const bool joinPossible = m_listModel && m_listModel->IsJoinPossible();
    // A tick left from before is taken away as well, or the disabled box would still promise a
    // join.
    ui->joinCheckBox->setEnabled(joinPossible);
    if (!joinPossible)
        ui->joinCheckBox->setChecked(false);
}

void MainForm::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!m_listModel)
        return;
    // The range includes both ends. Rows without a uid, such as the joined one, are passed over,
    // but the header's check box is still updated for them.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const std::string uid = m_listModel->GetUidByIndex(static_cast<std::size_t>(row));
        if (!uid.empty())
            emit WidgetModelItemChanged(uid);
    }
    KickSelectionStatusTimer();
}

void MainForm::OnItemPresetChanged(const std::string& itemUid)
{
    emit WidgetModelItemPresetChanged(itemUid);
}

void MainForm::KickSelectionStatusTimer()
{
    // A burst of changes gives one update, 300 ms after its first.
    if (!m_selectionTimer.isActive())
        m_selectionTimer.start();
}

// The status is read when the timer fires, so the header gets the state after all changes made up
// to then.
void MainForm::SelectionStatusTimerSlot()
{
    if (m_listModel)
        ui->filesHeader->OnSelectionStatusChanged(m_listModel->GetSelectionStatus());
}

void MainForm::OnItemsScrolled()
{
    if (!m_listModel)
        return;
    // Finds the visible rows from a point below the header and one near the bottom edge. A missing
    // first row (-1) counts as row 0 and a missing last row as the end of the list, as when a
    // short list leaves space below. With no items last is -1 and the loop does not run; with rows
    // 3 to 6 visible the order is 6, 5, 4, 3.
    const int count = static_cast<int>(m_listModel->GetItemCount());
    const int headerHeight = ui->filesHeader->height();
    const int first = ui->files->indexAt(QPoint(0, headerHeight)).row();
    const QModelIndex lastIndex = ui->files->indexAt(QPoint(0, ui->files->height() - headerHeight));
    const int last = std::min(lastIndex.isValid() ? lastIndex.row() : count - 1, count - 1);
    // The topmost visible row is raised last, so that it is analysed first.
    for (int row = last; row >= std::max(first, 0); --row)
        m_listModel->RaiseExtractionPriority(static_cast<std::size_t>(row));
}

// Clicks are ignored during a conversion and on the empty space below the rows, where the index is
// invalid.
void MainForm::OnItemClicked(const QModelIndex& index)
{
    if (!m_converting && index.isValid() && m_listModel)
        emit ItemClicked(m_listModel->GetUidByIndex(index));
}

void MainForm::OnItemDoubleClicked(const QModelIndex& index)
{
    if (!m_converting && index.isValid() && m_listModel)
        emit ItemDoubleClicked(m_listModel->GetUidByIndex(index));
}

// A negative row means that there is no current item, which is passed on as an empty uid.
void MainForm::OnCurrentRowChanged(int row)
{
    const std::string uid =
        m_listModel && row >= 0 ? m_listModel->GetUidByIndex(static_cast<std::size_t>(row)) : std::string();
    emit CurrentItemChanged(uid);
}

// Rebuilds m_selectedRows from scratch and sends the uids in the same order, one for each row.
// Empty uids are kept here, so the two lists match by position; with nothing selected an empty
// list is sent.
void MainForm::OnSelectedRowsChanged()
{
    m_selectedRows.clear();
    QList<std::string> uids;
    if (QItemSelectionModel* selection = ui->files->selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows(0))
            m_selectedRows.append(index.row());
    }
    for (int row : m_selectedRows)
        uids.append(m_listModel ? m_listModel->GetUidByIndex(static_cast<std::size_t>(row)) : std::string());
    emit SelectedItemsChanged(uids);
}

// The row becomes the current and only selected one before the signal goes out, so receivers
// already find the window on the item concerned.
void MainForm::OnEffectListRequested(const std::string& itemUid)
{
    if (!m_listModel)
        return;
    const QModelIndex index = m_listModel->GetIndexByUid(itemUid);
    if (QItemSelectionModel* selection = ui->files->selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->files->setCurrentIndex(index);
    emit WidgetModelItemEffectListRequested(itemUid);
}

// Centres the popup under the requesting widget. For a requester 80 wide and a popup 200 wide the
// left edge lands 60 to the left of the requester's, as 40 - 100 = -60. The requester must be
// inside this window, as mapTo demands.
void MainForm::OnOutputSizeSliderRequested(const std::string& itemUid, QWidget* requester)
{
    if (itemUid.empty() || !requester || !m_outputSizePopup)
        return;
    const QPoint anchor = requester->mapTo(this, QPoint(requester->width() / 2, requester->height()));
    m_outputSizePopup->SetItemUid(itemUid);
    m_outputSizePopup->show();
    // Its width is known once it is laid out for the item, when shown.
    m_outputSizePopup->move(mapToGlobal(anchor) - QPoint(m_outputSizePopup->width() / 2, 0));
}

void MainForm::OnJoin(bool join)
{
    if (m_listModel)
        m_listModel->SetJoinModeEnabled(join);
}
