/*
 * Checks that the three global stream pointers are set only while an initializer lives, and that
 * text written through qoutPtr reaches standard output as UTF-8. Standard output is redirected to
 * a file to read it back.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/QtStdStreamsInitializer.h"
#include "tests/support/TestEnvironment.h"

TEST(QtStdStreamsInitializerTest, PointersReachTheStandardStreamsWhileTheInitializerLives)
{
    EXPECT_EQ(qinPtr, nullptr);
    EXPECT_EQ(qoutPtr, nullptr);
    EXPECT_EQ(qerrPtr, nullptr);

    // Standard output goes to a file for a while; nothing may be checked meanwhile, as GoogleTest writes there too.
    const std::string captured = Ordane::Testing::TemporaryDirectory() + "/stdout.txt";
    // Flushed first, so that text already buffered goes to the real output and not into the file.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(saved, 0);
    ASSERT_GE(file, 0);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    bool allSet = false;
    {
        QtStdStreamsInitializer initializer;
        allSet = qinPtr && qoutPtr && qerrPtr;
        if (qoutPtr)
            *qoutPtr << QString::fromUtf8("Grüße") << " " << 42 << QString("\n");
    }
    // The initializer is gone and the buffer is flushed before the descriptor is put back, so late
    // output still lands in the file.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    EXPECT_TRUE(allSet);
    std::ifstream in(captured);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Grüße 42\n");
    EXPECT_EQ(qinPtr, nullptr);
    EXPECT_EQ(qoutPtr, nullptr);
    EXPECT_EQ(qerrPtr, nullptr);
}
