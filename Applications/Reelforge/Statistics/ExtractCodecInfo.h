#pragma once

#include <string>

#include <boost/container/flat_map.hpp>

#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"

// Writes the codec name of every stream it visits into a usage event's parameters: INPUT_VIDEO_CODEC,
// INPUT_AUDIO_CODEC or INPUT_SUBTITLE_CODEC, with "_" and the stream's index in the source in the indexed form. A
// later stream of the same key replaces the earlier one; a composite's members are visited in their order. Made on
// the caller's stack for one event; the parameters outlive it.
class ExtractCodecInfo : public Ordane::Frontdoor::IStreamInfoConstVisitor {
public:
    ExtractCodecInfo(boost::container::flat_map<std::string, std::string>& parameters, bool withIndex);

    void Visit(const Ordane::Frontdoor::StreamInfoVideo& stream) override;
    void Visit(const Ordane::Frontdoor::StreamInfoAudio& stream) override;
    void Visit(const Ordane::Frontdoor::StreamInfoSubtt& stream) override;
    void Visit(const Ordane::Frontdoor::StreamInfoComposite& stream) override;

private:
    void AddStatParameter(const char* name, unsigned int index, const std::string& value);

    bool m_withIndex;
    boost::container::flat_map<std::string, std::string>* m_parameters;
};
