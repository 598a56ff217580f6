/*
 * Converts an extraction request to a checked Request and on to program arguments and back, and an
 * analysis result to answer text and back. Both ways into a Request end in MakeRequest, so the
 * same ranges hold whether the values come from a property tree or from argv. The asking side uses
 * FromExtractionRequest, ToArguments and ReadAnswer; the probe side uses FromArguments and the two
 * answer writers. What ToArguments writes has to stay in step with what FromArguments reads, as do
 * FailureAnswer and ReadAnswer.
 */
#include "Sdk/Frontdoor/ProbeProtocol.h"

#include <limits>
#include <stdexcept>

#include <boost/lexical_cast.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/PropertySerializer.h"

namespace Ordane {
namespace Frontdoor {

namespace {

const char kSubtitleFile[] = "--subtitle-file";
const char kPreview[] = "--preview";
const char kEndOfOptions[] = "--";

[[noreturn]] void Refuse(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument(message)));
}

// A missing child has the type ptNone and passes, which makes the key optional; a child of another
// type is refused before it is read.
long long Int64Child(const Core::Property& request, const std::string& key)
{
    const Core::Property& child = request[key];
    if (child.GetType() != ptNone && child.GetType() != ptInt64)
        Refuse("The analysis request's [" + key + "] is not an integer");
    return child.GetInt64();
}

// Both bounds are inclusive. The value comes back unchanged, so a caller can check it and narrow
// it in one expression.
long long InRange(long long value, long long low, long long high, const std::string& what)
{
    if (value < low || value > high)
        Refuse("The analysis request's " + what + " [" + std::to_string(value) + "] is outside [" +
               std::to_string(low) + ", " + std::to_string(high) + "]");
    return value;
}

// The index is checked first, since the arguments may end in the middle of the four numbers.
// lexical_cast converts the whole text or fails, so 12x and an empty argument are refused.
long long Number(const std::vector<std::string>& arguments, std::size_t index)
{
    if (index >= arguments.size())
        Refuse("The preview needs four numbers");
    try {
        return boost::lexical_cast<long long>(arguments[index]);
    } catch (const boost::bad_lexical_cast&) {
        Refuse("Not a number [" + arguments[index] + "]");
    }
}

// A request of checked values.
ProbeProtocol::Request MakeRequest(const std::string& path, bool subtitleFile, long long width, long long height,
                                   long long percent, long long limit)
{
    ProbeProtocol::Request request;
    request.path = path;
    request.subtitleFile = subtitleFile;
    // The cast to int cannot lose anything, because InRange has already limited the value to at
    // most 4096. Zero is allowed and means that no preview is wanted.
    request.previewWidth = static_cast<int>(InRange(width, 0, ProbeProtocol::MAX_PREVIEW_SIDE, "preview width"));
    request.previewHeight = static_cast<int>(InRange(height, 0, ProbeProtocol::MAX_PREVIEW_SIDE, "preview height"));
    request.previewPercent = static_cast<int>(InRange(percent, 0, 100, "preview percent"));
    // The upper bound lets an accepted limit be multiplied by 1000 without overflowing a long
    // long.
    request.previewLimit = InRange(limit, 0, std::numeric_limits<long long>::max() / 1000, "preview limit");
    return request;
}

std::string Text(const Core::Property& tree)
{
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(text));
    return text;
}

[[noreturn]] void ThrowIO(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription(message)));
}

} // namespace

ProbeProtocol::Request ProbeProtocol::FromExtractionRequest(const std::string& path, const Core::Property& request)
{
    const Core::Property& subtitleFile = request[IMediaInfoExtractor::SUBTITLE_FILE];
    if (subtitleFile.GetType() != ptNone && subtitleFile.GetType() != ptBool)
        Refuse("The analysis request's [" + IMediaInfoExtractor::SUBTITLE_FILE + "] is not a flag");
    return MakeRequest(path, subtitleFile.GetBool(), Int64Child(request, IMediaInfoExtractor::PREVIEW_WIDTH),
                       Int64Child(request, IMediaInfoExtractor::PREVIEW_HEIGHT),
                       Int64Child(request, IMediaInfoExtractor::PREVIEW_PERCENT),
                       Int64Child(request, IMediaInfoExtractor::PREVIEW_LIMIT));
}

// A 320 by 180 preview at 10 percent with limit 60000 of /a.mkv becomes --preview 320 180 10 60000
// -- /a.mkv. Unless both sides are positive the four numbers are left out, and FromArguments then
// reads them all as 0.
std::vector<std::string> ProbeProtocol::ToArguments(const Request& request)
{
    std::vector<std::string> arguments;
    if (request.subtitleFile)
        arguments.push_back(kSubtitleFile);
    if (request.WantsPreview()) {
        arguments.insert(arguments.end(), {kPreview, std::to_string(request.previewWidth),
                                           std::to_string(request.previewHeight),
                                           std::to_string(request.previewPercent),
                                           std::to_string(request.previewLimit)});
    }
    arguments.insert(arguments.end(), {kEndOfOptions, request.path});
    return arguments;
}

ProbeProtocol::Request ProbeProtocol::FromArguments(const std::vector<std::string>& arguments)
{
    bool subtitleFile = false;
    long long preview[4] = {0, 0, 0, 0};
    std::size_t index = 0;
    // Stops at the first end mark or, if there is none, at the end of the arguments. The check
    // after the loop tells the two apart.
    for (; index < arguments.size() && arguments[index] != kEndOfOptions; ++index) {
        if (arguments[index] == kSubtitleFile) {
            subtitleFile = true;
        } else if (arguments[index] == kPreview) {
            // Each step moves the index on before reading, so it ends on the fourth number and the
            // loop's own increment passes that one.
            for (long long& number : preview)
                number = Number(arguments, ++index);
        } else {
            Refuse("Unknown argument [" + arguments[index] + "]");
        }
    }
    // Without an end mark the index equals the size, so the first comparison already refuses and
    // the element after it is not read. For the two arguments -- and /a.mkv the index is 0, and 0
    // + 2 matches the size.
    if (index + 2 != arguments.size() || arguments[index + 1].empty() || arguments[index + 1][0] != '/')
        Refuse("The arguments must end with [--] and one absolute path");
    return MakeRequest(arguments[index + 1], subtitleFile, preview[0], preview[1], preview[2], preview[3]);
}

std::string ProbeProtocol::SuccessAnswer(const Core::Property& info)
{
    return Text(info);
}

std::string ProbeProtocol::FailureAnswer(ExtractionResult::Status status, const std::string& reason)
{
    Core::Property failure(FAILURE);
    // Stored as a 64-bit integer because ReadAnswer accepts no other type for the status.
    failure.SetChildT<long long>(STATUS, status);
    failure.SetChildT(REASON, reason);
    return Text(failure);
}

ExtractionResult ProbeProtocol::ReadAnswer(const std::string& text)
{
    Core::Property tree;
    Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(&text));
    ExtractionResult result;
    // The name of the root alone tells a media description from a failure.
    if (tree.GetName() == MediaSourceInfo::TAG_MEDIA_SOURCE_INFO) {
        result.status = ExtractionResult::STATUS_OK;
        result.info = MediaSourceInfo::CreateFromProperty(tree);
        return result;
    }
    // The type is tested before reading, so a missing or mistyped status becomes -1 instead of
    // being read as an integer.
    const long long status = tree[STATUS].GetType() == ptInt64 ? tree[STATUS].GetInt64() : -1;
    // The text comes from another process, so the number has to lie between the first and last
    // failure status before it is cast to the enum below.
    if (tree.GetName() != FAILURE || status < ExtractionResult::STATUS_OPEN_FAILED ||
        status > ExtractionResult::STATUS_COPY_PROTECTED || tree[REASON].GetType() != ptString)
        ThrowIO("The probe's answer is neither a media description nor a failure");
    result.status = static_cast<ExtractionResult::Status>(status);
    result.reason = tree[REASON].GetString();
    return result;
}

} // namespace Frontdoor
} // namespace Ordane
