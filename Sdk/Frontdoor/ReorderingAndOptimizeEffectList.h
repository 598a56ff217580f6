#pragma once

#include <vector>

#include "Sdk/Frontdoor/IStreamInfoVisitor.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// Leaves in a stream copy's filter list only the entries the filter builder reads, in list order, so that neither
// the order nor repeats of the list change a picture:
// - of the resize, frame-rate and apply-effects descriptions, of which the last one counts, the last of each;
// - of the watermarks (Proc::IFilterWatermark), of which the first one counts, the first;
// - no entry of a class the item's global effects hold (the cut): those hold for the whole item.
// Every other entry stays as it is (the sound's resampler descriptions add up, later values winning).
class ReorderingAndOptimizeEffectList final : public IStreamInfoVisitor {
public:
    explicit ReorderingAndOptimizeEffectList(const std::vector<Core::Property>& globalEffects);

    // The list as a copy keeps it.
    std::vector<Core::Property> Optimized(const std::vector<Core::Property>& effects) const;

private:
    void Visit(StreamInfoBase& stream) override;

    std::vector<Core::Property> m_globalEffects;
};

} // namespace Frontdoor
} // namespace Ordane
