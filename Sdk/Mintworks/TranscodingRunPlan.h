#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"

// What a conversion run converts, read from the item model in one locked pass when the run is made
// (ITranscodingRunHost::PlanRun). A value: the run keeps its own copy.
struct TranscodingRunPlan {
    struct Item {
        std::string uid;
        // Microseconds of output (the item's cut applied); 0 while unknown.
        Ordane::avTime duration = 0;
        // The pixels of each picture it encodes (ConcurrencyRule::EncodedPixels); 0: no video encoded.
        long long pixels = 0;
    };

    // The items are the members of one output, the model's joined item.
    bool join = false;
    std::string joinedUid;
    // The checked items that can be converted, in list order: with a preset each, or in a join the members (none
    // when the joined item has no preset). Empty: nothing to convert.
    std::vector<Item> items;
    // Every file of the model's items, checked or not (sources, DVD title files, subtitle files, watermark
    // pictures), sorted and unique: the user's, which no output replaces.
    std::vector<std::string> userFiles;
    // The folders of the outputs (in a join the joined item's), sorted and unique: where the run first removes the
    // partial files that killed runs left.
    std::vector<std::string> destinationFolders;
};
