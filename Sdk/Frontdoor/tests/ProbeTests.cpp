/*
 * Checks the media analysis that runs in a separate probe process, and the protocol between the
 * two. The process tests put a shell script in the place of the probe, let an extractor run it,
 * and look at the status, reason and warnings or at files the script left. The protocol tests need
 * no process: they turn requests into arguments and back, and feed in malformed ones. Trouble with
 * the source or the probe's run ends in a status, while a probe that cannot be started and bad
 * requests throw.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Frontdoor/ProbeProtocol.h"
#include "Sdk/Frontdoor/tests/WarningRecorder.h"
#include "Sdk/Keystone/IOException.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Frontdoor;
using Ordane::Core::IOException;
using Ordane::Core::Property;
using Ordane::Testing::TemporaryDirectory;
using Ordane::Testing::WarningRecorder;

namespace {

// A folder holding a stand-in for the probe program: a shell script with that body.
std::string FakeProbeFolder(const std::string& name, const std::string& body)
{
    // The name must differ between tests, since all these folders share one temporary directory.
    const std::string folder = TemporaryDirectory() + "/" + name;
    boost::filesystem::create_directories(folder);
    const std::string program = folder + "/" + IMediaInfoExtractor::PROBE_PROGRAM_NAME;
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before it is made executable and run.
    std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
    ::chmod(program.c_str(), 0755);
    return folder;
}

// The limit is in milliseconds: 300 shows up as "[300 ms]" in a reason below.
boost::intrusive_ptr<IMediaInfoExtractor> ExtractorWith(const std::string& folder, long long limit)
{
    const auto extractor = CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE);
    Property parameters("");
    parameters.SetChildT(IMediaInfoExtractor::REMOTE_EXTRACTOR_FOLDER_PATH, folder);
    parameters.SetChildT(IMediaInfoExtractor::TIME_LIMIT, limit);
    extractor->SetParameters(parameters);
    return extractor;
}

// A file that cannot be opened gives an empty text, so callers check for that.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(ProbeProcessTest, EveryWayAProbeCanEndIsAStatusWithItsReason)
{
    // Only the probe that hangs meets its limit; the others end long before theirs, however busy the machine.
    const long long shortLimit = 300;
    const long long longLimit = 60000;
    // The hanging script notes its process id and waits for a child, so the limit strikes while
    // the probe has a process of its own. An answer with status 0 counts as no answer, whereas
    // status 3 is passed on with the probe's own reason.
    const struct {
        std::string name, body;
        long long limit;
        ExtractionResult::Status status;
        std::string reason;
    } cases[] = {
        {"hangs", "echo $$ > \"$0.pid\"\nsleep 60 &\nwait", shortLimit, ExtractionResult::STATUS_DAMAGED,
         "its analysis took longer than the limit [300 ms]"},
        {"crashes", "echo dying >&2\nkill -SEGV $$", longLimit, ExtractionResult::STATUS_DAMAGED,
         "its analysis crashed [Segmentation fault]; it wrote [dying\n]"},
        {"fails", "exit 3", longLimit, ExtractionResult::STATUS_DAMAGED, "its analysis failed [exit status 3]"},
        {"babbles", "echo not an answer", longLimit, ExtractionResult::STATUS_DAMAGED, "its analysis gave no answer"},
        {"answers a status it may not", "echo '{\"probeFailure\": {\"status\": 0, \"reason\": \"\"}}'", longLimit,
         ExtractionResult::STATUS_DAMAGED, "its analysis gave no answer"},
        {"reports protection", "echo '{\"probeFailure\": {\"status\": 3, \"reason\": \"encrypted\"}}'",
         longLimit, ExtractionResult::STATUS_COPY_PROTECTED, "encrypted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = FakeProbeFolder(c.name, c.body);
        WarningRecorder warnings;
        const CancelToken cancel;
        const ExtractionResult result =
            ExtractorWith(folder, c.limit)->Extract("/media/clip.mp4", Property(""), cancel);
        EXPECT_EQ(result.status, c.status);
        // Position 0 means that the reason begins with this text; more may follow it.
        EXPECT_EQ(result.reason.find(c.reason), 0u) << result.reason;
        EXPECT_FALSE(result.info);
        // One warning has to hold both the source path and the reason, so that the log alone
        // explains a failure.
        EXPECT_NE(warnings.Find({"[/media/clip.mp4]", c.reason}), "");
    }
    // The hanging probe was killed and reaped.
    const std::string pid = ReadText(TemporaryDirectory() + "/hangs/ReelforgeProbe.pid");
    // An empty text would mean that the script did not get as far as writing its id, and the next
    // check would prove nothing.
    ASSERT_FALSE(pid.empty());
    // The id ends at the newline from echo. A killed process that nobody has waited for still has
    // its folder under /proc, so the absence shows reaping as well as killing.
    EXPECT_FALSE(boost::filesystem::exists("/proc/" + pid.substr(0, pid.find('\n'))));
}

TEST(ProbeProcessTest, TheSourcePathReachesTheProbeAsOneArgumentThatNoShellReads)
{
    // Writes one argument per line, so a path split at its spaces would show up as extra lines.
    // The exit status is of no interest here.
    const std::string folder = FakeProbeFolder("echoes", "for a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\nexit 1");
    Property request("");
    request.SetChildT(IMediaInfoExtractor::PREVIEW_WIDTH, 85LL);
    request.SetChildT(IMediaInfoExtractor::PREVIEW_HEIGHT, 64LL);
    request.SetChildT(IMediaInfoExtractor::PREVIEW_PERCENT, 10LL);
    request.SetChildT(IMediaInfoExtractor::PREVIEW_LIMIT, 60000LL);
    // Holds quotes, a substitution, backquotes, a pipe and a redirection; any shell on the way
    // would change the path or run parts of it.
    const std::string path = "/media/a 'b' \"c\" $(touch x); `id` | d & e > f.mp4";
    const CancelToken cancel;
    ExtractorWith(folder, 60000)->Extract(path, request, cancel);
    // The order is fixed: width, height, percent and limit after "--preview", then "--" and the
    // path.
    EXPECT_EQ(ReadText(folder + "/ReelforgeProbe.args"), "--preview\n85\n64\n10\n60000\n--\n" + path + "\n");
}

TEST(ProbeProcessTest, ARaisedTokenEndsTheAnalysisWithoutAWarning)
{
    const std::string folder = FakeProbeFolder("waits", "sleep 60");
    WarningRecorder warnings;
    CancelToken cancel;
    // Raised before the start, so the outcome does not depend on timing. The limit of 30 seconds
    // is far off and cannot be what ends the script.
    cancel.Raise();
    const ExtractionResult result = ExtractorWith(folder, 30000)->Extract("/media/clip.mp4", Property(""), cancel);
    EXPECT_EQ(result.status, ExtractionResult::STATUS_CANCELLED);
    EXPECT_EQ(warnings.Find({"clip.mp4"}), "");
}

TEST(ProbeProcessTest, AMissingProbeIsAnErrorOfTheProgramNotOfTheSource)
{
    const CancelToken cancel;
    const auto extractor = ExtractorWith(TemporaryDirectory() + "/nowhere", 1000);
    // An exception and not a status, because a status would blame the media file.
    EXPECT_THROW(extractor->Extract("/media/clip.mp4", Property(""), cancel), IOException);
}

TEST(ProbeProtocolTest, ARequestTravelsAsArgumentsAndBack)
{
    ProbeProtocol::Request request;
    // Looks like options inside, but it is one argument after the "--" and must come back whole.
    request.path = "/media/--preview -- x.mkv";
    request.subtitleFile = true;
    request.previewWidth = 85;
    request.previewHeight = 64;
    request.previewPercent = 10;
    request.previewLimit = 60000;
    const ProbeProtocol::Request back = ProbeProtocol::FromArguments(ProbeProtocol::ToArguments(request));
    EXPECT_EQ(back.path, request.path);
    EXPECT_TRUE(back.subtitleFile);
    EXPECT_EQ(back.previewWidth, 85);
    EXPECT_EQ(back.previewHeight, 64);
    EXPECT_EQ(back.previewPercent, 10);
    EXPECT_EQ(back.previewLimit, 60000);
    // Options left at their defaults add no arguments.
    EXPECT_EQ(ProbeProtocol::ToArguments(ProbeProtocol::Request{"/a.mp4"}), (std::vector<std::string>{"--", "/a.mp4"}));
}

TEST(ProbeProtocolTest, RefusesMalformedRequests)
{
    // Among these are a preview with three numbers in place of four, a percentage of 101, and
    // "64x", whose leading digits alone would pass as a number.
    const std::vector<std::string> arguments[] = {
        {},
        {"--", "relative.mp4"},
        {"--", "/a.mp4", "/b.mp4"},
        {"/a.mp4"},
        {"--verbose", "--", "/a.mp4"},
        {"--preview", "85", "64", "10", "--", "/a.mp4"},
        {"--preview", "85", "64", "101", "0", "--", "/a.mp4"},
        {"--preview", "85", "99999", "10", "0", "--", "/a.mp4"},
        {"--preview", "85", "64x", "10", "0", "--", "/a.mp4"},
    };
    for (const auto& list : arguments) {
        SCOPED_TRACE(list.size());
        EXPECT_THROW(ProbeProtocol::FromArguments(list), std::invalid_argument);
    }
    // Wrong types are refused, not converted: the text "85" is no width and the number 1 is no
    // flag. The height of 1 << 40 does not fit 32 bits and must not be cut down to something that
    // looks valid.
    const struct {
        std::string key;
        Property value;
    } requests[] = {
        {IMediaInfoExtractor::PREVIEW_WIDTH, Property(IMediaInfoExtractor::PREVIEW_WIDTH, "85")},
        {IMediaInfoExtractor::PREVIEW_PERCENT, Property(IMediaInfoExtractor::PREVIEW_PERCENT, 150)},
        {IMediaInfoExtractor::PREVIEW_HEIGHT, Property(IMediaInfoExtractor::PREVIEW_HEIGHT, 1LL << 40)},
        {IMediaInfoExtractor::SUBTITLE_FILE, Property(IMediaInfoExtractor::SUBTITLE_FILE, 1)},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.key);
        Property request("");
        request.Add(r.value);
        EXPECT_THROW(ProbeProtocol::FromExtractionRequest("/a.mp4", request), std::invalid_argument);
    }
    const auto extractor = CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE);
    // A limit of zero is refused; it does not stand for "no limit".
    for (const Property& parameter : {Property(IMediaInfoExtractor::TIME_LIMIT, 0),
                                      Property(IMediaInfoExtractor::REMOTE_EXTRACTOR_FOLDER_PATH, 5)}) {
        Property parameters("");
        parameters.Add(parameter);
        EXPECT_THROW(extractor->SetParameters(parameters), std::invalid_argument);
    }
    EXPECT_THROW(CreateMediaInfoExtractor(0), std::invalid_argument);
    // Sound JSON with a foreign root. The text comes from the probe and not from the caller, hence
    // IOException.
    EXPECT_THROW(ProbeProtocol::ReadAnswer("{\"presets\": {}}"), IOException);
}
