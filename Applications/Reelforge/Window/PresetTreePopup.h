#pragma once

#include <string>

#include <QWidget>

#include "Applications/Reelforge/Window/TranscoderAccelerationCapabilitiesEventSinkGuiAdapter.h"
#include "Sdk/Mintworks/ITranscoderAccelerationCapabilitiesEventSink.h"
#include "Sdk/Recipebox/PresetTreeWidget.h"

class QTreeWidgetItem;

// The preset tree that the main window pops up, each preset marked with the picture of the acceleration it would be
// converted with. The capabilities manager reports to the popup's adapter (GetCapabilitiesAdapter), which hands
// each report to the popup on the GUI thread. The tree items hold the marks; the popup keeps no state of its own.
//
// The widget base is not virtual: moc cannot reach a QObject through a virtual base.
//
// GUI thread only.
class PresetTreePopup : public Ordane::Gui::PresetTreeWidget,
                        public virtual ITranscoderAccelerationCapabilitiesEventSink {
    Q_OBJECT

public:
    // Make it on the GUI thread, which its adapter posts to.
    explicit PresetTreePopup(QWidget* parent = nullptr);

    // What the owner registers with the capabilities manager (AddSink), and removes before the popup goes.
    TranscoderAccelerationCapabilitiesEventSinkGuiAdapter& GetCapabilitiesAdapter() { return m_adapter; }

    // Marks every preset item with the icon of its capability (ADDITIONAL_ICON_NONE for a preset missing from the
    // map or of no kind with a picture), flagging the items whose icon changed; then elides the texts again and
    // emits PresetsAdditionalIconUpdated, also when nothing changed.
    void SetPresetsCapabilities(PresetsCapabilities capabilities) override;
    // The tree shows presets alone.
    void SetItemCapabilities(const std::string&, ITranscoderDataItemInfo::TranscodingAccelerationCapabilities,
                             bool) override
    {
    }

private:
    // Sets the item's icon from the map; group items, which carry no preset id, are left alone.
    static void Mark(QTreeWidgetItem& item, const PresetsCapabilities& capabilities);

    TranscoderAccelerationCapabilitiesEventSinkGuiAdapter m_adapter;
};
