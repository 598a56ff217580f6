/*
 * Keeps the preset combo box, the tree popup, the preset icon and the transcoder's general preset
 * in step. Each combo box item carries a preset id as its user data, and PresetAt turns an index
 * back into a preset through the storage. A choice reaches m_currentPreset through
 * OnPresetCurrentIndexChanged, for index changes and popup picks, or through RunPresetDialog, for
 * the settings dialog; both update the transcoder model and announce the change. An index counts
 * only within the list it was taken from, so a refill by SetPresetsList has to come before the
 * selection that belongs to it.
 */
#include "Applications/Reelforge/Window/MainForm.h"

#include <algorithm>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QDialog>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>

#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Recipebox/PresetDialog.h"
#include "ui_MainForm.h"

void MainForm::LoadPresets()
{
    const bool remembered = ui->preset->count() > 0;
    // Read before the refill, which clears the items and their ids.
    const std::string chosenId = Ordane::Gui::QStringToUtf8(ui->preset->currentData(Qt::UserRole).toString());
    SetPresetsList(m_presetStorage->GetPresets());
    // SetPresetsList lifts its own blocker on return; this one covers the selection below, so
    // restoring the entry does not run the index handler.
    const QSignalBlocker blocker(ui->preset);
    if (remembered)
        SelectPreset(FindPreset(chosenId));
}

// Lists the names in the storage's order, leaving out presets tagged KEY_USER_PRESET. Gives an
// empty list while there is no storage.
QStringList MainForm::ShippedPresetNames() const
{
    QStringList names;
    if (!m_presetStorage)
        return names;
    for (const auto& preset : m_presetStorage->GetPresets()) {
        if (!preset->HasTag(Ordane::Conf::IPreset::KEY_USER_PRESET))
            names.append(Ordane::Gui::Utf8ToQString(Ordane::Frontdoor::PresetStorage::LocalizedName(preset)));
    }
    return names;
}

void MainForm::OnNewPreset()
{
    LoadPresets();
}

void MainForm::OnDeleteUserPreset()
{
    LoadPresets();
}

void MainForm::SetPresetsList(const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& presets)
{
    // Clearing and the first insertion both move the current index; unblocked, the handler would
    // run on a half-filled list.
    const QSignalBlocker blocker(ui->preset);
    ui->preset->clear();
    for (const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset : presets) {
        // An id that the storage no longer holds drops out.
        if (!preset)
            continue;
        const QString name = Ordane::Gui::Utf8ToQString(Ordane::Frontdoor::PresetStorage::LocalizedName(preset));
        // The name "Video" with the extension "mp4" reads "Video (*.mp4)". Both values go into one
        // arg call, so a "%2" inside a name is not taken for a placeholder. The id lands in
        // Qt::UserRole, where FindPreset and PresetAt look for it.
        ui->preset->addItem(QStringLiteral("%1 (*.%2)").arg(name, Ordane::Gui::Utf8ToQString(preset->GetExtension())),
                            Ordane::Gui::Utf8ToQString(preset->GetId()));
    }
}

void MainForm::SelectPreset(int index)
{
    // FindPreset reports a missing id as -1, which falls back to the first entry.
    if (index < 0) {
        ui->preset->setCurrentIndex(0);
    } else {
        ui->preset->setCurrentIndex(index);
        const std::string group = m_presetPopup->GetGroupForPreset(index, m_displayMode);
        ui->presetIcon->setIcon(m_presetPopup->PresetIcon(PresetAt(index), group));
    }
    OnPresetsAdditionalIconUpdated();
}

int MainForm::FindPreset(const std::string& id) const
{
    // Ids that differ only in case are different presets.
    return ui->preset->findData(Ordane::Gui::Utf8ToQString(id), Qt::UserRole,
                                Qt::MatchExactly | Qt::MatchCaseSensitive);
}

boost::intrusive_ptr<const Ordane::Conf::IPreset> MainForm::PresetAt(int index) const
{
    // Covers the -1 that a combo box without a selection reports.
    if (index < 0 || index >= ui->preset->count())
        return nullptr;
    return m_presetStorage->GetPreset(Ordane::Gui::QStringToUtf8(ui->preset->itemData(index).toString()));
}

void MainForm::RetranslatePresetList()
{
    const int index = ui->preset->currentIndex();
    std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>> presets;
    // The presets are collected before the refill because the items hold only ids; SetPresetsList
    // then builds the texts anew from the localized names. If the last of five entries was current
    // and one drops out, min(4, 3) selects index 3.
    for (int i = 0; i < ui->preset->count(); ++i)
        presets.push_back(PresetAt(i));
    SetPresetsList(presets);
    // With signals: a preset that dropped out moves another one to the remembered place.
    ui->preset->setCurrentIndex(std::min(index, ui->preset->count() - 1));
}

void MainForm::OnPresetCurrentIndexChanged(int presetIndex)
{
    const boost::intrusive_ptr<const Ordane::Conf::IPreset> previous = m_currentPreset;
    m_currentPreset = PresetAt(presetIndex);
    // The same preset at another index needs no model update and no signal. Two null presets do
    // not count as the same and go on.
    if (previous && m_currentPreset && previous->GetId() == m_currentPreset->GetId())
        return;
    m_transcoder->GetModel().UpdateGeneralPreset(m_currentPreset);
    ui->presetIcon->setIcon(
        m_presetPopup->PresetIcon(m_currentPreset, m_presetPopup->GetGroupForPreset(presetIndex, m_displayMode)));
    // The item's id, also when the storage no longer holds that preset.
    emit CurrentPresetChanged(Ordane::Gui::QStringToUtf8(ui->preset->itemData(presetIndex).toString()));
    OnPresetsAdditionalIconUpdated();
}

void MainForm::OnPresetSelected(int presetIndex)
{
    // The popup's index counts in its own sorted list, so the combo box must hold that list before
    // the index is used. The display mode is taken over next, because the group lookup in
    // SelectPreset depends on it.
    SetPresetsList(m_presetPopup->GetPresetsSortedList());
    m_displayMode = m_presetPopup->GetCurrentDisplayMode();
    SelectPreset(presetIndex);
    // Applies the choice also when the combo box's index stayed as it was.
    OnPresetCurrentIndexChanged(presetIndex);
}

void MainForm::OnPresetTreePopupShow()
{
    m_presetPopup->ExpandGroup(m_presetPopup->GetGroupForPreset(ui->preset->currentIndex(), m_displayMode));
    m_presetPopup->show();
    // Placed after showing, since the position depends on the popup's height, which may not be
    // final in a widget never shown before.
    MovePresetTree();
    m_presetPopup->setFocus(Qt::OtherFocusReason);
}

void MainForm::MovePresetTree()
{
    // The popup's lower edge meets the combo box's top: with the box at y 700 and a popup 400
    // high, the popup starts at y 300.
    const QPoint comboTopLeft = ui->preset->mapToGlobal(QPoint(0, 0));
    QPoint place(comboTopLeft.x(), comboTopLeft.y() - m_presetPopup->height());
    // A window near the screen's top would put the popup above it.
    if (const QScreen* screen = ui->preset->screen()) {
        const QRect available = screen->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a popup
        // 500 wide wanted at x 1600 moves to 1420. The outer max keeps the left edge on screen
        // even if the popup is wider than the screen.
        place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 - m_presetPopup->width())));
        place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 - m_presetPopup->height())));
    }
    m_presetPopup->move(place);
}

void MainForm::showPresetsPopup()
{
    ui->preset->showPopup();
}

void MainForm::OnPresetsAdditionalIconUpdated()
{
    if (m_currentPreset)
        ui->preset->SetAdditionalIcon(m_presetPopup->GetPresetAdditionalIcon(m_currentPreset->GetId()));
}

void MainForm::AddPresetToLastUsedHistory()
{
    if (m_currentPreset)
        m_presetPopup->AddPresetToLastUsedHistory(m_currentPreset->GetId());
}

void MainForm::OnConfigurePresetClicked()
{
    try {
        const std::string group = m_presetPopup->GetGroupForPreset(ui->preset->currentIndex(), m_displayMode);
        if (group.empty() && !m_currentPreset)
            return;
        std::string tag = group;
        // Without a group the preset's first tag decides what is offered, while group stays empty,
        // so RunPresetDialog leaves the dialog's tag list alone.
        if (tag.empty()) {
            const std::vector<std::string> tags = m_currentPreset->GetTags();
            if (tags.empty()) {
                // Caught by the handler below, which logs it and shows the error box.
                BOOST_THROW_EXCEPTION(Ordane::AddStack(
                    std::logic_error("Tags list is empty for preset with id " + m_currentPreset->GetId())));
            }
            tag = tags.front();
        }
        RunPresetDialog(group, tag);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The preset settings cannot be opened: " << boost::diagnostic_information(e);
        ShowErrorBox(QString(), tr("The settings of this preset cannot be opened."));
    }
}

void MainForm::RunPresetDialog(const std::string& group, const std::string& tag)
{
    std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>> offered;
    m_presetStorage->GetPresetsByTag(tag, offered);
    // The unique_ptr deletes the dialog on every way out, early returns and exceptions included.
    const std::unique_ptr<Ordane::Gui::PresetDialog> dialog(
        CreatePresetDialog(m_presetStorage, offered, m_currentPreset));
    if (!group.empty() && (m_displayMode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP ||
                           m_displayMode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP))
        dialog->SetTagList(std::list<std::string>{group});
    if (dialog->exec() != QDialog::Accepted)
        return;
    const boost::intrusive_ptr<const Ordane::Conf::IPreset> chosen = dialog->GetConvertationPreset();
    // An accepted dialog that lists nothing chose nothing.
    if (!chosen)
        return;

    // Compared before m_currentPreset is overwritten below.
    const bool changed = !m_currentPreset || m_currentPreset->GetId() != chosen->GetId();
    m_transcoder->GetModel().UpdateGeneralPreset(chosen);
    // Set before the list is touched, so that OnPresetCurrentIndexChanged meets the same id and
    // returns without updating the model again.
    m_currentPreset = chosen;
    const int mode = m_presetPopup->GetCurrentDisplayMode();
    if (mode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP ||
        mode == Ordane::Gui::PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP)
        SetPresetsList(m_presetPopup->GetPresetsSortedList());
    int index = FindPreset(chosen->GetId());
    // A choice that the last-used list lacks would otherwise give way to its first entry; the storage's list
    // holds every preset.
    if (index < 0) {
        SetPresetsList(m_presetStorage->GetPresets());
        index = FindPreset(chosen->GetId());
    }
    // Index 0 instead of -1 makes SelectPreset set the icon as well.
    SelectPreset(std::max(index, 0));
    // The list's own change saw the preset current already: the choice is announced here, as the popup's is.
    if (changed)
        emit CurrentPresetChanged(chosen->GetId());
}

// The caller owns the returned dialog.
Ordane::Gui::PresetDialog* MainForm::CreatePresetDialog(
    const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>& storage,
    const std::vector<boost::intrusive_ptr<const Ordane::Conf::IPreset>>& offered,
    const boost::intrusive_ptr<const Ordane::Conf::IPreset>& current)
{
    return new Ordane::Gui::PresetDialog(storage, offered, current, false, this);
}
