#pragma once

#include <list>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include <QString>

#include "Gui/Frontkit/Dialogs/StyledDialog.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/PresetList.h"
#include "Sdk/Frontdoor/PresetStorage.h"

class Ui_PresetDialog;

namespace Ordane {
namespace Gui {

// The presets offered by the main window, to browse by name and to inspect: container, extension and each output
// stream's kind, codec, picture size and bitrate. A copy of the selected preset can be saved under a new name as a
// user preset, and a user preset can be deleted; both go to the storage at once, which tells its observers. OK
// chooses the selected preset.
//
// Storage failures are caught where the user acted, logged and shown as an error box; nothing is thrown out of
// the dialog's slots. GUI thread only.
class PresetDialog : public StyledDialog {
    Q_OBJECT

public:
    // Null entries of offered are skipped; a current preset that is not listed selects the first one. The flag is
    // accepted for the callers that pass it and changes nothing.
    PresetDialog(boost::intrusive_ptr<Frontdoor::PresetStorage> storage,
                 std::vector<boost::intrusive_ptr<const Conf::IPreset>> offered,
                 boost::intrusive_ptr<const Conf::IPreset> current, bool flag, QWidget* parent = nullptr);
    ~PresetDialog() override;

    // Keeps only the offered presets that carry one of the tags; call before exec().
    void SetTagList(const std::list<std::string>& tags);
    // The selected preset (the stored copy after a save) once the dialog was accepted; null otherwise.
    boost::intrusive_ptr<const Conf::IPreset> GetConvertationPreset() const;

private:
    // Lists the offered presets that pass the tags and the search, selecting the preset of that id when it is
    // listed, else the first.
    void Refill(const std::string& selectedId);
    void OnSelectionChanged();
    void OnSaveClicked();
    void OnDeleteClicked();
    void UpdateButtons();
    void ShowDetails(const boost::intrusive_ptr<const Conf::IPreset>& preset);
    void AddDetail(const QString& label, const QString& value);
    boost::intrusive_ptr<const Conf::IPreset> Selected() const;
    std::string SelectedId() const;

    Ui_PresetDialog* m_ui;
    boost::intrusive_ptr<Frontdoor::PresetStorage> m_storage;
    Frontdoor::PresetList m_offered;
    boost::optional<std::list<std::string>> m_tags;
    // The presets of the list's rows.
    Frontdoor::PresetList m_listed;
};

} // namespace Gui
} // namespace Ordane
