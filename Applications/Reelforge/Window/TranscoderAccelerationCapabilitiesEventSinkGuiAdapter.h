#pragma once

#include <string>

#include "Gui/Frontkit/Base/FunctorExecutionForwarder.h"
#include "Sdk/Mintworks/ITranscoderAccelerationCapabilitiesEventSink.h"

// Hands the capabilities manager's reports to a sink on the thread that made the adapter (the GUI thread), in the
// order reported: each report's arguments are copied into a call that the forwarder posts, so the reporting thread
// never waits. Calls the event loop has not run when the adapter is destroyed are dropped with the forwarder.
//
// Threads: made and destroyed on the GUI thread, once no thread can report to it any more (the manager's RemoveSink
// has returned); the reports may come on any thread.
class TranscoderAccelerationCapabilitiesEventSinkGuiAdapter
    : public virtual ITranscoderAccelerationCapabilitiesEventSink {
public:
    typedef TranscoderAccelerationCapabilitiesEventSinkGuiAdapter Self;

    // The target is not owned; it is called on the GUI thread alone and must outlive the adapter.
    explicit TranscoderAccelerationCapabilitiesEventSinkGuiAdapter(
        ITranscoderAccelerationCapabilitiesEventSink* target);
    TranscoderAccelerationCapabilitiesEventSinkGuiAdapter(const Self&) = delete;
    Self& operator=(const Self&) = delete;

    void SetPresetsCapabilities(PresetsCapabilities capabilities) override;
    void SetItemCapabilities(const std::string& itemUid,
                             ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
                             bool lastUsed) override;

private:
    ITranscoderAccelerationCapabilitiesEventSink* const m_target;
    Ordane::Gui::FunctorExecutionForwarder m_forwarder;
};
