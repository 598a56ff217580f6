#pragma once

#include <string>

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that applies an item's picture effects: a rotation (IRotate) and a colour balance
// (IEffectColorBalance). The graph applies them at fixed places of the chain, whatever their order in the array;
// of several effects of one kind the last counts.
class IFilterApplyEffectsVideo : public virtual IStreamVideo {
public:
    // Names the filter's description, a container holding EFFECTS.
    inline static const std::string CLASS_ID = "applyEffectsVideo";
    // The array of effects, each a container whose Conf::IPreset::KEY_CLASS_ID (string) names its kind.
    inline static const std::string EFFECTS = "effects";

protected:
    ~IFilterApplyEffectsVideo() override = default;
};

} // namespace Proc
} // namespace Ordane
