/*
 * Runs the string and file streams through their shared interfaces. ReadAll drains an input in
 * chunks of a chosen size, so the same bytes can be checked across different chunk borders.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/IOException.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Core;

namespace {

// Stops at the first read of 0 bytes, so chunk has to be above 0: an empty buffer would end the
// loop at once.
std::string ReadAll(IDataInput& input, std::size_t chunk)
{
    std::string text;
    std::string buffer(chunk, '\0');
    // Only count bytes are appended, as a short last read leaves bytes of the chunk before it in
    // the buffer.
    while (const std::size_t count = input.Read(&buffer[0], buffer.size()))
        text.append(buffer, 0, count);
    return text;
}

} // namespace

TEST(DataStreamTest, StringInputsReadEveryByteInAnyChunkSize)
{
    // The length is given because a string built from the literal alone would end at the zero
    // byte, after "a".
    const std::string bytes("a\0b\xff\xc3\x28 end", 9);
    for (std::size_t chunk : {1u, 2u, 4096u}) {
        SCOPED_TRACE(chunk);
        std::string borrowed = bytes;
        EXPECT_EQ(ReadAll(*DataInputString::Create(&borrowed), chunk), bytes);
        EXPECT_EQ(ReadAll(*DataInputString::Create(bytes), chunk), bytes);
    }
    EXPECT_EQ(ReadAll(*DataInputString::Create(std::string()), 16), "");
}

TEST(DataStreamTest, StringInputFromATemporaryOwnsItsCopy)
{
    // The temporary dies at the end of this statement, before the first read, so only a copy can
    // supply the text.
    boost::intrusive_ptr<IDataInput> input = DataInputString::Create(std::string("short-lived"));
    EXPECT_EQ(ReadAll(*input, 3), "short-lived");
}

TEST(DataStreamTest, StringOutputAppendsAtOnce)
{
    std::string text = "head:";
    boost::intrusive_ptr<IDataOutput> output = DataOutputString::Create(text);
    output->Write("ab", 2);
    output->Write("\0c", 2);
    // Checked while output is still alive: the text must be there without a flush or a close.
    EXPECT_EQ(text, std::string("head:ab\0c", 9));
}

TEST(DataStreamTest, FileInputReadsAFixtureWhole)
{
    const std::string path = Ordane::Testing::MediaFixture("h264_aac.mp4");
    std::ifstream reference(path, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(reference)), std::istreambuf_iterator<char>());
    // More than one 1000-byte chunk, so the comparison below covers joining several reads.
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(ReadAll(*DataInputFile::Create(path), 1000), expected);
    EXPECT_EQ(ReadAll(*DataInputFile::Create(Ordane::Testing::MediaFixture("empty.mp4")), 10), "");
}

TEST(DataStreamTest, FileInputRefusesWhatCannotBeRead)
{
    const std::string home = Ordane::Testing::TemporaryDirectory();
    const std::string regular = home + "/regular";
    // The temporary stream closes at the end of the statement, so the file exists before the paths
    // are tried.
    std::ofstream(regular) << "x";
    const std::string paths[] = {home + "/missing", home, regular + "/below-a-file", ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            DataInputFile::Create(path);
            FAIL() << "opened";
        } catch (const IOException& e) {
            // The message must name the path in brackets; for the empty path that is "[]".
            EXPECT_NE(std::string(e.what()).find("[" + path + "]"), std::string::npos) << e.what();
        }
    }
}
