#pragma once

#include <string>
#include <vector>

#include <boost/container/flat_set.hpp>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// The user's rules for one of the engine's choices: which implementation (a coder, muxer or parser, as FFmpeg
// names it, e.g. "h264_nvenc") serves a codec (for a muxer policy: a container format). Per codec a policy holds
// a custom order of implementations and a set of disabled ones; the engine asks it before each pick.
//
// Threads: the GUI thread edits a policy while engine threads read it, so every implementation must be safe to
// call from any thread at any time. Names are compared exactly and kept as given, also names no FFmpeg build
// knows: whether an implementation exists is the engine's question, not the policy's.
class IPolicyEx : public virtual IRefCountable {
public:
    // The engine choice that a policy rules.
    enum Kind { KIND_DECODER, KIND_ENCODER, KIND_MUXER, KIND_PARSER };

    // Fixed at creation.
    virtual Kind GetKind() const = 0;

    // The codec's custom order, first choice first; empty when the policy has none, which leaves the choice
    // to FFmpeg's own order.
    virtual std::vector<std::string> GetCustomImplementationListOrder(const std::string& codec) const = 0;
    // Replaces the codec's custom order with the given names as they are; an empty list removes it.
    virtual void SetImplementationListOrder(const std::string& codec,
                                            const std::vector<std::string>& implementations) = 0;

    // The codec's disabled implementations, sorted.
    virtual boost::container::flat_set<std::string> GetDisabledImplementations(const std::string& codec) const = 0;
    virtual bool IsImplementationDisabled(const std::string& codec, const std::string& implementation) const = 0;
    // Disables or enables one implementation of the codec; repeating a state changes nothing.
    virtual void SetImplementationDisabled(const std::string& codec, const std::string& implementation,
                                           bool disabled) = 0;
};

} // namespace Proc
} // namespace Ordane
