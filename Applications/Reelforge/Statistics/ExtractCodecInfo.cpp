/*
 * Double dispatch does the sorting: a stream's Accept calls the Visit overload of its own kind,
 * which picks the key name and leaves the writing to AddStatParameter.
 */
#include "Applications/Reelforge/Statistics/ExtractCodecInfo.h"

#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"

ExtractCodecInfo::ExtractCodecInfo(boost::container::flat_map<std::string, std::string>& parameters, bool withIndex)
    : m_withIndex(withIndex), m_parameters(&parameters)
{
}

void ExtractCodecInfo::Visit(const Ordane::Frontdoor::StreamInfoVideo& stream)
{
    AddStatParameter("INPUT_VIDEO_CODEC", stream.GetIndex(), stream.GetCodecName());
}

void ExtractCodecInfo::Visit(const Ordane::Frontdoor::StreamInfoAudio& stream)
{
    AddStatParameter("INPUT_AUDIO_CODEC", stream.GetIndex(), stream.GetCodecName());
}

void ExtractCodecInfo::Visit(const Ordane::Frontdoor::StreamInfoSubtt& stream)
{
    AddStatParameter("INPUT_SUBTITLE_CODEC", stream.GetIndex(), stream.GetCodecName());
}

// Passing itself on lets each member choose its overload, so a composite inside a composite is
// unfolded by recursion. The composite adds no key of its own.
void ExtractCodecInfo::Visit(const Ordane::Frontdoor::StreamInfoComposite& stream)
{
    for (const auto& member : stream.GetMembers())
        member->Accept(*this);
}

// For INPUT_AUDIO_CODEC and index 1 the key is "INPUT_AUDIO_CODEC_1" in the indexed form and
// "INPUT_AUDIO_CODEC" otherwise, where the index is ignored.
void ExtractCodecInfo::AddStatParameter(const char* name, unsigned int index, const std::string& value)
{
    (*m_parameters)[m_withIndex ? std::string(name) + "_" + std::to_string(index) : std::string(name)] = value;
}
