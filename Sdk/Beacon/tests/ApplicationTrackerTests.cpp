/*
 * Checks the tracker by the file it leaves and the beacon by what it returns. The tracker cases
 * each build a tracker on their own folder, send reports and read the lines back with Qt's JSON
 * parser, so that a separate implementation judges the escaping. The beacon case works on
 * process-wide state, so the order of its steps matters.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Beacon/ApplicationTracker.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Tracking::ApplicationBeacon;
using Ordane::Tracking::ApplicationTracker;

namespace fs = boost::filesystem;

namespace {

// A log folder of its own for each case.
class BeaconTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cases share one temporary directory; the case's name in the path keeps their line
        // counts apart.
        m_folder = Ordane::Testing::TemporaryDirectory() + "/logs-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
    }

    std::string FilePath() const { return m_folder + "/" + ApplicationTracker::FILE_NAME; }

    // Works while the tracker is still open, because it writes straight to the descriptor and
    // holds nothing back in a buffer. A missing file gives no lines.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::ifstream file(FilePath());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // The line as a JSON object; fails the case when it is none.
    static QJsonObject Parse(const std::string& line)
    {
        // Expectations, not assertions, because an ASSERT needs a function that returns void.
        // After a failure the caller gets an empty object.
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_TRUE(document.isObject()) << line;
        return document.object();
    }

    // A missing key or a value that is no string reads as empty, so only a comparison with
    // non-empty text proves that the key is there.
    static std::string Text(const QJsonObject& object, const char* key)
    {
        return object.value(key).toString().toStdString();
    }

    std::string m_folder;
};

// The empty and unset folders must be tried before the first tracker exists, since the beacon
// stops reading the variable after that. The first check needs a beacon that nothing in this
// process has switched on yet.
TEST(BeaconTest, AnswersNoTrackerWhileOffOrWithoutALogFolder)
{
    ::setenv("ENV_LOG_PATH", Ordane::Testing::TemporaryDirectory().c_str(), 1);
    // The folder is valid here, so only the switch can account for the null.
    EXPECT_FALSE(ApplicationBeacon::GetApplicationTracker()) << "the beacon starts off";

    ApplicationBeacon::SetEnabled(true);
    for (const char* folder : {"", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(folder ? "empty" : "unset");
        if (folder)
            ::setenv("ENV_LOG_PATH", folder, 1);
        else
            ::unsetenv("ENV_LOG_PATH");
        EXPECT_FALSE(ApplicationBeacon::GetApplicationTracker());
    }

    ::setenv("ENV_LOG_PATH", Ordane::Testing::TemporaryDirectory().c_str(), 1);
    const boost::intrusive_ptr<ApplicationTracker> tracker = ApplicationBeacon::GetApplicationTracker();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(ApplicationBeacon::GetApplicationTracker(), tracker) << "one tracker for the process";
    // Making the tracker creates no file; it takes a report to do that.
    tracker->ReportError("CATEGORY", "message", "details");
    EXPECT_TRUE(fs::exists(Ordane::Testing::TemporaryDirectory() + "/" + ApplicationTracker::FILE_NAME));

    // The tracker still exists and is referenced here, yet the beacon must no longer hand it out.
    ApplicationBeacon::SetEnabled(false);
    EXPECT_FALSE(ApplicationBeacon::GetApplicationTracker());
}

// The same text goes through message, details, event name, parameter key and parameter value, so
// each of these places must escape it.
TEST_F(BeaconTrackerTest, WritesEachReportAsOneLineThatReadsBack)
{
    // The literal with the cedilla is split after its A7 byte because the hex escape would
    // otherwise swallow the following a.
    const struct {
        const char* label;
        std::string text;
        // Differs from text only for bytes that are not UTF-8. FF, and C3 before the bracket, give
        // one U+FFFD each; the cut-off E6 97 gives two, one per byte.
        std::string readBack;
    } cases[] = {
        {"plain", "Configuration error", "Configuration error"},
        {"quotes and backslashes", "say \"no\" to C:\\temp", "say \"no\" to C:\\temp"},
        {"line breaks and controls", "first\nsecond\r\n\tthird\x01", "first\nsecond\r\n\tthird\x01"},
        {"non-ASCII", "Fran\xC3\xA7" "ais \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAC",
         "Fran\xC3\xA7" "ais \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAC"},
        {"bytes that are not UTF-8", "/media/\xFF\xC3(clip\xE6\x97.mp4", "/media/\xEF\xBF\xBD\xEF\xBF\xBD(clip\xEF\xBF\xBD\xEF\xBF\xBD.mp4"},
    };
    const boost::intrusive_ptr<ApplicationTracker> tracker(new ApplicationTracker(m_folder));
    for (const auto& c : cases) {
        tracker->ReportError("CATEGORY_" + std::string(c.label), c.text, "details: " + c.text);
        tracker->ReportEvent(c.text, {{"key " + c.text, c.text}, {"other", "value"}});
    }

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.label);
        const QJsonObject error = Parse(lines[2 * i]);
        EXPECT_EQ(Text(error, "kind"), "error");
        EXPECT_EQ(Text(error, "category"), "CATEGORY_" + std::string(c.label));
        EXPECT_EQ(Text(error, "message"), c.readBack);
        EXPECT_EQ(Text(error, "details"), "details: " + c.readBack);
        EXPECT_FALSE(Text(error, "time").empty());

        const QJsonObject event = Parse(lines[2 * i + 1]);
        EXPECT_EQ(Text(event, "kind"), "event");
        EXPECT_EQ(Text(event, "name"), c.readBack);
        const QJsonObject parameters = event.value("parameters").toObject();
        EXPECT_EQ(parameters.size(), 2);
        EXPECT_EQ(parameters.value(QString::fromStdString("key " + c.readBack)).toString().toStdString(), c.readBack);
        EXPECT_EQ(Text(parameters, "other"), "value");
    }

    struct stat status {};
    ASSERT_EQ(::stat(FilePath().c_str(), &status), 0);
    // The mask drops the file type and keeps the permission and special bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// Eight threads with 200 reports each must leave 1600 lines. A message is 300 copies of its
// thread's letter, so a line mixed from two threads shows up as a parse error, a wrong length or a
// second letter.
TEST_F(BeaconTrackerTest, KeepsTheLinesOfManyThreadsWhole)
{
    const int threads = 8;
    const int reports = 200;
    const boost::intrusive_ptr<ApplicationTracker> tracker(new ApplicationTracker(m_folder));
    std::vector<std::thread> reporters;
    for (int t = 0; t < threads; ++t) {
        // The lambda copies the pointer, so each thread holds a reference of its own.
        reporters.emplace_back([tracker, t] {
            const std::string text(300, static_cast<char>('a' + t));
            for (int r = 0; r < reports; ++r)
                tracker->ReportError("THREAD", text, std::to_string(r));
        });
    }
    for (std::thread& reporter : reporters)
        reporter.join();

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * reports));
    for (const std::string& line : lines) {
        const std::string message = Text(Parse(line), "message");
        ASSERT_EQ(message.size(), 300u) << line;
        EXPECT_EQ(message.find_first_not_of(message[0]), std::string::npos) << line;
    }
}

// The first report opens the file, so this also covers closing an open file and not opening it
// again.
TEST_F(BeaconTrackerTest, WritesNothingAfterShutdown)
{
    const boost::intrusive_ptr<ApplicationTracker> tracker(new ApplicationTracker(m_folder));
    tracker->ReportError("BEFORE", "kept", "");
    tracker->Shutdown();
    tracker->ReportError("AFTER", "dropped", "");
    tracker->ReportEvent("AFTER", {});

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Text(Parse(lines.front()), "category"), "BEFORE");
}

// Shutdown here meets a tracker whose file was never opened.
TEST_F(BeaconTrackerTest, WritesNoFileWithoutAReport)
{
    const boost::intrusive_ptr<ApplicationTracker> tracker(new ApplicationTracker(m_folder));
    tracker->Shutdown();
    EXPECT_FALSE(fs::exists(FilePath()));
}

} // namespace
