/*
 * Keeps the seek targets requested of a fake stream and hands the latest one to its DoSeek, or
 * throws there if the stream was set to fail.
 */
#include "Proc/Screenbox/tests/support/FakeSeekLog.h"

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Testing {

void FakeSeekLog::Request(long long target)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_targets.push_back(target);
}

long long FakeSeekLog::Carry()
{
    // The flag is const and needs no lock. The logged targets survive a failure.
    if (m_seekThrows)
        BOOST_THROW_EXCEPTION(Ordane::Exception() << TagDescription("The fake stream cannot seek"));
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // The target is not removed; without any request it is 0.
    return m_targets.empty() ? 0 : m_targets.back();
}

std::vector<long long> FakeSeekLog::Targets() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_targets;
}

} // namespace Testing
} // namespace Ordane
