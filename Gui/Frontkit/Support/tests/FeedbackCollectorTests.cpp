/*
 * Builds real archives from a prepared log folder and lets the external unzip program read them
 * back, so the format is checked by an independent reader. Each test gets fresh temporary folders
 * with good log files next to entries that must stay out. The last test calls single steps of the
 * collector to reach its write failure.
 */
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Gui/Frontkit/Support/FeedbackCollector.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::FeedbackCollector;

namespace {

// The ASSERT macros return from the function they stand in, which is why this helper returns
// nothing; they end the helper, not the calling test.
void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(content.size(), file.write(content));
}

// What unzip makes of the archive: its listing, a member's bytes, or its integrity check's exit code.
QByteArray Unzip(const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    // Fails the test if unzip cannot be started or takes longer than 30 seconds.
    EXPECT_TRUE(unzip.waitForFinished(30000));
    if (exitCode)
        *exitCode = unzip.exitCode();
    return unzip.readAllStandardOutput();
}

class FeedbackCollectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logs.isValid() && m_work.isValid() && m_outside.isValid());
        Write(m_logs.filePath("Reel.user.INFO.20261219-031500.1"), "first entry\n");
        // The length is given because the text starts with a zero byte: one zero, six letters and
        // 0xff make 8, while counting up to the first zero would give 0.
        Write(m_logs.filePath("Reel.user.ERROR.20261219-031500.1"), QByteArray("\0binary\xff", 8));
        Write(m_outside.filePath("secret.txt"), "SECRET");
        // The link has a log file's name but leads out of the folder; following it would put the
        // outside text into the archive.
        ASSERT_TRUE(QFile::link(m_outside.filePath("secret.txt"), m_logs.filePath("Reel.user.INFO")));
        ASSERT_TRUE(QDir(m_logs.path()).mkdir("nested"));
        Write(m_logs.filePath("nested/inner.log"), "nested");
        // One byte over the limit, 4194305 bytes, so the size alone keeps this file out.
        Write(m_logs.filePath("huge.log"), QByteArray(FeedbackCollector::MAX_FILE_BYTES + 1, 'x'));
    }

    QString Collect(const QString& logFolder)
    {
        // The collector expects its work folder to end in a separator, which QTemporaryDir's path
        // lacks.
        return FeedbackCollector(logFolder, m_work.path() + "/", QStringLiteral("Ordane Reel 1.2")).Collect();
    }

    QTemporaryDir m_logs;
    QTemporaryDir m_work;
    QTemporaryDir m_outside;
};

} // namespace

TEST_F(FeedbackCollectorTest, ArchivesTheLogFolderFilesAndTheSystemDescription)
{
    const QString archive = Collect(m_logs.path());
    ASSERT_FALSE(archive.isEmpty());
    const QFileInfo info(archive);
    // Compared in canonical form because the temporary folder may itself be reached through a
    // link.
    EXPECT_EQ(QDir(m_work.path()).canonicalPath(), info.dir().canonicalPath());
    EXPECT_TRUE(info.fileName().startsWith("feedback-")) << archive.toStdString();
    EXPECT_TRUE(info.fileName().endsWith(".zip")) << archive.toStdString();

    // Starts at a value other than 0, so success has to come from unzip itself.
    int status = -1;
    Unzip({"-tq", archive}, &status);
    EXPECT_EQ(0, status);
    // Links, subfolders and oversized files stay out.
    EXPECT_EQ(QByteArray("LOG/Reel.user.ERROR.20261219-031500.1\nLOG/Reel.user.INFO.20261219-031500.1\n"
                         "SysInfo/SysInfo.txt\n"),
              Unzip({"-Z1", archive}));
    EXPECT_EQ(QByteArray("first entry\n"), Unzip({"-p", archive, "LOG/Reel.user.INFO.20261219-031500.1"}));
    EXPECT_EQ(QByteArray("\0binary\xff", 8), Unzip({"-p", archive, "LOG/Reel.user.ERROR.20261219-031500.1"}));
    EXPECT_TRUE(Unzip({"-p", archive, "SysInfo/SysInfo.txt"}).startsWith("Application: Ordane Reel 1.2\n"));
}

TEST_F(FeedbackCollectorTest, WithoutALogFolderOnlyTheSystemDescriptionGoesAndWithoutAWorkFolderNothing)
{
    const QString archive = Collect(QString());
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_EQ(QByteArray("SysInfo/SysInfo.txt\n"), Unzip({"-Z1", archive}));

    EXPECT_TRUE(FeedbackCollector(m_logs.path(), QString(), QString()).Collect().isEmpty());
    // The work folder has to exist already: a missing one gives an empty path.
    EXPECT_TRUE(FeedbackCollector(m_logs.path(), m_work.filePath("missing/"), QString()).Collect().isEmpty());
}

TEST_F(FeedbackCollectorTest, DeflatesTheEntries)
{
    // 38 bytes repeated 2000 times make 76000, far below the size limit for a file.
    const QByteArray text = QByteArray("a line that repeats in every log file\n").repeated(2000);
    Write(m_logs.filePath("Reel.user.WARNING.20261219-031500.1"), text);
    const QString archive = Collect(m_logs.path());
    ASSERT_FALSE(archive.isEmpty());

    // unzip -v lists "Length Method Size Cmpr Date Time CRC-32 Name" per entry.
    const QList<QByteArray> fields =
        Unzip({"-v", archive, "LOG/Reel.user.WARNING.20261219-031500.1"}).split('\n').value(3).simplified().split(' ');
    // The entry is the fourth line of output, after the archive's name, the column titles and a
    // ruled line. Eight fields show that the name was not split.
    ASSERT_EQ(8, fields.size());
    EXPECT_EQ(QByteArray::number(text.size()), fields[0]);
    EXPECT_TRUE(fields[1].startsWith("Defl")) << fields[1].toStdString();
    // The packed size must stay below 7600 bytes, which merely storing the text could not achieve.
    EXPECT_LT(fields[2].toLongLong(), text.size() / 10);
    EXPECT_EQ(text, Unzip({"-p", archive, "LOG/Reel.user.WARNING.20261219-031500.1"}));
}

TEST_F(FeedbackCollectorTest, AnArchiveThatCannotBeWrittenIsLoggedAndFails)
{
    // A regular file where a folder is needed makes the first path impossible to create; the
    // second fails because its folder does not exist.
    Write(m_work.filePath("regular"), "not a folder");
    for (const char* place : {"regular/feedback.zip", "missing/feedback.zip"}) {
        SCOPED_TRACE(place);
        const QString archive = m_work.filePath(QString::fromLatin1(place));
        FeedbackCollector collector(m_logs.path(), m_work.path() + "/", QStringLiteral("Ordane Reel 1.2"));
        ASSERT_TRUE(collector.GenerateSysinfo());
        // Created after the description was added, so it records only what ZipData logs.
        Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);

        EXPECT_FALSE(collector.ZipData(archive));
        const std::vector<std::string> messages = errors.Messages();
        ASSERT_EQ(1u, messages.size());
        // Position 0 means that the message begins with this text; the reason after the colon is
        // left open.
        EXPECT_EQ(0u, messages[0].find("Cannot write the support-request archive " + archive.toStdString() + ": "))
            << messages[0];
        EXPECT_FALSE(QFileInfo::exists(archive));
    }
}
