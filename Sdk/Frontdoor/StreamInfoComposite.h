#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// One output stream made of several streams one after the other (the members, in order), as joined items are.
class StreamInfoComposite final : public StreamInfoBase {
public:
    static boost::intrusive_ptr<StreamInfoComposite> Create(const ConstStreamInfoList& members, TranscodingMode mode,
                                                            const EffectList& effects);

    const ConstStreamInfoList& GetMembers() const { return m_members; }

    // The copy shares the members, which do not change.
    boost::intrusive_ptr<StreamInfoBase> Clone() const override;
    void Accept(IStreamInfoConstVisitor& visitor) const override;

private:
    // Throws std::invalid_argument for a null member.
    StreamInfoComposite(const ConstStreamInfoList& members, TranscodingMode mode, const EffectList& effects);
    StreamInfoComposite(const StreamInfoComposite&) = default;
    ~StreamInfoComposite() override = default;

    ConstStreamInfoList m_members;
};

} // namespace Frontdoor
} // namespace Ordane
