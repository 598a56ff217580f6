#pragma once

#include <boost/function.hpp>

namespace Ordane {
namespace Core {

// Runs each observer call at once, on the dispatching thread.
struct SyncExecutePolicy {
    void Execute(const boost::function<void()>& call) const { call(); }
};

} // namespace Core
} // namespace Ordane
