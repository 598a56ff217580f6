#pragma once

// The modal preferences dialog: interface language, update check, hints, the output file name, what happens after
// a conversion, the lossless fast mode and the hardware acceleration. Built, it reads the settings store, the
// interface languages and the acceleration state; while open, the edited values live in its members; OK writes them
// to the store, saves the decoder and encoder policies to the store and installs them in the engine's core again,
// then accepts; Cancel writes nothing. It emits nothing and applies neither the language nor the hints: the window
// does that after it has closed, and other components hear of the settings through the store's observers.
//
// The multi-core row, the deinterlace block, the statistics row and the acceleration rows stay hidden; their stored
// values pass through OK. The acceleration boxes edit the application's own policy objects in place, so Cancel does
// not undo such an edit; with their rows hidden only a program can change them.
//
// GUI thread only.

#include <memory>
#include <string>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QDialog>
#include <Qt>

#include "Applications/Reelforge/Preferences/AcceleratorQueries.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"

class QCheckBox;
class QLabel;
class QWidget;
class Ui_SettingsDialog;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Needs the application object with its settings store and look-and-feel manager.
    explicit SettingsDialog(QWidget* parent);
    ~SettingsDialog() override;

    // 0, 1 and 2 as the check state of the same number; any other value unchecked.
    static Qt::CheckState SelectionStateToQtCheckState(SelectionState state);

private slots:
    void OnMultiCoreSupportChanged(bool state);
    void OnOverwriteChanged(bool state);
    void OnOpenFolderChanged(bool state);
    void OnPlaySoundChanged(bool state);
    void OnLosslessConversionChanged(bool state);
    // Writes everything and accepts; when anything fails, logs it, tells the user and stays open.
    void OnOKButtonClicked();
    void DisableTristateForCheckBox(QWidget* checkbox);
    // Enables or disables every accelerated coder of the type in both policies, as its box says (partial counts as
    // checked).
    void OnAccelerationStateChanged(int acceleratorType);
    void OnAutoDeinterlaceChanged(bool state);
    void OnAutoUpdateChanged(bool state);
    void OnSendStatisticsChanged(bool state);
    void OnWalkthroughChanged(bool state);

private:
    typedef Ordane::Conf::IFormatCodecVideo::AcceleratorType AcceleratorType;

    void ConnectForm();
    void ReadSettings();
    void FillLanguages();
    void ShowAccelerationRows();
    void ConnectAccelerationBoxes();
    void ShowLinks();
    // The link label's "Learn more" to the link, hidden when the link id has no link template.
    void ShowLink(QLabel* label, const std::string& linkId, const QString& style);
    void ShowDeinterlace();
    // The steps of OK before accept(); throws what fails.
    void Save();
    // Throws std::logic_error when a policy is missing.
    void RequirePolicies() const;
    void ApplyCodecPolicy();
    std::string GetAutoDeinterlaceMethod() const;

    std::unique_ptr<Ui_SettingsDialog> m_ui;
    Ordane::Gui::ISettingsManager* m_settings;
    bool m_multiCoreSupport = false;
    bool m_overwrite = false;
    bool m_openFolder = false;
    bool m_playSound = false;
    bool m_losslessConversion = false;
    // The application's own policy objects, shared.
    boost::intrusive_ptr<Ordane::Proc::PolicyDefault> m_encoderPolicy;
    boost::intrusive_ptr<Ordane::Proc::PolicyDefault> m_decoderPolicy;
    boost::container::flat_map<AcceleratorType, QCheckBox*> m_accelerationBoxes;
    bool m_autoDeinterlace = false;
    // The stored method; on OK, the one chosen in the form.
    std::string m_deinterlaceMethod;
    bool m_autoUpdate = false;
    bool m_sendStatistics = false;
    bool m_walkthrough = false;
};
