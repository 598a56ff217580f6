/*
 * Checks that AddStack gives standard exceptions a message that continues with the call stack,
 * while Exception and its kin get the stack as a tag and keep their message.
 */
#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/AddStackForms.h"

using namespace Ordane;

namespace {

template <class E>
void ExpectMessageThenStack(const E& original)
{
    const E decorated = AddStack(original);
    const std::string what = decorated.what();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the text must begin "Broken rule", line break, "#0 ".
    EXPECT_EQ(what.rfind(std::string(original.what()) + "\n#0 ", 0), 0u) << what;
}

template <class E>
void ExpectTaggedInPlace(const E& original)
{
    // Binding a reference, not a copy, lets the address check prove that the same object came
    // back.
    const E& decorated = AddStack(original);
    EXPECT_EQ(&decorated, &original);
    EXPECT_STREQ(decorated.what(), "Not a container");
    const std::string* stack = boost::get_error_info<TagCallStack>(decorated);
    ASSERT_NE(stack, nullptr);
    EXPECT_FALSE(stack->empty());
}

} // namespace

// The library's compiled forms link and behave as the template does.
TEST(AddStackFormsTest, LibraryFormsDecorateEachFamily)
{
    ExpectMessageThenStack(std::logic_error("Broken rule"));
    ExpectMessageThenStack(std::invalid_argument("Negative duration"));
    ExpectTaggedInPlace(Exception() << TagDescription("Not a container"));
    ExpectTaggedInPlace(Core::MethodIsNotApplicable() << TagDescription("Not a container"));
}
