/*
 * Runs the folder chooser as a user would, by typing, pasting, ticking and clicking, and then
 * compares the visible field with the values the widget has stored. The two are separate: the
 * field changes at once, while GetPath() and GetUseThisPath() follow only after a successful
 * Validate(). Modal windows block the call that opens them, so each answer is prepared before that
 * call. Folders on disk come from CaseFolder(), and the non-ASCII names check the way between
 * UTF-8 strings and QString.
 */
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Widgets/ChooseDirectoryWidget.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::ChooseDirectoryWidget;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::CaseFolder;
using Ordane::Testing::NamedChild;
using Ordane::Testing::WriteTextFile;

namespace {

// Gives the live child even for a const widget, so a test can both read the text and type into it.
QLineEdit* Field(const ChooseDirectoryWidget& widget)
{
    return NamedChild<QLineEdit>(&widget, "outputDirectry");
}

QCheckBox* Box(const ChooseDirectoryWidget& widget)
{
    return NamedChild<QCheckBox>(&widget, "useThisPath");
}

// The defaults describe the case without an alert; shown stays false unless the answer below has
// run.
struct AlertSeen {
    bool shown = false;
    QString title;
    QString text;
    QWidget* parent = nullptr;
};

// Validates while answering the alert that may come, and tells what it showed.
bool ValidateAnsweringAlert(ChooseDirectoryWidget& widget, AlertSeen& seen)
{
    // Prepared before Validate(), which does not return while an alert is open. The click on OK
    // closes the alert and lets it go on.
    AnswerModal<QMessageBox>(
        [&seen](QMessageBox* box) {
            // Copied while the alert is open, since the checks run after it has closed.
            seen = {true, box->windowTitle(), box->text(), box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        },
        true);
    const bool valid = widget.Validate();
    // Without an alert the timer is still due; it must not answer a later case's modal widget.
    QCoreApplication::processEvents();
    return valid;
}

} // namespace

TEST(ChooseDirectoryWidgetTest, StartsWithTheGivenFolderAndFlag)
{
    // Both values are tried, so that a flag that is ignored and always reads the same cannot pass.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        ChooseDirectoryWidget widget("/srv/Ausgabe-ü", flag);
        EXPECT_EQ(nullptr, widget.parentWidget());
        EXPECT_EQ(QString::fromUtf8("/srv/Ausgabe-ü"), Field(widget)->text());
        EXPECT_EQ(flag, Box(widget)->isChecked());
        EXPECT_EQ("/srv/Ausgabe-ü", widget.GetPath());
        EXPECT_EQ(flag, widget.GetUseThisPath());
    }
}

TEST(ChooseDirectoryWidgetTest, RefusesColonsTypedOrPasted)
{
    struct Case {
        bool paste;
        const char* input;
        const char* shown;
    };
    // Typed keys are judged one at a time, so only the colon is dropped and "/tmp/a:b" becomes
    // "/tmp/ab". A paste is judged as a whole, so one colon refuses all of it and the field stays
    // empty.
    const Case cases[] = {
        {false, "/tmp/a:b", "/tmp/ab"},
        {false, "/tmp/ab", "/tmp/ab"},
        {true, "/tmp/a:b", ""},
        {true, ":", ""},
        // The clipboard works, so the refusal above is the validator's.
        {true, "/tmp/ab", "/tmp/ab"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::Message() << (entry.paste ? "pasted " : "typed ") << entry.input);
        ChooseDirectoryWidget widget("", false);
        QLineEdit* field = Field(widget);
        if (entry.paste) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(entry.input));
            field->paste();
        } else {
            QTest::keyClicks(field, QString::fromUtf8(entry.input));
        }
        EXPECT_EQ(QString::fromUtf8(entry.shown), field->text());
    }
}

TEST(ChooseDirectoryWidgetTest, ValidateStoresOnlyAUsableFolder)
{
    // The plain file written here gives a path that can never become a folder, since nothing can
    // lie below a file.
    const std::string base = CaseFolder("folders");
    WriteTextFile(base + "/file", "not a folder");
    struct Case {
        std::string text;
        const char* reason;
    };
    // A null reason marks a folder that is accepted. The last one lacks two levels, "Ausgabe-ü"
    // and "neu", which shows that a folder need not exist yet.
    const Case cases[] = {
        {"", "Destination folder path cannot be empty"},
        {"relative/folder", "Destination folder path must be absolute"},
        {base + "/file/below", "Can't access the specified destination folder"},
        {base, nullptr},
        {base + "/Ausgabe-ü/neu", nullptr},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        ChooseDirectoryWidget widget("/initial", false);
        Field(widget)->setText(Ordane::Gui::Utf8ToQString(entry.text));
        // Differs from the initial false, so a refused Validate() that stored the flag anyway
        // would be noticed.
        Box(widget)->setChecked(true);
        AlertSeen alert;
        const bool valid = ValidateAnsweringAlert(widget, alert);
        EXPECT_EQ(entry.reason == nullptr, valid);
        EXPECT_EQ(entry.reason != nullptr, alert.shown);
        if (entry.reason) {
            EXPECT_EQ("Information", alert.title);
            EXPECT_EQ(QString::fromUtf8(entry.reason), alert.text);
            EXPECT_EQ(&widget, alert.parent);
            // After a refusal both stored values are still those from the constructor, although
            // the field and the tick box show new ones.
            EXPECT_EQ("/initial", widget.GetPath());
            EXPECT_FALSE(widget.GetUseThisPath());
        } else {
            EXPECT_EQ(entry.text, widget.GetPath());
            EXPECT_TRUE(widget.GetUseThisPath());
        }
    }
    // The check creates nothing.
    EXPECT_FALSE(QFileInfo::exists(Ordane::Gui::Utf8ToQString(base + "/Ausgabe-ü")));
}

TEST(ChooseDirectoryWidgetTest, OnlyAFullyTickedBoxCounts)
{
    // Starts with true, so the false at the end must have been stored by Validate().
    ChooseDirectoryWidget widget(CaseFolder("out"), true);
    Box(widget)->setTristate(true);
    // QCheckBox::isChecked() is also true for a partly ticked box, so it cannot tell this state
    // from a full tick.
    Box(widget)->setCheckState(Qt::PartiallyChecked);
    AlertSeen alert;
    ASSERT_TRUE(ValidateAnsweringAlert(widget, alert));
    EXPECT_FALSE(widget.GetUseThisPath());
}

TEST(ChooseDirectoryWidgetTest, BrowsingReplacesTheFieldUnlessCancelled)
{
    const QString start = QString::fromStdString(CaseFolder("start"));
    const QString chosen = QString::fromStdString(CaseFolder("chosen"));
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        ChooseDirectoryWidget widget(start.toStdString(), false);
        QString caption;
        QString startedIn;
        QWidget* parent = nullptr;
        // Set up before the click, because the click does not return until the dialog is closed.
        // The captured values are read while the dialog exists and checked afterwards; without a
        // dialog they would stay empty and fail.
        AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
            caption = dialog->windowTitle();
            startedIn = dialog->directory().absolutePath();
            parent = dialog->parentWidget();
            if (cancel) {
                dialog->reject();
                return;
            }
            // With nothing selected, a dialog that picks folders returns the folder it is showing.
            dialog->setDirectory(chosen);
            // QFileDialog keeps its accept() protected; the dialog button calls it the same way.
            static_cast<QDialog*>(dialog)->accept();
        });
        widget.findChild<QPushButton*>(QStringLiteral("chooseDirectoryButton"))->click();
        EXPECT_EQ("Choose Directory", caption);
        EXPECT_EQ(start, startedIn);
        EXPECT_EQ(&widget, parent);
        EXPECT_EQ(cancel ? start : chosen, Field(widget)->text());
    }
}

TEST(ChooseDirectoryWidgetTest, WorkFolderJoinsTheFieldAndCreatesTheFolder)
{
    const std::string base = CaseFolder("work");
    WriteTextFile(base + "/file", "not a folder");
    struct Case {
        std::string field;
        const char* name;
        std::string result;
        bool created;
    };
    // The parts are joined with a slash and not tidied, so "/b/" and "out" give "/b//out". Missing
    // parents are created too, as with "/c/d". Below a plain file nothing can be created, yet the
    // joined path is still returned.
    const Case cases[] = {
        {base + "/a", "out", base + "/a/out", true},
        {base + "/b/", "out", base + "/b//out", true},
        {base + "/c/d", "Ausgabe ü", base + "/c/d/Ausgabe ü", true},
        {base + "/file", "out", base + "/file/out", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.result);
        // The field's current text counts, not the stored path.
        ChooseDirectoryWidget widget("/stored", false);
        Field(widget)->setText(Ordane::Gui::Utf8ToQString(entry.field));
        const QString result = widget.workFolder(QString::fromUtf8(entry.name));
        EXPECT_EQ(Ordane::Gui::Utf8ToQString(entry.result), result);
        EXPECT_EQ(entry.created, QFileInfo(result).isDir());
        // Asking for the work folder reads the field but does not store it; that is left to
        // Validate().
        EXPECT_EQ("/stored", widget.GetPath());
    }
}
