/*
 * Runs GetAddFileListFromCommandLine over a table of argument vectors, rebuilding each as the
 * null-terminated argv that a main function receives, and compares the answer with the expected
 * QStringList.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "Applications/Reelforge/Startup/RunReelforge.h"

namespace {

TEST(CommandLine, GivesTheArgumentsAfterTheProgramNameAsTheyStand)
{
    const struct {
        const char* label;
        std::vector<std::string> arguments;
        QStringList files;
    } cases[] = {
        {"no argument vector at all", {}, {}},
        {"the program name only", {"Reelforge"}, {}},
        {"one path", {"Reelforge", "clip.mp4"}, {"clip.mp4"}},
        {"paths in their order, decoded from UTF-8",
         {"Reelforge", "b.mkv", "/m\xC3\xBCsic/\xE6\x97\xA5\xE6\x9C\xAC.mp3", "a.avi"},
         {"b.mkv", QString::fromUtf8(u8"/müsic/日本.mp3"), "a.avi"}},
        {"nothing filtered or made absolute",
         {"Reelforge", "-style", "", "../up.mp4", "missing.mov", "--"},
         {"-style", "", "../up.mp4", "missing.mov", "--"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The table is const while argv takes mutable char pointers, so they point into this copy,
        // which must not be resized once they are taken.
        std::vector<std::string> storage = c.arguments;
        std::vector<char*> argv;
        for (std::string& argument : storage)
            argv.push_back(argument.data());
        // Not counted in argc: the first case passes argc 0 with argv[0] null.
        argv.push_back(nullptr);
        EXPECT_EQ(GetAddFileListFromCommandLine(static_cast<int>(storage.size()), argv.data()), c.files);
    }
}

} // namespace
