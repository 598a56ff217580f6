// ReelforgeProbe: analyses one media file or DVD folder and writes the answer to its standard output
// (Sdk/Frontdoor/ProbeProtocol.h). The media extractor runs it once per source, so that media which crash or hang
// FFmpeg cost only this process.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <boost/exception/diagnostic_information.hpp>

#include "Sdk/Frontdoor/Probe/MediaAnalyzer.h"
#include "Sdk/Frontdoor/ProbeProtocol.h"

namespace {

// Exit statuses besides 0 (sysexits.h): the extractor reports them as a damaged source, with what stderr says.
const int kUsage = 64;
const int kSoftware = 70;
const int kOutput = 74;

} // namespace

int main(int argc, char** argv)
{
    // A crash is reported by the extractor; it leaves no core file in the user's folder.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    Ordane::Frontdoor::ProbeProtocol::Request request;
    try {
        request = Ordane::Frontdoor::ProbeProtocol::FromArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\nUsage: %s [--subtitle-file] [--preview WIDTH HEIGHT PERCENT LIMIT_MS] -- PATH\n",
                     e.what(), argv[0]);
        return kUsage;
    }
    std::string answer;
    try {
        answer = Ordane::Frontdoor::MediaAnalyzer(request).Analyze();
    } catch (...) {
        std::fprintf(stderr, "%s\n", boost::current_exception_diagnostic_information().c_str());
        return kSoftware;
    }
    if (std::fwrite(answer.data(), 1, answer.size(), stdout) != answer.size() || std::fflush(stdout) != 0)
        return kOutput;
    return 0;
}
