#pragma once

#include <memory>
#include <string>

#include <QString>

#include "Gui/Frontkit/Dialogs/ValidatingWidget.h"

class Ui_ChooseDirectoryWidget;

namespace Ordane {
namespace Gui {

// Picks an output folder: a path field, a browse button and an "Always use this path" box. The folder must pass
// the application's destination-folder check; the reason for a refusal is shown in an alert. No colon can be typed
// or pasted into the field. GUI thread only.
class ChooseDirectoryWidget : public ValidatingWidget {
    Q_OBJECT

public:
    // The widget has no parent until a layout or dialog takes it.
    ChooseDirectoryWidget(const std::string& folder, bool useThisPath);
    ~ChooseDirectoryWidget() override;

    // Stores the field's folder and the box's state when the folder may be used, else tells the user why not.
    bool Validate() override;

    // The folder (UTF-8) and the box's state given at construction, then those of the last successful Validate.
    const std::string& GetPath() const;
    bool GetUseThisPath() const;

    // The field's current folder joined with the name; the folder is created with its missing parents, and a
    // failure to create it is left to whoever writes there.
    QString workFolder(const QString& name);

public slots:
    // Lets the user browse for the folder; a cancelled browser leaves the field as it was.
    void ChooseDirectory();

private:
    bool m_useThisPath;
    std::string m_path;
    std::unique_ptr<Ui_ChooseDirectoryWidget> m_ui;
};

} // namespace Gui
} // namespace Ordane
