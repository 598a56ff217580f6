/*
 * Checks what the stream interfaces answer by themselves when a class implements little more than
 * reading and seeking, and what the audio filters' default settings hold. MinimalStream is
 * instantiated once for video and once for audio, each time around a single datum, and
 * ExpectDefaults calls it through the IStream base so that the inherited operations run. The last
 * test needs no stream: it looks only at the property trees made by MakeDefaultSettings.
 */
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Keystone/PropertyTypes.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Keystone/Statistics.h"
#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane;
using Ordane::Proc::IStream;

namespace {

// The operations every stream had to implement before the graph filters' ones came: the reading and seeking a
// player calls, answered by a stream of one datum.
template <class Stream, class Data>
class MinimalStream : public Stream, public RefCounted {
public:
    explicit MinimalStream(boost::intrusive_ptr<Data> datum) : m_datum(std::move(datum)) {}

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override { return nullptr; }
    avTime GetDuration() const override { return 40000; }
    avTime GetPosition() override { return 0; }
    void RequestSeek(long long, boost::intrusive_ptr<IStream>) override {}
    void DoSeek() override {}
    // The exchange hands the datum over and leaves null behind, so the second read already reports
    // the end.
    boost::intrusive_ptr<Data> Read() override { return std::exchange(m_datum, nullptr); }

private:
    boost::intrusive_ptr<Data> m_datum;
};

template <class Stream, class Data>
void ExpectDefaults(boost::intrusive_ptr<Data> datum)
{
    // The datum is copied into the stream, not moved: the parameter keeps its own reference, and
    // the pointer compared below stays valid after the stream has given its datum away.
    const boost::intrusive_ptr<Stream> stream(new MinimalStream<Stream, Data>(datum));
    IStream& base = *stream;

    // Reading through the generic operation is reading: the datum once, then the end.
    EXPECT_EQ(base.ReadStream().get(), datum.get());
    EXPECT_EQ(base.ReadStream(), nullptr);

    EXPECT_NO_THROW(base.Initialize(Core::Property("anything")));
    EXPECT_EQ(base.GetSettings(), Core::Property(std::string()));
    EXPECT_EQ(base.GetSettings().GetType(), ptContainer);
    EXPECT_TRUE(base.GetSeekResult());
    EXPECT_EQ(base.GetStatistic(), Core::MakeStatistics("GetStatistic", 0, 0));
    // MinimalStream overrides neither call, so this pins the inherited pair: Terminate leaves no
    // mark that IsTerminated would report.
    base.Terminate();
    EXPECT_FALSE(base.IsTerminated());
    EXPECT_NO_THROW(base.ReleaseInternalData());
    // Asked last, to show that the stream still answers after Terminate and ReleaseInternalData.
    EXPECT_EQ(stream->GetDuration(), 40000);
}

boost::intrusive_ptr<Proc::IDataVideo> BlackPicture()
{
    // In 4:2:0 a 2x2 picture has four luma samples and one sample in each chroma plane, so both
    // chroma planes can share one array. Luma 16 is black in limited range, and chroma 128 is
    // neutral.
    const std::uint8_t luma[4] = {16, 16, 16, 16};
    const std::uint8_t chroma[1] = {128};
    const std::uint8_t* const planes[4] = {luma, chroma, chroma, nullptr};
    const int strides[4] = {2, 1, 1, 0};
    return Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, 2, 2, 1, 1, planes, strides, 0, 40000);
}

boost::intrusive_ptr<Proc::IDataAudio> SilentBlock()
{
    // Four samples for each of two interleaved channels make the eight values.
    const std::int16_t samples[8] = {};
    return Proc::MediaDataAudio::Create(AV_SAMPLE_FMT_S16, 48000, 2, samples, 4, 0);
}

} // namespace

TEST(StreamInterfaceDefaultsTest, AStreamOfTheReadingOperationsAloneAnswersTheFilterOperationsDefaults)
{
    {
        SCOPED_TRACE("video");
        ExpectDefaults<Proc::IStreamVideo>(BlackPicture());
    }
    {
        SCOPED_TRACE("audio");
        ExpectDefaults<Proc::IStreamAudio>(SilentBlock());
    }
}

TEST(StreamInterfaceDefaultsTest, TheAudioFiltersDefaultDescriptionsKeepTheSourcesFormat)
{
    const Core::Property formatter = Proc::IFilterAudioFormatter::MakeDefaultSettings();
    const Core::Property resample = Proc::IFilterResample::MakeDefaultSettings();
    EXPECT_EQ(formatter.GetName(), Proc::IFilterAudioFormatter::CLASS_ID);
    EXPECT_EQ(resample.GetName(), Proc::IFilterResample::CLASS_ID);
    // Asserted before the lookup below, since the resample settings hold their values one level
    // down, in a single child, while the formatter's hold them directly. The loop can then check
    // both with the same expectations.
    ASSERT_EQ(resample.Count(), 1u);
    const Core::Property& resampler = resample[Proc::IResample::CLASS_ID];
    for (const Core::Property* values : {&formatter, &resampler}) {
        SCOPED_TRACE(values->GetName());
        ASSERT_EQ(values->Count(), 3u);
        EXPECT_EQ((*values)[Conf::IFormatCodecAudio::TAG_LAYOUT].GetType(), ptString);
        EXPECT_EQ((*values)[Conf::IFormatCodecAudio::TAG_LAYOUT].GetString(), "");
        EXPECT_EQ((*values)[Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT].GetType(), ptString);
        EXPECT_EQ((*values)[Conf::IFormatCodecAudio::TAG_SAMPLE_RATE].GetType(), ptInt64);
        EXPECT_EQ((*values)[Conf::IFormatCodecAudio::TAG_SAMPLE_RATE].GetInt64(), -1);
    }
}
