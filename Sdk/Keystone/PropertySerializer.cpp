/*
 * Writes a property tree as JSON text and reads it back so that names, types and values return.
 * Serialize wraps the node as the single member of a root object, and AppendMember and AppendValue
 * call each other down the tree. Deserialize collects the whole input, then Parser walks it with
 * one forward-moving offset through ParseMember, ParseValue and ParseObject. Doubles, ratios and
 * strings that are not UTF-8 have no distinct plain JSON form, so they become tagged arrays such
 * as ["ratio",1,2]. Both directions number depth alike and report malformed or unwritable data as
 * IOException.
 */
#include "Sdk/Keystone/PropertySerializer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include <boost/throw_exception.hpp>

#include "Sdk/Keystone/CallStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Core {

namespace {

// Hostile settings text must not exhaust the stack of the recursive parser.
const int kMaxDepth = 256;

// Length of the well-formed UTF-8 sequence at text[pos] with its code point, or 0 when the sequence is truncated,
// overlong, a surrogate or above U+10FFFF.
std::size_t DecodeUtf8(const std::string& text, std::size_t pos, char32_t& codePoint)
{
    // The caller guarantees pos < text.size(). On a result of 0, codePoint may hold a partial
    // value and must not be used.
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Subtracting keeps the test free of overflow and ensures that the loop below stays inside the
    // text.
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes (3 << 6) | 0x29
        // = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80 and belongs
    // in one byte.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Offset of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t FindInvalidUtf8(const std::string& text)
{
    char32_t codePoint = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = DecodeUtf8(text, pos, codePoint);
        // A length of 0 has to end the scan, because pos would no longer advance.
        if (length == 0)
            return pos;
        pos += length;
    }
    return std::string::npos;
}

// Inverse of DecodeUtf8; U+20AC, for instance, becomes 0xE2 0x82 0xAC. It does not check its
// argument: ReadEscapedCodePoint has already ruled out surrogates and cannot exceed U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Appends text as a JSON string. With asBytes each byte from 0x80 up becomes the character of the same number,
// so that any bytes survive.
void AppendQuoted(std::string& out, const std::string& text, bool asBytes)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || (asBytes && byte >= 0x80)) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendDouble(std::string& out, double value)
{
    // The tag keeps the type: to_chars writes 1.0 as "1", which the parser would read as an int64
    // if it stood alone.
    out += "[\"double\",";
    // JSON numbers cannot express these values, so they travel as words that ParseDoubleElement
    // knows.
    if (std::isnan(value)) {
        out += "\"nan\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        // The shortest text that reads back to the same bits, whatever the locale.
        char buffer[32];
        // The shortest form needs at most 24 characters, as in -1.7976931348623157e+308, so the
        // buffer is large enough. No terminator is written; result.ptr marks the end.
        const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        out.append(buffer, result.ptr);
    }
    out += ']';
}

void AppendMember(std::string& out, const Property& node, int depth);

// depth counts the enclosing objects, as the parser does; what it could not read back is not written.
void AppendValue(std::string& out, const Property& node, int depth)
{
    // The root's value arrives with depth 2, since the enclosing root object counts as the first
    // level.
    if (depth > kMaxDepth) {
        BOOST_THROW_EXCEPTION(IOException() << TagDescription("Property tree is deeper than ["
                                                              + std::to_string(kMaxDepth) + "] levels")
                                            << TagCallStack(GetCallStack()));
    }
    switch (node.GetType()) {
    case ptNone: out += "null"; break;
    case ptBool: out += node.GetBool() ? "true" : "false"; break;
    case ptInt64: out += std::to_string(node.GetInt64()); break;
    case ptDouble: AppendDouble(out, node.GetDouble()); break;
    case ptString: {
        const std::string value = node.GetString();
        const bool asBytes = FindInvalidUtf8(value) != std::string::npos;
        if (asBytes)
            out += "[\"string\",";
        AppendQuoted(out, value, asBytes);
        if (asBytes)
            out += ']';
        break;
    }
    case ptRatio: {
        const Ratio ratio = node.GetRatio();
        out += "[\"ratio\"," + std::to_string(ratio.numerator) + ',' + std::to_string(ratio.denominator) + ']';
        break;
    }
    case ptContainer:
        out += '{';
        for (std::size_t i = 0; i < node.Count(); ++i) {
            if (i > 0)
                out += ',';
            AppendMember(out, node[i], depth);
        }
        out += '}';
        break;
    }
}

void AppendMember(std::string& out, const Property& node, int depth)
{
    const std::string& name = node.GetName();
    const std::size_t invalid = FindInvalidUtf8(name);
    // Names have no tagged form, so one that is not UTF-8 cannot be written. The message shows it
    // in the byte form, which keeps the message readable as text.
    if (invalid != std::string::npos) {
        std::string shown;
        AppendQuoted(shown, name, true);
        BOOST_THROW_EXCEPTION(IOException() << TagDescription("Property name is not valid UTF-8 [" + shown
                                                              + "] at byte [" + std::to_string(invalid) + "]")
                                            << TagCallStack(GetCallStack()));
    }
    AppendQuoted(out, name, false);
    out += ':';
    AppendValue(out, node, depth + 1);
}

// Takes an int so that the -1 Peek gives at the end of the text can be passed and is simply no
// digit.
bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Strict reader of the text form; every error says what is wrong and at which byte offset.
class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    Property ParseDocument()
    {
        // Checking the whole text first lets ParseString copy bytes without looking at sequences
        // again.
        const std::size_t invalid = FindInvalidUtf8(m_text);
        if (invalid != std::string::npos)
            Fail("invalid UTF-8", invalid);
        SkipWhitespace();
        // Empty or blank text is no error: it yields an unnamed, empty container. The text {} is
        // one, as the check for a missing root member shows.
        if (AtEnd())
            return Property(std::string());
        Expect('{', "an object holding the root");
        SkipWhitespace();
        if (Peek() == '}')
            Fail("the root member is missing", m_pos);
        Property root;
        ParseMember(root, 1);
        // ParseMember has already skipped the whitespace after the value, so the next byte
        // decides. The comma is tested apart only to give a clearer message than Expect would.
        if (Peek() == ',')
            Fail("more than one root member", m_pos);
        Expect('}', "'}' closing the root object");
        SkipWhitespace();
        if (!AtEnd())
            Fail("trailing characters", m_pos);
        return root;
    }

private:
    // A half-open byte range in m_text. integral stays true only without a fraction and an
    // exponent, and it decides between int64 and double for untagged numbers.
    struct Number {
        std::size_t begin;
        std::size_t end;
        bool integral;
    };

    bool AtEnd() const { return m_pos >= m_text.size(); }

    // The next byte, or -1 at the end: raw NUL bytes are not the end.
    int Peek() const { return AtEnd() ? -1 : static_cast<unsigned char>(m_text[m_pos]); }

    // c has to be ASCII: Peek answers bytes as 0 to 255, and where char is signed '\xFF' would
    // equal its end marker -1.
    bool Consume(char c)
    {
        if (Peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    bool ConsumeWord(const char* word)
    {
        const std::size_t length = std::strlen(word);
        // compare shortens the range at the end of the text, so a cut-off word simply does not
        // match. What follows the word is not examined: in "nullx" the x is left for the caller's
        // next Expect to reject.
        if (m_text.compare(m_pos, length, word) != 0)
            return false;
        m_pos += length;
        return true;
    }

    void Expect(char c, const char* expected)
    {
        if (!Consume(c))
            Fail(std::string("expected ") + expected, m_pos);
    }

    void SkipWhitespace()
    {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')
            ++m_pos;
    }

    // Being [[noreturn]], it can end functions that must return a value, such as
    // ParseDoubleElement.
    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const
    {
        BOOST_THROW_EXCEPTION(IOException() << TagDescription("Malformed property text: " + what + " at offset ["
                                                              + std::to_string(offset) + "]")
                                            << TagCallStack(GetCallStack()));
    }

    // Reads "name": value into node and the whitespace after it; depth counts the enclosing objects.
    void ParseMember(Property& node, int depth)
    {
        SkipWhitespace();
        node.SetName(ParseString("a name"));
        SkipWhitespace();
        Expect(':', "':' after a name");
        ParseValue(node, depth + 1);
        SkipWhitespace();
    }

    void ParseValue(Property& node, int depth)
    {
        SkipWhitespace();
        const int c = Peek();
        // The check comes before any descent, so recursion stays bounded. The root object is level
        // 1 and its value is parsed with depth 2, so 256 nested objects are accepted and the 257th
        // brace fails.
        if ((c == '{' || c == '[') && depth > kMaxDepth)
            Fail("nesting deeper than [" + std::to_string(kMaxDepth) + "] levels", m_pos);
        switch (c) {
        case '{': ParseObject(node, depth); break;
        case '[': ParseTagged(node); break;
        case '"': node = ParseString("a string"); break;
        case 't':
        case 'f': node = ParseBool(); break;
        case 'n':
            if (!ConsumeWord("null"))
                Fail("expected null", m_pos);
            // Nothing is assigned: both callers of ParseMember pass a node without value, and
            // ptNone is what null stands for.
            break;
        // Any other byte, and the end of the text, lands here too; ScanNumber then reports the
        // error.
        default: {
            const Number number = ScanNumber("a value");
            if (number.integral)
                node = ToInt64(number);
            else
                node = ToDouble(number);
        }
        }
    }

    void ParseObject(Property& node, int depth)
    {
        ++m_pos;
        // Done before looking for '}', so that {} comes back as an empty container and not as
        // ptNone.
        node.SetArrayType();
        SkipWhitespace();
        if (Consume('}'))
            return;
        do {
            // Add appends without looking at names, so duplicates survive in order. The reference
            // it returns stays valid during the call, which only adds below that child. A trailing
            // comma fails, because ParseMember then finds no name.
            ParseMember(node.Add(Property()), depth);
        } while (Consume(','));
        Expect('}', "',' or '}' in an object");
    }

    // [tag, value...]; the tag fixes how many values follow and of what kind.
    void ParseTagged(Property& node)
    {
        ++m_pos;
        SkipWhitespace();
        // Kept so that an unknown tag is reported where it starts, not after it.
        const std::size_t tagOffset = m_pos;
        const std::string tag = ParseString("a type tag");
        // The "int64" and "bool" tags are accepted on reading only; AppendValue writes those types
        // as plain JSON values.
        if (tag == "int64") {
            node = NextInteger();
        } else if (tag == "bool") {
            NextElement();
            node = ParseBool();
        } else if (tag == "double") {
            NextElement();
            node = ParseDoubleElement();
        } else if (tag == "ratio") {
            Ratio ratio;
            ratio.numerator = NextInteger();
            ratio.denominator = NextInteger();
            node = ratio;
        } else if (tag == "string") {
            NextElement();
            node = ParseByteString();
        } else {
            Fail("unknown type tag [" + tag + "]", tagOffset);
        }
        SkipWhitespace();
        // This also rejects surplus values: in ["ratio",1,2,3] the second comma after the tag is
        // followed by 2, and the third comma stands where ']' is due.
        Expect(']', "']' closing a tagged value");
    }

    void NextElement()
    {
        SkipWhitespace();
        Expect(',', "',' and a value in a tagged value");
        SkipWhitespace();
    }

    long long NextInteger()
    {
        NextElement();
        const Number number = ScanNumber("an integer");
        if (!number.integral)
            Fail("expected an integer", number.begin);
        return ToInt64(number);
    }

    bool ParseBool()
    {
        if (ConsumeWord("true"))
            return true;
        if (!ConsumeWord("false"))
            Fail("expected true or false", m_pos);
        return false;
    }

    double ParseDoubleElement()
    {
        if (Peek() != '"')
            return ToDouble(ScanNumber("a number"));
        const std::size_t begin = m_pos;
        const std::string word = ParseString("a string");
        if (word == "nan")
            return std::numeric_limits<double>::quiet_NaN();
        if (word == "inf")
            return std::numeric_limits<double>::infinity();
        if (word == "-inf")
            return -std::numeric_limits<double>::infinity();
        Fail("unknown double value [" + word + "]", begin);
    }

    // Each character U+0000 to U+00FF stands for the byte of the same number.
    std::string ParseByteString()
    {
        const std::size_t begin = m_pos;
        const std::string characters = ParseString("a string");
        std::string bytes;
        for (std::size_t pos = 0; pos < characters.size();) {
            char32_t codePoint = 0;
            // The length cannot be 0 and stall the loop: ParseString yields valid UTF-8, from
            // checked text and from escapes without lone surrogates.
            pos += DecodeUtf8(characters, pos, codePoint);
            if (codePoint > 0xFF)
                Fail("character above U+00FF in a byte string", begin);
            bytes += static_cast<char>(codePoint);
        }
        return bytes;
    }

    // The string's UTF-8 bytes; the text was checked to be UTF-8 before parsing.
    std::string ParseString(const char* expected)
    {
        const std::size_t begin = m_pos;
        Expect('"', expected);
        std::string value;
        for (;;) {
            if (AtEnd())
                Fail("unterminated string", begin);
            const char c = m_text[m_pos++];
            // Testing single bytes is enough, since every byte of a multi-byte UTF-8 sequence is
            // 0x80 or above and cannot look like a quote or backslash.
            if (c == '"')
                return value;
            // A control character must be escaped, as AppendQuoted does. m_pos has already moved
            // on, hence the -1 in the offset.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("control character in a string", m_pos - 1);
            if (c == '\\')
                AppendEscape(value);
            else
                value += c;
        }
    }

    void AppendEscape(std::string& value)
    {
        // ParseString has consumed the backslash, so begin points at it and errors name the start
        // of the escape.
        const std::size_t begin = m_pos - 1;
        const int c = Peek();
        // At the end of the text this steps past it, which is harmless because c is then -1 and
        // the default branch throws.
        ++m_pos;
        switch (c) {
        case '"':
        case '\\':
        case '/': value += static_cast<char>(c); break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'u': AppendUtf8(value, ReadEscapedCodePoint(begin)); break;
        default: Fail("invalid escape", begin);
        }
    }

    char32_t ReadEscapedCodePoint(std::size_t begin)
    {
        const char32_t unit = ReadHex4(begin);
        // A low surrogate is valid only as the second half of a pair, which is read further down.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            Fail("lone surrogate", begin);
        if (unit < 0xD800 || unit > 0xDBFF)
            return unit;
        // A high surrogate stands only for the pair it forms with the low one after it.
        if (!ConsumeWord("\\u"))
            Fail("lone surrogate", begin);
        const char32_t low = ReadHex4(begin);
        if (low < 0xDC00 || low > 0xDFFF)
            Fail("lone surrogate", begin);
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t ReadHex4(std::size_t begin)
    {
        // Exactly four digits are read, the highest first; anything else, including the end of the
        // text, fails.
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Peek();
            int digit = 0;
            if (IsDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                Fail("invalid \\u escape", begin);
            unit = (unit << 4) | static_cast<char32_t>(digit);
            ++m_pos;
        }
        return unit;
    }

    bool SkipDigits()
    {
        const std::size_t begin = m_pos;
        while (IsDigit(Peek()))
            ++m_pos;
        return m_pos > begin;
    }

    // Checks the JSON number grammar, which is stricter than from_chars, and answers where the number is.
    Number ScanNumber(const char* expected)
    {
        Number number{m_pos, m_pos, true};
        Consume('-');
        // A zero must stand alone before a fraction or exponent: 0.5 passes, 05 does not.
        if (Consume('0')) {
            if (IsDigit(Peek()))
                Fail("leading zero in a number", number.begin);
        } else if (!SkipDigits()) {
            Fail(AtEnd() ? std::string("unexpected end of text") : std::string("expected ") + expected, m_pos);
        }
        if (Consume('.')) {
            number.integral = false;
            if (!SkipDigits())
                Fail("expected digits after the decimal point", m_pos);
        }
        // An exponent makes the number a double even when its value is whole, so 1e3 is read as
        // 1000.0 and not as an int64.
        if (Consume('e') || Consume('E')) {
            number.integral = false;
            // '-' is tried only when there was no '+', so e+-3 fails for lack of digits.
            if (!Consume('+'))
                Consume('-');
            if (!SkipDigits())
                Fail("expected digits in the exponent", m_pos);
        }
        number.end = m_pos;
        return number;
    }

    long long ToInt64(const Number& number) const
    {
        long long value = 0;
        const std::from_chars_result result =
            std::from_chars(m_text.data() + number.begin, m_text.data() + number.end, value);
        // ScanNumber has already checked the form, so only the range can fail here:
        // 9223372036854775807 passes and 9223372036854775808 does not.
        if (result.ec != std::errc())
            Fail("integer out of the int64 range", number.begin);
        return value;
    }

    // from_chars ignores the locale, unlike strtod.
    double ToDouble(const Number& number) const
    {
        double value = 0.0;
        const std::from_chars_result result =
            std::from_chars(m_text.data() + number.begin, m_text.data() + number.end, value);
        // A number too large for a double, such as 1e400, is an error and does not turn into
        // infinity.
        if (result.ec != std::errc())
            Fail("number out of the double range", number.begin);
        return value;
    }

    // Only a reference, so the text must outlive the parser.
    const std::string& m_text;
    std::size_t m_pos = 0;
};

} // namespace

void PropertySerializer::Serialize(const Property& property, boost::intrusive_ptr<IDataOutput> output, bool)
{
    // The text is built completely before the single Write, so a tree that cannot be written
    // throws without sending anything. A node "a" holding 5 gives {"a":5}.
    std::string text = "{";
    AppendMember(text, property, 1);
    text += '}';
    output->Write(text.data(), text.size());
}

void PropertySerializer::Deserialize(Property& property, boost::intrusive_ptr<IDataInput> input, bool)
{
    std::string text;
    char buffer[16 * 1024];
    // A count of 0 ends the input. Appending by count keeps NUL bytes, which the parser then
    // judges like any other byte.
    while (const std::size_t count = input->Read(buffer, sizeof(buffer)))
        text.append(buffer, count);
    // The assignment happens only after the whole text has been parsed, so property keeps its old
    // content when parsing throws.
    property = Parser(text).ParseDocument();
}

} // namespace Core
} // namespace Ordane
