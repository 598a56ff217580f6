/*
 * Shows the preferences and stores them when the user confirms. The constructor reads the settings
 * into members and sets the widgets from them; the widgets' signals write changes back into the
 * members, and Save passes these to the settings manager. The acceleration boxes work differently:
 * a change goes straight into the encoder and decoder policies, which Save then stores and hands
 * to the engine. The order in the constructor matters, because some steps fire signals and others
 * override what an earlier step made visible.
 */
#include "Applications/Reelforge/Preferences/SettingsDialog.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/throw_exception.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QVariant>

#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/CodecPolicyController.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "ui_SettingsDialog.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Gui::CheckConnection;
using Ordane::Gui::CodecPolicyController;
using Ordane::Gui::GuardSlot;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;

namespace {

const char kOwner[] = "The preferences dialog";

// The cast gives null both when there is no application object and when it is of another class.
// Either way this throws, so callers can use the reference without a check. The constructor calls
// it in its initializers, so without the right application no dialog comes into being.
Ordane::Gui::Application& App()
{
    auto* application = qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
    if (!application)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("The preferences need the application object")));
    return *application;
}

// setupUi gives the widgets their object names, so this is of use only after it has run.
std::string Name(const QObject* object)
{
    return QStringToUtf8(object->objectName());
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_SettingsDialog())
    , m_settings(App().GetSettingsManager().get())
    , m_encoderPolicy(App().GetEncoderPolicy())
    , m_decoderPolicy(App().GetDecoderPolicy())
{
    // Creates the widgets that all the steps below work on, so it has to come first.
    m_ui->setupUi(this);
    ConnectForm();
    // No context help on any platform (nothing shows the button here anyway).
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Hidden options still take part in reading and saving: the multicore and statistics boxes are
    // filled below, and their stored values pass through Save unless something changes them. The
    // element type is spelled out because the list mixes several widget classes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_ui->label, m_ui->multicoreCheckBox, m_ui->multicoreLabel, m_ui->deinterlaceFrame, m_ui->lineSecond,
             m_ui->statisticsCheckBox, m_ui->statisticsLabel, m_ui->line_3, m_ui->accelerationWidget})
        hidden->hide();

    // Has to run before the boxes are set, since they take their states from the members filled
    // here.
    ReadSettings();
    FillLanguages();

    // The slots are already connected, so a call that changes a box's state also fires toggled and
    // writes the same value back into its member.
    m_ui->multicoreCheckBox->setChecked(m_multiCoreSupport);
    m_ui->fileOverwriteRadioButton->setChecked(m_overwrite);
    m_ui->openFolderCheckBox->setChecked(m_openFolder);
    m_ui->playSoundCheckBox->setChecked(m_playSound);
    m_ui->losslessConversionCheckBox->setChecked(m_losslessConversion);
    m_ui->walkthroughCheckBox->setChecked(m_walkthrough);

    // The boxes' states set here change no policy: the connections come after.
    ShowAccelerationRows();
    ConnectAccelerationBoxes();
    // Needed before the user can click: OnAccelerationStateChanged throws for a type that has no
    // entry here.
    m_accelerationBoxes = {{IFormatCodecVideo::ACCELERATOR_CUDA, m_ui->cudaConversionCheckBox},
                           {IFormatCodecVideo::ACCELERATOR_INTEL_HW, m_ui->intelHWConversionCheckBox},
                           {IFormatCodecVideo::ACCELERATOR_INTEL_SW, m_ui->intelSWConversionCheckBox}};

    // Has to follow ShowAccelerationRows, which sets the visibility of two link labels. In the
    // other order, a label hidden here for want of an address would be shown again.
    ShowLinks();
    ShowDeinterlace();
    m_ui->autoUpdateCheckBox->setChecked(m_autoUpdate);
    m_ui->statisticsCheckBox->setChecked(m_sendStatistics);
    // Comes last, when rows are hidden and link texts are set, so that the size fits what is left.
    adjustSize();
}

// Defined here, where the included form header makes Ui_SettingsDialog a complete type.
SettingsDialog::~SettingsDialog() = default;

// SELECTION_NONE has no case of its own; it takes the default branch together with any value
// outside the enumeration.
Qt::CheckState SettingsDialog::SelectionStateToQtCheckState(SelectionState state)
{
    switch (state) {
    case SELECTION_PARTIAL:
        return Qt::PartiallyChecked;
    case SELECTION_ALL:
        return Qt::Checked;
    default:
        return Qt::Unchecked;
    }
}

void SettingsDialog::ConnectForm()
{
    typedef void (SettingsDialog::*Store)(bool);
    // The acceleration boxes are left out: they can have three states, which the bool of toggled
    // can't carry, so ConnectAccelerationBoxes uses stateChanged for them.
    const std::pair<QAbstractButton*, Store> toggles[] = {
        {m_ui->multicoreCheckBox, &SettingsDialog::OnMultiCoreSupportChanged},
        {m_ui->fileOverwriteRadioButton, &SettingsDialog::OnOverwriteChanged},
        {m_ui->openFolderCheckBox, &SettingsDialog::OnOpenFolderChanged},
        {m_ui->playSoundCheckBox, &SettingsDialog::OnPlaySoundChanged},
        {m_ui->losslessConversionCheckBox, &SettingsDialog::OnLosslessConversionChanged},
        {m_ui->automaticDeinterlaceCheckbox, &SettingsDialog::OnAutoDeinterlaceChanged},
        {m_ui->autoUpdateCheckBox, &SettingsDialog::OnAutoUpdateChanged},
        {m_ui->statisticsCheckBox, &SettingsDialog::OnSendStatisticsChanged},
        {m_ui->walkthroughCheckBox, &SettingsDialog::OnWalkthroughChanged}};
    for (const auto& [button, slot] : toggles)
        CheckConnection(connect(button, &QAbstractButton::toggled, this, slot), (Name(button) + " toggled").c_str());

    // Goes to the saving slot and not to accept(), so that the dialog can stay open when saving
    // fails.
    CheckConnection(connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &SettingsDialog::OnOKButtonClicked),
                    "buttonBox accepted");
    // Closes the dialog without Save, so the changed members never reach the settings.
    CheckConnection(connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject),
                    "buttonBox rejected");

    // A click on an option's text ticks its box.
    const std::pair<Ordane::Gui::ExtendedLabel*, QAbstractButton*> labels[] = {
        {m_ui->losslessConversionLabel, m_ui->losslessConversionCheckBox},
        {m_ui->intelHWConversionLabel, m_ui->intelHWConversionCheckBox},
        {m_ui->intelSWConversionLabel, m_ui->intelSWConversionCheckBox},
        {m_ui->cudaConversionLabel, m_ui->cudaConversionCheckBox},
        {m_ui->openFolderLabel, m_ui->openFolderCheckBox},
        {m_ui->playSoundLabel, m_ui->playSoundCheckBox},
        {m_ui->automaticDeinterlaceLabel, m_ui->automaticDeinterlaceCheckbox},
        {m_ui->autoUpdateLabel, m_ui->autoUpdateCheckBox},
        {m_ui->statisticsLabel, m_ui->statisticsCheckBox},
        {m_ui->walkthroughLabel, m_ui->walkthroughCheckBox}};
    // click() behaves like a click on the box itself: it changes the state, fires the signals and
    // does nothing while the box is disabled, so the label of an unusable acceleration can't tick
    // it.
    for (const auto& [label, box] : labels)
        CheckConnection(connect(label, &Ordane::Gui::ExtendedLabel::clicked, box, &QAbstractButton::click),
                        (Name(label) + " clicked").c_str());
}

// Fills the dialog's working copy, asking for each value together with its default. The settings
// themselves stay untouched until Save.
void SettingsDialog::ReadSettings()
{
    m_multiCoreSupport = m_settings->GetBool(Settings::enableMultiCoreSupport, Settings::enableMultiCoreSupportDefault);
    m_overwrite = m_settings->GetBool(Settings::overWriteExistingFiles, Settings::overWriteExistingFilesDefault);
    m_openFolder =
        m_settings->GetBool(Settings::openFoldersAfterConversion, Settings::openFoldersAfterConversionDefault);
    m_playSound = m_settings->GetBool(Settings::playSoundAfterConversion, Settings::playSoundAfterConversionDefault);
    m_losslessConversion = m_settings->GetBool(Settings::losslessConversion, Settings::losslessConversionDefault);
    m_autoDeinterlace = m_settings->GetBool(Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault);
    m_deinterlaceMethod = m_settings->GetString(Settings::deinterlaceMethod, Settings::deinterlaceMethodDefault);
    m_autoUpdate = m_settings->GetBool(Ordane::Gui::ISettingsManager::KEY_AUTOUPDATE,
                                       Ordane::Gui::ISettingsManager::DEFAULT_AUTOUPDATE);
    m_sendStatistics = m_settings->GetBool(Settings::sendStatistics, Settings::sendStatisticsDefault);
    m_walkthrough = m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault);
}

void SettingsDialog::FillLanguages()
{
    const boost::shared_ptr<Ordane::Core::ILookAndFeelManager> lookAndFeel = App().GetLookAndFeelManager();
    const Ordane::Core::DomainLocalizationManager names =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::Overseer::MESSAGE_DOMAIN);
    // Each item shows the translated name and carries the locale as its data. The search for the
    // current locale below and Save both use the data, so the shown text can change freely.
    for (const std::string& locale : lookAndFeel->GetLocales())
        m_ui->languageComboBox->addItem(Utf8ToQString(names.Translate(locale)), Utf8ToQString(locale));
    // A locale that is not listed leaves no item current, rather than the first one.
    m_ui->languageComboBox->setCurrentIndex(
        m_ui->languageComboBox->findData(Utf8ToQString(lookAndFeel->GetCurrentLocale())));
}

// Two answers shape each row: offered decides whether it is visible, usable whether it can be
// operated. A type that is offered but not usable appears greyed out, and one that is not offered
// is hidden.
void SettingsDialog::ShowAccelerationRows()
{
    struct Row {
        AcceleratorType type;
        QCheckBox* box;
        QLabel* label;
        QLabel* picture;
        bool usable;
        bool offered;
    };
    // The order is relied on below, where the link labels use rows[0] for CUDA and rows[1] and
    // rows[2] for the two Intel types.
    std::vector<Row> rows = {
        {IFormatCodecVideo::ACCELERATOR_CUDA, m_ui->cudaConversionCheckBox, m_ui->cudaConversionLabel,
         m_ui->cudaConversionPicture, false, false},
        {IFormatCodecVideo::ACCELERATOR_INTEL_HW, m_ui->intelHWConversionCheckBox, m_ui->intelHWConversionLabel,
         m_ui->intelHWConversionPicture, false, false},
        {IFormatCodecVideo::ACCELERATOR_INTEL_SW, m_ui->intelSWConversionCheckBox, m_ui->intelSWConversionLabel,
         m_ui->intelSWConversionPicture, false, false}};
    for (Row& row : rows)
        row.usable = IsAcceleratorAvailable(row.type, true);
    for (Row& row : rows)
        row.offered = IsAcceleratorAvailable(row.type, false);
    for (const Row& row : rows) {
        row.box->setEnabled(row.usable);
        row.label->setEnabled(row.usable);
        for (QWidget* widget : std::initializer_list<QWidget*>{row.box, row.label, row.picture})
            widget->setVisible(row.offered);
    }
    m_ui->cudaConversionLinkLabel->setVisible(rows[0].offered);
    // Both Intel rows share one link, which stays as long as either of them is shown.
    m_ui->intelMediaConversionLinkLabel->setVisible(rows[1].offered || rows[2].offered);
    for (const Row& row : rows) {
        // An unusable row keeps the state from the form and its policies are not asked. For a
        // usable one a missing policy makes IsAcceleratorEnabled throw, which ends the
        // construction of the dialog.
        if (!row.usable)
            continue;
        const Qt::CheckState state =
            SelectionStateToQtCheckState(IsAcceleratorEnabled(row.type, m_encoderPolicy, m_decoderPolicy));
        // Only a mixed row gets the third state. If 2 of 5 coders are enabled the box starts half
        // ticked; with 0 or 5 it stays a plain two-state box that no click can bring to the
        // half-ticked state.
        if (state == Qt::PartiallyChecked)
            row.box->setTristate(true);
        row.box->setCheckState(state);
    }
}

// Each box gets two slots for the same signal. Qt calls them in the order of connection, so the
// third state is switched off before the policies are changed.
void SettingsDialog::ConnectAccelerationBoxes()
{
    const std::pair<QCheckBox*, AcceleratorType> boxes[] = {
        {m_ui->cudaConversionCheckBox, IFormatCodecVideo::ACCELERATOR_CUDA},
        {m_ui->intelHWConversionCheckBox, IFormatCodecVideo::ACCELERATOR_INTEL_HW},
        {m_ui->intelSWConversionCheckBox, IFormatCodecVideo::ACCELERATOR_INTEL_SW}};
    for (const auto& [box, type] : boxes) {
        const std::string what = Name(box) + " stateChanged";
        // Plain copies for the lambdas, since names from a structured binding can't be captured
        // before C++20. They also keep the values beyond the end of the loop.
        QCheckBox* const changed = box;
        const AcceleratorType changedType = type;
        CheckConnection(connect(box, &QCheckBox::stateChanged, this,
                                [this, changed] { DisableTristateForCheckBox(changed); }),
                        what.c_str());
        // The new state is not passed on: the slot gets the type, finds the box by it and reads
        // the state there.
        CheckConnection(connect(box, &QCheckBox::stateChanged, this,
                                [this, changedType] { OnAccelerationStateChanged(changedType); }),
                        what.c_str());
    }
}

void SettingsDialog::ShowLinks()
{
    // If the application has no such property the text is empty, and the links are written with an
    // empty style.
    const QString style = qApp->property("linkStyle").toString();
    ShowLink(m_ui->losslessConversionLinkLabel, Ordane::Gui::ILinksManager::URL_LOSSLESS_LEARN_MORE, style);
    ShowLink(m_ui->intelMediaConversionLinkLabel, Ordane::Gui::ILinksManager::URL_INTELMEDIA_LEARN_MORE, style);
    ShowLink(m_ui->cudaConversionLinkLabel, Ordane::Gui::ILinksManager::URL_CUDA_LEARN_MORE, style);
}

void SettingsDialog::ShowLink(QLabel* label, const std::string& linkId, const QString& style)
{
    const std::string link = App().GetUrl(linkId, Ordane::Gui::ILinksManager::URL_SRC_SETTINGS);
    // A link that goes nowhere is not shown.
    if (link.empty()) {
        label->hide();
        return;
    }
    // The three texts go into a single arg() call, which replaces all the places in one pass. With
    // chained calls, a sequence such as %20 in an address could be taken for a placeholder. The
    // escaping keeps quotes and ampersands from breaking the attributes.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>")
                       .arg(Utf8ToQString(link).toHtmlEscaped(), style.toHtmlEscaped(), tr("Learn more")));
}

void SettingsDialog::ShowDeinterlace()
{
    // Set directly and not left to the toggled slot: setChecked fires nothing when the box already
    // has that state, and the frame would then keep whatever the form gave it.
    m_ui->deinterlaceOptionsFrame->setEnabled(m_autoDeinterlace);
    m_ui->automaticDeinterlaceCheckbox->setChecked(m_autoDeinterlace);
    // Any other method keeps the form's "Double fps".
    if (m_deinterlaceMethod == Settings::deinterlaceMethodStandard)
        m_ui->standardDeinterlace->setChecked(true);
}

// Like the other plain toggle slots, this only updates the working copy, so it needs no guard and
// can run any number of times before Save.
void SettingsDialog::OnMultiCoreSupportChanged(bool state)
{
    m_multiCoreSupport = state;
}

void SettingsDialog::OnOverwriteChanged(bool state)
{
    m_overwrite = state;
}

void SettingsDialog::OnOpenFolderChanged(bool state)
{
    m_openFolder = state;
}

void SettingsDialog::OnPlaySoundChanged(bool state)
{
    m_playSound = state;
}

void SettingsDialog::OnLosslessConversionChanged(bool state)
{
    m_losslessConversion = state;
}

void SettingsDialog::OnOKButtonClicked()
{
    // The dialog closes only after a successful save. Otherwise it stays open with the user's
    // choices, and OK can be pressed again.
    if (GuardSlot(kOwner, "save the preferences", [this] { Save(); })) {
        accept();
        return;
    }
    Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(), tr("The preferences could not be saved."),
                                QMessageBox::Ok, this);
}

// The steps run in order and an exception ends the save at that point. Since everything is taken
// from the members and widgets, a second OK writes the whole set again.
void SettingsDialog::Save()
{
    m_settings->SetBool(Settings::enableMultiCoreSupport, m_multiCoreSupport);
    m_settings->SetBool(Settings::overWriteExistingFiles, m_overwrite);
    m_settings->SetBool(Settings::openFoldersAfterConversion, m_openFolder);
    m_settings->SetBool(Settings::playSoundAfterConversion, m_playSound);
    m_settings->SetBool(Settings::losslessConversion, m_losslessConversion);
    m_settings->SetBool(Settings::walkthroughEnabled, m_walkthrough);

    ApplyCodecPolicy();

    m_deinterlaceMethod = GetAutoDeinterlaceMethod();
    m_settings->SetBool(Settings::enableAutoDeinterlace, m_autoDeinterlace);
    // Empty means that there is no choice to store. With automatic deinterlacing switched off, the
    // flag is saved as false while the stored method stays, ready for when it is switched on
    // again.
    if (!m_deinterlaceMethod.empty())
        m_settings->SetString(Settings::deinterlaceMethod, m_deinterlaceMethod);
    m_settings->SetBool(Ordane::Gui::ISettingsManager::KEY_AUTOUPDATE, m_autoUpdate);
    // Written only on a difference. If the key was never stored and the user keeps the default, it
    // stays unstored.
    if (m_sendStatistics != m_settings->GetBool(Settings::sendStatistics, Settings::sendStatisticsDefault))
        m_settings->SetBool(Settings::sendStatistics, m_sendStatistics);
    // Without a current language (the running one is not listed) the stored choice stays as it is.
    if (m_ui->languageComboBox->currentIndex() >= 0)
        m_settings->SetString(Ordane::Gui::LookAndFeelManager::locale,
                              QStringToUtf8(m_ui->languageComboBox->currentData().toString()));
}

void SettingsDialog::DisableTristateForCheckBox(QWidget* checkbox)
{
    // From a half-ticked box the first click leads to ticked. With the third state gone after
    // that, further clicks switch between ticked and unticked only. A widget that is not a check
    // box is ignored.
    if (auto* box = qobject_cast<QCheckBox*>(checkbox))
        box->setTristate(false);
}

// Changes the policies at once, while storing them and passing them to the engine waits for
// ApplyCodecPolicy. The result of GuardSlot is not used, so a failure here leaves the box as the
// user set it.
void SettingsDialog::OnAccelerationStateChanged(int acceleratorType)
{
    GuardSlot(kOwner, "change the acceleration", [this, acceleratorType] {
        const auto type = static_cast<AcceleratorType>(acceleratorType);
        // find() is used because operator[] would add a null box for an unknown type.
        const auto found = m_accelerationBoxes.find(type);
        if (found == m_accelerationBoxes.end())
            BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("No box for acceleration " +
                                                                         std::to_string(acceleratorType))));
        RequirePolicies();
        // Half ticked counts as enabled, so only a box that is fully unticked disables the coders.
        const bool enabled = found->second->checkState() != Qt::Unchecked;
        std::vector<std::string> codecs;
        IFormatCodecVideo::GetAcceleratedEncoderCodecs(type, codecs);
        // All coders of the type get the same value, so a change ends a mixed state: 2 of 5
        // enabled becomes 5 of 5 or 0 of 5. The policy keeps the disabled state, hence the
        // negation.
        for (const std::string& codec : codecs)
            m_encoderPolicy->SetImplementationDisabled(codec, IFormatCodecVideo::GetAcceleratedEncoder(type, codec),
                                                       !enabled);
        IFormatCodecVideo::GetAcceleratedDecoderCodecs(type, codecs);
        for (const std::string& codec : codecs)
            m_decoderPolicy->SetImplementationDisabled(codec, IFormatCodecVideo::GetAcceleratedDecoder(type, codec),
                                                       !enabled);
    });
}

void SettingsDialog::OnAutoDeinterlaceChanged(bool state)
{
    m_autoDeinterlace = state;
    // The method buttons are only greyed out. Their selection remains and is in effect again once
    // the box is ticked.
    m_ui->deinterlaceOptionsFrame->setEnabled(state);
}

void SettingsDialog::OnAutoUpdateChanged(bool state)
{
    m_autoUpdate = state;
}

// Save compares this member with the stored value, so switching back and forth before OK writes
// nothing.
void SettingsDialog::OnSendStatisticsChanged(bool state)
{
    m_sendStatistics = state;
}

void SettingsDialog::OnWalkthroughChanged(bool state)
{
    m_walkthrough = state;
}

// Called before a policy is touched, so that a missing one is reported while both are still
// unchanged.
void SettingsDialog::RequirePolicies() const
{
    if (!m_encoderPolicy)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Can not apply empty encoder policy")));
    if (!m_decoderPolicy)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Can not apply empty decoder policy")));
}

// The check for both policies comes first, so a missing encoder policy can't leave just the
// decoder half stored.
void SettingsDialog::ApplyCodecPolicy()
{
    RequirePolicies();
    CodecPolicyController::SaveToSettings(m_decoderPolicy, CodecPolicyController::PREFIX_DECODER, *m_settings);
    CodecPolicyController::SaveToSettings(m_encoderPolicy, CodecPolicyController::PREFIX_ENCODER, *m_settings);
    // The engine receives the same policy objects that were just stored, so the settings and the
    // running engine agree once both calls are done.
    Ordane::Core::Overseer::Instance().SetDecoderCodecPolicy(m_decoderPolicy);
    Ordane::Core::Overseer::Instance().SetEncoderCodecPolicy(m_encoderPolicy);
}

// Gives an empty string when automatic deinterlacing is off or neither method button is selected;
// Save then leaves the stored method alone. The flag is tested first because a button stays
// selected while its frame is disabled.
std::string SettingsDialog::GetAutoDeinterlaceMethod() const
{
    if (!m_autoDeinterlace)
        return std::string();
    if (m_ui->standardDeinterlace->isChecked())
        return Settings::deinterlaceMethodStandard;
    if (m_ui->doubleFpsDeinterlace->isChecked())
        return Settings::deinterlaceMethodDoubleFps;
    return std::string();
}
