#include "Sdk/Loomwork/GlobalThreadPool.h"

#include <mutex>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/optional.hpp>
#include <boost/thread/thread.hpp>
#include <glog/logging.h>

namespace Ordane {
namespace Core {

class GlobalThreadPool::Impl {
public:
    Impl() : m_guard(boost::asio::make_work_guard(m_context)) {}

    void Post(boost::function<void()> routine)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_guard)
            return;
        // A process that never posts starts no thread.
        if (m_threads.empty()) {
            for (int i = 0; i < kThreadCount; ++i)
                m_threads.emplace_back([this] { m_context.run(); });
        }
        boost::asio::post(m_context, [routine = std::move(routine)] { Run(routine); });
    }

    void Shutdown()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_guard)
                return;
            // Without the guard the threads leave once the routines already posted have run.
            m_guard.reset();
        }
        for (boost::thread& thread : m_threads) {
            // A routine that ends the process must not wait for its own thread.
            if (thread.get_id() == boost::this_thread::get_id())
                thread.detach();
            else if (thread.joinable())
                thread.join();
        }
    }

private:
    static void Run(const boost::function<void()>& routine)
    {
        try {
            routine();
        } catch (...) {
            LOG(ERROR) << "A routine of the worker pool failed: " << boost::current_exception_diagnostic_information();
        }
    }

    boost::asio::io_context m_context;
    // Guards m_guard (present while posts are taken) and the starting of m_threads.
    std::mutex m_mutex;
    boost::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_guard;
    std::vector<boost::thread> m_threads;
};

GlobalThreadPool::GlobalThreadPool() : m_impl(std::make_unique<Impl>()) {}

GlobalThreadPool::~GlobalThreadPool()
{
    Shutdown();
}

void GlobalThreadPool::Post(boost::function<void()> routine)
{
    m_impl->Post(std::move(routine));
}

void GlobalThreadPool::Shutdown()
{
    m_impl->Shutdown();
}

GlobalThreadPool& GetGlobalThreadPool()
{
    static GlobalThreadPool pool;
    return pool;
}

void ShutdownGlobalThreadPool()
{
    GetGlobalThreadPool().Shutdown();
}

} // namespace Core
} // namespace Ordane
