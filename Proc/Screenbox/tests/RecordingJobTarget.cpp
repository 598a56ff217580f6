/*
 * Keeps a log of the calls made on it, one string per call in order of arrival, and plays nothing.
 * A call turns its arguments into text, with NameOf looking up streams and images by address, and
 * hands the finished string to Record. The names and the log share one mutex, so calls can come in
 * on one thread while a test reads Calls on another.
 */
#include "Proc/Screenbox/tests/RecordingJobTarget.h"

#include <boost/thread/lock_guard.hpp>

namespace Ordane {
namespace Testing {

RecordingJobTarget::RecordingJobTarget(bool* destroyed) : m_destroyed(destroyed)
{
}

RecordingJobTarget::~RecordingJobTarget()
{
    if (m_destroyed)
        *m_destroyed = true;
}

void RecordingJobTarget::Name(const IRefCountable* object, const std::string& name)
{
    // A later name for the same object replaces the earlier one, but entries already logged keep
    // the text they were built with.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_names[object] = name;
}

std::vector<std::string> RecordingJobTarget::Calls() const
{
    // The copy is made while the lock is held, so the caller gets a snapshot that later calls
    // don't change.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_calls;
}

void RecordingJobTarget::StopInternal(bool wait, bool endOfStream)
{
    // Both flags give "StopInternal wait eos", neither gives plain "StopInternal".
    Record(std::string("StopInternal") + (wait ? " wait" : "") + (endOfStream ? " eos" : ""));
}

bool RecordingJobTarget::SetPositionSync(long long position)
{
    Record("SetPositionSync " + std::to_string(position));
    return true;
}

void RecordingJobTarget::StartSync()
{
    Record("StartSync");
}

void RecordingJobTarget::StopSync()
{
    Record("StopSync");
}

void RecordingJobTarget::GoToPrevFrameSync()
{
    Record("GoToPrevFrameSync");
}

void RecordingJobTarget::GoToNextFrameSync()
{
    Record("GoToNextFrameSync");
}

void RecordingJobTarget::GoToFirstFrameSync()
{
    Record("GoToFirstFrameSync");
}

void RecordingJobTarget::GoToLastFrameSync()
{
    Record("GoToLastFrameSync");
}

void RecordingJobTarget::RereadLastImageAndDisplaySync()
{
    Record("RereadLastImageAndDisplaySync");
}

void RecordingJobTarget::SetStreamSync(boost::intrusive_ptr<Proc::IStreamAudio> stream)
{
    // NameOf takes and releases the mutex before Record takes it. The mutex isn't recursive, so
    // looking a name up inside Record's lock would deadlock.
    Record("SetStreamSync audio " + NameOf(stream.get()));
}

void RecordingJobTarget::SetStreamSync(boost::intrusive_ptr<Proc::IStreamVideo> stream)
{
    Record("SetStreamSync video " + NameOf(stream.get()));
}

void RecordingJobTarget::SetStreamsSync(boost::intrusive_ptr<Proc::IStreamVideo> video,
                                        boost::intrusive_ptr<Proc::IStreamAudio> audio)
{
    Record("SetStreamsSync " + NameOf(video.get()) + " " + NameOf(audio.get()));
}

void RecordingJobTarget::SetImageSync(boost::intrusive_ptr<Proc::IDataVideo> image)
{
    Record("SetImageSync " + NameOf(image.get()));
}

void RecordingJobTarget::Record(const std::string& call)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_calls.push_back(call);
}

std::string RecordingJobTarget::NameOf(const IRefCountable* object) const
{
    if (!object)
        return "none";
    boost::lock_guard<boost::mutex> lock(m_mutex);
    const auto it = m_names.find(object);
    return it == m_names.end() ? "?" : it->second;
}

} // namespace Testing
} // namespace Ordane
