#pragma once

#include <string>
#include <vector>

#include "Sdk/Frontdoor/ExtractionResult.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// How the extractor and the probe program talk. The request travels as the program's arguments, an argv array
// that no shell sees:
//   ReelforgeProbe [--subtitle-file] [--preview WIDTH HEIGHT PERCENT LIMIT] -- PATH
// The answer is one Property tree in its text form on the program's standard output: a MediaSourceInfo tree, or a
// tree named FAILURE holding STATUS (int64, an ExtractionResult::Status other than OK) and REASON (string). The
// program exits with 0 whenever it wrote an answer.
class ProbeProtocol {
public:
    inline static const std::string FAILURE = "probeFailure";
    inline static const std::string STATUS = "status";
    inline static const std::string REASON = "reason";
    // Larger preview pictures are refused: they would be no preview.
    static constexpr int MAX_PREVIEW_SIDE = 4096;

    struct Request {
        // Absolute UTF-8 path of a file or DVD folder.
        std::string path;
        bool subtitleFile = false;
        // Both positive to ask for a preview picture of that size.
        int previewWidth = 0;
        int previewHeight = 0;
        // The preview's position: this percent of the duration, but no later than the limit in milliseconds.
        int previewPercent = 0;
        long long previewLimit = 0;

        bool WantsPreview() const { return previewWidth > 0 && previewHeight > 0; }
    };

    // The request of an extraction (the request keys of IMediaInfoExtractor) for an absolute path; throws
    // std::invalid_argument for a value of the wrong type or range.
    static Request FromExtractionRequest(const std::string& path, const Core::Property& request);
    // The program's arguments after its name.
    static std::vector<std::string> ToArguments(const Request& request);
    // Throws std::invalid_argument for arguments of another form.
    static Request FromArguments(const std::vector<std::string>& arguments);

    static std::string SuccessAnswer(const Core::Property& info);
    static std::string FailureAnswer(ExtractionResult::Status status, const std::string& reason);
    // Throws Ordane::Core::IOException for text that is no answer.
    static ExtractionResult ReadAnswer(const std::string& text);
};

} // namespace Frontdoor
} // namespace Ordane
