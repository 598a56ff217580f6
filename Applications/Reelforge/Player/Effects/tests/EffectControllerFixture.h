/*
 * Gives the effect tests a controller over a real model, with a fake analyser behind it and the
 * actions of the window in front. A test adds sources, whose analysis is answered on the spot or
 * left open, then drives the controller by its methods or by triggering an action, and reads the
 * outcome from the model, the actions or a ControllerLog. The free functions build the effect
 * properties that the tests store and later compare. EffectControllerUnderTest opens up the
 * pending stores and can make the write of chosen items fail.
 */
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QObject>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

namespace Ordane {
namespace Testing {

// The controller with its pending stores opened by hand (the edits that open them belong to the panels) and a
// write into the model that the test can make fail.
class EffectControllerUnderTest : public EffectController {
public:
    using EffectController::BuildEffectMenu;
    using EffectController::EffectController;
    using EffectController::OpenPendingEffects;
    using EffectController::StorePendingCaptions;

    // The items whose write fails.
    std::set<std::string> failingWrites;

protected:
    // Apply reaches the model's effect lists through this virtual method. A listed item throws
    // before anything of it is written, so its stored list stays whole; the other items take the
    // normal path.
    void WriteVideoEffects(const std::string& itemUid, const std::vector<Core::Property>& effects) override
    {
        if (failingWrites.count(itemUid))
            throw std::runtime_error("scripted write failure");
        EffectController::WriteVideoEffects(itemUid, effects);
    }
};

// The apply-effects entry holding the given effects.
inline Core::Property AppliedEffects(const std::vector<Core::Property>& effects)
{
    // The effects keep the order given, which matters where several of one kind are stored. An
    // empty list gives an entry whose array is empty, which is not the same as having no entry.
    Core::Property entry(Proc::IFilterApplyEffectsVideo::CLASS_ID);
    Core::Property& array = entry.SetChild(Proc::IFilterApplyEffectsVideo::EFFECTS);
    for (const Core::Property& effect : effects)
        array.Add(effect);
    return entry;
}

// The frame flag is not stored as such: it shows in the two output size expressions, which swap
// width and height. RotateEffect(90, false) is later announced as "Rotate 90 false false",
// RotateEffect(-90, true) as "Rotate -90 false true".
inline Core::Property RotateEffect(long long angle, bool preserveFrame)
{
    Core::Property effect(Proc::IRotate::CLASS_ID);
    // The class id is given twice, as the name of the property and as a child under the preset
    // key.
    effect.SetChildT(Conf::IPreset::KEY_CLASS_ID, Proc::IRotate::CLASS_ID);
    effect.SetChildT(Proc::IRotate::ANGLE, angle);
    if (preserveFrame) {
        effect.SetChildT(Proc::IRotate::OUTPUT_WIDTH_EXPR, std::string("in_h"));
        effect.SetChildT(Proc::IRotate::OUTPUT_HEIGHT_EXPR, std::string("in_w"));
    }
    return effect;
}

// Carries the class id as its name, so ControllerLog does not mark it as empty, and sets no value
// besides the brightness.
inline Core::Property ColorBalance(long long brightness)
{
    Core::Property effect(Proc::IEffectColorBalance::CLASS_ID);
    effect.SetChildT(Conf::IPreset::KEY_CLASS_ID, Proc::IEffectColorBalance::CLASS_ID);
    effect.SetChildT(Proc::IEffectColorBalance::BRIGHTNESS, brightness);
    return effect;
}

// The four fixed numbers are the same in each call, so two watermarks built here differ just in
// transparency, path and aspect flag. Watermark(40, "/p/logo.png", true) is announced as
// "Watermark 40 /p/logo.png true".
inline Core::Property Watermark(long long transparency, const std::string& path, bool keepAspect)
{
    Core::Property entry = Proc::IFilterWatermark::MakeSettings();
    Core::Property settings = Proc::IFilterWatermark::MakeCombiningSettings(0.7, 0.7, 0.25, 0.25, transparency);
    // The path and the flag are kept under keys of the controller itself, beside the combining
    // settings; both are set before the settings go into the entry.
    settings.SetChildT(EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH, path);
    settings.SetChildT(EffectController::EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT, keepAspect);
    Conf::ITranscodingMetaGraph::AddSlaveStreamIndex(entry, settings, 0);
    return entry;
}

// An MP4 preset whose first stream description appears twice.
inline TranscoderModel::PresetPtr TwoVideoPreset()
{
    // Starts from the plain MP4 tree, so the new preset differs from it in the repeated stream
    // description alone.
    Core::Property tree = Mp4Preset("two_video")->GetProperty();
    Core::Property* streams = tree.FindChild(Conf::IPreset::KEY_STREAMS);
    streams->Add((*streams)[0]);
    return Conf::Preset::Create(tree);
}

// A model whose items are analysed when the test says, the controller over it, and the window's seven actions:
// the four effect actions checkable in an exclusive group.
class EffectControllerTest : public ::testing::Test {
protected:
    // The end of the range announced for an item without a cut: "Range 0 60300000".
    static constexpr avTime kDuration = 60300000;

    EffectControllerTest()
        : analyser(std::make_shared<FakeMediaAnalyser>()), rotate("Rotate"), captions("Captions"),
          watermark("Watermark"), adjust("Adjust"), reset("Reset"), cancel("Cancel"), apply("Apply"), group(nullptr)
    {
        // The analyser must be in place before an item is added, since AddVideo and AddAudio
        // answer the request that adding leaves with it.
        model.SetAnalyser(analyser);
        // Reset, Cancel and Apply stay out of the group: they are not checkable and triggering
        // them leaves the checked effect action to the controller.
        for (QAction* action : {&rotate, &captions, &watermark, &adjust}) {
            action->setCheckable(true);
            group.addAction(action);
        }
        // At most one effect action is checked at a time, so group.checkedAction() tells which
        // page is open, and null means none.
        group.setExclusive(true);
        controller.effectActionGroup = &group;
        controller.SetAdjustVideoAction(&adjust);
        controller.SetRotateAction(&rotate);
        controller.SetCaptionsAction(&captions);
        controller.SetWatermarkAction(&watermark);
        controller.SetResetAction(&reset);
        controller.SetCancelAction(&cancel);
        controller.SetApplyAction(&apply);
    }

    // A source of a video and an audio stream of that duration, analysed at once; answers its uid.
    std::string AddVideo(const std::string& path, const TranscoderModel::PresetPtr& preset,
                         avTime duration = kDuration, const std::vector<Core::Property>& videoEffects = {},
                         const std::vector<Core::Property>& globalEffects = {})
    {
        const std::string uid = Add(path, preset, videoEffects, globalEffects);
        // back() is the newest request, the one Add has just caused. Another item added in between
        // would receive this answer instead.
        analyser->Answer(analyser->Added().back().key, SourceResult(path, 1, 1, 0, duration));
        return uid;
    }

    // The analysis reports no video stream, so the controller does not count the item among those
    // that can take effects.
    std::string AddAudio(const std::string& path, const TranscoderModel::PresetPtr& preset)
    {
        const std::string uid = Add(path, preset, {}, {});
        analyser->Answer(analyser->Added().back().key, SourceResult(path, 0, 1, 0, kDuration));
        return uid;
    }

    // Not analysed yet: no metadata.
    std::string Add(const std::string& path, const TranscoderModel::PresetPtr& preset,
                    const std::vector<Core::Property>& videoEffects, const std::vector<Core::Property>& globalEffects)
    {
        return model.AddItem(path, "/tmp", "", preset, videoEffects, globalEffects);
    }

    // Shared with the model; the fixture keeps its own pointer to answer the requests.
    std::shared_ptr<FakeMediaAnalyser> analyser;
    TranscoderModel model;
    // Built from the model, so it has to be declared after it; it is also destroyed first.
    EffectControllerUnderTest controller{model};
    QAction rotate;
    QAction captions;
    QAction watermark;
    QAction adjust;
    QAction reset;
    QAction cancel;
    QAction apply;
    QActionGroup group;
};

// Every signal of the controller, as text, in the order emitted.
class ControllerLog {
public:
    // The lambdas capture this and are connected without a receiver object, so the connections
    // last as long as the controller. The log must stay at its address, and no signal may be sent
    // once it is gone.
    explicit ControllerLog(EffectController& controller)
    {
        using C = EffectController;
        QObject::connect(&controller, &C::VisibleChangesApplied, [this](const std::string& uid, bool rebuild) {
            Add("VisibleChangesApplied " + uid + (rebuild ? " rebuild" : ""));
        });
        QObject::connect(&controller, &C::AllEffectsApplied, [this] { Add("AllEffectsApplied"); });
        QObject::connect(&controller, &C::PlayingItemChanged,
                         [this](const std::string& uid) { Add("PlayingItemChanged " + uid); });
        // With no uids the entry is the bare word "SelectedItemsChanged", without a trailing
        // space.
        QObject::connect(&controller, &C::SelectedItemsChanged, [this](const std::list<std::string>& uids) {
            std::string entry = "SelectedItemsChanged";
            for (const std::string& uid : uids)
                entry += " " + uid;
            Add(entry);
        });
        // The signal has two overloads, so qOverload must name the one meant. Both are logged as
        // "Range"; this one puts the uid before the times.
        QObject::connect(&controller, qOverload<const std::string&, avTime, avTime>(&C::TranscodingRangeChanged),
                         [this](const std::string& uid, avTime start, avTime end) {
                             Add("Range " + uid + " " + std::to_string(start) + " " + std::to_string(end));
                         });
        QObject::connect(&controller, qOverload<avTime, avTime>(&C::TranscodingRangeChanged),
                         [this](avTime start, avTime end) {
                             Add("Range " + std::to_string(start) + " " + std::to_string(end));
                         });
        QObject::connect(&controller, qOverload<int, bool, bool>(&C::RotateSettingsChanged),
                         [this](int angle, bool relative, bool preserve) {
                             Add("Rotate " + std::to_string(angle) + Flag(relative) + Flag(preserve));
                         });
        QObject::connect(&controller,
                         qOverload<const QColor&, const QColor&, const QFont&, const QString&>(
                             &C::CaptionsSettingsChanged),
                         [this](const QColor& text, const QColor& outline, const QFont& font, const QString& words) {
                             // name() leaves out the alpha, so colours that differ just in
                             // transparency log alike. The text comes last, and an empty one
                             // leaves a trailing space.
                             Add("Captions " + text.name().toStdString() + " " + outline.name().toStdString() + " " +
                                 font.family().toStdString() + " " + words.toStdString());
                         });
        QObject::connect(&controller, qOverload<int, const std::string&, bool>(&C::WatermarkSettingsChanged),
                         [this](int transparency, const std::string& path, bool keep) {
                             // An empty path leaves two spaces in a row, as in "Watermark 100
                             // false".
                             Add("Watermark " + std::to_string(transparency) + " " + path + Flag(keep));
                         });
        QObject::connect(&controller,
                         qOverload<const std::string&, const Core::Property&>(&C::AdjustVideoSettingsChanged),
                         [this](const std::string& uid, const Core::Property& effect) {
                             // A property without a name is marked, so "AdjustVideo <uid> 0 empty"
                             // stands for a cleared effect and "0" alone for a balance whose
                             // brightness is 0.
                             Add("AdjustVideo " + uid + " " +
                                 std::to_string(effect[Proc::IEffectColorBalance::BRIGHTNESS].GetInt64()) +
                                 (effect.GetName().empty() ? " empty" : ""));
                         });
    }

    std::vector<std::string> entries;

private:
    // Brings its own leading space, so callers append it directly.
    static std::string Flag(bool value) { return value ? " true" : " false"; }
    void Add(const std::string& entry) { entries.push_back(entry); }
};

} // namespace Testing
} // namespace Ordane
