#pragma once

#include <set>
#include <string>
#include <utility>

#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>

// What the catalogue tests of the program's forms share.
namespace Ordane {
namespace Testing {

// The program's eleven interface languages.
constexpr const char* kReelforgeLocales[] = {"en_US", "ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT",
                                             "ja_JP", "nl_NL", "pl_PL", "pt_BR", "tr_TR"};

inline bool IsEnglish(const char* locale)
{
    return QLatin1String(locale) == QLatin1String("en_US");
}

// Loads the program's built catalogue of the locale.
inline bool LoadReelforgeCatalogue(QTranslator& catalogue, const char* locale)
{
    return catalogue.load(
        QStringLiteral(REELFORGE_SHARE_DIR "/resources/locales/%1/Reelforge_%1.qm").arg(QLatin1String(locale)));
}

// Expects the catalogue to translate the text (in English, into the text itself) and answers the translation.
inline QString ExpectTranslated(const QTranslator& catalogue, const char* locale, const char* context,
                                const char* source, const char* disambiguation = nullptr)
{
    const QString translated = catalogue.translate(context, source, disambiguation);
    EXPECT_FALSE(translated.isEmpty()) << context << ": " << source;
    if (IsEnglish(locale)) {
        EXPECT_EQ(translated, QString::fromUtf8(source)) << context;
    }
    return translated;
}

// Records which texts a widget asks the catalogues for, by context and source.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        asked.insert({context, sourceText});
        return QString();
    }

    bool isEmpty() const override { return false; }

    mutable std::set<std::pair<std::string, std::string>> asked;
};

} // namespace Testing
} // namespace Ordane
