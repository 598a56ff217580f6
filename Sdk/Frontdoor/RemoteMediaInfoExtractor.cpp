/*
 * Analyses a media source by running the probe program and turning the way that run ended into an
 * ExtractionResult. Extract copies the parameters, builds the probe's arguments from path and
 * request, runs ProbeProcess and passes the outcome to ResultOf, which parses the output only
 * after an exit with status 0. Timeouts, crashes, failed exits and unreadable answers become
 * damaged results with a reason. A request with bad values, or a probe that cannot be started,
 * leaves Extract as an exception instead.
 */
#include "Sdk/Frontdoor/RemoteMediaInfoExtractor.h"

#include <cstring>
#include <stdexcept>

#include <boost/filesystem/operations.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/ProbeProcess.h"
#include "Sdk/Frontdoor/ProbeProtocol.h"
#include "Sdk/Io/PathConversion.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Frontdoor {

namespace {

// The folder of the running program, where it is installed beside the probe.
std::string ProgramFolder()
{
    // With an error code the call does not throw, so a failed lookup gives an empty folder and the
    // extractor can still be constructed. SetParameters can set the folder later.
    boost::system::error_code error;
    const boost::filesystem::path program = boost::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : Core::PlatformPathToUTF8Path(program.parent_path());
}

std::string AbsolutePath(const std::string& path)
{
    // A relative path is resolved against this process's current directory, because
    // ProbeProtocol::FromArguments refuses a path that does not begin with a slash.
    return Core::PlatformPathToUTF8Path(boost::filesystem::absolute(Core::UTF8PathToPlatformPath(path)));
}

ExtractionResult Damaged(const std::string& reason, const std::string& errorTail)
{
    ExtractionResult result;
    result.status = ExtractionResult::STATUS_DAMAGED;
    result.reason = reason + (errorTail.empty() ? "" : "; it wrote [" + errorTail + "]");
    return result;
}

ExtractionResult ResultOf(const ProbeProcess::Result& run, std::chrono::milliseconds limit)
{
    // Only a normal exit leaves the switch; the other endings return their result from within it.
    switch (run.ending) {
    // Kept apart from the damaged results, since a cancelled run says nothing about the source.
    // Extract does not log it either.
    case ProbeProcess::ENDED_CANCELLED: {
        ExtractionResult result;
        result.status = ExtractionResult::STATUS_CANCELLED;
        result.reason = "its analysis was cancelled";
        return result;
    }
    case ProbeProcess::ENDED_TIMED_OUT:
        return Damaged("its analysis took longer than the limit [" + std::to_string(limit.count()) + " ms]",
                       run.errorTail);
    case ProbeProcess::ENDED_OUTPUT_TOO_LONG:
        return Damaged("its analysis answered more than [" + std::to_string(ProbeProcess::OUTPUT_LIMIT) + "] bytes",
                       "");
    case ProbeProcess::ENDED_SIGNALLED:
        return Damaged("its analysis crashed [" + std::string(::strsignal(run.code)) + "]", run.errorTail);
    case ProbeProcess::ENDED_EXITED:
        break;
    }
    // The output of a failed run is not parsed, even if it holds something; only the end of
    // standard error goes into the reason.
    if (run.code != 0)
        return Damaged("its analysis failed [exit status " + std::to_string(run.code) + "]", run.errorTail);
    try {
        return ProbeProtocol::ReadAnswer(run.output);
    } catch (const Core::IOException& e) {
        return Damaged("its analysis gave no answer [" + std::string(e.what()) + "]", run.errorTail);
    }
}

} // namespace

boost::intrusive_ptr<RemoteMediaInfoExtractor> RemoteMediaInfoExtractor::Create()
{
    return new RemoteMediaInfoExtractor();
}

RemoteMediaInfoExtractor::RemoteMediaInfoExtractor()
    : m_folder(ProgramFolder()), m_limit(std::chrono::milliseconds(DEFAULT_TIME_LIMIT))
{
}

void RemoteMediaInfoExtractor::SetParameters(const Core::Property& parameters)
{
    const Core::Property& folder = parameters[REMOTE_EXTRACTOR_FOLDER_PATH];
    const Core::Property& limit = parameters[TIME_LIMIT];
    // Both values are checked before either is stored, so a bad limit does not leave a new folder
    // behind. Missing parameters pass and keep their current values.
    if ((folder.GetType() != ptNone && folder.GetType() != ptString) ||
        (limit.GetType() != ptNone && (limit.GetType() != ptInt64 || limit.GetInt64() <= 0)))
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("The extractor takes a folder path [" +
                                                             REMOTE_EXTRACTOR_FOLDER_PATH + "] and a positive time " +
                                                             "limit in ms [" + TIME_LIMIT + "]")));
    // One lock covers both assignments, so an extraction starting meanwhile sees the parameters
    // entirely before or entirely after the change.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (folder.GetType() == ptString)
        m_folder = folder.GetString();
    if (limit.GetType() == ptInt64)
        m_limit = std::chrono::milliseconds(limit.GetInt64());
}

ExtractionResult RemoteMediaInfoExtractor::Extract(const std::string& path, const Core::Property& request,
                                                   const CancelToken& cancel)
{
    std::string folder;
    std::chrono::milliseconds limit;
    {
        // Held just for the copies: a run can last as long as the time limit, and holding the lock
        // would block SetParameters and other extractions throughout.
        std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_folder;
        limit = m_limit;
    }
    ExtractionResult result;
    // No probe is started for an empty path; the result keeps the status it was constructed with
    // and gets only a reason.
    if (path.empty()) {
        result.reason = "it has no name";
    } else {
        const ProbeProtocol::Request probe = ProbeProtocol::FromExtractionRequest(AbsolutePath(path), request);
        result = ResultOf(
            ProbeProcess::Run(folder + "/" + PROBE_PROGRAM_NAME, ProbeProtocol::ToArguments(probe), limit, cancel),
            limit);
    }
    if (result.status != ExtractionResult::STATUS_OK && result.status != ExtractionResult::STATUS_CANCELLED)
        LOG(WARNING) << "Cannot analyse the media source [" << path << "]: " << result.reason;
    return result;
}

} // namespace Frontdoor
} // namespace Ordane
