/*
 * Drives a player core against a hand-moved clock, fake streams and fake renderers, so a test
 * decides how far time moves. Installing streams, starting and stopping each hand the core a
 * request and then wait for its jobs, so a test can check the outcome on return. Ticks skip that
 * wait.
 */
#include "Proc/Screenbox/tests/PlayerCoreRig.h"

#include <utility>

#include <boost/make_shared.hpp>

#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

namespace Ordane {
namespace Testing {

namespace {

Proc::PlayerCoreImpl::Options CoreOptions(const boost::shared_ptr<ManualPlayerTimeSource>& clock, bool manualTicks)
{
    Proc::PlayerCoreImpl::Options options;
    options.timeSource = clock;
    options.manualTicks = manualTicks;
    return options;
}

} // namespace

PlayerCoreRig::PlayerCoreRig(std::int64_t clockStart, bool manualTicks)
    : clock(boost::make_shared<ManualPlayerTimeSource>(clockStart)), video(RecordingVideoRenderer::Create()),
      audio(FakeAudioRenderer::Create()), core(Proc::PlayerCoreImpl::Create(CoreOptions(clock, manualTicks)))
{
    core->GetEventSender().RegisterEventHandler(&observer);
    core->SetRenderer(boost::intrusive_ptr<Proc::IAudioRenderer>(audio));
    core->SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer>(video));
}

PlayerCoreRig::~PlayerCoreRig()
{
    // Runs before the members are destroyed, so the core is deinitialized while the observer it
    // holds by plain address still exists.
    Teardown();
}

void PlayerCoreRig::Install(boost::intrusive_ptr<FakeVideoStream> videoStream,
                            boost::intrusive_ptr<FakeAudioStream> audioStream)
{
    core->SetStreams(std::move(videoStream), std::move(audioStream));
    WaitForJobs();
}

void PlayerCoreRig::Start()
{
    core->Start();
    WaitForJobs();
}

void PlayerCoreRig::Stop()
{
    core->Stop();
    WaitForJobs();
}

void PlayerCoreRig::Tick(std::int64_t microseconds)
{
    // The clock moves first, so the pass runs at the new time.
    clock->Advance(microseconds);
    core->TickVideoForTest();
}

void PlayerCoreRig::TickWithSound(std::int64_t microseconds)
{
    // Sound and clock advance by the same step before the pass; a sound at 0 ticked by 40000 is
    // set to 40000.
    audio->SetPosition(audio->GetCurrentPosition() + microseconds);
    Tick(microseconds);
}

void PlayerCoreRig::WaitForJobs()
{
    PlayerCoreTestAccess::WaitForJobs(*core);
}

void PlayerCoreRig::Teardown()
{
    // A test may tear down early to read the final statuses; the destructor's second call then
    // does nothing.
    if (m_tornDown)
        return;
    m_tornDown = true;
    core->Deinitialize();
}

boost::intrusive_ptr<FakeVideoStream> MakeVideo(int frames, long long fps, int throwAfterFrames)
{
    FakeVideoStream::Options options;
    options.frameCount = frames;
    options.fpsNumerator = fps;
    options.throwAfterFrames = throwAfterFrames;
    return FakeVideoStream::Create(options);
}

boost::intrusive_ptr<FakeAudioStream> MakeAudio(int blocks)
{
    FakeAudioStream::Options options;
    // The size is fixed, so 20 blocks make 96000 in all.
    options.blockSize = 4800;
    options.blockCount = blocks;
    return FakeAudioStream::Create(options);
}

} // namespace Testing
} // namespace Ordane
