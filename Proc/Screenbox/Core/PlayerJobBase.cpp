/*
 * Holds the target reference and the replacement answer that derived jobs pass in at construction.
 */
#include "Proc/Screenbox/Core/PlayerJobBase.h"

#include <utility>

namespace Ordane {
namespace Proc {

PlayerJobBase::PlayerJobBase(const std::string& guid, boost::intrusive_ptr<IPlayerJobTarget> target,
                             bool replaceable)
    : ThreadJobBase(guid), m_target(std::move(target)), m_replaceable(replaceable)
{
}

bool PlayerJobBase::CanBeReplaced(IThreadJob*)
{
    // The newer job itself is never examined.
    return m_replaceable;
}

} // namespace Proc
} // namespace Ordane
