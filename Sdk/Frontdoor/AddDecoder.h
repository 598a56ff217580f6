#pragma once

#include "Sdk/Frontdoor/IStreamInfoVisitor.h"

namespace Ordane {
namespace Frontdoor {

// Makes a preview's stream copy a decoded one (StreamInfoBase::TRANSCODING_MODE_TRANSCODE), also when the
// conversion copies its packets as they are: the preview shows and plays decoded frames only. The decoder itself is
// picked when the graph is made, by the request's decoder policy; nothing else of the copy changes.
class AddDecoder final : public IStreamInfoVisitor {
private:
    void Visit(StreamInfoBase& stream) override;
};

} // namespace Frontdoor
} // namespace Ordane
