/*
 * Answers and changes the data of one conversion list row, addressed by its item uid. GetData maps
 * a role to a getter that reads m_item, which Update fetches from the model; SetData sends
 * requests to the model and leaves m_item as it is. Stream labels, the maps from list position to
 * stream and the chosen positions are cached. ReadStreams fills labels and maps together, and the
 * setters look positions up in those maps, so the labels have to be read before a choice can be
 * made. In the maps, 0 and up is a stream index, -1 means no stream and -2 asks for a subtitle
 * file.
 */
#include "Applications/Reelforge/List/MediaFileDataHelper.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <glog/logging.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QSet>

#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "Sdk/Dialset/IFormat.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecSubtitle.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/IsEqualTo.h"
#include "Sdk/Frontdoor/IsSourceStreamMatch.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Polyglot/Languages.h"
#include "Sdk/Polyglot/MessageDomains.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"

using Ordane::Conf::IFormat;
using Ordane::Conf::IFormatCodec;
using Ordane::Core::DomainLocalizationManager;
using Ordane::Frontdoor::ConstStreamInfoList;
using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;

namespace {

// Runs for each helper that is constructed; registering a type again just gives back its existing
// id.
void RegisterMetaTypes()
{
    qRegisterMetaType<MediaFileItemStates>("MediaFlieItemStates");
    qRegisterMetaType<qlonglong>("boost__int64_t");
    qRegisterMetaType<MediaFileItemPreviewType>();
    qRegisterMetaType<ITranscoderDataItemInfo::Statuses>("ITranscoderDataItemInfo__Statuses");
    qRegisterMetaType<ITranscoderDataItemInfo::TranscodingAccelerationCapabilities>(
        "ITranscoderDataItemInfo__TranscoderAccelerationCapabilities");
    qRegisterMetaType<SizePair>("SizePair");
    qRegisterMetaType<std::string>();
}

QSet<QString> ExtensionSet(const std::string& group)
{
    QSet<QString> extensions;
    for (const std::string& extension : Ordane::Conf::GetSupportedFormatExtensions(group))
        extensions.insert(Utf8ToQString(extension));
    return extensions;
}

// The engine's input extensions, asked again as long as it answers none.
const QSet<QString>& ExtensionsOf(bool video)
{
    static QSet<QString> videoExtensions;
    static QSet<QString> audioExtensions;
    // Both sets are shared by all helpers and filled together; once either of them holds
    // something, the engine is not asked again.
    if (videoExtensions.isEmpty() && audioExtensions.isEmpty()) {
        videoExtensions = ExtensionSet(Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO);
        audioExtensions = ExtensionSet(Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO);
    }
    return video ? videoExtensions : audioExtensions;
}

QString Translated(const DomainLocalizationManager& domain, const std::string& key)
{
    // An empty key never reaches the domain: it gives an empty text, and simplified() in the label
    // builders closes the gap it leaves.
    return key.empty() ? QString() : Utf8ToQString(domain.Translate(key));
}

// The text of a metadata tag of the stream's description; empty when absent.
std::string MetadataText(const Ordane::Core::Property& description, const std::string& tag)
{
    return description[IFormat::TAG_METADATA][tag].GetString();
}

// The window the subtitle dialog belongs to: the active one, else the first visible main window.
QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QMainWindow*>(widget))
            return widget;
    }
    // The dialog then opens without a parent.
    return nullptr;
}

// A bitrate that the analysis could not tell is shown as none, not as 0.
QString BitrateText(const Ordane::Core::Property& description)
{
    const long long bitrate = description[IFormatCodec::TAG_BITRATE].GetInt64();
    return bitrate > 0 ? Ordane::Gui::FormatBitrate(bitrate) : QString();
}

QString VideoLabel(const DomainLocalizationManager& core, const Ordane::Core::Property& description)
{
    // Without a bitrate the text ends in a blank, and without a codec it starts with one;
    // simplified() removes both, so that "1280x720" alone can remain.
    return QStringLiteral("%1 %2x%3 %4")
        .arg(Translated(core, description[IFormatCodec::TAG_CODEC_ID].GetString()))
        .arg(description[Ordane::Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64())
        .arg(description[Ordane::Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64())
        .arg(BitrateText(description))
        .simplified();
}

QString AudioLabel(const DomainLocalizationManager& core, const DomainLocalizationManager& languages,
                   const Ordane::Core::Property& description)
{
    // All three texts go in through one arg call, so a percent sign and digit inside one of them
    // is not taken for a place marker.
    return QStringLiteral("%1 %2 %3")
        .arg(Translated(languages, MetadataText(description, IFormatCodec::TAG_LANGUAGE)),
             Translated(core, description[IFormatCodec::TAG_CODEC_ID].GetString()), BitrateText(description))
        .simplified();
}

} // namespace

MediaFileDataHelper::MediaFileDataHelper(const std::string& uid, TranscoderModel& model,
                                         boost::intrusive_ptr<const Ordane::Frontdoor::PresetStorage> presetStorage)
    : m_uid(uid), m_model(model), m_presetStorage(std::move(presetStorage))
{
    RegisterMetaTypes();
    Update();
}

void MediaFileDataHelper::Update()
{
    // With an empty uid m_item stays as it was constructed. The caches of labels and choices are
    // left alone here; StreamLabels notices a changed number of streams by itself.
    if (!m_uid.empty())
        m_item = m_model.GetItem(m_uid);
}

QVariant MediaFileDataHelper::GetData(int role) const
{
    if (role == ItemUidRole)
        return Utf8ToQString(m_uid);
    // An item that is not loaded still has its uid, answered above, and an explicit invalid
    // preview type. Every other role gives an empty value, so the getters below can rely on a
    // loaded m_item.
    if (!IsLoaded())
        return role == ItemPreviewTypeRole ? QVariant::fromValue(PREVIEW_TYPE_INVALID) : QVariant();
    switch (role) {
    case ItemTitleRole:
        return GetTitle();
    case ItemDurationRole:
        return GetDuration();
    case ItemInputSizeRole:
        return GetInputSize();
    case ItemPreviewTypeRole:
        return GetPreviewType();
    case ItemPreviewRole:
        return GetPreview();
    case ItemHasEffectsRole:
        return HasVideoEffects();
    case ItemStatusRole:
        return GetStatus();
    case ItemProgressRole:
        return GetProgress();
    case ItemAccelerationRole:
        return GetAcceleration();
    case ItemOutputSizeRole:
        return GetOutputSize();
    case ItemOutputSizeAdjustableRole:
        return IsOutputSizeAdjustable();
    case ItemSelectedRole:
        return GetSelection();
    case ItemSelectableRole:
        return IsSelectable();
    case ItemPresetNameRole:
        return GetPresetName();
    case ItemGeneralPresetNameRole:
        return GetGeneralPresetName();
    case ItemInputFormatRole:
        return GetInputFormat();
    case ItemOutputFileNameRole:
        return GetOutputFileName();
    case ItemVideoStreamsRole:
        return GetVideoStreamList();
    case ItemAudioStreamsRole:
        return GetAudioStreamList();
    case ItemSubtitleStreamsRole:
        return GetSubtitleStreamList();
    case ItemErrorMessageRole:
        return GetErrorMessage();
    case ItemSelectedVideoStreamRole:
        return GetSelectedVideoStream();
    case ItemSelectedAudioStreamRole:
        return GetSelectedAudioStream();
    case ItemSelectedSubtitleStreamRole:
        return GetSelectedSubtitleStream();
    default:
        // The list model answers the row kind and the checked count.
        return QVariant();
    }
}

// True means that the value was handled, usually by a request to the model. False covers a role
// that cannot be set, an invalid value, a position the maps do not know, and a choice that is
// refused or switches off what is already off.
bool MediaFileDataHelper::SetData(int role, QVariant value)
{
    switch (role) {
    case ItemOutputFileNameRole:
        return SetOutputFileName(std::move(value));
    case ItemSelectedVideoStreamRole:
        return SetSelectedVideoStream(std::move(value));
    case ItemSelectedAudioStreamRole:
        return SetSelectedAudioStream(std::move(value));
    case ItemSelectedSubtitleStreamRole:
        return SetSelectedSubtitleStream(std::move(value));
    case FlushLocaleCachesRole:
        return FlushLocaleCaches();
    default:
        return false;
    }
}

bool MediaFileDataHelper::FlushLocaleCaches()
{
    // Empty label lists no longer match the number of streams, so the next request for a list with
    // streams makes ReadStreams build the labels again with the translations of that moment. The
    // position maps stay valid until then. The notification makes the row ask again.
    m_videoLabels.clear();
    m_audioLabels.clear();
    m_subtitleLabels.clear();
    m_model.NotifyChangesRejected(m_uid);
    return true;
}

QVariant MediaFileDataHelper::GetTitle() const
{
    return Utf8ToQString(m_item.GetTitle());
}

QVariant MediaFileDataHelper::GetDuration() const
{
    const auto metadata = m_item.GetSourceMetadata();
    // An unknown duration would count as a huge negative one in the joined row's sum.
    if (!metadata || metadata->GetDuration() == Ordane::avTimeNone)
        return QVariant();
    return QVariant::fromValue<qlonglong>(metadata->GetDuration());
}

QVariant MediaFileDataHelper::GetInputSize() const
{
    const auto metadata = m_item.GetSourceMetadata();
    if (metadata)
        return QVariant::fromValue<qlonglong>(metadata->GetFileSize());
    // A file that the analysis could not read still has its size on disk.
    const QFileInfo file(Utf8ToQString(m_item.GetSourcePath()));
    return file.isFile() ? QVariant::fromValue<qlonglong>(file.size()) : QVariant();
}

QVariant MediaFileDataHelper::GetPreviewType() const
{
    // The presence of preview data is enough for the image type, even if GetPreview later finds
    // that the data does not fit.
    const auto metadata = m_item.GetSourceMetadata();
    if (metadata && metadata->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA))
        return QVariant::fromValue(PREVIEW_TYPE_IMAGE);
    // The suffix comes from the title, not from the source path. Video is asked first, so an
    // extension in both groups counts as video.
    const QString suffix = QFileInfo(Utf8ToQString(m_item.GetTitle())).suffix();
    if (ExtensionsOf(true).contains(suffix))
        return QVariant::fromValue(PREVIEW_TYPE_VIDEO);
    if (ExtensionsOf(false).contains(suffix))
        return QVariant::fromValue(PREVIEW_TYPE_AUDIO);
    return QVariant::fromValue(PREVIEW_TYPE_UNKNOWN);
}

QVariant MediaFileDataHelper::GetPreview() const
{
    const auto metadata = m_item.GetSourceMetadata();
    // The pixmap is built on the first request and then kept. Data that gives a null pixmap is
    // tried again on each call, but m_previewRejected limits the warning to one.
    if (m_preview.isNull() && metadata && metadata->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA)) {
        m_preview = MakePreviewPixmap(metadata->GetProperty());
        if (m_preview.isNull() && !m_previewRejected) {
            LOG(WARNING) << "The preview of item " << m_uid << " does not fit its bytes and is not shown.";
            m_previewRejected = true;
        }
    }
    return m_preview;
}

QVariant MediaFileDataHelper::HasVideoEffects() const
{
    const std::vector<Ordane::Core::Property> effects = m_item.GetVideoEffectList();
    const Ordane::Core::Property* entry =
        Ordane::Frontdoor::FindEffectInList(effects, Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    // An entry for the effects filter is not enough: it counts when it holds at least one effect.
    return entry && (*entry)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS].Count() > 0;
}

QVariant MediaFileDataHelper::GetStatus() const
{
    return QVariant::fromValue(m_item.GetStatus());
}

QVariant MediaFileDataHelper::GetProgress() const
{
    return m_item.GetProgress().percent;
}

QVariant MediaFileDataHelper::GetAcceleration() const
{
    return QVariant::fromValue(m_item.GetTranscodingAccelerationCapabilities());
}

QVariant MediaFileDataHelper::GetOutputSize() const
{
    // An analysed item whose estimate is not known shows none rather than 0 bytes, and so does one that cannot
    // be converted at all.
    if (IsUnconvertible() ||
        (GetTranscoderDataItemTotalOutputBitrate(m_item).second <= 0 && HasValidMetadata(m_item)))
        return QVariant();
    const std::pair<long long, long long> size =
        GetTranscoderDataItemOutputSize(m_item, m_model.GetMediaDuration(m_uid));
    return QVariant::fromValue(SizePair(static_cast<quint64>(size.first), static_cast<quint64>(size.second)));
}

QVariant MediaFileDataHelper::IsOutputSizeAdjustable() const
{
    return m_uid != m_model.GetJoinedItemUid() && !IsUnconvertible();
}

bool MediaFileDataHelper::IsUnconvertible() const
{
    // Missing metadata counts against an item only once the analysis is over; until then it may
    // still arrive.
    return m_item.GetStatus() != ITranscoderDataItemInfo::STATUS_ANALYZING && !HasValidMetadata(m_item);
}

QVariant MediaFileDataHelper::GetSelection() const
{
    return m_item.IsSelected();
}

QVariant MediaFileDataHelper::IsSelectable() const
{
    return CanBeSelectedForTranscoding(m_item);
}

QVariant MediaFileDataHelper::GetPresetName() const
{
    return Utf8ToQString(Ordane::Frontdoor::PresetStorage::LocalizedName(m_item.GetPreset()));
}

QVariant MediaFileDataHelper::GetGeneralPresetName() const
{
    return Utf8ToQString(Ordane::Frontdoor::PresetStorage::LocalizedName(m_item.GetGeneralPreset()));
}

QVariant MediaFileDataHelper::GetInputFormat() const
{
    const auto metadata = m_item.GetSourceMetadata();
    return metadata ? QVariant::fromValue(metadata->GetFormatId()) : QVariant();
}

QVariant MediaFileDataHelper::GetOutputFileName() const
{
    return QFileInfo(Utf8ToQString(m_item.GetDestinationFilePath())).fileName();
}

bool MediaFileDataHelper::SetOutputFileName(QVariant value)
{
    if (!value.isValid())
        return false;
    // The true that follows says that the name was passed to the model, not that the model took it
    // unchanged.
    m_model.SetDestinationFileNameForItem(m_uid, QStringToUtf8(value.toString()));
    return true;
}

QVariant MediaFileDataHelper::StreamLabels(const ConstStreamInfoList& streams, const QStringList& labels,
                                           int extraEntries) const
{
    const qsizetype count = static_cast<qsizetype>(streams.size());
    // extraEntries is the number of labels that stand for no stream: 1 for "No Video" or "No
    // Audio", 2 for subtitles, which also have "Add Subtitle...". Three subtitle streams make five
    // labels, and 5 - 2 = 3 means that the cache still fits. An empty stream list does not start a
    // reading itself; its labels are filled when another kind's list does. labels refers to the
    // very member that ReadStreams refills, so the return below already gives the new texts.
    if (count != 0 && count != labels.size() - extraEntries)
        ReadStreams();
    return labels;
}

QVariant MediaFileDataHelper::GetVideoStreamList() const
{
    return StreamLabels(m_item.GetVideoStreamList(), m_videoLabels, 1);
}

QVariant MediaFileDataHelper::GetAudioStreamList() const
{
    return StreamLabels(m_item.GetAudioStreamList(), m_audioLabels, 1);
}

QVariant MediaFileDataHelper::GetSubtitleStreamList() const
{
    return StreamLabels(m_item.GetSubtitleStreamList(), m_subtitleLabels, 2);
}

QVariant MediaFileDataHelper::GetErrorMessage() const
{
    return TranscoderModelGuiErrorReporter::GetErrorMessage(m_item);
}

// Looks the enabled stream up once and keeps its position in the given cache, one of the m_chosen
// members. A cached position 0 is not null, so the first stream is cached like any other. noStream
// is the position of the "No ..." label that ReadStreams recorded, which is why ReadStreams clears
// these caches whenever it moves that label.
QVariant MediaFileDataHelper::ChosenPosition(QVariant& cache, const ConstStreamInfoList& streams,
                                             const ConstStreamInfoList& enabled, int noStream) const
{
    if (cache.isNull())
        cache = GetSelectedStream(streams, enabled, noStream);
    return cache;
}

QVariant MediaFileDataHelper::GetSelectedVideoStream() const
{
    return ChosenPosition(m_chosenVideo, m_item.GetVideoStreamList(), m_item.GetEnabledVideoStreams(), m_noVideo);
}

QVariant MediaFileDataHelper::GetSelectedAudioStream() const
{
    return ChosenPosition(m_chosenAudio, m_item.GetAudioStreamList(), m_item.GetEnabledAudioStreams(), m_noAudio);
}

QVariant MediaFileDataHelper::GetSelectedSubtitleStream() const
{
    return ChosenPosition(m_chosenSubtitle, m_item.GetSubtitleStreamList(), m_item.GetEnabledSubtitleStreams(),
                          m_noSubtitles);
}

// Translates a list position into a stream index or one of the negative codes. The size check
// refuses a position that was recorded when the item had more streams: with maps made for three
// streams and two left, position 2 gives index 2, and 2 < 2 fails. The codes -1 and -2 pass it, so
// callers must test the sign before they use the index. A value that is not a number converts to 0
// and so means the first position.
bool MediaFileDataHelper::Lookup(const PositionMap& positions, const QVariant& value,
                                 const ConstStreamInfoList& streams, int& index)
{
    const auto found = positions.find(value.toInt());
    if (found == positions.end())
        return false;
    index = found->second;
    return index < static_cast<int>(streams.size());
}

// Shows the error first and notifies the model after the box is closed, so the row drops the
// refused choice and shows the real one again. The result is always false, so that a setter can
// return it directly.
bool MediaFileDataHelper::RejectNoStreams()
{
    Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(),
                                QObject::tr("Conversion error (no streams selected)"));
    m_model.NotifyChangesRejected(m_uid);
    return false;
}

bool MediaFileDataHelper::SetSelectedVideoStream(QVariant value)
{
    if (!value.isValid())
        return false;
    // Cleared before any check, so that even a refused choice is followed by a fresh lookup and
    // not by the old cached position.
    m_chosenVideo.clear();
    // The subtitles a container takes may depend on the video.
    m_chosenSubtitle.clear();
    const ConstStreamInfoList streams = m_item.GetVideoStreamList();
    int index = 0;
    // With two video streams the positions 0 and 1 give those streams and position 2, "No Video",
    // gives -1.
    if (!Lookup(m_videoPositions, value, streams, index))
        return false;
    if (index >= 0) {
        m_model.EnableVideoStreamForItem(m_uid, streams[static_cast<std::size_t>(index)], true);
        return true;
    }
    // The video map holds no other negative code, so anything but -1 is turned down before it can
    // disable streams.
    if (index != -1)
        return false;
    // Video may go only while some audio stays enabled. This is tested before the check for
    // already disabled video, so an item with neither kind gets the error message instead of a
    // silent false. Subtitles do not count as something to convert.
    if (m_item.GetEnabledAudioStreams().empty())
        return RejectNoStreams();
    if (m_item.GetEnabledVideoStreams().empty())
        return false;
    m_model.DisableAllVideoStreamsForItem(m_uid);
    return true;
}

bool MediaFileDataHelper::SetSelectedAudioStream(QVariant value)
{
    if (!value.isValid())
        return false;
    // Unlike the video setter, this one leaves the cached subtitle choice in place.
    m_chosenAudio.clear();
    const ConstStreamInfoList streams = m_item.GetAudioStreamList();
    int index = 0;
    if (!Lookup(m_audioPositions, value, streams, index))
        return false;
    if (index >= 0) {
        m_model.EnableAudioStreamForItem(m_uid, streams[static_cast<std::size_t>(index)], true);
        return true;
    }
    if (index != -1)
        return false;
    // The counterpart of the video rule: audio may go only while a video stream stays enabled, so
    // the two setters together never leave the item with neither.
    if (m_item.GetEnabledVideoStreams().empty())
        return RejectNoStreams();
    if (m_item.GetEnabledAudioStreams().empty())
        return false;
    m_model.DisableAllAudioStreamsForItem(m_uid);
    return true;
}

bool MediaFileDataHelper::SetSelectedSubtitleStream(QVariant value)
{
    if (!value.isValid())
        return false;
    m_chosenSubtitle.clear();
    const ConstStreamInfoList streams = m_item.GetSubtitleStreamList();
    int index = 0;
    if (!Lookup(m_subtitlePositions, value, streams, index))
        return false;
    if (index >= 0) {
        m_model.SetSubtitlesStreamForItem(m_uid, streams[static_cast<std::size_t>(index)]);
        return true;
    }
    // Switching subtitles off needs no look at the other kinds, because it takes away neither
    // video nor audio.
    if (index == -1) {
        if (m_item.GetEnabledSubtitleStreams().empty())
            return false;
        m_model.DisableSubtitlesForItem(m_uid);
        return true;
    }
    // What remains is -2, the "Add Subtitle..." entry. That entry is an action and no lasting
    // choice, so the row is notified and true is returned even when the user picks no file.
    AddExternalSubtitles();
    // The row reads the real choice again.
    m_model.NotifyChangesRejected(m_uid);
    return true;
}

// Rebuilds the labels and position maps of all three kinds, whichever list was asked for. It is
// const because it changes nothing but caches.
void MediaFileDataHelper::ReadStreams() const
{
    const ConstStreamInfoList video = m_item.GetVideoStreamList();
    const ConstStreamInfoList audio = m_item.GetAudioStreamList();
    const ConstStreamInfoList subtitles = m_item.GetSubtitleStreamList();
    // The item's own file is taken from its first video stream, else from its first audio stream.
    // Subtitles are not asked, since theirs may be an added file, and telling those apart is what
    // the path is for. Without a path the old labels and maps stay as they are.
    std::string sourcePath = video.empty() ? std::string() : Ordane::Frontdoor::GetSourceFilePath(video.front());
    if (sourcePath.empty() && !audio.empty())
        sourcePath = Ordane::Frontdoor::GetSourceFilePath(audio.front());
    if (sourcePath.empty())
        return;
    FillStreamList(sourcePath, audio, m_audioLabels, m_audioPositions, &GetLabelForAudioStream,
                   QObject::tr("No Audio"), m_noAudio);
    FillStreamList(sourcePath, video, m_videoLabels, m_videoPositions, &GetLabelForVideoStream,
                   QObject::tr("No Video"), m_noVideo);
    FillStreamList(sourcePath, subtitles, m_subtitleLabels, m_subtitlePositions, &GetLabelForSubtitleStream,
                   QObject::tr("No Subtitles"), m_noSubtitles);
    // The new entry's position is the size before the append. With two subtitle streams the labels
    // 0 and 1 are the streams, 2 is "No Subtitles" with code -1, and 3 becomes "Add Subtitle..."
    // with code -2.
    m_subtitlePositions[static_cast<int>(m_subtitleLabels.size())] = -2;
    m_subtitleLabels.append(QObject::tr("Add Subtitle..."));
    // Cached choices are positions in the old lists. If a third audio stream appears, "No Audio"
    // moves from position 2 to 3, and a kept 2 would now name a stream.
    m_chosenAudio.clear();
    m_chosenVideo.clear();
    m_chosenSubtitle.clear();
}

void MediaFileDataHelper::FillStreamList(const std::string& sourcePath, const ConstStreamInfoList& streams,
                                         QStringList& labels, PositionMap& positions, const LabelFunction& label,
                                         const QString& noStreamText, int& noStreamPosition)
{
    const DomainLocalizationManager core =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::Overseer::MESSAGE_DOMAIN);
    const DomainLocalizationManager languages =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::LANGUAGES_MESSAGE_DOMAIN);
    labels.clear();
    positions.clear();
    // Streams come first and in their own order, so position and stream index are equal;
    // GetSelectedStream relies on this when it returns an index as a position. Label numbers start
    // at 1, for texts such as "Subtitles #1".
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const int position = static_cast<int>(i);
        labels.append(label(sourcePath, core, languages, streams[i], position + 1));
        positions[position] = position;
    }
    // Taken before the append, so it is the index that the "no stream" label is about to get. With
    // no streams at all that is 0.
    noStreamPosition = static_cast<int>(labels.size());
    labels.append(noStreamText);
    positions[noStreamPosition] = -1;
}

QString MediaFileDataHelper::GetLabelForVideoStream(const std::string&, const DomainLocalizationManager& core,
                                                    const DomainLocalizationManager&,
                                                    const TranscoderModel::StreamPtr& stream, int)
{
    return VideoLabel(core, Ordane::Frontdoor::GetOriginalFormatCodec(stream));
}

QString MediaFileDataHelper::GetLabelForAudioStream(const std::string&, const DomainLocalizationManager& core,
                                                    const DomainLocalizationManager& languages,
                                                    const TranscoderModel::StreamPtr& stream, int)
{
    return AudioLabel(core, languages, Ordane::Frontdoor::GetOriginalFormatCodec(stream));
}

// Builds two sample labels without any item: an h264 video of 1920x1080 and an English aac track.
// They pass through the same builders as the labels of real streams, so they follow the same
// translations and bitrate format, and a change to those builders shows here too.
QStringList MediaFileDataHelper::CommonStreamLabels()
{
    Ordane::Core::Property video(Ordane::Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO);
    video.SetChildT(IFormatCodec::TAG_CODEC_ID, std::string("h264"));
    video.SetChildT(Ordane::Conf::IFormatCodecVideo::TAG_WIDTH, 1920LL);
    video.SetChildT(Ordane::Conf::IFormatCodecVideo::TAG_HEIGHT, 1080LL);
    video.SetChildT(IFormatCodec::TAG_BITRATE, 8000000LL);
    Ordane::Core::Property audio(Ordane::Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    audio.SetChildT(IFormatCodec::TAG_CODEC_ID, std::string("aac"));
    audio.SetChildT(IFormatCodec::TAG_BITRATE, 320000LL);
    // The language goes one level down, under the metadata child, because that is where
    // MetadataText looks for it.
    audio.SetChild(IFormat::TAG_METADATA)
        .SetChildT(IFormatCodec::TAG_LANGUAGE, Ordane::Core::LANGUAGE_SUBTITLE_ENGLISH);
    const DomainLocalizationManager core =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::Overseer::MESSAGE_DOMAIN);
    const DomainLocalizationManager languages =
        Ordane::Core::GetLocalizationManagerForDomain(Ordane::Core::LANGUAGES_MESSAGE_DOMAIN);
    return {VideoLabel(core, video), AudioLabel(core, languages, audio)};
}

QString MediaFileDataHelper::GetLabelForSubtitleStream(const std::string& sourcePath,
                                                       const DomainLocalizationManager& core,
                                                       const DomainLocalizationManager& languages,
                                                       const TranscoderModel::StreamPtr& stream, int number)
{
    const std::string streamPath = Ordane::Frontdoor::GetSourceFilePath(stream);
    // A stream of an added file is known by that file.
    if (streamPath != sourcePath)
        return QFileInfo(Utf8ToQString(streamPath)).fileName();
    const Ordane::Core::Property description = Ordane::Frontdoor::GetOriginalFormatCodec(stream);
    const QString languageText = Translated(languages, MetadataText(description, IFormatCodec::TAG_LANGUAGE));
    // The brackets are added only around a text that exists, so a missing language leaves no empty
    // "[]" in the label; the codec below is treated alike.
    const QString language = languageText.isEmpty() ? QString() : QStringLiteral("[%1]").arg(languageText);
    QString title = Utf8ToQString(MetadataText(description, Ordane::Conf::IFormatFile::TAG_TITLE));
    const QString author =
        Utf8ToQString(MetadataText(description, Ordane::Conf::IFormatCodecSubtitle::TAG_SUBTITLE_AUTHOR));
    // The codec is not among the tests, as it alone would not tell two streams apart. A second
    // stream that knows nothing but a codec "SRT" is therefore shown as "Subtitles #2 (SRT)".
    if (title.isEmpty() && language.isEmpty() && author.isEmpty())
        title = QObject::tr("Subtitles #%1").arg(number);
    const QString codecText = Translated(core, description[IFormatCodec::TAG_CODEC_ID].GetString());
    const QString codec = codecText.isEmpty() ? QString() : QStringLiteral("(%1)").arg(codecText);
    return QStringLiteral("%1 %2 %3 %4").arg(title, language, author, codec).simplified();
}

// Gives the position of the first enabled stream; further enabled ones are not looked at. Streams
// are compared with the source match predicate and not by pointer, so the two lists need not hold
// the same objects. An empty enabled list is the normal "no stream" case and goes without a
// warning, while a null or unknown stream is logged.
int MediaFileDataHelper::GetSelectedStream(const ConstStreamInfoList& streams, const ConstStreamInfoList& enabled,
                                           int defaultPosition)
{
    if (enabled.empty())
        return defaultPosition;
    // Answering from data() through paint code, so disagreeing lists cannot throw.
    if (!enabled.front()) {
        LOG(WARNING) << "The first enabled stream is null; the default position is shown.";
        return defaultPosition;
    }
    const auto found =
        std::find_if(streams.begin(), streams.end(),
                     Ordane::Frontdoor::IsEqualTo(enabled.front(), &Ordane::Frontdoor::IsSourceStreamMatch::Predicate));
    if (found == streams.end()) {
        LOG(WARNING) << "The enabled stream is not in the item's stream list; the default position is shown.";
        return defaultPosition;
    }
    return static_cast<int>(found - streams.begin());
}

void MediaFileDataHelper::AddExternalSubtitles()
{
    const QString folder = QFileInfo(Utf8ToQString(m_item.GetSourcePath())).dir().path();
    const QStringList chosen = ShowAddExternalSubtitlesDialog(folder);
    const ConstStreamInfoList streams = m_item.GetSubtitleStreamList();
    boost::container::vector<std::string> paths;
    QStringListToPathList(chosen, paths);
    boost::container::vector<std::string> missing;
    int found = -1;
    for (const std::string& path : paths) {
        const auto known = std::find_if(streams.begin(), streams.end(), [&path](const TranscoderModel::StreamPtr& s) {
            return Ordane::Frontdoor::GetSourceFilePath(s) == path;
        });
        if (known == streams.end())
            missing.push_back(path);
        else if (found == -1)
            found = static_cast<int>(known - streams.begin());
    }
    // One request for every new file: the engine keeps each file once.
    if (!missing.empty())
        m_model.AddExternalSubtitlesForItem(m_uid, missing);
    // found is an index into the list read above, before the new files were requested, so the
    // stream has to be taken from that same list.
    if (found != -1)
        m_model.SetSubtitlesStreamForItem(m_uid, streams[static_cast<std::size_t>(found)]);
    m_chosenSubtitle.clear();
}

QStringList MediaFileDataHelper::ShowAddExternalSubtitlesDialog(const QString& folder)
{
    // Repeats the first entry of the filter list below, so that it is the one preselected; a
    // translation has to keep the two texts alike.
    QString selectedFilter = QObject::tr("Subtitle files (*.srt *.ass *.ssa)");
    return Ordane::Gui::StandardDialogs::getOpenFileNames(
        DialogParent(), QObject::tr("Select subtitles file"), folder,
        QObject::tr("Subtitle files (*.srt *.ass *.ssa);;All files (*.*)"), &selectedFilter, QFileDialog::ReadOnly);
}

// Looks nothing up in a message domain: the text is only converted from UTF-8 and otherwise comes
// back as it is.
QString TranslateMetaDataStringValue(const std::string& value)
{
    return Utf8ToQString(value);
}

void QStringListToPathList(const QStringList& list, boost::container::vector<std::string>& paths)
{
    // Resizing to the list's length and then writing every element replaces whatever the vector
    // held before; an empty list leaves it empty.
    paths.resize(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        paths[static_cast<std::size_t>(i)] = QStringToUtf8(list[i]);
}

// Turns raw RGB rows, three bytes per pixel, into a pixmap, or gives a null one when the figures
// do not fit the data. For 160x90 with a line size of 480, 480 / 3 = 160 covers the width, and
// 43200 bytes / 90 = 480 covers the lines; with 43199 bytes the quotient is 479 and the preview is
// refused. A larger line size such as 512 is allowed, as rows may end in padding.
QPixmap MakePreviewPixmap(const Ordane::Core::Property& sourceInfo)
{
    const long long width = sourceInfo[MediaSourceInfo::PREVIEW_WIDTH].GetInt64();
    const long long height = sourceInfo[MediaSourceInfo::PREVIEW_HEIGHT].GetInt64();
    const long long lineSize = sourceInfo[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64();
    const std::string bytes = sourceInfo[MediaSourceInfo::PREVIEW_DATA].GetString();
    // Divisions instead of products, so that no figure can overflow on the way.
    const bool fits = width > 0 && height > 0 && width <= INT_MAX / 3 && height <= INT_MAX && lineSize / 3 >= width &&
                      lineSize <= static_cast<long long>(bytes.size()) / height;
    // Height is tested for being above zero before anything is divided by it, so the order of the
    // conditions matters. Past this point the narrowing casts below lose nothing.
    if (!fits)
        return QPixmap();
    // fromImage copies, so the pixmap keeps nothing of these bytes.
    const QImage image(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(width),
                       static_cast<int>(height), static_cast<qsizetype>(lineSize), QImage::Format_RGB888);
    return QPixmap::fromImage(image);
}
