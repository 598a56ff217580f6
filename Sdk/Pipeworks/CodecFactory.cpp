/*
 * Answers which implementations a codec has, filtered by flags and, on request, by whether they
 * work on this machine. The four list methods differ just in direction and in that last check:
 * each fetches names from CodecLookup and passes them to List, which keeps their order. The
 * offered lists skip the usability check, so they cause no device probe and may name hardware that
 * is absent here.
 */
#include "Sdk/Pipeworks/CodecFactory.h"

#include "Sdk/Pipeworks/CodecLookup.h"

namespace Ordane {
namespace Proc {

namespace {

std::vector<std::string> List(const std::vector<std::string>& implementations, bool encoders, bool availableOnly,
                              std::uint32_t required, std::uint32_t excluded)
{
    std::vector<std::string> list;
    for (const std::string& name : implementations) {
        // A name is looked up as an encoder or as a decoder, so encoders must match the list that
        // was passed in.
        const bool hardware = encoders ? IsHardwareEncoder(name) : IsHardwareDecoder(name);
        const std::uint32_t flags = hardware ? std::uint32_t{ICodecFactory::IMPLEMENTATION_HARDWARE} : 0u;
        // Software has no flags, so requiring the hardware flag leaves hardware alone and
        // excluding it leaves software. Requiring any other bit empties the list.
        if ((flags & required) != required || (flags & excluded) != 0)
            continue;
        // Checked last, because it may open a device; names the flags rule out never cost a probe.
        if (!availableOnly || (encoders ? IsEncoderUsable(name) : IsDecoderUsable(name)))
            list.push_back(name);
    }
    return list;
}

} // namespace

boost::intrusive_ptr<CodecFactory> CodecFactory::Create()
{
    return boost::intrusive_ptr<CodecFactory>(new CodecFactory());
}

std::vector<std::string> CodecFactory::GetDecoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                    std::uint32_t excluded) const
{
    return List(GetDecoderImplementations(codec), false, true, required, excluded);
}

std::vector<std::string> CodecFactory::GetEncoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                    std::uint32_t excluded) const
{
    return List(GetEncoderImplementations(codec), true, true, required, excluded);
}

std::vector<std::string> CodecFactory::GetOfferedDecoderImplementationList(const std::string& codec,
                                                                           std::uint32_t required,
                                                                           std::uint32_t excluded) const
{
    return List(GetDecoderImplementations(codec), false, false, required, excluded);
}

std::vector<std::string> CodecFactory::GetOfferedEncoderImplementationList(const std::string& codec,
                                                                           std::uint32_t required,
                                                                           std::uint32_t excluded) const
{
    return List(GetEncoderImplementations(codec), true, false, required, excluded);
}

} // namespace Proc
} // namespace Ordane
