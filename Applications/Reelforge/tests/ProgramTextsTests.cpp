// What the README, the man page and the metainfo tell a user agrees with what the window offers. The package's
// description is checked on the built package (DebianPackage).

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

namespace {

// The file's text with roff's escaped dashes as dashes and every run of white space as one space, so that a
// sentence reads the same however its lines are broken.
std::string FlowingText(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    QString flowing = QString::fromStdString(text.str());
    flowing.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    flowing.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return flowing.toStdString();
}

struct Text {
    const char* name;
    const char* path;
};

const Text kTexts[] = {
    {"README", REELFORGE_SOURCE_DIR "/README.md"},
    {"man page", REELFORGE_DESKTOP_DIR "/Reelforge.1"},
    {"metainfo", REELFORGE_DESKTOP_DIR "/" REELFORGE_APP_ID ".metainfo.xml"},
};

TEST(ProgramTexts, SayThePreviewShowsEachItemAsItWillBeConverted)
{
    for (const Text& text : kTexts) {
        SCOPED_TRACE(text.name);
        const std::string flowing = FlowingText(text.path);
        EXPECT_NE(flowing.find("previews each item as it will be converted, with its effects."), std::string::npos);
        // Both control panels hide their view buttons.
        EXPECT_EQ(flowing.find("the input or the expected output"), std::string::npos);
    }
    EXPECT_NE(FlowingText(kTexts[0].path).find("the source view cannot be chosen from the window."), std::string::npos);
}

TEST(ProgramTexts, TheManPageTellsTheSettingsFileWayToRecordStatistics)
{
    const std::string manPage = FlowingText(kTexts[1].path);
    const std::string::size_type section = manPage.find(".SH STATISTICS");
    ASSERT_NE(section, std::string::npos);
    const std::string statistics = manPage.substr(section, manPage.find(".SH", section + 1) - section);
    // The preferences do not offer it.
    EXPECT_EQ(statistics.find("check box"), std::string::npos) << statistics;
    for (const char* part : {"sendStatistics=true", "[General]", "~/.config/Ordane/Reelforge.conf", "next start"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(statistics.find(part), std::string::npos) << statistics;
    }
}

TEST(ProgramTexts, TheManPageListsTheNoDisplayStatusAndTakesEveryArgumentAsAFile)
{
    const std::string manPage = FlowingText(kTexts[1].path);
    const std::string::size_type status = manPage.find(".SH EXIT STATUS");
    ASSERT_NE(status, std::string::npos);
    EXPECT_NE(manPage.find(".B 1 no display could be opened", status), std::string::npos);
    EXPECT_NE(manPage.find("every argument is a .I file to add"), std::string::npos);
}

} // namespace
