#pragma once

#include <memory>

#include <boost/function.hpp>

namespace Ordane {
namespace Core {

// The process-wide worker pool: a few threads that run posted routines, each once, never on the posting thread.
// A routine that throws is logged at ERROR and its thread goes on with the next one.
//
// Threads: Post and Shutdown may be called from any thread. Shutdown lets the routines already posted finish and
// joins the threads; routines posted after it are dropped. A pool never shut down shuts itself down at exit.
class GlobalThreadPool {
public:
    // Exports and other short background jobs are rare: a few threads keep one slow job from holding up the rest.
    static constexpr int kThreadCount = 4;

    GlobalThreadPool();
    ~GlobalThreadPool();
    GlobalThreadPool(const GlobalThreadPool&) = delete;
    GlobalThreadPool& operator=(const GlobalThreadPool&) = delete;

    void Post(boost::function<void()> routine);
    void Shutdown();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// The process-wide pool; its threads start with the first post.
GlobalThreadPool& GetGlobalThreadPool();
// GlobalThreadPool::Shutdown of the process-wide pool.
void ShutdownGlobalThreadPool();

} // namespace Core
} // namespace Ordane
