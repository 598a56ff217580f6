/*
 * Drives the sign-up dialog as a user would and checks two things: how it ends and which settings
 * it writes, in order. The fixture gives the application a settings store watched by a recording
 * observer, and Run answers the modal dialog from inside its own event loop. The tests cover
 * registering, declining, Escape, invalid fields, refused keystrokes and the look, and one checks
 * that the application's own sign-up opens the same dialog.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/Support/ApplicationDialogs.h"
#include "Gui/Frontkit/Support/EmailDialog.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"
#include "tests/support/NamedChild.h"

using namespace Ordane::Gui;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingSettingsObserver;

namespace {

class EmailDialogTest : public ::testing::Test {
protected:
    EmailDialogTest()
        : m_settings(boost::make_shared<SettingsManager>(Ordane::Testing::NewSettingsName(),
                                                         Ordane::Testing::kOrganisation))
    {
        // The store is in place and observed before the dialog is built, so a write made during
        // construction would be recorded as well.
        m_application.SetSettingsManager(m_settings);
        m_settings->RegisterObserver(&m_observer);
        m_dialog.reset(new EmailDialog);
    }
    // Runs before the members are destroyed, while the observer and the store both still exist.
    ~EmailDialogTest() override { m_settings->UnregisterObserver(&m_observer); }

    // Runs the dialog modally; the answer acts on it once it is up.
    int Run(const std::function<void(QDialog*)>& answer)
    {
        bool answered = false;
        // The timer can only fire once exec runs its event loop, when the dialog is already up.
        // The captured locals stay valid because exec does not return earlier. The answer has to
        // end the dialog, or exec would go on waiting.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                answered = true;
                answer(dialog);
            }
        });
        const int result = m_dialog->exec();
        // Without this, a run in which no dialog was found could pass unnoticed.
        EXPECT_TRUE(answered);
        return result;
    }

    static void Fill(QDialog* dialog, const QString& name, const QString& email)
    {
        NamedChild<QLineEdit>(dialog, "fullNameEdit")->setText(name);
        NamedChild<QLineEdit>(dialog, "emailEdit")->setText(email);
    }

    // The order of the members matters: widgets need the application object, so it is declared
    // first and destroyed last, and the dialog goes first.
    Application m_application{g_argc, g_argv};
    boost::shared_ptr<SettingsManager> m_settings;
    RecordingSettingsObserver m_observer;
    std::unique_ptr<EmailDialog> m_dialog;
};

} // namespace

TEST_F(EmailDialogTest, RegisteringWritesTheAnswersInOrderAndAccepts)
{
    const int result = Run([](QDialog* dialog) {
        Fill(dialog, QString::fromUtf8("Ann \xc3\x85s"), "ann@mail.example.org");
        NamedChild<QPushButton>(dialog, "registerButton")->click();
    });
    EXPECT_EQ(QDialog::Accepted, result);
    // The whole list is compared, so an extra, missing or reordered write fails. The mark
    // emailRegistered is 1 here, while declining writes 2.
    const std::vector<std::string> expected = {
        "String(userName, \"Ann \xc3\x85s\", none)", "String(userEmail, \"ann@mail.example.org\", none)",
        "String(newsletterSubscribed, \"1\", none)", "String(emailRegistered, \"1\", none)",
        "String(emailSubmitted, \"2\", none)"};
    EXPECT_EQ(expected, m_observer.Take());
}

// The application's sign-up is this dialog: it answers and stores as the dialog does.
TEST_F(EmailDialogTest, TheApplicationsSignUpIsThisDialog)
{
    QWidget window;
    const struct {
        const char* button;
        int result;
        const char* registered;
    } cases[] = {{"registerButton", QDialog::Accepted, "1"}, {"noRegisterButton", QDialog::Rejected, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        bool answered = false;
        // The answer dies with the case, should no dialog have been run.
        const QObject context;
        QTimer::singleShot(0, &context, [&] {
            // The cast to EmailDialog is the point of the test: another modal dialog would leave
            // answered false.
            auto* dialog = qobject_cast<EmailDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answered = true;
            Fill(dialog, "Ann", "ann@example.org");
            NamedChild<QPushButton>(dialog, c.button)->click();
        });
        EXPECT_EQ(ApplicationDialogs().RunSignUp(&window), c.result);
        EXPECT_TRUE(answered);
        // Both cases use the same store, so the second has to overwrite the first one's 1 with 2.
        EXPECT_EQ(m_settings->GetString(ISettingsManager::KEY_EMAIL_REGISTERED, ""), c.registered);
    }
}

TEST_F(EmailDialogTest, SkippingWritesOnlyTheDeclinedMark)
{
    const int result = Run([](QDialog* dialog) {
        // The fields hold valid answers, so the test shows that declining discards them and not
        // that there was nothing to store.
        Fill(dialog, "Ann", "ann@example.org");
        NamedChild<QPushButton>(dialog, "noRegisterButton")->click();
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_EQ(std::vector<std::string>{"String(emailRegistered, \"2\", none)"}, m_observer.Take());
}

TEST_F(EmailDialogTest, EscapeWritesNothing)
{
    const int result = Run([](QDialog* dialog) {
        Fill(dialog, "Ann", "ann@example.org");
        // Escape returns Rejected just as declining does; only the missing mark in the settings
        // tells the two apart.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(EmailDialogTest, InvalidFieldsKeepTheDialogOpenAndWriteNothing)
{
    struct Case {
        const char* name;
        const char* email;
        const char* nameState;
        const char* emailState;
        const char* tip; // on the first invalid field
    };
    // The second row has two invalid fields but expects the tip for the name, as the first failure
    // wins. The last row shows that a name of spaces counts as filled in.
    const Case cases[] = {
        {"", "ann@example.org", "invalid", "valid", "Please enter username"},
        {"", "ann@example", "invalid", "invalid", "Please enter username"},
        {"Ann", "ann@example", "valid", "invalid", "Please enter a valid email address"},
        {"   ", "", "valid", "invalid", "Please enter a valid email address"},
    };
    // All rows go through one open dialog, which also shows that a failed attempt does not close
    // it.
    const int result = Run([&](QDialog* dialog) {
        auto* nameEdit = NamedChild<QLineEdit>(dialog, "fullNameEdit");
        auto* emailEdit = NamedChild<QLineEdit>(dialog, "emailEdit");
        for (const Case& entry : cases) {
            SCOPED_TRACE(testing::Message() << "\"" << entry.name << "\", \"" << entry.email << "\"");
            // Cleared for each row, so a tip left over from the row before cannot satisfy the
            // check.
            nameEdit->setToolTip(QString());
            emailEdit->setToolTip(QString());
            Fill(dialog, entry.name, entry.email);
            NamedChild<QPushButton>(dialog, "registerButton")->click();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(entry.nameState, nameEdit->property("state").toString());
            EXPECT_EQ(entry.emailState, emailEdit->property("state").toString());
            QLineEdit* first = QString(entry.nameState) == "invalid" ? nameEdit : emailEdit;
            EXPECT_EQ(entry.tip, first->toolTip());
        }
        // No row is valid, so the dialog has to be ended here for exec to return.
        dialog->reject();
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(EmailDialogTest, TypedCharactersThatCannotFormAnAddressDoNotAppear)
{
    Run([](QDialog* dialog) {
        auto* emailEdit = NamedChild<QLineEdit>(dialog, "emailEdit");
        // Real key events, so the validator judges each character: B, the space and the second @
        // are refused, the others stay, and the text becomes ac@de.
        QTest::keyClicks(emailEdit, "aB c@d@e");
        EXPECT_EQ("ac@de", emailEdit->text());
        // Checked while the dialog is shown, since a child of a hidden window is never visible.
        EXPECT_FALSE(NamedChild<QCheckBox>(dialog, "recieveNewsCheckBox")->isVisible());
        dialog->reject();
    });
}

TEST_F(EmailDialogTest, IsFramelessModalAndStyledFromTheLibrary)
{
    EXPECT_TRUE(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m_dialog->isModal());
    EXPECT_FALSE(m_dialog->parent());
    EXPECT_TRUE(m_dialog->styleSheet().contains(":/EmailDialog/background.png"));
    // The style sheet only names the picture; loading it shows that the resource is really built
    // in.
    EXPECT_FALSE(QPixmap(":/EmailDialog/background.png").isNull());
    // Shown without exec, as only the size is needed and no answer has to end it.
    m_dialog->show();
    EXPECT_EQ(QSize(520, 425), m_dialog->size());
}
