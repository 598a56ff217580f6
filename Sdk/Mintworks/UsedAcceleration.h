#pragma once

#include <vector>

#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Pipeworks/MediaConverter.h"

// What a conversion really used, as the item's capability kind: the stream-copy mode when it copied every stream;
// else the kind of the device a hardware encoder ran on (encoding is the costly stage), else a hardware decoder's;
// else none. CUDA is NVIDIA's; Quick Sync and VAAPI are Intel's hardware (the device probe takes VAAPI on Intel's
// drivers only). A device no kind stands for counts as none, so nothing is claimed that the kinds cannot say. A pure
// function, any thread.
ITranscoderDataItemInfo::TranscodingAccelerationCapabilities
UsedAcceleration(bool copied, const std::vector<Ordane::Proc::MediaConverter::Coder>& coders);
