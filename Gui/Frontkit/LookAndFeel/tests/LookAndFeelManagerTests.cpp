/*
 * Runs the manager on resource folders written to disk for each test and reads the results where a
 * program would: translations from the application, theme files from ":/" paths, messages from the
 * log. Folders and titles are put in place before the manager is constructed, because the
 * constructor looks for them; SetLocale and SetTheme then do the switching. Translators,
 * registered resources, the pixmap cache, Qt's default locale and the engine's locale belong to
 * the whole process, so the tests share them.
 */
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/LookAndFeel/tests/ResourcesFolder.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::ResourcesFolder;

namespace {

const char kContext[] = "LookAndFeelFixture";
// The sheets must match those in the theme files byte for byte. The accented letters take two
// bytes each in UTF-8 and would come out changed if the text were decoded as Latin-1.
const std::string kOneAlpha = "/* Thème Ünïcödé */\nQLabel { color: #102030; }\n";
const std::string kOneBeta = "QPushButton { color: #405060; }\n";
// Two has no Beta counterpart: that file holds notes.txt and no style sheet.
const std::string kTwoAlpha = "QLabel { color: #708090; }\n";

QString Translate(const char* text)
{
    // Qt asks the translator installed last first and returns the source text when none knows it,
    // so getting Hello back means that no catalogue answered.
    return QCoreApplication::translate(kContext, text);
}

std::list<std::string> Sorted(std::list<std::string> ids)
{
    // The manager's lists come in listing order, which tests must not depend on. Capitals sort
    // first: kept comes after One and Two.
    ids.sort();
    return ids;
}

std::string ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Counts the language-change events that the application receives: Qt sends one for every catalogue installed
// or removed.
class LanguageChangeCounter : public QObject {
public:
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int Take()
    {
        const int count = m_count;
        m_count = 0;
        return count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Widgets get language-change events of their own; counting them would make the totals
        // depend on the widgets alive, such as the label in the switching test.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// A widget that retranslates its text on the language-change event, as the program's forms do.
class RetranslatedLabel : public QLabel {
public:
    RetranslatedLabel() { setText(Translate("Hello")); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setText(Translate("Hello"));
        QLabel::changeEvent(event);
    }
};

TEST(LookAndFeelManagerTests, FindsLocalesAndThemesByTheBaseNamesOfTheirFolders)
{
    ResourcesFolder resources;
    // The id ends at the first dot: pt.BR gives pt and Two.v2 gives Two. The folder .hidden is
    // left out, as is the file readme.txt written below.
    for (const char* folder : {"locales/de_DE", "locales/en_US", "locales/pt.BR", "locales/.hidden", "themes/One",
                               "themes/Two.v2"})
        resources.AddFolder(folder);
    resources.Write("locales/readme.txt", "not a locale");

    const LookAndFeelManager manager(resources.Base(), {});
    EXPECT_EQ(std::list<std::string>({"de_DE", "en_US", "pt"}), Sorted(manager.GetLocales()));
    EXPECT_EQ(std::list<std::string>({"One", "Two"}), Sorted(manager.GetThemes()));
    EXPECT_EQ("", manager.GetCurrentLocale());
    EXPECT_EQ("", manager.GetCurrentTheme());

    std::list<std::string> ids = {"kept"};
    Ordane::Gui::EnumDirectories(Ordane::Gui::QStringToUtf8(resources.Path("themes")), ids);
    EXPECT_EQ(std::list<std::string>({"One", "Two", "kept"}), Sorted(ids)) << "the list is appended to";
}

TEST(LookAndFeelManagerTests, MissingResourcesFolderGivesNoLocalesAndNoThemes)
{
    ResourcesFolder resources;
    LookAndFeelManager manager(resources.Base() + "/missing", {"Alpha"});
    EXPECT_TRUE(manager.GetLocales().empty());
    EXPECT_TRUE(manager.GetThemes().empty());
    manager.SetLocale("de_DE");
    EXPECT_EQ(LookAndFeelManager::English, manager.GetCurrentLocale());
}

// One row of the resolution test: systemLocale becomes Qt's default, folders are the locales on
// disk, and expected has to hold for the manager and the engine alike.
struct ResolutionCase {
    const char* name;
    const char* systemLocale;
    std::string requested;
    std::vector<QString> folders;
    std::string expected;
};

TEST(LookAndFeelManagerTests, ResolvesTheLocaleAndTellsTheEngine)
{
    // The system language counts only for "unknown": with de_DE as the system's, a requested fr_FR
    // without a folder still ends at en_US. The last three rows have no en_US folder and expect it
    // all the same. The last one shows that a path is no id, even if it leads to an existing
    // folder.
    const ResolutionCase cases[] = {
        {"system pt with a pt_BR folder", "pt", "unknown", {"pt_BR", "en_US"}, "pt_BR"},
        {"system pt without a pt_BR folder", "pt", "unknown", {"en_US"}, "en_US"},
        {"system de-DE", "de_DE", "unknown", {"de_DE", "en_US"}, "de_DE"},
        {"system language without a territory", "de", "unknown", {"de_DE", "en_US"}, "de_DE"},
        {"system language not shipped", "ja_JP", "unknown", {"de_DE", "en_US"}, "en_US"},
        {"an offered locale", "de_DE", "pt_BR", {"pt_BR", "de_DE"}, "pt_BR"},
        {"a locale without a folder", "de_DE", "fr_FR", {"de_DE"}, "en_US"},
        {"an empty locale", "de_DE", "", {"de_DE"}, "en_US"},
        {"a path instead of an id", "de_DE", "../locales/de_DE", {"de_DE"}, "en_US"},
    };
    for (const ResolutionCase& resolution : cases) {
        SCOPED_TRACE(resolution.name);
        ResourcesFolder resources;
        for (const QString& folder : resolution.folders)
            resources.AddFolder("locales/" + folder);
        QLocale::setDefault(QLocale(resolution.systemLocale));
        // No row expects tr_TR, so a match below cannot be a value left by the row before.
        Ordane::Core::GetLocalizationManager().SetLocale("tr_TR");

        LookAndFeelManager manager(resources.Base(), {});
        manager.SetLocale(resolution.requested);
        EXPECT_EQ(resolution.expected, manager.GetCurrentLocale());
        EXPECT_EQ(resolution.expected, Ordane::Core::GetLocalizationManager().GetLocale());
    }
}

TEST(LookAndFeelManagerTests, UnknownLocaleFallsBackToEnglishWithOneWarningPerMissingCatalogue)
{
    ResourcesFolder resources;
    // German is on disk but is not chosen as a substitute; the warnings name en_US files, since
    // the fallback is settled before the file names are built.
    resources.AddCatalogue("de_DE", "Alpha");
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    LanguageChangeCounter events;
    LogRecorder warnings(google::GLOG_WARNING);

    manager.SetLocale("xx_XX");

    EXPECT_EQ("en_US", manager.GetCurrentLocale());
    EXPECT_EQ("en_US", Ordane::Core::GetLocalizationManager().GetLocale());
    const std::string folder = resources.Base() + "/resources/locales/en_US/";
    EXPECT_EQ(std::vector<std::string>({"The translation file [" + folder + "Alpha_en_US.qm] doesn't exist!",
                                        "The translation file [" + folder + "Beta_en_US.qm] doesn't exist!"}),
              warnings.Messages());
    EXPECT_EQ(0, events.Take()) << "no catalogue installed";
    EXPECT_EQ("Hello", Translate("Hello"));
}

TEST(LookAndFeelManagerTests, SwitchingLocaleReplacesTheCatalogues)
{
    ResourcesFolder resources;
    resources.AddCatalogue("de_DE", "Alpha");
    resources.AddCatalogue("de_DE", "Beta");
    resources.AddCatalogue("en_US", "Alpha");
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    LanguageChangeCounter events;
    // The label has no parent and is thus a top-level widget, to which the application posts the
    // language change.
    RetranslatedLabel label;

    manager.SetLocale("de_DE");
    EXPECT_EQ(2, events.Take()) << "one catalogue per component installed";
    EXPECT_EQ("Hallo von Beta", Translate("Hello")) << "the last component's catalogue wins";
    EXPECT_EQ("Nur in Alpha", Translate("Only in Alpha"));
    // No event loop runs here, so the posted event has to be delivered by hand before the text can
    // change.
    QCoreApplication::sendPostedEvents(&label, QEvent::LanguageChange);
    EXPECT_EQ("Hallo von Beta", label.text()) << "widgets receive the language change";

    manager.SetLocale("de_DE");
    EXPECT_EQ(4, events.Take()) << "the same two catalogues removed and installed again";
    EXPECT_EQ("Hallo von Beta", Translate("Hello"));

    manager.SetLocale("en_US");
    EXPECT_EQ(3, events.Take()) << "two catalogues removed, one installed";
    EXPECT_EQ("Hello from Alpha", Translate("Hello"));
    EXPECT_EQ("Only in Alpha", Translate("Only in Alpha")) << "no German catalogue is left";
    QCoreApplication::sendPostedEvents(&label, QEvent::LanguageChange);
    EXPECT_EQ("Hello from Alpha", label.text());
}

TEST(LookAndFeelManagerTests, WithoutComponentsEveryComponentCatalogueOfTheLocaleIsInstalled)
{
    ResourcesFolder resources;
    resources.AddCatalogue("de_DE", "Alpha");
    resources.AddCatalogue("de_DE", "Beta");
    // This file ends in _de_DE.qm like the others, so a match on the ending alone would install it
    // and raise the count to three.
    resources.AddCatalogue("de_DE", "Domain", "core.domain_de_DE.qm");
    LookAndFeelManager manager(resources.Base(), {});
    LanguageChangeCounter events;

    manager.SetLocale("de_DE");

    EXPECT_EQ(2, events.Take()) << "the engine's message-domain catalogue is not a component's";
    EXPECT_NE("Hallo aus einer Nachrichtendomäne", Translate("Hello").toStdString());
    EXPECT_EQ("Nur in Alpha", Translate("Only in Alpha"));
}

TEST(LookAndFeelManagerTests, CatalogueThatDoesNotLoadIsDroppedSilently)
{
    ResourcesFolder resources;
    resources.AddFolder("locales/de_DE");
    // The file exists, so nothing is reported as missing; it fails while loading, and just Beta's
    // installation sends an event.
    resources.Write("locales/de_DE/Alpha_de_DE.qm", "not a catalogue");
    resources.AddCatalogue("de_DE", "Beta");
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    LanguageChangeCounter events;
    LogRecorder warnings(google::GLOG_WARNING);

    manager.SetLocale("de_DE");

    EXPECT_EQ(1, events.Take());
    EXPECT_TRUE(warnings.Messages().empty());
    EXPECT_EQ("Hallo von Beta", Translate("Hello"));
    EXPECT_EQ("Only in Alpha", Translate("Only in Alpha"));
}

TEST(LookAndFeelManagerTests, SwitchingThemeReplacesItsResourcesAndStyleSheet)
{
    ResourcesFolder resources;
    for (const char* component : {"Alpha", "Beta"}) {
        resources.AddThemeFile("One", component);
        resources.AddThemeFile("Two", component);
    }
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    EXPECT_EQ("", manager.GetUnitedStylesheet());

    // The second pass sets the theme that is current already, which must leave one copy of each
    // sheet.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        manager.SetTheme("One");
        EXPECT_EQ(kOneAlpha + "\n" + kOneBeta + "\n", manager.GetUnitedStylesheet()) << "UTF-8 kept, never doubled";
        EXPECT_EQ(kOneAlpha, ReadResource(":/Alpha/style.qss"));
        EXPECT_EQ("One", manager.GetCurrentTheme());
    }

    // The key has no link to a theme file: the whole cache has to be emptied, not selected
    // pictures.
    QPixmapCache::insert("picture of the old theme", QPixmap(4, 4));
    manager.SetTheme("Two");
    EXPECT_EQ(kTwoAlpha + "\n" + "\n", manager.GetUnitedStylesheet()) << "a file without a style sheet adds a line";
    EXPECT_EQ(kTwoAlpha, ReadResource(":/Alpha/style.qss"));
    // Just One's Beta file holds this path and just Two's holds notes.txt, so the two checks tell
    // the removal of the old file from the registration of the new one.
    EXPECT_FALSE(QFile::exists(":/Beta/style.qss")) << "the old theme's resource file is unregistered";
    EXPECT_TRUE(QFile::exists(":/Beta/notes.txt"));
    QPixmap cached;
    EXPECT_FALSE(QPixmapCache::find("picture of the old theme", &cached));
}

TEST(LookAndFeelManagerTests, MissingThemeFolderGivesAnErrorAndAnEmptyStyleSheet)
{
    ResourcesFolder resources;
    resources.AddThemeFile("One", "Alpha");
    LookAndFeelManager manager(resources.Base(), {"Alpha"});
    const std::string themes = resources.Base() + "/resources/themes/";

    // Ids that name no folder of the themes folder: the themes folder itself and one outside it included.
    for (const std::string& missing : {std::string("Missing"), std::string(""), std::string(".."),
                                       std::string("../themes/One")}) {
        SCOPED_TRACE(missing);
        // Each pass starts from a registered theme, so that the sheet's disappearance is the
        // missing id's doing. From the second pass on, this call also clears the missing theme set
        // before it and logs an error, which is why the recorder is created after it.
        manager.SetTheme("One");
        LogRecorder errors(google::GLOG_ERROR);

        manager.SetTheme(missing);

        EXPECT_EQ(std::vector<std::string>({"The directory [" + themes + missing + "] doesn't exist!"}),
                  errors.Messages());
        EXPECT_EQ("", manager.GetUnitedStylesheet());
        EXPECT_EQ(missing, manager.GetCurrentTheme());
        EXPECT_FALSE(QFile::exists(":/Alpha/style.qss"));
    }

    LogRecorder errors(google::GLOG_ERROR);
    manager.SetTheme("One");
    EXPECT_EQ(1u, errors.Messages().size()) << "clearing the missing theme reports it once more";
    EXPECT_EQ(kOneAlpha + "\n", manager.GetUnitedStylesheet());
}

TEST(LookAndFeelManagerTests, MissingResourceFileWarnsAndTheOtherComponentsLoad)
{
    ResourcesFolder resources;
    // Alpha has a theme file in Two, so its absence from One is worth a warning; a component
    // without a file in any theme gets none, as the next test shows.
    resources.AddThemeFile("One", "Beta");
    resources.AddThemeFile("Two", "Alpha");
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    LogRecorder warnings(google::GLOG_WARNING);

    manager.SetTheme("One");

    EXPECT_EQ(std::vector<std::string>(
                  {"The resource file [" + resources.Base() + "/resources/themes/One/Alpha.rcc] doesn't exist!"}),
              warnings.Messages());
    EXPECT_EQ(kOneBeta + "\n", manager.GetUnitedStylesheet());
}

// A start lists components without a look of their own (Qt's texts, the engine's); their missing theme files are no
// fault.
TEST(FirstMeetingLookAndFeelTest, AComponentWithAThemeFileInNoThemeIsNoWarning)
{
    ResourcesFolder resources;
    resources.AddThemeFile("One", "Beta");
    resources.AddThemeFile("Two", "Beta");
    LookAndFeelManager manager(resources.Base(), {"Alpha", "Beta"});
    LogRecorder warnings(google::GLOG_WARNING);

    for (const char* theme : {"One", "Two"}) {
        SCOPED_TRACE(theme);
        // Alpha adds nothing at all to the sheet, while Two's Beta, registered without a sheet,
        // still adds its line feed.
        manager.SetTheme(theme);
        EXPECT_TRUE(warnings.Messages().empty());
        // Two's Beta holds no style sheet.
        EXPECT_EQ(theme == std::string("One") ? kOneBeta + "\n" : "\n", manager.GetUnitedStylesheet());
    }
}

TEST(LookAndFeelManagerTests, WithoutComponentsEveryResourceFileOfTheThemeIsRegistered)
{
    ResourcesFolder resources;
    resources.AddThemeFile("One", "Alpha");
    resources.AddThemeFile("One", "Beta");
    LookAndFeelManager manager(resources.Base(), {});

    manager.SetTheme("One");

    // No component list fixes the order, so either sequence is accepted.
    const std::string sheet = manager.GetUnitedStylesheet();
    EXPECT_TRUE(sheet == kOneAlpha + "\n" + kOneBeta + "\n" || sheet == kOneBeta + "\n" + kOneAlpha + "\n") << sheet;
}

// One title lookup: warned asks for exactly one warning, naming the theme and the locale, and
// expected is then the id.
struct TitleCase {
    const char* locale;
    const char* theme;
    const char* expected;
    bool warned;
};

TEST(LookAndFeelManagerTests, ThemeTitleFollowsTheCurrentLocale)
{
    ResourcesFolder resources;
    // SetLocale turns an id without a folder into en_US, which would make the rows below look up
    // the wrong title.
    for (const char* locale : {"en_US", "de_DE", "pt_BR", "ja_JP"})
        resources.AddFolder(QStringLiteral("locales/") + locale);
    resources.AddThemeFile("One", "Alpha");
    resources.AddThemeFile("Two", "Alpha");
    // The number 5 under pt_BR can be read but is no text, so it counts as a missing title and
    // does not fail the construction.
    resources.Write("themes/One/themeName",
                    R"({"": {"en_US": "Plain", "de_DE": "Schlicht", "ja_JP": "シンプル", "pt_BR": 5}})");
    LookAndFeelManager manager(resources.Base(), {"Alpha"});
    manager.Initialize("en_US", "One");
    EXPECT_EQ("One", manager.GetCurrentTheme());

    // Titles do not depend on the current theme: One stays current while Two and Unknown are asked
    // for.
    const TitleCase cases[] = {
        {"en_US", "One", "Plain", false},
        {"de_DE", "One", "Schlicht", false},
        {"ja_JP", "One", "シンプル", false},
        {"pt_BR", "One", "One", true}, // not a text
        {"de_DE", "Two", "Two", true}, // no themeName file
        {"de_DE", "Unknown", "Unknown", true},
    };
    for (const TitleCase& title : cases) {
        SCOPED_TRACE(std::string(title.locale) + " " + title.theme);
        manager.SetLocale(title.locale);
        // Created after SetLocale, which warns about Alpha's catalogue, as the locale folders are
        // empty.
        LogRecorder warnings(google::GLOG_WARNING);
        EXPECT_EQ(title.expected, manager.GetLocalizedThemeName(title.theme));
        const std::vector<std::string> expectedWarnings =
            title.warned ? std::vector<std::string>{std::string("No title found for theme [") + title.theme +
                                                    "] on language [" + title.locale + "]!"}
                         : std::vector<std::string>{};
        EXPECT_EQ(expectedWarnings, warnings.Messages());
    }
}

TEST(LookAndFeelManagerTests, MalformedThemeTitlesFailTheConstruction)
{
    ResourcesFolder resources;
    resources.AddFolder("themes/One");
    // The text breaks off after the key. One broken file is enough to fail the whole construction,
    // not just to lose one title.
    resources.Write("themes/One/themeName", R"({"": {"en_US": )");
    EXPECT_THROW(LookAndFeelManager(resources.Base(), {}), Ordane::Core::IOException);
}

} // namespace
