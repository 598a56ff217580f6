/*
 * Stands between the effect panels and the transcoder model. Rotation and colour edits go into
 * pendingEffects, a per-item copy of the model's effect list, and captions wait in
 * pendingCaptions. Signals announce an edit at once, while Apply writes the copies to the model
 * and Cancel throws them away. Trim ranges skip this stage and are written directly. Calls without
 * an item id act on the playing item or on the editable part of the selection, so
 * ChangePlayingItem and ChangeSelectedItems decide what they reach.
 */
#include "Applications/Reelforge/Player/Effects/EffectController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glog/logging.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "Applications/Reelforge/Player/Effects/AppliedEffectsFilter.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::FindEffectInList;
using Ordane::Proc::IFilterApplyEffectsVideo;
using Ordane::Proc::IFilterCutController;

const std::string EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH = "watermark_filepath";
// The engine reads the flag under its own key: one text for both.
const std::string EffectController::EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT =
    Ordane::Proc::IFilterWatermark::KEEP_ASPECT;

namespace {

const char kOwner[] = "The effect controller";

// The source's duration; avTimeNone before the item is analysed, or when its media does not tell.
Ordane::avTime SourceDuration(const TranscoderDataItemInfo& item)
{
    const auto metadata = item.GetSourceMetadata();
    return metadata ? metadata->GetDuration() : Ordane::avTimeNone;
}

// Compared in whole seconds, truncated toward zero.
bool IsWholeSource(Ordane::avTime start, Ordane::avTime end, Ordane::avTime duration)
{
    // For a source of 10900000, a range from 400000 to 10100000 counts as whole, since both ends
    // agree at 0 and 10 seconds. A start of 1000000 makes it a cut.
    const Ordane::avTime second = 1000000;
    return start / second == 0 && end / second == duration / second;
}

// An item takes video effects when it converts a video stream into a video stream.
bool IsEditable(const TranscoderDataItemInfo& item)
{
    // The preset may be null, so it is tested before its stream indices are asked for; an item
    // without one is not editable.
    const auto preset = item.GetPreset();
    return !item.GetEnabledVideoStreams().empty() && preset &&
           !preset->GetStreamIndices(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO).empty();
}

// Calls back with each effect and its class id, in array order, when the entry is an apply-effects entry.
void ForEachAppliedEffect(const Property& entry,
                          const std::function<void(const std::string& classId, const Property&)>& call)
{
    if (entry.GetName() != IFilterApplyEffectsVideo::CLASS_ID)
        return;
    // The references handed to the callback point into entry. SelectItems relies on this when it
    // keeps a pointer after the loop has ended.
    const Property& applied = entry[IFilterApplyEffectsVideo::EFFECTS];
    for (std::size_t i = 0; i < applied.Count(); ++i)
        call(applied[i][Ordane::Conf::IPreset::KEY_CLASS_ID].GetString(), applied[i]);
}

// Only the effects of that class id.
void ForEachAppliedEffect(const Property& entry, const std::string& classId,
                          const std::function<void(const Property&)>& call)
{
    ForEachAppliedEffect(entry, [&](const std::string& effectClassId, const Property& effect) {
        if (effectClassId == classId)
            call(effect);
    });
}

void SetEnabled(QAction* action, bool enabled)
{
    // The actions arrive one by one through setters, so an edit may come before its action is set;
    // a missing one is passed over.
    if (action)
        action->setEnabled(enabled);
}

} // namespace

// Triggers the checked tool action as a click would, so that its handlers run, then leaves it
// unchecked. Its enabled state is put back at the end.
void EffectController::CloseEffectPage(QAction* checked)
{
    // A disabled action ignores even an explicit trigger, and the selection may just have disabled it.
    const bool enabled = checked->isEnabled();
    checked->setEnabled(true);
    checked->activate(QAction::Trigger);
    // In an exclusive group Qt leaves the checked action checked when it is triggered, so it is
    // unchecked explicitly.
    checked->setChecked(false);
    checked->setEnabled(enabled);
}

EffectController::EffectController(TranscoderModel& model)
    : QObject(nullptr)
    , model(model)
{
    // Registration lets both types travel as arguments of queued signals, which Qt looks up by the
    // registered names.
    qRegisterMetaType<std::list<std::string>>("std::list<std::string>");
    qRegisterMetaType<Property>("Ordane::Core::Property");
}

EffectController::~EffectController() = default;

TranscoderDataItemInfo EffectController::GetItem(const std::string& uid) const
{
    // A caller sees edits that are not applied yet. Methods here that need the stored effects ask
    // model.GetItem instead.
    return ReplaceEffects(model.GetItem(uid));
}

std::size_t EffectController::GetItemCount() const
{
    return model.GetItemCount();
}

TranscoderDataItemInfo EffectController::ReplaceEffects(const TranscoderDataItemInfo& item) const
{
    const auto pending = pendingEffects.find(item.GetUid());
    if (pending == pendingEffects.end())
        return item;

    class TranscoderDataItemInfoWithReplacedEffects : public TranscoderDataItemInfo {
    public:
        explicit TranscoderDataItemInfoWithReplacedEffects(const TranscoderDataItemInfo& item)
            : TranscoderDataItemInfo(item)
        {
        }
        std::vector<Property> GetVideoEffectList() const override { return effects; }

        std::vector<Property> effects;
    };
    // The cast to the interface in the return below matters: passing this object as it is would
    // choose the plain copy constructor, which does not call the overridden getter.
    TranscoderDataItemInfoWithReplacedEffects replaced(item);
    replaced.effects = pending->second;
    // Built through the getters, so the copy answers the replaced list.
    return TranscoderDataItemInfo(static_cast<const ITranscoderDataItemInfo&>(replaced));
}

void EffectController::SetRotateAction(QAction* action)
{
    // The four tool actions serve as identities too: ResetEffectOf and Cancel compare them with
    // the checked action to learn which effect is meant.
    rotateAction = action;
}

void EffectController::SetCaptionsAction(QAction* action)
{
    captionsAction = action;
}

void EffectController::SetWatermarkAction(QAction* action)
{
    watermarkAction = action;
}

void EffectController::SetAdjustVideoAction(QAction* action)
{
    adjustVideoAction = action;
}

void EffectController::SetResetAction(QAction* action)
{
    resetAction = action;
    Ordane::Gui::ConnectChecked(action, SIGNAL(triggered()), this, SLOT(ResetEffect()));
}

void EffectController::SetCancelAction(QAction* action)
{
    cancelAction = action;
    Ordane::Gui::ConnectChecked(action, SIGNAL(triggered()), this, SLOT(CancelEffect()));
}

void EffectController::SetApplyAction(QAction* action)
{
    applyAction = action;
    // OpenPendingEffects and StorePendingCaptions enable the action again once there is an edit to
    // apply.
    if (pendingEffects.empty())
        action->setEnabled(false);
    Ordane::Gui::ConnectChecked(action, SIGNAL(triggered()), this, SLOT(ApplyEffect()));
}

// Hands out the item's pending list, copying the model's stored list on first use; a list already
// open is returned with its edits. Null means an empty or unknown uid. The pointer stays good
// while other items are added, but not past Apply, Cancel or a change of selection, which destroy
// the entry.
std::vector<Property>* EffectController::OpenPendingEffects(const std::string& itemUid)
{
    if (itemUid.empty())
        return nullptr;
    const TranscoderDataItemInfo item = model.GetItem(itemUid);
    if (item.GetUid().empty())
        return nullptr;
    auto pending = pendingEffects.find(itemUid);
    if (pending == pendingEffects.end()) {
        pending = pendingEffects.emplace(itemUid, item.GetVideoEffectList()).first;
        SetEnabled(applyAction, true);
    }
    return &pending->second;
}

void EffectController::StorePendingCaptions(const std::string& itemUid, const Property& settings)
{
    pendingCaptions[itemUid] = settings;
    SetEnabled(applyAction, true);
}

void EffectController::WriteVideoEffects(const std::string& itemUid, const std::vector<Property>& effects)
{
    // The old list goes first and the effects are added in order, so the stored order follows the
    // pending one. An empty list just clears the item.
    model.RemoveAllVideoEffectsFromItem(itemUid);
    for (const Property& effect : effects)
        model.AddVideoEffectForItem(itemUid, effect);
}

// Runs the step through GuardSlot and takes false as failure. Only a change the user asked for
// raises the alert; a failed notification, such as a selection change, shows none. Callers capture
// locals by reference, so the step must not be kept for later.
void EffectController::Guarded(const char* what, bool userActed, const std::function<void()>& step)
{
    if (!Ordane::Gui::GuardSlot(kOwner, what, step) && userActed)
        Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(), tr("The effect could not be changed."),
                                    QMessageBox::Ok, QApplication::activeWindow());
}

void EffectController::ResetEffect()
{
    Guarded("reset the effect", true, [this] { Reset(); });
}

void EffectController::ApplyEffect()
{
    Guarded("apply the effects", true, [this] { Apply(); });
}

void EffectController::CancelEffect()
{
    Guarded("cancel the effects", true, [this] { Cancel(); });
}

void EffectController::ChangePlayingItem(const std::string& itemUid)
{
    Guarded("announce the playing item", false, [&] { AnnouncePlayingItem(itemUid); });
}

void EffectController::ChangeSelectedItems(const std::list<std::string>& itemUids)
{
    Guarded("follow the selection", false, [&] { SelectItems(itemUids); });
}

void EffectController::UpdateAvailableEffectsForItem(const std::string& itemUid)
{
    // The tools depend on the selected items alone, so news of another item needs no new reading.
    if (std::find(selectedItemUids.begin(), selectedItemUids.end(), itemUid) == selectedItemUids.end())
        return;
    // The selection is read again from a copy: the call replaces it.
    const std::list<std::string> selection = selectedItemUids;
    ChangeSelectedItems(selection);
}

void EffectController::ChangeTranscodingRange(const std::string& itemUid, Ordane::avTime start, Ordane::avTime end)
{
    Guarded("change the trim range", true, [&] { WriteTranscodingRange(itemUid, start, end); });
}

void EffectController::ChangeTranscodingRange(Ordane::avTime s, Ordane::avTime e)
{
    // Copied because the signals sent on the way may change playingItemUid while the call still
    // uses the id.
    const std::string itemUid = playingItemUid;
    ChangeTranscodingRange(itemUid, s, e);
}

void EffectController::Apply()
{
    // The pending lists are cleared only after the writes, so a write that throws leaves the edits
    // pending for another try.
    for (const auto& pending : pendingEffects)
        WriteVideoEffects(pending.first, pending.second);
    for (const auto& captions : pendingCaptions)
        model.SetCaptionsSettingsForItem(captions.first, captions.second);
    // Captions stay pending: every later Apply writes them again.
    pendingEffects.clear();
    watermarkWrites.clear();
    // A receiver that calls GetItem now gets the stored list, which already holds the applied
    // effects.
    emit AllEffectsApplied();
    SetEnabled(applyAction, false);
}

void EffectController::Cancel()
{
    SetEnabled(applyAction, false);
    TakeBackWatermarkWrites();
    // The ids are collected first because the signals go out after the clearing: a receiver that
    // calls GetItem then gets the stored effects again.
    std::vector<std::string> cancelled;
    for (const auto& pending : pendingEffects)
        cancelled.push_back(pending.first);
    pendingEffects.clear();
    for (const std::string& uid : cancelled)
        emit VisibleChangesApplied(uid, false);
    pendingCaptions.clear();

    QAction* const checked = effectActionGroup ? effectActionGroup->checkedAction() : nullptr;
    if (!checked)
        return;
    // While the colour page is open, each cancelled item is reported with an empty Property, which
    // the panel draws as neutral values.
    if (checked == adjustVideoAction) {
        for (const std::string& uid : cancelled)
            emit AdjustVideoSettingsChanged(uid, Property(""));
    }
    CloseEffectPage(checked);
}

// Resets the effect of the checked tool alone and then applies, so everything else that is pending
// reaches the model too. With no tool checked it amounts to an Apply.
void EffectController::Reset()
{
    for (const QAction* action : {rotateAction, captionsAction, watermarkAction, adjustVideoAction}) {
        if (action && action->isChecked()) {
            ResetEffectOf(action);
            break;
        }
    }
    ApplyEffect();
}

void EffectController::ResetEffectOf(const QAction* action)
{
    if (!action)
        return;
    if (action == rotateAction) {
        // An angle of 0 is a multiple of 360, so each selected item loses its last rotation
        // instead of storing a turn by 0.
        ChangeRotateSettings(0, false, false);
    } else if (action == captionsAction) {
        RemoveCaptionsSettings();
    } else if (action == watermarkAction) {
        ChangeWatermarkSettings(100, std::string(), false);
    } else if (action == adjustVideoAction) {
        const std::list<std::string> uids = selectedEditableUids;
        for (const std::string& uid : uids)
            ChangeAdjustVideoSettings(uid, 0, 0, 0, 0);
    }
}

// Sends the panels the state of the item now playing: its trim range, its stored rotation and
// watermark, then its captions. The id is announced even when it is empty or unknown, but nothing
// follows it then.
void EffectController::AnnouncePlayingItem(const std::string& itemUid)
{
    playingItemUid = itemUid;
    emit PlayingItemChanged(playingItemUid);
    if (itemUid.empty())
        return;
    const TranscoderDataItemInfo item = model.GetItem(itemUid);
    if (item.GetUid().empty())
        return;

    const std::vector<Property> globalEffects = item.GetGlobalEffectList();
    if (const Property* cut = FindEffectInList(globalEffects, IFilterCutController::CLASS_ID)) {
        // Child 1 of the cut entry is the interval, the same place that WriteTranscodingRange
        // updates.
        const Property& interval = (*cut)[1];
        emit TranscodingRangeChanged(interval[IFilterCutController::START_TIME].GetInt64(),
                                     interval[IFilterCutController::END_TIME].GetInt64());
    } else {
        // Before the analysis, or for media that does not tell, the panels are given an empty range.
        const Ordane::avTime duration = SourceDuration(item);
        const Ordane::avTime end = duration == Ordane::avTimeNone ? 0 : duration;
        emit TranscodingRangeChanged(0, end);
        emit TranscodingRangeChanged(itemUid, 0, end);
    }

    const std::vector<Property> effects = item.GetVideoEffectList();
    for (const Property& entry : effects) {
        // The angle is reported as absolute. Whether the turn fits the frame is told by the
        // presence of the output width child.
        ForEachAppliedEffect(entry, Ordane::Proc::IRotate::CLASS_ID, [this](const Property& rotate) {
            emit RotateSettingsChanged(static_cast<int>(rotate[Ordane::Proc::IRotate::ANGLE].GetInt64()), false,
                                       rotate.ChildExists(Ordane::Proc::IRotate::OUTPUT_WIDTH_EXPR));
        });
        if (Ordane::Proc::IFilterWatermark::IsWatermark(entry)) {
            // Alpha, file path and aspect flag come from the merge settings of the first merged
            // input.
            const Property& settings =
                entry[Ordane::Conf::ITranscodingMetaGraph::MERGE_WITH][0]
                     [Ordane::Conf::ITranscodingMetaGraph::MERGE_SETTINGS];
            emit WatermarkSettingsChanged(static_cast<int>(settings[Ordane::Proc::IBlend::BLENDING_ALPHA].GetInt64()),
                                          settings[EFFECT_CONTROLLER_WATERMARK_FILEPATH].GetString(),
                                          settings[EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT].GetBool());
        }
    }

    // The generator serves as a reader here: it turns the settings Property into colours, font and
    // text. Captions not yet applied win over the stored ones.
    CaptionsGenerator captions;
    const auto pending = pendingCaptions.find(itemUid);
    captions.Initialize(pending != pendingCaptions.end() ? pending->second : item.GetCaptionsSettings());
    emit CaptionsSettingsChanged(captions.textColor, captions.outlineColor, captions.font, captions.text);
}

// Works in two phases: it reads the model into locals, then changes the members and emits. A model
// call that throws in the first phase leaves the old selection whole, and receivers of the signals
// find the new one complete.
void EffectController::SelectItems(const std::list<std::string>& itemUids)
{
    std::list<std::string> editable;
    std::map<std::string, std::vector<Property>> kept;
    // The last colour balance of each editable item that has one, from the model's stored list.
    std::vector<std::pair<std::string, Property>> balances;
    for (const std::string& uid : itemUids) {
        const TranscoderDataItemInfo item = model.GetItem(uid);
        if (item.GetUid().empty())
            continue;
        // Pending edits survive for items that are still selected, editable or not. Those of items
        // leaving the selection are dropped without being applied.
        const auto pending = pendingEffects.find(uid);
        if (pending != pendingEffects.end())
            kept.insert(*pending);
        // The second test removes duplicates: a selection of a, b, a gives the editable list a, b,
        // so that an edit reaches a once.
        if (!IsEditable(item) || std::find(editable.begin(), editable.end(), uid) != editable.end())
            continue;
        editable.push_back(uid);
        const std::vector<Property> effects = item.GetVideoEffectList();
        const Property* entry = FindEffectInList(effects, IFilterApplyEffectsVideo::CLASS_ID);
        // Each hit overwrites the pointer, so the last balance stays. It aims into effects and
        // must be copied out before that list goes out of scope.
        const Property* balance = nullptr;
        if (entry) {
            ForEachAppliedEffect(*entry, Ordane::Proc::IEffectColorBalance::CLASS_ID,
                                 [&balance](const Property& effect) { balance = &effect; });
        }
        if (balance)
            balances.emplace_back(uid, *balance);
    }
    std::vector<std::string> dropped;
    for (const auto& pending : pendingEffects) {
        if (!kept.count(pending.first))
            dropped.push_back(pending.first);
    }

    // The selection is kept as given, including items that are not editable, so that
    // UpdateAvailableEffectsForItem can find one that has since become editable. Edits go by
    // selectedEditableUids.
    selectedItemUids = itemUids;
    selectedEditableUids = editable;
    // Swapped before the signals, so that GetItem already answers the stored effects of the
    // dropped items.
    pendingEffects.swap(kept);
    for (const std::string& uid : dropped) {
        emit VisibleChangesApplied(uid, false);
        emit AdjustVideoSettingsChanged(uid, Property(""));
    }
    const bool someEditable = !selectedEditableUids.empty();
    for (QAction* action : {rotateAction, captionsAction, watermarkAction, adjustVideoAction})
        SetEnabled(action, someEditable);
    // The signal carries its own copy, because a receiver may start another selection change that
    // replaces the member during delivery.
    emit SelectedItemsChanged(std::list<std::string>(selectedEditableUids));
    QAction* const checked = effectActionGroup ? effectActionGroup->checkedAction() : nullptr;
    if (!someEditable && checked)
        CloseEffectPage(checked);
    // Sent after the reports for dropped items and the new selection, so the colour sliders end on
    // the last balance listed here.
    for (const auto& balance : balances)
        emit AdjustVideoSettingsChanged(balance.first, balance.second);
}

// Announces the range before asking the model, so the panels follow even an item whose duration is
// unknown; only the storing needs the duration.
void EffectController::WriteTranscodingRange(const std::string& itemUid, Ordane::avTime start, Ordane::avTime end)
{
    if (itemUid.empty())
        return;
    emit TranscodingRangeChanged(itemUid, start, end);
    if (itemUid == playingItemUid)
        emit TranscodingRangeChanged(start, end);
    const TranscoderDataItemInfo item = model.GetItem(itemUid);
    if (item.GetUid().empty())
        return;
    // Without a duration nothing tells a cut from the whole source: the item keeps what it has.
    const Ordane::avTime duration = SourceDuration(item);
    if (duration == Ordane::avTimeNone)
        return;

    const bool whole = IsWholeSource(start, end, duration);
    const std::vector<Property> globalEffects = item.GetGlobalEffectList();
    const Property* cut = FindEffectInList(globalEffects, IFilterCutController::CLASS_ID);
    // No cut and the whole range changes nothing; no cut and a part adds one; a cut and a part
    // rewrites it; a cut and the whole range removes it. For a 60 second source, 10 to 60 is
    // stored as a cut, and moving the start back to 0 deletes it.
    if (!cut) {
        if (whole)
            return;
        Property entry = IFilterCutController::MakeEmptySettings();
        IFilterCutController::AddInterval(entry, IFilterCutController::MakeInterval(start, end, false));
        model.AddGlobalEffectForItem(itemUid, entry);
    } else if (!whole) {
        Property entry = *cut;
        // Only start and end change; whatever else the entry holds is carried over by the copy.
        Property& interval = entry.GetChild(1);
        interval.SetChildT<long long>(IFilterCutController::START_TIME, start);
        interval.SetChildT<long long>(IFilterCutController::END_TIME, end);
        model.UpdateGlobalEffectForItem(itemUid, entry);
    } else {
        model.RemoveGlobalEffectFromItem(itemUid, IFilterCutController::CLASS_ID);
    }
}

// Null stands for an empty or unknown uid and for an item with nothing to list, so the caller must
// test the result. The menu belongs to the caller.
std::unique_ptr<QMenu> EffectController::BuildEffectMenu(const std::string& itemUid)
{
    if (itemUid.empty())
        return nullptr;
    const TranscoderDataItemInfo item = model.GetItem(itemUid);
    if (item.GetUid().empty())
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setProperty("styleTag", QStringLiteral("effectsMenu"));
    // The stored list: the menu resets what the model holds, whatever is pending.
    const std::vector<Property> effects = item.GetVideoEffectList();
    for (const Property& entry : effects) {
        ForEachAppliedEffect(entry, [&](const std::string& classId, const Property&) {
            if (classId == Ordane::Proc::IRotate::CLASS_ID)
                AddMenuRow(*menu, rotateAction, tr("Rotate"), QStringLiteral("rotate"));
            else if (classId == Ordane::Proc::IEffectColorBalance::CLASS_ID)
                AddMenuRow(*menu, adjustVideoAction, tr("Adjust video"), QStringLiteral("adjust"));
        });
        if (Ordane::Proc::IFilterWatermark::IsWatermark(entry))
            AddMenuRow(*menu, watermarkAction, tr("Watermark"), QStringLiteral("watermark"));
    }
    CaptionsGenerator captions;
    captions.Initialize(item.GetCaptionsSettings());
    // Captions count as present only when they have text; a colour or font alone adds no row.
    if (!captions.text.isEmpty())
        AddMenuRow(*menu, captionsAction, tr("Captions"), QStringLiteral("captions"));
    if (menu->actions().isEmpty())
        return nullptr;
    return menu;
}

namespace {

// Toward zero, held inside the int range: a gesture's degrees may be anything the device reports.
int Truncated(double degrees)
{
    // 359.9 gives 359, -0.5 gives 0 and 1e12 gives 2147483647. The clamp must come before the
    // cast, since converting a double outside the int range is undefined. It does not stop NaN, so
    // callers reject that first.
    const double whole = std::trunc(degrees);
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The quarter turn a gesture ending at a (0..359 degrees) snaps to.
double SnappedAngle(int a)
{
    // 44 snaps to 0 and 45 to 90. From 315 on the target is 360 and not 0, so that an animation
    // from 350 goes forward by 10 degrees instead of back by 350.
    return a < 45 ? 0.0 : a < 135 ? 90.0 : a < 225 ? 180.0 : a < 315 ? 270.0 : 360.0;
}

} // namespace

// Edits the pending copy only. A relative angle is added to that of the last rotation, or taken as
// it is when there is none, and a multiple of 360 removes the rotation. With 270 pending, a
// relative 90 gives 360 and the effect goes, while a relative -90 gives 180.
void EffectController::ChangeRotateSettings(const std::string& itemUid, int angle, bool isRelative, bool fitToFrame)
{
    Guarded("rotate the video", true, [&] {
        std::vector<Property>* const pending = OpenPendingEffects(itemUid);
        if (!pending)
            return;
        AppliedEffectsFilter filter(*pending);
        int newAngle = angle;
        if (Property* rotate = filter.Last(Ordane::Proc::IRotate::CLASS_ID)) {
            if (isRelative)
                newAngle = static_cast<int>((*rotate)[Ordane::Proc::IRotate::ANGLE].GetInt64() + angle);
            if (newAngle % 360 == 0) {
                filter.RemoveLast(Ordane::Proc::IRotate::CLASS_ID);
                // The entry goes with its last effect: an item turned back is as it was.
                if (filter.HasEffects())
                    filter.WriteTo(*pending);
                else
                    AppliedEffectsFilter::RemoveFrom(*pending);
            } else {
                // The pointer aims into the filter's copy, so the new angle reaches the pending
                // list only through WriteTo.
                Ordane::Proc::IRotate::SetAngle(*rotate, newAngle, fitToFrame);
                filter.WriteTo(*pending);
            }
        } else if (angle % 360 != 0) {
            filter.Add(Ordane::Proc::IRotate::MakeSettings(angle, fitToFrame));
            filter.WriteTo(*pending);
        }
        // Both signals go out whichever branch ran, even when a zero turn found nothing to remove.
        emit RotateSettingsChanged(itemUid, newAngle, isRelative, fitToFrame);
        emit VisibleChangesApplied(itemUid, false);
    });
}

void EffectController::ChangeRotateSettings(int angle, bool isRelative, bool preserveFrame)
{
    // A copy: a receiver of the signals may change the selection.
    const std::list<std::string> uids = selectedEditableUids;
    for (const std::string& uid : uids)
        ChangeRotateSettings(uid, angle, isRelative, preserveFrame);
    // One signal without an item id follows those of the items; it carries the angle as given, not
    // an item's sum.
    emit RotateSettingsChanged(angle, isRelative, preserveFrame);
}

void EffectController::RotateGesture(const Ordane::Gui::Gesture::Rotate& gesture)
{
    // A NaN would pass through the clamp in Truncated and reach the cast to int.
    if (!std::isfinite(gesture.angle)) {
        LOG(WARNING) << "A rotate gesture without a finite angle is ignored.";
        return;
    }
    if (gesture.begin) {
        // All pending edits are dropped and an open tool page is closed, so the gesture starts
        // from the stored effects.
        CancelEffect();
        Guarded("begin the rotate gesture", false, [this] {
            // Zeroed before the early returns, so that an item without a rotation starts at 0. The
            // snap animation of an earlier gesture is stopped, or its steps would go on turning
            // the video against the new one.
            gestureStartAngle = 0.0;
            rotateGestureAnimation.stop();
            if (playingItemUid.empty())
                return;
            const TranscoderDataItemInfo item = model.GetItem(playingItemUid);
            if (item.GetUid().empty())
                return;
            // Opened without Apply: the gesture applies itself when it has snapped.
            std::vector<Property>& pending = pendingEffects[playingItemUid] = item.GetVideoEffectList();
            AppliedEffectsFilter filter(pending);
            if (const Property* rotate = filter.Last(Ordane::Proc::IRotate::CLASS_ID))
                gestureStartAngle = static_cast<double>((*rotate)[Ordane::Proc::IRotate::ANGLE].GetInt64());
        });
        // An end without updates snaps the item's own turn, not what the gesture before left.
        currentRotateGestureAngle = gestureStartAngle;
    }
    if (!gesture.begin && !gesture.end) {
        // Converts radians to degrees and flips the sign, at about -57.3 degrees per radian: a
        // gesture angle of -0.7854 from a start of 90 gives about 135. Each update is measured
        // from the start angle, so rounding does not build up.
        currentRotateGestureAngle = gesture.angle * (-360.0) * 0.5 / 3.1416 + gestureStartAngle;
        ChangeRotateSettings(playingItemUid, Truncated(currentRotateGestureAngle), false, false);
    }
    // Without an item in the player there is nothing to snap.
    if (gesture.end && !playingItemUid.empty()) {
        // Folds the angle into 0..359, as SnappedAngle expects. In C++ -30 % 360 stays -30, which
        // becomes 330; 725 becomes 5.
        int a = Truncated(currentRotateGestureAngle) % 360;
        if (a < 0)
            a += 360;
        ChangeRotateSettings(playingItemUid, a, false, false);
        // The snap runs for half a second through the angle property. Released at 100, the video
        // turns from 100.01 back to 90; an end value of 360 removes the rotation.
        rotateGestureAnimation.setTargetObject(this);
        rotateGestureAnimation.setPropertyName("currentRotateGestureAngle");
        rotateGestureAnimation.setDuration(500);
        // The offset keeps the first step off a quarter turn. At a = 90 it starts with 90.01,
        // which in thousandths is no multiple of 90000, so the effects are not applied before the
        // snap has run.
        rotateGestureAnimation.setStartValue(a + 0.01);
        rotateGestureAnimation.setEndValue(SnappedAngle(a));
        rotateGestureAnimation.start();
    }
}

void EffectController::SetCurrentRotateGestureAngle(double angle)
{
    if (!std::isfinite(angle)) {
        LOG(WARNING) << "A rotate gesture angle that is not finite is ignored.";
        return;
    }
    currentRotateGestureAngle = angle;
    // The test below works in thousandths of a degree: 180.0 gives 180000 and 180.0004 truncates
    // to the same, both multiples of 90000, while 180.01 does not pass.
    ChangeRotateSettings(playingItemUid, Truncated(angle), false, false);
    // The animation's last step lands on a quarter turn exactly; so may a step close to one.
    if (Truncated(angle * 1000.0) % 90000 == 0)
        ApplyEffect();
}

void EffectController::ChangeAdjustVideoSettings(int brightness, int contrast, int hue, int saturation)
{
    // A copy: a receiver of the signals may change the selection.
    const std::list<std::string> uids = selectedEditableUids;
    // Each item receives the same absolute values, so differences between the selected items are
    // overwritten.
    for (const std::string& uid : uids)
        ChangeAdjustVideoSettings(uid, brightness, contrast, hue, saturation);
}

// Changes the last colour balance in the pending copy, adds one when there is none, or removes it
// for neutral values, then reports the outcome. Neutral values for an item without a balance store
// nothing but are still reported.
void EffectController::ChangeAdjustVideoSettings(const std::string& itemUid, int brightness, int contrast, int hue,
                                                 int saturation)
{
    using Ordane::Proc::IEffectColorBalance;
    Guarded("adjust the colours", true, [&] {
        std::vector<Property>* const pending = OpenPendingEffects(itemUid);
        if (!pending)
            return;
        // One value off its default is enough to keep the effect, with the other three stored at
        // their defaults.
        const bool neutral = brightness == IEffectColorBalance::DEFAULT_BRIGHTNESS &&
                             contrast == IEffectColorBalance::DEFAULT_CONTRAST &&
                             hue == IEffectColorBalance::DEFAULT_HUE &&
                             saturation == IEffectColorBalance::DEFAULT_SATURATION;
        AppliedEffectsFilter filter(*pending);
        // Left empty for neutral values, which the panel recognises through IsEmptyEffect and
        // shows as the defaults.
        Property reported("");
        if (Property* balance = filter.Last(IEffectColorBalance::CLASS_ID)) {
            // The entry stays, even without effects.
            if (neutral) {
                filter.RemoveLast(IEffectColorBalance::CLASS_ID);
            } else {
                IEffectColorBalance::SetValues(*balance, brightness, contrast, hue, saturation);
                reported = *balance;
            }
            filter.WriteTo(*pending);
        } else if (!neutral) {
            const Property balance = IEffectColorBalance::MakeSettings(brightness, contrast, hue, saturation);
            // A new effect is reported by its values alone.
            reported = balance;
            // Only the reported copy loses its class id. The one added to the filter keeps it, or
            // LastIndex could not find it at the next edit.
            reported.RemoveChild(Ordane::Conf::IPreset::KEY_CLASS_ID);
            filter.Add(balance);
            filter.WriteTo(*pending);
        }
        // Emitted after the write, so that a receiver calling GetItem already gets the new values.
        emit VisibleChangesApplied(itemUid, false);
        emit AdjustVideoSettingsChanged(itemUid, reported);
    });
}
