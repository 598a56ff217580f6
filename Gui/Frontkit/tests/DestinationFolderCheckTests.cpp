/*
 * Checks how Application::IsThisPathValid judges a destination folder and that its probing leaves
 * nothing behind. Tests work below a root from CaseFolder; those that look for leftovers compare
 * the Tree of that root before and after the calls. Beside the result they check the message,
 * which a refusal fills in and an acceptance leaves alone.
 */
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::Application;
using Ordane::Testing::CaseFolder;
using Ordane::Testing::WriteTextFile;

namespace fs = boost::filesystem;

namespace {

// Compared word for word with the messages the check returns, so a change of wording has to be
// made in both places.
const QString kEmpty = QStringLiteral("Destination folder path cannot be empty");
const QString kRelative = QStringLiteral("Destination folder path must be absolute");
const QString kNoAccess = QStringLiteral("Can't access the specified destination folder");

// The paths of all entries below root, at any depth. Changed file contents would not show.
std::set<std::string> Tree(const std::string& root)
{
    std::set<std::string> entries;
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        entries.insert(it->path().string());
    return entries;
}

QString Native(const std::string& path)
{
    return QString::fromStdString(path);
}

TEST(DestinationFolderCheckTest, RefusesUnusablePathsWithTheirReason)
{
    const std::string root = CaseFolder("root");
    const std::string file = root + "/clip.mp4";
    WriteTextFile(file, "data");
    const struct {
        std::string path;
        QString message;
    } rows[] = {
        {"", kEmpty},
        {"relative/folder", kRelative},
        {"./here", kRelative},
        {file, kNoAccess},
        {file + "/below/a/file", kNoAccess},
    };
    const std::set<std::string> before = Tree(root);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // A start value that no refusal uses, so a message that was never written is noticed.
        QString message = "untouched";
        EXPECT_FALSE(Application::IsThisPathValid(Native(row.path), &message));
        EXPECT_EQ(row.message, message);
        // The message is optional: a null pointer must not change the verdict.
        EXPECT_FALSE(Application::IsThisPathValid(Native(row.path), nullptr));
    }
    EXPECT_EQ(before, Tree(root));
}

TEST(DestinationFolderCheckTest, AcceptsAnExistingFolderAndLeavesItAsItWas)
{
    const std::string root = CaseFolder("root");
    const std::set<std::string> before = Tree(root);
    QString message = "untouched";
    EXPECT_TRUE(Application::IsThisPathValid(Native(root), &message));
    // Success does not clear the message.
    EXPECT_EQ(QStringLiteral("untouched"), message);
    EXPECT_EQ(before, Tree(root));
}

TEST(DestinationFolderCheckTest, AcceptsACreatableFolderAndRemovesOnlyWhatItMade)
{
    const std::string root = CaseFolder("root");
    // Empty folders that were there before stay.
    fs::create_directories(root + "/existing/empty");
    const std::set<std::string> before = Tree(root);
    // The second path needs three new levels; all must go again, while "existing" stays.
    for (const std::string& path : {root + "/existing/empty/new", root + "/existing/new/deeper/still/", root + "/new"}) {
        SCOPED_TRACE(path);
        QString message = "untouched";
        EXPECT_TRUE(Application::IsThisPathValid(Native(path), &message));
        EXPECT_EQ(QStringLiteral("untouched"), message);
        // Checked per row, so each one starts from the same tree.
        EXPECT_EQ(before, Tree(root));
    }
}

TEST(DestinationFolderCheckTest, RefusesAFolderWithoutWritePermission)
{
    // Root may write whatever the mode says.
    REELFORGE_SKIP_IF_ROOT();
    const std::string root = CaseFolder("root");
    const std::string locked = root + "/locked";
    fs::create_directories(locked);
    ASSERT_EQ(0, ::chmod(locked.c_str(), 0500));
    QString message;
    // Kept, so that the mode is restored before the checks.
    const bool valid = Application::IsThisPathValid(Native(locked), &message);
    ::chmod(locked.c_str(), 0700);
    EXPECT_FALSE(valid);
    EXPECT_EQ(kNoAccess, message);
}

} // namespace
