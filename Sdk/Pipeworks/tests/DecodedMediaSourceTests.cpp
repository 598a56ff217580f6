/*
 * Tests reading and seeking through a DecodedMediaSource, whose video and audio streams share one
 * open file. The lossless fixture numbers its frames and samples, so a test can tell exactly which
 * piece of the file a read returned; the compressed files are checked by time. Seeks take two
 * steps, RequestSeek and then DoSeek, and the next read has to fit the target. Further tests cover
 * one stream running far ahead of the other, a file cut short, a decoder that gives up, and reads
 * and seeks on different threads.
 */
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/DecodedAudioStream.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using Ordane::avTime;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::PacketRecord;

namespace {

const avTime kSecond = 1000000;
const avTime kFrame = LosslessFixture::kFrameDuration;

// The time of a count of samples at 48 kHz, to the nearest microsecond.
avTime SamplesToTime(long long samples)
{
    // 24000 is half the rate, so the division rounds to the nearest: 1024 samples give 21333.
    return (samples * kSecond + 24000) / 48000;
}

// Both streams at once, as the player core seeks them.
void SeekBoth(IStreamVideo& video, IStreamAudio& audio, avTime target)
{
    // Both seeks are requested before either is carried out.
    video.RequestSeek(target, nullptr);
    audio.RequestSeek(target, nullptr);
    video.DoSeek();
    audio.DoSeek();
}

boost::intrusive_ptr<DecodedMediaSource> OpenLossless()
{
    return DecodedMediaSource::Open(MediaFixture(LosslessFixture::kName), LosslessFixture::kVideoStream,
                                    LosslessFixture::kAudioStream);
}

// Checks that the block's samples follow on from the expected index, and returns the index after it.
long long ExpectSamplesFrom(const IDataAudio& block, long long first)
{
    // Stops at the first wrong sample, so that one break gives one failure message instead of one
    // per sample. The index returned depends on the block's length alone, and the caller can go on
    // with the next block even after a mismatch.
    for (int i = 0; i < block.GetSampleCount(); ++i) {
        if (LosslessFixture::SampleIndex(block, i) != first + i) {
            ADD_FAILURE() << "Sample " << i << " of the block at " << block.GetTime() << " holds "
                          << LosslessFixture::SampleIndex(block, i) << " where " << first + i << " was due";
            break;
        }
    }
    return first + block.GetSampleCount();
}

TEST(DecodedMediaSource, FilesThatCannotBeOpenedThrowNamingTheFile)
{
    // An index of -1 means that no such stream is wanted. The last two rows ask for the video
    // stream as sound and for a stream number the file does not have.
    const struct {
        const char* name;
        int video;
        int audio;
    } cases[] = {
        {"missing.mp4", 0, 1},
        {"text.mp4", 0, 1},
        {"lossless.nut", 1, -1},  // the audio stream asked for as video
        {"lossless.nut", -1, 0},
        {"lossless.nut", 0, 7},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name + std::string(" ") + std::to_string(row.video) + " " + std::to_string(row.audio));
        const std::string path = MediaFixture(row.name);
        try {
            // The result is dropped, as only the exception matters. The failure after it is
            // reached when nothing was thrown, and an exception of another type leaves the test
            // and fails it.
            DecodedMediaSource::Open(path, row.video, row.audio);
            ADD_FAILURE() << "Opened";
        } catch (const Ordane::Core::IOException& error) {
            EXPECT_NE(std::string(error.what()).find("[" + path + "]"), std::string::npos) << error.what();
        }
    }
}

TEST(DecodedMediaSource, StreamsShareTheSourceAndItsDuration)
{
    boost::intrusive_ptr<IStreamVideo> video;
    boost::intrusive_ptr<IStreamAudio> audio;
    {
        // The source's own pointer ends with this block, so everything read below depends on the
        // references the streams hold.
        const boost::intrusive_ptr<DecodedMediaSource> source = OpenLossless();
        video = source->GetVideoStream();
        audio = source->GetAudioStream();
        // A stream that was not asked for is given as an empty pointer, not as an error.
        EXPECT_FALSE(DecodedMediaSource::Open(MediaFixture(LosslessFixture::kName), -1, 1)->GetVideoStream());
        EXPECT_FALSE(DecodedMediaSource::Open(MediaFixture(LosslessFixture::kName), 0, -1)->GetAudioStream());
    }
    // The streams keep the source open.
    ASSERT_TRUE(video && audio);
    // The container's duration may differ a little from the last frame's end, so one frame of
    // tolerance is allowed; both streams must still report the very same value.
    EXPECT_NEAR(video->GetDuration(), 10 * kSecond, kFrame);
    EXPECT_EQ(audio->GetDuration(), video->GetDuration());
    EXPECT_EQ(video->GetPosition(), 0);
    EXPECT_EQ(audio->GetPosition(), 0);
    const boost::intrusive_ptr<IDataVideo> frame = video->Read();
    ASSERT_TRUE(frame);
    EXPECT_EQ(LosslessFixture::FrameIndex(*frame), 0);
    const boost::intrusive_ptr<IDataAudio> block = audio->Read();
    ASSERT_TRUE(block);
    ExpectSamplesFrom(*block, 0);
}

// One seek and what the first reads after it must give.
struct SeekCase {
    const char* file;
    avTime target;
    // The frame whose span holds the target, or the last one.
    int frame;
    // The sound goes on after the target.
    bool sound;
};

std::ostream& operator<<(std::ostream& out, const SeekCase& row)
{
    return out << row.file << " at " << row.target;
}

class DecodedMediaSourceSeek : public testing::TestWithParam<SeekCase> {};

// Seeks both streams to the target and checks the position before any read, then the first frame
// and those after it, then the sound. Video starts with the whole frame that holds the target, so
// its time may lie before the target, while sound is cut to start exactly at it.
TEST_P(DecodedMediaSourceSeek, FirstFrameHoldsTheTargetAndSoundStartsAtIt)
{
    const SeekCase& row = GetParam();
    const bool lossless = row.file == LosslessFixture::kName;
    const boost::intrusive_ptr<DecodedMediaSource> source = DecodedMediaSource::Open(MediaFixture(row.file), 0, 1);
    const boost::intrusive_ptr<IStreamVideo> video = source->GetVideoStream();
    const boost::intrusive_ptr<IStreamAudio> audio = source->GetAudioStream();
    // Somewhere else first, so that the seek has to move back as well as ahead.
    SeekBoth(*video, *audio, 5 * kSecond + 10000);
    ASSERT_TRUE(video->Read());
    ASSERT_TRUE(audio->Read());

    SeekBoth(*video, *audio, row.target);
    // A target before the start is taken as 0, and the position says so at once, before anything
    // is read.
    const avTime expected = std::max<avTime>(row.target, 0);
    EXPECT_EQ(video->GetPosition(), expected);
    EXPECT_EQ(audio->GetPosition(), expected);

    const boost::intrusive_ptr<IDataVideo> frame = video->Read();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTime(), row.frame * kFrame);
    EXPECT_EQ(frame->GetDuration(), kFrame);
    // Frames of the compressed files carry no index to compare, so these are checked by time
    // alone.
    if (lossless) {
        EXPECT_EQ(LosslessFixture::FrameIndex(*frame), row.frame);
    }
    // Once a frame is read, the position is the end of that frame and no longer the target.
    EXPECT_EQ(video->GetPosition(), (row.frame + 1) * kFrame);
    // The frames after it follow one by one.
    for (int next = row.frame + 1; next < std::min(row.frame + 4, LosslessFixture::kFrames); ++next) {
        const boost::intrusive_ptr<IDataVideo> following = video->Read();
        ASSERT_TRUE(following);
        EXPECT_EQ(following->GetTime(), next * kFrame);
        if (lossless) {
            EXPECT_EQ(LosslessFixture::FrameIndex(*following), next);
        }
    }

    const boost::intrusive_ptr<IDataAudio> block = audio->Read();
    // Past the end the two streams differ: video still gives its last frame, already read above,
    // and then nothing, while sound gives nothing from the first read.
    if (!row.sound) {
        EXPECT_FALSE(block);
        EXPECT_FALSE(video->Read());
        return;
    }
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetTime(), expected);
    EXPECT_EQ(block->GetSampleRate(), 48000);
    EXPECT_EQ(block->GetChannelCount(), 2);
    // A case with sound needs at least two blocks after its target, because the join between them
    // is checked too.
    const boost::intrusive_ptr<IDataAudio> next = audio->Read();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetTime(), expected + SamplesToTime(block->GetSampleCount()));
    // The inner call checks the first block and returns the index due at the start of the second.
    // For the target 2010000 the first sample is 2.01 * 48000 = 96480.
    if (lossless)
        ExpectSamplesFrom(*next, ExpectSamplesFrom(*block, LosslessFixture::SampleAt(expected)));
}

// 0, inside a frame, on a frame's start, just before a key frame of the 12-frame cycle, inside the last frame, past
// the end; before the start counts as the start.
std::vector<SeekCase> SeekCases()
{
    std::vector<SeekCase> cases;
    for (const char* file : {"lossless.nut", "h264_1080p_gop12.mp4", "h264_1080p_gop250.mp4"}) {
        cases.push_back({file, 0, 0, true});
        cases.push_back({file, -30000, 0, true});
        // 2010000 / 40000 is 50.25, so frame 50 holds the target.
        cases.push_back({file, 2 * kSecond + 10000, 50, true});
        cases.push_back({file, 4 * kSecond, 100, true});
        // 120 * 40000 - 1 is 4799999, the last microsecond of frame 119. Frame 120 is a key frame
        // of the 12-frame cycle, and starting there would be one frame too late.
        cases.push_back({file, 120 * kFrame - 1, 119, true});
        // 9980000, the middle of the last frame, with 20 ms of sound left.
        cases.push_back({file, 249 * kFrame + 20000, 249, true});
        // Two seconds past the end of the 10 s file: the last frame is still shown but no sound is
        // left.
        cases.push_back({file, 12 * kSecond, 249, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodedMediaSourceSeek, testing::ValuesIn(SeekCases()));

// Reads video for a long time while nobody reads the sound, so the source has to park the sound
// packets it meets on the way. Their number must stay within the limit, and the sound must still
// come out complete from its first sample afterwards.
TEST(DecodedMediaSource, ParkedSoundStaysBoundedAndComesOutRightAfterLongVideoReads)
{
    const boost::intrusive_ptr<DecodedMediaSource> source = OpenLossless();
    const boost::intrusive_ptr<IStreamVideo> video = source->GetVideoStream();
    const boost::intrusive_ptr<IStreamAudio> audio = source->GetAudioStream();
    // The count of parked packets belongs to the concrete class, not to the stream interface.
    const auto* sound = dynamic_cast<const DecodedAudioStream*>(audio.get());
    ASSERT_TRUE(sound);
    std::size_t mostParked = 0;
    int expected = 0;
    // With 250 frames in the file, 2000 reads make 8 rounds, and 7 times the end is met and the
    // video is sent back to 0.
    for (int read = 0; read < 2000; ++read) {
        boost::intrusive_ptr<IDataVideo> frame = video->Read();
        if (!frame) {
            // Round again, seeking the video alone.
            video->RequestSeek(0, nullptr);
            // The audio stream gets no seek, so its place stays at the start while the same sound
            // passes by in every round.
            video->DoSeek();
            expected = 0;
            frame = video->Read();
        }
        ASSERT_TRUE(frame);
        ASSERT_EQ(LosslessFixture::FrameIndex(*frame), expected % 256);
        ++expected;
        mostParked = std::max(mostParked, sound->GetParkedPacketCount());
        ASSERT_LE(sound->GetParkedPacketCount(), DecodedMediaSource::kParkedPacketLimit);
    }
    // The bound was reached, not merely kept: each round demuxes 469 packets of sound.
    EXPECT_GT(mostParked, DecodedMediaSource::kParkedPacketLimit * 9 / 10);

    // No sound has been read so far, so it is due from sample 0, whatever happened to the packets
    // parked meanwhile.
    long long next = 0;
    while (const boost::intrusive_ptr<IDataAudio> block = audio->Read()) {
        ASSERT_EQ(block->GetTime(), SamplesToTime(next));
        next = ExpectSamplesFrom(*block, next);
        // A wrong sample does not end the test by itself, so this stops at the first bad block and
        // keeps the later ones from failing as well.
        if (HasFailure())
            return;
    }
    EXPECT_EQ(next, LosslessFixture::kSamples);
}

// Lets the two streams run apart in turns. Each time one of them makes the source find an earlier
// or later place in the file, the other must go on with its next frame or sample as if nothing had
// moved.
TEST(DecodedMediaSource, EachStreamKeepsItsPlaceWhenTheOtherFindsItsOwnAgain)
{
    const boost::intrusive_ptr<DecodedMediaSource> source = OpenLossless();
    const boost::intrusive_ptr<IStreamVideo> video = source->GetVideoStream();
    const boost::intrusive_ptr<IStreamAudio> audio = source->GetAudioStream();
    // 6 s of pictures park more sound than the bound; 2 s of sound then seek back for it, and so on.
    int frame = 0;
    long long sample = 0;
    // The frame counter lives outside the lambda, so a later call goes on where the earlier one
    // stopped.
    const auto readVideoTo = [&](int end) {
        for (; frame < end; ++frame) {
            const boost::intrusive_ptr<IDataVideo> picture = video->Read();
            ASSERT_TRUE(picture);
            ASSERT_EQ(LosslessFixture::FrameIndex(*picture), frame);
            ASSERT_EQ(picture->GetTime(), frame * kFrame);
        }
    };
    // Whole blocks are read, so the count may pass the end asked for; the next call starts from
    // where it really stands.
    const auto readAudioTo = [&](long long end) {
        while (sample < end) {
            const boost::intrusive_ptr<IDataAudio> block = audio->Read();
            ASSERT_TRUE(block);
            sample = ExpectSamplesFrom(*block, sample);
            ASSERT_FALSE(HasFailure());
        }
    };
    // 150 frames of 40 ms are 6 s, against the 2 s of sound read next.
    readVideoTo(150);
    readAudioTo(2 * 48000);
    readVideoTo(LosslessFixture::kFrames);
    // The video is at its end while the sound is still only a little past 2 s; the sound must go
    // on from there regardless.
    EXPECT_FALSE(video->Read());
    readAudioTo(LosslessFixture::kSamples);
    EXPECT_EQ(sample, LosslessFixture::kSamples);
    EXPECT_FALSE(audio->Read());
}

TEST(DecodedMediaSource, CutOffFileGivesWhatItHoldsThenEmptyReads)
{
    const boost::intrusive_ptr<DecodedMediaSource> source =
        DecodedMediaSource::Open(MediaFixture("truncated.mp4"), 0, 1);
    const boost::intrusive_ptr<IStreamVideo> video = source->GetVideoStream();
    const boost::intrusive_ptr<IStreamAudio> audio = source->GetAudioStream();
    int frames = 0;
    avTime last = -1;
    while (const boost::intrusive_ptr<IDataVideo> frame = video->Read()) {
        // Times must rise strictly, so a frame given twice would fail here.
        EXPECT_GT(frame->GetTime(), last);
        last = frame->GetTime();
        ++frames;
    }
    int blocks = 0;
    while (audio->Read())
        ++blocks;
    // The file holds the first part of 2 s at 25 frames per second.
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 50);
    EXPECT_GT(blocks, 0);
    // The end stays the end: further reads are empty again and do not throw.
    for (int again = 0; again < 2; ++again) {
        EXPECT_FALSE(video->Read());
        EXPECT_FALSE(audio->Read());
    }
}

// A copy of the 1080p fixture (a key frame every 12 frames) whose packets of the first 5.5 s of both streams hold
// zeroes: longer than a decoder skips damaged packets (MediaDecoder::MAX_DAMAGED_STRETCH), so either fails on them.
// The rest, from the key frame at 5.76 s, is untouched.
std::string DamagedStartFixture()
{
    const std::string original = MediaFixture("h264_1080p_gop12.mp4");
    std::ifstream in(original, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string damaged = bytes;
    // Handles the video stream and then the audio stream, each searched from the start of the
    // file.
    for (const int stream : {0, 1}) {
        std::size_t from = 0;
        for (const PacketRecord& packet : Ordane::Testing::ReadPackets(original, stream)) {
            const std::string data(packet.data.begin(), packet.data.end());
            // Searches the intact bytes, since zeroes already written to the copy could hide or
            // fake a match. Starting after the previous packet keeps packets with equal contents
            // apart, and relies on a stream's packets being stored in the order they are read.
            const std::size_t at = bytes.find(data, from);
            if (at == std::string::npos) {
                ADD_FAILURE() << "A packet of the stream [" << stream << "] is not stored whole";
                // The empty path tells the caller that no fixture was made.
                return std::string();
            }
            from = at + data.size();
            if (packet.seconds < 5.5)
                std::fill(damaged.begin() + at, damaged.begin() + from, '\0');
        }
    }
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/damaged_start.mp4";
    // The bytes are overwritten in place and the size stays the same, so the offsets in the file's
    // index still hold. The temporary stream closes the file at the end of this statement, before
    // the path is used.
    std::ofstream(path, std::ios::binary) << damaged;
    return path;
}

// The stream's decoder gives up at the first read. The stream says so once and then reads nothing, however often
// it is read, until a seek, after which it reads from the target.
template <typename Stream>
void ExpectNothingUntilASeek(Stream& stream, const std::string& kind)
{
    // Has to exist before the first read, when the warning is written.
    Ordane::Testing::LogRecorder warnings(google::GLOG_WARNING);
    // Counts the matching warnings recorded so far; a message must begin with the stream's kind,
    // so warnings about other things are left out.
    const auto stops = [&warnings, &kind] {
        const std::vector<std::string> messages = warnings.Messages();
        return std::count_if(messages.begin(), messages.end(), [&kind](const std::string& message) {
            return message.find("The " + kind + " stream") == 0 &&
                   message.find("cannot be decoded further") != std::string::npos;
        });
    };
    for (int read = 0; read < 20; ++read) {
        ASSERT_FALSE(stream.Read()) << read;
    }
    // A stream that went on decoding would fail again at each read.
    EXPECT_EQ(stops(), 1);
    // Later than the key frame at 5.76 s, so everything needed to decode the target is undamaged.
    const avTime target = 6 * kSecond;
    stream.RequestSeek(target, nullptr);
    stream.DoSeek();
    const auto data = stream.Read();
    ASSERT_TRUE(data);
    // The data's span must hold the target, a check that fits a frame as well as a block of sound.
    EXPECT_LE(data->GetTime(), target);
    EXPECT_GT(data->GetTime() + data->GetDuration(), target);
    // Still one warning: seeking and reading again must not add another.
    EXPECT_EQ(stops(), 1);
}

TEST(DecodedMediaSource, AStreamWhoseDecoderGivesUpReadsNothingUntilASeek)
{
    const std::string path = DamagedStartFixture();
    ASSERT_FALSE(path.empty());
    {
        SCOPED_TRACE("video");
        // Opened with one stream at a time, so that the other cannot affect the result. The
        // temporary pointer keeps the stream alive until the call returns.
        ExpectNothingUntilASeek(*DecodedMediaSource::Open(path, 0, -1)->GetVideoStream(), "video");
    }
    {
        SCOPED_TRACE("audio");
        ExpectNothingUntilASeek(*DecodedMediaSource::Open(path, -1, 1)->GetAudioStream(), "audio");
    }
}

// Two readers and a seeker, each stream guarded by its own lock as the player core guards them.
class ConcurrentReads {
public:
    // Run seeks both streams on the calling thread, while two readers take a fixed number of reads
    // after each seek and report them. Locks are taken in one order, video, audio, progress, and
    // no thread asks for a stream's lock while it holds the progress lock, so they cannot block
    // one another for good.
    explicit ConcurrentReads(const boost::intrusive_ptr<DecodedMediaSource>& source)
        : m_video(source->GetVideoStream()), m_audio(source->GetAudioStream())
    {
    }

    void Run(int seeks)
    {
        std::thread videoReader;
        std::thread audioReader;
        try {
            videoReader = std::thread([this] { ReadVideo(); });
            audioReader = std::thread([this] { ReadAudio(); });
        } catch (const std::system_error& refused) {
            // The system's answer, not the source's: without both readers there is nothing to check.
            End(videoReader, audioReader);
            GTEST_SKIP() << "No thread for a reader: " << refused.what();
        }
        std::uint32_t random = 12345;
        for (int seek = 0; seek < seeks; ++seek) {
            // Unsigned arithmetic wraps around, so the fixed start value gives the same targets in
            // every run.
            random = random * 1103515245u + 12345u;
            // Targets lie between 0 and 9899999, inside the 10 s of the fixture.
            const avTime target = static_cast<avTime>(random % 9900000u);
            {
                std::lock_guard<std::mutex> videoLock(m_videoMutex);
                std::lock_guard<std::mutex> audioLock(m_audioMutex);
                // Both stream locks are held, so no read can fall between the seek of the video
                // and that of the sound.
                SeekBoth(*m_video, *m_audio, target);
                // The target, the new generation and the cleared counts are published together,
                // while the streams are still locked; a reader woken by them finds the seek
                // already done.
                std::lock_guard<std::mutex> lock(m_progressMutex);
                m_target = target;
                ++m_generation;
                m_videoReads = m_audioReads = 0;
            }
            m_progress.notify_all();
            std::unique_lock<std::mutex> lock(m_progressMutex);
            // The next seek waits until both readers have made all their reads, so every seek is
            // really followed by reads and no reader misses a generation.
            m_progress.wait(lock, [this] { return m_videoReads >= kReadsPerSeek && m_audioReads >= kReadsPerSeek; });
        }
        End(videoReader, audioReader);
    }

private:
    // A target needs at least this many frames and blocks after it, as a missing one counts as a
    // failure.
    static const int kReadsPerSeek = 4;

    // Ends the run and joins the readers that were started.
    void End(std::thread& videoReader, std::thread& audioReader)
    {
        {
            std::lock_guard<std::mutex> lock(m_progressMutex);
            m_done = true;
        }
        m_progress.notify_all();
        for (std::thread* reader : {&videoReader, &audioReader}) {
            // A reader that could not be started has nothing to join.
            if (reader->joinable())
                reader->join();
        }
    }

    // Waits for a generation after the one given; false when the run is over.
    bool NextGeneration(int& generation, avTime& target)
    {
        std::unique_lock<std::mutex> lock(m_progressMutex);
        // Comparing generations, not waiting for a bare signal, means that a seek made before the
        // reader got here is not missed.
        m_progress.wait(lock, [&] { return m_done || m_generation != generation; });
        generation = m_generation;
        target = m_target;
        return !m_done;
    }

    void Reported(int& reads)
    {
        {
            std::lock_guard<std::mutex> lock(m_progressMutex);
            ++reads;
        }
        // Wakes all waiters, because the seeker and an idle reader may wait on the same condition
        // and a single wake-up could reach the wrong one.
        m_progress.notify_all();
    }

    void ReadVideo()
    {
        int generation = 0;
        avTime target = 0;
        while (NextGeneration(generation, target)) {
            avTime last = -1;
            for (int read = 0; read < kReadsPerSeek; ++read) {
                // Held until the read has been reported, so a seek cannot clear the counts between
                // a read and its report.
                std::lock_guard<std::mutex> lock(m_videoMutex);
                const boost::intrusive_ptr<IDataVideo> frame = m_video->Read();
                if (!frame) {
                    // Records the failure without leaving the loop. The read is still reported
                    // below; otherwise the seeker would wait for it forever.
                    ADD_FAILURE() << "No frame after the seek to " << target;
                } else if (read == 0) {
                    EXPECT_LE(frame->GetTime(), target);
                    EXPECT_GT(frame->GetTime() + frame->GetDuration(), target);
                    // Frames are 40000 long, so a frame at 2000000 must carry index 50.
                    EXPECT_EQ(LosslessFixture::FrameIndex(*frame), frame->GetTime() / kFrame);
                } else {
                    EXPECT_GT(frame->GetTime(), last);
                }
                last = frame ? frame->GetTime() : last;
                Reported(m_videoReads);
            }
        }
    }

    void ReadAudio()
    {
        int generation = 0;
        avTime target = 0;
        while (NextGeneration(generation, target)) {
            // The index of the sample due at the target, carried on from block to block below.
            long long next = LosslessFixture::SampleAt(target);
            avTime last = -1;
            for (int read = 0; read < kReadsPerSeek; ++read) {
                std::lock_guard<std::mutex> lock(m_audioMutex);
                const boost::intrusive_ptr<IDataAudio> block = m_audio->Read();
                if (!block) {
                    ADD_FAILURE() << "No sound after the seek to " << target;
                } else {
                    if (read == 0) {
                        // Sound starts at the target itself, unlike video, whose first frame may
                        // start before it.
                        EXPECT_EQ(block->GetTime(), target);
                    }
                    EXPECT_GT(block->GetTime(), last);
                    last = block->GetTime();
                    next = ExpectSamplesFrom(*block, next);
                }
                Reported(m_audioReads);
            }
        }
    }

    const boost::intrusive_ptr<IStreamVideo> m_video;
    const boost::intrusive_ptr<IStreamAudio> m_audio;
    std::mutex m_videoMutex;
    std::mutex m_audioMutex;
    // Guards the fields below it.
    std::mutex m_progressMutex;
    std::condition_variable m_progress;
    // Starts equal to the readers' own 0, so they wait until the first seek raises it to 1.
    int m_generation = 0;
    avTime m_target = 0;
    int m_videoReads = 0;
    int m_audioReads = 0;
    bool m_done = false;
};

TEST(DecodedMediaSource, ReadsOnTwoThreadsWithSeeksFromAThird)
{
    // 200 seeks with 4 reads each make 800 reads per stream.
    ConcurrentReads(OpenLossless()).Run(200);
}

} // namespace
