/*
 * Checks the shipped catalogues against their translation sources and against the language
 * constants. ReadSource parses a .ts file into a key-to-text map, and the first test compares that
 * map with what a LocalizationManager answers from the compiled files. The other two rely on the
 * manager answering the key itself for a missing text: an answer equal to the key means a gap in
 * the catalogue.
 */
#include <map>
#include <set>
#include <string>

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "Sdk/Polyglot/Languages.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

using namespace Ordane::Core;

namespace {

const std::string LOCALES[] = {LANGUAGE_EN_US, LANGUAGE_RU_RU, LANGUAGE_DE_DE, LANGUAGE_FR_FR,
                               LANGUAGE_ES_ES, LANGUAGE_IT_IT, LANGUAGE_JA_JP, LANGUAGE_NL_NL,
                               LANGUAGE_PL_PL, LANGUAGE_PT_BR, LANGUAGE_TR_TR};
const std::string DOMAINS[] = {CORE_MESSAGE_DOMAIN, LANGUAGES_MESSAGE_DOMAIN};

// What ReadSource gathers from one file; contexts is a set so that a stray second context shows up
// in the comparison.
struct CatalogueSource {
    std::set<std::string> contexts;
    std::map<std::string, std::string> translations;
    // Counted apart from the map, where a repeated key overwrites the earlier one: two messages
    // with one key give 2 here but a single entry in translations.
    int messages = 0;
};

// The messages of a committed translation source, key to translation.
CatalogueSource ReadSource(const std::string& domain, const std::string& locale)
{
    const QString path = QString::fromUtf8(REELFORGE_CATALOGUE_SOURCES_DIR) + "/"
                         + QString::fromStdString(domain + ".domain_" + locale + ".ts");
    QFile file(path);
    // Not an ASSERT, because GoogleTest's fatal assertions can be used only in functions returning
    // void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    CatalogueSource source;
    // Carries the text of a source element over to the translation element that follows it in the
    // same message.
    std::string key;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"name")
            source.contexts.insert(reader.readElementText().toStdString());
        else if (reader.name() == u"message")
            ++source.messages;
        else if (reader.name() == u"source")
            key = reader.readElementText().toStdString();
        else if (reader.name() == u"translation")
            source.translations[key] = reader.readElementText().toStdString();
        else if (reader.name() == u"comment")
            ADD_FAILURE() << "A disambiguation comment hides [" << key << "] from lookups by key";
    }
    // atEnd also turns true on a parse error, so this check is what tells broken XML from a
    // complete file.
    EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString();
    return source;
}

} // namespace

// Every locale's catalogue holds the same keys, and every key of a compiled catalogue answers the translation of
// its source, texts that equal their key included.
TEST(CatalogueTest, EveryLocaleAnswersEveryKeyOfItsSource)
{
    for (const std::string& domain : DOMAINS) {
        const CatalogueSource english = ReadSource(domain, LANGUAGE_EN_US);
        // Without this an empty English source would let the key comparison pass for equally empty
        // locales.
        ASSERT_FALSE(english.translations.empty()) << domain;
        for (const std::string& locale : LOCALES) {
            SCOPED_TRACE(domain + " " + locale);
            const CatalogueSource source = ReadSource(domain, locale);
            // The manager looks a key up in the context named as the domain, so the file must hold
            // that context and no other.
            EXPECT_EQ(source.contexts, std::set<std::string>{domain});
            EXPECT_EQ(source.messages, static_cast<int>(source.translations.size())) << "a key is repeated";
            std::set<std::string> keys, englishKeys;
            for (const auto& entry : source.translations)
                keys.insert(entry.first);
            for (const auto& entry : english.translations)
                englishKeys.insert(entry.first);
            EXPECT_EQ(keys, englishKeys);

            // A fresh manager for each locale, so no catalogue from the previous round can answer.
            LocalizationManager manager;
            manager.SetLocalizationPath(REELFORGE_LOCALES_DIR);
            manager.SetLocale(locale);
            manager.LoadDomain(domain);
            // A translation left empty in the source fails here, since the manager answers the key
            // in place of an empty text.
            for (const auto& entry : source.translations)
                EXPECT_EQ(manager.Translate(domain, entry.first), entry.second) << "[" << entry.first << "]";
        }
    }
}

// Looks up all locale ids under each interface language, first against the fallback and then
// against the name seen before.
TEST(CatalogueTest, LanguageMenuShowsEachLanguageInItsOwnNameEverywhere)
{
    std::map<std::string, std::string> names;
    for (const std::string& interfaceLocale : LOCALES) {
        LocalizationManager manager;
        manager.SetLocalizationPath(REELFORGE_LOCALES_DIR);
        manager.SetLocale(interfaceLocale);
        manager.LoadDomain(CORE_MESSAGE_DOMAIN);
        for (const std::string& locale : LOCALES) {
            SCOPED_TRACE(interfaceLocale + " " + locale);
            const std::string name = manager.Translate(CORE_MESSAGE_DOMAIN, locale);
            EXPECT_NE(name, locale);
            // emplace keeps the first name stored for a locale, so later interface languages are
            // compared with the answer under en_US, the first in LOCALES.
            const auto known = names.emplace(locale, name).first;
            EXPECT_EQ(name, known->second);
        }
    }
    std::set<std::string> distinct;
    for (const auto& entry : names)
        distinct.insert(entry.second);
    // Two languages sharing one name would collapse in the set and make it smaller than the map.
    EXPECT_EQ(distinct.size(), names.size());
}

// Ties the subtitle constants to the "languages" catalogues: a code with no entry comes back
// unchanged and fails the last check.
TEST(CatalogueTest, SubtitleLanguageConstantsHaveNamesInEveryLocale)
{
    const std::string codes[] = {LANGUAGE_SUBTITLE_ENGLISH, LANGUAGE_SUBTITLE_RUSSIAN, LANGUAGE_SUBTITLE_GERMAN,
                                 LANGUAGE_SUBTITLE_FRENCH,  LANGUAGE_SUBTITLE_SPANISH, LANGUAGE_SUBTITLE_ITALIAN,
                                 LANGUAGE_SUBTITLE_JAPANESE, LANGUAGE_SUBTITLE_DUTCH, LANGUAGE_SUBTITLE_POLISH,
                                 LANGUAGE_SUBTITLE_PORTUGUESE, LANGUAGE_SUBTITLE_TURKISH};
    for (const std::string& locale : LOCALES) {
        LocalizationManager manager;
        manager.SetLocalizationPath(REELFORGE_LOCALES_DIR);
        manager.SetLocale(locale);
        manager.LoadDomain(LANGUAGES_MESSAGE_DOMAIN);
        for (const std::string& code : codes) {
            SCOPED_TRACE(locale + " " + code);
            EXPECT_EQ(code.size(), 3u);
            EXPECT_NE(manager.Translate(LANGUAGES_MESSAGE_DOMAIN, code), code);
        }
    }
}
