/*
 * Generates numbered video frames from the options, so that a test can recognise a frame by its
 * brightness or its time. The place in the stream is a frame index: Read takes the frame there and
 * steps on, while DoSeek sets the index from the last logged target. Frame times are multiples of
 * one whole-microsecond duration added to the start time. The mutex covers the index and the two
 * counters, and is not held while Read waits at the gate or builds a picture.
 */
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"

#include <algorithm>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

namespace Ordane {
namespace Testing {

namespace {

// Frame k's picture: the first plane filled with k mod 256, the others with 128 (grey chroma).
boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(const FakeVideoStream::Options& options, int index, avTime time,
                                                 avTime duration)
{
    int strides[4] = {};
    av_image_fill_linesizes(strides, options.pixelFormat, options.width);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(options.pixelFormat);
    // Negating around the shift rounds up, so an odd height keeps its last chroma row: 17 rows
    // with a shift of 1 give 9, where a plain shift would give 8.
    const int chromaHeight = -((-options.height) >> descriptor->log2_chroma_h);
    std::vector<std::uint8_t> planes[4];
    const std::uint8_t* data[4] = {};
    for (int plane = 0; plane < av_pix_fmt_count_planes(options.pixelFormat); ++plane) {
        // Plane 3 holds alpha, which has the full height like the first plane.
        const int rows = plane == 0 || plane == 3 ? options.height : chromaHeight;
        const std::uint8_t value = plane == 0 ? static_cast<std::uint8_t>(index % 256) : 128;
        // Sized by stride and not by width, to match the line sizes passed on with the data.
        planes[plane].assign(static_cast<std::size_t>(strides[plane]) * rows, value);
        data[plane] = planes[plane].data();
    }
    return Proc::MediaDataVideo::CreateFromPlanes(options.pixelFormat, options.width, options.height, 1, 1, data,
                                                  strides, time, duration);
}

} // namespace

boost::intrusive_ptr<FakeVideoStream> FakeVideoStream::Create(const Options& options)
{
    return new FakeVideoStream(options);
}

FakeVideoStream::FakeVideoStream(const Options& options) : m_options(options), m_seeks(options.seekThrows)
{
    if (!options.describe)
        return;
    if (options.describeAsAudio) {
        m_description = Conf::IFormatCodecAudio::Create();
        return;
    }
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> description = Conf::IFormatCodecVideo::Create();
    description->InitByPixelAspect(options.width, options.height, 1, 1);
    description->SetFrameRate(options.fpsNumerator, options.fpsDenominator);
    m_description = description;
}

boost::intrusive_ptr<const Conf::IFormatCodec> FakeVideoStream::GetFormatCodec() const
{
    return m_description;
}

avTime FakeVideoStream::GetDuration() const
{
    if (m_options.durationUnknown)
        return avTimeNone;
    return m_options.frameCount * FrameDuration();
}

avTime FakeVideoStream::GetPosition()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // After the last frame this is the end of the stream, one duration past that frame's start.
    return m_options.startTime + m_next * FrameDuration();
}

void FakeVideoStream::RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream>)
{
    m_seeks.Request(time);
}

void FakeVideoStream::DoSeek()
{
    // Carry may throw, and does so before the index is touched.
    const long long offset = m_seeks.Carry() - m_options.startTime;
    // With 40000 microseconds per frame and a start of 0, a target of 50000 gives frame 1, or
    // frame 2 when seeking forward; exactly 40000 gives frame 1 either way. Before the start the
    // remainder is not positive, so nothing is added.
    const long long frame = offset / FrameDuration() + (m_options.seekForward && offset % FrameDuration() > 0);
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_next = static_cast<int>(std::clamp<long long>(frame, 0, m_options.frameCount));
}

boost::intrusive_ptr<Proc::IDataVideo> FakeVideoStream::Read()
{
    // The wait comes before the lock, so GetPosition and ReadCount still answer while a Read is
    // held up. A held Read is not yet counted.
    if (m_options.readGate)
        Proc::PlayerWaitForSingleObject(m_options.readGate, Proc::PLAYER_INFINITE);
    int index = 0;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        ++m_readCalls;
        // Counts frames handed out since construction; a seek does not reset it.
        if (m_options.throwAfterFrames >= 0 && m_framesRead >= m_options.throwAfterFrames)
            BOOST_THROW_EXCEPTION(Ordane::Exception() << TagDescription("The fake stream cannot read"));
        if (m_next >= m_options.frameCount)
            return nullptr;
        index = m_next++;
        ++m_framesRead;
    }
    // Built from the index taken under the lock, so a later change of m_next cannot alter this
    // frame's number or time.
    return MakeFrame(m_options, index, m_options.startTime + index * FrameDuration(), FrameDuration());
}

long long FakeVideoStream::FrameDuration() const
{
    if (m_options.fpsNumerator <= 0 || m_options.fpsDenominator <= 0)
        return 40000;
    // Rounded down: 30000/1001 frames per second gives 33366 microseconds. Multiplying first keeps
    // the precision that dividing first would lose.
    return 1000000 * m_options.fpsDenominator / m_options.fpsNumerator;
}

int FakeVideoStream::ReadCount() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_readCalls;
}

} // namespace Testing
} // namespace Ordane
