#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "tests/support/TestEnvironment.h"

namespace {

// The build tool that writes the completion sound, run in a folder of its own: its exit, its error text and what it
// leaves in the folder.
TEST(ChimeWriterTest, WritesTheSoundWholeOrNotAtAll)
{
    const struct {
        const char* label;
        QStringList arguments;
        const char* existing; // a file already in the folder, if any
        bool succeeds;
        const char* error; // the start of its error text
        QStringList files;
    } cases[] = {
        {"new file", {"chime.wav"}, nullptr, true, "", {"chime.wav"}},
        {"file replaced", {"chime.wav"}, "chime.wav", true, "", {"chime.wav"}},
        {"missing folder", {"missing/chime.wav"}, nullptr, false,
         "ChimeWriter: cannot write [missing/chime.wav]: No such file or directory", {}},
        {"no output named", {}, nullptr, false, "usage: ChimeWriter <output.wav>", {}},
        {"empty output name", {""}, nullptr, false, "usage: ChimeWriter <output.wav>", {}},
        {"two outputs", {"a.wav", "b.wav"}, nullptr, false, "usage: ChimeWriter <output.wav>", {}},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString folder =
            QString::fromStdString(Ordane::Testing::TemporaryDirectory() + "/chime-" + std::to_string(++made));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.existing) {
            QFile old(folder + "/" + c.existing);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older sound");
        }
        QProcess writer;
        writer.setWorkingDirectory(folder);
        writer.start(REELFORGE_CHIME_WRITER, c.arguments);
        ASSERT_TRUE(writer.waitForFinished());
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode() == 0, c.succeeds);
        const std::string error = writer.readAllStandardError().toStdString();
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
        if (c.succeeds) {
            EXPECT_EQ(error, "");
        }
        // No temporary file stays behind, and a written file is the sound from its first byte.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), c.files);
        for (const QString& name : c.files) {
            QFile written(folder + "/" + name);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.read(4), "RIFF");
        }
    }
}

} // namespace
