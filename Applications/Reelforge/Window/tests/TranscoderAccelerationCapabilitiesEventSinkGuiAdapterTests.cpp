/*
 * Checks the adapter that carries capability reports from an engine thread to a target on the GUI
 * thread. A helper sends a fixed series of reports from a second thread and joins it, so by then
 * every call has been made but none may have arrived. The tests then run the event loop and
 * compare the lines the target recorded, once with the adapter alive and once after its
 * destruction.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Applications/Reelforge/Window/TranscoderAccelerationCapabilitiesEventSinkGuiAdapter.h"

namespace {

typedef ITranscoderDataItemInfo Info;

// Each call as a line, with whether it came on the thread that made the target (the GUI thread).
class RecordingTarget : public ITranscoderAccelerationCapabilitiesEventSink {
public:
    void SetPresetsCapabilities(PresetsCapabilities capabilities) override
    {
        std::string line = "presets";
        for (const auto& preset : capabilities)
            line += " " + preset.first + "=" + std::to_string(preset.second);
        Record(line);
    }
    void SetItemCapabilities(const std::string& uid, Info::TranscodingAccelerationCapabilities kind,
                             bool lastUsed) override
    {
        Record("item " + uid + "=" + std::to_string(kind) + (lastUsed ? " used" : ""));
    }

    std::vector<std::string> calls;
    bool onOtherThread = false;

private:
    void Record(const std::string& line)
    {
        calls.push_back(line);
        // Once set, the flag stays set, so a single call on a wrong thread is not hidden by later
        // correct ones.
        onOtherThread = onOtherThread || std::this_thread::get_id() != m_thread;
    }

    const std::thread::id m_thread = std::this_thread::get_id();
};

// Reports from an engine thread, with arguments that are gone once each call returns.
void ReportFromAnotherThread(ITranscoderAccelerationCapabilitiesEventSink& adapter)
{
    std::thread engine([&adapter] {
        {
            // The map dies at the end of this block, long before delivery, so the adapter has to
            // keep its own copy.
            ITranscoderAccelerationCapabilitiesEventSink::PresetsCapabilities presets;
            presets["mp4_h264_aac"] = Info::ACCELERATION_CUDA;
            presets["mp3_128"] = Info::ACCELERATION_NONE;
            adapter.SetPresetsCapabilities(presets);
        }
        for (const char* uid : {"first", "second"})
            adapter.SetItemCapabilities(std::string(uid), Info::ACCELERATION_VELOCAST, false);
        adapter.SetItemCapabilities("first", Info::ACCELERATION_IM_HW, true);
        adapter.SetPresetsCapabilities({});
    });
    // Joining makes the order certain: all reports are in before the caller looks at the target.
    engine.join();
}

TEST(CapabilitiesSinkGuiAdapterTest, ReportsFromAnotherThreadReachTheTargetInTheEventLoopInTheirOrder)
{
    RecordingTarget target;
    TranscoderAccelerationCapabilitiesEventSinkGuiAdapter adapter(&target);
    ReportFromAnotherThread(adapter);
    EXPECT_TRUE(target.calls.empty()) << "nothing runs before the event loop";

    QCoreApplication::processEvents();
    // The presets come out sorted by id although they were added the other way round. Both reports
    // on "first" arrive, so a later one does not replace an earlier one, and the empty map still
    // arrives as a bare "presets".
    EXPECT_EQ(target.calls, (std::vector<std::string>{"presets mp3_128=0 mp4_h264_aac=4", "item first=1",
                                                      "item second=1", "item first=2 used", "presets"}));
    EXPECT_FALSE(target.onOtherThread);
}

TEST(CapabilitiesSinkGuiAdapterTest, ADestroyedAdapterDeliversNothing)
{
    RecordingTarget target;
    auto adapter = std::make_unique<TranscoderAccelerationCapabilitiesEventSinkGuiAdapter>(&target);
    ReportFromAnotherThread(*adapter);
    // The reports are still pending here and the target lives on, so a late delivery would be
    // recorded and fail the test.
    adapter.reset();

    QCoreApplication::processEvents();
    EXPECT_TRUE(target.calls.empty());
}

} // namespace
