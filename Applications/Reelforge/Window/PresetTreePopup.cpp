/*
 * Turns a capability report into icons on the tree's items. SetPresetsCapabilities walks the item
 * lists and hands each item to Mark, which picks the icon and stores it only where it differs from
 * the present one. Eliding the texts and emitting the signal come last, when the items already
 * carry their new marks.
 */
#include "Applications/Reelforge/Window/PresetTreePopup.h"

#include <QTreeWidgetItem>

#include "Gui/Frontkit/Base/StringConversions.h"

PresetTreePopup::PresetTreePopup(QWidget* parent) : PresetTreeWidget(parent), m_adapter(this)
{
}

void PresetTreePopup::SetPresetsCapabilities(PresetsCapabilities capabilities)
{
    // The presets are the last-used list's items and the groups' children; the groups carry no preset id.
    for (int list : {1, 3}) {
        for (QTreeWidgetItem* item : GetItemList(list))
            Mark(*item, capabilities);
    }
    // List 1 is in both loops, so its top items and their children are visited alike; Mark skips
    // those without an id.
    for (int list : {1, 2}) {
        for (QTreeWidgetItem* group : GetItemList(list)) {
            for (int child = 0; child < group->childCount(); ++child)
                Mark(*group->child(child), capabilities);
        }
    }
    ElideTextInAllItems();
    emit PresetsAdditionalIconUpdated();
}

void PresetTreePopup::Mark(QTreeWidgetItem& item, const PresetsCapabilities& capabilities)
{
    const QVariant id = item.data(0, PresetIdRole);
    if (!id.isValid())
        return;
    const auto found = capabilities.find(Ordane::Gui::QStringToUtf8(id.toString()));
    const int kind = found == capabilities.end() ? ITranscoderDataItemInfo::ACCELERATION_NONE : found->second;
    // The pictures follow the kinds' order, from ADDITIONAL_ICON_FIRST for the lossless copy on.
    const int icon = kind >= ITranscoderDataItemInfo::ACCELERATION_VELOCAST &&
                             kind <= ITranscoderDataItemInfo::ACCELERATION_CUDA
                         ? ADDITIONAL_ICON_NONE + kind
                         : ADDITIONAL_ICON_NONE;
    // Returns without clearing the changed flag, so one raised by an earlier report stays raised.
    if (item.data(0, AdditionalIconRole).toInt() == icon)
        return;
    item.setData(0, AdditionalIconRole, icon);
    item.setData(0, AdditionalIconChangedRole, true);
}
