/*
 * Checks that a channel-volume configurator acts on a surround control and leaves a plain one
 * alone. Each fake control hands itself to the configurator in SetParams, and the configurator
 * calls back into the control, which logs the call as text. The test then compares those logs.
 */
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Sonorium/CreateChannelVolumeConfigurator.h"
#include "Proc/Sonorium/IAudioRendererConfigurator.h"
#include "Proc/Sonorium/IAudioRendererControlSurround.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane::Proc;

namespace {

// Controls that dispatch SetParams as a renderer does and record what reaches them.
class PlainControl : public IAudioRendererControl, public Ordane::RefCounted {
public:
    void SetVolume(int volume) override { calls.push_back("SetVolume(" + std::to_string(volume) + ")"); }
    // A constant that does not follow SetVolume, so the effect of a configurator shows in calls
    // and not here.
    int GetVolume() const override { return 40; }
    void SetParams(boost::intrusive_ptr<IAudioRendererConfigurator> configurator) override
    {
        // The cast fixes the interface that Configure is given; overload resolution goes by that
        // static type.
        configurator->Configure(static_cast<IAudioRendererControl&>(*this));
    }

    std::vector<std::string> calls;
};

class SurroundControl : public IAudioRendererControlSurround, public Ordane::RefCounted {
public:
    void SetVolume(int volume) override { calls.push_back("SetVolume(" + std::to_string(volume) + ")"); }
    int GetVolume() const override { return 40; }
    void SetChannelVolume(EChannel channel, int volume) override
    {
        calls.push_back("SetChannelVolume(" + std::to_string(channel) + "," + std::to_string(volume) + ")");
    }
    void SetParams(boost::intrusive_ptr<IAudioRendererConfigurator> configurator) override
    {
        configurator->Configure(static_cast<IAudioRendererControlSurround&>(*this));
    }

    std::vector<std::string> calls;
};

} // namespace

TEST(AudioRendererConfigurator, TheChannelVolumeReachesASurroundControlOnly)
{
    const boost::intrusive_ptr<IAudioRendererConfigurator> configurator =
        CreateChannelVolumeConfigurator(IAudioRendererControlSurround::chBackLeft, 75);
    // The returned pointer is the sole owner; a reference leaked by the factory would show as 2.
    EXPECT_EQ(configurator->GetRefCount(), 1);

    const boost::intrusive_ptr<PlainControl> plain(new PlainControl());
    plain->SetParams(configurator);
    EXPECT_TRUE(plain->calls.empty());

    const boost::intrusive_ptr<SurroundControl> surround(new SurroundControl());
    surround->SetParams(configurator);
    // Comparing the whole list also rules out a SetVolume or a repeated call. The 4 is the numeric
    // value of chBackLeft, printed through std::to_string.
    EXPECT_EQ(surround->calls, (std::vector<std::string>{"SetChannelVolume(4,75)"}));
}
