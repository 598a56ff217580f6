#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/IAudioDataProvider.h"

namespace Ordane {
namespace Testing {

// A provider of signed 16-bit stereo blocks at 48 kHz whose samples count up: every channel of frame i of a ramp
// holds first + i mod 16000, never 0 (silence), so a captured sample tells which ramp and frame it came from. Safe
// on any thread.
class RampAudioProvider : public Proc::IAudioDataProvider {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kPeriod = 16000;

    struct Options {
        int blockFrames = 1024;
        // Frames of the ramp; the provider has no more blocks after them.
        long long frames = kRate;
        // The value of the first frame.
        int first = 1;
        // GetAudioData throws once this many blocks were given; negative for never.
        int throwAfterBlocks = -1;
        // The rate that every block after the first claims, while its samples stay as they are: a block then stands
        // for far more time than its bytes play.
        int laterBlocksRate = kRate;
    };

    explicit RampAudioProvider(const Options& options);

    boost::intrusive_ptr<Proc::IDataAudio> GetAudioData() override;

    // Starts a new ramp from its first frame, with no block of the old one left to give.
    void Restart(const Options& options);
    // The value frame i of the current ramp holds.
    static std::int16_t Value(const Options& options, long long frame);
    int BlocksGiven() const;

private:
    mutable boost::mutex m_mutex;
    Options m_options;        // guarded by m_mutex
    long long m_next = 0;     // guarded by m_mutex
    int m_blocksGiven = 0;    // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
