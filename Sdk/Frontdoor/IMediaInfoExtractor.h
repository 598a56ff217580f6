#pragma once

#include <string>

#include "Sdk/Frontdoor/CancelToken.h"
#include "Sdk/Frontdoor/ExtractionResult.h"
#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// Analyses media sources into MediaSourceInfo trees. Safe on any thread; several extractions may run at once.
//
// Parameters (SetParameters), each optional:
// - REMOTE_EXTRACTOR_FOLDER_PATH: the folder of the probe program PROBE_PROGRAM_NAME, which analyses one source in
//   a process of its own, so that a file that crashes or hangs FFmpeg costs only its own analysis. Default: the
//   folder of the running program.
// - TIME_LIMIT: how long one analysis may take.
// Request keys (Extract), each optional: the preview picture (PREVIEW_WIDTH and PREVIEW_HEIGHT, both positive to ask
// for one, at PREVIEW_PERCENT of the duration but no later than PREVIEW_LIMIT), and SUBTITLE_FILE.
class IMediaInfoExtractor : public virtual IRefCountable {
public:
    // Kinds of extractor (CreateMediaInfoExtractor): the one that runs the probe program.
    enum Kind { EXTRACTOR_REMOTE = 1 };

    inline static const std::string PROBE_PROGRAM_NAME = "ReelforgeProbe";
    // UTF-8 path of a folder (string).
    inline static const std::string REMOTE_EXTRACTOR_FOLDER_PATH = "remoteExtractorFolderPath";
    // Milliseconds (int64, positive); past it the probe is killed and the source counts as damaged.
    inline static const std::string TIME_LIMIT = "timeLimit";
    // Long enough for a damaged multi-gigabyte file on a slow disk, short enough that a hang is soon noticed.
    static constexpr long long DEFAULT_TIME_LIMIT = 30000;

    // Pixels (int64).
    inline static const std::string PREVIEW_WIDTH = "previewWidth";
    inline static const std::string PREVIEW_HEIGHT = "previewHeight";
    // Percent of the duration (int64, 0 to 100).
    inline static const std::string PREVIEW_PERCENT = "previewPercent";
    // Milliseconds from the start (int64).
    inline static const std::string PREVIEW_LIMIT = "previewLimit";
    // True (bool) for a subtitle file added to an item: only its subtitle streams count, and it needs one. Otherwise
    // only the audio and video streams' presence counts, and the source needs one.
    inline static const std::string SUBTITLE_FILE = "subtitleFile";

    // Takes the keys the parameters hold; throws std::invalid_argument for a value of the wrong type or range.
    virtual void SetParameters(const Core::Property& parameters) = 0;

    // Analyses the file or DVD folder at path (UTF-8; relative to the current folder unless absolute). Failures of
    // the source are the result's status, logged as a WARNING naming the source and the reason; the token raised
    // gives STATUS_CANCELLED at once. Throws Ordane::Core::IOException only when no analysis can run at all (the
    // probe program cannot be started).
    virtual ExtractionResult Extract(const std::string& path, const Core::Property& request,
                                     const CancelToken& cancel) = 0;
};

} // namespace Frontdoor
} // namespace Ordane
