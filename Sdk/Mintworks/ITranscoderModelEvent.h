#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Progress.h"

// An observer of the item model (TranscoderModel::RegisterEventHandler). Calls come on any engine thread, also the
// caller's, with no lock of the model held, one at a time; the arguments are valid only during the call. A handler
// may call the model, but must not wait for a thread that may unregister from the same model.
class ITranscoderModelEvent {
public:
    // GetStatus() may have changed.
    virtual void OnModelStatusChanged() = 0;
    // An item was appended at the end of the list.
    virtual void OnItemAdded(const std::string& uid) = 0;
    // Items were appended at the end of the list, in this order.
    virtual void OnItemListAdded(const std::vector<std::string>& uids) = 0;
    // Something of the item changed: status, streams, name, check mark, effects, destination.
    virtual void OnItemChanged(const std::string& uid) = 0;
    virtual void OnItemRemoved(const std::string& uid) = 0;
    // The item's effective preset changed.
    virtual void OnItemPresetChanged(const std::string& uid) = 0;
    virtual void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) = 0;
    virtual void OnTotalProgressChanged(const Ordane::Progress& progress) = 0;
    // The item was converted (STATUS_CONVERTED); a failed item is reported by OnItemChanged.
    virtual void OnTranscodingTaskComplete(const std::string& uid) = 0;
    // The item's conversion was stopped; it is READY again.
    virtual void OnTranscodingTaskAborted(const std::string& uid) = 0;
    virtual void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& names) = 0;
    // A run ended; the paths of the files it converted.
    virtual void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths) = 0;

    virtual ~ITranscoderModelEvent() = default;
};
