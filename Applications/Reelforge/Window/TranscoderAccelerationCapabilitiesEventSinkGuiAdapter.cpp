/*
 * Each override binds the target's method of the same name to its arguments and gives the call to
 * the forwarder, which runs it later on the adapter's own thread.
 */
#include "Applications/Reelforge/Window/TranscoderAccelerationCapabilitiesEventSinkGuiAdapter.h"

#include <boost/bind/bind.hpp>

typedef ITranscoderAccelerationCapabilitiesEventSink Sink;

TranscoderAccelerationCapabilitiesEventSinkGuiAdapter::TranscoderAccelerationCapabilitiesEventSinkGuiAdapter(
    Sink* target)
    : m_target(target)
{
}

void TranscoderAccelerationCapabilitiesEventSinkGuiAdapter::SetPresetsCapabilities(PresetsCapabilities capabilities)
{
    m_forwarder.Forward(boost::bind(&Sink::SetPresetsCapabilities, m_target, capabilities));
}

void TranscoderAccelerationCapabilitiesEventSinkGuiAdapter::SetItemCapabilities(
    const std::string& itemUid, ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
    bool lastUsed)
{
    // bind stores its own copy of the string behind itemUid, so the reporter's may go once this
    // returns.
    m_forwarder.Forward(boost::bind(&Sink::SetItemCapabilities, m_target, itemUid, capabilities, lastUsed));
}
