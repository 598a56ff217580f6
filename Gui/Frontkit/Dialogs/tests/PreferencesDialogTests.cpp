/*
 * Checks the bare settings form: the state its controls start in and the result its buttons give.
 * The controls are private to the form, so the tests find them by object name, and renaming one in
 * the form breaks them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "Gui/Frontkit/Dialogs/PreferencesDialog.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"

using Ordane::Gui::PreferencesDialog;
using Ordane::Testing::AnswerModal;

TEST(PreferencesDialogTest, StartsWithEveryOptionTickedAndNoLanguages)
{
    PreferencesDialog dialog(nullptr);
    for (const char* name : {"useThisPath", "useThisPath_2", "useThisPath_3", "useThisPath_4"}) {
        auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->isChecked()) << name;
    }
    auto* languages = dialog.findChild<QComboBox*>(QStringLiteral("comboBox"));
    ASSERT_TRUE(languages);
    // The form brings no languages of its own; the program using it has to add them.
    EXPECT_EQ(0, languages->count());
}

TEST(PreferencesDialogTest, OkAcceptsAndCancelRejects)
{
    for (auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        SCOPED_TRACE(button);
        PreferencesDialog dialog(nullptr);
        // Must be arranged before exec, which blocks until the dialog is answered.
        AnswerModal<PreferencesDialog>([button](PreferencesDialog* shown) {
            shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button)->click();
        });
        EXPECT_EQ(button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected, dialog.exec());
    }
}
