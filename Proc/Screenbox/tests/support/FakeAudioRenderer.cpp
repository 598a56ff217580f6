/*
 * Stands in for a sound device by keeping a playing flag, a clock value and a log of calls, all
 * under one mutex. The player's side calls Initialize, Start and Stop, while the test sets the
 * clock, ends playback or arranges failures. Sound moves only in Pull, which takes blocks from the
 * provider that Initialize stored and notes their times.
 */
#include "Proc/Screenbox/tests/support/FakeAudioRenderer.h"

#include <boost/thread/lock_guard.hpp>

#include "Proc/Screenbox/IAudioDataProvider.h"

namespace Ordane {
namespace Testing {

boost::intrusive_ptr<FakeAudioRenderer> FakeAudioRenderer::Create()
{
    return new FakeAudioRenderer;
}

bool FakeAudioRenderer::Initialize(Proc::IAudioDataProvider* provider)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_calls.push_back("Initialize");
    // A failed Initialize is still logged, and an earlier provider stays in place.
    if (m_failInitialize)
        return false;
    // The pointer is kept without ownership, so the provider has to outlive any later Pull.
    m_provider = provider;
    return true;
}

bool FakeAudioRenderer::Start()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_calls.push_back("Start");
    // A failing Start also clears the flag of a renderer that was already playing.
    m_playing = !m_failStart;
    return m_playing;
}

void FakeAudioRenderer::Stop()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_calls.push_back("Stop");
    m_playing = false;
}

bool FakeAudioRenderer::IsPlaying()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_playing;
}

void FakeAudioRenderer::SetStartingPosition(long long position)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_calls.push_back("SetStartingPosition " + std::to_string(position));
    m_position = position;
}

long long FakeAudioRenderer::GetCurrentPosition()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_position;
}

void FakeAudioRenderer::FailInitialize(bool fail)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // The setting lasts until it is changed; Initialize does not reset it.
    m_failInitialize = fail;
}

void FakeAudioRenderer::FailStart(bool fail)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_failStart = fail;
}

void FakeAudioRenderer::SetPosition(long long position)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Unlike SetStartingPosition, this leaves no entry in the call log, so a test can move the
    // clock without disturbing the expected calls.
    m_position = position;
}

void FakeAudioRenderer::PlayOut()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // No "Stop" is logged, which lets a test tell running dry from being stopped.
    m_playing = false;
}

int FakeAudioRenderer::Pull(int count)
{
    Proc::IAudioDataProvider* provider = nullptr;
    {
        // The pointer is copied under the lock and used after it is released. m_mutex is not
        // recursive, so a provider that called back into this renderer would otherwise deadlock.
        boost::lock_guard<boost::mutex> lock(m_mutex);
        provider = m_provider;
    }
    int blocks = 0;
    // The provider is called outside the lock, as a real renderer's refill thread calls it.
    while (provider && blocks < count) {
        const boost::intrusive_ptr<Proc::IDataAudio> block = provider->GetAudioData();
        if (!block)
            break;
        ++blocks;
        // The lock is taken again for each block, so PulledTimes can be asked from another thread
        // between blocks.
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_pulledTimes.push_back(block->GetTime());
    }
    return blocks;
}

std::vector<long long> FakeAudioRenderer::PulledTimes() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_pulledTimes;
}

std::vector<std::string> FakeAudioRenderer::Calls() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_calls;
}

} // namespace Testing
} // namespace Ordane
