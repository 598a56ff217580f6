#pragma once

#include <string>
#include <vector>

#include <boost/container/vector.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

class IStreamInfoConstVisitor;
class IStreamInfoVisitor;

// The description of one stream of an item: where it comes from (the kinds below), how it is to be converted and the
// filter descriptions that the graph builder turns into filters for it.
//
// Reference counted and copyable: Clone makes an independent copy whose id and filter list can change without
// touching the original. A description that no longer changes may be read on any thread.
class StreamInfoBase : public RefCounted {
public:
    // Filter descriptions, in the order the filters apply.
    typedef std::vector<Core::Property> EffectList;
    // No filters.
    static const EffectList s_efxEmpty;

    // An int underneath, so an out-of-list value reaches the constructor's check without undefined behaviour.
    enum TranscodingMode : int {
        TRANSCODING_MODE_COPY = 0,      // the stream's packets go to the output as they are
        TRANSCODING_MODE_TRANSCODE = 1  // the stream is decoded, filtered and encoded again
    };

    virtual boost::intrusive_ptr<StreamInfoBase> Clone() const = 0;
    // Calls the visitor's overload of this description's kind.
    virtual void Accept(IStreamInfoConstVisitor& visitor) const = 0;
    // Hands the description to the editor.
    void Accept(IStreamInfoVisitor& visitor);

    // An id the item model gives the stream; empty until set.
    const std::string& GetId() const { return m_id; }
    void SetId(const std::string& id) { m_id = id; }

    TranscodingMode GetTranscodingMode() const { return m_mode; }
    // Throws std::invalid_argument for a mode outside TranscodingMode.
    void SetTranscodingMode(TranscodingMode mode);

    const EffectList& GetEffectList() const { return m_effects; }
    void AddEffect(const Core::Property& effect) { m_effects.push_back(effect); }
    void SetEffectList(const EffectList& effects) { m_effects = effects; }

protected:
    // Throws std::invalid_argument for a mode outside TranscodingMode.
    StreamInfoBase(TranscodingMode mode, const EffectList& effects);
    StreamInfoBase(const StreamInfoBase&) = default;
    ~StreamInfoBase() override = default;

private:
    std::string m_id;
    TranscodingMode m_mode;
    EffectList m_effects;
};

// Stream descriptions of one kind, in the engine's order.
typedef boost::container::vector<boost::intrusive_ptr<const StreamInfoBase>> ConstStreamInfoList;

} // namespace Frontdoor
} // namespace Ordane
