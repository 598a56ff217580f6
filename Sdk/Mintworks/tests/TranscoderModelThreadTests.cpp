/*
 * Puts one TranscoderModel under calls from several threads at once and checks what its event
 * handlers may rely on. A second thread changes the model, answers pending analyses or reports
 * results, while the test thread registers handlers, adds items or destroys the model. Most checks
 * read what the handlers recorded after the other threads have been joined, so the results no
 * longer move while they are compared.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/LateCallDetector.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::ExtractionResult;

namespace {

TEST(TranscoderModelThreadTest, NoCallReachesAHandlerOnceUnregisterReturns)
{
    // Declared before the handlers here, so it outlives them; each handler has to be off its list
    // before going out of scope.
    TranscoderModel model;
    model.SetAnalyser(std::make_shared<FakeMediaAnalyser>(ScriptedAnswer));
    const std::string uid = model.AddItem("/m/clip.mkv", "", "", nullptr, {}, {});
    std::atomic<bool> stop{false};
    std::thread dispatcher([&] {
        // The flag flips on each pass (false, true, false and so on), so each call asks for a
        // state other than the one asked for before, and the handlers have a change to hear of.
        for (bool selected = false; !stop; selected = !selected)
            model.SelectItem(uid, selected);
    });
    for (int round = 0; round < 200; ++round) {
        // A new handler each round, destroyed at the round's end: a call that came after that
        // would touch a dead object.
        LateCallDetector handler;
        model.RegisterEventHandler(&handler);
        // Waits for a first call, so that the unregistering below happens while the other thread
        // is busy dispatching and not before it has begun.
        ASSERT_TRUE(handler.WaitForCall());
        model.UnregisterEventHandler(&handler);
        // Set only after UnregisterEventHandler has returned; a call still running inside it is
        // allowed and must not count as late.
        handler.unregistered = true;
        // Another change or two on the other thread would find the handler if it were still listed.
        std::this_thread::yield();
        EXPECT_FALSE(handler.late) << "round " << round;
    }
    // The dispatcher loops until it sees this, so the join would hang without it.
    stop = true;
    dispatcher.join();
}

// Unregisters itself from inside its first call.
class SelfUnregisteringHandler : public SilentModelEvents {
public:
    explicit SelfUnregisteringHandler(TranscoderModel& model) : m_model(model) {}
    void OnItemChanged(const std::string&) override
    {
        ++calls;
        // Runs on the thread that is delivering the call. A model that waited here for running
        // calls to end, its own included, would never return.
        m_model.UnregisterEventHandler(this);
    }
    std::atomic<int> calls{0};

private:
    TranscoderModel& m_model;
};

TEST(TranscoderModelThreadTest, AHandlerMayUnregisterItselfFromInsideACall)
{
    TranscoderModel model;
    auto analyser = std::make_shared<FakeMediaAnalyser>();
    model.SetAnalyser(analyser);
    const std::string uid = model.AddItem("/m/clip.mkv", "", "", nullptr, {}, {});
    SelfUnregisteringHandler handler(model);
    model.RegisterEventHandler(&handler);
    // The analysis result is reported on the analyser's thread.
    std::thread worker([&] { analyser->Answer(uid, ScriptedAnswer("/m/clip.mkv", Ordane::Core::Property(""))); });
    worker.join();
    // Another change, made after the worker has ended. The handler has left the list by then, so
    // its count has to stay at 1.
    model.SelectItem(uid, false);
    EXPECT_EQ(handler.calls, 1);
}

// Throws from every call it gets.
class ThrowingHandler : public SilentModelEvents {
public:
    void OnItemAdded(const std::string&) override { throw std::runtime_error("handler failure"); }
    // Not derived from std::exception, unlike the one above, so a model that caught only
    // std::exception would let this one escape and end the process from the worker thread.
    void OnItemChanged(const std::string&) override { throw 42; }
};

TEST(TranscoderModelThreadTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear)
{
    TranscoderModel model;
    auto analyser = std::make_shared<FakeMediaAnalyser>();
    model.SetAnalyser(analyser);
    ThrowingHandler thrower;
    // Registered before the recorder is built, so that its exception comes ahead of the recorder's
    // turn if handlers are called in the order of registration.
    model.RegisterEventHandler(&thrower);
    RecordingModelEvents events(model);
    const std::string uid = model.AddItem("/m/clip.mkv", "", "", nullptr, {}, {});
    EXPECT_EQ(events.Count("added", uid), 1u);
    std::thread worker([&] { analyser->Answer(uid, ScriptedAnswer("/m/clip.mkv", Ordane::Core::Property(""))); });
    worker.join();
    EXPECT_EQ(events.Count("changed", uid), 1u);
    EXPECT_EQ(model.GetItem(uid).GetStatus(), ITranscoderDataItemInfo::STATUS_READY);
    // The thrower is destroyed before the model, which must not keep a pointer to it.
    model.UnregisterEventHandler(&thrower);
}

TEST(TranscoderModelThreadTest, ResultsFromSeveralThreadsNeverOvertakeTheirItemsAddition)
{
    TranscoderModel model;
    auto analyser = std::make_shared<FakeMediaAnalyser>();
    model.SetAnalyser(analyser);
    RecordingModelEvents events(model);
    std::atomic<bool> done{false};
    std::vector<std::thread> answerers;
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value, as the loop changes it while the threads are starting.
        answerers.emplace_back([&, t] {
            std::size_t next = static_cast<std::size_t>(t);
            // Leaves only when no more items can come and this thread's share is answered. The
            // flag is read before the size, so once it is true the size compared is taken after
            // the last addition.
            while (!done || next < analyser->Added().size()) {
                const auto added = analyser->Added();
                if (next < added.size()) {
                    analyser->Answer(added[next].key, ScriptedAnswer(added[next].path, added[next].request));
                    // Each thread takes every fourth entry: thread 1 answers 1, 5, 9 and so on. No
                    // entry is answered twice and none is left out.
                    next += 4;
                } else {
                    std::this_thread::yield();
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i)
        model.AddListItems({"/m/a" + std::to_string(i) + ".mkv", "/m/open_failed" + std::to_string(i) + ".mkv"}, "",
                           nullptr, {}, {});
    done = true;
    for (std::thread& answerer : answerers)
        answerer.join();
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
    // The list and status built from the events alone have to match the model's own, which shows
    // that no event was lost or came out of order.
    EXPECT_EQ(events.List(), model.GetItemUids());
    EXPECT_EQ(events.Status(), model.GetStatus());
    for (const std::string& uid : model.GetItemUids())
        EXPECT_NE(model.GetItem(uid).GetStatus(), ITranscoderDataItemInfo::STATUS_ANALYZING);
}

TEST(TranscoderModelThreadTest, DestroyingTheModelWaitsForAReportInFlightAndEndsTheCallbacks)
{
    auto analyser = std::make_shared<FakeMediaAnalyser>();
    // Declared before the model, like the analyser, because the callback and the answering thread
    // still use them once it is gone.
    std::atomic<bool> modelGone{false};
    std::atomic<bool> calledBackLate{false};
    auto model = std::make_unique<TranscoderModel>();
    model->SetAnalyser(analyser);
    for (int i = 0; i < 50; ++i)
        model->AddItem("/m/a" + std::to_string(i) + ".mkv", "", "", nullptr, {}, {});
    // Added last, so its answer comes after those of the 50 files, when the destruction below has
    // probably begun.
    model->AddDVD("/d/EMPTY", "", nullptr, [&](const std::string&) { calledBackLate = modelGone.load(); }, {}, {});
    std::thread answerer([&] {
        for (const auto& added : analyser->Added())
            analyser->Answer(added.key, added.path == "/d/EMPTY" ? FailedResult(ExtractionResult::STATUS_OPEN_FAILED)
                                                                 : ScriptedAnswer(added.path, added.request));
    });
    model.reset();
    // Set after the destructor has returned. A callback that ran earlier stores false, one that
    // never ran leaves false, and only one after this point stores true.
    modelGone = true;
    answerer.join();
    EXPECT_FALSE(calledBackLate);
}

} // namespace
