#pragma once

namespace Ordane {
namespace Frontdoor {

class StreamInfoBase;

// An editor of stream descriptions, of whatever kind, through what all descriptions have: StreamInfoBase::Accept
// hands it the description on the caller's thread. Only a description that nobody else reads yet (a fresh Clone)
// is handed to one. Never deleted through this interface.
class IStreamInfoVisitor {
public:
    virtual void Visit(StreamInfoBase& stream) = 0;

protected:
    ~IStreamInfoVisitor() = default;
};

} // namespace Frontdoor
} // namespace Ordane
