/*
 * Tests AddStack in its two uses: on standard exceptions, where the stack text becomes part of
 * what(), and on an Ordane exception, where the stack is attached as error info beside an
 * unchanged message. The stack checks look for TestBody, the method googletest generates for each
 * test, so they need readable symbol names in the captured stack.
 */
#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/MethodIsNotApplicable.h"

using namespace Ordane;

namespace {

template <class E>
void ExpectMessageThenStack(const E& decorated, const std::string& message)
{
    const std::string what = decorated.what();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "Broken rule" must be followed at once by a newline and "#0 ".
    ASSERT_EQ(what.rfind(message + "\n#0 ", 0), 0u) << what;
    EXPECT_NE(what.find("TestBody"), std::string::npos) << "the stack names the thrower:\n" << what;
}

} // namespace

TEST(AddStackTest, StandardFormsKeepTheTypeAndAppendTheStack)
{
    ExpectMessageThenStack(AddStack(std::invalid_argument("Negative duration")), "Negative duration");
    ExpectMessageThenStack(AddStack(std::logic_error("Broken rule")), "Broken rule");
    ExpectMessageThenStack(AddStack(std::out_of_range("")), "");

    // The catch by type works only while the decorated exception still derives from
    // std::invalid_argument.
    EXPECT_THROW(BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("x"))), std::invalid_argument);
}

TEST(AddStackTest, OrdaneFormTagsTheSameObjectAndKeepsItsMessage)
{
    const Core::MethodIsNotApplicable original =
        Core::MethodIsNotApplicable() << TagDescription("Not a container")
                                      << Core::PropertyException::TagMethodName("SetChildT");
    const Core::MethodIsNotApplicable& decorated = AddStack(original);
    EXPECT_EQ(&decorated, &original);
    EXPECT_STREQ(decorated.what(), "Not a container");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(boost::get_error_info<TagCallStack>(decorated), nullptr);
    EXPECT_NE(boost::get_error_info<TagCallStack>(decorated)->find("TestBody"), std::string::npos);
    EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagMethodName>(decorated), "SetChildT");
}

TEST(AddStackTest, ThrownDiagnosticsHoldLocationMessageAndStack)
{
    try {
        BOOST_THROW_EXCEPTION(AddStack(Core::MethodIsNotApplicable() << TagDescription("Not a container")));
    } catch (const boost::exception& e) {
        const std::string text = boost::diagnostic_information(e);
        for (const char* part : {"AddStackTests.cpp", "Not a container", "TagCallStack", "TestBody"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
        return;
    }
    FAIL() << "no exception";
}
