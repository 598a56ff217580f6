#pragma once

namespace Ordane {
namespace Frontdoor {

class StreamInfoAudio;
class StreamInfoComposite;
class StreamInfoSubtt;
class StreamInfoVideo;

// An editor of stream descriptions by their kind: StreamInfoBase::Accept calls the overload of the description's
// own kind, on the caller's thread. Only a description that nobody else reads yet (a fresh Clone) is handed to one.
// Never deleted through this interface.
class IStreamInfoVisitor {
public:
    virtual void Visit(StreamInfoVideo& stream) = 0;
    virtual void Visit(StreamInfoAudio& stream) = 0;
    virtual void Visit(StreamInfoSubtt& stream) = 0;
    virtual void Visit(StreamInfoComposite& stream) = 0;

protected:
    ~IStreamInfoVisitor() = default;
};

} // namespace Frontdoor
} // namespace Ordane
