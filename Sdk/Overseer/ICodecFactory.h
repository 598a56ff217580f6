#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// Which implementations (FFmpeg's coder names: "libx264", "h264_nvenc") serve a codec (FFmpeg's codec name: "h264"),
// in two kinds of list:
// - availability: the implementations that work on this machine; a hardware one only after its device has really
//   been found, the answer for that device kept for the process's life;
// - offer: everything this FFmpeg build has, whether its device exists or not.
// Lists are in FFmpeg's own order; an unknown codec gives empty lists. Each list is filtered by two masks of
// ImplementationFlags: an implementation is kept when it has every flag of required and none of excluded (0, 0:
// all of them).
//
// The interface lives beside Overseer, which holds the process's factory; the FFmpeg one is Pipeworks'
// CodecFactory, installed by the start-up (and by tests) through Overseer::SetCodecFactory. Every operation is safe
// on any thread.
class ICodecFactory : public virtual IRefCountable {
public:
    enum ImplementationFlags : std::uint32_t {
        // Runs on a device (GPU, media engine) rather than on the processor alone.
        IMPLEMENTATION_HARDWARE = 1u << 0
    };

    virtual std::vector<std::string> GetDecoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                  std::uint32_t excluded) const = 0;
    virtual std::vector<std::string> GetEncoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                  std::uint32_t excluded) const = 0;
    virtual std::vector<std::string> GetOfferedDecoderImplementationList(const std::string& codec,
                                                                         std::uint32_t required,
                                                                         std::uint32_t excluded) const = 0;
    virtual std::vector<std::string> GetOfferedEncoderImplementationList(const std::string& codec,
                                                                         std::uint32_t required,
                                                                         std::uint32_t excluded) const = 0;
};

} // namespace Proc
} // namespace Ordane
