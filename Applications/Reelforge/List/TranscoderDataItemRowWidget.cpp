/*
 * Shows one row of the conversion list as a panel of labels, boxes and buttons, and turns the
 * user's actions on it into signals; it writes nothing to the model itself. Values are read
 * through m_index at the time of a refresh. Update() refreshes the row already shown, ShowRow()
 * moves the widget to another one, and both store the item's state in m_state first, because the
 * later steps choose pages and hide parts by it. Filling the stream boxes looks like a user's
 * choice to Qt, so m_fillingStreams mutes their signals meanwhile. WidthShowingWhole() uses the
 * same parts only to measure.
 */
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"
#include "Gui/Frontkit/Widgets/ClippingTextLineEdit.h"
#include "Gui/Frontkit/Widgets/DirectionalMarks.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"
#include "ui_TranscoderDataItemRowWidget.h"

using Ordane::Gui::CheckConnection;
using Ordane::Gui::ClippingTextLineEdit;
using Ordane::Gui::ExtendedLabel;
using Ordane::Gui::GuardSlot;

namespace {

// Handed to tr() with the status texts. Qt looks a translation up by text and disambiguation
// together, so the translations are stored under this very string.
const char* const kStatusDisambiguation = "Status of the input file in the main table.";
// The status column's width in the form; a language whose status texts are longer widens it in every row alike.
const int kStatusColumnWidth = 130;
// The texts UpdateConversionStatus() can show, for FitStatusColumn() to measure. A status text
// added there and not here is left out of the column's width and may be cut.
const char* const kStatusTexts[] = {"Analyzing...", "Converting...",      "Finished",     "Transcoding error",
                                    "Cannot Open",  "Protected",          "Exporting...", "Failed to export"};
const long long kMicrosecondsPerSecond = 1000000;

// An enumerated role: its own metatype, else whatever converts to an int; 0 when it cannot be read.
template <typename Enum>
int ReadEnumerated(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Enum>())
        return static_cast<int>(value.value<Enum>());
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

QString FileSizeText(unsigned long long size)
{
    return Ordane::Gui::FormatFileSize(size, Ordane::Gui::PrecisionForFileSize(size));
}

// Shows the page only when it is not already current, so that a refresh does not repaint the panel.
void ShowPage(QStackedWidget& stack, QWidget* page)
{
    if (stack.currentWidget() != page)
        stack.setCurrentWidget(page);
}

// Called before a status is shown, so that the icon of the status before cannot stay beside the
// new text.
void HideStatusIcons(Ui_TranscoderDataItemRowWidget& ui)
{
    for (QLabel* icon : {ui.statusWarningIcon, ui.statusSuccessIcon, ui.statusFailedIcon})
        icon->hide();
}

// Lays the widget's parts out in its present size now: a widget never shown only notes a resize for later, so its
// parts would keep their sizes.
void LayOutNow(QWidget& widget)
{
    if (QLayout* layout = widget.layout())
        layout->setGeometry(widget.contentsRect());
    // From the outside in: a part has its new size only after its parent's layout has placed it,
    // and only then can its own layout divide that size.
    for (QWidget* part : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true only for a part hidden explicitly, such as a page that is not
        // current. isVisible() would be false for the parts of a row never shown, and the walk
        // would end here.
        if (!part->isHidden())
            LayOutNow(*part);
    }
}

} // namespace

// Builds and wires the parts without reading the model; the row shows its item only after Update()
// or ShowRow().
TranscoderDataItemRowWidget::TranscoderDataItemRowWidget(const QModelIndex& index, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_TranscoderDataItemRowWidget>()), m_index(index)
{
    m_ui->setupUi(this);
    HideStatusIcons(*m_ui);
    m_ui->statusStack->setCurrentWidget(m_ui->staticStatusPage);
    CheckConnection(connect(m_ui->clickableStatus, &ExtendedLabel::clicked, this,
                            &TranscoderDataItemRowWidget::OnStatusClicked),
                    "the clickable status");
    CheckConnection(connect(m_ui->preview, &Ordane::Gui::PreviewImageLabel::starClicked, this,
                            &TranscoderDataItemRowWidget::ShowEffectList),
                    "the preview's star");
    CheckConnection(connect(m_ui->outputFileSize, &ExtendedLabel::clicked, this,
                            &TranscoderDataItemRowWidget::OnOutputFileSizeClicked),
                    "the output size");
    // A row never offers the subtitle chooser; its pages are still switched with the others.
    m_ui->subtitlesStreamPanel->hide();
    m_ui->subtitleicon->hide();
    Ordane::Gui::RemoveMacFocusBorder(m_ui->output);
    // The pattern has to match the whole text: "clip.mp4" and an empty name pass, a name with a
    // slash does not, so the name cannot become a path.
    m_ui->output->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^/]*")), this));
    // With the wheel enabled, scrolling the list while the pointer is over a box could change the
    // item's stream.
    for (Ordane::Gui::AdvancedComboBox* box :
         {m_ui->videoStreamComboBox, m_ui->audioStreamComboBox, m_ui->subtitlesStreamComboBox})
        box->setMouseWheelEnabled(false);
    // The stream boxes elide (the form sets them to, before they first measure themselves), and so do the labels:
    // the columns' stretch sets their widths in every row alike. The text a label shows depends on the widths it
    // was given before, so a width asked for by its text would lay a row out by its history.
    for (ExtendedLabel* label : findChildren<ExtendedLabel*>()) {
        QSizePolicy policy = label->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label->setSizePolicy(policy);
    }
}

// Defined here because unique_ptr needs the complete form class to delete it, and the form's
// header is included in this file.
TranscoderDataItemRowWidget::~TranscoderDataItemRowWidget() = default;

void TranscoderDataItemRowWidget::Update()
{
    // The state tells a join member and a joined output from other items; it is a role apart from
    // the status read next. It is stored before the branch because the steps of UpdateWhole()
    // depend on it.
    m_state = static_cast<MediaFileItemStates>(ReadEnumerated<MediaFileItemStates>(Role(ItemStateRole)));
    if (ReadEnumerated<ITranscoderDataItemInfo::Statuses>(Role(ItemStatusRole)) ==
        ITranscoderDataItemInfo::STATUS_CONVERTING) {
        // A converting item gets only its status, progress and acceleration mark refreshed. Its
        // names, sizes and streams stay as they were last filled until an Update() finds another
        // status.
        UpdateConversionStatus();
        UpdateTranscodingAccelerationCapabilities();
        return;
    }
    UpdateWhole();
}

// Used for a widget that may still show a different row, so nothing it displays can be relied on.
void TranscoderDataItemRowWidget::ShowRow(const QModelIndex& index)
{
    m_index = index;
    // The star is set only on the picture path; the row shown before may have had one.
    m_ui->preview->setStarIsVisible(false);
    m_state = static_cast<MediaFileItemStates>(ReadEnumerated<MediaFileItemStates>(Role(ItemStateRole)));
    // Without the shortcut that Update() takes for a converting item: the name, preview and
    // streams of the row before would stay on the widget.
    UpdateWhole();
}

void TranscoderDataItemRowWidget::UpdateWhole()
{
    // Comes before UpdateItemSelection(), which also enables or disables the check box and has the
    // last word when the item's selection roles are there.
    UpdateInputAccess();
    UpdateRightDelimeter();
    UpdateJoinSpacer();
    UpdateRemoveButton();
    UpdateFileInfo();
    UpdateConversionStatus();
    UpdatePreview();
    FitStatusColumn();
    UpdateTranscodingAccelerationCapabilities();
    UpdateFileStreams();
    UpdateOutputFileName();
    UpdateOutputFileSize();
    UpdateItemSelection();
    UpdatePresetName();
    UpdateRightDelimeter();
}

void TranscoderDataItemRowWidget::PrepareToRename()
{
    ClippingTextLineEdit& edit = *m_ui->output;
    const QString name = edit.GetOriginalText();
    // Only the part before the last dot is selected, so that typing keeps the extension: in
    // "clip.final.mp4" the dot is at 10 and "clip.final" is selected. A name without a dot is
    // selected whole, and for ".mp4" the length is 0.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const int length = static_cast<int>(dot >= 0 ? dot : name.size());
    // The edit receives keys only in the active window, so the focus alone would not be enough.
    edit.window()->activateWindow();
    edit.setFocus(Qt::OtherFocusReason);
    // Focused, the edit shows the whole name inside its direction marks.
    edit.setSelection(static_cast<int>(std::max<qsizetype>(0, edit.text().indexOf(name))), length);
}

// Returns the narrowest row width at which the widest preset name and both stream labels are shown
// without being cut, or the upper bound when even that is too narrow. It overwrites the row's
// texts, stream boxes and size, so a row measured this way has to be filled with ShowRow() before
// it can show an item.
int TranscoderDataItemRowWidget::WidthShowingWhole(const QStringList& presetNames, const QString& videoStream,
                                                   const QString& audioStream, int limit)
{
    // Laid out as an ordinary item's row, without the join member's indent.
    UpdateJoinSpacer();
    ExtendedLabel& preset = *m_ui->presetNameLabel;
    const QFontMetrics metrics = preset.fontMetrics();
    QString widest;
    // Compared in pixels, not characters, since a short name of wide letters can need more room
    // than a longer one. An empty list leaves the label empty.
    for (const QString& name : presetNames) {
        if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(widest))
            widest = name;
    }
    preset.SetOriginalText(widest);
    {
        // The boxes are emptied and filled below, which must not be sent out as a stream the user
        // chose.
        const QScopedValueRollback<bool> filling(m_fillingStreams, true);
        ShowPage(*m_ui->videoStreamSwitchPanel, m_ui->videoStreamPanelPage);
        ShowPage(*m_ui->videoStreamPanel, m_ui->videoStreamPage);
        ShowPage(*m_ui->audioStreamSwitchPanel, m_ui->audioStreamPanelPage);
        ShowPage(*m_ui->audioStreamPanel, m_ui->audioStreamPage);
        m_ui->videoStreamComboBox->clear();
        m_ui->videoStreamComboBox->addItem(videoStream);
        m_ui->audioStreamComboBox->clear();
        m_ui->audioStreamComboBox->addItem(audioStream);
    }
    const int height = sizeHint().height();
    // Tries one width. The parts decide what to cut by the width they were given, so the layout
    // has to run before they are asked.
    const auto whole = [&](int width) {
        resize(width, height);
        LayOutNow(*this);
        return preset.ShowsWhole() && m_ui->videoStreamComboBox->showsCurrentTextWhole() &&
               m_ui->audioStreamComboBox->showsCurrentTextWhole();
    };
    // The columns widen with the row, so the narrowest width that shows the texts is found by halving.
    int narrow = sizeHint().width();
    // A limit below the row's own size hint is raised to it, so the result can be larger than the
    // limit.
    int wide = std::max(narrow, limit);
    if (whole(narrow))
        return narrow;
    if (!whole(wide))
        return wide;
    // At narrow something is cut and at wide nothing is; both checks above establish this and the
    // loop keeps it. From 600 and 604, 602 fits and becomes wide, 601 does not and becomes narrow,
    // and 602 is returned.
    while (wide - narrow > 1) {
        const int middle = narrow + (wide - narrow) / 2;
        (whole(middle) ? wide : narrow) = middle;
    }
    // The row itself keeps the last width tried, which need not be this one.
    return wide;
}

void TranscoderDataItemRowWidget::OnThemeChanged()
{
    GuardSlot("The conversion list row", "follow the theme", [this] {
        UpdatePreview();
        LayOutAgain();
    });
}

void TranscoderDataItemRowWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        GuardSlot("The conversion list row", "follow the language", [this] {
            // Sets the form's own texts again. The status texts have other widths in the new
            // language, so the column is fitted after it.
            m_ui->retranslateUi(this);
            FitStatusColumn();
            // No edit is meant, hence the empty value: the role alone tells the model, over the
            // connection that edits use, that the language changed.
            emit DataEdited(m_index, QVariant(), FlushLocaleCachesRole);
        });
    }
    QWidget::changeEvent(event);
}

void TranscoderDataItemRowWidget::FitStatusColumn()
{
    // One font stands for both status labels, and the icon counted below is the failure icon, so
    // the width is the same whatever status the row shows.
    const QFontMetrics metrics = m_ui->clickableStatus->fontMetrics();
    int widest = 0;
    for (const char* text : kStatusTexts)
        widest = std::max(widest, metrics.horizontalAdvance(tr(text, kStatusDisambiguation)));
    // The icon and the gap beside the text, and a pixel each side that the label's rounding may take.
    const int needed = m_ui->statusFailedIcon->minimumWidth() + m_ui->statusPageLayout->spacing() + widest +
                       2 * m_ui->clickableStatus->frameWidth() + 2;
    // With a 16 pixel icon, a gap of 6, no frame and a widest text of 120, needed is 144 and
    // widens the column; a widest text of 80 gives 104, and the column stays at 130.
    m_ui->progressAndStatusPanel->setMinimumWidth(std::max(kStatusColumnWidth, needed));
}

void TranscoderDataItemRowWidget::LayOutAgain()
{
    // The theme's style sheet changes the parts' fonts and sizes; a row built before it is laid out as a new one.
    FitStatusColumn();
    // Invalidating the row's own layout does not reach the layouts of the panels inside it, so the
    // parts report to the layouts they lie in. Activating the row's layout afterwards sets the new
    // widths at once, before the labels below cut their texts to them.
    for (QWidget* part : findChildren<QWidget*>())
        part->updateGeometry();
    if (QLayout* rows = layout()) {
        rows->invalidate();
        rows->activate();
    }
    // A label whose width stayed elides its text again in the theme's font.
    for (ExtendedLabel* label : findChildren<ExtendedLabel*>())
        label->SetOriginalText(label->GetOriginalText());
}

void TranscoderDataItemRowWidget::OnAudioStreamCurrentIndexChanged(int index)
{
    EmitStreamChosen(index, ItemSelectedAudioStreamRole);
}

void TranscoderDataItemRowWidget::OnVideoStreamCurrentIndexChanged(int index)
{
    EmitStreamChosen(index, ItemSelectedVideoStreamRole);
}

void TranscoderDataItemRowWidget::OnSubtitilesStreamCurrentIndexChanged(int index)
{
    EmitStreamChosen(index, ItemSelectedSubtitleStreamRole);
}

void TranscoderDataItemRowWidget::OnOutputFileNameEdited()
{
    GuardSlot("The conversion list row", "send the output name", [this] {
        ClippingTextLineEdit& edit = *m_ui->output;
        // The edit keeps a typed name only when the focus leaves; Return finishes the edit while it still has it.
        if (edit.hasFocus()) {
            // The shown text carries direction marks, which would otherwise end up in the file
            // name and make an unchanged name look edited.
            const QString typed = Ordane::Gui::WithoutLeftToRightMarks(edit.text());
            if (typed != edit.GetOriginalText())
                edit.SetOriginalText(typed);
        }
        // Sent even when the name is the same as before.
        emit DataEdited(m_index, edit.GetOriginalText(), ItemOutputFileNameRole);
    });
}

void TranscoderDataItemRowWidget::OnRemoveClicked()
{
    GuardSlot("The conversion list row", "send the removal", [this] { emit ItemAboutToRemove(m_index); });
}

void TranscoderDataItemRowWidget::OnItemSelectionChanged()
{
    GuardSlot("The conversion list row", "send the check mark", [this] { emit ItemSelectionChanged(m_index); });
}

void TranscoderDataItemRowWidget::ShowEffectList()
{
    GuardSlot("The conversion list row", "ask for the effect list", [this] { emit EffectListRequested(m_index); });
}

void TranscoderDataItemRowWidget::OnStatusClicked()
{
    GuardSlot("The conversion list row", "show the item's error", [this] {
        // The message is read at the click, not when the status was shown, so it is the item's
        // present one.
        Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(), Role(ItemErrorMessageRole).toString(),
                                    QMessageBox::NoButton, nullptr,
                                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    });
}

void TranscoderDataItemRowWidget::OnOutputFileSizeClicked()
{
    GuardSlot("The conversion list row", "ask for the size popup", [this] {
        // The size of a joined output opens no popup, even when its label reports a click.
        if (m_state == ITEM_STATE_JOINED_OUTPUT)
            return;
        // The item travels as its uid, not as an index, and the label goes along as the anchor for
        // the popup.
        emit OutputSizeSliderRequested(Role(ItemUidRole).toString().toStdString(), m_ui->outputFileSize);
    });
}

// Sets the status from a clean start: page chosen, icons hidden, static text page in front; the
// cases then add what they need. Without a status role the parts stay as they are.
void TranscoderDataItemRowWidget::UpdateConversionStatus()
{
    const QVariant value = Role(ItemStatusRole);
    if (!value.isValid())
        return;
    const int status = ReadEnumerated<ITranscoderDataItemInfo::Statuses>(value);
    ShowPage(*m_ui->progressAndStatusPanel, status == ITranscoderDataItemInfo::STATUS_CONVERTING
                                                ? m_ui->progressPage
                                                : m_ui->statusPage);
    HideStatusIcons(*m_ui);
    ShowPage(*m_ui->statusStack, m_ui->staticStatusPage);

    const auto showStatic = [this](const char* text) {
        ChangeTextLabel(*m_ui->staticStatus, tr(text, kStatusDisambiguation));
    };
    // For statuses with an error message behind them: a click on this label reaches
    // OnStatusClicked(), which shows it.
    const auto showClickable = [this](QLabel* icon, const char* text) {
        ShowPage(*m_ui->statusStack, m_ui->clickableStatusPage);
        icon->show();
        ChangeTextLabel(*m_ui->clickableStatus, tr(text, kStatusDisambiguation));
    };
    switch (status) {
    case ITranscoderDataItemInfo::STATUS_ANALYZING:
        showStatic("Analyzing...");
        break;
    case ITranscoderDataItemInfo::STATUS_READY:
        // The label may still hold the text of the status before, so a ready item has to clear it.
        ChangeTextLabel(*m_ui->staticStatus, QString());
        break;
    case ITranscoderDataItemInfo::STATUS_CONVERTING: {
        const int progress = Role(ItemProgressRole).toInt();
        if (m_ui->progress->value() != progress)
            m_ui->progress->setValue(progress);
        // Only %1 is a marker and the second percent sign is text: 42 gives "42%".
        m_ui->progress->setToolTip(tr("%1%").arg(progress));
        showStatic("Converting...");
        break;
    }
    case ITranscoderDataItemInfo::STATUS_CONVERTED:
        m_ui->statusSuccessIcon->show();
        showStatic("Finished");
        break;
    case ITranscoderDataItemInfo::STATUS_TRANSCODING_FAILED:
        showClickable(m_ui->statusFailedIcon, "Transcoding error");
        break;
    case ITranscoderDataItemInfo::STATUS_OPEN_FAILED:
    case ITranscoderDataItemInfo::STATUS_DAMAGED_OR_DRM:
        showClickable(m_ui->statusFailedIcon, "Cannot Open");
        break;
    case ITranscoderDataItemInfo::STATUS_COPY_PROTECTED:
        showClickable(m_ui->statusWarningIcon, "Protected");
        break;
    case ITranscoderDataItemInfo::STATUS_EXPORTING:
        showStatic("Exporting...");
        break;
    case ITranscoderDataItemInfo::STATUS_EXPORT_FAILED:
    case ITranscoderDataItemInfo::STATUS_ITUNES_NOT_FOUND:
    case ITranscoderDataItemInfo::STATUS_UPLOAD_APP_NOT_FOUND:
    case ITranscoderDataItemInfo::STATUS_DVD_BURNER_NOT_FOUND:
        showClickable(m_ui->statusWarningIcon, "Failed to export");
        break;
    // An unexpected status shows no icon and leaves the static label's last text in place.
    default:
        break;
    }
}

void TranscoderDataItemRowWidget::UpdateTranscodingAccelerationCapabilities()
{
    const QVariant value = Role(ItemAccelerationRole);
    if (!value.isValid())
        return;
    const bool converting = ReadEnumerated<ITranscoderDataItemInfo::Statuses>(Role(ItemStatusRole)) ==
                            ITranscoderDataItemInfo::STATUS_CONVERTING;
    // Intel and CUDA coders are marked only while in use; the lossless mode also while it is possible.
    QWidget* page = m_ui->noAccelerationPage;
    switch (ReadEnumerated<ITranscoderDataItemInfo::TranscodingAccelerationCapabilities>(value)) {
    case ITranscoderDataItemInfo::ACCELERATION_VELOCAST:
        page = converting ? m_ui->losslessConversionActivePage : m_ui->losslessConversionPage;
        break;
    case ITranscoderDataItemInfo::ACCELERATION_IM_HW:
        page = converting ? m_ui->intelMediaHWAccelerationActivePage : page;
        break;
    case ITranscoderDataItemInfo::ACCELERATION_IM_SW:
        page = converting ? m_ui->intelMediaSWAccelerationActivePage : page;
        break;
    case ITranscoderDataItemInfo::ACCELERATION_CUDA:
        page = converting ? m_ui->cudaAccelerationActivePage : page;
        break;
    default:
        break;
    }
    ShowPage(*m_ui->accelerationFeaturePanel, page);
}

void TranscoderDataItemRowWidget::UpdateInputAccess()
{
    const QVariant value = Role(ItemStatusRole);
    if (!value.isValid())
        return;
    const bool enabled = ReadEnumerated<ITranscoderDataItemInfo::Statuses>(value) !=
                         ITranscoderDataItemInfo::STATUS_ANALYZING;
    // While the item is being analyzed its name, size and check box cannot be used; the first
    // whole refresh with another status enables them again.
    m_ui->output->setEnabled(enabled);
    m_ui->outputFileSize->setEnabled(enabled);
    m_ui->itemSelectCheckBox->setEnabled(enabled);
}

void TranscoderDataItemRowWidget::UpdateRightDelimeter()
{
    m_ui->lineRight->setVisible(m_state != ITEM_STATE_JOIN_MEMBER);
}

void TranscoderDataItemRowWidget::UpdateJoinSpacer()
{
    m_ui->joinSpaceWidget->setVisible(m_state == ITEM_STATE_JOIN_MEMBER);
}

void TranscoderDataItemRowWidget::UpdateRemoveButton()
{
    // An empty page, not a hidden button: the stack stays in the layout, so the column keeps its
    // place in a joined output's row.
    ShowPage(*m_ui->removeStackedWidget,
             m_state == ITEM_STATE_JOINED_OUTPUT ? m_ui->removeEmptyPage : m_ui->removeButtonPage);
}

void TranscoderDataItemRowWidget::UpdateFileInfo()
{
    const QVariant title = Role(ItemTitleRole);
    ChangeTextLabel(*m_ui->filename, title.isValid() ? title.toString() : tr("File not found"));

    // The formatting refuses negative durations; an engine value that is one shows nothing, as a missing one.
    const QVariant duration = Role(ItemDurationRole);
    // Whole seconds, the fraction dropped: 3725400000 microseconds are 3725 seconds, shown as
    // 01:02:05.
    const long long microseconds = duration.isValid() ? duration.toLongLong() : -1;
    ChangeTextLabel(*m_ui->duration,
                    microseconds >= 0 ? Ordane::Gui::DurationInSecondsToString(
                                            static_cast<long>(microseconds / kMicrosecondsPerSecond),
                                            QStringLiteral("HH:mm:ss"))
                                      : QString());

    const QVariant size = Role(ItemInputSizeRole);
    // The sign is checked before the cast, since a negative size would turn into a huge unsigned
    // one.
    ChangeTextLabel(*m_ui->size, size.isValid() && size.toLongLong() >= 0
                                     ? FileSizeText(static_cast<unsigned long long>(size.toLongLong()))
                                     : QString());
}

void TranscoderDataItemRowWidget::UpdatePreview()
{
    // Applies the style sheet even to a row never shown. UpdateWhole() also relies on this,
    // because FitStatusColumn() runs next but one step after the status and measures in the parts'
    // fonts.
    ensurePolished();
    const QVariant type = Role(ItemPreviewTypeRole);
    if (!type.isValid())
        return;
    Ordane::Gui::PreviewImageLabel& preview = *m_ui->preview;
    const int kind = ReadEnumerated<MediaFileItemPreviewType>(type);
    if (kind <= PREVIEW_TYPE_UNKNOWN) {
        // Indexed by the preview type, so the order has to follow the enumeration. A value below
        // PREVIEW_TYPE_INVALID is raised to it and cannot index before the table.
        const QPixmap* pictures[] = {&m_previewInvalid, &m_previewVideo, &m_previewAudio, &m_previewUnknown};
        preview.setPixmap(*pictures[std::max(kind, static_cast<int>(PREVIEW_TYPE_INVALID))]);
        return;
    }
    const QVariant image = Role(ItemPreviewRole);
    if (!image.isValid()) {
        preview.setPixmap(m_previewInvalid);
        return;
    }
    // Stretched to the label's size without keeping the proportions, so the picture fills it.
    preview.setPixmap(
        image.value<QPixmap>().scaled(preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    preview.setStarIsVisible(Role(ItemHasEffectsRole).toBool());
}

void TranscoderDataItemRowWidget::UpdateFileStreams()
{
    // A joined output has no streams of its own to choose: the video column shows the number of
    // files instead, and the other two are empty. A missing count reads as 0 and gives "No Files".
    if (m_state == ITEM_STATE_JOINED_OUTPUT) {
        ShowPage(*m_ui->videoStreamSwitchPanel, m_ui->subfilesCountPage);
        const int count = Role(SelectedItemCountRole).toInt();
        const QString text = count < 1 ? tr("No Files") : tr("Files: %1").arg(count);
        if (m_ui->subfilesCountLabel->text() != text)
            m_ui->subfilesCountLabel->setText(text);
        ShowPage(*m_ui->audioStreamSwitchPanel, m_ui->audioStreamEmptyPage);
        ShowPage(*m_ui->subtitleStreamSwitchPanel, m_ui->subtitleStreamEmptyPage);
        return;
    }

    // One stream column. The outer switchPanel chooses between the stream part and the pages of a
    // joined output; the inner panel chooses between the box and the note that there is no such
    // stream.
    struct Kind {
        QStackedWidget* switchPanel;
        QWidget* panelPage;
        QStackedWidget* panel;
        QWidget* comboPage;
        Ordane::Gui::AdvancedComboBox* combo;
        QWidget* absentPage;
        int listRole;
        int chosenRole;
    };
    const Kind kinds[] = {
        {m_ui->videoStreamSwitchPanel, m_ui->videoStreamPanelPage, m_ui->videoStreamPanel, m_ui->videoStreamPage,
         m_ui->videoStreamComboBox, m_ui->videoStreamNotVideoPage, ItemVideoStreamsRole,
         ItemSelectedVideoStreamRole},
        {m_ui->audioStreamSwitchPanel, m_ui->audioStreamPanelPage, m_ui->audioStreamPanel, m_ui->audioStreamPage,
         m_ui->audioStreamComboBox, m_ui->audioStreamNotAudioPage, ItemAudioStreamsRole,
         ItemSelectedAudioStreamRole},
        {m_ui->subtitleStreamSwitchPanel, m_ui->subtitleStreamPanelPage, m_ui->subtitlesStreamPanel,
         m_ui->subtitlesStreamPage, m_ui->subtitlesStreamComboBox, m_ui->subtitlesStreamNotSubtitlesPage,
         ItemSubtitleStreamsRole, ItemSelectedSubtitleStreamRole},
    };
    // The widget may have shown a joined output before, which left the outer panels on its pages.
    for (const Kind& kind : kinds)
        ShowPage(*kind.switchPanel, kind.panelPage);

    // Clearing, adding and selecting change the box's current index, and EmitStreamChosen() would
    // send these passing positions to the model as the user's choice. The rollback restores the
    // flag on leaving the function, also by an exception.
    const QScopedValueRollback<bool> filling(m_fillingStreams, true);
    for (const Kind& kind : kinds) {
        const QVariant labels = Role(kind.listRole);
        // A single label is the list's own "no stream" entry.
        if (!labels.isValid() || labels.toStringList().size() < 2) {
            ShowPage(*kind.panel, kind.absentPage);
            continue;
        }
        ShowPage(*kind.panel, kind.comboPage);
        kind.combo->clear();
        kind.combo->addItems(labels.toStringList());
        // A position in the list just added, its "no stream" entry included; EmitStreamChosen()
        // sends positions counted the same way. Without this role the box stays on its first
        // entry.
        const QVariant chosen = Role(kind.chosenRole);
        if (chosen.isValid())
            kind.combo->setCurrentIndex(chosen.toInt());
    }
}

void TranscoderDataItemRowWidget::UpdateOutputFileName()
{
    // A join member shows no output name, and the steps for the size and the preset hide their
    // parts for it likewise.
    const bool shown = m_state != ITEM_STATE_JOIN_MEMBER;
    m_ui->output->setVisible(shown);
    m_ui->outputicon->setVisible(shown);
    if (shown)
        ChangeTextLineEdit(*m_ui->output, Role(ItemOutputFileNameRole).toString());
}

void TranscoderDataItemRowWidget::UpdateOutputFileSize()
{
    ExtendedLabel& label = *m_ui->outputFileSize;
    const bool shown = m_state != ITEM_STATE_JOIN_MEMBER;
    label.setVisible(shown);
    m_ui->outputfilesizeicon->setVisible(shown);
    if (!shown)
        return;

    const QVariant value = Role(ItemOutputSizeRole);
    if (value.canConvert<SizePair>()) {
        const SizePair sizes = value.value<SizePair>();
        // The pair may come in either order, so the range is sorted here. The ends are compared as
        // texts below: two sizes that round to the same text are shown once, not as a range.
        const QString low = FileSizeText(std::min(sizes.first, sizes.second));
        const QString high = FileSizeText(std::max(sizes.first, sizes.second));
        ChangeTextLabel(label, low == high ? low : tr("%1 - %2").arg(low, high));
    } else {
        // No estimate is known.
        ChangeTextLabel(label, QString());
    }

    // The sheet's rules are matched anew only when the property they select on changes.
    const bool clickable = Role(ItemOutputSizeAdjustableRole).toBool();
    const QVariant kept = label.property(ExtendedLabel::CLICKABLE.c_str());
    // A property never set does not count as false, so the first call always sets it and has the
    // label styled.
    if (kept.isValid() && kept.toBool() == clickable)
        return;
    label.setProperty(ExtendedLabel::CLICKABLE.c_str(), clickable);
    // Setting the property alone does not make Qt match the style sheet again; taking the style
    // off and applying it does.
    label.style()->unpolish(&label);
    label.style()->polish(&label);
}

void TranscoderDataItemRowWidget::UpdateItemSelection()
{
    if (m_state == ITEM_STATE_JOINED_OUTPUT) {
        ShowPage(*m_ui->itemSelectStackedWidget, m_ui->itemSelectEmptyPage);
        return;
    }
    ShowPage(*m_ui->itemSelectStackedWidget, m_ui->itemSelectCheckBoxPage);
    const QVariant selected = Role(ItemSelectedRole);
    const QVariant selectable = Role(ItemSelectableRole);
    if (!selected.isValid() || !selectable.isValid())
        return;
    m_ui->itemSelectCheckBox->setChecked(selected.toBool());
    // Overrides what UpdateInputAccess() set from the status alone.
    m_ui->itemSelectCheckBox->setEnabled(selectable.toBool());
}

void TranscoderDataItemRowWidget::UpdatePresetName()
{
    const bool shown = m_state != ITEM_STATE_JOIN_MEMBER;
    m_ui->preseticon->setVisible(shown);
    m_ui->presetNameLabel->setVisible(shown);
    if (shown)
        ChangeTextLabel(*m_ui->presetNameLabel, Role(ItemPresetNameRole).toString());
}

// An invalid index gives an invalid value, which several update steps take as a sign to leave
// their part unchanged.
QVariant TranscoderDataItemRowWidget::Role(int role) const
{
    return m_index.data(role);
}

void TranscoderDataItemRowWidget::EmitStreamChosen(int position, int role)
{
    // A box that is emptied reports -1, which is no stream; while the row fills its boxes, valid
    // positions are no choice of the user either.
    if (position < 0 || m_fillingStreams)
        return;
    GuardSlot("The conversion list row", "send the chosen stream",
              [this, position, role] { emit DataEdited(m_index, position, role); });
}

void TranscoderDataItemRowWidget::ChangeTextLabel(ExtendedLabel& label, const QString& text)
{
    // Setting an equal text is skipped to spare the work. LayOutAgain() therefore calls
    // SetOriginalText() directly, because there the same text must be cut anew.
    if (label.GetOriginalText() != text)
        label.SetOriginalText(text);
}

void TranscoderDataItemRowWidget::ChangeTextLineEdit(ClippingTextLineEdit& edit, const QString& text)
{
    // Compared with the name the edit keeps, not with what is being typed, so a refresh in the
    // middle of typing leaves the typed text alone unless the model's name has changed.
    if (edit.GetOriginalText() != text)
        edit.SetOriginalText(text);
}
