/*
 * Tests the selector with recording inputs that write the calls they receive into a shared log. A
 * table states, for each operation in each state, which inputs must be called and what must come
 * back; one test builds a fresh rig per cell, clears the log, runs the operation and compares
 * both. The remaining tests cover replaced inputs, refused indexes, frame counting, throwing seeks
 * and locking. Where threads must meet in a fixed order, promises or waits on a log arrange it
 * rather than timing alone.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <boost/thread/lock_guard.hpp>

#include "Proc/Filters/FilterSelector.h"
#include "Proc/Filters/tests/RecordingVideoStream.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/Exception.h"

using namespace Ordane;
using Ordane::Testing::CallLog;
using Ordane::Testing::RecordingVideoStream;

namespace {

typedef Proc::FilterSelector<Proc::IStreamVideo> Selector;

// The states of the operation table.
enum State {
    // The values index STATE_NAMES and the cells of every table row, so a new or moved state must
    // be carried through both.
    NORMAL,              // inputs 0, 1 and 2, input 1 selected
    SEEK_ALL_SELECTED,   // the same in the seek-all state
    SEEK_ALL_UNSELECTED, // the seek-all state, and input 9 stored under the index that stands for no selection
    UNSELECTED,          // input 9 alone under that index, outside the seek-all state
    NO_INPUTS,
    STATE_COUNT
};

const char* const STATE_NAMES[STATE_COUNT] = {"normal", "seek-all with a selection", "seek-all without a selection",
                                              "no selection", "no inputs"};

// The message of an exception, without the call stack that AddStack appends.
std::string FirstLine(const std::exception& e)
{
    const std::string message = e.what();
    // Without a line break find returns npos, and substr then keeps the whole message.
    return message.substr(0, message.find('\n'));
}

std::string DescribePicture(const IRefCountable* data)
{
    // A dynamic_cast of a null pointer gives null, so casting before the null check is harmless.
    const auto* picture = dynamic_cast<const Proc::IDataVideo*>(data);
    if (!data)
        return "null";
    return picture ? "picture " + std::to_string(picture->GetTime()) : "not a picture";
}

std::string DescribeFormat(const boost::intrusive_ptr<const Conf::IFormatCodec>& description)
{
    // A null description and one of another type both end as null here and give the same text.
    const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(description.get());
    if (!video)
        return "no video description";
    const Core::Ratio fps = (*video)[Conf::IFormatCodecVideo::TAG_FPS].GetRatio();
    const Core::Ratio aspect = (*video)[Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT].GetRatio();
    return "fps " + std::to_string(fps.numerator) + "/" + std::to_string(fps.denominator) + " width " +
           std::to_string((*video)[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64()) + " aspect " +
           std::to_string(aspect.numerator) + "/" + std::to_string(aspect.denominator);
}

// "<frames delivered>:" and the names of the records added after the selector's own two values.
std::string DescribeStatistic(const Core::Property& statistic)
{
    std::string text = statistic.GetName() + " " + std::to_string(statistic[Core::STATISTICS_COUNT].GetInt64()) + ":";
    // Records 0 and 1 are the selector's time and count, so the inputs' records begin at 2.
    // Without inputs the text ends at the colon, as in "GetStatistic 0:".
    for (std::size_t i = 2; i < statistic.Count(); ++i)
        text += " " + statistic[i].GetName() + ",";
    return text;
}

// One selector over recording inputs that share a log.
class SelectorRig {
public:
    // Brings the selector into the given state. The order of the steps matters, since adding an
    // input and selecting one both check the invariant, and selecting also clears the seek-all
    // flag.
    explicit SelectorRig(State state) : selector(Selector::Create())
    {
        if (state == NORMAL || state == SEEK_ALL_SELECTED) {
            for (int id = 0; id < 3; ++id) {
                RecordingVideoStream::Options options;
                options.id = id;
                // The seek-all state's seek result stops at input 1.
                options.seekResult = id != 1;
                AddInput(static_cast<unsigned>(id), options);
            }
            // Adding input 0 first has selected it; this moves the selection to input 1, so that
            // the selected input and the first one can be told apart.
            selector->SelectStream(1);
        }
        // Set after SelectStream, which would clear it again, and before input 9 is added, which
        // the invariant accepts without a selection only in the seek-all state.
        if (state == SEEK_ALL_SELECTED || state == SEEK_ALL_UNSELECTED)
            selector->seekAll = true;
        if (state == SEEK_ALL_UNSELECTED || state == UNSELECTED) {
            RecordingVideoStream::Options options;
            options.id = 9;
            try {
                // The selector takes this index as its selection, but the value still means that
                // none is selected. Outside the seek-all state the invariant check therefore
                // throws; the input has been stored by then and stays, which is what the
                // UNSELECTED state needs.
                AddInput(Selector::NO_SELECTION, options);
                EXPECT_EQ(state, SEEK_ALL_UNSELECTED);
            } catch (const std::logic_error& e) {
                EXPECT_EQ(state, UNSELECTED);
                EXPECT_EQ(FirstLine(e), "No stream has been selected");
            }
        }
    }

    boost::intrusive_ptr<RecordingVideoStream> AddInput(unsigned index, const RecordingVideoStream::Options& options)
    {
        // The input is kept in the rig before the selector gets it, so it remains in the list even
        // when AddInputStream throws.
        inputs.push_back(RecordingVideoStream::Create(log, options));
        selector->AddInputStream(index, inputs.back());
        return inputs.back();
    }

    // Declared first and so destroyed last, after the inputs that were created with it.
    CallLog log;
    const boost::intrusive_ptr<Selector> selector;
    // Holds a reference of its own to each input, which the reference counts in the tests include.
    std::vector<boost::intrusive_ptr<RecordingVideoStream>> inputs;
};

struct Cell {
    // The ids of the inputs that were called, in call order.
    const char* reached;
    // What the operation answered, or "throws <message>".
    const char* result;
};

struct OperationRow {
    // The selector's operation, and the one its inputs log.
    const char* operation;
    // Runs the operation and turns its answer into text; operations that return nothing give an
    // empty string.
    std::function<std::string(Selector&)> call;
    // One cell per state, in the order of the enum.
    Cell cells[STATE_COUNT];
};

const char* const NO_INPUT_STREAMS = "throws No input streams";
const char* const NOT_SELECTED = "throws No stream has been selected";

// The answers reveal which input gave them: duration 1001 and position 2001 come from input 1,
// 1009 and 2009 from input 9. In the seek-all state GetSeekResult reaches "01" only, because input
// 1 reports a miss and input 2 is no longer asked. Statistics and termination skip the invariant,
// so they work without a selection and without inputs.
const OperationRow OPERATIONS[] = {
    {"GetDuration", [](Selector& s) { return std::to_string(s.GetDuration()); },
     {{"1", "1001"}, {"0", "1000"}, {"9", "1009"}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"GetPosition", [](Selector& s) { return std::to_string(s.GetPosition()); },
     {{"1", "2001"}, {"0", "2000"}, {"9", "2009"}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"ReadStream", [](Selector& s) { return DescribePicture(s.ReadStream().get()); },
     {{"1", "picture 1"}, {"", "null"}, {"", "null"}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"Read", [](Selector& s) { return DescribePicture(s.Read().get()); },
     {{"1", "picture 1"}, {"", "null"}, {"", "null"}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"RequestSeek 5000", [](Selector& s) { s.RequestSeek(5000, nullptr); return std::string(); },
     {{"1", ""}, {"012", ""}, {"9", ""}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"DoSeek", [](Selector& s) { s.DoSeek(); return std::string(); },
     {{"1", ""}, {"012", ""}, {"9", ""}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"GetSeekResult", [](Selector& s) { return std::string(s.GetSeekResult() ? "true" : "false"); },
     {{"1", "false"}, {"01", "false"}, {"9", "true"}, {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"GetFormatCodec", [](Selector& s) { return DescribeFormat(s.GetFormatCodec()); },
     {{"1", "fps 30/1 width 101 aspect 1/1"}, {"", "fps 25/1 width 0 aspect 0/0"}, {"", "fps 25/1 width 0 aspect 0/0"},
      {"", NOT_SELECTED}, {"", NO_INPUT_STREAMS}}},
    {"GetSettings",
     [](Selector& s) {
         const Core::Property settings = s.GetSettings();
         return std::string(settings == Core::Property(std::string()) ? "empty" : "not empty");
     },
     {{"", "empty"}, {"", "empty"}, {"", "empty"}, {"", "empty"}, {"", "empty"}}},
    {"Initialize", [](Selector& s) { s.Initialize(Core::Property("settings")); return std::string(); },
     {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
    {"ReleaseInternalData", [](Selector& s) { s.ReleaseInternalData(); return std::string(); },
     {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
    {"GetStatistic", [](Selector& s) { return DescribeStatistic(s.GetStatistic()); },
     {{"012", "GetStatistic 0: input 0, input 1, input 2,"}, {"012", "GetStatistic 0: input 0, input 1, input 2,"},
      {"9", "GetStatistic 0: input 9,"}, {"9", "GetStatistic 0: input 9,"}, {"", "GetStatistic 0:"}}},
    {"Terminate", [](Selector& s) { s.Terminate(); return std::string(s.IsTerminated() ? "terminated" : "running"); },
     {{"012", "terminated"}, {"012", "terminated"}, {"9", "terminated"}, {"9", "terminated"}, {"", "terminated"}}},
    {"IsTerminated", [](Selector& s) { return std::string(s.IsTerminated() ? "terminated" : "running"); },
     {{"", "running"}, {"", "running"}, {"", "running"}, {"", "running"}, {"", "running"}}},
};

// Each character of the first argument is one input id, so ids must be single digits: "012" with
// "DoSeek" gives 0.DoSeek, 1.DoSeek, 2.DoSeek. An empty string expects no calls.
std::vector<std::string> ExpectedCalls(const char* reached, const std::string& operation)
{
    std::vector<std::string> calls;
    for (const char* id = reached; *id; ++id)
        calls.push_back(std::string(1, *id) + "." + operation);
    return calls;
}

} // namespace

TEST(FilterSelectorTest, EachOperationReachesTheInputsItsStateNames)
{
    for (const OperationRow& row : OPERATIONS) {
        for (int state = 0; state < STATE_COUNT; ++state) {
            SCOPED_TRACE(std::string(row.operation) + " in the state " + STATE_NAMES[state]);
            // A new rig for every cell keeps lasting effects, such as termination, out of the next
            // one.
            SelectorRig rig(static_cast<State>(state));
            // Drops whatever building the rig has logged, so that the comparison below sees the
            // operation's calls alone.
            rig.log.Take();
            std::string result;
            try {
                result = row.call(*rig.selector);
            } catch (const std::logic_error& e) {
                result = "throws " + FirstLine(e);
            }
            EXPECT_EQ(result, row.cells[state].result);
            EXPECT_EQ(rig.log.Take(), ExpectedCalls(row.cells[state].reached, row.operation));
        }
    }
}

TEST(FilterSelectorTest, ANullInputIsRefusedWithoutWaitingForTheLock)
{
    const boost::intrusive_ptr<Selector> selector = Selector::Create();
    std::promise<void> locked;
    std::promise<void> unlock;
    // The lock is held by another thread because the mutex is recursive: its owner could take it
    // again without waiting.
    std::thread holder([&] {
        const boost::lock_guard<boost::recursive_mutex> lock(selector->GetMutex());
        locked.set_value();
        unlock.get_future().wait();
    });
    // The refusal must not start before the lock is really held, or it would prove nothing.
    locked.get_future().wait();
    // The async policy forces a thread of its own. A deferred call would not start during the
    // timed wait, which would then report it as not ready.
    std::future<std::string> refusal = std::async(std::launch::async, [&] {
        try {
            selector->AddInputStream(0, nullptr);
        } catch (const std::invalid_argument& e) {
            return FirstLine(e);
        }
        return std::string("accepted");
    });
    // A refusal that waited for the lock would wait for the holder, which waits for this test.
    const bool returned = refusal.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // The holder is let go before any result is checked, so that even a refusal stuck on the lock
    // can finish and both threads end.
    unlock.set_value();
    holder.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(refusal.get(), "Invalid input stream");
    // The selector is still empty, so its invariant fails: the null stream was not stored.
    EXPECT_THROW(selector->CheckInvariant(), std::logic_error);
}

TEST(FilterSelectorTest, ASecondInputKeepsTheSelectionAndTheSameIndexReplacesTheOldInput)
{
    SelectorRig rig(NO_INPUTS);
    RecordingVideoStream::Options options;
    // Index 4 and input id 0 differ on purpose of the check: the selection follows the index,
    // while the pictures and the log show the id.
    const boost::intrusive_ptr<RecordingVideoStream> first = rig.AddInput(4, options);
    options.id = 1;
    rig.AddInput(7, options);
    EXPECT_EQ(DescribePicture(rig.selector->Read().get()), "picture 0");

    EXPECT_EQ(first->GetRefCount(), 3); // the test's, the rig's and the selector's
    options.id = 2;
    rig.AddInput(4, options);
    // AddInputStream swaps the old input into its own parameter and releases it on return, which
    // leaves the references of the test and the rig.
    EXPECT_EQ(first->GetRefCount(), 2);
    // The selection is an index and not a stream, so the new input under index 4 is read without
    // another SelectStream.
    EXPECT_EQ(DescribePicture(rig.selector->Read().get()), "picture 2");
    EXPECT_EQ(rig.log.Take(), (std::vector<std::string>{"0.Read", "2.Read"}));
}

TEST(FilterSelectorTest, SelectingAnIndexNeverAddedChangesNothing)
{
    SelectorRig rig(SEEK_ALL_SELECTED);
    try {
        rig.selector->SelectStream(3);
        ADD_FAILURE() << "index 3 was selected";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(FirstLine(e), "Invalid stream index");
    }
    EXPECT_TRUE(rig.selector->seekAll);
    // Clearing the flag by hand, without SelectStream, uncovers the selection as the failed call
    // left it: input 1 is read.
    rig.selector->seekAll = false;
    rig.selector->Read();
    EXPECT_EQ(rig.log.Take(), std::vector<std::string>{"1.Read"});
}

TEST(FilterSelectorTest, OnlyPicturesAreCountedAsFramesDelivered)
{
    SelectorRig rig(NO_INPUTS);
    RecordingVideoStream::Options options;
    // Each input has two pictures to give; further reads return null.
    options.pictures = 2;
    rig.AddInput(0, options);
    options.id = 1;
    rig.AddInput(1, options);
    EXPECT_TRUE(rig.selector->Read());
    EXPECT_TRUE(rig.selector->ReadStream());
    EXPECT_FALSE(rig.selector->Read());
    EXPECT_FALSE(rig.selector->ReadStream());
    rig.selector->seekAll = true;
    EXPECT_FALSE(rig.selector->Read());
    // Selecting also leaves the seek-all state, so the next read reaches input 1.
    rig.selector->SelectStream(1);
    EXPECT_TRUE(rig.selector->Read());

    const Core::Property statistic = rig.selector->GetStatistic();
    EXPECT_EQ(statistic.GetName(), "GetStatistic");
    EXPECT_EQ(statistic[Core::STATISTICS_TIME].GetInt64(), 0);
    // Input 0 delivered two pictures and input 1 one. The two empty reads and the one in the
    // seek-all state add nothing.
    EXPECT_EQ(statistic[Core::STATISTICS_COUNT].GetInt64(), 3);
    EXPECT_EQ(DescribeStatistic(statistic), "GetStatistic 3: input 0, input 1,");
}

TEST(FilterSelectorTest, ASeekInTheSeekAllStateReachesEveryInputThoughOneThrows)
{
    SelectorRig rig(NO_INPUTS);
    RecordingVideoStream::Options options;
    for (int id = 0; id < 3; ++id) {
        options.id = id;
        // Inputs 0 and 1 throw and input 2 does not. With two failures the test can tell the first
        // exception from the last, and input 2 shows that the loop went on after both.
        options.seekThrows = id < 2;
        rig.AddInput(static_cast<unsigned>(id), options);
    }
    rig.selector->seekAll = true;
    const std::function<void()> steps[] = {[&] { rig.selector->RequestSeek(5000, nullptr); },
                                           [&] { rig.selector->DoSeek(); }};
    const char* const logged[] = {"RequestSeek 5000", "DoSeek"};
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(logged[step]);
        try {
            steps[step]();
            ADD_FAILURE() << "the failing inputs' exceptions were swallowed";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "input 0 cannot seek");
        }
        // The inputs that threw are in the log as well, and taking it here leaves it empty for the
        // next step.
        EXPECT_EQ(rig.log.Take(), ExpectedCalls("012", logged[step]));
    }
}

TEST(FilterSelectorTest, ASwitchWaitsForTheReadRunningOnTheSelectedInput)
{
    SelectorRig rig(NORMAL);
    // Must come before the reader starts, or its read could be over before it is held.
    rig.inputs[1]->HoldReads();
    boost::intrusive_ptr<Proc::IDataVideo> picture;
    std::thread reader([&] { picture = rig.selector->Read(); });
    // From here on the reader is inside input 1's read and holds the selector's mutex, so the
    // switch below has something to wait for.
    rig.inputs[1]->WaitForHeldRead();
    // A log apart from the rig's, for the order of the threads' steps; the id 0 is only a prefix
    // here.
    CallLog events;
    std::thread switcher([&] {
        events.Add(0, "switching");
        rig.selector->SelectStream(2);
        events.Add(0, "switched");
    });
    ASSERT_TRUE(events.WaitFor("0.switching", std::chrono::seconds(60)));
    // A switch that does not wait returns at once; give it the time to show.
    EXPECT_FALSE(events.WaitFor("0.switched", std::chrono::milliseconds(200)));
    // Logged before the read is released, so that "switched" cannot get ahead of it in the log.
    events.Add(0, "read let go");
    rig.inputs[1]->ReleaseReads();
    // The reader writes the picture, so it may be looked at only after this join.
    reader.join();
    switcher.join();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"0.switching", "0.read let go", "0.switched"}));
    // The read that began before the switch still delivers input 1's picture; the next one comes
    // from input 2.
    EXPECT_EQ(DescribePicture(picture.get()), "picture 1");
    EXPECT_EQ(DescribePicture(rig.selector->Read().get()), "picture 2");
}

TEST(FilterSelectorTest, AnInputMayCallBackIntoTheSelectorOnItsOwnThread)
{
    SelectorRig rig(NORMAL);
    // A plain pointer, since a counted one inside the callback would make the selector, its input
    // and the callback keep each other alive.
    Selector* const selector = rig.selector.get();
    std::string seen;
    rig.inputs[1]->SetOnRead([&seen, selector] {
        seen = std::to_string(selector->GetPosition()) + " " + DescribeStatistic(selector->GetStatistic());
    });
    EXPECT_EQ(DescribePicture(selector->Read().get()), "picture 1");
    // The count is still 0 because the selector adds a picture only after the input's read has
    // returned.
    EXPECT_EQ(seen, "2001 GetStatistic 0: input 0, input 1, input 2,");
    // The callback refers to the local string, which is destroyed before the rig.
    rig.inputs[1]->SetOnRead(nullptr);
}

TEST(FilterSelectorTest, SwitchesBetweenReadsOfAnotherThreadDeliverEveryPictureCounted)
{
    SelectorRig rig(NORMAL);
    std::atomic<bool> reading{true};
    // Needs no atomic: the reader alone changes it, and the test reads it after the join.
    long long pictures = 0;
    std::thread reader([&] {
        while (reading) {
            if (rig.selector->Read())
                ++pictures;
            rig.selector->RequestSeek(0, nullptr);
            rig.selector->DoSeek();
        }
    });
    // The switches go round input 0, input 1 and the seek-all state; input 2 is never selected.
    // SelectStream ends the seek-all state of the round before.
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 2) {
            // The reader's calls read the flag under this mutex, so writing it directly needs the
            // same lock; SelectStream takes it by itself.
            const boost::lock_guard<boost::recursive_mutex> lock(rig.selector->GetMutex());
            rig.selector->seekAll = true;
        } else {
            rig.selector->SelectStream(static_cast<unsigned>(i % 3));
        }
    }
    reading = false;
    reader.join();
    // Reads in the seek-all state return null and are counted on neither side, so the two numbers
    // agree however the threads interleave.
    EXPECT_EQ(rig.selector->GetStatistic()[Core::STATISTICS_COUNT].GetInt64(), pictures);
}
