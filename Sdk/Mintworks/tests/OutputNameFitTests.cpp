/*
 * Converts one source twice into one folder under very long names and checks that the output names
 * fit the folder's limit. Each row of kCases gives the source's stem, built by Stem, and a preset
 * whose extension sets the suffix. The test notes the path the list shows once the items are
 * ready, converts, and then compares the written paths with it. ExpectFitted works on bytes,
 * against the limit read from OutputFile::NameLimit.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include "Sdk/Mintworks/OutputFile.h"
#include "Sdk/Mintworks/tests/AnalysingEngine.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
namespace fs = boost::filesystem;

namespace {

typedef ITranscoderDataItemInfo Info;

struct NameCase {
    // Also names the case's folder and the gtest instance, so it must be unique and hold only
    // letters, digits and underscores.
    std::string name;
    // The source's file name: a stem of that many bytes, then ".mp4" where it still fits in a name.
    std::size_t stemBytes;
    // Two-byte and three-byte characters over the stem's last bytes, so that every cut there falls in one.
    bool multiByte;
    std::string presetId;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    return out << c.name;
}

// Returns exactly stemBytes bytes. Each round adds 2 + 3 bytes of UTF-8, so eight rounds make a
// 40-byte tail, and 251 leaves 211 'a's before it. A multiByte case needs at least 40 stemBytes,
// or the unsigned subtraction wraps.
std::string Stem(const NameCase& c)
{
    std::string tail;
    while (c.multiByte && tail.size() + 5 <= 40)
        tail += "\u00e9\u20ac";
    return std::string(c.stemBytes - tail.size(), 'a') + tail;
}

bool IsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is
        // 14, so 3. A continuation byte such as 0xA9 matches no pattern and gives 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The name is the stem's longest prefix, whole characters only, that fits the limit with its suffix.
void ExpectFitted(const std::string& name, const std::string& stem, const std::string& suffix, std::size_t limit)
{
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), limit);
    EXPECT_TRUE(IsUtf8(name));
    ASSERT_GE(name.size(), suffix.size());
    ASSERT_EQ(name.compare(name.size() - suffix.size(), suffix.size(), suffix), 0);
    const std::string kept = name.substr(0, name.size() - suffix.size());
    ASSERT_EQ(stem.compare(0, kept.size(), kept), 0);
    if (kept.size() < stem.size()) {
        // The next character would not have fitted.
        std::size_t next = kept.size() + 1;
        // Steps over continuation bytes to the end of the first dropped character. With limit 255,
        // a 4-byte suffix and the multi-byte stem of 255, byte 251 falls inside a two-byte
        // character, so 250 are kept; next becomes 252, and 252 + 4 = 256 is over the limit.
        while (next < stem.size() && (static_cast<unsigned char>(stem[next]) & 0xC0) == 0x80)
            ++next;
        EXPECT_GT(next + suffix.size(), limit);
    }
}

const NameCase kCases[] = {
    {"Ascii251ToMp4", 251, false, "mp4_h264_aac"},
    {"Ascii251ToWebM", 251, false, "webm_vp9_opus"},
    {"Ascii251ToMkv", 251, false, "mkv_h264_aac"},
    {"MultiByte251ToMp4", 251, true, "mp4_h264_aac"},
    {"MultiByte251ToWebM", 251, true, "webm_vp9_opus"},
    {"MultiByte251ToMkv", 251, true, "mkv_h264_aac"},
    {"Ascii255ToMp4", 255, false, "mp4_h264_aac"},
    {"Ascii255ToWebM", 255, false, "webm_vp9_opus"},
    {"Ascii255ToMkv", 255, false, "mkv_h264_aac"},
    {"MultiByte255ToMp4", 255, true, "mp4_h264_aac"},
    {"MultiByte255ToWebM", 255, true, "webm_vp9_opus"},
    {"MultiByte255ToMkv", 255, true, "mkv_h264_aac"},
};

class OutputNameFitTest : public ::testing::TestWithParam<NameCase>, protected AnalysingEngine {};

// A name taken from a long source name is fitted to the folder before converting, as the list shows it: two items
// of the source converted into one folder get the fitted name and its fitted numbered one.
TEST_P(OutputNameFitTest, TheNameTheListShowsIsWrittenWithinTheFoldersLimit)
{
    const NameCase& c = GetParam();
    const std::string folder = TemporaryDirectory() + "/OutputNameFit/" + c.name;
    // Files left by an earlier run would make copy_file fail or take the output names expected
    // below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string stem = Stem(c);
    const std::string source = folder + "/" + stem + (stem.size() + 4 <= NAME_MAX ? ".mp4" : "");
    fs::copy_file(MediaFixture("h264_aac.mp4"), source);
    // A folder of its own, so the source's name cannot collide with an output's.
    const std::string outputs = folder + "/out";
    fs::create_directories(outputs);
    const std::size_t limit = OutputFile::NameLimit(outputs);
    const auto preset = ShippedPreset(c.presetId);
    const std::string suffix = "." + preset->GetExtension();

    LogRecorder infos(google::GLOG_INFO);
    TranscoderModel& model = transcoder.GetModel();
    const std::vector<std::string> uids = model.AddListItems({source, source}, outputs, preset, {}, {});
    ASSERT_EQ(uids.size(), 2u);
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return std::all_of(uids.begin(), uids.end(),
                           [&](const std::string& uid) { return model.GetItem(uid).GetStatus() == Info::STATUS_READY; });
    }));
    const std::string shown = model.GetItem(uids[0]).GetDestinationFilePath();
    EXPECT_EQ(fs::path(shown).parent_path().string(), outputs);
    ExpectFitted(fs::path(shown).filename().string(), stem, suffix, limit);

    transcoder.Start();
    // Accepts a failed run too, so that a failure ends the wait at once and is reported by the
    // checks below.
    ASSERT_TRUE(events.WaitFor([](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("allCompleted:", 0) == 0; });
    }));
    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    std::vector<std::string> written;
    for (const std::string& uid : uids) {
        const TranscoderDataItemInfo item = model.GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        written.push_back(item.GetDestinationFilePath());
        EXPECT_TRUE(fs::is_regular_file(written.back())) << written.back();
    }
    // Either item may get the unnumbered name, so both lists are sorted before they are compared.
    std::sort(written.begin(), written.end());
    const std::vector<std::string> numbered = {OutputFile::NumberedPath(shown, 1, limit), shown};
    std::vector<std::string> expected = numbered;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    ExpectFitted(fs::path(numbered[0]).filename().string(), stem, " (1)" + suffix, limit);

    // Said once, when the name had to be shortened.
    const std::vector<std::string> messages = infos.Messages();
    const auto told = std::count_if(messages.begin(), messages.end(), [&](const std::string& message) {
        return message.find("is shortened to [" + shown + "]") != std::string::npos;
    });
    // With limit 255, a stem of 251 and ".mp4" make exactly 255 and no message is due; a 5-byte
    // suffix makes 256 and one is. The search holds the shown path, so a message about the
    // numbered name is not counted.
    EXPECT_EQ(told, stem.size() + suffix.size() > limit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(OutputNameFit, OutputNameFitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

} // namespace
