#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/Progress.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/ProcessingError.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"

// What one item of the conversion list is: its source, its state, how it is to be converted and where to.
class ITranscoderDataItemInfo {
public:
    // A fixed underlying type: a status this build does not know (a newer engine's) is still a value of the type.
    enum Statuses : int {
        STATUS_ANALYZING = 0,
        STATUS_READY = 1,
        STATUS_CONVERTING = 2,
        STATUS_CONVERTED = 3,
        STATUS_TRANSCODING_FAILED = 4,
        STATUS_OPEN_FAILED = 5,
        STATUS_DAMAGED_OR_DRM = 6,
        STATUS_COPY_PROTECTED = 7,
        STATUS_EXPORTING = 9,
        STATUS_EXPORT_FAILED = 10,
        STATUS_ITUNES_NOT_FOUND = 11,
        STATUS_UPLOAD_APP_NOT_FOUND = 12,
        STATUS_DVD_BURNER_NOT_FOUND = 13
    };

    enum TranscodingAccelerationCapabilities {
        ACCELERATION_NONE = 0,
        ACCELERATION_VELOCAST = 1,  // fast lossless conversion (stream copy)
        ACCELERATION_IM_HW = 2,  // Intel's hardware coders (Quick Sync, VAAPI)
        ACCELERATION_IM_SW = 3,
        ACCELERATION_CUDA = 4  // NVIDIA's hardware coders
    };

    // Empty for an item the model does not hold.
    virtual std::string GetUid() const = 0;
    // The source's file name without its extension; for the joined item its output name.
    virtual std::string GetTitle() const = 0;
    virtual Statuses GetStatus() const = 0;
    virtual Ordane::Progress GetProgress() const = 0;
    // UTF-8 path of the source file or DVD folder.
    virtual std::string GetSourcePath() const = 0;
    // UTF-8 path of the output file.
    virtual std::string GetDestinationFilePath() const = 0;
    virtual bool IsDVD() const = 0;
    // Null until the item is analysed.
    virtual boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo> GetSourceMetadata() const = 0;

    // The preset the item is converted with: its customized preset, else its individual one, else the general one;
    // null when none is set.
    virtual boost::intrusive_ptr<const Ordane::Conf::IPreset> GetPreset() const = 0;
    virtual boost::intrusive_ptr<const Ordane::Conf::IPreset> GetIndividualPreset() const = 0;
    virtual boost::intrusive_ptr<const Ordane::Conf::IPreset> GetGeneralPreset() const = 0;

    // The source's streams of each kind, external subtitle files' streams after the source's own.
    virtual Ordane::Frontdoor::ConstStreamInfoList GetVideoStreamList() const = 0;
    virtual Ordane::Frontdoor::ConstStreamInfoList GetAudioStreamList() const = 0;
    virtual Ordane::Frontdoor::ConstStreamInfoList GetSubtitleStreamList() const = 0;
    // The streams chosen for the output, each one of its kind's list.
    virtual Ordane::Frontdoor::ConstStreamInfoList GetEnabledVideoStreams() const = 0;
    virtual Ordane::Frontdoor::ConstStreamInfoList GetEnabledAudioStreams() const = 0;
    virtual Ordane::Frontdoor::ConstStreamInfoList GetEnabledSubtitleStreams() const = 0;

    virtual std::vector<Ordane::Core::Property> GetVideoEffectList() const = 0;
    virtual std::vector<Ordane::Core::Property> GetGlobalEffectList() const = 0;
    // Property("") when the item has no captions.
    virtual Ordane::Core::Property GetCaptionsSettings() const = 0;
    // Null when the item has no watermark picture.
    virtual boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> GetWatermarkStream() const = 0;

    // Checked for conversion.
    virtual bool IsSelected() const = 0;
    virtual TranscodingAccelerationCapabilities GetTranscodingAccelerationCapabilities() const = 0;
    // The acceleration the last conversion of the item used.
    virtual TranscodingAccelerationCapabilities GetLastUsedTranscodingAccelerationCapabilities() const = 0;
    // NO_ERROR_CODE unless the item's conversion failed; the code of GetProcessingError().
    virtual Ordane::Proc::TranscodingErrors GetErrorCode() const = 0;
    virtual Ordane::Proc::ProcessingError GetProcessingError() const = 0;

    virtual ~ITranscoderDataItemInfo() = default;
};
