#pragma once

#include <memory>

#include <QDialog>

class Ui_PreferencesDialog;

namespace Ordane {
namespace Gui {

// A ready-made settings form for programs built on the library (output folder, interface language, after-work
// actions). It carries no logic: the program fills and reads the controls itself.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent);
    ~PreferencesDialog() override;

private:
    std::unique_ptr<Ui_PreferencesDialog> m_ui;
};

} // namespace Gui
} // namespace Ordane
