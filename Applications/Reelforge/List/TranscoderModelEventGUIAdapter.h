#pragma once

#include <string>
#include <vector>

#include "Gui/Frontkit/Base/FunctorExecutionForwarder.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"

// Brings the item model's events onto the GUI thread: each call, from any thread, copies its arguments into a
// call of the same operation on the target and posts it; the GUI thread's event loop runs the posted calls in the
// order they were posted, never inside the reporting call. Calls still pending when the adapter is destroyed are
// dropped.
//
// Threads: construct and destroy on the GUI thread (its forwarder runs the calls on the thread that made it); the
// operations may be called from any thread, several at once. The owner registers the adapter with the model and,
// if at all, unregisters it before destroying it.
class TranscoderModelEventGUIAdapter : public virtual ITranscoderModelEvent {
public:
    // The target is not owned and must outlive the adapter.
    explicit TranscoderModelEventGUIAdapter(ITranscoderModelEvent& target);

    void OnModelStatusChanged() override;
    void OnItemAdded(const std::string& uid) override;
    void OnItemListAdded(const std::vector<std::string>& uids) override;
    void OnItemChanged(const std::string& uid) override;
    void OnItemRemoved(const std::string& uid) override;
    void OnItemPresetChanged(const std::string& uid) override;
    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override;
    void OnTotalProgressChanged(const Ordane::Progress& progress) override;
    void OnTranscodingTaskComplete(const std::string& uid) override;
    void OnTranscodingTaskAborted(const std::string& uid) override;
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& names) override;
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths) override;

private:
    ITranscoderModelEvent& m_target;
    Ordane::Gui::FunctorExecutionForwarder m_forwarder;
};
