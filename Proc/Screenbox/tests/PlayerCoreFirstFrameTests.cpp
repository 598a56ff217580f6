#include <string>
#include <utility>
#include <vector>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IDataVideo.h"

using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// Notes at each display whether the sound played by then and where its clock stood.
class SoundWatchingRenderer : public IVideoRenderer, public Ordane::RefCounted {
public:
    struct Display {
        long long frameTime;
        bool soundPlaying;
        long long soundClock;
    };

    explicit SoundWatchingRenderer(boost::intrusive_ptr<FakeAudioRenderer> audio) : m_audio(std::move(audio)) {}

    void DisplayImage(boost::intrusive_ptr<IDataVideo> frame) override
    {
        const Display display = {frame ? frame->GetTime() : Ordane::avTimeNone, m_audio->IsPlaying(),
                                 m_audio->GetCurrentPosition()};
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_displays.push_back(display);
    }
    void DisplayOverlayImage(boost::intrusive_ptr<IDataVideo>) override {}
    void PrepareForRender(unsigned int, unsigned int) override {}

    std::vector<Display> Displays() const
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        return m_displays;
    }

private:
    ~SoundWatchingRenderer() override = default;

    const boost::intrusive_ptr<FakeAudioRenderer> m_audio;
    mutable boost::mutex m_mutex;
    std::vector<Display> m_displays;  // guarded by m_mutex
};

} // namespace

// On the timers the program uses: the start shows the first picture before it starts the sound, so the picture is
// up when the sound's clock begins at its time.
TEST(FirstFrame, IsPresentedBeforeTheSoundStarts)
{
    PlayerCoreRig rig(0, false);
    const boost::intrusive_ptr<SoundWatchingRenderer> renderer(new SoundWatchingRenderer(rig.audio));
    rig.core->SetRenderer(boost::intrusive_ptr<IVideoRenderer>(renderer));
    rig.Install(MakeVideo(50), MakeAudio(20));
    rig.Start();
    ASSERT_EQ(rig.observer.Statuses(), (std::vector<int>{3, 2}));

    const std::vector<SoundWatchingRenderer::Display> displays = renderer->Displays();
    ASSERT_FALSE(displays.empty()) << "the start returned without a picture";
    const SoundWatchingRenderer::Display& first = displays.front();
    EXPECT_EQ(first.frameTime, 0);
    EXPECT_FALSE(first.soundPlaying) << "the sound started before the first picture was presented";
    EXPECT_LE(first.soundClock, first.frameTime);
    const std::vector<std::string> calls = rig.audio->Calls();
    EXPECT_EQ(calls.back(), "Start") << "the sound starts with the playback";
    EXPECT_TRUE(rig.audio->IsPlaying());
}

// A video without a single frame holds nothing up: the first pass finds its end, and the sound plays on.
TEST(FirstFrame, AVideoWithoutFramesStillStartsTheSound)
{
    PlayerCoreRig rig(0, false);
    rig.Install(MakeVideo(0), MakeAudio(20));
    rig.Start();
    EXPECT_EQ(rig.observer.Statuses(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(rig.audio->IsPlaying());
    EXPECT_TRUE(rig.video->FrameTimes().empty());
}
