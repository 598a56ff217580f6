/*
 * Loads each locale's compiled catalogue and checks the about box in both orders: a box already
 * open when the translator is installed, and one built afterwards. The open box must also return
 * to its source text once the translator is removed, which leaves the next locale a clean start.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::AboutBoxDialog;
using Ordane::Testing::ChildText;

// Every catalogue translates the box's texts under the contexts the running box asks for, and a language change
// reaches the form's rights line.
TEST(AboutBoxDialogTranslationTest, EveryLocaleTranslatesTheBox)
{
    for (const char* locale : {"ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT", "ja_JP", "nl_NL", "pl_PL", "pt_BR", "tr_TR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(FRONTKIT_LOCALES_DIR "/%1/Frontkit_%1.qm").arg(locale)));
        // Built before the translator is installed, so rights holds the untranslated text to
        // compare with.
        AboutBoxDialog box("Reel 12.1", "https://reel.example.org/", nullptr);
        const QString rights = ChildText<QLabel>(&box, "rightsLabel");
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Qt posts the language change to each window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_NE(ChildText<QLabel>(&box, "rightsLabel"), rights);

        AboutBoxDialog translated("Reel 12.1", "https://reel.example.org/", nullptr);
        EXPECT_FALSE(ChildText<QLabel>(&translated, "homePageLabel").contains("Visit homepage"));
        // Asks the catalogue directly, with the class name as context; an absent entry gives an
        // empty string.
        const QString copied = translator.translate(AboutBoxDialog::staticMetaObject.className(),
                                                    "Email address has been copied to the clipboard");
        EXPECT_FALSE(copied.isEmpty());
        EXPECT_NE(copied, "Email address has been copied to the clipboard");
        // Removal posts another language change, which has to be delivered before the label is
        // read again.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(ChildText<QLabel>(&box, "rightsLabel"), rights);
    }
}
