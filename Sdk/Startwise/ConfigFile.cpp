/*
 * Reads a KEY=value text file into memory once and then answers typed look-ups from it. Create
 * loads the whole file and hands it to Parse, which cuts it at newlines; ParseLine stores the
 * well-formed entries and sends the rest to SkipLine. A file that cannot be opened or read throws,
 * whereas a bad line costs only itself and a warning. Values stay as text in a map and the file
 * order in a separate vector, so a conversion, and its warning on failure, happens anew at each
 * look-up.
 */
#include "Sdk/Startwise/ConfigFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Startwise/ConfigFileException.h"

namespace Ordane {
namespace Gui {

namespace {

const char s_blanks[] = " \t\r";
const char s_byteOrderMark[] = "\xEF\xBB\xBF";

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path, const std::string& reason)
{
    BOOST_THROW_EXCEPTION(
        AddStack(Conf::ConfigFileException() << TagDescription(what + " [" + path + "] [" + reason + "]")));
}

// Reads the whole of an open regular file; answers why it could not, or an empty text.
std::string ReadRegularFile(int descriptor, std::string& text)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::strerror(errno);
    // A directory opens without error under O_RDONLY, so it is turned away here, before any read.
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    char buffer[8192];
    // Only a count of 0 means the end, because read may deliver less than was asked; a read
    // interrupted by a signal is tried again. A 10000-byte file may arrive as 8192, then 1808,
    // then 0.
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0)
            return std::string();
        else if (errno != EINTR)
            return std::strerror(errno);
    }
}

std::string ReadFile(const std::string& path)
{
    // Non-blocking, so that a FIFO under the name is refused instead of hanging the start-up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        ThrowFileError("Cannot open the configuration file", path, std::strerror(errno));
    std::string text;
    // A read failure comes back as text rather than as an exception, so the descriptor is closed
    // before ThrowFileError leaves the function.
    const std::string error = ReadRegularFile(descriptor, text);
    ::close(descriptor);
    if (!error.empty())
        ThrowFileError("Cannot read the configuration file", path, error);
    return text;
}

// Well-formed UTF-8 without NUL: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsUtf8Text(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // These bounds apply to the second byte only; later ones take 0x80 to 0xBF. After 0xED the
        // upper bound drops to 0x9F, so ED A0 80, the surrogate U+D800, is refused at its second
        // byte.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead == 0)
            return false;
        // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no branch below and are refused; 0xC0 and 0xC1
        // could only start overlong forms.
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else
            return false;
        // Keeps text[i + k] inside the text. As i is below the size, the subtraction cannot wrap.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(s_blanks);
    if (first == std::string::npos)
        return std::string();
    // A character that is not a blank exists by now, so the second search cannot fail. For " a b "
    // it finds 3 and first is 1, giving length 3.
    return text.substr(first, text.find_last_not_of(s_blanks) - first + 1);
}

bool IsKey(const std::string& text)
{
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_')
            return false;
    }
    return !text.empty();
}

} // namespace

ConfigFile::ConfigFile(const std::string& path) : m_path(path)
{
}

boost::intrusive_ptr<IConfigFile> ConfigFile::Create(const std::string& path)
{
    // The pointer owns the object before the file is read, so an exception from ReadFile releases
    // it.
    boost::intrusive_ptr<ConfigFile> file(new ConfigFile(path));
    file->Parse(ReadFile(path));
    return file;
}

void ConfigFile::Parse(const std::string& text)
{
    std::size_t start = boost::algorithm::starts_with(text, s_byteOrderMark) ? std::strlen(s_byteOrderMark) : 0;
    // The bound is inclusive, so text ending in a newline yields one more, empty line, which
    // ParseLine ignores. For "A=1\n" start goes 0, 4, 5 against a size of 4.
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ParseLine(text.substr(start, end - start), number);
        start = end + 1;
    }
}

void ConfigFile::ParseLine(const std::string& line, int number)
{
    // Comes before the comment test, so a comment with bad bytes is warned about too.
    if (!IsUtf8Text(line))
        return SkipLine(number, "it is not UTF-8 text");
    const std::string entry = Trim(line);
    if (entry.empty() || entry[0] == '#')
        return;
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos)
        return SkipLine(number, "it holds no \"=\"");
    const std::string key = Trim(entry.substr(0, equals));
    if (!IsKey(key))
        return SkipLine(number, "its key is empty or holds characters other than letters, digits and \"_\"");
    // The flag is true only for a new key, which keeps m_keys free of duplicates and in step with
    // the map.
    const auto inserted = m_values.insert_or_assign(key, Trim(entry.substr(equals + 1)));
    if (inserted.second)
        m_keys.push_back(key);
    else
        LOG(WARNING) << "The key [" << key << "] is given again on line [" << number << "] of the configuration file ["
                     << m_path << "]; its last value counts";
}

void ConfigFile::SkipLine(int number, const std::string& reason) const
{
    LOG(WARNING) << "Skipped line [" << number << "] of the configuration file [" << m_path << "]: " << reason;
}

// The pointer leads into m_values and stays valid because nothing changes the map after Create.
const std::string* ConfigFile::Find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void ConfigFile::WarnAboutType(const std::string& key, const std::string& value, const char* type) const
{
    LOG(WARNING) << "The value [" << value << "] of the key [" << key << "] in the configuration file [" << m_path
                 << "] is not " << type;
}

bool ConfigFile::GetValue(const std::string& key, int& value) const
{
    const std::string* text = Find(key);
    if (!text)
        return false;
    int number = 0;
    const char* end = text->data() + text->size();
    const std::from_chars_result result = std::from_chars(text->data(), end, number);
    // The whole text must be consumed: "12abc" converts to 12 but stops at "a", and 2147483648
    // reports an error where int has 32 bits. The result sits in a local until then, so a refusal
    // leaves the caller's value alone.
    if (text->empty() || result.ec != std::errc() || result.ptr != end) {
        WarnAboutType(key, *text, "an integer");
        return false;
    }
    value = number;
    return true;
}

bool ConfigFile::GetValue(const std::string& key, std::string& value) const
{
    const std::string* text = Find(key);
    if (!text)
        return false;
    value = *text;
    return true;
}

bool ConfigFile::GetValue(const std::string& key, bool& value) const
{
    const std::string* text = Find(key);
    if (!text)
        return false;
    // Digits are compared as text, not as numbers, so "01" is an integer but not a boolean.
    if (boost::algorithm::iequals(*text, "true") || *text == "1")
        value = true;
    else if (boost::algorithm::iequals(*text, "false") || *text == "0")
        value = false;
    else {
        WarnAboutType(key, *text, "a boolean");
        return false;
    }
    return true;
}

std::vector<std::string> ConfigFile::GetKeys() const
{
    return m_keys;
}

} // namespace Gui
} // namespace Ordane
