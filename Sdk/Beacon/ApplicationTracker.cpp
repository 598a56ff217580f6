/*
 * Turns reports into lines of JSON and appends them to a file. The report methods build the whole
 * line before they take m_mutex, so escaping and the clock run outside the lock, and lines of
 * several threads may land slightly out of time order. Append then opens the file if needed and
 * writes. Shutdown sets its flag under the same mutex, which keeps Append from opening the file
 * again.
 */
#include "Sdk/Beacon/ApplicationTracker.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ordane {
namespace Tracking {

const std::string ApplicationTracker::FILE_NAME = "statistics.jsonl";

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned long codePoint = 0;
    // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF, so no
    // branch accepts them. Each mask keeps the lead byte's payload bits.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E6 97 A5 gives 0x6, then 0x197, then 0x65E5.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length. E0 80 80 has length 3 but code point 0, which is below
    // 0x800, so it is refused.
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

// The text as a JSON string. UTF-8 is kept; bytes that are not UTF-8 (a path's, say) become U+FFFD, so that every
// line stays readable by a strict parser.
std::string Json(const std::string& text)
{
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, at);
            json += length ? text.substr(at, length) : "\xEF\xBF\xBD";
            // A bad byte is skipped alone, so the next one is judged afresh: C3 followed by a
            // bracket becomes U+FFFD and the bracket stays.
            at += length ? length : 1;
            continue;
        }
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (c < 0x20) {
                // Room for the backslash, the u, four hex digits and the terminating zero.
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                json += escaped;
            } else {
                json += static_cast<char>(c);
            }
        }
        ++at;
    }
    return json + "\"";
}

// Now in UTC, ISO 8601 with milliseconds.
std::string Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long long milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc {};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMilliseconds[40];
    // Padded to three digits, so 7 ms reads .007 and times of equal length sort as text.
    std::snprintf(withMilliseconds, sizeof withMilliseconds, "%s.%03lldZ", text, milliseconds);
    return withMilliseconds;
}

// Only the name is escaped here; the value must already be JSON. The leading comma means that a
// field cannot come first in its object.
std::string Field(const char* name, const std::string& value)
{
    return "," + Json(name) + ":" + value;
}

// Time is written without a comma because it opens the object; fields brings its own commas. Json
// escapes line breaks inside texts, so the final one is the only one in the line.
std::string Line(const char* kind, const std::string& fields)
{
    return "{" + Json("time") + ":" + Json(Now()) + Field("kind", Json(kind)) + fields + "}\n";
}

} // namespace

ApplicationTracker::ApplicationTracker(const std::string& folder) : m_path(folder + "/" + FILE_NAME)
{
}

ApplicationTracker::~ApplicationTracker()
{
    if (m_file >= 0)
        ::close(m_file);
}

void ApplicationTracker::ReportError(const std::string& category, const std::string& message,
                                     const std::string& details)
{
    const std::string line = Line("error", Field("category", Json(category)) + Field("message", Json(message)) +
                                               Field("details", Json(details)));
    std::lock_guard<std::mutex> lock(m_mutex);
    Append(line);
}

void ApplicationTracker::ReportEvent(const std::string& name,
                                     const boost::container::flat_map<std::string, std::string>& parameters)
{
    std::string object;
    // The map iterates in key order, so parameters are written sorted by name, whatever order the
    // caller added them in.
    for (const auto& parameter : parameters)
        object += (object.empty() ? "" : ",") + Json(parameter.first) + ":" + Json(parameter.second);
    const std::string line = Line("event", Field("name", Json(name)) + Field("parameters", "{" + object + "}"));
    std::lock_guard<std::mutex> lock(m_mutex);
    Append(line);
}

void ApplicationTracker::Shutdown()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shutDown = true;
    if (m_file >= 0)
        ::close(m_file);
    // Keeps the destructor from closing the same number twice, when it may already belong to
    // another file.
    m_file = -1;
}

void ApplicationTracker::Append(const std::string& line)
{
    if (m_shutDown)
        return;
    if (m_file < 0) {
        // Never through a link planted in the log folder, and only into a plain file.
        const int file = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        struct stat status {};
        // Checks the opened descriptor rather than the path, so the answer is about the very file
        // that would be written.
        if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(file);
            return;
        }
        // The failure is not remembered; the next report tries to open the file again.
        if (file < 0)
            return;
        m_file = file;
    }
    // A write may take fewer bytes than asked, so the loop goes on from where the last one
    // stopped. A call interrupted by a signal took none and is repeated.
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t count = ::write(m_file, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

} // namespace Tracking
} // namespace Ordane
