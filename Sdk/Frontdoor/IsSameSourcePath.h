#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// A stream test: whether the stream comes from the file of that UTF-8 path (GetSourceFilePath, compared byte for
// byte). A null stream never passes.
class IsSameSourcePath {
public:
    explicit IsSameSourcePath(const std::string& path);

    bool operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const;

private:
    std::string m_path;
};

} // namespace Frontdoor
} // namespace Ordane
