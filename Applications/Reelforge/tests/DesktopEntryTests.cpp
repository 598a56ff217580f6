// The desktop entry as written in Resources/desktop: the file manager offers the program for every file the open
// dialogs offer, and the menus name it in every interface language.

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <QStringList>

#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"

namespace {

// The keys and values of the entry's [Desktop Entry] group.
std::map<std::string, std::string> ReadDesktopEntry()
{
    std::map<std::string, std::string> keys;
    std::ifstream file(REELFORGE_DESKTOP_ENTRY);
    EXPECT_TRUE(file) << REELFORGE_DESKTOP_ENTRY;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(file, line)) {
        const std::string::size_type equals = line.find('=');
        if (!line.empty() && line[0] != '#' && equals != std::string::npos) {
            EXPECT_TRUE(keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second) << line;
        }
    }
    return keys;
}

std::set<QString> MimeTypesOfEntry()
{
    const QStringList listed =
        QString::fromStdString(ReadDesktopEntry()["MimeType"]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return {listed.begin(), listed.end()};
}

TEST(DesktopEntry, OffersTheProgramForEveryExtensionOfTheOpenDialogs)
{
    const std::set<QString> listed = MimeTypesOfEntry();
    const QMimeDatabase database;
    for (const std::string& group : {Ordane::Conf::IFormatFile::GROUP_ALL_VIDEO,
                                     Ordane::Conf::IFormatFile::GROUP_ALL_AUDIO}) {
        for (const std::string& extension : Ordane::Conf::GetSupportedFormatExtensions(group)) {
            SCOPED_TRACE(group + ": " + extension);
            QStringList names;
            for (const QMimeType& type : database.mimeTypesForFileName(QString::fromStdString("file." + extension)))
                names << type.name() << type.aliases();
            // A few (m2v, wtv, caf) have no type by name: the file manager types those files by their content.
            if (names.isEmpty())
                continue;
            bool offered = false;
            for (const QString& name : names)
                offered = offered || listed.count(name) > 0;
            EXPECT_TRUE(offered) << "none of [" << names.join(QLatin1Char(' ')).toStdString() << "] is listed";
        }
    }
    // A misspelt type would offer the program for nothing.
    for (const QString& name : listed)
        EXPECT_TRUE(database.mimeTypeForName(name).isValid()) << name.toStdString();
}

TEST(DesktopEntry, NamesTheProgramInEveryInterfaceLanguage)
{
    std::map<std::string, std::string> keys = ReadDesktopEntry();
    for (const char* key : {"GenericName", "Comment"}) {
        const std::string english = keys[key];
        EXPECT_FALSE(english.empty()) << key;
        for (const char* locale : Ordane::Testing::kReelforgeLocales) {
            SCOPED_TRACE(std::string(key) + " " + locale);
            if (Ordane::Testing::IsEnglish(locale))
                continue;
            // The desktop looks for the locale's own key (pt_BR), then its language's (de).
            const std::string own = std::string(key) + "[" + locale + "]";
            const std::string ofLanguage = std::string(key) + "[" + std::string(locale, 2) + "]";
            const std::string translated = keys.count(own) ? keys[own] : keys[ofLanguage];
            EXPECT_FALSE(translated.empty());
            EXPECT_NE(translated, english);
        }
    }
}

} // namespace
