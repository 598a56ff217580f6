/*
 * Checks the call stack text and the exception family as callers meet them. A function that reads
 * its own stack stands in for a real caller, and a throwing lambda is caught by one base type
 * after another, then as boost::exception to read back its tags and throw location.
 */
#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/CallStack.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/MethodIsNotApplicable.h"

using namespace Ordane;

namespace {

// Not inlined, so that its frame is on the stack it reads.
__attribute__((noinline)) std::string StackOfNamedCaller()
{
    return GetCallStack();
}

} // namespace

TEST(CallStackTest, NamesTheCallersOneFrameALine)
{
    const std::string stack = StackOfNamedCaller();
    EXPECT_NE(stack.find("StackOfNamedCaller"), std::string::npos) << stack;
    EXPECT_EQ(stack.find("GetCallStack"), std::string::npos) << "its own frame is skipped:\n" << stack;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(stack.rfind("#0 ", 0), 0u) << stack;
    EXPECT_NE(stack.find("\n#1 "), std::string::npos) << stack;
}

TEST(ExceptionTest, WhatAnswersTheDescriptionOrAGenericText)
{
    EXPECT_STREQ(Exception().what(), "Ordane::Exception");
    const Core::IOException withText = Core::IOException() << TagDescription("Cannot read [a.txt]");
    EXPECT_STREQ(withText.what(), "Cannot read [a.txt]");
}

TEST(ExceptionTest, FamilyIsCaughtByEveryBaseWithItsTags)
{
    const auto thrower = [] {
        // The macro records the source file and line of the throw, which is how this file's name
        // gets into the diagnostics checked below.
        BOOST_THROW_EXCEPTION(Core::MethodIsNotApplicable()
                              << TagDescription("Not a container") << Core::PropertyException::TagMethodName("Add")
                              << Core::PropertyException::TagPropertyType(ptString));
    };
    EXPECT_THROW(thrower(), Core::PropertyException);
    EXPECT_THROW(thrower(), Core::CoreException);
    EXPECT_THROW(thrower(), Exception);
    EXPECT_THROW(thrower(), std::exception);
    try {
        thrower();
        FAIL() << "no exception";
    } catch (const boost::exception& e) {
        // ASSERT and not EXPECT, because the next line dereferences the same lookup.
        ASSERT_NE(boost::get_error_info<Core::PropertyException::TagMethodName>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagMethodName>(e), "Add");
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagPropertyType>(e), ptString);
        const std::string diagnostics = boost::diagnostic_information(e);
        EXPECT_NE(diagnostics.find("Not a container"), std::string::npos) << diagnostics;
        EXPECT_NE(diagnostics.find("ExceptionTests.cpp"), std::string::npos) << diagnostics;
    }
}
