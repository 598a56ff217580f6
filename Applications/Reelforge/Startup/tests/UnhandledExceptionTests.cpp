/*
 * Throws one exception of each of three kinds, hands it to ReportUnhandledException once with the
 * tracker enabled and once disabled, and checks what comes out on both sides. The log side is
 * captured by a LogRecorder made anew for each round. The report side is read back from the last
 * line of statistics.jsonl, in the folder that ENV_LOG_PATH names. That file grows from round to
 * round, so each round compares its line count with the one taken just before.
 */
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "Applications/Reelforge/Startup/RunReelforge.h"
#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Keystone/Exception.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::LogRecorder;
using Ordane::Tracking::ApplicationBeacon;

namespace {

// Gives the exception in the form ReportUnhandledException takes, outside any catch block. Null
// comes back only when the callable returns without throwing.
std::exception_ptr Caught(const std::function<void()>& fail)
{
    try {
        fail();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// A file that does not exist yet gives an empty list, because the first getline fails at once. A
// count taken before the first report is therefore 0 and not an error.
std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(UnhandledException, IsReportedAndLoggedByItsKind)
{
    const struct {
        const char* label;
        std::function<void()> fail;
        const char* category;
        const char* message;
        const char* logPrefix;
        // In the details: the diagnostic text names the type and what the exception says.
        std::vector<std::string> details;
    } cases[] = {
        {"an exception of the system",
         [] { BOOST_THROW_EXCEPTION(Ordane::Exception() << Ordane::TagDescription("engine broke")); },
         "MAIN_ORDANE_EXCEPTION", "engine broke", "A Ordane::Exception-based exception has been caught: ",
         {"Ordane::Exception", "engine broke", "UnhandledExceptionTests.cpp"}},
        {"a standard exception", [] { throw std::runtime_error("window broke"); }, "MAIN_STD_EXCEPTION",
         "window broke", "An std::exception-based exception has been caught: ",
         {"std::runtime_error", "window broke"}},
        {"anything else", [] { throw 42; }, "MAIN_UNKNOWN_EXCEPTION", "Unknown exception",
         "An unknown exception has been caught", {"Dynamic exception type: int"}},
    };
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/logs";
    boost::filesystem::create_directories(folder);
    ::setenv("ENV_LOG_PATH", folder.c_str(), 1);
    const std::string statistics = folder + "/statistics.jsonl";

    for (const auto& c : cases) {
        for (const bool tracked : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (tracked ? ", with a tracker" : ", without a tracker"));
            ApplicationBeacon::SetEnabled(tracked);
            // Starting from no file, the first kind goes from 0 to 1 with the tracker and stays at
            // 1 without it; the second kind then starts from 1.
            const std::size_t reportsBefore = Lines(statistics).size();
            LogRecorder errors(google::GLOG_ERROR);
            ReportUnhandledException(Caught(c.fail));

            const std::vector<std::string> messages = errors.Messages();
            // Asserted rather than expected, since front() on an empty vector is undefined. A
            // failure here ends the whole test, later kinds included.
            ASSERT_EQ(messages.size(), 1u);
            // A search backwards from position 0 can match only at the very start, so this checks
            // for a prefix without scanning the message.
            EXPECT_EQ(messages.front().rfind(c.logPrefix, 0), 0u) << messages.front();
            const std::vector<std::string> reports = Lines(statistics);
            if (!tracked) {
                EXPECT_EQ(reports.size(), reportsBefore);
                continue;
            }
            ASSERT_EQ(reports.size(), reportsBefore + 1);
            const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(reports.back())).object();
            EXPECT_EQ(report.value("category").toString().toStdString(), c.category);
            EXPECT_EQ(report.value("message").toString().toStdString(), c.message);
            const std::string details = report.value("details").toString().toStdString();
            for (const std::string& part : c.details)
                EXPECT_TRUE(Contains(details, part)) << part << " in " << details;
            // The unknown kind has nothing to show but its type, which the tracker gets. The log drops the
            // diagnostic text's last line break.
            const bool logsDetails = std::string(c.category) != "MAIN_UNKNOWN_EXCEPTION";
            // Details of "a\nb\n" give position 2 and so the first three characters, "a\nb": inner
            // line breaks stay. With nothing but line breaks the search gives npos, which plus 1
            // wraps to 0 and yields an empty text.
            const std::string logged = logsDetails ? details.substr(0, details.find_last_not_of('\n') + 1) : "";
            EXPECT_EQ(messages.front(), c.logPrefix + logged);
        }
    }
}

} // namespace
