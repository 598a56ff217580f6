/*
 * Answers role queries for one conversion item and passes edits of it back to the engine. The
 * constructor and Update() fetch a snapshot from the model, and GetData() routes a role to a
 * getter that reads it, so a changed title or status shows only after the next Update(). The
 * output size also asks the model for the duration at the time of the call. The extension sets
 * that classify a file are shared by all helpers. Free functions at the end convert text, path
 * lists and preview bytes.
 */
#include "Applications/Reelforge/MediaFileDataHelper.h"

#include <climits>
#include <utility>

#include <glog/logging.h>

#include <QFileInfo>
#include <QImage>
#include <QSet>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Pipeworks/IFilterApplyEffectsVideo.h"

using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;

namespace {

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
    // Both sets have to be empty for the engine to be asked again: once either holds an extension,
    // the two are kept for the rest of the run.
    if (videoExtensions.isEmpty() && audioExtensions.isEmpty()) {
        videoExtensions = ExtensionSet(Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO);
        audioExtensions = ExtensionSet(Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO);
    }
    return video ? videoExtensions : audioExtensions;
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
    if (!m_uid.empty())
        m_item = m_model.GetItem(m_uid);
}

QVariant MediaFileDataHelper::GetData(int role) const
{
    // Answered before the loaded check, so a row can be identified while it has no snapshot.
    if (role == ItemUidRole)
        return Utf8ToQString(m_uid);
    // Without a snapshot the preview type is still an explicit PREVIEW_TYPE_INVALID, which a
    // reader can tell from PREVIEW_TYPE_UNKNOWN, the answer for a loaded item whose extension is
    // in neither set.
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
    default:
        // The list model answers the row kind and the checked count; the stream and error roles are not built.
        return QVariant();
    }
}

bool MediaFileDataHelper::SetData(int role, QVariant value)
{
    switch (role) {
    case ItemOutputFileNameRole:
        return SetOutputFileName(std::move(value));
    case FlushLocaleCachesRole:
        return FlushLocaleCaches();
    default:
        return false;
    }
}

bool MediaFileDataHelper::FlushLocaleCaches()
{
    m_videoLabels.clear();
    m_audioLabels.clear();
    m_subtitleLabels.clear();
    // The labels are dropped first, so that whoever reads the item in answer to this notification
    // does not get the old ones.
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
    return metadata ? QVariant::fromValue<qlonglong>(metadata->GetFileSize()) : QVariant();
}

QVariant MediaFileDataHelper::GetPreviewType() const
{
    const auto metadata = m_item.GetSourceMetadata();
    // A picture in the metadata wins over the extension. Without one the title's last suffix
    // decides: "clip.final.mp4" gives "mp4", which makes a video if the video set holds it. Video
    // is asked first, so an extension found in both sets counts as video.
    if (metadata && metadata->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA))
        return QVariant::fromValue(PREVIEW_TYPE_IMAGE);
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
    // A picture once built is returned without looking at the metadata again. After a failure
    // m_preview stays null, so each later call tries again, and a later snapshot with a
    // well-formed picture can still be shown; m_previewRejected holds back only the repeated log
    // line.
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
    // An item without an entry of the apply-effects filter answers false, and so does one whose
    // entry has an empty effect list.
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
    const std::pair<long long, long long> bitrates = GetTranscoderDataItemTotalOutputBitrate(m_item);
    // Whole seconds: a part second is dropped.
    const long long seconds = m_model.GetMediaDuration(m_uid) / 1000000;
    // Bits per second times seconds, divided by 8, gives bytes for both figures of the pair. A
    // bitrate of 8,000,000 and a duration of 90,500,000 microseconds count as 90 whole seconds, so
    // 8,000,000 * 90 / 8 = 90,000,000 bytes.
    return QVariant::fromValue(SizePair(static_cast<quint64>(bitrates.first * seconds / 8),
                                        static_cast<quint64>(bitrates.second * seconds / 8)));
}

QVariant MediaFileDataHelper::IsOutputSizeAdjustable() const
{
    return m_uid != m_model.GetJoinedItemUid();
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
    // The result true means only that the name was handed over: GetOutputFileName() reads the
    // snapshot, so it can give the new name only after an Update().
    m_model.SetDestinationFileNameForItem(m_uid, QStringToUtf8(value.toString()));
    return true;
}

QString TranslateMetaDataStringValue(const std::string& value)
{
    return Utf8ToQString(value);
}

void QStringListToPathList(const QStringList& list, boost::container::vector<std::string>& paths)
{
    paths.resize(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        paths[static_cast<std::size_t>(i)] = QStringToUtf8(list[i]);
}

QPixmap MakePreviewPixmap(const Ordane::Core::Property& sourceInfo)
{
    const long long width = sourceInfo[MediaSourceInfo::PREVIEW_WIDTH].GetInt64();
    const long long height = sourceInfo[MediaSourceInfo::PREVIEW_HEIGHT].GetInt64();
    const long long lineSize = sourceInfo[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64();
    // This copy has to live until the end of the function: the QImage below borrows the bytes
    // without copying them.
    const std::string bytes = sourceInfo[MediaSourceInfo::PREVIEW_DATA].GetString();
    // Divisions instead of products, so that no figure can overflow on the way.
    const bool fits = width > 0 && height > 0 && width <= INT_MAX / 3 && height <= INT_MAX && lineSize / 3 >= width &&
                      lineSize <= static_cast<long long>(bytes.size()) / height;
    // A row needs 3 bytes per pixel and may be padded, and all rows must lie within the data. For
    // 100 x 50 with a line size of 304, 304 / 3 = 101 covers the width, and 15,200 bytes give
    // 15,200 / 50 = 304, which fits; 15,199 bytes give 303 and are refused. Zero or negative
    // dimensions fail first, before anything is divided by the height.
    if (!fits)
        return QPixmap();
    // fromImage copies, so the pixmap keeps nothing of these bytes.
    const QImage image(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(width),
                       static_cast<int>(height), static_cast<qsizetype>(lineSize), QImage::Format_RGB888);
    return QPixmap::fromImage(image);
}
