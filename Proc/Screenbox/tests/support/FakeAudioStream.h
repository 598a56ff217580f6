#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/tests/support/FakeSeekLog.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Testing {

// A client's audio stream of generated signed 16-bit blocks: every channel of sample i holds i mod 32768, so a
// block tells where in the stream it came from. Safe on any thread for the test's questions; the stream calls
// themselves come one at a time, as from a real stream's owner.
class FakeAudioStream : public Proc::IStreamAudio, public RefCounted {
public:
    struct Options {
        int sampleRate = 48000;
        // The description's channel layout; the blocks carry its channel count (1 for a text of no layout).
        std::string layout = "stereo";
        // The description's sample format name; the blocks are always "s16".
        std::string sampleFormat = "s16";
        // Samples per channel in one block.
        int blockSize = 1024;
        int blockCount = 10;
        long long startTime = 0;
        // DoSeek throws Ordane::Exception.
        bool seekThrows = false;
        // Read throws Ordane::Exception once this many blocks were read; negative for never.
        int throwAfterBlocks = -1;
        // Without a format description (GetFormatCodec answers null), or with a video stream's description.
        bool describe = true;
        bool describeAsVideo = false;
    };

    static boost::intrusive_ptr<FakeAudioStream> Create(const Options& options);

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    avTime GetDuration() const override;
    avTime GetPosition() override;
    void RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream> requester) override;
    // Goes to the sample at the target (the first before the start, the end past it).
    void DoSeek() override;
    boost::intrusive_ptr<Proc::IDataAudio> Read() override;

    int Channels() const;
    std::vector<long long> SeekTargets() const { return m_seeks.Targets(); }

private:
    explicit FakeAudioStream(const Options& options);
    ~FakeAudioStream() override = default;

    long long TotalSamples() const;
    avTime TimeOfSample(long long sample) const;

    const Options m_options;
    boost::intrusive_ptr<const Conf::IFormatCodec> m_description;
    FakeSeekLog m_seeks;
    mutable boost::mutex m_mutex;
    long long m_nextSample = 0;  // guarded by m_mutex
    int m_blocksRead = 0;        // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
