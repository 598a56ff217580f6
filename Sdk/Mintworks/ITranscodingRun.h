#pragma once

#include <string>

// The conversion run as the item model sees it (TranscoderModel::SetTranscodingRun): the hook through which
// RemoveItem of a converting item has it stopped first.
class ITranscodingRun {
public:
    // Stops the item's conversion and returns once nothing of the run touches the item any more (the run has
    // reported it stopped through the model, or never started it). Called on the GUI thread with no model lock held.
    virtual void StopItem(const std::string& uid) = 0;

    virtual ~ITranscodingRun() = default;
};
