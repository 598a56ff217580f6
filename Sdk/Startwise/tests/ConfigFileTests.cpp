/*
 * Tests ConfigFile through real files: a test writes text into a temporary directory, loads it
 * with Create, and compares the look-ups and the logged warnings with what it expects. WarningLog
 * captures those warnings, so the point at which a test constructs it decides whether it sees the
 * messages of parsing or only those of the look-ups. Further tests cover paths that must be
 * refused with an exception. The last one loads the customization files from the source tree and
 * checks their contents, so editing those files can make it fail.
 */
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Sdk/Startwise/ConfigFile.h"
#include "Sdk/Startwise/ConfigFileException.h"
#include "tests/support/TestEnvironment.h"

using namespace std::string_literals;
using Ordane::Gui::ConfigFile;
using Ordane::Gui::IConfigFile;

namespace {

// Collects what is logged at WARNING or above while it lives.
class WarningLog : public google::LogSink {
public:
    // Registration hands glog a bare pointer, so the destructor must withdraw it. The vector is
    // built before this body runs and destroyed after the destructor's body, so it exists for as
    // long as messages can arrive.
    WarningLog() { google::AddLogSink(this); }
    ~WarningLog() override { google::RemoveLogSink(this); }

    using google::LogSink::send;
    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, std::size_t length) override
    {
        // The text is taken by its length, since glog does not promise a closing NUL.
        if (severity >= google::GLOG_WARNING)
            m_messages.emplace_back(message, length);
    }

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

std::string WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/" + name;
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the caller opens it. Truncation lets cases reuse one file name.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

std::string StringValue(const IConfigFile& file, const std::string& key)
{
    // The marker tells an absent key from one with an empty value, relying on GetValue to leave it
    // alone when it fails.
    std::string value = "<absent>";
    file.GetValue(key, value);
    return value;
}

// The text is a std::string so that it can hold a NUL; warnedLines lists line numbers from 1, in
// the order of the warnings.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> entries; // in file order
    std::vector<int> warnedLines;
};

} // namespace

TEST(ConfigFileTest, ParsesLinesAsDocumented)
{
    // The byte-order mark is a literal of its own because the "A" after it would be read as one
    // more hex digit. The s suffix on the invalid bytes keeps the text beyond the embedded NUL,
    // which a plain literal would lose on conversion.
    const ParseCase cases[] = {
        {"comments and blank lines", "# comment\n\n \t \n  # indented comment=1\nA=1\n", {{"A", "1"}}, {}},
        {"blanks around key and value", "  KEY \t=  two  words \t\n", {{"KEY", "two  words"}}, {}},
        {"value split at the first equals sign", "URL=https://host/?a=b&c=d#top\n",
         {{"URL", "https://host/?a=b&c=d#top"}}, {}},
        {"empty value", "EMPTY=\nBLANK=   \n", {{"EMPTY", ""}, {"BLANK", ""}}, {}},
        {"carriage returns and no final newline", "A=1\r\nB=2\r\nC=3", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, {}},
        {"byte-order mark", "\xEF\xBB\xBF" "A=1\n", {{"A", "1"}}, {}},
        {"non-ASCII values", "TITLE_RU_RU=Конвертер видео\nJA=動画変換 🎬\n",
         {{"TITLE_RU_RU", "Конвертер видео"}, {"JA", "動画変換 🎬"}}, {}},
        {"quotes are part of the value", "Q=\"quoted\"\n", {{"Q", "\"quoted\""}}, {}},
        {"a repeated key keeps its place and takes the last value", "A=1\nB=2\nA=3\n", {{"A", "3"}, {"B", "2"}},
         {3}},
        {"malformed lines are skipped",
         "no equals sign\n=value\nBAD KEY=1\nK\xC3\x89Y=1\nDASH-KEY=1\nGOOD=1\n",
         {{"GOOD", "1"}}, {1, 2, 3, 4, 5}},
        {"bytes that are not UTF-8",
         "LATIN1=caf\xE9\nTRUNCATED=\xC3\nOVERLONG=\xC0\xAF\nSURROGATE=\xED\xA0\x80\n"
         "TOO_HIGH=\xF4\x90\x80\x80\nNUL=a\0b\nOK=\xF4\x8F\xBF\xBF\n"s,
         {{"OK", "\xF4\x8F\xBF\xBF"}}, {1, 2, 3, 4, 5, 6}},
        {"empty file", "", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile("case.ini", c.text);
        // Constructed before Create, because these warnings are logged while the file is parsed.
        WarningLog log;
        const boost::intrusive_ptr<IConfigFile> file = ConfigFile::Create(path);

        std::vector<std::string> keys;
        for (const auto& entry : c.entries) {
            keys.push_back(entry.first);
            EXPECT_EQ(StringValue(*file, entry.first), entry.second) << entry.first;
        }
        // Comparing the full list also catches a surplus key, which the look-ups above would miss,
        // and a wrong order.
        EXPECT_EQ(file->GetKeys(), keys);

        // An ASSERT, since the loop below indexes the messages by the expected count; a mismatch
        // ends the test, later cases included.
        ASSERT_EQ(log.Messages().size(), c.warnedLines.size());
        for (std::size_t i = 0; i < c.warnedLines.size(); ++i) {
            const std::string& message = log.Messages()[i];
            EXPECT_NE(message.find("[" + path + "]"), std::string::npos) << message;
            EXPECT_NE(message.find("line [" + std::to_string(c.warnedLines[i]) + "]"), std::string::npos) << message;
        }
    }
}

TEST(ConfigFileTest, TypedValuesConvertOnlyFromTheirOwnForm)
{
    // intValue and boolValue count only where the flag before them is true.
    struct TypedCase {
        const char* text;
        bool isInt;
        int intValue;
        bool isBool;
        bool boolValue;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
    // even before the minus sign is applied.
    const TypedCase cases[] = {
        {"42", true, 42, false, false},
        {"-7", true, -7, false, false},
        {"007", true, 7, false, false},
        {"2147483647", true, 2147483647, false, false},
        {"-2147483648", true, -2147483647 - 1, false, false},
        {"1", true, 1, true, true},
        {"0", true, 0, true, false},
        {"true", false, 0, true, true},
        {"TRUE", false, 0, true, true},
        {"False", false, 0, true, false},
        {"2147483648", false, 0, false, false},
        {"+5", false, 0, false, false},
        {"4.2", false, 0, false, false},
        {"12abc", false, 0, false, false},
        {"0x10", false, 0, false, false},
        {"1 2", false, 0, false, false},
        {"", false, 0, false, false},
        {"yes", false, 0, false, false},
        {"on", false, 0, false, false},
        {"truely", false, 0, false, false},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string("value [") + c.text + "]");
        const std::string path = WriteFile("typed.ini", std::string("V=") + c.text);
        const boost::intrusive_ptr<IConfigFile> file = ConfigFile::Create(path);
        // Starts after Create, so only warnings from the look-ups are counted.
        WarningLog log;

        // No row has the value 12345, so finding it afterwards shows that a refused look-up wrote
        // nothing.
        int number = 12345;
        EXPECT_EQ(file->GetValue("V", number), c.isInt);
        EXPECT_EQ(number, c.isInt ? c.intValue : 12345);

        // Both starting values are tried, because a refused look-up that wrongly wrote false would
        // go unnoticed if the flag were already false.
        for (const bool sentinel : {false, true}) {
            bool flag = sentinel;
            EXPECT_EQ(file->GetValue("V", flag), c.isBool);
            EXPECT_EQ(flag, c.isBool ? c.boolValue : sentinel);
        }

        std::string text = "untouched";
        EXPECT_TRUE(file->GetValue("V", text));
        EXPECT_EQ(text, c.text);

        // One warning per look-up that found the key in a form it could not convert.
        const std::size_t refused = (c.isInt ? 0 : 1) + (c.isBool ? 0 : 2);
        // The boolean look-up ran twice, hence the 2: "yes" gives 1 + 2 = 3 warnings, "42" gives 0
        // + 2 = 2 and "1" gives none.
        EXPECT_EQ(log.Messages().size(), refused);
        for (const std::string& message : log.Messages())
            EXPECT_NE(message.find("[V] in the configuration file [" + path + "]"), std::string::npos) << message;
    }
}

TEST(ConfigFileTest, AnAbsentKeyLeavesEveryOutputUntouched)
{
    const boost::intrusive_ptr<IConfigFile> file = ConfigFile::Create(WriteFile("absent.ini", "a=1\nA_=1\n"));
    WarningLog log;
    int number = 5;
    bool flag = true;
    std::string text = "kept";
    // The file holds "a" and "A_", so these near misses show that a look-up minds letter case,
    // takes no prefix for a match and does not trim the key it is given.
    for (const std::string key : {"A", "", "a=1", " a"}) {
        SCOPED_TRACE("[" + key + "]");
        EXPECT_FALSE(file->GetValue(key, number));
        EXPECT_FALSE(file->GetValue(key, flag));
        EXPECT_FALSE(file->GetValue(key, text));
    }
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "kept");
    // An absent key is silent, unlike a value of the wrong type.
    EXPECT_TRUE(log.Messages().empty());
}

TEST(ConfigFileTest, WhatCannotBeReadThrowsConfigFileExceptionNamingThePath)
{
    const std::string home = Ordane::Testing::TemporaryDirectory();
    const std::string regular = WriteFile("regular.ini", "A=1\n");
    const std::string fifo = home + "/fifo.ini";
    // Mode 0600 lets the owner open the FIFO, so its refusal comes from the file type and not from
    // permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    // A FIFO with no writer must be refused, not waited on.
    const std::string paths[] = {home + "/missing.ini", home, regular + "/below-a-file.ini", fifo, ""};
    // The directory and the FIFO open and then fail the regular-file check; the other three
    // already fail in open.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            ConfigFile::Create(path);
            FAIL() << "opened";
        } catch (const Ordane::Conf::ConfigFileException& e) {
            // For the empty path this looks for "[]", so the brackets must appear even with
            // nothing between them.
            EXPECT_NE(std::string(e.what()).find("[" + path + "]"), std::string::npos) << e.what();
        }
    }
}

TEST(ConfigFileTest, AnUnreadableFileThrowsConfigFileException)
{
    // Root may read a file whatever its mode, so the chmod below would not make Create fail.
    REELFORGE_SKIP_IF_ROOT();
    const std::string path = WriteFile("locked.ini", "A=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_THROW(ConfigFile::Create(path), Ordane::Conf::ConfigFileException);
}

TEST(ShippedCustomizationTest, LoadsWithoutAWarningAndHoldsEveryKeyTheProgramReads)
{
    const std::string folder = REELFORGE_CUSTOMIZATION_SOURCE_DIR;
    WarningLog log;
    // Asked in this order, as the customization manager does.
    const boost::intrusive_ptr<IConfigFile> files[] = {ConfigFile::Create(folder + "/Reelforge.ini"),
                                                       ConfigFile::Create(folder + "/settings.ini")};
    // front() is evaluated only when the check fails, and then the list has at least one message.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();

    // The first file that holds the key wins. A key in neither file records a failure and gives an
    // empty text, so the remaining checks still run.
    const auto value = [&files](const std::string& key) {
        for (const auto& file : files) {
            std::string text;
            if (file->GetValue(key, text))
                return text;
        }
        ADD_FAILURE() << "no key [" << key << "]";
        return std::string();
    };
    const char* keys[] = {"PRODUCT_NAME",          "ORGANIZATION_NAME",     "APP_SETTINGS_NAME",
                          "PRODUCT_SETTINGS_NAME", "PRODUCT_IDENTIFIER",    "PRODUCT_VERSION_MAJOR",
                          "PRODUCT_VERSION_MINOR", "APP_TITLE",             "SUPPORT_MAIL",
                          "PARTNER",               "URL_ON_FIRST_START",    "REGISTER_EMAIL_ON_FIRST_START"};
    // Only presence is checked here; an empty value passes.
    for (const char* key : keys)
        value(key);

    EXPECT_EQ(value("PRODUCT_NAME"), "Reelforge");
    EXPECT_EQ(value("ORGANIZATION_NAME"), "Ordane");
    EXPECT_EQ(value("PRODUCT_VERSION_MAJOR") + "." + value("PRODUCT_VERSION_MINOR"), REELFORGE_PROJECT_VERSION);
    // Plain file names, so that QSettings puts the user's settings directly into ~/.config/Ordane/.
    for (const char* key : {"APP_SETTINGS_NAME", "PRODUCT_SETTINGS_NAME"}) {
        const std::string name = value(key);
        // Needs its own check, because the character search below finds nothing wrong with an
        // empty name.
        EXPECT_FALSE(name.empty()) << key;
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos)
            << key << " [" << name << "]";
    }
    // No address, no mailing list, no thank-you page and no link target exist.
    EXPECT_EQ(value("SUPPORT_MAIL"), "");
    // Starts as true, so the final check passes only if a false was really read. The second file
    // is asked only when the first gives no boolean.
    bool signUp = true;
    EXPECT_TRUE(files[0]->GetValue("REGISTER_EMAIL_ON_FIRST_START", signUp) ||
                files[1]->GetValue("REGISTER_EMAIL_ON_FIRST_START", signUp));
    EXPECT_FALSE(signUp);
    EXPECT_NE(value("URL_ON_FIRST_START"), "thankyou");
    for (const auto& file : files) {
        for (const std::string& key : file->GetKeys()) {
            // With position 0, rfind matches only at the start of the key, so this says that a key
            // beginning with "URL_" must be URL_ON_FIRST_START.
            EXPECT_TRUE(key.rfind("URL_", 0) != 0 || key == "URL_ON_FIRST_START") << "link template [" << key << "]";
            // Two blanks in a rule give an empty object name, which matches every unnamed object of the window.
            if (key.find("CONTROL") != std::string::npos) {
                const std::string names = value(key);
                EXPECT_FALSE(names.empty()) << key;
                EXPECT_EQ(names.find("  "), std::string::npos) << key;
            }
        }
    }
}
