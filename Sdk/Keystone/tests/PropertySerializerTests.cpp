/*
 * Drives PropertySerializer through in-memory streams and compares whole trees and whole texts.
 * Write and Read wrap the two directions, and parameterized suites feed them from tables, so a new
 * case is one more row. Round trips show that both directions agree, while the fixed texts pin the
 * format itself, which the same mistake on both sides would otherwise hide. The failure suites
 * also check that a refused call leaves the target tree or the output as it was.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Keystone/RefCounted.h"

using Ordane::Core::IOException;
using Ordane::Core::Property;
using Ordane::Core::PropertySerializer;
using Ordane::Core::Ratio;
using namespace std::string_literals;

namespace Ordane {
namespace Core {

// Failure messages show a tree as name:value with children in braces. Found by argument-dependent lookup, hence
// here and not in the unnamed namespace; static so that other test files may have their own.
static void PrintTo(const Property& property, std::ostream* os)
{
    *os << testing::PrintToString(property.GetName()) << ':';
    // There is no default branch: a type added to the enumeration prints only its name and the
    // colon until it gets a case here.
    switch (property.GetType()) {
    case ptNone: *os << "null"; break;
    case ptBool: *os << (property.GetBool() ? "true" : "false"); break;
    case ptInt64: *os << property.GetInt64(); break;
    // 17 significant digits tell any two doubles apart, and the suffix keeps 2.0, printed as 2d,
    // distinct from the integer 2.
    case ptDouble: *os << std::setprecision(17) << property.GetDouble() << 'd'; break;
    case ptString: *os << testing::PrintToString(property.GetString()); break;
    case ptRatio: *os << property.GetRatio().numerator << '/' << property.GetRatio().denominator; break;
    case ptContainer:
        *os << '{';
        // Walks by index, since a lookup by name would show the first of several children with
        // equal names each time.
        for (std::size_t i = 0; i < property.Count(); ++i) {
            *os << (i > 0 ? ", " : "");
            PrintTo(property[i], os);
        }
        *os << '}';
        break;
    }
}

} // namespace Core
} // namespace Ordane

namespace {

// Hands its text out a few bytes per call, so a reader that stops after one call misses most of it.
class StringInput : public Ordane::Core::IDataInput, public Ordane::RefCounted {
public:
    explicit StringInput(const std::string& text) : m_text(text) {}

    std::size_t Read(void* buffer, std::size_t size) override
    {
        // The smallest of what is asked for, what is left and the chunk limit. A 10-byte text read
        // with a large buffer comes as 7 bytes, then 3, then 0 from there on.
        const std::size_t count = std::min({size, m_text.size() - m_pos, kMaxChunk});
        std::memcpy(buffer, m_text.data() + m_pos, count);
        m_pos += count;
        return count;
    }

private:
    static constexpr std::size_t kMaxChunk = 7;
    std::string m_text;
    std::size_t m_pos = 0;
};

// Collects the bytes and counts the calls, so a test can tell one whole write from several, and no
// write at all from an empty one.
class StringOutput : public Ordane::Core::IDataOutput, public Ordane::RefCounted {
public:
    void Write(const void* data, std::size_t size) override
    {
        m_text.append(static_cast<const char*>(data), size);
        ++m_writes;
    }

    const std::string& Text() const { return m_text; }
    int Writes() const { return m_writes; }

private:
    std::string m_text;
    int m_writes = 0;
};

std::string Write(const Property& property)
{
    boost::intrusive_ptr<StringOutput> output(new StringOutput);
    PropertySerializer::Serialize(property, output);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns a string.
    EXPECT_EQ(output->Writes(), 1) << "the text is written in one piece";
    // Returned by value: the copy is made before the last reference goes and the output deletes
    // itself.
    return output->Text();
}

// A target already holding a tree, so that reading must replace all of it, name included.
Property Prefilled()
{
    Property target("stale");
    target.CreateChildT("child", 1);
    return target;
}

// An IOException is not caught here. It reaches the calling test, where gtest reports it as a
// failure.
Property Read(const std::string& text)
{
    Property target = Prefilled();
    PropertySerializer::Deserialize(target, boost::intrusive_ptr<StringInput>(new StringInput(text)));
    return target;
}

// Without children the result is still a container, because a Property built from a name alone is
// one. Tree("empty", {}) therefore stands for an empty JSON object.
Property Tree(const std::string& name, const std::vector<Property>& children)
{
    Property tree(name);
    for (const Property& child : children)
        tree.Add(child);
    return tree;
}

// A named node without value.
Property Valueless(const std::string& name)
{
    // Starts from the default constructor, because building from the name alone would give an
    // empty container instead of a node without value.
    Property node;
    node.SetName(name);
    return node;
}

// A chain of containers levels deep, the innermost holding one integer.
Property NestedTree(int levels)
{
    // The integer itself counts as the first level. For 3 the loop wraps it in two containers, and
    // the document object around the root then makes three nested objects in the text, which
    // matches the counting of NestedText.
    Property tree("level", 1);
    for (int i = 1; i < levels; ++i)
        tree = Tree("level", {tree});
    return tree;
}

// levels nested objects as text, the document object being the first.
std::string NestedText(int levels)
{
    std::string text;
    // For 2 this gives {"a":{"a":1}}: each level opens an object with one member, and the closing
    // braces are added in one go after the number.
    for (int i = 0; i < levels; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(levels, '}');
}

std::string AllBytes()
{
    std::string bytes;
    // The counter is an int because an eight-bit one would wrap before reaching 256 and the loop
    // would not end.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

const long long kInt64Min = std::numeric_limits<long long>::min();
const long long kInt64Max = std::numeric_limits<long long>::max();

// Names each instantiated test after its case.
struct CaseName {
    // Works for any case struct with a name member. gtest takes only letters, digits and
    // underscores here and wants each name once per suite, so the rows of a table must keep to
    // that.
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// ---- Round trips of trees

struct TreeCase {
    const char* name;
    Property tree;
};

// Without this overload gtest would print the case as a dump of its raw bytes. The overloads for
// the other case structs serve the same end.
void PrintTo(const TreeCase& treeCase, std::ostream* os)
{
    *os << treeCase.name;
}

// Rows with look-alike strings, such as 42 or a text shaped like a tagged array, must come back as
// strings and not as the value they resemble. The s suffix on some literals keeps their embedded
// zero bytes, which a plain character pointer would cut off. A tree with nan does not belong here,
// since it would not equal itself.
const TreeCase kRoundTrips[] = {
    {"ValuelessRoot", Valueless("root")},
    {"True", Property("b", true)},
    {"False", Property("b", false)},
    {"Zero", Property("i", 0)},
    {"Negative", Property("i", -42)},
    {"Int64Max", Property("i", kInt64Max)},
    {"Int64Min", Property("i", kInt64Min)},
    {"Double", Property("d", 0.5)},
    {"Ratio", Property("r", Ratio{30000, 1001})},
    {"RatioExtremes", Property("r", Ratio{kInt64Min, kInt64Max})},
    {"RatioZeroDenominator", Property("r", Ratio{1, 0})},
    {"Text", Property("s", "hello")},
    {"EmptyString", Property("s", "")},
    {"StringOfDigits", Property("s", "42")},
    {"StringLikeATag", Property("s", "[\"double\",1]")},
    {"EscapedCharacters", Property("s", "\"\\/\b\f\n\r\t\x01\x1f\x7f")},
    {"NulInsideUtf8", Property("s", "a\0b\0"s)},
    {"NonAsciiNameAndValue", Property("Заголовок", "日本語 😀 é")},
    {"NulInName", Property("a\0b"s, 1)},
    {"EmptyRootName", Property("", "x")},
    {"EmptyContainer", Property("c")},
    {"EmptyUnnamedContainer", Property("")},
    {"ContainerOfValueless", Tree("c", {Valueless("a"), Valueless(""), Property("empty")})},
    {"DuplicateAndEmptyNames",
     Tree("", {Property("k", 1), Property("k", "two"), Property("", 3), Tree("", {Property("", "")}),
               Property("k", 1)})},
    {"EveryTypeNested",
     Tree("settings", {Tree("video", {Property("codec", "h264"), Property("bitrate", 8000000),
                                      Property("rate", Ratio{30000, 1001}), Property("gamma", 2.2),
                                      Tree("filters", {Tree("crop", {Property("top", 0), Valueless("left")})})}),
                       Property("muted", false), Valueless("unset"), Property("raw", "\xFF\x00\xC3\x28"s),
                       Tree("empty", {})})},
    {"DeepButAllowed", NestedTree(200)},
};

class PropertySerializerRoundTripTest : public testing::TestWithParam<TreeCase> {
};

TEST_P(PropertySerializerRoundTripTest, ReadsBackTheSameTree)
{
    // The comparison covers names, types, values and the order of children through the whole tree,
    // so an integer that came back as a double would fail.
    EXPECT_EQ(Read(Write(GetParam().tree)), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Trees, PropertySerializerRoundTripTest, testing::ValuesIn(kRoundTrips), CaseName());

// ---- Doubles: operator== cannot tell -0.0 from 0.0 nor match nan, so bits are compared.

class PropertySerializerDoubleTest : public testing::TestWithParam<double> {
};

TEST_P(PropertySerializerDoubleTest, RoundTripsBitExactAndStaysADouble)
{
    const double value = GetParam();
    const Property read = Read(Write(Property("d", value)));
    // GetDouble also converts integers, so 1.0 read back as the integer 1 would pass the value
    // checks below. The type has to be settled first, and going on without it would make no sense.
    ASSERT_EQ(read.GetType(), Ordane::ptDouble) << Write(Property("d", value));
    const double got = read.GetDouble();
    // nan is unequal even to itself, so the only thing checked is that a nan came back.
    if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, value);
        // -0.0 and 0.0 compare equal, so a lost sign shows only here.
        EXPECT_EQ(std::signbit(got), std::signbit(value));
    }
}

// Covers fractions without an exact binary form (0.1, one third), whole numbers whose digits look
// like an integer (1.0), and the edges of the range: the smallest denormal, the largest denormal
// (2.2250738585072009e-308) next to the smallest normal number, and the largest finite values.
// Infinities and nan have no JSON number form and travel as words.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertySerializerDoubleTest,
    testing::Values(0.1, -0.0, 0.0, 1.0, -2.5, 1.0 / 3.0, 123456789.125, 1e21, 1e300, -1e-300,
                    std::numeric_limits<double>::denorm_min(), 2.2250738585072009e-308,
                    std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::lowest(), std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()));

// ---- String bytes: valid UTF-8 is written plain, anything else tagged, and both come back unchanged.

struct BytesCase {
    const char* name;
    std::string bytes;
    // True when the text must hold the tagged array, false when it must hold a plain JSON string.
    bool tagged;
};

void PrintTo(const BytesCase& bytesCase, std::ostream* os)
{
    *os << bytesCase.name;
}

// A zero byte is valid UTF-8, so it alone does not call for a tag. F4 8F BF BF is U+10FFFF, the
// last code point, and stays plain, while F4 90 80 80 would be U+110000 and is tagged. C0 80
// spells U+0000 in two bytes where one is enough, and ED A0 80 spells the surrogate U+D800; UTF-8
// allows neither.
const BytesCase kBytes[] = {
    {"Nul", "\0"s, false},
    {"NulsAroundText", "\0a\0"s, false},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", false},
    {"ValidMultibyte", "é€😀", false},
    {"Ff", "\xFF", true},
    {"BadContinuation", "\xC3\x28", true},
    {"Latin1", "caf\xE9", true},
    {"NulAndFf", "\0\xFF\0"s, true},
    {"OverlongNul", "\xC0\x80", true},
    {"OverlongThreeBytes", "\xE0\x80\xAF", true},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", true},
    {"EncodedSurrogate", "\xED\xA0\x80", true},
    {"AboveLargestCodePoint", "\xF4\x90\x80\x80", true},
    {"TruncatedAtEnd", "abc\xE2\x82", true},
    {"LoneContinuation", "\x80", true},
    {"AllBytes", AllBytes(), true},
};

class PropertySerializerBytesTest : public testing::TestWithParam<BytesCase> {
};

TEST_P(PropertySerializerBytesTest, RoundTripExactlyInTheirForm)
{
    const Property tree = Tree("", {Property("value", GetParam().bytes)});
    const std::string text = Write(tree);
    // Both sides are bools, so a tag that should not be there fails just as a missing one does. A
    // plain string cannot imitate the match, because quotes inside it are written with a
    // backslash.
    EXPECT_EQ(text.find("[\"string\",") != std::string::npos, GetParam().tagged) << text;
    EXPECT_EQ(Read(text), tree) << text;
}

INSTANTIATE_TEST_SUITE_P(Strings, PropertySerializerBytesTest, testing::ValuesIn(kBytes), CaseName());

// ---- Texts in both directions: what is written, and how given texts read.

struct TextCase {
    const char* name;
    // In kWritten this is the expected output for the tree; in kRead it is the input and the tree
    // is the expected result.
    std::string text;
    Property tree;
};

void PrintTo(const TextCase& textCase, std::ostream* os)
{
    *os << textCase.name;
}

const TextCase kWritten[] = {
    {"ThemeTitles", R"({"":{"en_US":"Light","ru_RU":"Светлая"}})",
     Tree("", {Property("en_US", "Light"), Property("ru_RU", "Светлая")})},
    {"PlainValues", R"({"s":{"none":null,"on":true,"off":false,"n":-42,"text":"a"}})",
     Tree("s", {Valueless("none"), Property("on", true), Property("off", false), Property("n", -42),
                Property("text", "a")})},
    {"TaggedValues", R"({"t":{"d":["double",0.5],"whole":["double",2],"r":["ratio",30000,1001]}})",
     Tree("t", {Property("d", 0.5), Property("whole", 2.0), Property("r", Ratio{30000, 1001})})},
    {"Escapes", "{\"q\":\"\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001f\x7f/\"}", Property("q", "\"\\\b\f\n\r\t\x01\x1f\x7f/")},
    {"Nul", R"({"z":"a\u0000b"})", Property("z", "a\0b"s)},
    {"SpecialDoubles", R"({"":{"a":["double","nan"],"b":["double","inf"],"c":["double","-inf"]}})",
     Tree("", {Property("a", std::numeric_limits<double>::quiet_NaN()),
               Property("b", std::numeric_limits<double>::infinity()),
               Property("c", -std::numeric_limits<double>::infinity())})},
    {"ByteString", R"({"b":["string","\u00c3(\u0000\u00ff\n"]})", Property("b", "\xC3(\0\xFF\n"s)},
};

class PropertySerializerWriteTest : public testing::TestWithParam<TextCase> {
};

TEST_P(PropertySerializerWriteTest, WritesTheCompactForm)
{
    // Only texts are compared, so nan may appear in the table. The comparison also fixes the
    // member order and the lower-case hex digits of the escapes.
    EXPECT_EQ(Write(GetParam().tree), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, PropertySerializerWriteTest, testing::ValuesIn(kWritten), CaseName());

const TextCase kRead[] = {
    // The examples of PropertySerializer.h, verbatim.
    {"ThemeTitleFile", R"({"": {"en_US": "Light", "ru_RU": "Светлая"}})",
     Tree("", {Property("en_US", "Light"), Property("ru_RU", "Светлая")})},
    {"HotkeyTable", R"({"Hotkeys": {"PlayPause": "Space", "Fullscreen": "Alt+Return;F"}})",
     Tree("Hotkeys", {Property("PlayPause", "Space"), Property("Fullscreen", "Alt+Return;F")})},
    {"TaggedInt64", R"({"x":["int64",5]})", Property("x", 5)},
    {"TaggedBool", R"({"x":["bool",true]})", Property("x", true)},
    {"TaggedDoubleWrittenAsInteger", R"({"x":["double",3]})", Property("x", 3.0)},
    {"TaggedDoubleWithExponent", R"({"x":["double",-2.5E-3]})", Property("x", -2.5e-3)},
    {"UntaggedFraction", R"({"x":1.5})", Property("x", 1.5)},
    {"UntaggedExponent", R"({"x":1e2})", Property("x", 100.0)},
    {"UntaggedSignedExponent", R"({"x":25E+1})", Property("x", 250.0)},
    {"UntaggedDenormal", R"({"x":4.9e-324})", Property("x", std::numeric_limits<double>::denorm_min())},
    {"NegativeZeroInteger", R"({"x":-0})", Property("x", 0)},
    {"Int64Min", R"({"x":-9223372036854775808})", Property("x", kInt64Min)},
    {"Int64Max", R"({"x":9223372036854775807})", Property("x", kInt64Max)},
    {"NegativeRatio", R"({"x":["ratio",-1,-0]})", Property("x", Ratio{-1, 0})},
    {"WhitespaceEverywhere",
     " \r\n\t{ \"a\" :\t{ \"b\" : [ \"ratio\" , 1 , 2 ] ,\n"
     "\"c\" : null ,\"d\":[\"double\" ,\"-inf\" ] } }\n ",
     Tree("a", {Property("b", Ratio{1, 2}), Valueless("c"), Property("d", -std::numeric_limits<double>::infinity())})},
    {"Escapes", R"({"x":"\"\\\/\b\f\n\r\t\u0041\u00e9\u00C9\u20ac\ud83d\ude00\u0000"})",
     Property("x", "\"\\/\b\f\n\r\tAéÉ€😀\0"s)},
    {"EscapedName", R"({"\u0041\u00e9\ud83d\ude00":1})", Property("Aé😀", 1)},
    {"ByteStringEscapedAndRaw", R"({"x":["string","\u00ffÿ\u00c3A\u0000"]})", Property("x", "\xFF\xFF\xC3" "A\0"s)},
    {"EmptyByteString", R"({"x":["string",""]})", Property("x", "")},
    {"DuplicateAndEmptyKeys", R"({"":{"k":1,"k":"two","":3,"":{}}})",
     Tree("", {Property("k", 1), Property("k", "two"), Property("", 3), Property("")})},
    {"ScalarRoot", R"({"answer":42})", Property("answer", 42)},
    {"NullRoot", R"({"":null})", Valueless("")},
};

class PropertySerializerReadTest : public testing::TestWithParam<TextCase> {
};

TEST_P(PropertySerializerReadTest, ReadsTheExpectedTree)
{
    // Read starts from a filled target, so a scalar or null root must replace the old container
    // and its name as well.
    EXPECT_EQ(Read(GetParam().text), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Texts, PropertySerializerReadTest, testing::ValuesIn(kRead), CaseName());

TEST(PropertySerializerTest, BlankTextGivesAnEmptyUnnamedContainer)
{
    for (const char* text : {"", " ", "\t\r\n  \n"}) {
        // PrintToString escapes the tabs and line breaks, which would otherwise be invisible in
        // the trace.
        SCOPED_TRACE(testing::PrintToString(text));
        const Property read = Read(text);
        // Blank text is accepted although it has no root member, unlike an empty object, which
        // kMalformed lists.
        EXPECT_EQ(read, Property(""));
        EXPECT_EQ(read.GetType(), Ordane::ptContainer);
    }
}

TEST(PropertySerializerTest, TheFlagChangesNothing)
{
    // Both children need a tag, so the tagged forms are covered with the flag off too.
    const Property tree = Tree("", {Property("d", 0.5), Property("raw", "\xFF")});
    boost::intrusive_ptr<StringOutput> output(new StringOutput);
    PropertySerializer::Serialize(tree, output, false);
    // Write leaves the flag at its default of true, so equal texts show that false makes no
    // difference.
    EXPECT_EQ(output->Text(), Write(tree));
    Property read;
    PropertySerializer::Deserialize(read, boost::intrusive_ptr<StringInput>(new StringInput(output->Text())), false);
    EXPECT_EQ(read, tree);
}

// ---- Malformed text

struct MalformedCase {
    const char* name;
    std::string text;
};

// Cut to 80 bytes because the nesting rows are huge: NestedText(100000) has 5 bytes to open and 1
// to close each level, 600001 with the number.
void PrintTo(const MalformedCase& malformedCase, std::ostream* os)
{
    *os << malformedCase.name << ' ' << testing::PrintToString(malformedCase.text.substr(0, 80));
}

// Near misses matter most here. 9223372036854775808 is one above the int64 maximum and must be
// refused, not wrapped or turned into a double; 2.0 is refused in a ratio although it is whole;
// NaN is refused because the accepted word is nan. The rows with 100000 levels need the reader to
// stop at a depth limit, since one that recursed for each level could exhaust the stack and end
// the whole test run.
const MalformedCase kMalformed[] = {
    // Document shape
    {"EmptyObject", "{}"},
    {"TwoRootMembers", R"({"a":1,"b":2})"},
    {"TopLevelArray", R"(["int64",1])"},
    {"TopLevelNumber", "5"},
    {"TopLevelString", R"("a")"},
    {"TopLevelNull", "null"},
    {"RootWithoutValue", R"({"a"})"},
    {"TrailingGarbage", R"({"a":1} x)"},
    {"SecondDocument", R"({"a":1}{"a":1})"},
    {"UnterminatedObject", R"({"a":{"b":1})"},
    {"TrailingComma", R"({"a":{"b":1,}})"},
    {"MissingComma", R"({"a":{"b":1 "c":2}})"},
    {"MissingColon", R"({"a" 1})"},
    {"UnquotedName", "{a:1}"},
    {"SingleQuotes", "{'a':1}"},
    {"NulOutsideString", "{\"a\":1}\0"s},
    {"ByteOrderMarkIsNotWhitespace", "\xEF\xBB\xBF{\"a\":1}"},
    // Strings and escapes
    {"UnterminatedString", R"({"a":"abc})"},
    {"EndsAfterBackslash", R"({"a":"abc\)"},
    {"UnknownEscape", R"({"a":"\x"})"},
    {"ShortUnicodeEscape", R"({"a":"\u12"})"},
    {"NonHexUnicodeEscape", R"({"a":"\u12g4"})"},
    {"LoneHighSurrogate", R"({"a":"\ud800"})"},
    {"LoneLowSurrogate", R"({"a":"\udc00"})"},
    {"HighSurrogateThenNonSurrogate", R"({"a":"\ud800\u0041"})"},
    {"HighSurrogateThenHighSurrogate", R"({"a":"\ud800\ud800"})"},
    {"HighSurrogateThenText", R"({"a":"\ud83dx"})"},
    {"RawControlCharacter", "{\"a\":\"a\x01" "b\"}"},
    {"RawNewline", "{\"a\":\"a\nb\"}"},
    {"RawNul", "{\"a\":\"\0\"}"s},
    {"RawControlCharacterInName", "{\"a\tb\":1}"},
    // UTF-8 of the text itself
    {"InvalidUtf8", "{\"a\":\"\xFF\"}"},
    {"OverlongUtf8", "{\"a\":\"\xC0\xAF\"}"},
    {"Utf8EncodedSurrogate", "{\"a\":\"\xED\xA0\x80\"}"},
    {"Utf8AboveLargestCodePoint", "{\"a\":\"\xF4\x90\x80\x80\"}"},
    {"Utf8TruncatedAtEnd", "{\"a\":\"\xE2\x82"},
    {"InvalidUtf8InName", "{\"\xC3\x28\":1}"},
    // Tagged values
    {"UnknownTag", R"({"a":["float",1]})"},
    {"EmptyArray", R"({"a":[]})"},
    {"TagNotAString", R"({"a":[1,2]})"},
    {"PlainArray", R"({"a":["x","y"]})"},
    {"Int64WithoutValue", R"({"a":["int64"]})"},
    {"Int64TwoValues", R"({"a":["int64",1,2]})"},
    {"Int64Fraction", R"({"a":["int64",1.5]})"},
    {"Int64AsString", R"({"a":["int64","1"]})"},
    {"RatioOneValue", R"({"a":["ratio",1]})"},
    {"RatioThreeValues", R"({"a":["ratio",1,2,3]})"},
    {"RatioFraction", R"({"a":["ratio",1,2.0]})"},
    {"BoolAsNumber", R"({"a":["bool",1]})"},
    {"StringAsNumber", R"({"a":["string",5]})"},
    {"ByteStringEscapedWideCharacter", R"({"a":["string","\u0100"]})"},
    {"ByteStringRawWideCharacter", R"({"a":["string","€"]})"},
    {"DoubleUnknownWord", R"({"a":["double","NaN"]})"},
    {"DoubleAsBool", R"({"a":["double",true]})"},
    {"DoubleWithoutValue", R"({"a":["double"]})"},
    {"NestedTag", R"({"a":["double",["double",1]]})"},
    {"UnclosedTag", R"({"a":["int64",1)"},
    {"ArrayInNamePosition", R"({"a":{"b":1,["int64",1]}})"},
    // Numbers
    {"LeadingZero", R"({"a":01})"},
    {"NegativeLeadingZero", R"({"a":-01})"},
    {"LeadingPlus", R"({"a":+1})"},
    {"BareFraction", R"({"a":.5})"},
    {"TrailingDot", R"({"a":1.})"},
    {"EmptyExponent", R"({"a":1e})"},
    {"ExponentSignOnly", R"({"a":1e+})"},
    {"LoneMinus", R"({"a":-})"},
    {"Hexadecimal", R"({"a":0x10})"},
    {"Int64Overflow", R"({"a":9223372036854775808})"},
    {"Int64Underflow", R"({"a":-9223372036854775809})"},
    {"TaggedInt64Overflow", R"({"a":["int64",99999999999999999999]})"},
    {"RatioOverflow", R"({"a":["ratio",1,9223372036854775808]})"},
    {"DoubleOverflow", R"({"a":1e400})"},
    {"InfinityWord", R"({"a":Infinity})"},
    // Literals
    {"TruncatedTrue", R"({"a":tru})"},
    {"CapitalTrue", R"({"a":True})"},
    {"TruncatedNull", R"({"a":nul})"},
    {"LongerNull", R"({"a":nulll})"},
    {"EndAfterColon", R"({"a":)"},
    // Nesting
    {"TooDeep", NestedText(300)},
    {"HostileDepth", NestedText(100000)},
    {"HostileArrayDepth", "{\"a\":" + std::string(100000, '[')},
};

class PropertySerializerMalformedTest : public testing::TestWithParam<MalformedCase> {
};

TEST_P(PropertySerializerMalformedTest, ThrowsAndLeavesTheTargetUntouched)
{
    Property target = Prefilled();
    try {
        PropertySerializer::Deserialize(target, boost::intrusive_ptr<StringInput>(new StringInput(GetParam().text)));
        // Records the failure without leaving the test, so the check of the target below still
        // runs.
        ADD_FAILURE() << "read as " << testing::PrintToString(target);
    } catch (const IOException& e) {
        const std::string message = e.what();
        // The message must open with this fixed text, and the next check requires it to give the
        // position of the error.
        EXPECT_EQ(message.rfind("Malformed property text: ", 0), 0u) << message;
        EXPECT_NE(message.find(" at offset ["), std::string::npos) << message;
    }
    // Some texts fail late: {"a":1} x is wrong only after a complete root member. The reader must
    // therefore not touch the target until the whole text has been accepted.
    EXPECT_EQ(target, Prefilled());
}

INSTANTIATE_TEST_SUITE_P(Texts, PropertySerializerMalformedTest, testing::ValuesIn(kMalformed), CaseName());

// ---- Names that are not UTF-8 cannot be written.

const TreeCase kBadNames[] = {
    {"Root", Property("\xFF", 1)},
    {"Child", Tree("", {Property("ok", 1), Property("\xC3\x28", 2)})},
    {"Grandchild", Tree("", {Tree("a", {Valueless("\xED\xA0\x80")})})},
    {"TruncatedEnd", Tree("", {Property("ab\xE2\x82", "value")})},
    {"Overlong", Property("\xC0\xAF")},
};

class PropertySerializerBadNameTest : public testing::TestWithParam<TreeCase> {
};

// The bad name may sit at the root or deeper. In the Child row a good sibling comes first, so a
// writer that sent its text out piece by piece would already have written something when it met
// the bad name.
TEST_P(PropertySerializerBadNameTest, ThrowsWithoutWriting)
{
    boost::intrusive_ptr<StringOutput> output(new StringOutput);
    try {
        PropertySerializer::Serialize(GetParam().tree, output);
        ADD_FAILURE() << "wrote " << output->Text();
    } catch (const IOException& e) {
        EXPECT_NE(std::string(e.what()).find("not valid UTF-8"), std::string::npos) << e.what();
    }
    // Counts calls rather than bytes, so even an empty write would fail.
    EXPECT_EQ(output->Writes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, PropertySerializerBadNameTest, testing::ValuesIn(kBadNames), CaseName());

} // namespace

// ---- A tree the reader would refuse is never written: it would be lost on the next read.

TEST(PropertySerializerDepthTest, WritesOnlyWhatItCanReadBack)
{
    // Pins the limit only loosely: 200 levels must be written and 300 refused, while 255 to 257
    // may go either way as long as whatever is written can be read back.
    for (int levels : {200, 255, 256, 257, 300}) {
        SCOPED_TRACE(levels);
        const Property tree = NestedTree(levels);
        boost::intrusive_ptr<StringOutput> output(new StringOutput);
        try {
            PropertySerializer::Serialize(tree, output);
        } catch (const IOException& e) {
            // A refusal at 200 levels fails here, because the writer would then reject trees that
            // must be allowed.
            EXPECT_GE(levels, 250) << e.what();
            EXPECT_TRUE(output->Text().empty());
            // Nothing was written, so there is no text to read back for this depth.
            continue;
        }
        EXPECT_LT(levels, 300) << "a tree this deep must be refused";
        Property read;
        PropertySerializer::Deserialize(read, boost::intrusive_ptr<StringInput>(new StringInput(output->Text())));
        // Reached only when the writer accepted the tree. An exception from the reader just above
        // would also fail the test, as it means that the two limits differ.
        EXPECT_EQ(read, tree);
    }
}
