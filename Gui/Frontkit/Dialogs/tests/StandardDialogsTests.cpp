/*
 * Runs the StandardDialogs functions against Qt's real file dialog on a small folder tree made for
 * each test. Since the calls block, a zero timer is queued first; it finds the dialog as the
 * active modal widget, records what it shows and then picks a path or cancels. The tests compare
 * both the record and the returned paths.
 */
#include <fstream>
#include <functional>
#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Gui;
namespace fs = boost::filesystem;

namespace {

// Two filters, so that a test can preselect the second and notice if the dialog falls back to the
// first.
const QString kFilter = "Media (*.avi *.mp4);;All files (*)";

// What the dialog showed when it came up.
struct Shown {
    QString title;
    QString folder;
    QString nameFilter;
};

// Answers the next modal file dialog: picks the path, or cancels when it is empty.
void AnswerFileDialog(Shown& shown, const QString& pick)
{
    // Has to be called before the dialog is opened. The record is captured by reference and must
    // outlive the dialog, while the path is copied.
    QTimer::singleShot(0, [&shown, pick] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Read before a file is selected, because selectFile can change the dialog's folder.
        shown = {dialog->windowTitle(), dialog->directory().absolutePath(), dialog->selectedNameFilter()};
        if (pick.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(pick);
        // As the Open button does; QFileDialog keeps its accept() protected.
        static_cast<QDialog*>(dialog)->accept();
    });
}

class StandardDialogsTest : public ::testing::Test {
protected:
    // Makes a folder with a subfolder "sub" and a one-byte clip.mp4, as the dialogs accept only
    // what exists. It can run again for each test: existing folders are kept and the file is
    // rewritten.
    void SetUp() override
    {
        const fs::path folder = fs::path(Ordane::Testing::TemporaryDirectory()) / "dialogs";
        fs::create_directories(folder / "sub");
        std::ofstream((folder / "clip.mp4").string()) << "x";
        m_folder = QString::fromStdString(folder.string());
    }

    QString m_folder;
};

} // namespace

TEST_F(StandardDialogsTest, OpenFileNamesComeFromQtsDialogWithTheArgumentsGiven)
{
    using Open = std::function<QStringList(const QString& caption, const QString& folder, QString* selected)>;
    // Both functions go through the same checks, since they must behave alike.
    const struct {
        const char* label;
        Open open;
    } functions[] = {
        {"getOpenFileNames",
         [](const QString& caption, const QString& folder, QString* selected) {
             return StandardDialogs::getOpenFileNames(nullptr, caption, folder, kFilter, selected,
                                                      QFileDialog::ReadOnly);
         }},
        {"GetOpenFileNamesMac",
         [](const QString& caption, const QString& folder, QString* selected) {
             return StandardDialogs::GetOpenFileNamesMac(nullptr, caption, folder, kFilter, selected,
                                                         QFileDialog::ReadOnly);
         }},
    };
    const QString clip = m_folder + "/clip.mp4";
    for (const auto& f : functions) {
        SCOPED_TRACE(f.label);
        Shown shown;
        // In and out value: the dialog must open with this filter selected and report it back.
        QString selected = "All files (*)";
        AnswerFileDialog(shown, clip);
        EXPECT_EQ(f.open("Open File", m_folder, &selected), QStringList{clip});
        EXPECT_EQ(shown.title, "Open File");
        EXPECT_EQ(shown.folder, m_folder);
        EXPECT_EQ(shown.nameFilter, "All files (*)");
        EXPECT_EQ(selected, "All files (*)");

        AnswerFileDialog(shown, QString());
        // Also passes a null selectedFilter, which is allowed when the caller does not need the
        // filter.
        EXPECT_TRUE(f.open("Open File", m_folder, nullptr).isEmpty());
    }
}

TEST_F(StandardDialogsTest, ExistingDirectoryComesFromQtsDialogAndIsNullWhenCancelled)
{
    Shown shown;
    AnswerFileDialog(shown, m_folder + "/sub");
    EXPECT_EQ(StandardDialogs::getExistingDirectory(nullptr, "Open DVD", m_folder, QFileDialog::ShowDirsOnly),
              m_folder + "/sub");
    EXPECT_EQ(shown.title, "Open DVD");
    EXPECT_EQ(shown.folder, m_folder);

    AnswerFileDialog(shown, QString());
    // Tests for null and not just for empty, as a QString can be empty without being null.
    EXPECT_TRUE(
        StandardDialogs::getExistingDirectory(nullptr, "Open DVD", m_folder, QFileDialog::ShowDirsOnly).isNull());
}

// A start folder that is not there (a new account has no Videos folder, the default output folder is made on the
// first conversion) opens the dialog in its nearest existing parent, with nothing in the name field.
TEST_F(StandardDialogsTest, FirstMeetingDialogsOpenInTheNearestExistingFolderWithNoName)
{
    // For the second case the search goes from Videos/Reelforge to Videos, finds neither, and
    // stops at m_folder. The clip exists but is no folder, so its parent is opened and its name
    // must not appear in the field.
    const struct {
        const char* label;
        QString start;
        QString opened;
    } cases[] = {
        {"missing", m_folder + "/Videos", m_folder},
        {"missing with a missing parent", m_folder + "/Videos/Reelforge", m_folder},
        {"existing", m_folder + "/sub", m_folder + "/sub"},
        {"a file path", m_folder + "/clip.mp4", m_folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each start path is tried with both kinds of dialog.
        for (const bool folders : {false, true}) {
            SCOPED_TRACE(folders ? "folder dialog" : "file dialog");
            QString folder;
            // A value the field would not have, so the check for an empty name fails if the timer
            // never read it.
            QString name = "unread";
            // Capturing the locals by reference works because the call below returns only after
            // the dialog is rejected.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                folder = dialog->directory().absolutePath();
                auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(edit, nullptr);
                name = edit->text();
                dialog->reject();
            });
            if (folders)
                StandardDialogs::getExistingDirectory(nullptr, "Add Folder", c.start, QFileDialog::ShowDirsOnly);
            else
                StandardDialogs::getOpenFileNames(nullptr, "Open File", c.start, kFilter, nullptr,
                                                  QFileDialog::ReadOnly);
            EXPECT_EQ(folder, c.opened);
            EXPECT_EQ(name, QString());
        }
    }
}
