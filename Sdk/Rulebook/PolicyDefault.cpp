/*
 * Keeps, per codec, a preferred order of implementations and a set of disabled ones in two
 * separate tables behind one shared mutex. Lookups take a shared lock and return copies, edits
 * take an exclusive one, and an edit that leaves nothing for a codec removes its entry.
 */
#include "Sdk/Rulebook/PolicyDefault.h"

#include <boost/thread/lock_types.hpp>

namespace Ordane {
namespace Proc {

typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

PolicyDefault::PolicyDefault(Kind kind) : m_kind(kind)
{
}

PolicyDefault::~PolicyDefault() = default;

// The constructor is private, so policies are made through these four functions, each fixing the
// kind for good.
boost::intrusive_ptr<PolicyDefault> PolicyDefault::CreateDecoderPolicy()
{
    return new PolicyDefault(KIND_DECODER);
}

boost::intrusive_ptr<PolicyDefault> PolicyDefault::CreateEncoderPolicy()
{
    return new PolicyDefault(KIND_ENCODER);
}

boost::intrusive_ptr<PolicyDefault> PolicyDefault::CreateMuxerPolicy()
{
    return new PolicyDefault(KIND_MUXER);
}

boost::intrusive_ptr<PolicyDefault> PolicyDefault::CreateParserPolicy()
{
    return new PolicyDefault(KIND_PARSER);
}

IPolicyEx::Kind PolicyDefault::GetKind() const
{
    return m_kind;
}

std::vector<std::string> PolicyDefault::GetCustomImplementationListOrder(const std::string& codec) const
{
    ReadLock lock(m_mutex);
    const auto found = m_orders.find(codec);
    // The copy is finished before the lock is released, as locals are destroyed after the return
    // value is built.
    return found == m_orders.end() ? std::vector<std::string>() : found->second;
}

void PolicyDefault::SetImplementationListOrder(const std::string& codec,
                                               const std::vector<std::string>& implementations)
{
    WriteLock lock(m_mutex);
    // Asking for an empty order later gives the same answer as for a codec that was never set.
    if (implementations.empty())
        m_orders.erase(codec);
    else
        m_orders[codec] = implementations;
}

boost::container::flat_set<std::string> PolicyDefault::GetDisabledImplementations(const std::string& codec) const
{
    ReadLock lock(m_mutex);
    const auto found = m_disabled.find(codec);
    return found == m_disabled.end() ? boost::container::flat_set<std::string>() : found->second;
}

bool PolicyDefault::IsImplementationDisabled(const std::string& codec, const std::string& implementation) const
{
    ReadLock lock(m_mutex);
    const auto found = m_disabled.find(codec);
    // Uses find, not operator[], which would add an entry under a shared lock.
    return found != m_disabled.end() && found->second.count(implementation) != 0;
}

void PolicyDefault::SetImplementationDisabled(const std::string& codec, const std::string& implementation,
                                              bool disabled)
{
    WriteLock lock(m_mutex);
    if (disabled) {
        // Creates the codec's set on first use; inserting a name already there changes nothing.
        m_disabled[codec].insert(implementation);
        return;
    }
    const auto found = m_disabled.find(codec);
    if (found == m_disabled.end())
        return;
    // Erasing a name that is not in the set does nothing, so enabling twice is harmless.
    found->second.erase(implementation);
    if (found->second.empty())
        m_disabled.erase(found);
}

} // namespace Proc
} // namespace Ordane
