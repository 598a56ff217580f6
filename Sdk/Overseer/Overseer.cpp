/*
 * Takes the core through its start-up and keeps the policies and codec factory that threads share.
 * Initialize marks the start-up as running and launches StartUp, which publishes success or the
 * caught exception and wakes the threads in WaitUntilInitialized. Uninitialize joins that thread
 * before it resets the state, after which the cycle can begin again. Objects being replaced are
 * swapped out under m_mutex and released once it is unlocked, so their destructors may call the
 * getters and setters here.
 */
#include "Sdk/Overseer/Overseer.h"

#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

namespace Ordane {
namespace Core {

const std::string Overseer::MESSAGE_DOMAIN = CORE_MESSAGE_DOMAIN;
// The text is ours: callers name the key through the constant.
const std::string Overseer::LOCALIZATION_PATH = "localizationPath";

namespace {

// Indexed by Proc::IPolicyEx::Kind.
const char* const POLICY_NAMES[] = {"decoder codec", "encoder codec", "muxer", "parser"};

} // namespace

Overseer::Overseer() : m_state(STATE_UNINITIALIZED)
{
}

// The start-up thread uses the mutex and the condition variable, so it has to end before the
// members are destroyed.
Overseer::~Overseer()
{
    // A start-up nobody waited for still owns its thread.
    if (m_startUp.joinable())
        m_startUp.join();
}

Overseer& Overseer::Instance()
{
    // Built by the first caller, even when several threads arrive together, and destroyed at
    // process exit.
    static Overseer instance;
    return instance;
}

void Overseer::Initialize(const InitializedCallback& callback, const Property& properties)
{
    // Checked before any lock or state change, so a call with bad properties leaves the core as it
    // was.
    const std::string localizationPath = properties[LOCALIZATION_PATH].GetString();
    if (localizationPath.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument(
            "The core's start-up properties name no localisation folder [" + LOCALIZATION_PATH + "]")));

    // Held until m_startUp is assigned, so Uninitialize cannot come between the change of state
    // and the thread it has to join.
    boost::lock_guard<boost::mutex> lifecycle(m_lifecycleMutex);
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        // A failed start-up is refused here too: STATE_FAILED stays until Uninitialize clears it.
        if (m_state != STATE_UNINITIALIZED)
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The core is initialised already")));
        // Set before the thread exists. Set afterwards, it could overwrite the result of a
        // start-up that had already finished, and waiters would block for good.
        m_state = STATE_INITIALIZING;
    }
    try {
        // The thread gets its own copies of the path and the callback, as the caller's may be gone
        // before it runs. The old m_startUp is not joinable here, because the state returns to
        // uninitialised only after a join or a failed launch.
        m_startUp = boost::thread(&Overseer::StartUp, this, localizationPath, callback);
    } catch (...) {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_state = STATE_UNINITIALIZED;
        }
        // A thread already waiting learns that there is nothing to wait for.
        m_stateChanged.notify_all();
        throw;
    }
}

void Overseer::StartUp(const std::string& localizationPath, const InitializedCallback& callback)
{
    std::exception_ptr failure;
    try {
        // The localization manager answers every key with itself when it finds no catalogue; a missing folder
        // is a broken installation, which the start-up must hear of.
        boost::system::error_code error;
        if (!boost::filesystem::is_directory(localizationPath, error))
            BOOST_THROW_EXCEPTION(AddStack(IOException() << TagDescription(
                                               "The localisation folder is missing [" + localizationPath + "]")));
        GetLocalizationManager().SetLocalizationPath(localizationPath);
        LOG(INFO) << "The core is initialised, localisation folder [" << localizationPath << "]";
    } catch (...) {
        failure = std::current_exception();
        LOG(ERROR) << "The core's start-up failed: " << boost::current_exception_diagnostic_information();
    }
    {
        // State and failure change under one lock, so a waiter never sees STATE_FAILED without its
        // exception.
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_state = failure ? STATE_FAILED : STATE_INITIALIZED;
        m_failure = failure;
    }
    m_stateChanged.notify_all();
    // Waiters have been woken already, so WaitUntilInitialized may return before the callback has
    // run or while it is running.
    if (failure || !callback)
        return;
    // Nothing may leave the thread: an escaping exception would end the process.
    try {
        callback();
    } catch (...) {
        LOG(ERROR) << "The core's initialisation callback failed: "
                   << boost::current_exception_diagnostic_information();
    }
}

void Overseer::WaitUntilInitialized()
{
    std::exception_ptr failure;
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        if (m_state == STATE_UNINITIALIZED)
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The core's initialisation has not been started")));
        // A loop, since a wait can end without a notification. If the core is ended and started
        // again before this thread wakes, it goes on to wait for the new start-up.
        while (m_state == STATE_INITIALIZING)
            m_stateChanged.wait(lock);
        if (m_state == STATE_UNINITIALIZED)
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("The core was uninitialised while waiting for it")));
        // Null after a success. It is copied under the lock and thrown outside it; the member
        // stays, so later calls throw the same failure until Uninitialize.
        failure = m_failure;
    }
    if (failure)
        std::rethrow_exception(failure);
}

void Overseer::Uninitialize()
{
    boost::lock_guard<boost::mutex> lifecycle(m_lifecycleMutex);
    // Joined before m_mutex is taken: StartUp needs that mutex to publish its end, and holding it
    // here would block both threads.
    if (m_startUp.joinable())
        m_startUp.join();
    // Collects the references so that they are dropped when the function returns, after m_mutex is
    // unlocked but with m_lifecycleMutex still held. A policy's destructor may therefore not call
    // Initialize or Uninitialize.
    boost::intrusive_ptr<Proc::IPolicyEx> released[Proc::IPolicyEx::KIND_PARSER + 1];
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        for (int kind = 0; kind <= Proc::IPolicyEx::KIND_PARSER; ++kind)
            released[kind].swap(m_policies[kind]);
        m_state = STATE_UNINITIALIZED;
        m_failure = nullptr;
    }
    // A waiter that has not woken since the start-up ended now finds the core uninitialised and
    // throws, even if the start-up succeeded.
    m_stateChanged.notify_all();
}

void Overseer::SetPolicy(Proc::IPolicyEx::Kind kind, const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
{
    if (!policy)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument(std::string("The [") + POLICY_NAMES[kind]
                                                             + "] policy to install is null")));
    // Keeps each slot to its own kind. A muxer policy given to SetDecoderCodecPolicy fails with "A
    // [muxer] policy cannot serve as the [decoder codec] policy".
    if (policy->GetKind() != kind)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument(std::string("A [") + POLICY_NAMES[policy->GetKind()]
                                                             + "] policy cannot serve as the ["
                                                             + POLICY_NAMES[kind] + "] policy")));
    // Starts as the new policy and holds the old one after the swap; being declared outside the
    // block, it releases that one after the unlock.
    boost::intrusive_ptr<Proc::IPolicyEx> released(policy);
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        released.swap(m_policies[kind]);
    }
}

boost::intrusive_ptr<Proc::IPolicyEx> Overseer::GetPolicy(Proc::IPolicyEx::Kind kind) const
{
    // The returned reference is taken under the lock; otherwise a setter could release the policy
    // between the reading of the pointer and the counting of the reference.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_policies[kind];
}

void Overseer::SetDecoderCodecPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
{
    SetPolicy(Proc::IPolicyEx::KIND_DECODER, policy);
}

void Overseer::SetEncoderCodecPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
{
    SetPolicy(Proc::IPolicyEx::KIND_ENCODER, policy);
}

void Overseer::SetMuxerPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
{
    SetPolicy(Proc::IPolicyEx::KIND_MUXER, policy);
}

void Overseer::SetParserPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
{
    SetPolicy(Proc::IPolicyEx::KIND_PARSER, policy);
}

boost::intrusive_ptr<Proc::IPolicyEx> Overseer::GetDecoderCodecPolicy() const
{
    return GetPolicy(Proc::IPolicyEx::KIND_DECODER);
}

boost::intrusive_ptr<Proc::IPolicyEx> Overseer::GetEncoderCodecPolicy() const
{
    return GetPolicy(Proc::IPolicyEx::KIND_ENCODER);
}

boost::intrusive_ptr<Proc::IPolicyEx> Overseer::GetMuxerPolicy() const
{
    return GetPolicy(Proc::IPolicyEx::KIND_MUXER);
}

boost::intrusive_ptr<Proc::IPolicyEx> Overseer::GetParserPolicy() const
{
    return GetPolicy(Proc::IPolicyEx::KIND_PARSER);
}

void Overseer::SetCodecFactory(const boost::intrusive_ptr<Proc::ICodecFactory>& factory)
{
    // Swapped like a policy, but null is accepted and leaves the core without a factory.
    boost::intrusive_ptr<Proc::ICodecFactory> released(factory);
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        released.swap(m_codecFactory);
    }
}

boost::intrusive_ptr<Proc::ICodecFactory> Overseer::GetCodecFactory() const
{
    // The caller gets a reference of its own, so a factory replaced meanwhile lives until the
    // caller has finished with it.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_codecFactory;
}

} // namespace Core
} // namespace Ordane
