#pragma once

#include <cstdlib>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

namespace Ordane {
namespace Testing {

// A one-second clip of the four coloured quarters, analysed by the engine as the program does, selected in the
// controller over the engine's model; Convert applies the edits and converts the item as the engine hands it over.
class EffectConversionTest : public ::testing::Test {
protected:
    EffectConversionTest()
        : queue(Frontdoor::MediaInfoExtractorQueue::Create(
              Frontdoor::CreateMediaInfoExtractor(Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE))),
          transcoder(settings, {0, 0, 0, 0}), controller(transcoder.GetModel())
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
        folder = TemporaryDirectory() + "/EffectConversion/" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        boost::filesystem::remove_all(folder);
        boost::filesystem::create_directories(folder);
        const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -loop 1 -i '" +
                                    MediaFixture("quadrants.png") +
                                    "' -t 1 -r 10 -pix_fmt yuv420p -c:v libx264 '" + folder + "/source.mp4'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The clip's uid once analysed, selected; empty with a failure when the engine did not take it.
    std::string AddClip()
    {
        TranscoderModel& model = transcoder.GetModel();
        const std::string uid =
            model.AddListItems({folder + "/source.mp4"}, folder, ShippedPreset("mp4_h264_aac"), {}, {}).at(0);
        if (!events.WaitFor([&](const std::vector<std::string>&) {
                return model.GetItem(uid).GetStatus() != ITranscoderDataItemInfo::STATUS_ANALYZING;
            }) ||
            model.GetItem(uid).GetStatus() != ITranscoderDataItemInfo::STATUS_READY) {
            ADD_FAILURE() << "the clip was not analysed";
            return std::string();
        }
        controller.ChangeSelectedItems({uid});
        return uid;
    }

    // Applies the pending edits, converts the item and answers the first picture of the output.
    Proc::RgbImage Convert(const std::string& uid)
    {
        controller.ApplyEffect();
        Proc::ConversionRequest request = MakeConversionRequest(transcoder.GetModel().GetItem(uid));
        request.outputPath = folder + "/output.mp4";
        const RunResult result = RunConversion(request);
        EXPECT_EQ(result.code, Proc::NO_ERROR_CODE) << result.message;
        return FirstPicture(request.outputPath);
    }

    std::string Source() const { return folder + "/source.mp4"; }

    MemorySettingsManager settings;
    boost::intrusive_ptr<Frontdoor::MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    RecordingModelEvents events{transcoder.GetModel()};
    EffectController controller;
    std::string folder;
};

} // namespace Testing
} // namespace Ordane
