/*
 * Runs WidgetDialog around a widget with a scripted answer, and around a real folder widget, to
 * pin down when OK closes it, what the user is told and how the hosted widget's lifetime relates
 * to the dialog's. Since exec() blocks, each modal test registers an AnswerModal callback first,
 * and that callback clicks the buttons once the dialog is up. RunPressingOk wraps this sequence
 * and hands back what it saw as a ModalRun, which the tests compare with the expected outcome.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "Gui/Frontkit/Dialogs/ValidatingWidget.h"
#include "Gui/Frontkit/Dialogs/WidgetDialog.h"
#include "Gui/Frontkit/Widgets/ChooseDirectoryWidget.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::ChooseDirectoryWidget;
using Ordane::Gui::ValidatingWidget;
using Ordane::Gui::WidgetDialog;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::CaseFolder;
using Ordane::Testing::LogRecorder;

namespace {

// Answers Validate as told and counts the calls; throws when told to.
class RecordingWidget : public ValidatingWidget {
public:
    enum Answer { Accept, Refuse, Throw };

    explicit RecordingWidget(Answer answer) : m_answer(answer) {}

    bool Validate() override
    {
        // Counted before the throw, so a broken check still counts as one call.
        ++calls;
        if (m_answer == Throw)
            throw std::runtime_error("the check broke");
        return m_answer == Accept;
    }

    int calls = 0;

private:
    Answer m_answer;
};

// Finds the box by its object name. EXPECT_TRUE does not stop the test, hence the null check;
// callers click the result directly, so they may ask only for buttons the box has.
QPushButton* Button(const WidgetDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    EXPECT_TRUE(box);
    return box ? box->button(which) : nullptr;
}

// What one run showed. The initial values mean "did not happen": -1 is neither QDialog::Accepted
// (1) nor QDialog::Rejected (0).
struct ModalRun {
    int result = -1;
    bool openAfterOk = false;
    bool alertShown = false;
    QString alertTitle;
    QString alertText;
};

// Runs the dialog modally and presses OK (answering the alert that may come); a dialog that stays open is then
// cancelled.
ModalRun RunPressingOk(WidgetDialog& dialog)
{
    ModalRun run;
    AnswerModal<WidgetDialog>([&run](WidgetDialog* shown) {
        // Registered before the click, because an alert raised by OK blocks inside click() until
        // something answers it.
        AnswerModal<QMessageBox>(
            [&run](QMessageBox* box) {
                run.alertShown = true;
                run.alertTitle = box->windowTitle();
                run.alertText = box->text();
                box->button(QMessageBox::Ok)->click();
            },
            true);
        Button(*shown, QDialogButtonBox::Ok)->click();
        // Read after click() has returned, when any alert is already answered. If the dialog is
        // still visible, reject() is what lets exec() return, so a refused OK ends as Rejected.
        run.openAfterOk = shown->isVisible();
        if (run.openAfterOk)
            shown->reject();
    });
    run.result = dialog.exec();
    // An answer for an alert that never came must not outlive the run.
    QCoreApplication::processEvents();
    return run;
}

} // namespace

TEST(WidgetDialogTest, OkClosesOnlyWhenTheWidgetAgrees)
{
    struct Case {
        RecordingWidget::Answer answer;
        int result;
        bool open;
        bool alert;
    };
    // In the last two rows Rejected comes from the helper's own cancel, so the open flag is what
    // tells that OK did not close the dialog.
    const Case cases[] = {
        {RecordingWidget::Accept, QDialog::Accepted, false, false},
        {RecordingWidget::Refuse, QDialog::Rejected, true, false},
        // A failed check is no acceptance: the user is told and the dialog stays.
        {RecordingWidget::Throw, QDialog::Rejected, true, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer);
        // A new recorder for each case keeps the message count from carrying over: one error for
        // Throw, none for the others.
        LogRecorder errors(google::GLOG_ERROR);
        RecordingWidget widget(entry.answer);
        WidgetDialog dialog(&widget, nullptr);
        const ModalRun run = RunPressingOk(dialog);
        EXPECT_EQ(entry.result, run.result);
        EXPECT_EQ(entry.open, run.openAfterOk);
        EXPECT_EQ(1, widget.calls);
        EXPECT_EQ(entry.alert, run.alertShown);
        EXPECT_EQ(entry.alert ? 1U : 0U, errors.Messages().size());
        if (entry.alert) {
            EXPECT_EQ("Error", run.alertTitle);
            EXPECT_EQ("The entry could not be checked.", run.alertText);
            // The exception's own text goes to the log, while the alert shows only the general
            // sentence.
            EXPECT_NE(std::string::npos, errors.Messages().front().find("the check broke"));
        }
    }
}

// The widget would refuse if asked, so both the closed dialog and the zero count show that Cancel
// bypasses Validate.
TEST(WidgetDialogTest, CancelClosesWithoutValidation)
{
    RecordingWidget widget(RecordingWidget::Refuse);
    WidgetDialog dialog(&widget, nullptr);
    AnswerModal<WidgetDialog>([](WidgetDialog* shown) { Button(*shown, QDialogButtonBox::Cancel)->click(); });
    EXPECT_EQ(QDialog::Rejected, dialog.exec());
    EXPECT_EQ(0, widget.calls);
}

// This alert is titled "Information" and names the problem, unlike the "Error" alert of a check
// that threw. The folder widget's refusal is an ordinary one, and the dialog must stay open so
// that the user can correct the path.
TEST(WidgetDialogTest, EmptyFolderShowsTheAlertAndKeepsTheDialogOpen)
{
    ChooseDirectoryWidget widget("", true);
    WidgetDialog dialog(&widget, nullptr);
    const ModalRun run = RunPressingOk(dialog);
    EXPECT_TRUE(run.alertShown);
    EXPECT_EQ("Information", run.alertTitle);
    EXPECT_EQ("Destination folder path cannot be empty", run.alertText);
    EXPECT_TRUE(run.openAfterOk);
    EXPECT_EQ(QDialog::Rejected, run.result);
}

// One widget is hosted by two dialogs in turn, which works because the first dialog releases it
// when destroyed. The cancelled pass comes first: after an accepted one the widget would already
// hold the typed path, and a wrongly stored cancel could not be told apart.
TEST(WidgetDialogTest, AnAcceptedRunStoresTheFolderAndACancelledOneNot)
{
    const std::string stored = CaseFolder("stored");
    const std::string typed = CaseFolder("typed");
    ChooseDirectoryWidget widget(stored, false);
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        WidgetDialog dialog(&widget, nullptr);
        AnswerModal<WidgetDialog>([&](WidgetDialog* shown) {
            shown->findChild<QLineEdit*>(QStringLiteral("outputDirectry"))->setText(QString::fromStdString(typed));
            shown->findChild<QCheckBox*>(QStringLiteral("useThisPath"))->setChecked(true);
            Button(*shown, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(accept ? QDialog::Accepted : QDialog::Rejected, dialog.exec());
        EXPECT_EQ(accept ? typed : stored, widget.GetPath());
        EXPECT_EQ(accept, widget.GetUseThisPath());
    }
}

// Hosting makes the dialog the widget's parent, and a QObject deletes its children, so the dialog
// has to detach the widget before it goes. The QPointer would turn null if the widget were deleted
// along with it.
TEST(WidgetDialogTest, TheHostedWidgetOutlivesTheDialog)
{
    QPointer<ValidatingWidget> widget = new RecordingWidget(RecordingWidget::Accept);
    auto* dialog = new WidgetDialog(widget, nullptr);
    EXPECT_EQ(dialog, widget->parentWidget());
    delete dialog;
    ASSERT_TRUE(widget);
    EXPECT_EQ(nullptr, widget->parentWidget());
    delete widget;
}

// The widget is deleted while the dialog still hosts it, so pressing OK must not reach the dead
// object.
TEST(WidgetDialogTest, AWidgetDeletedFirstLeavesTheDialogUsable)
{
    auto* widget = new RecordingWidget(RecordingWidget::Refuse);
    WidgetDialog dialog(widget, nullptr);
    delete widget;
    // Nothing is left to refuse the input.
    EXPECT_EQ(QDialog::Accepted, RunPressingOk(dialog).result);
}

TEST(WidgetDialogTest, HideButtonHidesAndShowsOneButton)
{
    RecordingWidget widget(RecordingWidget::Accept);
    WidgetDialog dialog(&widget, nullptr);
    dialog.hideButton(QDialogButtonBox::Cancel, true);
    // isVisible() is true only when the parents are shown too, so the dialog has to be up before
    // the buttons are checked. Cancel was hidden before that and must stay hidden through show().
    dialog.show();
    EXPECT_TRUE(Button(dialog, QDialogButtonBox::Ok)->isVisible());
    EXPECT_FALSE(Button(dialog, QDialogButtonBox::Cancel)->isVisible());
    dialog.hideButton(QDialogButtonBox::Cancel, false);
    EXPECT_TRUE(Button(dialog, QDialogButtonBox::Cancel)->isVisible());
    // A button the box does not have is ignored.
    dialog.hideButton(QDialogButtonBox::Help, true);
}

TEST(WidgetDialogTest, KeepsTheTitleItsOwnerGives)
{
    RecordingWidget widget(RecordingWidget::Accept);
    WidgetDialog untitled(&widget, nullptr);
    untitled.show();
    EXPECT_EQ("WidgetDialog", untitled.windowTitle());
    untitled.hide();

    // Showing and resizing must not put the default title back over one set by the owner.
    RecordingWidget other(RecordingWidget::Accept);
    WidgetDialog titled(&other, nullptr);
    titled.setWindowTitle("Output folder");
    titled.show();
    titled.resize(400, 200);
    EXPECT_EQ("Output folder", titled.windowTitle());
}

// The exception leaves the constructor, so no dialog without a widget comes into being.
TEST(WidgetDialogTest, RefusesANullWidget)
{
    EXPECT_THROW(WidgetDialog(nullptr, nullptr), std::invalid_argument);
}
