/*
 * Builds a joined stream from its members. Create is the way in from outside, since the
 * constructors are private, and Accept passes the composite itself on, leaving it to the visitor
 * whether to walk the members.
 */
#include "Sdk/Frontdoor/StreamInfoComposite.h"

#include <algorithm>
#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"

namespace Ordane {
namespace Frontdoor {

boost::intrusive_ptr<StreamInfoComposite> StreamInfoComposite::Create(const ConstStreamInfoList& members,
                                                                      TranscodingMode mode, const EffectList& effects)
{
    return new StreamInfoComposite(members, mode, effects);
}

StreamInfoComposite::StreamInfoComposite(const ConstStreamInfoList& members, TranscodingMode mode,
                                         const EffectList& effects)
    : StreamInfoBase(mode, effects), m_members(members)
{
    // Visitors may call through a member without testing it, as FirstSourceStream does, because
    // none gets past here null. An empty list passes.
    if (std::find(m_members.begin(), m_members.end(), nullptr) != m_members.end())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A composite stream cannot hold a null member")));
}

boost::intrusive_ptr<StreamInfoBase> StreamInfoComposite::Clone() const
{
    return new StreamInfoComposite(*this);
}

void StreamInfoComposite::Accept(IStreamInfoConstVisitor& visitor) const
{
    visitor.Visit(*this);
}

} // namespace Frontdoor
} // namespace Ordane
