#pragma once

#include <string>

#include <boost/container/flat_map.hpp>
#include <boost/container/vector.hpp>
#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"

// One item of the conversion list as the list's rows read it: the item roles (MediaFileItemRoles) answered from a
// snapshot of the item, and the user's edits handed to the engine. The list model keeps one per item, and one for
// the joined output item in join mode; it calls Update() whenever it announces the item changed.
//
// Threads: GUI thread only. The caches below the snapshot are filled by the const getters.
class MediaFileDataHelper {
public:
    // List position -> stream index in the engine's list; -1 is the "no stream" entry, -2 "Add Subtitle...".
    typedef boost::container::flat_map<int, int> PositionMap;
    // The label of a stream: the item's source path, the core and languages domains, the stream, its number from 1.
    typedef boost::function<QString(const std::string&, const Ordane::Core::DomainLocalizationManager&,
                                    const Ordane::Core::DomainLocalizationManager&,
                                    const TranscoderModel::StreamPtr&, int)>
        LabelFunction;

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
    // Analysed and found without streams it could convert (unreadable, damaged, protected).
    bool IsUnconvertible() const;
    QVariant GetSelection() const;
    QVariant IsSelectable() const;
    QVariant GetPresetName() const;
    QVariant GetGeneralPresetName() const;
    QVariant GetInputFormat() const;
    QVariant GetOutputFileName() const;
    QVariant GetVideoStreamList() const;
    QVariant GetAudioStreamList() const;
    QVariant GetSubtitleStreamList() const;
    QVariant GetErrorMessage() const;
    QVariant GetSelectedVideoStream() const;
    QVariant GetSelectedAudioStream() const;
    QVariant GetSelectedSubtitleStream() const;

    // Hands the name to the engine as typed; the engine decides whether it takes it.
    bool SetOutputFileName(QVariant value);
    // Each takes a label-list position; false, with no engine call, for one the lists do not hold. Leaving the item
    // without audio and video is refused with an alert.
    bool SetSelectedVideoStream(QVariant value);
    bool SetSelectedAudioStream(QVariant value);
    bool SetSelectedSubtitleStream(QVariant value);

    // Rebuilds the three label lists and maps, unless the item's first video and audio streams name no source.
    void ReadStreams() const;
    static void FillStreamList(const std::string& sourcePath, const Ordane::Frontdoor::ConstStreamInfoList& streams,
                               QStringList& labels, PositionMap& positions, const LabelFunction& label,
                               const QString& noStreamText, int& noStreamPosition);
    static QString GetLabelForVideoStream(const std::string& sourcePath,
                                          const Ordane::Core::DomainLocalizationManager& core,
                                          const Ordane::Core::DomainLocalizationManager& languages,
                                          const TranscoderModel::StreamPtr& stream, int number);
    static QString GetLabelForAudioStream(const std::string& sourcePath,
                                          const Ordane::Core::DomainLocalizationManager& core,
                                          const Ordane::Core::DomainLocalizationManager& languages,
                                          const TranscoderModel::StreamPtr& stream, int number);
    static QString GetLabelForSubtitleStream(const std::string& sourcePath,
                                             const Ordane::Core::DomainLocalizationManager& core,
                                             const Ordane::Core::DomainLocalizationManager& languages,
                                             const TranscoderModel::StreamPtr& stream, int number);
    // The stream boxes' texts for a common full HD file, video then sound: H.264 at 8000 Kbps, English AAC at 320
    // Kbps. The window's first size leaves room for them.
    static QStringList CommonStreamLabels();
    // The list position of the first enabled stream, the default when none is enabled or when the lists disagree.
    static int GetSelectedStream(const Ordane::Frontdoor::ConstStreamInfoList& streams,
                                 const Ordane::Frontdoor::ConstStreamInfoList& enabled, int defaultPosition);
    // Lets the user pick subtitle files beside the source: new ones are added, the first known one is chosen.
    void AddExternalSubtitles();
    // The chosen paths; none when cancelled.
    static QStringList ShowAddExternalSubtitlesDialog(const QString& folder);

    // The engine held the item when the snapshot was last read.
    bool IsLoaded() const { return !m_item.GetUid().empty(); }

private:
    // Builds the lists when the kind's stream count no longer matches its labels.
    QVariant StreamLabels(const Ordane::Frontdoor::ConstStreamInfoList& streams, const QStringList& labels,
                          int extraEntries) const;
    QVariant ChosenPosition(QVariant& cache, const Ordane::Frontdoor::ConstStreamInfoList& streams,
                            const Ordane::Frontdoor::ConstStreamInfoList& enabled, int noStream) const;
    // The stream index of a position, or nothing for a position the map does not hold or a stale index.
    static bool Lookup(const PositionMap& positions, const QVariant& value,
                       const Ordane::Frontdoor::ConstStreamInfoList& streams, int& index);
    // Refuses to leave the item with neither audio nor video.
    bool RejectNoStreams();

    const std::string m_uid;
    TranscoderModel& m_model;
    TranscoderDataItemInfo m_item;
    const boost::intrusive_ptr<const Ordane::Frontdoor::PresetStorage> m_presetStorage;

    // Stream labels of each kind, built when the number of streams changes and dropped by FlushLocaleCaches.
    mutable QStringList m_videoLabels;
    mutable QStringList m_audioLabels;
    mutable QStringList m_subtitleLabels;
    mutable PositionMap m_videoPositions;
    mutable PositionMap m_audioPositions;
    mutable PositionMap m_subtitlePositions;
    // Chosen position in each label list; null until computed.
    mutable QVariant m_chosenVideo;
    mutable QVariant m_chosenAudio;
    mutable QVariant m_chosenSubtitle;
    // Positions of the "no stream" entries; -1, no position at all, until the lists are first built.
    mutable int m_noVideo = -1;
    mutable int m_noAudio = -1;
    mutable int m_noSubtitles = -1;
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
