#pragma once

#include <cstddef>
#include <string>

#include "Sdk/Mintworks/TranscoderDataItemInfo.h"

// Where the preview reads the items it shows. GUI thread.
class ITranscoderItemInfoSource {
public:
    virtual ~ITranscoderItemInfoSource() = default;

    // The item by value; its uid is empty when the list holds no such item.
    virtual TranscoderDataItemInfo GetItem(const std::string& uid) const = 0;
    virtual std::size_t GetItemCount() const = 0;
};
