#pragma once

#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QString>
#include <QToolButton>
#include <QWidgetAction>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

// What the effects menu's tests share: the menu's rows and what the model stores of an item, named alike.
namespace Ordane {
namespace Testing {

inline Core::Property CaptionsWith(const QString& text)
{
    CaptionsGenerator captions;
    captions.text = text;
    return captions.GetSettings();
}

// The rows in menu order; null for an action that is not one.
inline std::vector<EffectController::MenuItemWidget*> MenuRows(const QMenu& menu)
{
    std::vector<EffectController::MenuItemWidget*> rows;
    for (QAction* action : menu.actions()) {
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        rows.push_back(widgetAction ? qobject_cast<EffectController::MenuItemWidget*>(widgetAction->defaultWidget())
                                    : nullptr);
    }
    return rows;
}

// The rows' style tags.
inline std::vector<std::string> MenuTags(const QMenu& menu)
{
    std::vector<std::string> tags;
    for (const EffectController::MenuItemWidget* row : MenuRows(menu))
        tags.push_back(row ? row->activateButton->property("styleTag").toString().toStdString() : "no row");
    return tags;
}

// What the model stores of the item, named as the menu's rows, read without the menu.
inline std::vector<std::string> StoredKinds(const TranscoderDataItemInfo& item)
{
    std::vector<std::string> kinds;
    for (const Core::Property& entry : item.GetVideoEffectList()) {
        if (entry.GetName() == Proc::IFilterApplyEffectsVideo::CLASS_ID) {
            const Core::Property& effects = entry[Proc::IFilterApplyEffectsVideo::EFFECTS];
            for (std::size_t i = 0; i < effects.Count(); ++i) {
                const std::string classId = effects[i][Conf::IPreset::KEY_CLASS_ID].GetString();
                kinds.push_back(classId == Proc::IRotate::CLASS_ID ? "rotate" : "adjust");
            }
        } else if (entry.ChildExists(Proc::IFilterWatermark::IS_WATERMARK)) {
            kinds.push_back("watermark");
        }
    }
    CaptionsGenerator captions;
    captions.Initialize(item.GetCaptionsSettings());
    if (!captions.text.isEmpty())
        kinds.push_back("captions");
    return kinds;
}

// The controller's fixture with items that carry all four effects.
class EffectsMenuFixture : public EffectControllerTest {
protected:
    // An analysed video with a turn and a colour balance, a watermark and captions, all stored.
    std::string AddFourEffects(const std::string& path)
    {
        const std::string uid =
            AddVideo(path, Mp4Preset("mp4"), kDuration,
                     {AppliedEffects({RotateEffect(90, false), ColorBalance(20)}), Watermark(40, "/m/logo.png", true)});
        model.SetCaptionsSettingsForItem(uid, CaptionsWith("Hello"));
        return uid;
    }
};

} // namespace Testing
} // namespace Ordane
