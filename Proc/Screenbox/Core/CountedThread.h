#pragma once

#include <boost/function.hpp>
#include <boost/thread/thread.hpp>

namespace Ordane {
namespace Proc {

// Starts a thread that runs the body; PlayerThreadsRunning counts it from this call until the body has returned.
// Every thread of the threading layer starts here.
boost::thread StartCountedThread(const boost::function<void()>& body);

// How many threads started by PlayerCreateThread and SmartTimer have not ended yet: a test seam that shows whether
// a component left a thread behind.
int PlayerThreadsRunning();

} // namespace Proc
} // namespace Ordane
