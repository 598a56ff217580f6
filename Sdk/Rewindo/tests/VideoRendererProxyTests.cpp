/*
 * Checks a proxy that stands between a video source and a renderer, passes frames on and can shift
 * them sideways by an offset. Test frames carry a luma that rises by column, so a shift can be
 * read off one row. They go into the proxy, and a recording renderer behind it keeps what comes
 * out, in order. The proxy keeps the last frame, so a change of offset shows it again at once;
 * with none kept it asks the player control instead. The last test runs frames and offset changes
 * on two threads and checks that time never goes back.
 */
#include <atomic>
#include <cstdio>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Rewindo/VideoRendererProxy.h"

namespace Proc = Ordane::Proc;
using Ordane::Gui::VideoRendererProxy;

namespace {

// The width keeps the luma distinct: column 0 has 20 and column 63 has 20 + 63 * 3 = 209, which
// fits in a byte and never equals the black value 16. Both sizes are even because the chroma
// planes are halved.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Luma by column, so that a shift shows in every row; neutral chroma.
boost::intrusive_ptr<Proc::IDataVideo> ColumnFrame(Ordane::avTime time)
{
    std::vector<std::uint8_t> y(kWidth * kHeight);
    std::vector<std::uint8_t> chroma(kWidth / 2 * kHeight / 2, 128);
    for (int row = 0; row < kHeight; ++row)
        for (int x = 0; x < kWidth; ++x)
            y[static_cast<std::size_t>(row * kWidth + x)] = static_cast<std::uint8_t>(20 + x * 3);
    // YUV420P has three planes, so the fourth stays null with stride 0. Both chroma planes can
    // share one buffer since they hold the same value.
    const std::uint8_t* planes[4] = {y.data(), chroma.data(), chroma.data(), nullptr};
    const int strides[4] = {kWidth, kWidth / 2, kWidth / 2, 0};
    return Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, kWidth, kHeight, 1, 1, planes, strides, time,
                                                  40000);
}

int LumaAt(const Proc::IDataVideo& frame, int x)
{
    const AVFrame* av = frame.GetAVFrame();
    // Rows are stepped by linesize, which may be larger than the width because of padding.
    return av->data[0][static_cast<std::ptrdiff_t>(kHeight / 2) * av->linesize[0] + x];
}

// The luma of a frame's middle row moved by dx, black (16) where nothing came.
void ExpectShiftedBy(const Proc::IDataVideo& frame, int dx)
{
    for (int x = 0; x < kWidth; ++x) {
        // With dx = 16, column 20 comes from column 4 and has luma 32, while column 15 would come
        // from -1 and is black. With dx = -8, column 0 comes from column 8 with 44, and columns 56
        // to 63 are black.
        const int from = x - dx;
        const int expected = from >= 0 && from < kWidth ? 20 + from * 3 : 16;
        ASSERT_EQ(LumaAt(frame, x), expected) << "column " << x << ", shifted by " << dx;
    }
}

// What reached the renderer, in order.
struct Call {
    enum Kind { display, overlay, prepare } kind;
    // Holds a reference, so a recorded frame's address cannot be reused while tests compare
    // pointers. Null for a prepare call and for a forwarded null frame.
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    unsigned width = 0;
    unsigned height = 0;
};

class RecordingRenderer : public Proc::IVideoRenderer, public Ordane::RefCounted {
public:
    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override { Add({Call::display, frame}); }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override { Add({Call::overlay, frame}); }
    void PrepareForRender(unsigned int width, unsigned int height) override
    {
        Add({Call::prepare, nullptr, width, height});
    }

    std::vector<Call> Calls()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    Call Last()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Needs at least one recorded call, as back() on an empty vector is undefined.
        return m_calls.back();
    }
    // Whether the frames shown went on in time, never back: a re-display may show a frame again, no older one.
    bool ShownInOrder()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        Ordane::avTime last = 0;
        for (const Call& call : m_calls) {
            // Prepare calls and null frames have no time and leave the last one as it was.
            if (!call.frame)
                continue;
            // Equal times pass: 0, 40000, 40000, 80000 is in order, while 80000 followed by 40000
            // is not.
            if (call.frame->GetTime() < last)
                return false;
            last = call.frame->GetTime();
        }
        return true;
    }

private:
    void Add(const Call& call)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    std::mutex m_mutex;
    std::vector<Call> m_calls;
};

class CountingControl : public Proc::IPlayerControl, public Ordane::RefCounted {
public:
    void Start() override {}
    void Stop() override {}
    void GoToNextFrame() override {}
    void GoToPrevFrame() override {}
    void GoToFirstFrame() override {}
    void GoToLastFrame() override {}
    void SetPosition(long long) override {}
    // Only counts. A real player would answer with a frame; here the test sends that frame itself.
    void RereadLastImageAndDisplay() override { ++rereads; }

    int rereads = 0;
};

class VideoRendererProxyTest : public testing::Test {
protected:
    VideoRendererProxyTest() : m_proxy(new VideoRendererProxy), m_renderer(new RecordingRenderer)
    {
        m_proxy->SetRenderer(m_renderer);
    }

    boost::intrusive_ptr<VideoRendererProxy> m_proxy;
    boost::intrusive_ptr<RecordingRenderer> m_renderer;
};

} // namespace

TEST_F(VideoRendererProxyTest, ForwardsFramesAndSizesUnchanged)
{
    // Both frames have the same content and time, so only the pointers can tell that each reached
    // its own call.
    const auto first = ColumnFrame(0);
    const auto overlay = ColumnFrame(0);
    m_proxy->PrepareForRender(320, 240);
    m_proxy->DisplayImage(first);
    m_proxy->DisplayOverlayImage(overlay);
    m_proxy->DisplayOverlayImage(nullptr);

    const std::vector<Call> calls = m_renderer->Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Call::prepare);
    EXPECT_EQ(calls[0].width, 320u);
    EXPECT_EQ(calls[0].height, 240u);
    EXPECT_EQ(calls[1].kind, Call::display);
    EXPECT_EQ(calls[1].frame.get(), first.get());
    EXPECT_EQ(calls[2].kind, Call::overlay);
    EXPECT_EQ(calls[2].frame.get(), overlay.get());
    EXPECT_EQ(calls[3].kind, Call::overlay);
    EXPECT_FALSE(calls[3].frame);
}

TEST_F(VideoRendererProxyTest, AnOffsetShiftsTheLastFrameAndTheNewOnesUntilItIsFinished)
{
    const auto first = ColumnFrame(0);
    m_proxy->DisplayImage(first);

    m_proxy->SetFrameOffset(16);
    Call last = m_renderer->Last();
    ASSERT_TRUE(last.frame);
    // The shift has to go into a new frame, since the original is kept and shown untouched once
    // the offset is finished.
    EXPECT_NE(last.frame.get(), first.get());
    ExpectShiftedBy(*last.frame, 16);

    const auto second = ColumnFrame(40000);
    m_proxy->DisplayImage(second);
    last = m_renderer->Last();
    // A shifted frame keeps the time of the one it was made from.
    EXPECT_EQ(last.frame->GetTime(), 40000);
    ExpectShiftedBy(*last.frame, 16);

    m_proxy->SetFrameOffset(-8);
    ExpectShiftedBy(*m_renderer->Last().frame, -8);

    m_proxy->FinishFrameOffset();
    EXPECT_EQ(m_renderer->Last().frame.get(), second.get());
    m_proxy->DisplayImage(first);
    EXPECT_EQ(m_renderer->Last().frame.get(), first.get()) << "new frames come unshifted";
    // Three displayed frames, two offset changes and the finish each made exactly one call.
    EXPECT_EQ(m_renderer->Calls().size(), 6u);
}

TEST_F(VideoRendererProxyTest, OffsetsBeyondTheWidthShowAllBlackAndNegativeOnesBlackenTheRight)
{
    m_proxy->DisplayImage(ColumnFrame(0));
    // 64, 114 and -65 push the whole picture out. With -20, columns 0 to 43 show columns 20 to 63
    // and the rest is black. That works after three black pictures only because each offset
    // applies to the kept frame, not to the last shown result.
    for (const int dx : {kWidth, kWidth + 50, -kWidth - 1, -20}) {
        SCOPED_TRACE(dx);
        m_proxy->SetFrameOffset(dx);
        ExpectShiftedBy(*m_renderer->Last().frame, dx);
    }
}

TEST_F(VideoRendererProxyTest, ANullFrameIsForwardedAndForgetsTheKeptOne)
{
    const boost::intrusive_ptr<CountingControl> control(new CountingControl);
    m_proxy->DisplayImage(ColumnFrame(0));
    m_proxy->DisplayImage(nullptr);
    ASSERT_EQ(m_renderer->Calls().size(), 2u);
    EXPECT_FALSE(m_renderer->Last().frame);

    // Nothing kept, nobody to ask: nothing happens.
    m_proxy->SetFrameOffset(16);
    EXPECT_EQ(m_renderer->Calls().size(), 2u);
    // With the player's control the player is asked to show its picture again, which comes back shifted.
    m_proxy->SetPlayerControl(control);
    // With no frame kept, the offset is remembered and the control asked once; the renderer gets
    // nothing until a frame arrives.
    m_proxy->SetFrameOffset(12);
    EXPECT_EQ(control->rereads, 1);
    EXPECT_EQ(m_renderer->Calls().size(), 2u);
    m_proxy->DisplayImage(ColumnFrame(0));
    ExpectShiftedBy(*m_renderer->Last().frame, 12);
    m_proxy->FinishFrameOffset();
    EXPECT_EQ(control->rereads, 1) << "a kept frame needs no help";
}

TEST(VideoRendererProxyTestNoRenderer, KeepsFramesAndForwardsNothingUntilARendererComes)
{
    const boost::intrusive_ptr<VideoRendererProxy> proxy(new VideoRendererProxy);
    proxy->PrepareForRender(64, 48);
    proxy->DisplayImage(ColumnFrame(0));
    proxy->DisplayOverlayImage(nullptr);
    // There is a kept frame but no renderer, so this must pass without effect on any output.
    proxy->SetFrameOffset(16);

    const boost::intrusive_ptr<RecordingRenderer> renderer(new RecordingRenderer);
    proxy->SetRenderer(renderer);
    // Attaching a renderer shows nothing by itself; the frame kept from before appears with the
    // next offset change.
    EXPECT_TRUE(renderer->Calls().empty());
    proxy->SetFrameOffset(10);
    ASSERT_EQ(renderer->Calls().size(), 1u);
    ExpectShiftedBy(*renderer->Last().frame, 10);
    proxy->SetRenderer(nullptr);
    proxy->FinishFrameOffset();
    // After the renderer is detached, finishing the offset no longer reaches it.
    EXPECT_EQ(renderer->Calls().size(), 1u);
}

TEST_F(VideoRendererProxyTest, FramesFromOneThreadWithOffsetsFromAnotherStayInOrder)
{
    constexpr int kFrames = 10000;
    std::atomic<bool> done{false};
    std::thread video([&] {
        for (int i = 0; i < kFrames; ++i)
            m_proxy->DisplayImage(ColumnFrame(static_cast<Ordane::avTime>(i) * 40000));
        done = true;
    });
    int toggles = 0;
    while (!done) {
        // The counter is odd by the time the offset is computed, so offsets run -19, -17 up to 19
        // and start over, never 0. Every second round finishes the offset instead.
        if (toggles++ % 2 == 0)
            m_proxy->SetFrameOffset(toggles % 40 - 20);
        else
            m_proxy->FinishFrameOffset();
    }
    video.join();
    // The loop may have ended with an offset set; finishing it makes the last frame come out
    // unshifted.
    m_proxy->FinishFrameOffset();

    const Call last = m_renderer->Last();
    ASSERT_TRUE(last.frame);
    EXPECT_EQ(last.frame->GetTime(), static_cast<Ordane::avTime>(kFrames - 1) * 40000);
    ExpectShiftedBy(*last.frame, 0);
    // Catches an offset change that takes the kept frame, is overtaken by a newer one from the
    // video thread and then shows the older.
    EXPECT_TRUE(m_renderer->ShownInOrder()) << "a re-display showed an older frame than one already shown";
    // Each frame makes a call of its own, and the re-displays come on top.
    EXPECT_GE(m_renderer->Calls().size(), static_cast<std::size_t>(kFrames));
    std::printf("VideoRendererProxy: %d frames with %d offset changes alongside\n", kFrames, toggles);
}
