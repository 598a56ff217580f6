/*
 * Drives HelpMeDialog through its named child widgets and checks what the user sees, what is
 * stored and what reaches a local server. A dialog takes its locale, links and remembered values
 * from the application, so the tests call Configure and NewSettings or write settings first and
 * construct the dialog afterwards. A submission then runs from the click through an optional
 * collection of diagnostics to the upload, and ends in the Finished signal of the dialog's
 * FeedbackSender. Comparing the archives in the temporary folder before and after shows whether a
 * run left files behind.
 */
#include <functional>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Support/FeedbackSender.h"
#include "Gui/Frontkit/Support/HelpMeDialog.h"
#include "Gui/Frontkit/Support/tests/application/SupportServer.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Gui/Frontkit/tests/application/FixedLocaleLookAndFeel.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"
#include "tests/support/NamedChild.h"

using namespace Ordane::Gui;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SupportServer;

namespace {

const int kWaitMs = 10000;

// Records the links that the desktop would open.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it has to stay a slot taking
    // a QUrl. A renamed slot would still compile.
    void Open(const QUrl& url) { opened.append(url); }
};

// Holds the application, its settings and the server for one test. The application is declared
// first, so it outlives the settings handle and the server's sockets.
class HelpMeDialogTest : public ::testing::Test {
protected:
    // The members are complete when this body runs, so the server already listens and Configure
    // can write its port into the feedback link.
    HelpMeDialogTest()
    {
        // A temporary folder of the case's own: the archives it counts are its own, also when cases run side by side.
        qputenv("TMPDIR", QByteArray::fromStdString(Ordane::Testing::CaseFolder("tmp")));
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        NewSettings();
        Configure("en_US", "https://chat.example.org/");
    }

    // Gives the application a store under a new name, so that a name or address saved by an
    // earlier case is not prefilled in the next dialog. The tests keep m_settings to write and
    // read the same store that the dialog uses.
    void NewSettings()
    {
        m_settings = boost::make_shared<SettingsManager>(Ordane::Testing::NewSettingsName(),
                                                         Ordane::Testing::kOrganisation);
        m_application.SetSettingsManager(m_settings);
    }

    // The locale and the live-chat link (none when empty) of the dialogs made from now on.
    void Configure(const std::string& locale, const std::string& liveChat)
    {
        m_application.SetLookAndFeelManager(boost::make_shared<Ordane::Testing::FixedLocaleLookAndFeel>(locale));
        std::string text = "PRODUCT_NAME=Reel\nURL_FEEDBACK=" + m_server.Link() + "\n";
        if (!liveChat.empty())
            text += "URL_LIVECHAT=" + liveChat + "\n";
        // The counter gives each call a name of its own. The constructor uses "customization1", so
        // the first call from a test writes "customization2" and leaves the earlier one alone.
        auto customization = boost::make_shared<Ordane::Testing::TestCustomizationManager>(
            Ordane::Testing::WriteCustomization("customization" + std::to_string(++m_configurations), text, ""));
        customization->InitSettings();
        m_application.SetCustomizationManager(customization);
    }

    // Returns null when the box has no such button. The tests use that to tell the two button
    // layouts apart.
    static QPushButton* BoxButton(const QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        return NamedChild<QDialogButtonBox>(dialog, "buttonBox")->button(which);
    }

    static void Fill(QWidget* dialog, const QString& name, const QString& email)
    {
        NamedChild<QLineEdit>(dialog, "fullNameEdit")->setText(name);
        NamedChild<QLineEdit>(dialog, "emailEdit")->setText(email);
    }

    // The diagnostics archives in the program's temporary folder.
    QStringList Archives() const
    {
        // QDir sorts by name unless told otherwise, so two lists of the same files compare equal
        // whatever order they were created in.
        return QDir(m_application.GetApplicationTemporaryFilesDir())
            .entryList({QStringLiteral("feedback*")}, QDir::Files);
    }

    // The one label shows the progress as well as the final outcome, so its text tells how far a
    // submission has come.
    static QString Uploading(const QWidget* dialog) { return NamedChild<QLabel>(dialog, "uploadingLabel")->text(); }

    Application m_application{g_argc, g_argv};
    boost::shared_ptr<SettingsManager> m_settings;
    SupportServer m_server;
    int m_configurations = 0;
};

} // namespace

TEST_F(HelpMeDialogTest, TheLocaleAndTheLiveChatLinkChooseTheButtons)
{
    // With the chat block the form has its own "submit" button and the box holds just Cancel.
    // Without it the box also holds Ok, which makes two buttons.
    const struct {
        const char* locale;
        const char* liveChat;
        bool chatBlock;
    } cases[] = {
        {"en_US", "https://chat.example.org/", true},
        {"ru_RU", "https://chat.example.org/", true},
        {"de_DE", "https://chat.example.org/", false},
        // Nothing to chat on: as in any other locale.
        {"en_US", "", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.locale << " " << entry.liveChat);
        Configure(entry.locale, entry.liveChat);
        HelpMeDialog dialog;
        // The dialog is not shown here, so isVisible would be false for all its children. isHidden
        // tells whether the widget itself was hidden.
        EXPECT_EQ(entry.chatBlock, !NamedChild<QWidget>(&dialog, "liveChatWidget")->isHidden());
        ASSERT_NE(nullptr, BoxButton(&dialog, QDialogButtonBox::Cancel));
        EXPECT_EQ(QStringLiteral("Back"), BoxButton(&dialog, QDialogButtonBox::Cancel)->text());
        QPushButton* ok = BoxButton(&dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(entry.chatBlock, ok == nullptr);
        if (ok) {
            EXPECT_EQ(QStringLiteral("Submit"), ok->text());
        }
        EXPECT_EQ(entry.chatBlock ? 1 : 2, NamedChild<QDialogButtonBox>(&dialog, "buttonBox")->buttons().size());
        EXPECT_EQ(entry.chatBlock, NamedChild<QLabel>(&dialog, "chatLabel")->text().contains("href"));
    }
}

TEST_F(HelpMeDialogTest, TheLiveChatLinkIsEscapedAndOpensWhenClicked)
{
    // The link contains characters that mean something in HTML, and the style property below
    // contains a quote that would end its attribute. If either were inserted as it stands, the
    // markup would break or gain an attribute.
    const std::string link = "https://chat.example.org/start?a=1&b=\"x\"<y>";
    Configure("en_US", link);
    m_application.setProperty("linkStyle", "color: red\" onclick=\"x");
    HelpMeDialog dialog;
    auto* label = NamedChild<QLabel>(&dialog, "chatLabel");
    ASSERT_NE(nullptr, label);

    // The rich text parses back to exactly one anchor carrying the whole link.
    QTextDocument document;
    document.setHtml(label->text());
    QStringList anchors;
    // One anchor can be split into several text fragments that repeat the same address. Duplicates
    // are therefore dropped before counting, and a different address left over would mean damaged
    // markup.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor())
                anchors.append(fragment.fragment().charFormat().anchorHref());
    ASSERT_FALSE(anchors.isEmpty());
    anchors.removeDuplicates();
    ASSERT_EQ(1, anchors.size());
    EXPECT_EQ(QString::fromStdString(link), anchors.first());
    // Markup that was not escaped properly would spill into the visible text, which this
    // comparison catches.
    EXPECT_EQ(QStringLiteral("Or try our live chat to get the quickest answer"), document.toPlainText());

    LinkRecorder recorder;
    // While the handler is set, https links go to the recorder and no browser opens. Emitting
    // linkActivated stands in for the click. The handler is removed before the checks, so a
    // failing assertion cannot leave it pointing at a recorder that is gone.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    emit label->linkActivated(anchors.first());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(1, recorder.opened.size());
    EXPECT_EQ(QUrl(QString::fromStdString(link)), recorder.opened.first());
}

TEST_F(HelpMeDialogTest, PrefillsFromTheLastRequestElseFromTheSignUp)
{
    // Name and address fall back separately: in the last case the name comes from the help request
    // and the address from the sign-up. The third case has neither source, and both fields stay
    // empty.
    const struct {
        const char* helpName;
        const char* signUpName;
        const char* helpEmail;
        const char* signUpEmail;
        const char* name;
        const char* email;
    } cases[] = {
        {"Ann", "Bob", "ann@example.org", "bob@example.org", "Ann", "ann@example.org"},
        {"", "Bob", "", "bob@example.org", "Bob", "bob@example.org"},
        {"", "", "", "", "", ""},
        {"J\xc3\xb6rg", "", "", "bob@example.org", "J\xc3\xb6rg", "bob@example.org"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.name << " " << entry.email);
        // The values are stored before the dialog is constructed, because the fields are read
        // straight after construction.
        NewSettings();
        m_settings->SetString(ISettingsManager::KEY_HELPME_USERNAME, entry.helpName);
        m_settings->SetString(ISettingsManager::KEY_USERNAME, entry.signUpName);
        m_settings->SetString(ISettingsManager::KEY_HELPME_EMAIL, entry.helpEmail);
        m_settings->SetString(ISettingsManager::KEY_EMAIL, entry.signUpEmail);
        HelpMeDialog dialog;
        EXPECT_EQ(QString::fromUtf8(entry.name), NamedChild<QLineEdit>(&dialog, "fullNameEdit")->text());
        EXPECT_EQ(QString::fromUtf8(entry.email), NamedChild<QLineEdit>(&dialog, "emailEdit")->text());
    }
}

TEST_F(HelpMeDialogTest, InvalidFieldsAreMarkedAndOnlyTheFirstShowsItsMessage)
{
    // In the first case both fields are marked invalid, yet the address has no message: the user
    // is told about one problem at a time, starting with the name.
    const struct {
        const char* name;
        const char* email;
        const char* nameState;
        const char* emailState;
        const char* nameTip;
        const char* emailTip;
    } cases[] = {
        {"", "not-an-address", "invalid", "invalid", "Please enter username", ""},
        {"Ann", "not-an-address", "valid", "invalid", "", "Please enter a valid email address"},
        {"", "ann@example.org", "invalid", "valid", "Please enter username", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << entry.name << "\" " << entry.email);
        NewSettings();
        HelpMeDialog dialog;
        Fill(&dialog, entry.name, entry.email);
        // The constructor configured a chat link for en_US, so the form's own button submits here
        // and not the box.
        NamedChild<QPushButton>(&dialog, "submit")->click();
        auto* name = NamedChild<QLineEdit>(&dialog, "fullNameEdit");
        auto* email = NamedChild<QLineEdit>(&dialog, "emailEdit");
        EXPECT_EQ(QString(entry.nameState), name->property("state").toString());
        EXPECT_EQ(QString(entry.emailState), email->property("state").toString());
        EXPECT_EQ(QString(entry.nameTip), name->toolTip());
        EXPECT_EQ(QString(entry.emailTip), email->toolTip());
        // A rejected form stays on the first page and stores nothing, so the faulty input does not
        // come back as a prefill.
        EXPECT_EQ(0, NamedChild<QStackedWidget>(&dialog, "stackedWidget")->currentIndex());
        EXPECT_EQ("", m_settings->GetString(ISettingsManager::KEY_HELPME_USERNAME, ""));
    }
}

TEST_F(HelpMeDialogTest, ASubmissionIsUploadedAndItsOutcomeShown)
{
    // The cases mix both button layouts, both kinds of failure and submissions with and without
    // diagnostics. The status 0 beside CLOSE is not sent.
    const struct {
        const char* locale;
        SupportServer::Answer answer;
        int status;
        bool sysinfo;
        const char* outcome;
    } cases[] = {
        {"en_US", SupportServer::STATUS, 200, true, "Success!"},
        {"de_DE", SupportServer::STATUS, 200, false, "Success!"},
        {"en_US", SupportServer::STATUS, 500, false, "Upload failed"},
        {"de_DE", SupportServer::CLOSE, 0, true, "Upload failed"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.locale << " " << entry.answer << " " << entry.status);
        Configure(entry.locale, "https://chat.example.org/");
        m_server.AnswerWith(entry.answer, entry.status);
        HelpMeDialog dialog;
        // The dialog has to be shown, since the end of the case checks that the close button makes
        // it disappear.
        dialog.show();
        Fill(&dialog, QString::fromUtf8("Ann \xc3\x85s"), "ann@example.org");
        NamedChild<QTextEdit>(&dialog, "desriptionEdit")->setPlainText("It stops.");
        NamedChild<QCheckBox>(&dialog, "sendSysinfo")->setChecked(entry.sysinfo);
        auto* sender = dialog.findChild<FeedbackSender*>();
        ASSERT_NE(nullptr, sender);
        // The spy and the list of archives are taken before the click, so nothing the submission
        // does goes unnoticed.
        QSignalSpy finished(sender, &FeedbackSender::Finished);
        const QStringList archivesBefore = Archives();

        // Picks whichever button this layout has: Ok in the box for de_DE, the form's own button
        // for en_US.
        QPushButton* submit = BoxButton(&dialog, QDialogButtonBox::Ok);
        (submit ? submit : NamedChild<QPushButton>(&dialog, "submit"))->click();
        // No events run between the click and these checks, so they see the state the click itself
        // produced. With diagnostics the dialog collects first, and without them it is uploading
        // already.
        EXPECT_EQ(1, NamedChild<QStackedWidget>(&dialog, "stackedWidget")->currentIndex());
        EXPECT_EQ(entry.sysinfo ? QStringLiteral("Collecting info...") : QStringLiteral("UPLOADING..."),
                  Uploading(&dialog));
        // The name and address are stored on submission and not on success, so they are remembered
        // in the failing cases too.
        EXPECT_EQ("Ann \xc3\x85s", m_settings->GetString(ISettingsManager::KEY_HELPME_USERNAME, ""));
        EXPECT_EQ("ann@example.org", m_settings->GetString(ISettingsManager::KEY_HELPME_EMAIL, ""));

        ASSERT_TRUE(finished.wait(kWaitMs));
        EXPECT_EQ(QString(entry.outcome), Uploading(&dialog));
        // The empty line ends the headers of a form part, so this matches a complete field value.
        // It also holds in the failing cases, because the server records the request before it
        // answers or closes.
        EXPECT_TRUE(m_server.Body().contains("\r\n\r\nAnn \xc3\x85s\r\n"));
        EXPECT_TRUE(m_server.Body().contains("\r\n\r\nIt stops.\r\n"));
        // The diagnostics travel as an archive that does not stay behind.
        EXPECT_EQ(entry.sysinfo, m_server.Body().contains("SysInfo/SysInfo.txt"));
        EXPECT_EQ(archivesBefore, Archives());
        // The same Cancel button that read "Back" on the form reads "Close" once the outcome is
        // known.
        QPushButton* close = BoxButton(&dialog, QDialogButtonBox::Cancel);
        EXPECT_EQ(QStringLiteral("Close"), close->text());
        EXPECT_TRUE(dialog.isVisible());
        close->click();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(HelpMeDialogTest, TheButtonBoxSubmitStartsAnotherUploadFromTheSendingPage)
{
    // Without the chat block the submit button sits in the box, outside the stacked pages, and can
    // still be clicked after the first upload.
    Configure("de_DE", "");
    HelpMeDialog dialog;
    Fill(&dialog, "Ann", "ann@example.org");
    auto* sender = dialog.findChild<FeedbackSender*>();
    ASSERT_NE(nullptr, sender);
    QSignalSpy finished(sender, &FeedbackSender::Finished);
    // Both spies live through the loop. The request count adds up, so it must equal the number of
    // the upload: one request per click.
    QSignalSpy received(&m_server.Received(), &QObject::objectNameChanged);
    for (int upload = 1; upload <= 2; ++upload) {
        BoxButton(&dialog, QDialogButtonBox::Ok)->click();
        ASSERT_TRUE(finished.wait(kWaitMs)) << upload;
        EXPECT_EQ(upload, received.count());
        EXPECT_EQ(QStringLiteral("Success!"), Uploading(&dialog));
    }
}

TEST_F(HelpMeDialogTest, ClosingWhileCollectingOrUploadingIsSafe)
{
    Configure("de_DE", "");
    // The server does not answer, so an upload that has started is still pending when the dialog
    // is destroyed.
    m_server.AnswerWith(SupportServer::HOLD);
    QSignalSpy received(&m_server.Received(), &QObject::objectNameChanged);
    // Closed at once (collecting, most likely), once the archive is written but before the dialog hears of it, and
    // while uploading.
    enum Moment { AT_ONCE, COLLECTED, UPLOADING };
    // The sendSysinfo box is left as the dialog set it, and the moments differ just in what
    // happens between the click and the destruction. COLLECTED blocks this thread until the pool
    // is idle without running events, so the worker's result is still undelivered. UPLOADING runs
    // events until the request has arrived.
    for (Moment moment : {AT_ONCE, COLLECTED, UPLOADING}) {
        SCOPED_TRACE(moment);
        const QStringList archivesBefore = Archives();
        auto dialog = std::make_unique<HelpMeDialog>();
        Fill(dialog.get(), "Ann", "ann@example.org");
        BoxButton(dialog.get(), QDialogButtonBox::Ok)->click();
        if (moment == COLLECTED)
            QThreadPool::globalInstance()->waitForDone();
        if (moment == UPLOADING) {
            ASSERT_TRUE(received.wait(kWaitMs));
        }
        dialog.reset();
        // A collection ends into nothing, and an abandoned upload reports nowhere.
        QThreadPool::globalInstance()->waitForDone();
        // Delivers what the worker queued for the destroyed dialog. A notification that still
        // reached it would show here, and an archive nobody removed would show in the comparison
        // below.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(archivesBefore, Archives());
    }
}

TEST_F(HelpMeDialogTest, BackClosesTheModalDialogUnaccepted)
{
    HelpMeDialog dialog;
    bool answered = false;
    // ShowDialog blocks in its own event loop, so the answer is queued beforehand and given from
    // inside that loop.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() == &dialog) {
            answered = true;
            BoxButton(&dialog, QDialogButtonBox::Cancel)->click();
        }
    });
    EXPECT_FALSE(dialog.ShowDialog(3));
    // Tells a dialog dismissed by the click from one that returned false without having been open.
    EXPECT_TRUE(answered);
}

#include "HelpMeDialogTests.moc"
