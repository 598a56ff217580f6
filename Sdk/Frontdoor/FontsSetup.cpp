#include "Sdk/Frontdoor/FontsSetup.h"

#include <fontconfig/fontconfig.h>
#include <glog/logging.h>

namespace Ordane {
namespace Frontdoor {

void FontsSetup(const std::string& path)
{
    FcConfig* config = FcConfigCreate();
    if (!config) {
        LOG(WARNING) << "Cannot set up the fonts of [" << path << "]: out of memory";
        return;
    }
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue))
        LOG(WARNING) << "Cannot set up the fonts of [" << path << "]: it cannot be read or parsed";
    else if (!FcConfigSetCurrent(config))  // lists the fonts first
        LOG(WARNING) << "Cannot set up the fonts of [" << path << "]: its fonts cannot be listed";
    else
        LOG(INFO) << "Fonts set up from [" << path << "]";
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
}

} // namespace Frontdoor
} // namespace Ordane
