/*
 * Converts real clips through the program's window and checks what a user would be left with: the
 * files in the output folder, the item's status, the alerts and the calls to the export module.
 * Each case adds its clips, types a folder, clicks start and waits for the run's end before it
 * reads the results. One run succeeds, one fails because the needed encoders are disabled, and one
 * is stopped midway.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "Applications/Reelforge/tests/program/DisabledEncoders.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;
using Ordane::Proc::GetEncoderImplementations;
using Ordane::Proc::MediaInput;
using Ordane::Proc::MediaStreamParameters;
using Ordane::Testing::ConversionRoadWindow;
using Ordane::Testing::MediaFixture;

namespace {

typedef ITranscoderDataItemInfo Info;

const char kClip[] = "h264_aac_720p.mp4";
// Ten seconds of 1080p: a run of it is still converting when its first progress report arrives.
const char kLongClip[] = "h264_1080p_gop12.mp4";
const char kMp4Preset[] = "mp4_h264_aac_720p";

// Measures the source clip just as the converted file is measured, stream info first, so that the
// two lengths can be compared.
double Duration(const std::string& path)
{
    MediaInput media(path);
    media.FindStreamInfo();
    return Ordane::Testing::DurationSeconds(media);
}

// The brand of the file's first box: "isom" for FFmpeg's MP4 muxer, "qt  " for its QuickTime one.
std::string MajorBrand(const std::string& path)
{
    // An MP4 file starts with a four-byte box size, a four-byte box type and, for an "ftyp" box,
    // the four-byte major brand, which makes the 12 bytes read here. With "ftyp" at offset 4 and
    // "isom" at offset 8 the result is "isom". The buffer starts zeroed, so a missing or shorter
    // file does not match "ftyp" and gives an empty string.
    std::ifstream file(path, std::ios::binary);
    char head[12] = {};
    file.read(head, sizeof head);
    if (std::string(head + 4, 4) != "ftyp")
        return std::string();
    return std::string(head + 8, 4);
}

// gtest builds the fixture anew for every case, so the recorded alerts, run ends and export calls
// start empty, and the first run end waited for is the case's own.
class ConversionRoad : public ::testing::Test {
protected:
    // A folder that does not exist yet, one per case: starting the run makes it.
    const QString folder = Utf8ToQString(Ordane::Testing::TemporaryDirectory()) + "/road-output-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ConversionRoadWindow road;
};

TEST_F(ConversionRoad, AClipBecomesAnMp4OfThePresetInTheTypedFolderWithoutAnAlert)
{
    const std::vector<std::string> uids = road.Add({MediaFixture(kClip)});
    ASSERT_EQ(uids.size(), 1u);
    // Add() only waits until no item is being analysed any more; that the probe succeeded has to
    // be checked here.
    ASSERT_EQ(road.Model().GetItem(uids[0]).GetStatus(), Info::STATUS_READY);
    road.ChoosePreset(kMp4Preset);
    // Shows that the click in the popup reached the item already in the list, before a run is
    // spent on the wrong preset.
    ASSERT_EQ(road.Model().GetItem(uids[0]).GetGeneralPreset()->GetId(), kMp4Preset);
    road.TypeDestination(folder);

    road.Click("start");
    ASSERT_TRUE(road.WaitForRunEnd());

    EXPECT_EQ(road.runEnds, std::vector<bool>{true});
    // The message is evaluated only when the expectation fails, that is when there is a text, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(road.alerts.texts.empty()) << QStringToUtf8(road.alerts.texts.front());
    const TranscoderDataItemInfo item = road.Model().GetItem(uids[0]);
    ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
    const std::string output = item.GetDestinationFilePath();
    EXPECT_EQ(road.convertedPaths, std::vector<std::string>{output});
    // Only the finished file, under its own name.
    EXPECT_EQ(ConversionRoadWindow::Entries(folder), std::vector<std::string>{kClip});
    EXPECT_EQ(Utf8ToQString(output), QDir(folder).filePath(Utf8ToQString(kClip)));

    MediaInput converted(output);
    converted.FindStreamInfo();
    // FFmpeg reads MP4 and QuickTime with one demuxer and gives this name for both, so the brand
    // on the next line is what tells them apart.
    EXPECT_EQ(converted.GetFormatName(), "mov,mp4,m4a,3gp,3g2,mj2");
    EXPECT_EQ(MajorBrand(output), "isom");
    ASSERT_EQ(converted.GetStreamCount(), 2);
    const MediaStreamParameters video = converted.GetStreamParameters(0);
    const MediaStreamParameters audio = converted.GetStreamParameters(1);
    EXPECT_EQ(video.kind, MediaStreamParameters::KIND_VIDEO);
    EXPECT_EQ(video.codecName, "h264");
    EXPECT_EQ(video.width, 1280);
    EXPECT_EQ(video.height, 720);
    EXPECT_EQ(audio.kind, MediaStreamParameters::KIND_AUDIO);
    EXPECT_EQ(audio.codecName, "aac");
    // The lengths need not match exactly, since AAC is coded in whole frames: 1024 samples at 44.1
    // kHz are about 23 ms, well within the tolerance.
    EXPECT_NEAR(Ordane::Testing::DurationSeconds(converted), Duration(MediaFixture(kClip)), 0.1);

    // The manager handed the converted file to the module once and flushed it at the run's end.
    EXPECT_EQ(road.ExportCalls("ExportFile"), std::vector<std::string>{"ExportFile " + output});
    EXPECT_EQ(road.ExportCalls("Flush"), std::vector<std::string>{"Flush"});
}

TEST_F(ConversionRoad, ARunWithoutAnyH264EncoderAlertsOnceForItsTwoFailedItems)
{
    // Without an H.264 encoder in the build the run would fail for a reason other than the policy,
    // and the case would prove nothing.
    ASSERT_FALSE(GetEncoderImplementations("h264").empty());
    // A named object, so that it lives until the case ends and covers the whole run.
    const Ordane::Testing::DisabledEncoders policy("h264");
    const std::vector<std::string> uids = road.Add({MediaFixture(kClip), MediaFixture("h264_aac.mp4")});
    ASSERT_EQ(uids.size(), 2u);
    road.TypeDestination(folder);

    road.Click("start");
    ASSERT_TRUE(road.WaitForRunEnd());

    EXPECT_EQ(road.runEnds, std::vector<bool>{false});
    for (const std::string& uid : uids) {
        SCOPED_TRACE(uid);
        const TranscoderDataItemInfo item = road.Model().GetItem(uid);
        EXPECT_EQ(item.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
        EXPECT_EQ(item.GetErrorCode(), Ordane::Proc::ALL_ENCODERS_DISABLED);
        EXPECT_EQ(item.GetProcessingError().GetCodecID(), "h264");
    }
    // The expected text comes from the reporter itself, so the case does not depend on its
    // wording. It is taken from the first item, and comparing with a list of one text also fails
    // when the second item raises an alert of its own.
    const QString expected = TranscoderModelGuiErrorReporter::GetErrorMessage(road.Model().GetItem(uids[0]));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(road.alerts.texts, std::vector<QString>{expected});
    // An empty list comes back both for an empty folder and for one that was not created.
    EXPECT_EQ(ConversionRoadWindow::Entries(folder), std::vector<std::string>());
    EXPECT_TRUE(road.ExportCalls("ExportFile").empty());
    // The flush marks the end of the run and is expected even though no file was exported.
    EXPECT_EQ(road.ExportCalls("Flush"), std::vector<std::string>{"Flush"});
}

TEST_F(ConversionRoad, StopAtTheFirstProgressReportLeavesNothingInTheFolder)
{
    const std::vector<std::string> uids = road.Add({MediaFixture(kLongClip)});
    ASSERT_EQ(uids.size(), 1u);
    road.TypeDestination(folder);

    road.Click("start");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !road.progress.reports.empty(); }, ConversionRoadWindow::kPatienceMs));
    ASSERT_EQ(road.progress.reports.front().first, uids[0]);
    // A first report of 100 would mean that the conversion was over before STOP could interrupt
    // it.
    ASSERT_LT(road.progress.reports.front().second, 100);
    // The output is being written under its temporary name.
    ASSERT_EQ(ConversionRoadWindow::Entries(folder).size(), 1u);
    road.Click("stop");
    ASSERT_TRUE(road.WaitForRunEnd());

    EXPECT_EQ(road.runEnds, std::vector<bool>{false});
    EXPECT_TRUE(road.alerts.texts.empty()) << QStringToUtf8(road.alerts.texts.front());
    // Asks only that the item does not count as converted; the exact status after a stop is left
    // open.
    EXPECT_NE(road.Model().GetItem(uids[0]).GetStatus(), Info::STATUS_CONVERTED);
    EXPECT_TRUE(road.convertedPaths.empty());
    // The temporary file seen before the click must be gone once the run has ended.
    EXPECT_EQ(ConversionRoadWindow::Entries(folder), std::vector<std::string>());
    EXPECT_TRUE(road.ExportCalls("ExportFile").empty());
    EXPECT_EQ(road.ExportCalls("Flush"), std::vector<std::string>{"Flush"});
}

} // namespace
