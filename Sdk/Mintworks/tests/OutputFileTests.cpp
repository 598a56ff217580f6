#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <QByteArray>
#include <QString>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Mintworks/OutputFile.h"
#include "tests/support/TestEnvironment.h"

namespace fs = boost::filesystem;

namespace {

// A new empty folder of this test.
std::string NewFolder(const std::string& name)
{
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/OutputFileTest/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/" + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool IsUtf8(const std::string& text)
{
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Writes "NEW" as the output and names it; answers its file name.
std::string CommitNew(OutputFile& output)
{
    Write(output.GetTemporaryPath(), "NEW");
    return fs::path(output.Commit()).filename().string();
}

TEST(OutputFileTest, OverwritingReplacesOnlyTheDestinationItselfAndNeverAKeptFile)
{
    // The folder holds the kept source, an unrelated "out (1).mp4" and out.mp4: a file of its own or a hard link to
    // the source.
    const struct {
        std::string name;
        bool overwrite;
        bool destinationIsSource;
        std::string output;
    } cases[] = {
        {"replaced", true, false, "out.mp4"},
        {"keptOverwriting", true, true, "out (2).mp4"},
        {"keptNotOverwriting", false, true, "out (2).mp4"},
        {"existingNotOverwriting", false, false, "out (2).mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder(c.name);
        const std::string source = folder + "/src.mp4";
        const std::string destination = folder + "/out.mp4";
        Write(source, "SOURCE");
        Write(folder + "/out (1).mp4", "USERFILE");
        if (c.destinationIsSource)
            fs::create_hard_link(source, destination);
        else
            Write(destination, "OLD");
        OutputFile output(destination, {source}, c.overwrite);

        EXPECT_EQ(CommitNew(output), c.output);
        EXPECT_EQ(Contents(folder + "/" + c.output), "NEW");
        EXPECT_EQ(Contents(source), "SOURCE");
        EXPECT_EQ(Contents(folder + "/out (1).mp4"), "USERFILE");
        if (c.output != "out.mp4") {
            EXPECT_EQ(Contents(destination), c.destinationIsSource ? "SOURCE" : "OLD");
        }
        // No temporary file is left.
        const std::set<std::string> expected = {"src.mp4", "out.mp4", "out (1).mp4", c.output};
        EXPECT_EQ(FilesIn(folder), expected);
    }
}

TEST(OutputFileTest, ALongNameThatIsTakenGetsAShorterNumberedOneCutBetweenCharacters)
{
    // 251 bytes: a 3-byte character across the temporary name's cut (byte 200) and another across the numbered
    // name's (byte 247), so both are cut before them.
    const std::string stem = std::string(199, 'a') + "\u20ac" + std::string(43, 'a') + "\u20ac\u00fc" + "b";
    ASSERT_EQ(stem.size(), 251u);
    const std::string name = stem + ".mp4";
    const std::string numbered = stem.substr(0, 245) + " (1).mp4";
    // Taken by a file of its own, or the kept source itself.
    const struct {
        std::string name;
        bool overwrite;
        bool destinationIsSource;
    } cases[] = {
        {"notOverwriting", false, false},
        {"keptOverwriting", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder(c.name);
        const std::string source = folder + "/src.mp4";
        const std::string destination = folder + "/" + name;
        Write(source, "SOURCE");
        if (c.destinationIsSource)
            fs::create_hard_link(source, destination);
        else
            Write(destination, "EXISTING");
        OutputFile output(destination, {source}, c.overwrite);
        const std::string temporary = fs::path(output.GetTemporaryPath()).filename().string();
        EXPECT_EQ(temporary.rfind("." + stem.substr(0, 199) + ".part-", 0), 0u) << temporary;
        EXPECT_LE(temporary.size(), static_cast<std::size_t>(NAME_MAX));
        EXPECT_TRUE(IsUtf8(temporary));

        const std::string committed = CommitNew(output);
        EXPECT_EQ(committed, numbered);
        EXPECT_TRUE(IsUtf8(committed));
        EXPECT_EQ(Contents(folder + "/" + numbered), "NEW");
        EXPECT_EQ(Contents(destination), c.destinationIsSource ? "SOURCE" : "EXISTING");
        EXPECT_EQ(Contents(source), "SOURCE");
        EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"src.mp4", name, numbered}));
    }
}

} // namespace
