#pragma once

#include <string>

#include <boost/container/flat_map.hpp>

#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"

// Hears which acceleration the presets and the list's items would be converted with
// (TranscoderAccelerationCapabilitiesManager::AddSink). Called on the manager's worker thread, one call at a time;
// a sink must not block on a thread that may remove it from the manager.
class ITranscoderAccelerationCapabilitiesEventSink {
public:
    typedef boost::container::flat_map<std::string, ITranscoderDataItemInfo::TranscodingAccelerationCapabilities>
        PresetsCapabilities;

    // Every preset of the storage, by its id.
    virtual void SetPresetsCapabilities(PresetsCapabilities capabilities) = 0;
    // lastUsed: the conversion is using this kind, as TranscoderModel::SetTranscodingAccelerationCapabilitiesForItem
    // takes it. The manager always reports false (a capability); only the conversion run sets true, through the
    // model.
    virtual void SetItemCapabilities(const std::string& itemUid,
                                     ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
                                     bool lastUsed) = 0;

    virtual ~ITranscoderAccelerationCapabilitiesEventSink() {}
};
