/*
 * Implements a stream for tests in which each stream operation logs itself through Record before
 * it does anything else, then answers from its options. Both read operations go through
 * NextPicture, which logs, runs the test's callback, waits if reads are held and only then takes a
 * picture from the count. One mutex and one condition variable per stream serve the held readers
 * and the test thread alike; the log has its own pair, so several streams can share it.
 */
#include "Proc/Filters/tests/RecordingVideoStream.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <boost/throw_exception.hpp>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Keystone/Statistics.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

namespace Ordane {
namespace Testing {

void CallLog::Add(int id, const std::string& operation)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Stream 3 doing "Read" is stored as "3.Read", the exact text that WaitFor has to be given.
    m_calls.push_back(std::to_string(id) + "." + operation);
    m_added.notify_all();
}

std::vector<std::string> CallLog::Take()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The exchange leaves a new empty vector behind, where a plain move would promise no
    // particular contents.
    return std::exchange(m_calls, {});
}

bool CallLog::WaitFor(const std::string& call, std::chrono::milliseconds time)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The whole log is searched, so a call added before the wait began counts at once, while one
    // already removed by Take does not.
    return m_added.wait_for(lock, time, [&] { return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end(); });
}

boost::intrusive_ptr<RecordingVideoStream> RecordingVideoStream::Create(CallLog& log, const Options& options)
{
    return new RecordingVideoStream(log, options);
}

// The log is kept by reference and must outlive the stream.
RecordingVideoStream::RecordingVideoStream(CallLog& log, const Options& options)
    : m_log(log), m_options(options), m_picturesLeft(options.pictures)
{
}

void RecordingVideoStream::Record(const std::string& operation) const
{
    m_log.Add(m_options.id, operation);
}

boost::intrusive_ptr<const Conf::IFormatCodec> RecordingVideoStream::GetFormatCodec() const
{
    Record("GetFormatCodec");
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> description = Conf::IFormatCodecVideo::Create();
    // Stream 2 describes itself as 102 by 100 square pixels.
    description->InitByPixelAspect(100 + m_options.id, 100, 1, 1);
    description->SetFrameRate(30, 1);
    return description;
}

avTime RecordingVideoStream::GetDuration() const
{
    Record("GetDuration");
    return 1000 + m_options.id;
}

avTime RecordingVideoStream::GetPosition()
{
    Record("GetPosition");
    return 2000 + m_options.id;
}

boost::intrusive_ptr<IRefCountable> RecordingVideoStream::ReadStream()
{
    return NextPicture("ReadStream");
}

boost::intrusive_ptr<Proc::IDataVideo> RecordingVideoStream::Read()
{
    return NextPicture("Read");
}

boost::intrusive_ptr<Proc::IDataVideo> RecordingVideoStream::NextPicture(const std::string& operation)
{
    Record(operation);
    // The callback is copied out and run unlocked, so that it may itself call HoldReads or
    // SetOnRead; the mutex is not recursive and would deadlock.
    std::function<void()> onRead;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        onRead = m_onRead;
    }
    if (onRead)
        onRead();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_holdReads) {
            // Counted before the notification, so that WaitForHeldRead finds the count above zero
            // when it wakes.
            ++m_heldReads;
            m_changed.notify_all();
            // Waiting gives up the mutex, which lets ReleaseReads take it and clear the flag.
            m_changed.wait(lock, [this] { return !m_holdReads; });
            --m_heldReads;
        }
        // Tested after the hold, so reads at the end are logged and held too; with two pictures
        // the third read answers null.
        if (m_picturesLeft == 0)
            return nullptr;
        --m_picturesLeft;
    }
    // A 2 by 2 picture in YUV420P needs four luma bytes in rows of 2 and a single byte for each
    // chroma plane; the fourth plane stays null.
    const std::uint8_t luma[4] = {16, 16, 16, 16};
    const std::uint8_t chroma[1] = {128};
    const std::uint8_t* const planes[4] = {luma, chroma, chroma, nullptr};
    const int strides[4] = {2, 1, 1, 0};
    return Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, 2, 2, 1, 1, planes, strides, m_options.id,
                                                  40000);
}

void RecordingVideoStream::RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream>)
{
    // The time becomes part of the logged name, as in "3.RequestSeek 500".
    SeekStep("RequestSeek " + std::to_string(time));
}

void RecordingVideoStream::DoSeek()
{
    SeekStep("DoSeek");
}

void RecordingVideoStream::SeekStep(const std::string& operation)
{
    // Logged before the throw, so that a failing seek still shows in the log.
    Record(operation);
    if (m_options.seekThrows)
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("input " + std::to_string(m_options.id) +
                                                            " cannot seek"));
}

bool RecordingVideoStream::GetSeekResult()
{
    Record("GetSeekResult");
    return m_options.seekResult;
}

Core::Property RecordingVideoStream::GetStatistic() const
{
    Record("GetStatistic");
    return Core::MakeStatistics("input " + std::to_string(m_options.id), 0, 0);
}

void RecordingVideoStream::Initialize(const Core::Property&)
{
    Record("Initialize");
}

Core::Property RecordingVideoStream::GetSettings() const
{
    Record("GetSettings");
    return Core::Property("input settings");
}

void RecordingVideoStream::Terminate()
{
    Record("Terminate");
}

bool RecordingVideoStream::IsTerminated() const
{
    Record("IsTerminated");
    // Stays false even after Terminate, which only logs.
    return false;
}

void RecordingVideoStream::ReleaseInternalData()
{
    Record("ReleaseInternalData");
}

void RecordingVideoStream::HoldReads()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_holdReads = true;
}

void RecordingVideoStream::WaitForHeldRead()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Has no time limit: it returns only when some read is held, so HoldReads must come before
    // that read.
    m_changed.wait(lock, [this] { return m_heldReads > 0; });
}

void RecordingVideoStream::ReleaseReads()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_holdReads = false;
    // Wakes all, as readers and WaitForHeldRead share the condition; each reader lowers the held
    // count only once it has the mutex again.
    m_changed.notify_all();
}

void RecordingVideoStream::SetOnRead(std::function<void()> onRead)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_onRead = std::move(onRead);
}

} // namespace Testing
} // namespace Ordane
