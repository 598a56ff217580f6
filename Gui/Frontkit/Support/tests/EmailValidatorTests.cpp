/*
 * Runs whole strings through the validator that GetEmailValidator returns and compares the state
 * of each with a table.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QObject>
#include <QValidator>

#include "Gui/Frontkit/Support/EmailValidator.h"

namespace {

struct ValidatorCase {
    const char* text;
    QValidator::State state;
};

// Intermediate: can still become an address by typing on; Invalid: the keystroke is refused.
const ValidatorCase kCases[] = {
    {"", QValidator::Intermediate},
    {"a", QValidator::Intermediate},
    {"A", QValidator::Invalid},
    {"a@b", QValidator::Intermediate},
    {"a@b.c", QValidator::Acceptable},
    {"a@b@", QValidator::Invalid},
    {"a b", QValidator::Invalid},
    {"a..b@c.d", QValidator::Invalid},
    {"first.last+tag@mail-1.example.org", QValidator::Acceptable},
    {"a@b-.c", QValidator::Invalid},
    {"a@-b.c", QValidator::Invalid},
};

} // namespace

TEST(EmailValidatorTest, AcceptsOnlyLowercaseAddresses)
{
    QObject owner;
    QValidator* validator = Ordane::Gui::GetEmailValidator(&owner);
    ASSERT_TRUE(validator);
    // The validator belongs to the object passed in and is deleted with it, so the test does not
    // delete it.
    EXPECT_EQ(&owner, validator->parent());
    for (const ValidatorCase& entry : kCases) {
        // Names the row in a failure message, since all rows share one expectation.
        SCOPED_TRACE(entry.text);
        QString text = QString::fromLatin1(entry.text);
        // validate takes the text and the cursor position by reference, so both need to be
        // variables.
        int position = text.size();
        EXPECT_EQ(entry.state, validator->validate(text, position));
    }
}
