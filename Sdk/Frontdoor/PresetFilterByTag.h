#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// Hides every preset that carries one of its tags and keeps all the others.
//
// Why it hides rather than keeps: the product hands it the eight tags of the audio-only product line's groups
// ("format_converter___audio_only", "format_mp3___audio_only", ..., "format_general_audio"). Keeping only the
// presets that carry them would leave this video converter without a single video preset; hiding them keeps
// the product's own tree. Its own audio presets sit in groups of other tags ("format_mp3", ...), never hidden.
//
// Never changes once made: any thread may use it.
class PresetFilterByTag : public RefCounted {
public:
    static boost::intrusive_ptr<const PresetFilterByTag> Create(const std::vector<std::string>& tags);

    // False when the preset carries one of the filter's tags.
    bool Accepts(const Conf::IPreset& preset) const;

private:
    explicit PresetFilterByTag(const std::vector<std::string>& tags);
    ~PresetFilterByTag() override = default;

    const std::vector<std::string> m_tags;
};

} // namespace Frontdoor
} // namespace Ordane
