#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"
#include "Sdk/Frontdoor/StreamInfoEx.h"

namespace Ordane {
namespace Frontdoor {

// What each kind of source stream (Kind: StreamInfoVideo, StreamInfoAudio, StreamInfoSubtt) has alike: made, copied
// and visited as that kind.
template <class Kind>
class StreamInfoExKind : public StreamInfoEx {
public:
    static boost::intrusive_ptr<Kind> Create(const std::string& sourcePath, const Core::Property& description,
                                             TranscodingMode mode, const EffectList& effects)
    {
        return new Kind(sourcePath, description, mode, effects);
    }

    boost::intrusive_ptr<StreamInfoBase> Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }
    void Accept(IStreamInfoConstVisitor& visitor) const override { visitor.Visit(static_cast<const Kind&>(*this)); }

protected:
    using StreamInfoEx::StreamInfoEx;
    StreamInfoExKind(const StreamInfoExKind&) = default;
    ~StreamInfoExKind() override = default;
};

} // namespace Frontdoor
} // namespace Ordane
