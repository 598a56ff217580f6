#pragma once

#include "Sdk/Frontdoor/IStreamInfoVisitor.h"

namespace Ordane {
namespace Frontdoor {

class StreamInfoBase;

// An editor that changes every kind of stream copy alike, through what all descriptions have.
class StreamInfoEditor : public IStreamInfoVisitor {
public:
    void Visit(StreamInfoVideo& stream) final;
    void Visit(StreamInfoAudio& stream) final;
    void Visit(StreamInfoSubtt& stream) final;
    void Visit(StreamInfoComposite& stream) final;

protected:
    ~StreamInfoEditor() = default;

    virtual void Edit(StreamInfoBase& stream) = 0;
};

} // namespace Frontdoor
} // namespace Ordane
