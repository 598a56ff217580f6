/*
 * Installs each of ten locale catalogues in turn and builds the widgets under it, expecting that
 * the sampled labels, check boxes and titles no longer equal their English source. The translator
 * goes in before the widgets are constructed, because they take their texts at that point, and
 * comes out at the end of each pass so that locales do not mix.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>

#include "Gui/Frontkit/Dialogs/PreferencesDialog.h"
#include "Gui/Frontkit/Dialogs/WidgetDialog.h"
#include "Gui/Frontkit/Widgets/ChooseDirectoryWidget.h"
#include "Gui/Frontkit/Widgets/ProgressConversionWidget.h"
#include "tests/support/NamedChild.h"

using namespace Ordane::Gui;
using Ordane::Testing::ChildText;

// Each catalogue translates the forms and the texts of the code under the contexts the running widgets ask for.
TEST(ValidatingWidgetsTranslationTest, EveryLocaleTranslatesTheWidgets)
{
    for (const char* locale :
         {"ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT", "ja_JP", "nl_NL", "pl_PL", "pt_BR", "tr_TR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        // Both %1 marks take the locale, so "de_DE" gives "/de_DE/Frontkit_de_DE.qm". A catalogue
        // that does not load ends the whole test.
        ASSERT_TRUE(translator.load(QStringLiteral(FRONTKIT_LOCALES_DIR "/%1/Frontkit_%1.qm").arg(locale)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

        ChooseDirectoryWidget choose("/tmp", false);
        EXPECT_NE("Destination:", ChildText<QLabel>(&choose, "label"));
        EXPECT_NE("Always use this path", ChildText<QCheckBox>(&choose, "useThisPath"));
        ProgressConversionWidget progress(false);
        EXPECT_NE("Splitting...", ChildText<QLabel>(&progress, "label_5"));
        EXPECT_NE("Remaining Time: ", ChildText<QLabel>(&progress, "label_2"));
        PreferencesDialog preferences(nullptr);
        EXPECT_NE("Interface Language", ChildText<QGroupBox>(&preferences, "groupBox"));
        EXPECT_NE("Overwrite existing files", ChildText<QCheckBox>(&preferences, "useThisPath_3"));
        ChooseDirectoryWidget hosted("/tmp", false);
        WidgetDialog dialog(&hosted, nullptr);
        // An untranslated dialog carries "WidgetDialog" as its title.
        EXPECT_NE("WidgetDialog", dialog.windowTitle());

        struct Text {
            const char* context;
            const char* source;
        };
        // className() includes the namespaces, as in "Ordane::Gui::WidgetDialog", which is the
        // context tr() looks up.
        for (const Text& text : {Text{ChooseDirectoryWidget::staticMetaObject.className(), "Choose Directory"},
                                 Text{WidgetDialog::staticMetaObject.className(), "The entry could not be checked."}}) {
            const QString translated = translator.translate(text.context, text.source);
            // A missing entry comes back empty, which would also pass the inequality below.
            EXPECT_FALSE(translated.isEmpty()) << text.source;
            EXPECT_NE(text.source, translated);
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
