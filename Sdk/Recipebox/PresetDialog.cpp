/*
 * Lets the user pick a preset from a list filtered by tags and a search text, see its details,
 * save a renamed copy or delete a user preset. m_offered holds the candidates and m_listed those
 * now shown, in the order of the list's rows, which is how Selected turns a row into a preset.
 * Changes to filter, search or candidates go through Refill, which rebuilds both and ends in
 * OnSelectionChanged to update details, name field and buttons.
 */
#include "Sdk/Recipebox/PresetDialog.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"
#include "ui_PresetDialog.h"

namespace Ordane {
namespace Gui {

namespace {

// One shared tag is enough. An empty list matches nothing, so setting one hides all presets,
// unlike having no tag filter.
bool CarriesOneOf(const Conf::IPreset& preset, const std::list<std::string>& tags)
{
    return std::any_of(tags.begin(), tags.end(), [&preset](const std::string& tag) { return preset.HasTag(tag); });
}

// A video stream's output size from its resize description: 0 keeps the source's size or follows its aspect.
QString PictureSize(const Core::Property& resize)
{
    // With 1280 and 720 the text is "1280 x 720"; with 0 and 720 only the height is named, and
    // with both 0 it is the original size.
    const long long width = resize[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64();
    const long long height = resize[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64();
    if (width > 0 && height > 0)
        return QStringLiteral("%1 x %2").arg(width).arg(height);
    if (height > 0)
        return PresetDialog::tr("%1 pixels high").arg(height);
    if (width > 0)
        return PresetDialog::tr("%1 pixels wide").arg(width);
    return PresetDialog::tr("original size");
}

} // namespace

PresetDialog::PresetDialog(boost::intrusive_ptr<Frontdoor::PresetStorage> storage,
                           std::vector<boost::intrusive_ptr<const Conf::IPreset>> offered,
                           boost::intrusive_ptr<const Conf::IPreset> current, bool /*flag*/, QWidget* parent)
    : StyledDialog(parent)
    , m_ui(new Ui_PresetDialog)
    , m_storage(std::move(storage))
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Null entries are dropped here because Refill dereferences each candidate without a check.
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(m_offered),
                 [](const auto& preset) { return preset != nullptr; });
    // SelectedId returns a copy of the id before Refill clears m_listed, so the selection survives
    // typing as long as its preset still matches.
    CheckConnection(connect(m_ui->searchEdit, &QLineEdit::textChanged, this, [this] { Refill(SelectedId()); }),
                    "PresetDialog: the search field's textChanged");
    CheckConnection(connect(m_ui->presetList, &QListWidget::currentRowChanged, this, [this] { OnSelectionChanged(); }),
                    "PresetDialog: the list's currentRowChanged");
    CheckConnection(connect(m_ui->nameEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); }),
                    "PresetDialog: the name field's textChanged");
    CheckConnection(connect(m_ui->saveButton, &QPushButton::clicked, this, [this] { OnSaveClicked(); }),
                    "PresetDialog: the save button's clicked");
    CheckConnection(connect(m_ui->deleteButton, &QPushButton::clicked, this, [this] { OnDeleteClicked(); }),
                    "PresetDialog: the delete button's clicked");
    // Runs last, when the widgets and m_offered are ready. If the current preset is null or isn't
    // listed, the first row is selected.
    Refill(current ? current->GetId() : "");
}

PresetDialog::~PresetDialog()
{
    // Frees only the object holding the widget pointers; the widgets are children of the dialog
    // and are destroyed with it.
    delete m_ui;
}

void PresetDialog::SetTagList(const std::list<std::string>& tags)
{
    m_tags = tags;
    // Keeps the selected preset if it carries one of the new tags, else moves to the first one
    // listed.
    Refill(SelectedId());
}

boost::intrusive_ptr<const Conf::IPreset> PresetDialog::GetConvertationPreset() const
{
    // The selection counts only once the dialog was accepted; before that, or after a cancel, the
    // answer is null. It is read from the list widget, so ask while the dialog still exists.
    return result() == QDialog::Accepted ? Selected() : nullptr;
}

void PresetDialog::Refill(const std::string& selectedId)
{
    const QString search = m_ui->searchEdit->text();
    m_listed.clear();
    int row = -1;
    {
        // Keeps row changes during the rebuild from reaching OnSelectionChanged while m_listed and
        // the widget's rows are out of step.
        const QSignalBlocker blocker(m_ui->presetList);
        m_ui->presetList->clear();
        for (const auto& preset : m_offered) {
            if (m_tags && !CarriesOneOf(*preset, *m_tags))
                continue;
            const QString name = Utf8ToQString(Frontdoor::PresetStorage::LocalizedName(preset));
            // An empty search text is contained in every name, so it filters nothing out.
            if (!name.contains(search, Qt::CaseInsensitive))
                continue;
            // Taken before the push, the size is the row this preset is about to get: with two
            // already listed it is row 2.
            if (preset->GetId() == selectedId)
                row = static_cast<int>(m_listed.size());
            m_listed.push_back(preset);
            m_ui->presetList->addItem(name);
        }
        // The wanted preset is filtered out or gone, so the first takes its place; with nothing
        // listed the row stays -1, meaning no selection.
        if (row < 0 && !m_listed.empty())
            row = 0;
        m_ui->presetList->setCurrentRow(row);
    }
    // Called by hand since the signal was blocked, and needed even when the row number is
    // unchanged, as another preset may now stand there.
    OnSelectionChanged();
}

void PresetDialog::OnSelectionChanged()
{
    const boost::intrusive_ptr<const Conf::IPreset> preset = Selected();
    ShowDetails(preset);
    // Replaces anything typed into the name field, also after a search or tag change, because
    // Refill ends here.
    m_ui->nameEdit->setText(preset ? Utf8ToQString(Frontdoor::PresetStorage::UserPresetName(preset)) : QString());
    m_ui->nameEdit->setCursorPosition(0);
    // setText emits textChanged only when the text differs, so two presets with the same suggested
    // name would otherwise leave the buttons stale.
    UpdateButtons();
}

void PresetDialog::OnSaveClicked()
{
    const boost::intrusive_ptr<const Conf::IPreset> source = Selected();
    // Trimmed as in UpdateButtons, so a name of spaces alone counts as empty in both places.
    const QString name = m_ui->nameEdit->text().trimmed();
    if (!source || name.isEmpty())
        return;
    boost::intrusive_ptr<const Conf::IPreset> stored;
    try {
        // The offered preset is const and stays as it is; the new name goes onto a clone.
        const boost::intrusive_ptr<Conf::IPreset> copy = source->Clone();
        copy->SetName(QStringToUtf8(name));
        stored = m_storage->AddUserPreset(copy);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The preset [" << source->GetId() << "] could not be saved as [" << QStringToUtf8(name)
                   << "]: " << boost::diagnostic_information(e);
        AlertBox::exec(AlertBox::Error, QString(), tr("The preset could not be saved."), QMessageBox::Ok, this);
        // Leaves before m_offered is touched, so after a failure the list and the typed name
        // remain for another try.
        return;
    }
    m_offered.push_back(stored);
    // The stored preset is listed whatever the search held.
    {
        // Without the blocker, clearing the field would run a Refill for the old selection before
        // the one below. The tag filter still applies to the stored preset.
        const QSignalBlocker blocker(m_ui->searchEdit);
        m_ui->searchEdit->clear();
    }
    Refill(stored->GetId());
}

void PresetDialog::OnDeleteClicked()
{
    const boost::intrusive_ptr<const Conf::IPreset> preset = Selected();
    // Same condition as the delete button's enabled state: only presets tagged as the user's own
    // can be deleted.
    if (!preset || !preset->HasTag(Conf::IPreset::KEY_USER_PRESET))
        return;
    const QString name = Utf8ToQString(Frontdoor::PresetStorage::LocalizedName(preset));
    // The name is escaped so that markup characters in it stay plain text should the message be
    // shown as rich text.
    if (AlertBox::exec(AlertBox::Question, QString(), tr("Delete the preset \"%1\"?").arg(name.toHtmlEscaped()),
                       QMessageBox::Yes | QMessageBox::No, this)
        != QMessageBox::Yes)
        return;
    try {
        m_storage->DeleteUserPreset(preset->GetId());
    } catch (const std::exception& e) {
        LOG(ERROR) << "The preset [" << preset->GetId() << "] could not be deleted: "
                   << boost::diagnostic_information(e);
        AlertBox::exec(AlertBox::Error, QString(), tr("The preset could not be deleted."), QMessageBox::Ok, this);
        return;
    }
    // The neighbour below takes the selection, else the one above.
    const std::size_t row = static_cast<std::size_t>(m_ui->presetList->currentRow());
    // Read before Refill rebuilds m_listed. With three rows, deleting row 1 picks the id of row 2,
    // deleting row 2 picks that of row 1; a sole row has no neighbour.
    const std::string neighbour = row + 1 < m_listed.size() ? m_listed[row + 1]->GetId()
                                  : row > 0                 ? m_listed[row - 1]->GetId()
                                                            : std::string();
    // Compares pointers, not ids, so exactly the selected object leaves the candidates.
    m_offered.erase(std::remove(m_offered.begin(), m_offered.end(), preset), m_offered.end());
    Refill(neighbour);
}

void PresetDialog::UpdateButtons()
{
    const boost::intrusive_ptr<const Conf::IPreset> preset = Selected();
    // Accepting through this button therefore requires a selection for GetConvertationPreset to
    // return.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(preset != nullptr);
    m_ui->saveButton->setEnabled(preset && !m_ui->nameEdit->text().trimmed().isEmpty());
    m_ui->nameEdit->setEnabled(preset != nullptr);
    m_ui->deleteButton->setEnabled(preset && preset->HasTag(Conf::IPreset::KEY_USER_PRESET));
}

void PresetDialog::ShowDetails(const boost::intrusive_ptr<const Conf::IPreset>& preset)
{
    // removeRow also deletes the row's labels, so the details of the previous preset don't pile up
    // in the group box.
    while (m_ui->detailsLayout->rowCount() > 0)
        m_ui->detailsLayout->removeRow(0);
    if (!preset)
        return;
    AddDetail(tr("Name:"), Utf8ToQString(Frontdoor::PresetStorage::LocalizedName(preset)));
    AddDetail(tr("Container:"), Utf8ToQString(preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString()));
    AddDetail(tr("Extension:"), Utf8ToQString(preset->GetExtension()));
    const Core::DomainLocalizationManager codecs = Core::GetLocalizationManagerForDomain(Core::CORE_MESSAGE_DOMAIN);
    for (std::uint32_t index = 0; index < preset->GetStreamDescriptionCount(); ++index) {
        const Core::Property stream = preset->GetStreamDescription(index);
        // Any stream type other than video is presented as audio, and its codec is read from the
        // audio key.
        const bool video = stream[Conf::IPreset::KEY_TYPE_ID].GetString() == Conf::IPreset::STREAM_TYPE_VIDEO;
        AddDetail(tr("Stream %1:").arg(index + 1), video ? tr("Video") : tr("Audio"));
        const Core::Property& codec =
            stream[video ? Conf::IPreset::KEY_FILTER_VIDEO_CODEC : Conf::IPreset::KEY_FILTER_AUDIO_CODEC];
        // A codec id that the "core" catalogue lacks is shown as it is, since Translate falls back
        // to the key.
        AddDetail(tr("Codec:"), Utf8ToQString(codecs.Translate(codec[Conf::IFormatCodec::TAG_CODEC_ID].GetString())));
        if (video)
            AddDetail(tr("Picture size:"), PictureSize(stream[Proc::IFilterResize::CLASS_ID]));
        // Descriptions without a bitrate get no such row; in the automatic mode the stored number
        // is not shown.
        if (codec.ChildExists(Conf::IFormatCodec::TAG_BITRATE)) {
            const bool automatic = codec[Conf::IFormatCodec::TAG_BITRATE_MODE].GetString()
                                   == Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO;
            AddDetail(tr("Bitrate:"), automatic ? tr("automatic")
                                                : FormatBitrate(codec[Conf::IFormatCodec::TAG_BITRATE].GetInt64()));
        }
    }
}

void PresetDialog::AddDetail(const QString& label, const QString& value)
{
    // Both labels belong to the group box until ShowDetails removes their row.
    auto* name = new QLabel(label, m_ui->detailsGroupBox);
    auto* shown = new QLabel(value, m_ui->detailsGroupBox);
    // QLabel guesses the format by default; plain text keeps a preset name containing markup from
    // being rendered.
    shown->setTextFormat(Qt::PlainText);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ui->detailsLayout->addRow(name, shown);
}

boost::intrusive_ptr<const Conf::IPreset> PresetDialog::Selected() const
{
    const int row = m_ui->presetList->currentRow();
    // currentRow is -1 without a selection; the upper bound covers a row that m_listed doesn't
    // have. Callers must expect null.
    return row >= 0 && static_cast<std::size_t>(row) < m_listed.size() ? m_listed[static_cast<std::size_t>(row)]
                                                                         : nullptr;
}

std::string PresetDialog::SelectedId() const
{
    const boost::intrusive_ptr<const Conf::IPreset> preset = Selected();
    return preset ? preset->GetId() : "";
}

} // namespace Gui
} // namespace Ordane
