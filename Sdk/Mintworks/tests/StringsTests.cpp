/*
 * Checks that the missing-presets message follows whichever translator is installed. For each
 * locale in the list, the test loads the built .qm file, installs it, asks for the message and
 * compares it with the text read straight from the matching .ts source. A translator has to be in
 * place before the message is asked for and gone before the next round.
 */
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "Sdk/Mintworks/Strings.h"
#include "Sdk/Polyglot/Languages.h"

namespace {

// The one translation of a committed translation source.
std::string SourceTranslation(const std::string& locale)
{
    QFile file(QString::fromUtf8(MINTWORKS_TRANSLATION_SOURCES_DIR) + "/Strings_" + QString::fromStdString(locale)
               + ".ts");
    // ASSERT_TRUE needs a void function, so a failed open is only recorded here and the function
    // goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader reader(&file);
    // atEnd() also turns true after an XML error, so a malformed source ends the loop too.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"translation")
            return reader.readElementText().toStdString();
    }
    return "";
}

} // namespace

TEST(StringsTest, MissingPresetsFileSpeaksTheInstalledLanguage)
{
    const std::string english = Strings::MissingPresetsFile();
    EXPECT_EQ(english, SourceTranslation(Ordane::Core::LANGUAGE_EN_US));
    for (const std::string& locale :
         {Ordane::Core::LANGUAGE_EN_US, Ordane::Core::LANGUAGE_RU_RU, Ordane::Core::LANGUAGE_DE_DE,
          Ordane::Core::LANGUAGE_FR_FR, Ordane::Core::LANGUAGE_ES_ES, Ordane::Core::LANGUAGE_IT_IT,
          Ordane::Core::LANGUAGE_JA_JP, Ordane::Core::LANGUAGE_NL_NL, Ordane::Core::LANGUAGE_PL_PL,
          Ordane::Core::LANGUAGE_PT_BR, Ordane::Core::LANGUAGE_TR_TR}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromStdString(std::string(REELFORGE_LOCALES_DIR) + "/" + locale
                                                           + "/Mintworks_" + locale + ".qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        const std::string text = Strings::MissingPresetsFile();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(text, SourceTranslation(locale));
        // Catches a translation left in English, which would pass the comparison above.
        if (locale != Ordane::Core::LANGUAGE_EN_US) {
            EXPECT_NE(text, english);
        }
    }
    // With the last translator gone the text is English again, so it is looked up on each call.
    EXPECT_EQ(Strings::MissingPresetsFile(), english);
}
