#pragma once

#include <string>

#include <boost/exception/info.hpp>

#include "Sdk/Keystone/Exception.h"

// The exceptions of the player engine and both output libraries. Each throw site attaches the description and the
// failing method's name and throws through AddStack:
//   BOOST_THROW_EXCEPTION(AddStack(InvalidArguments() << TagDescription("No stream")
//                                                     << ScreenboxException::TagMethodName("SetStream")));
namespace Ordane {
namespace Proc {

class ProcException : public virtual Ordane::Exception {
};

class ScreenboxException : public virtual ProcException {
public:
    typedef boost::error_info<struct TagScreenboxMethodNameTag, std::string> TagMethodName;
};

// A missing argument or object.
class InvalidArguments : public ScreenboxException {
};

// A video renderer could not set up its device.
class DeviceVideoError : public ScreenboxException {
};

// The audio renderer could not create its sound library.
class DeviceAudioError : public ScreenboxException {
};

} // namespace Proc
} // namespace Ordane
