/*
 * Checks the compiled translation catalogues from two sides. The first test collects each
 * message's context and source text from the *_en_US.ts files and asks the catalogue of each
 * listed locale for it, so a message missing from one locale fails with that locale in the trace.
 * The second installs the German catalogue and reads two texts back from a running dialog, which
 * proves that the dialog asks under the same contexts. Both tests load through LoadCatalogue.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QTranslator>
#include <QXmlStreamReader>

#include "Sdk/Recipebox/PresetDialog.h"
#include "Sdk/Recipebox/tests/RecipeboxTestSupport.h"

using Ordane::Gui::PresetDialog;
using namespace Ordane::Testing;

namespace {

const char* const kLocales[] = {"ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT", "ja_JP",
                                "nl_NL", "pl_PL", "pt_BR", "tr_TR"};

// Context and source of every message of the English translation sources.
std::vector<std::pair<QString, QString>> EnglishTexts()
{
    // A .ts file names a context once, ahead of its messages, so the last name read applies to
    // each source element until the next name replaces it.
    std::vector<std::pair<QString, QString>> texts;
    for (const QFileInfo& info : QDir(RECIPEBOX_TRANSLATIONS_DIR).entryInfoList({"*_en_US.ts"})) {
        QFile file(info.absoluteFilePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
        QXmlStreamReader reader(&file);
        QString context;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"name")
                context = reader.readElementText();
            else if (reader.name() == u"source")
                texts.emplace_back(context, reader.readElementText());
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    }
    return texts;
}

QTranslator* LoadCatalogue(QTranslator& translator, const char* locale)
{
    const QString path = QStringLiteral(REELFORGE_SHARE_DIR "/resources/locales/%1/Recipebox_%1.qm").arg(locale);
    EXPECT_TRUE(translator.load(path)) << path.toStdString();
    return &translator;
}

} // namespace

TEST(RecipeboxCatalogueTest, EveryLocaleTranslatesEveryTextUnderItsContext)
{
    const auto texts = EnglishTexts();
    // A wrong directory would yield no texts, and the loops below would then pass without checking
    // anything.
    ASSERT_GE(texts.size(), 24u);
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        LoadCatalogue(translator, locale);
        for (const auto& text : texts)
            EXPECT_FALSE(translator.translate(text.first.toUtf8(), text.second.toUtf8()).isEmpty())
                << text.first.toStdString() << ": " << text.second.toStdString();
    }
}

// The running dialog asks the contexts the catalogues hold: its form's and its class's.
TEST(RecipeboxCatalogueTest, TheDialogShowsItsTextsInTheInterfaceLanguage)
{
    UseEngineLocale("en_US");
    QTranslator translator;
    // The catalogue goes in before the dialog is built, because the form takes its texts during
    // construction.
    ASSERT_TRUE(QCoreApplication::installTranslator(LoadCatalogue(translator, "de_DE")));
    const auto storage = ShippedStorage();
    PresetDialog dialog(storage, {storage->GetPreset("flac")}, nullptr, false, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Voreinstellungen");
    const auto* layout = dialog.findChild<QFormLayout*>("detailsLayout");
    // Guards the access to row 2 below, where itemAt would return null.
    ASSERT_GT(layout->rowCount(), 2);
    EXPECT_EQ(qobject_cast<QLabel*>(layout->itemAt(2, QFormLayout::LabelRole)->widget())->text(), "Dateiendung:");
    QCoreApplication::removeTranslator(&translator);
}
