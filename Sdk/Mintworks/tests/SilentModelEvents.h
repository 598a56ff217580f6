/*
 * Gives tests a base class for model events in which every callback has an empty body, so
 * notifications that a derived handler leaves alone are dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "Sdk/Mintworks/ITranscoderModelEvent.h"

namespace Ordane {
namespace Testing {

// A model-event handler that does nothing; a test's handler overrides the calls it cares about.
class SilentModelEvents : public ITranscoderModelEvent {
public:
    // Each function is marked override: when a signature in the interface changes, the build stops
    // here instead of leaving behind a function that the model would not call.
    void OnModelStatusChanged() override {}
    void OnItemAdded(const std::string&) override {}
    void OnItemListAdded(const std::vector<std::string>&) override {}
    void OnItemChanged(const std::string&) override {}
    void OnItemRemoved(const std::string&) override {}
    void OnItemPresetChanged(const std::string&) override {}
    void OnItemProgressChanged(const std::string&, const Ordane::Progress&) override {}
    void OnTotalProgressChanged(const Ordane::Progress&) override {}
    void OnTranscodingTaskComplete(const std::string&) override {}
    void OnTranscodingTaskAborted(const std::string&) override {}
    void OnTranscodingTaskCompositionCreated(const std::string&, const std::vector<std::string>&) override {}
    void OnAllTranscodingCompleted(bool, const std::vector<std::string>&) override {}
};

} // namespace Testing
} // namespace Ordane
