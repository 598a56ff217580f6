/*
 * Stores an item's data in plain members behind the read-only item interface, so that a caller can
 * read it without holding the model's lock. The getters return copies of members and the setters
 * overwrite them with no check, so whoever fills a snapshot must keep its fields consistent.
 * Presets, metadata and streams are shared pointers to const objects: copying a snapshot copies
 * the pointers and not what they point to.
 */
#pragma once

#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"

// A snapshot of one item, by value: the model hands out copies, and a change of a copy touches only that copy.
// A default-constructed snapshot stands for no item (its uid is empty). Not shared between threads.
class TranscoderDataItemInfo : public ITranscoderDataItemInfo {
public:
    // Test the uid to tell that there is no item: the status alone does not show it, since it
    // starts as STATUS_ANALYZING, which a real item can have too.
    TranscoderDataItemInfo() = default;
    // A copy of what any item answers.
    explicit TranscoderDataItemInfo(const ITranscoderDataItemInfo& item);

    std::string GetUid() const override { return m_uid; }
    std::string GetTitle() const override { return m_title; }
    Statuses GetStatus() const override { return m_status; }
    Ordane::Progress GetProgress() const override { return m_progress; }
    std::string GetSourcePath() const override { return m_sourcePath; }
    std::string GetDestinationFilePath() const override { return m_destinationFilePath; }
    bool IsDVD() const override { return m_isDvd; }
    boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo> GetSourceMetadata() const override
    {
        return m_sourceMetadata;
    }
    boost::intrusive_ptr<const Ordane::Conf::IPreset> GetPreset() const override { return m_preset; }
    boost::intrusive_ptr<const Ordane::Conf::IPreset> GetIndividualPreset() const override
    {
        return m_individualPreset;
    }
    boost::intrusive_ptr<const Ordane::Conf::IPreset> GetGeneralPreset() const override { return m_generalPreset; }
    Ordane::Frontdoor::ConstStreamInfoList GetVideoStreamList() const override { return m_videoStreams; }
    Ordane::Frontdoor::ConstStreamInfoList GetAudioStreamList() const override { return m_audioStreams; }
    Ordane::Frontdoor::ConstStreamInfoList GetSubtitleStreamList() const override { return m_subtitleStreams; }
    Ordane::Frontdoor::ConstStreamInfoList GetEnabledVideoStreams() const override { return m_enabledVideo; }
    Ordane::Frontdoor::ConstStreamInfoList GetEnabledAudioStreams() const override { return m_enabledAudio; }
    Ordane::Frontdoor::ConstStreamInfoList GetEnabledSubtitleStreams() const override { return m_enabledSubtitles; }
    std::vector<Ordane::Core::Property> GetVideoEffectList() const override { return m_videoEffects; }
    std::vector<Ordane::Core::Property> GetGlobalEffectList() const override { return m_globalEffects; }
    Ordane::Core::Property GetCaptionsSettings() const override { return m_captions; }
    boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> GetWatermarkStream() const override
    {
        return m_watermark;
    }
    bool IsSelected() const override { return m_selected; }
    TranscodingAccelerationCapabilities GetTranscodingAccelerationCapabilities() const override
    {
        return m_acceleration;
    }
    TranscodingAccelerationCapabilities GetLastUsedTranscodingAccelerationCapabilities() const override
    {
        return m_lastUsedAcceleration;
    }
    // Read out of m_error instead of being stored beside it, so the code and the full error cannot
    // disagree.
    Ordane::Proc::TranscodingErrors GetErrorCode() const override { return m_error.GetErrorCode(); }
    Ordane::Proc::ProcessingError GetProcessingError() const override { return m_error; }

    // The model fills snapshots with these.
    void SetUid(const std::string& uid) { m_uid = uid; }
    void SetTitle(const std::string& title) { m_title = title; }
    void SetStatus(Statuses status) { m_status = status; }
    void SetProgress(const Ordane::Progress& progress) { m_progress = progress; }
    void SetSourcePath(const std::string& path) { m_sourcePath = path; }
    void SetDestinationFilePath(const std::string& path) { m_destinationFilePath = path; }
    void SetDVD(bool isDvd) { m_isDvd = isDvd; }
    void SetSourceMetadata(const boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo>& info)
    {
        m_sourceMetadata = info;
    }
    // Sets the three together, so that a snapshot is not left with an effective preset that
    // belongs to an earlier individual or general one.
    void SetPresets(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& effective,
                    const boost::intrusive_ptr<const Ordane::Conf::IPreset>& individual,
                    const boost::intrusive_ptr<const Ordane::Conf::IPreset>& general);
    // Does not prune the enabled lists: after a change of streams, call SetEnabledStreams as well,
    // or they may still name streams that are gone.
    void SetStreams(const Ordane::Frontdoor::ConstStreamInfoList& video,
                    const Ordane::Frontdoor::ConstStreamInfoList& audio,
                    const Ordane::Frontdoor::ConstStreamInfoList& subtitles);
    // An empty list means that no stream of that kind is enabled. The streams are not looked up in
    // the full lists.
    void SetEnabledStreams(const Ordane::Frontdoor::ConstStreamInfoList& video,
                           const Ordane::Frontdoor::ConstStreamInfoList& audio,
                           const Ordane::Frontdoor::ConstStreamInfoList& subtitles);
    void SetVideoEffectList(const std::vector<Ordane::Core::Property>& effects) { m_videoEffects = effects; }
    void SetGlobalEffectList(const std::vector<Ordane::Core::Property>& effects) { m_globalEffects = effects; }
    void SetCaptionsSettings(const Ordane::Core::Property& captions) { m_captions = captions; }
    void SetWatermarkStream(const boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase>& stream)
    {
        m_watermark = stream;
    }
    void SetSelected(bool selected) { m_selected = selected; }
    // Stores what the item could be converted with. What a conversion did use is kept apart, in
    // m_lastUsedAcceleration, and neither setter touches the other's value.
    void SetTranscodingAccelerationCapabilities(TranscodingAccelerationCapabilities capabilities)
    {
        m_acceleration = capabilities;
    }
    void SetLastUsedTranscodingAccelerationCapabilities(TranscodingAccelerationCapabilities capabilities)
    {
        m_lastUsedAcceleration = capabilities;
    }
    void SetProcessingError(const Ordane::Proc::ProcessingError& error) { m_error = error; }

private:
    std::string m_uid;
    std::string m_title;
    Statuses m_status = STATUS_ANALYZING;
    Ordane::Progress m_progress;
    std::string m_sourcePath;
    std::string m_destinationFilePath;
    bool m_isDvd = false;
    // Null in a default snapshot. HasValidMetadata takes null as not analysed, so readers must
    // check it before use.
    boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo> m_sourceMetadata;
    // The preset that applies to the item. It may be null, as when the model has no general preset
    // and the item none of its own.
    boost::intrusive_ptr<const Ordane::Conf::IPreset> m_preset;
    boost::intrusive_ptr<const Ordane::Conf::IPreset> m_individualPreset;
    boost::intrusive_ptr<const Ordane::Conf::IPreset> m_generalPreset;
    Ordane::Frontdoor::ConstStreamInfoList m_videoStreams;
    Ordane::Frontdoor::ConstStreamInfoList m_audioStreams;
    Ordane::Frontdoor::ConstStreamInfoList m_subtitleStreams;
    // In the order in which they were enabled, not necessarily that of the full lists. Position
    // matters: output stream 0 is estimated from entry 0, output stream 1 from entry 1.
    Ordane::Frontdoor::ConstStreamInfoList m_enabledVideo;
    Ordane::Frontdoor::ConstStreamInfoList m_enabledAudio;
    Ordane::Frontdoor::ConstStreamInfoList m_enabledSubtitles;
    std::vector<Ordane::Core::Property> m_videoEffects;
    std::vector<Ordane::Core::Property> m_globalEffects;
    Ordane::Core::Property m_captions{""};
    boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> m_watermark;
    bool m_selected = false;
    // Agrees with the kind that the capabilities manager assumes before its first report. It does
    // not report a first result of ACCELERATION_NONE, so another default here would go uncorrected
    // for such an item.
    TranscodingAccelerationCapabilities m_acceleration = ACCELERATION_NONE;
    TranscodingAccelerationCapabilities m_lastUsedAcceleration = ACCELERATION_NONE;
    Ordane::Proc::ProcessingError m_error;
};
