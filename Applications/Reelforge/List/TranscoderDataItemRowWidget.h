#pragma once

// One row of the conversion list: preview, title, duration, input size, stream choosers, status or progress,
// acceleration mark, preset, expected output size, output name, check box and remove button. Everything it shows
// is read from the row's index through the item roles on each Update; every edit goes out as a signal carrying
// the row's persistent index, and the model answers with a change report that brings the next Update.
//
// The list view opens one as the row's persistent editor. Presses on labels, frames and empty parts are not
// accepted here, so they reach the view's viewport for selection and drag start.
//
// The four preview pixmaps are set by the theme's style sheet (qproperty-previewVideo and so on).
//
// GUI thread only.

#include <memory>
#include <string>

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"

class QEvent;
class QString;
class Ui_TranscoderDataItemRowWidget;

namespace Ordane {
namespace Gui {
class ClippingTextLineEdit;
class ExtendedLabel;
} // namespace Gui
} // namespace Ordane

class TranscoderDataItemRowWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap previewVideo READ GetPreviewVideo WRITE SetPreviewVideo)
    Q_PROPERTY(QPixmap previewAudio READ GetPreviewAudio WRITE SetPreviewAudio)
    Q_PROPERTY(QPixmap previewUnknown READ GetPreviewUnknown WRITE SetPreviewUnknown)
    Q_PROPERTY(QPixmap previewInvalid READ GetPreviewInvalid WRITE SetPreviewInvalid)

public:
    // Builds and wires the form; the first Update is the caller's.
    TranscoderDataItemRowWidget(const QModelIndex& index, QWidget* parent);
    ~TranscoderDataItemRowWidget() override;

    // Shows the row's roles. While the item converts, only the status, the progress and the acceleration mark.
    void Update();
    // Points the row at another index and shows all of its roles, whatever its status: the delegate paints the
    // rows that have no widget of their own through one such row.
    void ShowRow(const QModelIndex& index);
    // Focuses the output name with the part before its extension selected.
    void PrepareToRename();
    // For a row that shows no item: the narrowest width, up to the limit, at which it shows the widest of the
    // preset names and the two stream boxes' texts whole; the limit when that is too narrow for them.
    int WidthShowingWhole(const QStringList& presetNames, const QString& videoStream, const QString& audioStream,
                          int limit);

    // Storing a pixmap redraws nothing: the next Update or theme change does.
    QPixmap GetPreviewVideo() const { return m_previewVideo; }
    void SetPreviewVideo(const QPixmap& pixmap) { m_previewVideo = pixmap; }
    QPixmap GetPreviewAudio() const { return m_previewAudio; }
    void SetPreviewAudio(const QPixmap& pixmap) { m_previewAudio = pixmap; }
    QPixmap GetPreviewUnknown() const { return m_previewUnknown; }
    void SetPreviewUnknown(const QPixmap& pixmap) { m_previewUnknown = pixmap; }
    QPixmap GetPreviewInvalid() const { return m_previewInvalid; }
    void SetPreviewInvalid(const QPixmap& pixmap) { m_previewInvalid = pixmap; }

public slots:
    // Polishes the row, so that the new theme's pixmaps are in place, and redraws the preview.
    void OnThemeChanged();

signals:
    void ItemAboutToRemove(QPersistentModelIndex index);
    void ItemSelectionChanged(QPersistentModelIndex index);
    void EffectListRequested(QPersistentModelIndex index);
    // The output size was clicked: the item's uid and the label to place the size popup at.
    void OutputSizeSliderRequested(std::string uid, QWidget* anchor);
    // The user changed a writable role (or, with an invalid value and FlushLocaleCachesRole, the language).
    void DataEdited(QPersistentModelIndex index, QVariant value, int role);

protected:
    // A language change retranslates the form and asks for fresh stream labels.
    void changeEvent(QEvent* event) override;

private slots:
    void OnAudioStreamCurrentIndexChanged(int index);
    void OnVideoStreamCurrentIndexChanged(int index);
    void OnSubtitilesStreamCurrentIndexChanged(int index);
    void OnOutputFileNameEdited();
    void OnRemoveClicked();
    void OnItemSelectionChanged();
    void ShowEffectList();
    void OnStatusClicked();
    void OnOutputFileSizeClicked();

private:
    void UpdateWhole();
    void UpdateConversionStatus();
    void UpdateTranscodingAccelerationCapabilities();
    void UpdateInputAccess();
    void UpdateRightDelimeter();
    void UpdateJoinSpacer();
    void UpdateRemoveButton();
    void UpdateFileInfo();
    void UpdatePreview();
    void UpdateFileStreams();
    void UpdateOutputFileName();
    void UpdateOutputFileSize();
    void UpdateItemSelection();
    void UpdatePresetName();
    // Widens the status column to the language's longest status text.
    void FitStatusColumn();
    void LayOutAgain();

    QVariant Role(int role) const;
    // Emits DataEdited for a chosen stream position, unless the combo boxes are being refilled.
    void EmitStreamChosen(int position, int role);

    // Replace the kept text only when it differs, so that an unchanged value neither re-elides nor drops an edit.
    static void ChangeTextLabel(Ordane::Gui::ExtendedLabel& label, const QString& text);
    static void ChangeTextLineEdit(Ordane::Gui::ClippingTextLineEdit& edit, const QString& text);

    QPixmap m_previewVideo;
    QPixmap m_previewAudio;
    QPixmap m_previewUnknown;
    QPixmap m_previewInvalid;
    std::unique_ptr<Ui_TranscoderDataItemRowWidget> m_ui;
    QPersistentModelIndex m_index;
    // Set while UpdateFileStreams refills the combo boxes, whose own change signals must not write back.
    bool m_fillingStreams = false;
    MediaFileItemStates m_state = ITEM_STATE_ORDINARY;
};
