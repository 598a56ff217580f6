/*
 * Exercises the About box under a chosen locale and support address: its picture, its texts, and
 * what a click on each part does. The fixture owns the Application and feeds it a look-and-feel
 * and a customization, both of which have to be set before a box is built. Click tests open the
 * box through ShowAbout, pick it up as the active popup and then deliver pending deferred deletes
 * by hand, so that a cleared QPointer shows that the box closed. UrlRecorder stands in for the
 * program that would open a link.
 */
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Gui/Frontkit/tests/application/FixedLocaleLookAndFeel.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"
#include "tests/support/NamedChild.h"
#include "tests/support/UrlRecorder.h"

using namespace Ordane::Gui;
using Ordane::Testing::NamedChild;
using Ordane::Testing::UrlRecorder;

namespace {

// The https scheme matters: the recorders below that stand for a browser are registered for
// "https".
const QString kHomePage = "https://reel.example.org/home";

class AboutBoxDialogTest : public ::testing::Test {
protected:
    // The expected texts are English, so every test starts in en_US. The body can use
    // m_application because members are constructed before it runs.
    AboutBoxDialogTest() { UseLocale("en_US"); }

    void UseLocale(const std::string& locale)
    {
        m_application.SetLookAndFeelManager(boost::make_shared<Ordane::Testing::FixedLocaleLookAndFeel>(locale));
    }
    // Without a text the customization has no support entry at all.
    void UseSupportMail(const char* value)
    {
        // Null and "" differ: null leaves the entry out, whereas "" writes "SUPPORT_MAIL=" with
        // nothing after it.
        const std::string entry = value ? std::string("SUPPORT_MAIL=") + value + "\n" : std::string();
        auto customization = boost::make_shared<Ordane::Testing::TestCustomizationManager>(
            Ordane::Testing::WriteCustomization("customization", "PRODUCT_NAME=Reel\n" + entry, ""));
        customization->InitSettings();
        m_application.SetCustomizationManager(customization);
    }

    // A box as the About action shows it; the pointer clears when the box has deleted itself.
    static QPointer<AboutBoxDialog> Show()
    {
        AboutBoxDialog::ShowAbout("Reel 12.1", kHomePage, nullptr);
        // ShowAbout is not asked for a pointer, so the box is found as the active popup; another
        // kind of popup, or none, gives null and fails the check.
        auto* box = qobject_cast<AboutBoxDialog*>(QApplication::activePopupWidget());
        EXPECT_TRUE(box);
        return box;
    }
    // deleteLater() only posts an event, and these tests run no event loop that would deliver it.
    // Naming the event type makes Qt process the deferred deletes at once.
    static void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Application m_application{g_argc, g_argv};
};

} // namespace

// For "de_DE" the style sheet must name ":/About/about_de_DE.png". The size check also proves that
// the resource exists, since a QImage that fails to load is 0 by 0.
TEST_F(AboutBoxDialogTest, ThePictureIsTheInterfaceLanguagesOwn)
{
    UseSupportMail(nullptr);
    for (const char* locale :
         {"en_US", "ru_RU", "de_DE", "fr_FR", "es_ES", "it_IT", "ja_JP", "nl_NL", "pl_PL", "pt_BR", "tr_TR"}) {
        SCOPED_TRACE(locale);
        UseLocale(locale);
        AboutBoxDialog box("Reel 12.1", kHomePage, nullptr);
        const QString image = QString(":/About/about_") + locale + ".png";
        EXPECT_EQ(NamedChild<QWidget>(&box, "topPlaceHolder")->styleSheet(), "background-image: url(" + image + ");");
        EXPECT_EQ(QImage(image).size(), QSize(450, 219));
    }
    // A locale without a picture leaves the style sheet empty and does not point at a missing
    // file.
    UseLocale("xx_XX");
    AboutBoxDialog box("Reel 12.1", kHomePage, nullptr);
    EXPECT_TRUE(NamedChild<QWidget>(&box, "topPlaceHolder")->styleSheet().isEmpty());
}

TEST_F(AboutBoxDialogTest, ShowsTheNameTheHomePageAndThisYear)
{
    UseSupportMail(nullptr);
    AboutBoxDialog box("Reel 12.1", kHomePage, nullptr);
    EXPECT_EQ(NamedChild<QLabel>(&box, "applicationVersionLabel")->text(), "Reel 12.1");
    EXPECT_EQ(NamedChild<QLabel>(&box, "homePageLabel")->text(), "<a href=\"" + kHomePage + "\">Visit homepage</a>");
    EXPECT_TRUE(
        NamedChild<QLabel>(&box, "noticeLabel")->text().contains(QString::number(QDate::currentDate().year())));
}

// A "mailto:" prefix stays in the link but is dropped from the visible text, and an address
// configured without one gets none added. With no entry a built-in address appears, while an empty
// entry hides the label.
TEST_F(AboutBoxDialogTest, TheMailLabelShowsTheBareAddress)
{
    const struct {
        const char* configured;
        QString text;
        bool visible;
    } cases[] = {
        {"mailto:help@example.org", "<a href=\"mailto:help@example.org\">help@example.org</a>", true},
        {"help@example.org", "<a href=\"help@example.org\">help@example.org</a>", true},
        {nullptr, "<a href=\"mailto:support@ordane.com\">support@ordane.com</a>", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured ? c.configured : "(none)");
        UseSupportMail(c.configured);
        AboutBoxDialog box("Reel 12.1", kHomePage, nullptr);
        // isVisible() stays false for every label until the box itself is shown.
        box.show();
        auto* mail = NamedChild<QLabel>(&box, "mailLabel");
        EXPECT_EQ(mail->isVisible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(mail->text(), c.text);
        }
    }
}

TEST_F(AboutBoxDialogTest, AMailLinkNoHandlerOpensGoesToTheClipboard)
{
    UseSupportMail("mailto:help@example.org");
    // A known starting text makes sure that the address found later was put there by the click.
    QGuiApplication::clipboard()->setText("before");
    QPointer<AboutBoxDialog> box = Show();
    ASSERT_TRUE(box);
    auto* mail = NamedChild<QLabel>(box, "mailLabel");
    QTest::mouseClick(mail, Qt::LeftButton, {}, mail->rect().center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "help@example.org");
    // Had the click closed the box, this would delete it and clear the pointer; the box must stay
    // open.
    RunDeferredDeletes();
    EXPECT_TRUE(box);
    delete box;
}

TEST_F(AboutBoxDialogTest, AMailLinkAMailClientOpensStaysOffTheClipboard)
{
    UseSupportMail("mailto:help@example.org");
    // With a handler registered for "mailto" the link counts as opened, so the clipboard keeps its
    // "before".
    UrlRecorder mailClient("mailto");
    QGuiApplication::clipboard()->setText("before");
    QPointer<AboutBoxDialog> box = Show();
    ASSERT_TRUE(box);
    auto* mail = NamedChild<QLabel>(box, "mailLabel");
    QTest::mouseClick(mail, Qt::LeftButton, {}, mail->rect().center());
    EXPECT_EQ(mailClient.Last(), QUrl("mailto:help@example.org"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    delete box;
}

// Labels without a link, the picture and the area outside all close the box, while the two links
// leave it open. Only the home page link reaches the browser; the mail link uses another scheme,
// so its row expects no recorded address.
TEST_F(AboutBoxDialogTest, AClickOutsideTheLinksClosesTheBox)
{
    UseSupportMail("mailto:help@example.org");
    UrlRecorder browser("https");
    const struct {
        const char* name;
        const char* widget; // clicked at its centre; null: outside the box
        bool closes;
        bool opensHomePage;
    } cases[] = {
        {"name", "applicationVersionLabel", true, false},
        {"notice", "noticeLabel", true, false},
        {"picture", "topPlaceHolder", true, false},
        {"outside", nullptr, true, false},
        {"mail", "mailLabel", false, false},
        {"home page", "homePageLabel", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier row recorded, or the home page could be credited to the wrong
        // click.
        browser.Forget();
        QPointer<AboutBoxDialog> box = Show();
        ASSERT_TRUE(box);
        if (c.widget) {
            auto* widget = NamedChild<QWidget>(box, c.widget);
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        } else {
            // Negative coordinates lie above and to the left of the box, yet the event still goes
            // to the box, as a popup receives clicks made outside it.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(-30, -30));
        }
        RunDeferredDeletes();
        EXPECT_EQ(box.isNull(), c.closes);
        EXPECT_EQ(browser.Last(), c.opensHomePage ? QUrl(kHomePage) : QUrl());
        // Removes a box that stayed open; after a self-deletion the pointer is null and this does
        // nothing.
        delete box;
    }
}

// A product without a home page shows no link that would open nothing; its place closes the box as any other.
TEST_F(AboutBoxDialogTest, FirstMeetingWithoutAHomePageTheLinkIsHidden)
{
    UseSupportMail(nullptr);
    UrlRecorder browser("https");
    AboutBoxDialog::ShowAbout("Reel 12.1", QString(), nullptr);
    QPointer<AboutBoxDialog> box = qobject_cast<AboutBoxDialog*>(QApplication::activePopupWidget());
    ASSERT_TRUE(box);
    auto* home = NamedChild<QLabel>(box, "homePageLabel");
    EXPECT_TRUE(home->isHidden());
    // The label is hidden, so the click goes to the box itself, at the label's centre converted to
    // the box's coordinates.
    QTest::mouseClick(box, Qt::LeftButton, {}, home->mapTo(box.data(), home->rect().center()));
    RunDeferredDeletes();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(browser.Last().isEmpty());
    delete box;
}
