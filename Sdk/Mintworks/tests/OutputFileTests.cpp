/*
 * Checks on real files how an output gets from its temporary file to its final name, and how
 * temporary files left behind are cleared away. Output is written under a hidden temporary name,
 * and Commit gives it the destination's name or a numbered one beside it. RunOutputNames carries
 * the names from one commit to the next, so outputs of one run do not replace each other. The
 * tests compare whole folder listings and file contents, so a stray, lost or overwritten file
 * shows.
 */
#include <climits>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    // The running test's name is part of the path, so two tests that pass the same name do not
    // share a folder.
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/OutputFileTest/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/" + name;
    // Clears what an earlier execution left, which would otherwise spoil the exact listings and
    // take names.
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
    // The stream is a temporary object: it is closed, and so flushed, at the end of this
    // statement, before the caller goes on to read or commit the file.
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> FilesIn(const std::string& folder)
{
    // Holds links and folders as well as files; a set, as the order of a directory listing is not
    // defined.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool IsUtf8(const std::string& text)
{
    // Decoding puts a replacement character for a broken sequence, so a name cut inside a
    // character no longer encodes to the same bytes.
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Writes the text as the output and names it as one of the run's; answers its file name.
std::string CommitNew(OutputFile& output, RunOutputNames& run, const std::string& text = "NEW")
{
    Write(output.GetTemporaryPath(), text);
    return fs::path(output.Commit(run)).filename().string();
}

TEST(OutputFileTest, TheCommittedNameNeverReplacesAKeptFileNorWithOverwritingOffAnyFile)
{
    // 251 bytes: a 3-byte character across the temporary name's cut (byte 200) and another across the numbered
    // name's (byte 247), so both are cut before them. With ".mp4" the name fills NAME_MAX.
    const std::string longStem = std::string(199, 'a') + "\u20ac" + std::string(43, 'a') + "\u20ac\u00fc" + "b";
    // 199 + 3 + 43 + 3 + 2 + 1 = 251 bytes, and 4 for ".mp4" make 255.
    ASSERT_EQ(longStem.size() + 4, static_cast<std::size_t>(NAME_MAX));
    // What is at the destination path before the commit.
    enum Destination { FREE, OWN_FILE, HARD_LINK_TO_SOURCE, OTHER_ITEMS_SOURCE, RUN_OUTPUT };
    const struct {
        std::string name;
        Destination destination;
        bool overwrite;
        bool longName;
        // An unrelated file holds the first numbered name.
        bool firstNumberTaken;
        // 0: the destination itself, else its numbered name.
        int committedNumber;
    } cases[] = {
        {"free", FREE, false, false, false, 0},
        {"freeAtTheLimit", FREE, false, true, false, 0},
        {"replaced", OWN_FILE, true, false, true, 0},
        {"existingNotOverwriting", OWN_FILE, false, false, true, 2},
        {"existingAtTheLimit", OWN_FILE, false, true, false, 1},
        {"linkedOverwriting", HARD_LINK_TO_SOURCE, true, false, true, 2},
        {"linkedNotOverwriting", HARD_LINK_TO_SOURCE, false, false, true, 2},
        {"linkedAtTheLimit", HARD_LINK_TO_SOURCE, true, true, false, 1},
        {"otherSourceOverwriting", OTHER_ITEMS_SOURCE, true, false, false, 1},
        {"otherSourceNotOverwriting", OTHER_ITEMS_SOURCE, false, false, true, 2},
        {"otherSourceAtTheLimit", OTHER_ITEMS_SOURCE, true, true, false, 1},
        // An earlier output of the same run is never replaced, overwriting or not.
        {"runOutputOverwriting", RUN_OUTPUT, true, false, true, 2},
        {"runOutputNotOverwriting", RUN_OUTPUT, false, false, false, 1},
        {"runOutputAtTheLimit", RUN_OUTPUT, true, true, false, 1},
    };
    // Each kind of file has its own text, so the contents tell which file is at a path after the
    // commit. FREE has none and must not be looked up.
    const std::map<Destination, std::string> before = {
        {OWN_FILE, "OLD"}, {HARD_LINK_TO_SOURCE, "SOURCE"}, {OTHER_ITEMS_SOURCE, "OTHER"}, {RUN_OUTPUT, "EARLIER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder(c.name);
        const std::string stem = c.longName ? longStem : "out";
        const std::string name = stem + ".mp4";
        const std::string source = folder + "/src.mp4";
        const std::string destination = folder + "/" + name;
        // The number 1 is taken through NumberedPath, as a long stem is shortened to make room for
        // it.
        const std::string firstNumber = fs::path(OutputFile::NumberedPath(destination, 1)).filename().string();
        std::set<std::string> files = {"src.mp4"};
        Write(source, "SOURCE");
        std::vector<std::string> kept = {source};
        RunOutputNames run;
        if (c.destination == HARD_LINK_TO_SOURCE) {
            // A second name for the source's own data: the paths differ, so comparing them would
            // not reveal that writing to the destination changes the source.
            fs::create_hard_link(source, destination);
        } else if (c.destination == RUN_OUTPUT) {
            // Committed through the same run object as the output under test, which is how the run
            // comes to know this name as its own.
            OutputFile earlier(destination, kept, true);
            ASSERT_EQ(CommitNew(earlier, run, before.at(RUN_OUTPUT)), name);
        } else if (c.destination != FREE) {
            Write(destination, before.at(c.destination));
        }
        // Makes the file at the destination the source of another item, which is kept even when
        // overwriting is on.
        if (c.destination == OTHER_ITEMS_SOURCE)
            kept.push_back(destination);
        if (c.destination != FREE)
            files.insert(name);
        if (c.firstNumberTaken) {
            Write(folder + "/" + firstNumber, "USERFILE");
            // With this name taken, a commit that needs a number has to go on to 2.
            files.insert(firstNumber);
        }
        OutputFile output(destination, kept, c.overwrite);
        const std::string temporary = fs::path(output.GetTemporaryPath()).filename().string();
        // The long stem is cut to 199 bytes, as the 3-byte character after them would cross the
        // limit, and its extension goes with the rest. The short name stays whole:
        // ".out.mp4.part-" and then the random part.
        EXPECT_EQ(temporary.rfind("." + (c.longName ? longStem.substr(0, 199) : name) + ".part-", 0), 0u)
            << temporary;
        EXPECT_LE(temporary.size(), static_cast<std::size_t>(NAME_MAX));
        EXPECT_TRUE(IsUtf8(temporary));

        const std::string committed = CommitNew(output, run);
        const std::string expected =
            c.committedNumber == 0
                ? name
                : fs::path(OutputFile::NumberedPath(destination, c.committedNumber)).filename().string();
        EXPECT_EQ(committed, expected);
        // The name is recorded with its full path and as the last one, after that of the earlier
        // output, if there was one.
        EXPECT_EQ(run.GetNames().back(), folder + "/" + committed) << "counts as the run's";
        EXPECT_TRUE(IsUtf8(committed));
        EXPECT_EQ(Contents(folder + "/" + committed), "NEW");
        EXPECT_EQ(Contents(source), "SOURCE");
        // Where a number was used, the file at the destination has to be untouched.
        if (c.committedNumber != 0 && c.destination != FREE) {
            EXPECT_EQ(Contents(destination), before.at(c.destination));
        }
        if (c.firstNumberTaken) {
            EXPECT_EQ(Contents(folder + "/" + firstNumber), "USERFILE");
        }
        // No temporary file is left.
        files.insert(committed);
        // Comparing the whole folder also finds a file that should be there but is gone. In the
        // replaced case the committed name is in the set already and adds nothing.
        EXPECT_EQ(FilesIn(folder), files);
    }
}

TEST(OutputFileTest, NumberedNamesKeepTheExtensionAndFitNameMaxCutBetweenCharacters)
{
    const std::string longStem = std::string(199, 'a') + "\u20ac" + std::string(43, 'a') + "\u20ac\u00fc" + "b";
    // Only the last extension is kept behind the number. For the long name, " (1).mp4" takes 8 of
    // the 255 bytes and leaves 247, which is inside the character at bytes 245 to 247, so the stem
    // ends at 245. " (1000).mp4" takes 11 and leaves 244, which falls between two letters and
    // needs no further cut.
    const struct {
        std::string destination;
        int n;
        std::string numbered;
    } cases[] = {
        {"/out/out.mp4", 1, "/out/out (1).mp4"},
        {"/out/my.clip.mp4", 12, "/out/my.clip (12).mp4"},
        {"/out/plain", 2, "/out/plain (2)"},
        {"/out/" + longStem + ".mp4", 1, "/out/" + longStem.substr(0, 245) + " (1).mp4"},
        {"/out/" + longStem + ".mp4", 1000, "/out/" + longStem.substr(0, 244) + " (1000).mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        const std::string numbered = OutputFile::NumberedPath(c.destination, c.n);
        EXPECT_EQ(numbered, c.numbered);
        EXPECT_LE(fs::path(numbered).filename().string().size(), static_cast<std::size_t>(NAME_MAX));
        EXPECT_TRUE(IsUtf8(numbered));
    }
}

TEST(OutputFileTest, OnlyUnlockedTemporaryFilesAreRemovedAsStale)
{
    const std::string folder = NewFolder("out");
    Write(folder + "/user.txt", "USERFILE");
    enum Kind { FILE, LOCKED_FILE, LINK, FOLDER };
    // A temporary name is a dot, a name that is not empty, ".part-" and six letters or digits at
    // the very end. The cases that stay break one part of this each, or match it but are locked, a
    // link or a folder.
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } cases[] = {
        {".clip.mp4.part-Ab3dE9", FILE, true},
        {".a.part-zzzzzz", FILE, true},
        // Another live run writes it.
        {".clip.mp4.part-Xy7Qw2", LOCKED_FILE, false},
        {".clip.mp4", FILE, false},
        {".hidden", FILE, false},
        {"clip.mp4.part-Ab3dE9", FILE, false},
        {".clip.mp4.part-Ab3dE", FILE, false},
        {".clip.mp4.part-Ab3dE90", FILE, false},
        {".clip.mp4.part-Ab3_E9", FILE, false},
        {".clip.mp4.part-Ab3dE9.mp4", FILE, false},
        {"..part-Ab3dE9", FILE, false},
        {".user.txt.part-L1nk00", LINK, false},
        {".dir.part-F0lder", FOLDER, false},
    };
    // The descriptors stay open until the end of the test, since a flock lasts as long as its open
    // file.
    std::vector<int> locks;
    for (const auto& c : cases) {
        const std::string path = folder + "/" + c.name;
        if (c.kind == LINK) {
            // The target is relative to the link's folder, so it leads to the user's file, whose
            // contents are checked at the end.
            fs::create_symlink("user.txt", path);
        } else if (c.kind == FOLDER) {
            fs::create_directory(path);
        } else {
            Write(path, "PART");
        }
        if (c.kind == LOCKED_FILE) {
            locks.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            // The lock belongs to this opening of the file, so it also holds against another
            // opening in the same process and can stand for another run. LOCK_NB makes a conflict
            // fail the test instead of hanging it.
            ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
        }
    }
    {
        // The run's own file, as it is being written.
        OutputFile live(folder + "/live.mp4", {}, false);
        Write(live.GetTemporaryPath(), "NEW");
        const std::string liveName = fs::path(live.GetTemporaryPath()).filename().string();
        // A relative folder is never cleaned, not even where it leads.
        OutputFile::RemoveStaleTemporaryFiles(fs::relative(folder).string());
        // This file is stale and goes in the next call, so its presence here shows that the
        // relative path was refused.
        EXPECT_TRUE(fs::exists(folder + "/" + cases[0].name));
        OutputFile::RemoveStaleTemporaryFiles(folder);
        // The text is read back, not just the name looked up, so a file that was removed and made
        // anew would fail too.
        EXPECT_EQ(Contents(live.GetTemporaryPath()), "NEW");

        std::set<std::string> left = {"user.txt", liveName};
        for (const auto& c : cases) {
            if (!c.removed)
                left.insert(c.name);
        }
        EXPECT_EQ(FilesIn(folder), left);
        RunOutputNames run;
        // The commit still works after the cleaning, under the plain name, as nothing is at the
        // destination.
        EXPECT_EQ(fs::path(live.Commit(run)).filename().string(), "live.mp4");
    }
    // Checked after the OutputFile is gone: its destruction must not take the committed file with
    // it.
    EXPECT_EQ(Contents(folder + "/live.mp4"), "NEW");
    EXPECT_EQ(Contents(folder + "/user.txt"), "USERFILE");
    // Closing the descriptors drops the locks, as the end of the process that held them would.
    for (const int lock : locks)
        ::close(lock);
    // Once its run is gone, the file is stale.
    OutputFile::RemoveStaleTemporaryFiles(folder);
    // The same file was left alone while locked, so the lock and not its name had protected it.
    EXPECT_EQ(FilesIn(folder).count(".clip.mp4.part-Xy7Qw2"), 0u);
}

} // namespace
