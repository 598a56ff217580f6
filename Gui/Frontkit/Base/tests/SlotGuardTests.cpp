/*
 * Checks that GuardSlot runs a step once and turns whatever it throws into a false result and a
 * single error line. The line names the owner and the step and has the diagnostic text in
 * brackets. The failures cover standard exceptions, boost exceptions outside the std::exception
 * family and plain values, since an exception must not leave a Qt slot.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/exception/errinfo_file_name.hpp>
#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/SlotGuard.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::GuardSlot;
using Ordane::Testing::LogRecorder;

namespace {

const char kOwner[] = "The test panel";
const char kWhat[] = "load the list";
// Spells out the owner and the step above, so the three constants must change together.
const std::string kStart = "The test panel could not load the list [";

// A boost exception that is no std::exception: a catch of std::exception alone would let it through.
struct BoostOnlyFailure : virtual boost::exception {};

// The length is compared first, because for a shorter text the subtraction would wrap round and
// compare would throw std::out_of_range.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SlotGuardTest, AStepThatEndsIsRunOnceAndLogsNothing)
{
    LogRecorder errors(google::GLOG_ERROR);
    int runs = 0;
    EXPECT_TRUE(GuardSlot(kOwner, kWhat, [&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());
}

TEST(SlotGuardTest, WhateverTheStepThrowsIsLoggedWithOwnerAndWhatAndSwallowed)
{
    const struct {
        const char* name;
        std::function<void()> fail;
        // Parts of the diagnostic text that the line must carry; none for a throw that brings none.
        std::vector<std::string> diagnostic;
    } cases[] = {
        {"a std::exception", [] { throw std::runtime_error("the disk is full"); }, {"the disk is full"}},
        {"a std::exception thrown with its site",
         [] { BOOST_THROW_EXCEPTION(std::logic_error("no preset")); }, {"no preset", "SlotGuardTests.cpp"}},
        {"a boost exception alone, with its information",
         [] { throw BoostOnlyFailure() << boost::errinfo_file_name("/media/clip.mp4"); },
         {"BoostOnlyFailure", "/media/clip.mp4"}},
        {"a thrown value that is no exception", [] { throw 42; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder errors(google::GLOG_ERROR);
        // The starting values are chosen to be disproved: guarded can turn false only through
        // GuardSlot's result, reached shows that the step began, and passed would show that it
        // went on after the throw.
        bool reached = false;
        bool passed = false;
        bool guarded = true;
        EXPECT_NO_THROW(guarded = GuardSlot(kOwner, kWhat, [&] {
                            reached = true;
                            c.fail();
                            passed = true;
                        }));
        EXPECT_FALSE(guarded);
        EXPECT_TRUE(reached);
        EXPECT_FALSE(passed);
        const std::vector<std::string> messages = errors.Messages();
        ASSERT_EQ(messages.size(), 1u);
        const std::string& line = messages[0];
        EXPECT_EQ(line.rfind(kStart, 0), 0u) << line;
        EXPECT_TRUE(EndsWith(line, "].")) << line;
        // The 2 stands for the closing "].", so a longer line has at least one character between
        // the brackets. This is the only check on the text for a thrown 42, which has no parts to
        // look for.
        EXPECT_GT(line.size(), kStart.size() + 2) << "some diagnostic text";
        for (const std::string& part : c.diagnostic)
            EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
}

} // namespace
