#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Overseer/ICodecFactory.h"

namespace Ordane {
namespace Proc {

// The FFmpeg codec factory that the start-up installs in Overseer (SetCodecFactory).
//
// The availability lists keep what CodecLookup's IsEncoderUsable and IsDecoderUsable accept: hardware
// implementations after their device probe, which runs once per process. Safe on any thread.
class CodecFactory : public ICodecFactory, public RefCounted {
public:
    static boost::intrusive_ptr<CodecFactory> Create();

    CodecFactory(const CodecFactory&) = delete;
    CodecFactory& operator=(const CodecFactory&) = delete;

    std::vector<std::string> GetDecoderImplementationList(const std::string& codec, std::uint32_t required,
                                                          std::uint32_t excluded) const override;
    std::vector<std::string> GetEncoderImplementationList(const std::string& codec, std::uint32_t required,
                                                          std::uint32_t excluded) const override;
    std::vector<std::string> GetOfferedDecoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                 std::uint32_t excluded) const override;
    std::vector<std::string> GetOfferedEncoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                 std::uint32_t excluded) const override;

private:
    CodecFactory() = default;
    ~CodecFactory() override = default;
};

} // namespace Proc
} // namespace Ordane
