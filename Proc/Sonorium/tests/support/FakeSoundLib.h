#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Sonorium/Renderers/AudioRendererSimple.h"
#include "Proc/Sonorium/Renderers/ISoundLib.h"
#include "Proc/Sonorium/Renderers/WaveFormat.h"
#include "Proc/Sonorium/tests/support/FakeSoundBuffer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A sound library that makes FakeSoundBuffers, or refuses every description, and keeps what it was asked for and
// the last buffer it made. Safe on any thread.
class FakeSoundLib : public Proc::ISoundLib, public RefCounted {
public:
    static boost::intrusive_ptr<FakeSoundLib> Create(bool refuseBuffers = false);
    // A factory for the audio renderer that gives it this library.
    static Proc::AudioRendererSimple::SoundLibFactory FactoryOf(const boost::intrusive_ptr<FakeSoundLib>& lib);

    int SetCooperativeLevel(void* window, unsigned int level) override;
    boost::intrusive_ptr<Proc::ISoundBuffer> CreateSoundBuffer(const Proc::SoundBufferDesc* desc) override;

    // The last buffer made; empty before the first.
    boost::intrusive_ptr<FakeSoundBuffer> Buffer() const;
    // Every description asked for, its size and wave format.
    struct Request {
        unsigned int flags;
        unsigned int bufferBytes;
        Proc::WaveFormat format;
    };
    std::vector<Request> Requests() const;

private:
    explicit FakeSoundLib(bool refuseBuffers) : m_refuseBuffers(refuseBuffers) {}
    ~FakeSoundLib() override = default;

    const bool m_refuseBuffers;
    mutable boost::mutex m_mutex;
    boost::intrusive_ptr<FakeSoundBuffer> m_buffer;  // guarded by m_mutex
    std::vector<Request> m_requests;                 // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
