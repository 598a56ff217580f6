#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"

using Ordane::Gui::AboutBoxDialog;

namespace {

QString LabelText(const AboutBoxDialog& box, const char* name)
{
    auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_TRUE(label) << name;
    return label ? label->text() : QString();
}

} // namespace

// Every catalogue translates the box's texts under the contexts the running box asks for, and a language change
// reaches the form's rights line.
TEST(AboutBoxDialogTranslationTest, EveryLocaleTranslatesTheBox)
{
    for (const char* locale : {"ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT", "ja_JP", "nl_NL", "pl_PL", "pt_BR", "tr_TR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(FRONTKIT_LOCALES_DIR "/%1/Frontkit_%1.qm").arg(locale)));
        AboutBoxDialog box("Reel 12.1", "https://reel.example.org/", nullptr);
        const QString rights = LabelText(box, "rightsLabel");
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Qt posts the language change to each window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_NE(LabelText(box, "rightsLabel"), rights);

        AboutBoxDialog translated("Reel 12.1", "https://reel.example.org/", nullptr);
        EXPECT_FALSE(LabelText(translated, "homePageLabel").contains("Visit homepage"));
        const QString copied = translator.translate(AboutBoxDialog::staticMetaObject.className(),
                                                    "Email address has been copied to the clipboard");
        EXPECT_FALSE(copied.isEmpty());
        EXPECT_NE(copied, "Email address has been copied to the clipboard");
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(LabelText(box, "rightsLabel"), rights);
    }
}
