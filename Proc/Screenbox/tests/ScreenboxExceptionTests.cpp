/*
 * Throws each kind of exception with a description, a method name and a call stack attached, then
 * catches it through the common base class and reads everything back. ThrowAsTheEngineDoes builds
 * and throws the exception, and ExpectFamily checks its place in the class hierarchy and the
 * attached data. The tests only choose the type and say whether it counts as InvalidArguments.
 */
#include <string>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/ScreenboxException.h"

using namespace Ordane;
using namespace Ordane::Proc;

namespace {

template <class E>
void ThrowAsTheEngineDoes()
{
    // BOOST_THROW_EXCEPTION adds the function, file and line of this very statement, which is why
    // ExpectFamily looks for this function's and this file's name.
    BOOST_THROW_EXCEPTION(AddStack(E() << TagDescription("No video stream")
                                       << ScreenboxException::TagMethodName("SetStream")));
}

template <class E>
void ExpectFamily(bool invalidArguments)
{
    // An exception outside the Ordane::Exception family is not caught here and leaves the helper,
    // which fails the test too.
    try {
        ThrowAsTheEngineDoes<E>();
    } catch (const Ordane::Exception& e) {
        EXPECT_STREQ(e.what(), "No video stream");
        const auto* screenbox = dynamic_cast<const ScreenboxException*>(&e);
        // A failed ASSERT returns from this helper only, so the test still goes on to the next
        // kind.
        ASSERT_NE(screenbox, nullptr);
        EXPECT_NE(dynamic_cast<const ProcException*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<const InvalidArguments*>(&e) != nullptr, invalidArguments);

        const std::string* method = boost::get_error_info<ScreenboxException::TagMethodName>(*screenbox);
        // get_error_info gives null when the tag was never attached, so each pointer is checked
        // before it is read.
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(*method, "SetStream");
        const std::string* stack = boost::get_error_info<TagCallStack>(e);
        ASSERT_NE(stack, nullptr);
        // TestBody is the method googletest makes of a TEST body. Finding it shows that the stack
        // reaches past the throwing function out to the test.
        EXPECT_NE(stack->find("TestBody"), std::string::npos) << *stack;
        const char* const* function = boost::get_error_info<boost::throw_function>(e);
        ASSERT_NE(function, nullptr);
        EXPECT_NE(std::string(*function).find("ThrowAsTheEngineDoes"), std::string::npos) << *function;
        const char* const* file = boost::get_error_info<boost::throw_file>(e);
        ASSERT_NE(file, nullptr);
        EXPECT_NE(std::string(*file).find("ScreenboxExceptionTests.cpp"), std::string::npos) << *file;
        const int* line = boost::get_error_info<boost::throw_line>(e);
        ASSERT_NE(line, nullptr);
        EXPECT_GT(*line, 0);
        return;
    }
    FAIL() << "nothing thrown";
}

} // namespace

TEST(ScreenboxException, EachKindIsCaughtAsTheFamilyWithDescriptionMethodAndStack)
{
    {
        SCOPED_TRACE("InvalidArguments");
        ExpectFamily<InvalidArguments>(true);
    }
    {
        SCOPED_TRACE("DeviceVideoError");
        ExpectFamily<DeviceVideoError>(false);
    }
    {
        SCOPED_TRACE("DeviceAudioError");
        ExpectFamily<DeviceAudioError>(false);
    }
}

TEST(ScreenboxException, InvalidArgumentsIsCaughtAsScreenboxException)
{
    // EXPECT_THROW also accepts classes derived from the one named.
    EXPECT_THROW(ThrowAsTheEngineDoes<InvalidArguments>(), ScreenboxException);
}
