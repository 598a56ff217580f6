#pragma once

#include <QMetaType>
#include <QPair>
#include <QtGlobal>

#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"

// The item roles of the conversion list's rows. MediaFileDataHelper answers them for one item, MediaFileListModel
// answers ItemStateRole and SelectedItemCountRole itself and the joined row's sums.
enum MediaFileItemRoles {
    ItemUidRole = Qt::UserRole + 1,                     // QString
    ItemStateRole = Qt::UserRole + 2,                   // MediaFileItemStates
    ItemTitleRole = Qt::UserRole + 3,                   // QString
    ItemDurationRole = Qt::UserRole + 4,                // qlonglong, microseconds
    ItemInputSizeRole = Qt::UserRole + 5,               // qlonglong, bytes
    ItemPreviewTypeRole = Qt::UserRole + 6,             // MediaFileItemPreviewType
    ItemPreviewRole = Qt::UserRole + 7,                 // QPixmap
    ItemHasEffectsRole = Qt::UserRole + 8,              // bool
    ItemStatusRole = Qt::UserRole + 9,                  // ITranscoderDataItemInfo::Statuses
    ItemProgressRole = Qt::UserRole + 10,               // int, percent
    ItemAccelerationRole = Qt::UserRole + 11,           // ITranscoderDataItemInfo::TranscodingAccelerationCapabilities
    ItemOutputSizeRole = Qt::UserRole + 12,             // SizePair; none when no estimate is known
    ItemOutputSizeAdjustableRole = Qt::UserRole + 13,   // bool
    ItemSelectedRole = Qt::UserRole + 14,               // bool: checked for conversion
    ItemSelectableRole = Qt::UserRole + 15,             // bool
    ItemPresetNameRole = Qt::UserRole + 16,             // QString
    ItemGeneralPresetNameRole = Qt::UserRole + 17,      // QString
    SelectedItemCountRole = Qt::UserRole + 18,          // int, the joined row only
    ItemVideoStreamsRole = Qt::UserRole + 19,           // QStringList
    ItemAudioStreamsRole = Qt::UserRole + 20,           // QStringList
    ItemSubtitleStreamsRole = Qt::UserRole + 21,        // QStringList
    ItemErrorMessageRole = Qt::UserRole + 22,           // QString
    ItemInputFormatRole = Qt::UserRole + 23,            // std::string
    ItemOutputFileNameRole = Qt::UserRole + 24,         // QString, read and write
    ItemSelectedVideoStreamRole = Qt::UserRole + 25,    // int, read and write
    ItemSelectedAudioStreamRole = Qt::UserRole + 26,    // int, read and write
    ItemSelectedSubtitleStreamRole = Qt::UserRole + 27, // int, read and write
    FlushLocaleCachesRole = Qt::UserRole + 28           // write only
};

enum MediaFileItemStates {
    ITEM_STATE_ORDINARY = 1,      // join mode off
    ITEM_STATE_JOINED_OUTPUT = 2,  // the joined output row, row 0 in join mode
    ITEM_STATE_JOIN_MEMBER = 3     // any other row in join mode
};

enum MediaFileItemPreviewType {
    PREVIEW_TYPE_INVALID = 0,
    PREVIEW_TYPE_VIDEO = 1,
    PREVIEW_TYPE_AUDIO = 2,
    PREVIEW_TYPE_UNKNOWN = 3,
    PREVIEW_TYPE_IMAGE = 4
};

// The smallest and largest expected output size, in bytes. Qt declares pairs of metatypes itself.
typedef QPair<quint64, quint64> SizePair;

Q_DECLARE_METATYPE(MediaFileItemStates)
Q_DECLARE_METATYPE(MediaFileItemPreviewType)
Q_DECLARE_METATYPE(ITranscoderDataItemInfo::Statuses)
Q_DECLARE_METATYPE(ITranscoderDataItemInfo::TranscodingAccelerationCapabilities)
