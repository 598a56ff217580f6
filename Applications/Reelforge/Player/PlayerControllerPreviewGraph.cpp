// The preview graph of PlayerController: preparing an item, building its graph and pushing effect edits into it.

#include "Applications/Reelforge/Player/PlayerController.h"

#include <functional>
#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QStackedWidget>

#include "Applications/Reelforge/Player/ITranscoderItemInfoSource.h"
#include "Applications/Reelforge/Player/PlaybackIntermediatePinRegistrar.h"
#include "Applications/Reelforge/Player/PreviewPresetLookups.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Frontdoor/AddDecoder.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/GraphBuilder.h"
#include "Sdk/Frontdoor/IsEqualTo.h"
#include "Sdk/Frontdoor/IsSourceStreamMatch.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/ReorderingAndOptimizeEffectList.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Frontdoor/WatermarkResizer.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Layerwork/Layerwork.h"
#include "Sdk/Layerwork/PlaybackOutputPinRegistrarBaseImpl.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IFilterDeinterlace.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/Effects/IFilterSubtitleDrawer.h"
#include "Sdk/Pipeworks/Effects/IResample.h"
#include "Sdk/Pipeworks/PreviewOutputFilter.h"
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::StreamInfoBase;

namespace {

// Whether the graph's copy of a kind still stands for what the item enables of that kind.
bool KindUnchanged(const boost::intrusive_ptr<StreamInfoBase>& held,
                   const Ordane::Frontdoor::ConstStreamInfoList& enabled)
{
    // A null copy stands for a graph without this kind, so it still fits only while the item
    // enables no stream of it.
    if (!held)
        return enabled.empty();
    // The held copy may match any enabled stream, not just the first. With A held, enabling B
    // beside or even before A keeps the graph; leaving only B enabled finds nothing and asks for a
    // rebuild.
    return Ordane::Frontdoor::FindStreamByPredicate(
               enabled, Ordane::Frontdoor::IsEqualTo(held, &Ordane::Frontdoor::IsSourceStreamMatch::Predicate)) !=
           nullptr;
}

// Preview effects are added to the result later, so it is a clone and the item's own stream does
// not gain them. Null when nothing of the kind is enabled.
boost::intrusive_ptr<StreamInfoBase> FirstCopy(const Ordane::Frontdoor::ConstStreamInfoList& enabled)
{
    return enabled.empty() ? nullptr : enabled.front()->Clone();
}

// Packed S16 stereo at the source's rate, as the audio renderer takes it.
Property PreviewResampleSettings()
{
    Property settings = Ordane::Proc::IFilterResample::MakeDefaultSettings();
    Property& resampler = settings.SetChild(Ordane::Proc::IResample::CLASS_ID);
    resampler.SetChildT<std::string>(Ordane::Conf::IFormatCodecAudio::TAG_LAYOUT,
                                     Ordane::Conf::ChannelLayoutToTextID(3));
    resampler.SetChildT<std::string>(Ordane::Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT,
                                     Ordane::Conf::IFormatCodecAudio::TAG_SAMPLE_FMT_S16);
    resampler.SetChildT<long long>(Ordane::Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, -1);
    return settings;
}

// An entry with an empty effects child. It puts the effects filter into the graph even when the
// item has no effects yet, so that later edits have a filter to go to; it also clears the effects
// of a running one.
Property EmptyApplyEffects()
{
    Property entry(Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    entry.SetChild(Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS);
    return entry;
}

// The preview spans the whole day: the trim range pauses the output view at its right marker instead of cutting.
std::vector<Property> PreviewGlobalEffects(const TranscoderDataItemInfo& item)
{
    using Ordane::Proc::IFilterCutController;
    // Edited in a local list, so the item keeps its own trim range. Only a cut entry with exactly
    // two children is changed, in its second child; one with another count passes through as it
    // is.
    std::vector<Property> effects = item.GetGlobalEffectList();
    for (Property& effect : effects)
        if (effect.GetName() == IFilterCutController::CLASS_ID && effect.Count() == 2)
            effect.GetChild(1) = IFilterCutController::MakeInterval(0, Ordane::Frontdoor::GraphBuilder::kWholeDay, false);
    return effects;
}

// Deinterlacing as a conversion run takes it from the settings; empty: none.
std::string DeinterlaceMethod(const Ordane::Gui::ISettingsManager& settings)
{
    if (!settings.GetBool(Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault))
        return std::string();
    return Transcoder::DeinterlaceFilterOf(settings);
}

} // namespace

// Rebuilds even when the item is already loaded, and starts from position 0. A missing preset
// throws out to the caller here and in UpdateFileForPlayback, as neither goes through
// PrepareFileGuarded.
void PlayerController::SetFileForPlayback(const std::string& uid)
{
    PrepareFile(uid, true, true);
}

// Keeps the position, and rebuilds only if the enabled streams no longer fit the graph.
void PlayerController::UpdateFileForPlayback(const std::string& uid)
{
    PrepareFile(uid, false, false);
}

// Changes to items other than the previewed one are ignored. The flag has to be set before the
// call, because PrepareFile takes its in-place branch only when it finds it set.
void PlayerController::OnVisibleEffectChange(std::string itemUid)
{
    if (itemUid.empty() || itemUid != m_currentUid)
        return;
    m_effectsChanged = true;
    PrepareFileGuarded(itemUid, false, false);
}

void PlayerController::OnAllEffectsApplied()
{
    // The applied item's pictures reach the running graph in place: an Apply never stops playback.
    m_effectsChanged = true;
    PrepareFileGuarded(m_currentUid, false, false);
}

// Only the output view depends on the preset. The rebuild is forced because
// NeedToRebuildPlaybackNet compares streams alone and would not notice a new preset; the position
// is kept.
void PlayerController::OnPresetChangedForItem(std::string itemUid)
{
    if (itemUid.empty() || itemUid != m_currentUid || m_viewMode != OutputMode)
        return;
    PrepareFileGuarded(itemUid, false, true);
}

void PlayerController::PrepareFileGuarded(const std::string& uid, bool resetPosition, bool forceRebuild)
{
    PrepareGuarded("prepare the item [" + uid + "] for playback",
                   [&] { PrepareFile(uid, resetPosition, forceRebuild); });
}

// Keeps an exception of the step from leaving a slot: when GuardSlot reports failure, the player
// goes to its error state through FailPreparation.
void PlayerController::PrepareGuarded(const std::string& what, const std::function<void()>& step)
{
    if (!Ordane::Gui::GuardSlot("The player", what.c_str(), step))
        FailPreparation(&PlayerController::PlaybackError);
}

// Marks the state as preparing, then takes one of three ways: a full rebuild, an in-place update
// of the effects, or just a restart of what was playing. A graph that cannot be built ends in
// FailPreparation.
void PlayerController::PrepareFile(const std::string& uid, bool resetPosition, bool forceRebuild)
{
    ControllerState before;
    bool wasPlaying;
    {
        const boost::lock_guard<boost::mutex> lock(m_mutex);
        before = m_state;
        // csPreparingToPlay counts as playing, so a second preparation that arrives before
        // playback has resumed does not lose the wish to play. From csPlaying the state becomes
        // csPreparingToPlay; from csError it becomes csPreparing.
        wasPlaying = before == csPreparingToPlay || before == csPlaying;
        m_state = wasPlaying ? csPreparingToPlay : csPreparing;
    }
    const TranscoderDataItemInfo item = m_source.GetItem(uid);
    if (item.GetUid().empty() || !item.GetSourceMetadata())
        return;
    // Thrown outside the try below, so it reaches the caller or PrepareGuarded instead of being
    // logged and dropped here.
    if (!item.GetPreset())
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Preset is not specified")));
    // Set before the build; if that fails, Clear empties it again after the error signal has gone
    // out.
    m_currentUid = uid;

    try {
        if (forceRebuild || NeedToRebuildPlaybackNet(item)) {
            try {
                InitializePlaybackNet(item);
            } catch (const Ordane::Core::IOException& error) {
                // This handler comes before the general one, so that an unreadable file is
                // announced by InputFileIOError and not by PlaybackError.
                LOG(ERROR) << boost::diagnostic_information(error);
                FailPreparation(&PlayerController::InputFileIOError);
                return;
            } catch (const std::exception& error) {
                LOG(ERROR) << boost::diagnostic_information(error);
                FailPreparation(&PlayerController::PlaybackError);
                return;
            }
            // A rebuilt graph has to be put back where the preview was. With m_lastPosition at
            // 5000, a preset change seeks to 5000, while SetFileForPlayback seeks to 0. The seek
            // comes before Start, so playback does not begin at another place first.
            const Ordane::avTime position = resetPosition ? 0 : m_lastPosition.load();
            m_control->SetPosition(position);
            HandlePosChange(position);
            if (wasPlaying)
                m_control->Start();
        } else if (m_effectsChanged && m_applyEffectsPin) {
            // Reached only when the streams still fit. Without an effects filter in the graph, as
            // for an item with sound only, there is nothing to update and the next branch decides.
            UpdateRunningEffects(item, before);
        } else if (wasPlaying) {
            // The graph stays as it is, but the state was moved to csPreparingToPlay above, so
            // playback has to be started again.
            m_control->Start();
        }
        if (m_stackedWidget) {
            m_stackedWidget->setCurrentIndex(VideoPage());
            m_stackedWidget->setVisible(true);
        }
        emit PlayingFileChanged(item.GetTitle());
    } catch (const std::exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
}

// Brings the item's pending effects into the existing graph. A PreviewOutputFilter takes effects,
// captions and watermark together; another kind of filter is initialised again with the item's
// effects entry alone.
void PlayerController::UpdateRunningEffects(const TranscoderDataItemInfo& item, ControllerState stateBefore)
{
    if (auto* const output = dynamic_cast<Ordane::Proc::PreviewOutputFilter*>(m_applyEffectsPin.get())) {
        output->UpdateItemEffects(item.GetVideoEffectList(), item.GetCaptionsSettings(), GetWatermarkPicture(item));
    } else {
        const Property* entry = Ordane::Frontdoor::FindEffectInList(item.GetVideoEffectList(),
                                                                    Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
        // An item without an entry gets an empty one instead of no call, so that effects just
        // removed also leave the filter.
        m_applyEffectsPin->Initialize(entry ? *entry : EmptyApplyEffects());
    }
    // Nothing seeks, stops or starts: a playing preview shows the change with its next frame, a still one at once.
    {
        // Undoes the marking made by PrepareFile, for instance csPlaying to csPreparingToPlay and
        // back to csPlaying. A state that has meanwhile become something else is newer and is left
        // alone.
        const boost::lock_guard<boost::mutex> lock(m_mutex);
        if (m_state == csPreparing || m_state == csPreparingToPlay)
            m_state = stateBefore;
    }
    if (stateBefore != csPlaying)
        m_control->RereadLastImageAndDisplay();
    // Cleared last: if a step above throws, the flag stays set and the next preparation tries the
    // update again.
    m_effectsChanged = false;
}

// The order matters. The error state comes first because Clear reads it to choose the page to
// show, and the signal goes out before Clear, while m_currentUid still names the failed item.
void PlayerController::FailPreparation(void (PlayerController::*signal)())
{
    SetState(csError);
    // Emitted unlocked: a receiver may ask for the state.
    emit(this->*signal)();
    Clear();
}

// One changed kind is enough. Presets and effects are not compared, so a caller that changed the
// preset has to force the rebuild itself.
bool PlayerController::NeedToRebuildPlaybackNet(const TranscoderDataItemInfo& item) const
{
    return !(KindUnchanged(m_videoStreamInfo, item.GetEnabledVideoStreams()) &&
             KindUnchanged(m_audioStreamInfo, item.GetEnabledAudioStreams()) &&
             KindUnchanged(m_subtitleStreamInfo, item.GetEnabledSubtitleStreams()));
}

// Takes the first enabled stream of each kind, adds the preview's effects to the copies and has
// the graph built from them. The copies stay in the members, where NeedToRebuildPlaybackNet later
// compares them with the item.
void PlayerController::InitializePlaybackNet(const TranscoderDataItemInfo& item)
{
    if (item.GetUid().empty())
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("item is empty")));
    const boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo> metadata = item.GetSourceMetadata();
    if (!metadata)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Metadata have not been obtained")));
    LOG(INFO) << "Initializing playback net for file: " << metadata->GetSourcePath();

    std::vector<boost::intrusive_ptr<StreamInfoBase>> streams;
    // Both flags are only ever raised further on, so they must not carry over from the previous
    // item.
    m_sourceHasVideo = false;
    m_outputHasVideo = false;
    m_audioStreamInfo = FirstCopy(item.GetEnabledAudioStreams());
    if (m_audioStreamInfo) {
        m_audioStreamInfo->AddEffect(PreviewResampleSettings());
        m_audioStreamInfo->AddEffect(Ordane::Proc::IFilterAudioFormatter::MakeDefaultSettings());
        streams.push_back(m_audioStreamInfo);
    }
    m_videoStreamInfo = FirstCopy(item.GetEnabledVideoStreams());
    if (m_videoStreamInfo) {
        // Raised whatever the preset holds: a source with video can be viewed as input even when
        // the preset has no video stream.
        m_sourceHasVideo = true;
        AddOutputVideoFilters(*m_videoStreamInfo, item);
        streams.push_back(m_videoStreamInfo);
    }
    // Kept out of the list, since subtitles skip the decoder, reordering and watermark passes and
    // are given to the graph builder alone.
    m_subtitleStreamInfo = FirstCopy(item.GetEnabledSubtitleStreams());

    try {
        BuildPlaybackNet(item, *metadata, streams);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Failed to  initialize playback net, reason: " << boost::diagnostic_information(error);
        // Passed on after logging, because PrepareFile chooses the signal by the exception's type.
        throw;
    }
}

void PlayerController::AddOutputVideoFilters(StreamInfoBase& video, const TranscoderDataItemInfo& item)
{
    const boost::intrusive_ptr<const Ordane::Conf::IPreset> preset = item.GetPreset();
    // m_outputHasVideo stays false here, so BuildPlaybackNet neither demands the resize and
    // effects filters nor offers an output view.
    if (!VideoAvailableInPreset(preset))
        return;
    try {
        video.AddEffect(GetVideoFrameRateSettingsFromPreset(preset));
        video.AddEffect(GetVideoResizeSettingsFromPreset(preset));
        // The pending effects, as a conversion of the item takes them.
        for (const Property& effect : item.GetVideoEffectList())
            video.AddEffect(effect);
        // Looked up in the stream's list, after the item's effects have been added. Without an
        // entry of this class BuildPlaybackNet would find no effects filter and throw, so an empty
        // one fills the gap.
        const Property* applied =
            Ordane::Frontdoor::FindEffectInList(video.GetEffectList(), Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
        if (!applied || applied->GetType() == Ordane::ptNone)
            video.AddEffect(EmptyApplyEffects());
    } catch (const Ordane::Conf::PresetException&) {
        LOG(WARNING) << "Resizer settings was not set in preset";
    }
    m_outputHasVideo = true;
}

// Runs the streams through the passes, generates the graph, collects its filters from the
// registrars and only then swaps the streams of the player core. An exception before the swap
// leaves the core's old streams attached until Clear detaches them.
void PlayerController::BuildPlaybackNet(const TranscoderDataItemInfo& item,
                                        const Ordane::Frontdoor::MediaSourceInfo& metadata,
                                        const std::vector<boost::intrusive_ptr<StreamInfoBase>>& streams)
{
    const std::vector<Property> globalEffects = PreviewGlobalEffects(item);
    Ordane::Frontdoor::GraphBuilder builder(globalEffects);
    Ordane::Frontdoor::AddDecoder addDecoder;
    Ordane::Frontdoor::ReorderingAndOptimizeEffectList reordering(globalEffects);
    Ordane::Frontdoor::WatermarkResizer watermarkResizer(item.GetPreset()->GetProperty());
    // The builder visits each stream last, so that it sees the effect list as the other passes
    // have left it.
    for (const boost::intrusive_ptr<StreamInfoBase>& stream : streams) {
        stream->Accept(addDecoder);
        stream->Accept(reordering);
        stream->Accept(watermarkResizer);
        stream->Accept(builder);
    }
    if (m_subtitleStreamInfo)
        m_subtitleStreamInfo->Accept(builder);
    builder.SetCaptions(item.GetCaptionsSettings());
    builder.SetWatermarkPicture(GetWatermarkPicture(item));
    builder.SetDeinterlaceMethod(DeinterlaceMethod(*m_settings));
    if (item.IsDVD())
        builder.SetSourceFiles(metadata.GetSourcePath(), GetDvdTitleFiles(item));

    const auto outputRegistrar = Ordane::Proc::PlaybackOutputPinRegistrarBaseImpl::Create();
    const auto intermediateRegistrar = PlaybackIntermediatePinRegistrar::Create();
    // The registrars are filled while the graph is generated; their getters are of use only after
    // this call.
    Ordane::Proc::Layerwork::Generate(Ordane::Core::Overseer::Instance().GetCodecFactory(), builder.GetMetaGraph(),
                                      outputRegistrar, intermediateRegistrar);
    // A null filter is normal when the output has no video, and an error otherwise.
    m_resizePin = intermediateRegistrar->GetResizeFilter();
    if (!m_resizePin && m_outputHasVideo)
        BOOST_THROW_EXCEPTION(
            Ordane::AddStack(std::logic_error("A resize filter has not been added to the playback net.")));
    m_applyEffectsPin = intermediateRegistrar->GetApplyEffectsFilter();
    if (!m_applyEffectsPin && m_outputHasVideo)
        BOOST_THROW_EXCEPTION(
            Ordane::AddStack(std::logic_error("An effects filter has not been added to the playback net.")));
    m_core->SetStreams(nullptr, nullptr);

    // Holds up to two views of the same graph: the picture as taken from the subtitle drawer or
    // the deinterlacer, and the finished output. Switching between them needs no rebuild.
    boost::intrusive_ptr<VideoSelector> selector = VideoSelector::Create();
    if (m_sourceHasVideo) {
        boost::intrusive_ptr<Ordane::Proc::IStreamVideo> input;
        if (m_subtitleStreamInfo)
            input = intermediateRegistrar->GetSubtitleDrawerFilter();
        else
            input = intermediateRegistrar->GetDeinterlaceFilter();
        selector->AddInputStream(InputMode, input);
        if (m_outputHasVideo)
            selector->AddInputStream(OutputMode, outputRegistrar->GetVideoStream());
    }
    m_panelSwitcher->SetSourceSignal(metadata.GetSourcePath(), metadata.GetDuration());
    m_mediaDuration = metadata.GetDuration();
    // For a source with sound only the core is given a null video stream, not a selector without
    // inputs.
    if (!m_sourceHasVideo)
        selector.reset();
    // Handed over while an input is selected: the player's adapter reads the description once, now.
    m_core->SetStreams(selector, outputRegistrar->GetAudioStream());
    m_videoSelector = selector;
    m_graphPresetId = item.GetPreset()->GetId();
    SetScreenboxModeInternal(m_viewMode, false);
}

// Detaches the graph and forgets the item. After a failure the widget stays visible on page 2; in
// other states it is hidden.
void PlayerController::Clear()
{
    m_panelSwitcher->OnFile(true);
    m_panelSwitcher->SetSourceSignal("", 0);
    m_core->SetStreams(nullptr, nullptr);
    // With no current item, effect and preset changes that arrive late match nothing and are
    // ignored.
    m_currentUid.clear();
    m_mediaDuration = 0;
    m_control->SetPosition(0);
    m_lastPosition = 0;
    if (m_stackedWidget) {
        if (GetStatus() == csError) {
            m_stackedWidget->setCurrentIndex(2);
            m_stackedWidget->setVisible(true);
        } else {
            m_stackedWidget->hide();
        }
    }
    m_resizePin.reset();
    // A null filter also keeps PrepareFile from taking its in-place branch on a graph that is
    // gone.
    m_applyEffectsPin.reset();
    m_videoSelector.reset();
    OnUserActivity();
    emit PlayingFileChanged("");
}
