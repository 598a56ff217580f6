/*
 * Checks that path conversion loses no bytes and that files are grouped by folder.
 */
#include <gtest/gtest.h>

#include "Sdk/Io/DirectoryFileListMap.h"
#include "Sdk/Io/PathConversion.h"

using namespace Ordane::Core;

TEST(PathTest, ConversionsKeepEveryByte)
{
    // The third path holds bytes that are not valid UTF-8, and the last is empty; both must
    // survive the round trip.
    const std::string paths[] = {"/home/user/Видео/clip.mp4", "relative/a b.mkv", "/tmp/\xff\xfe.avi", ""};
    for (const std::string& path : paths)
        EXPECT_EQ(PlatformPathToUTF8Path(UTF8PathToPlatformPath(path)), path);
    EXPECT_EQ(UTF8PathToPlatformPath("/a/b.tar.avi").extension().string(), ".avi");
}

TEST(PathTest, FilesAreGroupedByFolderInAscendingOrder)
{
    // The repeated /out/b/2.mp4 keeps its first place, and 2.mp4 stays ahead of 1.mp4 because
    // files are not sorted. "/out/a b" comes after "/out/a", its prefix, and before "/out/b".
    const DirectoryToFileListMap folders = MakeDirectoryToFileListMap(
        {"/out/b/2.mp4", "/out/a/1.mp4", "/out/b/1.mp4", "/out/b/2.mp4", "/root.mp4", "bare.mp4", "/out/a b/x.mp4"});
    const DirectoryToFileListMap expected = {
        {"", {"bare.mp4"}},
        {"/", {"/root.mp4"}},
        {"/out/a", {"/out/a/1.mp4"}},
        {"/out/a b", {"/out/a b/x.mp4"}},
        {"/out/b", {"/out/b/2.mp4", "/out/b/1.mp4"}},
    };
    EXPECT_EQ(folders, expected);
    EXPECT_TRUE(MakeDirectoryToFileListMap({}).empty());
}
