#include "Sdk/Frontdoor/CancelToken.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/eventfd.h>
#include <unistd.h>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Frontdoor {

namespace {

int NewEvent()
{
    const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (descriptor < 0)
        BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription("Cannot create a cancel token [" +
                                                                             std::string(std::strerror(errno)) + "]")));
    return descriptor;
}

} // namespace

CancelToken::CancelToken() : m_descriptor(NewEvent()) {}

CancelToken::~CancelToken()
{
    ::close(m_descriptor);
}

void CancelToken::Raise()
{
    m_raised = true;
    const std::uint64_t one = 1;
    // Only an overflowing counter fails, and a counter that high is readable already.
    [[maybe_unused]] const ssize_t written = ::write(m_descriptor, &one, sizeof one);
}

void CancelToken::Reset()
{
    m_raised = false;
    std::uint64_t count = 0;
    // Non-blocking: nothing to read when the token was not raised.
    [[maybe_unused]] const ssize_t read = ::read(m_descriptor, &count, sizeof count);
}

} // namespace Frontdoor
} // namespace Ordane
