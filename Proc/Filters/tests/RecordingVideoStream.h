#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Testing {

// The calls of several streams in the order they came, each as "<stream id>.<operation>". Safe on any thread.
class CallLog {
public:
    void Add(int id, const std::string& operation);
    // Empties the log.
    std::vector<std::string> Take();
    // Whether the call is logged within the time; waits no longer than that for a call that never comes.
    bool WaitFor(const std::string& call, std::chrono::milliseconds time);

private:
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<std::string> m_calls;
};

// A video stream that records every stream operation in a shared log and answers values that tell it apart from
// its siblings: duration 1000 + id, position 2000 + id, pictures whose time is the id, a description 100 + id pixels
// wide at 30 frames per second, a statistics record named "input <id>". Its reads can be held inside Read until the
// test lets them go. Safe on any thread.
class RecordingVideoStream : public Proc::IStreamVideo, public RefCounted {
public:
    struct Options {
        int id = 0;
        // Pictures that Read and ReadStream answer before the end (null).
        int pictures = 1000;
        bool seekResult = true;
        // RequestSeek and DoSeek throw Ordane::Exception "input <id> cannot seek".
        bool seekThrows = false;
    };

    static boost::intrusive_ptr<RecordingVideoStream> Create(CallLog& log, const Options& options);

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    avTime GetDuration() const override;
    avTime GetPosition() override;
    boost::intrusive_ptr<IRefCountable> ReadStream() override;
    void RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream> requester) override;
    void DoSeek() override;
    bool GetSeekResult() override;
    Core::Property GetStatistic() const override;
    void Initialize(const Core::Property& settings) override;
    Core::Property GetSettings() const override;
    void Terminate() override;
    bool IsTerminated() const override;
    void ReleaseInternalData() override;
    boost::intrusive_ptr<Proc::IDataVideo> Read() override;

    // From now on every Read waits inside until ReleaseReads.
    void HoldReads();
    // Returns once a Read waits inside.
    void WaitForHeldRead();
    void ReleaseReads();
    // Runs inside every Read, on the reading thread, before the read is held.
    void SetOnRead(std::function<void()> onRead);

private:
    RecordingVideoStream(CallLog& log, const Options& options);
    ~RecordingVideoStream() override = default;

    void Record(const std::string& operation) const;
    boost::intrusive_ptr<Proc::IDataVideo> NextPicture(const std::string& operation);
    void SeekStep(const std::string& operation);

    CallLog& m_log;
    const Options m_options;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_picturesLeft;           // guarded by m_mutex
    bool m_holdReads = false;     // guarded by m_mutex
    int m_heldReads = 0;          // guarded by m_mutex
    std::function<void()> m_onRead; // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
