/*
 * Runs conversions through the engine's model and checks what is written. A file is added to the
 * model, its analysis is awaited through the recorded events, and a request built from the item is
 * then converted. One test switches the general preset between analysis and conversion and counts
 * the output's streams; the other generates a source with ffmpeg for each mix of source, preset
 * and trim, and compares the written size with the row's estimate. Preset switches and trims go
 * into the model before the request is built, since the request is made from the item as it then
 * stands.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Mintworks/tests/AnalysingEngine.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
namespace fs = boost::filesystem;

namespace {

typedef ITranscoderDataItemInfo Info;

// What the size estimate's widest miss may be, either way.
const double kEstimateMargin = 0.15;

// A new empty folder of the running test.
std::string NewFolder()
{
    // Needs a running test, as there is no current test info outside one. Parameterised names hold
    // slashes, as in "SourcesAndPresets/SourceVarietyEstimateTest"; turned into underscores, they
    // give one folder level.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string folder = TemporaryDirectory() + "/" + name;
    // Clears what an earlier run left, so that an old output cannot be taken for the new one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Not a gtest fixture itself, so that both the plain and the parameterised fixture can inherit it
// beside their own gtest base.
class Engine : protected AnalysingEngine {
protected:
    // The file's item, under the preset (null: the general one), once analysed.
    std::string AddAnalysed(const std::string& path, const std::string& folder,
                            const TranscoderModel::PresetPtr& preset)
    {
        TranscoderModel& model = transcoder.GetModel();
        const std::string uid = model.AddListItems({path}, folder, preset, {}, {}).at(0);
        // The condition ignores the recorded lines and asks the model for the status. The checks
        // are EXPECT because ASSERT cannot be used in a function that returns a value; the uid is
        // returned even after a failure.
        EXPECT_TRUE(events.WaitFor(
            [&](const std::vector<std::string>&) { return model.GetItem(uid).GetStatus() != Info::STATUS_ANALYZING; }));
        EXPECT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_READY);
        return uid;
    }

    // Converts the item as the run hands it over, into the path.
    RunResult Convert(const std::string& uid, const std::string& output)
    {
        // The item is fetched anew for each call, so the request follows changes made since the
        // analysis.
        Ordane::Proc::ConversionRequest request = MakeConversionRequest(transcoder.GetModel().GetItem(uid));
        request.outputPath = output;
        return RunConversion(request);
    }
};

class SourceVarietyPresetSwitchTest : public ::testing::Test, protected Engine {};

// The item was analysed under a preset that stores no subtitles; the one it converts with does.
TEST_F(SourceVarietyPresetSwitchTest, SubtitledMkvAddedUnderMp3ThenSwitchedToMkvKeepsItsSubtitles)
{
    const std::string folder = NewFolder();
    TranscoderModel& model = transcoder.GetModel();
    model.UpdateGeneralPreset(ShippedPreset("mp3_128"));
    // The null preset ties the item to the general one, so the later UpdateGeneralPreset calls
    // reach it without adding it again.
    const std::string uid = AddAnalysed(MediaFixture("subtitled_10s.mkv"), folder, nullptr);
    model.UpdateGeneralPreset(ShippedPreset("mkv_h264_aac"));
    const std::string output = folder + "/output.mkv";
    const RunResult result = Convert(uid, output);
    ASSERT_EQ(result.code, Ordane::Proc::NO_ERROR_CODE) << result.message;

    Ordane::Proc::MediaInput input(output);
    input.FindStreamInfo();
    std::vector<Ordane::Proc::MediaStreamParameters::Kind> kinds;
    for (int s = 0; s < input.GetStreamCount(); ++s)
        kinds.push_back(input.GetStreamParameters(s).kind);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Ordane::Proc::MediaStreamParameters::KIND_SUBTITLE), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Ordane::Proc::MediaStreamParameters::KIND_VIDEO), 1);

    // And back under MP3 the file holds sound alone.
    model.UpdateGeneralPreset(ShippedPreset("mp3_128"));
    const std::string sound = folder + "/output.mp3";
    ASSERT_EQ(Convert(uid, sound).code, Ordane::Proc::NO_ERROR_CODE);
    Ordane::Proc::MediaInput mp3(sound);
    mp3.FindStreamInfo();
    EXPECT_EQ(mp3.GetStreamCount(), 1);
}

struct EstimateCase {
    std::string name;
    // ffmpeg's arguments that write source.<extension> in the case's folder.
    std::string command;
    std::string extension;
    std::string presetId;
    bool trimmed;
};

// gtest prints the parameter with this when a test fails.
std::ostream& operator<<(std::ostream& out, const EstimateCase& c)
{
    return out << c.name;
}

// Four seconds of moving pictures and sound: the trim keeps the two in the middle, whole seconds as the estimate
// counts them.
const std::string kMoving = "-f lavfi -i testsrc2=s=640x480:r=25:d=4 -f lavfi -i sine=d=4 -c:v libx264 -preset "
                            "ultrafast -crf 10 -pix_fmt yuv420p -c:a aac source.mp4";
const std::string kMovingMpeg4 = "-f lavfi -i testsrc2=s=320x240:r=30:d=4 -f lavfi -i sine=d=4 -c:v mpeg4 -q:v 3 "
                                 "-c:a libmp3lame source.avi";

std::vector<EstimateCase> EstimateCases()
{
    std::vector<EstimateCase> cases;
    const struct {
        std::string name, command, extension;
    } sources[] = {{"MovingH264", kMoving, "mp4"}, {"MovingMpeg4", kMovingMpeg4, "avi"}};
    const struct {
        std::string name, id;
    } presets[] = {{"ToMp4H264", "mp4_h264_aac"},
                   {"ToAviMpeg4", "avi_mpeg4_mp3"},
                   {"ToMpgMpeg2", "mpg_mpeg2_ac3"},
                   {"ToGif", "gif_animated"},
                   {"ToMp3", "mp3_128"},
                   {"ToWebMVp9", "webm_vp9_opus"}};
    for (const auto& source : sources) {
        for (const auto& preset : presets) {
            // Two sources, six presets and both trim states make 24 cases. The joined name, such
            // as "MovingH264ToGifTrimmed", becomes part of the test's name, so it must be unique
            // and hold no spaces or punctuation.
            for (const bool trimmed : {false, true})
                cases.push_back({source.name + preset.name + (trimmed ? "Trimmed" : ""), source.command,
                                 source.extension, preset.id, trimmed});
        }
    }
    return cases;
}

class SourceVarietyEstimateTest : public ::testing::TestWithParam<EstimateCase>, protected Engine {};

// The row's estimate, from the duration the output will have, holds what is written.
TEST_P(SourceVarietyEstimateTest, TheWrittenSizeLiesInsideTheRowsEstimate)
{
    const EstimateCase& c = GetParam();
    const std::string folder = NewFolder();
    // -nostdin keeps ffmpeg from waiting on the terminal, and && makes a failed cd fail the whole
    // command.
    const std::string command = "cd '" + folder + "' && ffmpeg -nostdin -hide_banner -loglevel error -y " + c.command;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    TranscoderModel& model = transcoder.GetModel();
    const auto preset = ShippedPreset(c.presetId);
    const std::string uid = AddAnalysed(folder + "/source." + c.extension, folder, preset);
    if (c.trimmed)
        model.UpdateGlobalEffectForItem(uid, CutEntry(1000000, 3000000));
    // Times are in microseconds: the cut from 1000000 to 3000000 leaves 2000000, two of the
    // source's four seconds.
    EXPECT_EQ(model.GetMediaDuration(uid), c.trimmed ? 2000000 : ConvertedDuration(model.GetItem(uid)));

    const std::string output = folder + "/output." + preset->GetExtension();
    const RunResult result = Convert(uid, output);
    ASSERT_EQ(result.code, Ordane::Proc::NO_ERROR_CODE) << result.message;
    const std::pair<long long, long long> range =
        GetTranscoderDataItemOutputSize(model.GetItem(uid), model.GetMediaDuration(uid));
    // With a lower bound of zero the first size check below would pass for any file.
    ASSERT_GT(range.first, 0);
    const double size = static_cast<double>(fs::file_size(output));
    // The margin widens the range at both ends: an estimate of 1000000 to 1200000 bytes accepts
    // 850000 to 1380000.
    EXPECT_GE(size, static_cast<double>(range.first) * (1 - kEstimateMargin)) << range.first << "-" << range.second;
    EXPECT_LE(size, static_cast<double>(range.second) * (1 + kEstimateMargin)) << range.first << "-" << range.second;
}

INSTANTIATE_TEST_SUITE_P(SourcesAndPresets, SourceVarietyEstimateTest, ::testing::ValuesIn(EstimateCases()),
                         [](const ::testing::TestParamInfo<EstimateCase>& info) { return info.param.name; });

} // namespace
