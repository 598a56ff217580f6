#pragma once

#include <exception>
#include <string>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Overseer/ICodecFactory.h"
#include "Sdk/Rulebook/IPolicyEx.h"

namespace Ordane {
namespace Core {

// The process's engine core: its start-up and the policies the engine follows when it picks decoders, encoders,
// muxers and parsers.
//
// Initialize starts the core on a start-up thread and returns; WaitUntilInitialized blocks until that start-up
// has ended. Uninitialize ends the core and releases the policies; Initialize may run again after it.
//
// Threads and locks:
// - Initialize and Uninitialize are called by the controlling thread (the GUI thread); m_lifecycleMutex
//   serialises them and guards m_startUp. Uninitialize holds it while it joins the start-up thread, hence the
//   callback's limits below.
// - m_mutex guards m_state, m_failure and m_policies, and is taken after m_lifecycleMutex. The start-up thread
//   takes only m_mutex, to publish its end. It is never held while the callback runs, while a thread is joined
//   or while a policy is released.
// - m_mutex also guards m_codecFactory.
// - Any thread may wait for the core and set or get policies and the codec factory: the GUI thread installs them,
//   engine threads read them back.
class Overseer {
public:
    typedef boost::function<void()> InitializedCallback;

    // The message domain of the core's texts: language names, container formats, codecs, format groups.
    static const std::string MESSAGE_DOMAIN;
    // Start-up property: the folder of the localisation catalogues, one sub-folder per locale.
    static const std::string LOCALIZATION_PATH;

    static Overseer& Instance();

    Overseer(const Overseer&) = delete;
    Overseer& operator=(const Overseer&) = delete;

    // Starts the core's start-up on a thread of its own: the folder under LOCALIZATION_PATH goes to the
    // localization manager, or, when no such folder exists, the start-up fails with IOException, which
    // WaitUntilInitialized throws. Throws std::invalid_argument when the properties name no folder,
    // std::logic_error when the core has been initialised and not uninitialised since.
    // The callback, when not empty, runs on the start-up thread once the core is initialised (never after a
    // failed start-up); it must not call Initialize or Uninitialize, which wait for that thread.
    void Initialize(const InitializedCallback& callback, const Property& properties);
    // Returns once the start-up has ended; throws what made it fail. Throws std::logic_error when Initialize
    // has not been called, or when Uninitialize ends the core before this call sees it initialised.
    void WaitUntilInitialized();
    // Waits for a start-up still running, releases the policies and leaves the core uninitialised. Calling it
    // again, or before Initialize, only releases the policies.
    void Uninitialize();

    // Installs the policy that the engine follows from its next choice on, replacing and releasing the one
    // before. Throws std::invalid_argument for a null policy or a policy of another kind.
    void SetDecoderCodecPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy);
    void SetEncoderCodecPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy);
    void SetMuxerPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy);
    void SetParserPolicy(const boost::intrusive_ptr<Proc::IPolicyEx>& policy);

    // The installed policy; null before one is set and after Uninitialize.
    boost::intrusive_ptr<Proc::IPolicyEx> GetDecoderCodecPolicy() const;
    boost::intrusive_ptr<Proc::IPolicyEx> GetEncoderCodecPolicy() const;
    boost::intrusive_ptr<Proc::IPolicyEx> GetMuxerPolicy() const;
    boost::intrusive_ptr<Proc::IPolicyEx> GetParserPolicy() const;

    // The process's codec factory. The core cannot make it (FFmpeg is out of its reach): the start-up installs
    // Pipeworks' CodecFactory here, tests may install their own. Null until one is set; Uninitialize keeps it, as
    // what it has found of the machine holds for the whole process.
    void SetCodecFactory(const boost::intrusive_ptr<Proc::ICodecFactory>& factory);
    boost::intrusive_ptr<Proc::ICodecFactory> GetCodecFactory() const;

private:
    enum State { STATE_UNINITIALIZED, STATE_INITIALIZING, STATE_INITIALIZED, STATE_FAILED };

    Overseer();
    ~Overseer();

    // The start-up thread's body.
    void StartUp(const std::string& localizationPath, const InitializedCallback& callback);
    void SetPolicy(Proc::IPolicyEx::Kind kind, const boost::intrusive_ptr<Proc::IPolicyEx>& policy);
    boost::intrusive_ptr<Proc::IPolicyEx> GetPolicy(Proc::IPolicyEx::Kind kind) const;

    boost::mutex m_lifecycleMutex;
    boost::thread m_startUp;

    mutable boost::mutex m_mutex;
    boost::condition_variable m_stateChanged;
    State m_state;
    std::exception_ptr m_failure;
    // Indexed by the policy's kind.
    boost::intrusive_ptr<Proc::IPolicyEx> m_policies[Proc::IPolicyEx::KIND_PARSER + 1];
    boost::intrusive_ptr<Proc::ICodecFactory> m_codecFactory;
};

} // namespace Core
} // namespace Ordane
