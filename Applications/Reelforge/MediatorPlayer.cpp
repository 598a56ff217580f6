/*
 * Keeps the preview player, the effect controller and the player's title in step with the item
 * list. The list's slots filter items through IsPlayable, pause the player and load through
 * PlayerSetDataItem; removal and blocking unload through PlayerRemoveFile. Both helpers keep
 * m_playerItemUid, the shared record of what is loaded, which the other slots compare with to
 * decide whether an event concerns the player. Showing and hiding, the preview mode and full
 * screen have state of their own, which is used to ignore repeats or to resume playback.
 */
#include "Applications/Reelforge/Mediator.h"

#include <list>
#include <string>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Gui::GuardSlot;

qint64 Mediator::MillisecondsSincePlayerHidden() const
{
    // Has meaning only after a hide has started the timer. OnShowPlayer tests the remembered state
    // first, so the time is not asked for before that.
    return m_playerHiddenAt.elapsed();
}

bool Mediator::IsPlayable(const std::string& itemUid) const
{
    // An unknown uid gives an item with an empty uid, which is why the uid is tested before the
    // metadata.
    const TranscoderDataItemInfo item = m_transcoder->GetModel().GetItem(itemUid);
    return !item.GetUid().empty() && HasValidMetadata(item);
}

void Mediator::PlayerSetDataItem(const std::string& itemUid)
{
    m_playerItemUid = itemUid;
    // The effect controller is detached from the old item before the player changes files and
    // attached to the new one afterwards, so it never has an item set as playing while the player
    // is between two files.
    m_effectController->ChangePlayingItem(std::string());
    m_playerController->SetFileForPlayback(itemUid);
    m_effectController->ChangePlayingItem(itemUid);
}

void Mediator::PlayerRemoveFile()
{
    // The same order as in loading: the effects let go first, then the player, and the record is
    // emptied last.
    m_effectController->ChangePlayingItem(std::string());
    m_playerController->Clear();
    m_playerItemUid.clear();
}

void Mediator::PlayerPlay()
{
    m_playerController->StartPlayback();
}

void Mediator::PlayerPause()
{
    m_playerController->PausePlayback();
}

void Mediator::PlayerStop()
{
    // Stopping is only a pause: the file stays loaded and m_playerItemUid keeps its value.
    PlayerPause();
}

void Mediator::PlayerUpdateDataItem(const std::string& itemUid)
{
    if (!m_playerItemUid.empty() && m_playerItemUid == itemUid)
        m_playerController->UpdateFileForPlayback(itemUid);
}

void Mediator::OnItemClicked(const std::string& itemUid)
{
    OnCurrentItemChanged(itemUid);
}

void Mediator::OnCurrentItemChanged(const std::string& itemUid)
{
    GuardSlot(kOwner, "show the item in the player", [&] {
        // Selecting the loaded item again changes nothing, so its playback goes on undisturbed.
        if (!IsPlayable(itemUid) || m_playerItemUid == itemUid)
            return;
        // Recorded before the pause and the load, so a nested call for the same item would return
        // at the check above.
        m_playerItemUid = itemUid;
        m_playerController->PausePlayback();
        PlayerSetDataItem(itemUid);
    });
}

void Mediator::OnItemDoubleClicked(const std::string& itemUid)
{
    GuardSlot(kOwner, "play the item", [&] {
        if (!IsPlayable(itemUid))
            return;
        // Unlike a single click, this loads the item again even when it is already in the player,
        // and then plays it.
        m_playerController->PausePlayback();
        PlayerSetDataItem(itemUid);
        m_playerController->StartPlayback();
    });
}

void Mediator::OnItemPlayPauseAction(const std::string& itemUid)
{
    GuardSlot(kOwner, "play or pause the item", [&] {
        if (!IsPlayable(itemUid))
            return;
        // The item is loaded only when it is not the current one, so pausing and resuming the same
        // item does not reload it.
        if (m_playerItemUid != itemUid) {
            m_playerItemUid = itemUid;
            m_playerController->PausePlayback();
            PlayerSetDataItem(itemUid);
        }
        // Read after a possible load, so the choice follows the player's present state: a newly
        // loaded item, just paused, goes on to start.
        if (m_playerController->GetStatus() == PlayerController::csPlaying)
            m_playerController->PausePlayback();
        else
            m_playerController->StartPlayback();
    });
}

void Mediator::OnItemChange(const std::string& itemUid)
{
    GuardSlot(kOwner, "refresh the changed item in the player", [&] {
        if (!m_playerItemUid.empty() && m_playerItemUid == itemUid)
            m_playerController->UpdateFileForPlayback(itemUid);
        // Outside the test above: the effects on offer are refreshed for a changed item even when
        // it is not the one in the player.
        m_effectController->UpdateAvailableEffectsForItem(itemUid);
    });
}

void Mediator::OnItemRemove(const std::string& itemUid)
{
    GuardSlot(kOwner, "take the removed item out of the player", [&] {
        // An empty uid stands for whatever is loaded. With "a" in the player, removing "b" does
        // nothing, while "a" or an empty uid unloads it; with nothing loaded, the slot returns at
        // once.
        if (m_playerItemUid.empty() || (!itemUid.empty() && itemUid != m_playerItemUid))
            return;
        m_playerController->PausePlayback();
        PlayerRemoveFile();
    });
}

void Mediator::OnSelectedItemsChanged(QList<std::string> selectedItemUids)
{
    GuardSlot(kOwner, "hand the selection to the effects", [&] {
        // Unplayable items are left out and the order is kept. When none is playable, an empty
        // list is still handed over, which replaces the earlier selection.
        std::list<std::string> playable;
        for (const std::string& uid : selectedItemUids) {
            if (IsPlayable(uid))
                playable.push_back(uid);
        }
        m_effectController->ChangeSelectedItems(playable);
    });
}

void Mediator::OnBlockInterface(bool block)
{
    // Only blocking acts. The item is unloaded, not just paused, and unblocking does not bring it
    // back.
    if (!block)
        return;
    GuardSlot(kOwner, "unload the player", [this] {
        m_playerController->PausePlayback();
        PlayerRemoveFile();
    });
}

void Mediator::OnShowPlayer(bool show)
{
    GuardSlot(kOwner, show ? "show the player" : "hide the player", [&] {
        if (!show) {
            // Must be read before the pause below, or a playing state would be lost and the next
            // show could not resume it.
            m_statusBeforeHide = m_playerController->GetStatus();
            m_playerController->PausePlayback();
            m_playerController->playerShown = false;
            m_playerHiddenAt.start();
            return;
        }
        // Playback resumes only if the player was playing when hidden and at most 100 ms have
        // passed: shown again after 40 ms it plays on, after 101 ms it stays paused.
        m_playerController->playerShown = true;
        // A hide this short is the window re-laying out the player, not the user closing it.
        if (m_statusBeforeHide == PlayerController::csPlaying && MillisecondsSincePlayerHidden() <= 100)
            m_playerController->StartPlayback();
    });
}

void Mediator::OnPlayingFileChanged(const std::string& title)
{
    // The length is passed in bytes, as fromUtf8 expects, not in characters.
    m_playingTitle = QString::fromUtf8(title.c_str(), static_cast<int>(title.size()));
    UpdatePlayerWindowTitle();
}

void Mediator::UpdatePlayerWindowTitle()
{
    // Any mode other than InputMode is titled as output. With "clip.mp4" playing that gives
    // "Output Preview - clip.mp4"; without a title the label stands alone.
    QString title = m_previewMode != PlayerController::InputMode ? tr("Output Preview") : tr("Input Preview");
    if (!m_playingTitle.isEmpty())
        title += QStringLiteral(" - ") + m_playingTitle;
    m_window.SetPlayerTitle(title);
}

void Mediator::OnScreenboxModeChanged(int selectedModeIndex)
{
    // Set outside the guard, so the title and the saved setting follow the panel's choice even
    // when the player fails to switch. The index is cast straight to ScreenboxMode, so the panels'
    // numbering has to match that enum.
    m_previewMode = selectedModeIndex;
    GuardSlot(kOwner, "switch the preview", [&] {
        m_playerController->SetScreenboxMode(static_cast<PlayerController::ScreenboxMode>(selectedModeIndex));
    });
    UpdatePlayerWindowTitle();
    m_settings->SetInt(Settings::screenboxMode, selectedModeIndex);
}

void Mediator::OnToggleFullScreenMode(bool state)
{
    // Returns when the state is already right, so the window and the player are not toggled twice.
    if (state == m_fullScreen)
        return;
    GuardSlot(kOwner, state ? "go full screen" : "leave full screen", [&] {
        m_window.ToggleFullScreen(state);
        m_playerController->ToggleFullScreen(state);
        // Recorded last: if the window or the player throws, the old state stands and the same
        // request can be tried again.
        m_fullScreen = state;
    });
}

void Mediator::OnGoFullscreen()
{
    if (!m_fullScreen)
        OnToggleFullScreenMode(true);
}

void Mediator::OnGoWindowed()
{
    if (m_fullScreen)
        OnToggleFullScreenMode(false);
}
