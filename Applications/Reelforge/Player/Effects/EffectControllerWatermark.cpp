/*
 * Gives items a watermark, changes it or removes it, and can put the model back as it was. An edit
 * reads the item's present entry, turns a newly picked picture into a stream, and only then writes
 * to the pending effect list and the model, reporting by signals at the end. Some writes reach the
 * model before the pending list is applied, so watermarkWrites keeps for an item what it had
 * before. TakeBackWatermarkWrites restores the model from those records.
 */
#include "Applications/Reelforge/Player/Effects/EffectController.h"

#include <list>
#include <stdexcept>

#include <QApplication>
#include <QMessageBox>

#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/IsSingleDecodablePicture.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Keystone/Uuid.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/IFilterVideoMixer.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"

using Ordane::Conf::ITranscodingMetaGraph;
using Ordane::Core::Property;
using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Frontdoor::StreamInfoBase;
using Ordane::Proc::IFilterWatermark;

namespace {

// Where an item's watermark lies and what it shows; a new watermark's place when the item has none.
struct WatermarkPlace {
    std::string path;
    // With these defaults a new watermark covers 0.1 to 0.9 of each direction, since 0.1 + 0.8 =
    // 0.9, which leaves the same margin on both sides.
    double x = 0.1;
    double y = 0.1;
    double width = 0.8;
    double height = 0.8;
    long long slaveIndex = 0;
};

// A null entry gives the defaults and an empty path; EditWatermark relies on that empty path to
// know there is no picture to remove or compare with.
WatermarkPlace ReadPlace(const Property* entry)
{
    WatermarkPlace place;
    if (!entry)
        return place;
    // Only the first merged stream is read; MakeEntry adds just one.
    const Property& slave = (*entry)[ITranscodingMetaGraph::MERGE_WITH][0];
    const Property& merge = slave[ITranscodingMetaGraph::MERGE_SETTINGS];
    place.path = merge[EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH].GetString();
    place.x = merge[IFilterWatermark::SLAVE_RELATIVE_X].GetDouble();
    place.y = merge[IFilterWatermark::SLAVE_RELATIVE_Y].GetDouble();
    place.width = merge[IFilterWatermark::SLAVE_RELATIVE_WIDTH].GetDouble();
    place.height = merge[IFilterWatermark::SLAVE_RELATIVE_HEIGHT].GetDouble();
    // The same key serves on two levels: in the entry it is the list of merged streams, inside a
    // list element it is that stream's index.
    place.slaveIndex = slave[ITranscodingMetaGraph::MERGE_WITH].GetInt64();
    return place;
}

// Builds the whole entry afresh. Position, size and stream index come from the old place, so a new
// picture or transparency leaves the watermark where it was; place.path is not used, filename
// replaces it.
Property MakeEntry(const WatermarkPlace& place, int transparency, const std::string& filename, bool keepAspect)
{
    Property entry = IFilterWatermark::MakeSettings();
    Property merge =
        IFilterWatermark::MakeCombiningSettings(place.x, place.y, place.width, place.height, transparency);
    // ReadPlace reads this path back at the next edit, to tell a new picture from a mere change of
    // transparency.
    merge.SetChildT<std::string>(EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH, filename);
    merge.SetChildT<bool>(EffectController::EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT, keepAspect);
    ITranscodingMetaGraph::AddSlaveStreamIndex(entry, merge, place.slaveIndex);
    return entry;
}

// A stream of its own, with an id of its own, for each item.
boost::intrusive_ptr<StreamInfoBase> MakeWatermarkStream(const std::string& path)
{
    const auto source = MediaSourceInfo::Create(path, Property(""));
    // The conversion reads the picture as a single image: a source that is none, or whose picture does not decode, is
    // refused here, where the user picked it, rather than failing the conversion later.
    if (!Ordane::Frontdoor::IsSingleDecodablePicture(*source))
        throw std::invalid_argument("\"" + path + "\" holds no picture (format \"" + source->GetFormatId() + "\")");
    auto stream = source->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty);
    if (!stream)
        throw std::invalid_argument("\"" + path + "\" gives no picture stream");
    stream->SetId(Ordane::Core::GenerateStringUuid());
    return stream;
}

} // namespace

// Edits one item, selected or not, and sends only the reports that carry its id, not the one for
// the whole selection.
void EffectController::ChangeWatermarkSettings(const std::string& itemUid, int transparency,
                                               const std::string& filename, bool keepAspectRatio)
{
    Guarded("change the watermark", true, [&] { EditWatermark(itemUid, transparency, filename, keepAspectRatio); });
}

void EffectController::ChangeWatermarkSettings(int transparency, const std::string& filename, bool keepAspectRatio)
{
    Guarded("change the watermark", true, [&] {
        // A copy, because the edits emit signals, and a slot that changes the selection must not
        // disturb the loop.
        const std::list<std::string> uids = selectedEditableUids;
        for (const std::string& uid : uids) {
            // The first refusal comes before any write: the panel keeps what it showed.
            if (!EditWatermark(uid, transparency, filename, keepAspectRatio))
                return;
        }
        emit WatermarkSettingsChanged(transparency, filename, keepAspectRatio);
    });
}

// False means only that the picture was refused. An empty or unknown id returns true, so the loop
// over the selection goes on to the next item.
bool EffectController::EditWatermark(const std::string& itemUid, int transparency, const std::string& filename,
                                     bool keepAspectRatio)
{
    if (itemUid.empty())
        return true;
    const TranscoderDataItemInfo item = model.GetItem(itemUid);
    if (item.GetUid().empty())
        return true;
    const auto pending = pendingEffects.find(itemUid);
    // Pending edits win over the model's list. This is a copy and old points into it, so old still
    // describes the state before the edit once the pending list has changed.
    const std::vector<Property> effects = pending != pendingEffects.end() ? pending->second : item.GetVideoEffectList();
    const Property* old = IFilterWatermark::FindInList(effects);
    const WatermarkPlace place = ReadPlace(old);

    boost::intrusive_ptr<StreamInfoBase> stream;
    // With an unchanged path stream stays null: moving the transparency from 20 to 30 rewrites the
    // entry but neither decodes the picture again nor replaces the model's stream.
    if (!filename.empty() && filename != place.path) {
        const bool usable = Ordane::Gui::GuardSlot("The effect controller", "use the picture as a watermark",
                                                   [&] { stream = MakeWatermarkStream(filename); });
        if (!usable) {
            Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(),
                                        tr("The picture cannot be used as a watermark."), QMessageBox::Ok,
                                        QApplication::activeWindow());
            return false;
        }
    }

    std::vector<Property>& list = *OpenPendingEffects(itemUid);
    // An empty name takes an existing watermark away. Unlike the other edits this one calls
    // ApplyEffect itself instead of waiting for the user to apply it.
    if (filename.empty() && !place.path.empty()) {
        Ordane::Frontdoor::RemoveEffectInList(list, Ordane::Proc::IFilterVideoMixer::CLASS_ID);
        model.SetWatermarkStream(itemUid, nullptr);
        emit WatermarkSettingsChanged(itemUid, transparency, filename, keepAspectRatio);
        ApplyEffect();
        emit VisibleChangesApplied(itemUid, true);
        emit VisibleChangesApplied(itemUid, false);
        return true;
    }
    // A record that exists is left alone by emplace: with stream S in the model, picking picture A
    // and then B still keeps S as the one to restore.
    if (stream) {
        // Only the first write since the last Apply knows what Cancel must put back.
        watermarkWrites.emplace(itemUid, WatermarkWrites{false, item.GetWatermarkStream()});
        model.SetWatermarkStream(itemUid, stream);
    }
    // Without an old entry and without a name there is nothing to write, and only the signals
    // below are sent.
    if (old || !filename.empty()) {
        const Property entry = MakeEntry(place, transparency, filename, keepAspectRatio);
        // The first entry goes into the model as well as the pending list. No old entry means an
        // empty old path, so a stream was made above and its record exists; the flag is added to
        // that record.
        if (!old) {
            model.AddVideoEffectForItem(itemUid, entry);
            watermarkWrites[itemUid].createdEntry = true;
        }
        Ordane::Frontdoor::UpdateEffectInList(list, entry);
    }
    emit WatermarkSettingsChanged(itemUid, transparency, filename, keepAspectRatio);
    emit VisibleChangesApplied(itemUid, false);
    return true;
}

void EffectController::TakeBackWatermarkWrites()
{
    // The records are moved out first, so that anything the model writes below set off finds no
    // record to take back a second time.
    std::map<std::string, WatermarkWrites> writes;
    writes.swap(watermarkWrites);
    for (const auto& [uid, written] : writes) {
        // The item may have left the model since the edit.
        if (model.GetItem(uid).GetUid().empty())
            continue;
        // Only an entry that an edit created is erased; the list is read from the model again, so
        // its other effects stay. The pointer difference is the index: an entry at the third place
        // gives begin() + 2.
        if (written.createdEntry) {
            std::vector<Property> effects = model.GetItem(uid).GetVideoEffectList();
            if (const Property* entry = IFilterWatermark::FindInList(effects))
                effects.erase(effects.begin() + (entry - effects.data()));
            WriteVideoEffects(uid, effects);
        }
        model.SetWatermarkStream(uid, written.previousStream);
    }
}
