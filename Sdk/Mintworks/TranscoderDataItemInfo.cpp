/*
 * Copies an item's answers into a snapshot and replaces its presets and stream lists three at a
 * time. The constructor asks the source one question per field and keeps no reference to it, so
 * later changes of the source do not reach the snapshot. The grouped setters store what they get
 * without comparing the members with one another.
 */
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"

// The answers are gathered by separate calls, so the source must not change until the constructor
// returns, or the fields may come from different moments. The error code needs no copy of its own,
// since it is read from m_error.
TranscoderDataItemInfo::TranscoderDataItemInfo(const ITranscoderDataItemInfo& item)
    : m_uid(item.GetUid()),
      m_title(item.GetTitle()),
      m_status(item.GetStatus()),
      m_progress(item.GetProgress()),
      m_sourcePath(item.GetSourcePath()),
      m_destinationFilePath(item.GetDestinationFilePath()),
      m_isDvd(item.IsDVD()),
      m_sourceMetadata(item.GetSourceMetadata()),
      m_preset(item.GetPreset()),
      m_individualPreset(item.GetIndividualPreset()),
      m_generalPreset(item.GetGeneralPreset()),
      m_videoStreams(item.GetVideoStreamList()),
      m_audioStreams(item.GetAudioStreamList()),
      m_subtitleStreams(item.GetSubtitleStreamList()),
      m_enabledVideo(item.GetEnabledVideoStreams()),
      m_enabledAudio(item.GetEnabledAudioStreams()),
      m_enabledSubtitles(item.GetEnabledSubtitleStreams()),
      m_videoEffects(item.GetVideoEffectList()),
      m_globalEffects(item.GetGlobalEffectList()),
      m_captions(item.GetCaptionsSettings()),
      m_watermark(item.GetWatermarkStream()),
      m_selected(item.IsSelected()),
      m_acceleration(item.GetTranscodingAccelerationCapabilities()),
      m_lastUsedAcceleration(item.GetLastUsedTranscodingAccelerationCapabilities()),
      m_error(item.GetProcessingError())
{
}

// The effective preset is stored as given, not worked out from the other two, so the caller must
// pass three that agree.
void TranscoderDataItemInfo::SetPresets(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& effective,
                                        const boost::intrusive_ptr<const Ordane::Conf::IPreset>& individual,
                                        const boost::intrusive_ptr<const Ordane::Conf::IPreset>& general)
{
    m_preset = effective;
    m_individualPreset = individual;
    m_generalPreset = general;
}

// Replaces the lists whole and leaves the enabled ones as they were.
void TranscoderDataItemInfo::SetStreams(const Ordane::Frontdoor::ConstStreamInfoList& video,
                                        const Ordane::Frontdoor::ConstStreamInfoList& audio,
                                        const Ordane::Frontdoor::ConstStreamInfoList& subtitles)
{
    m_videoStreams = video;
    m_audioStreams = audio;
    m_subtitleStreams = subtitles;
}

// The order given is kept, and the bitrate estimate pairs output streams with it.
void TranscoderDataItemInfo::SetEnabledStreams(const Ordane::Frontdoor::ConstStreamInfoList& video,
                                               const Ordane::Frontdoor::ConstStreamInfoList& audio,
                                               const Ordane::Frontdoor::ConstStreamInfoList& subtitles)
{
    m_enabledVideo = video;
    m_enabledAudio = audio;
    m_enabledSubtitles = subtitles;
}
