/*
 * Gives the audio renderer in-memory sound buffers while a test looks on. One mutex covers the
 * request list and the last buffer, so a test can read both while another thread creates buffers.
 */
#include "Proc/Sonorium/tests/support/FakeSoundLib.h"

#include <boost/thread/lock_guard.hpp>

namespace Ordane {
namespace Testing {

boost::intrusive_ptr<FakeSoundLib> FakeSoundLib::Create(bool refuseBuffers)
{
    return new FakeSoundLib(refuseBuffers);
}

Proc::AudioRendererSimple::SoundLibFactory FakeSoundLib::FactoryOf(const boost::intrusive_ptr<FakeSoundLib>& lib)
{
    // The lambda holds its own reference, so the library lives at least as long as any copy of the
    // factory.
    return [lib] { return boost::intrusive_ptr<Proc::ISoundLib>(lib); };
}

int FakeSoundLib::SetCooperativeLevel(void*, unsigned int)
{
    return 0;
}

boost::intrusive_ptr<Proc::ISoundBuffer> FakeSoundLib::CreateSoundBuffer(const Proc::SoundBufferDesc* desc)
{
    if (desc == nullptr || desc->waveFormat == nullptr)
        return nullptr;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Recorded before the refusal check, so a refused description still appears in Requests; a
    // null one, or one without a wave format, does not.
    m_requests.push_back({desc->flags, desc->bufferBytes, *desc->waveFormat});
    if (m_refuseBuffers)
        return nullptr;
    m_buffer = new FakeSoundBuffer(*desc);
    return m_buffer;
}

boost::intrusive_ptr<FakeSoundBuffer> FakeSoundLib::Buffer() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_buffer;
}

std::vector<FakeSoundLib::Request> FakeSoundLib::Requests() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_requests;
}

} // namespace Testing
} // namespace Ordane
