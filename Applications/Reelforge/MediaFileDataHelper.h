#pragma once

#include <string>

#include <boost/container/vector.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Applications/Reelforge/MediaFileItemRoles.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"

// One item of the conversion list as the list's rows read it: the item roles (MediaFileItemRoles) answered from a
// snapshot of the item, and the user's edits handed to the engine. The list model keeps one per item, and one for
// the joined output item in join mode; it calls Update() whenever it announces the item changed.
//
// Threads: GUI thread only. The caches below the snapshot are filled by the const getters.
class MediaFileDataHelper {
public:
    // Loads the snapshot unless the uid is empty; registers the role value types (again, harmlessly).
    MediaFileDataHelper(const std::string& uid, TranscoderModel& model,
                        boost::intrusive_ptr<const Ordane::Frontdoor::PresetStorage> presetStorage);

    // Reads the item's snapshot again; the caches stay.
    void Update();

    // An invalid QVariant for a role this adapter does not answer, or one that needs a snapshot it has not got.
    QVariant GetData(int role) const;
    // False, with nothing changed, for a role that cannot be written or an invalid value.
    bool SetData(int role, QVariant value);
    // Drops the stream labels, so that they are built again in the new interface language, and has the engine
    // report the item changed.
    bool FlushLocaleCaches();

    QVariant GetTitle() const;
    QVariant GetDuration() const;
    QVariant GetInputSize() const;
    QVariant GetPreviewType() const;
    QVariant GetPreview() const;
    QVariant HasVideoEffects() const;
    QVariant GetStatus() const;
    QVariant GetProgress() const;
    QVariant GetAcceleration() const;
    QVariant GetOutputSize() const;
    QVariant IsOutputSizeAdjustable() const;
    QVariant GetSelection() const;
    QVariant IsSelectable() const;
    QVariant GetPresetName() const;
    QVariant GetGeneralPresetName() const;
    QVariant GetInputFormat() const;
    QVariant GetOutputFileName() const;

    // Hands the name to the engine as typed; the engine decides whether it takes it.
    bool SetOutputFileName(QVariant value);

private:
    bool IsLoaded() const { return !m_item.GetUid().empty(); }

    const std::string m_uid;
    TranscoderModel& m_model;
    TranscoderDataItemInfo m_item;
    const boost::intrusive_ptr<const Ordane::Frontdoor::PresetStorage> m_presetStorage;

    // Stream labels of each kind, built when the number of streams changes and dropped by FlushLocaleCaches.
    mutable QStringList m_videoLabels;
    mutable QStringList m_audioLabels;
    mutable QStringList m_subtitleLabels;
    // Chosen position in each label list; null until computed.
    mutable QVariant m_chosenVideo;
    mutable QVariant m_chosenAudio;
    mutable QVariant m_chosenSubtitle;
    // Built once, when the source metadata first holds a picture.
    mutable QPixmap m_preview;
    // A malformed preview is reported once.
    mutable bool m_previewRejected = false;
};

// The preview picture of a source's analysis (MediaSourceInfo's tree), RGB888 rows of PREVIEW_LINESIZE bytes; null
// without one, or when its width, height and line size do not fit in its bytes.
QPixmap MakePreviewPixmap(const Ordane::Core::Property& sourceInfo);
// The engine's metadata text as shown; no translation applies.
QString TranslateMetaDataStringValue(const std::string& value);
// The UTF-8 form of each entry, in order; the vector gets the list's length.
void QStringListToPathList(const QStringList& list, boost::container::vector<std::string>& paths);
