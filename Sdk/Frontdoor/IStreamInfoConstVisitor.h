#pragma once

namespace Ordane {
namespace Frontdoor {

class StreamInfoAudio;
class StreamInfoComposite;
class StreamInfoSubtt;
class StreamInfoVideo;

// A reader of stream descriptions by their kind: StreamInfoBase::Accept calls the overload of the description's own
// kind, on the caller's thread. Never deleted through this interface.
class IStreamInfoConstVisitor {
public:
    virtual void Visit(const StreamInfoVideo& stream) = 0;
    virtual void Visit(const StreamInfoAudio& stream) = 0;
    virtual void Visit(const StreamInfoSubtt& stream) = 0;
    virtual void Visit(const StreamInfoComposite& stream) = 0;

protected:
    ~IStreamInfoConstVisitor() = default;
};

} // namespace Frontdoor
} // namespace Ordane
