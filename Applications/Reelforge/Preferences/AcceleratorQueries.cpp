/*
 * Answers two questions about one acceleration type by comparing coder names. The codecs come from
 * the lists that IFormatCodecVideo keeps for the type, and for each codec it also gives the name
 * of the accelerated encoder or decoder. One query counts the names that the policies leave
 * enabled, the other searches for them in the codec factory's lists. Encoders and decoders go
 * through the same helpers, with function pointers choosing the direction.
 */
#include "Applications/Reelforge/Preferences/AcceleratorQueries.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Overseer/ICodecFactory.h"
#include "Sdk/Overseer/Overseer.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Proc::ICodecFactory;
using Ordane::Proc::PolicyDefault;

namespace {

typedef IFormatCodecVideo::AcceleratorType Type;
// The name of a codec's accelerated encoder or decoder of the type.
typedef std::string (*AcceleratedCoder)(Type, const std::string&);
// One of the factory's four implementation lists.
typedef std::vector<std::string> (ICodecFactory::*ImplementationList)(const std::string&, std::uint32_t,
                                                                        std::uint32_t) const;

// Turns the output parameter of the codec list functions into a return value, so that callers can
// keep the list const.
std::vector<std::string> Codecs(void (*list)(Type, std::vector<std::string>&), Type type)
{
    std::vector<std::string> codecs;
    list(type, codecs);
    return codecs;
}

// The policy is asked about the pair of codec and coder name, so each codec counts by itself:
// three codecs with one coder disabled give 2.
std::size_t CountEnabled(Type type, const std::vector<std::string>& codecs, AcceleratedCoder coder,
                         const PolicyDefault& policy)
{
    return static_cast<std::size_t>(std::count_if(codecs.begin(), codecs.end(), [&](const std::string& codec) {
        return !policy.IsImplementationDisabled(codec, coder(type, codec));
    }));
}

// Stops at the first codec whose implementation list contains the coder's name. A type without
// codecs gives false.
bool AnyPresent(Type type, const std::vector<std::string>& codecs, AcceleratedCoder coder,
                const ICodecFactory& factory, ImplementationList list)
{
    return std::any_of(codecs.begin(), codecs.end(), [&](const std::string& codec) {
        const std::vector<std::string> implementations = (factory.*list)(codec, 0, 0);
        return std::find(implementations.begin(), implementations.end(), coder(type, codec)) !=
               implementations.end();
    });
}

} // namespace

SelectionState IsAcceleratorEnabled(Type type, boost::intrusive_ptr<PolicyDefault> encoderPolicy,
                                    boost::intrusive_ptr<PolicyDefault> decoderPolicy)
{
    // Both policies are dereferenced below even if one of the codec lists is empty, so both are
    // required up front.
    if (!encoderPolicy || !decoderPolicy)
        BOOST_THROW_EXCEPTION(
            Ordane::AddStack(std::invalid_argument("The accelerator query needs both codec policies")));
    const std::vector<std::string> encoders = Codecs(&IFormatCodecVideo::GetAcceleratedEncoderCodecs, type);
    const std::vector<std::string> decoders = Codecs(&IFormatCodecVideo::GetAcceleratedDecoderCodecs, type);
    const std::size_t enabled =
        CountEnabled(type, decoders, &IFormatCodecVideo::GetAcceleratedDecoder, *decoderPolicy) +
        CountEnabled(type, encoders, &IFormatCodecVideo::GetAcceleratedEncoder, *encoderPolicy);
    // This comparison has to come first: with no coders it is 0 == 0 and gives SELECTION_ALL,
    // where the next line would give SELECTION_NONE. With two decoders and three encoders, one of
    // them disabled, 4 of 5 remain and the answer is partial.
    if (enabled == decoders.size() + encoders.size())
        return SELECTION_ALL;
    return enabled > 0 ? SELECTION_PARTIAL : SELECTION_NONE;
}

bool IsAcceleratorAvailable(Type type, bool flag)
{
    // The local pointer holds a reference to the factory until both searches are done.
    const boost::intrusive_ptr<ICodecFactory> factory = Ordane::Core::Overseer::Instance().GetCodecFactory();
    if (!factory) {
        LOG(WARNING) << "No codec factory is installed: acceleration " << type << " counts as unavailable.";
        return false;
    }
    const std::vector<std::string> encoders = Codecs(&IFormatCodecVideo::GetAcceleratedEncoderCodecs, type);
    const std::vector<std::string> decoders = Codecs(&IFormatCodecVideo::GetAcceleratedDecoderCodecs, type);
    // One coder in either direction is enough, so the decoders are searched only when no encoder
    // was found. The flag must pick the same kind of list in both calls, or the answer would mix
    // two questions.
    return AnyPresent(type, encoders, &IFormatCodecVideo::GetAcceleratedEncoder, *factory,
                      flag ? &ICodecFactory::GetEncoderImplementationList
                           : &ICodecFactory::GetOfferedEncoderImplementationList) ||
           AnyPresent(type, decoders, &IFormatCodecVideo::GetAcceleratedDecoder, *factory,
                      flag ? &ICodecFactory::GetDecoderImplementationList
                           : &ICodecFactory::GetOfferedDecoderImplementationList);
}
