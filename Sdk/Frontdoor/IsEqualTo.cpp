/*
 * Binds one stream to a two-stream comparison, which receives the bound stream first and the
 * tested one second.
 */
#include "Sdk/Frontdoor/IsEqualTo.h"

namespace Ordane {
namespace Frontdoor {

IsEqualTo::IsEqualTo(const boost::intrusive_ptr<const StreamInfoBase>& stream, const Comparison& comparison)
    : m_stream(stream), m_comparison(comparison)
{
}

bool IsEqualTo::operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const
{
    return m_stream && stream && m_comparison(*m_stream, *stream);
}

} // namespace Frontdoor
} // namespace Ordane
