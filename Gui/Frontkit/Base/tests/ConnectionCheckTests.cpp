/*
 * Checks that ConnectChecked makes a string-based Qt connection or throws std::logic_error instead
 * of failing quietly. Two line edits serve as the ends, so a connection that exists shows as text
 * copied from one to the other.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QLineEdit>

#include "Gui/Frontkit/Base/ConnectionCheck.h"

using Ordane::Gui::ConnectChecked;

namespace {

class ConnectCheckedTest : public ::testing::Test {
protected:
    // The object name is what the error text uses to identify the sender.
    ConnectCheckedTest() { source.setObjectName("source"); }

    QLineEdit source;
    QLineEdit copy;
};

TEST_F(ConnectCheckedTest, AConnectionBySignatureIsMade)
{
    ConnectChecked(&source, SIGNAL(textChanged(const QString&)), &copy, SLOT(setText(const QString&)));
    source.setText("moved");
    EXPECT_EQ(copy.text(), "moved");
}

TEST_F(ConnectCheckedTest, AFailedConnectionThrowsNamingSenderSignalAndMember)
{
    // The SIGNAL and SLOT macros put a code character before the signature. The last case carries
    // the slot code, so Qt refuses it although textChanged(QString) exists; the expected texts
    // show the signatures without that character.
    const struct {
        const char* name;
        const char* signal;
        const char* member;
        const char* expected;
    } cases[] = {
        {"an unknown signal", SIGNAL(textMoved(QString)), SLOT(setText(QString)),
         "Cannot connect [source textMoved(QString) to setText(QString)]"},
        {"an unknown slot", SIGNAL(textChanged(QString)), SLOT(setWords(QString)),
         "Cannot connect [source textChanged(QString) to setWords(QString)]"},
        {"arguments that do not fit", SIGNAL(returnPressed()), SLOT(setText(QString)),
         "Cannot connect [source returnPressed() to setText(QString)]"},
        {"a signal given as the member's kind", SLOT(textChanged(QString)), SLOT(setText(QString)),
         "Cannot connect [source textChanged(QString) to setText(QString)]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ConnectChecked(&source, c.signal, &copy, c.member);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            const std::string what = error.what();
            // The call stack follows on the next lines.
            EXPECT_EQ(what.substr(0, what.find('\n')), c.expected);
        }
    }
    // One change after all four failures shows that none of them left a connection behind.
    source.setText("kept");
    EXPECT_EQ(copy.text(), "") << "no connection was made";
}

} // namespace
