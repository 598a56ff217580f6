/*
 * Holds what both streams of a source do alike: counting references, recording seeks and guarding
 * reads. RequestSeek only stores a target and raises the source's flag; DoSeek then has the source
 * carry out the seeks of both streams. Each read goes through ReadUnderLock, which holds the
 * source's mutex while the derived class decodes. A failure sets m_failed, and reads then give
 * nothing until a restart.
 */
#include "Sdk/Pipeworks/DecodedStream.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <glog/logging.h>

#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"

namespace Ordane {
namespace Proc {

DecodedStream::DecodedStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                             const std::string& decoder, int timeBaseNum, int timeBaseDen,
                             boost::intrusive_ptr<const Conf::IFormatCodec> description)
    : m_source(source), m_track(input, streamIndex, decoder, timeBaseNum, timeBaseDen),
      m_description(std::move(description))
{
}

long DecodedStream::AddRef() const
{
    return m_source.AddRef();
}

long DecodedStream::GetRefCount() const
{
    return m_source.GetRefCount();
}

long DecodedStream::Release() const
{
    return m_source.Release();
}

boost::intrusive_ptr<const Conf::IFormatCodec> DecodedStream::GetFormatCodec() const
{
    return m_description;
}

// Needs no lock, as Open sets the duration before it hands the source out.
avTime DecodedStream::GetDuration() const
{
    return m_source.m_duration;
}

avTime DecodedStream::GetPosition()
{
    std::lock_guard<std::mutex> lock(m_source.m_mutex);
    return m_position;
}

void DecodedStream::RequestSeek(long long time, boost::intrusive_ptr<IStream>)
{
    std::lock_guard<std::mutex> lock(m_source.m_mutex);
    // A later request before DoSeek replaces this one.
    m_seekRequest = std::max<long long>(time, 0);
    m_source.m_seekRequested = true;
}

void DecodedStream::DoSeek()
{
    std::lock_guard<std::mutex> lock(m_source.m_mutex);
    // The first call clears the flag, so a second DoSeek for the other stream does not seek again.
    if (m_source.m_seekRequested)
        m_source.SeekRequestedStreams();
}

std::size_t DecodedStream::GetParkedPacketCount() const
{
    std::lock_guard<std::mutex> lock(m_source.m_mutex);
    return m_track.GetParkedPacketCount();
}

void DecodedStream::ReadUnderLock(const char* kind, const std::function<void()>& decode)
{
    std::lock_guard<std::mutex> lock(m_source.m_mutex);
    if (m_failed)
        return;
    try {
        if (m_track.NeedsResync()) {
            // The demuxer has to move first, since Restart reads on from its new position;
            // m_position makes the stream resume where its last read ended.
            m_source.SeekForTrack(m_track, m_position);
            Restart(m_position);
        }
        // The mutex is not recursive: the callback must not call methods that lock it, such as
        // GetPosition.
        decode();
    } catch (const Exception& error) {
        StopAfterDecodeFailure(kind, error);
    }
}

void DecodedStream::StopAfterDecodeFailure(const char* kind, const std::exception& error)
{
    LOG(WARNING) << "The " << kind << " stream [" << m_track.GetStreamIndex() << "] of the media file ["
                 << m_source.m_path << "] cannot be decoded further: " << error.what();
    m_failed = true;
}

boost::optional<avTime> DecodedStream::TakeSeekRequest()
{
    boost::optional<avTime> request;
    // Swapping with an empty optional hands the target out and clears it in one step.
    request.swap(m_seekRequest);
    return request;
}

} // namespace Proc
} // namespace Ordane
