/*
 * Checks that an adapter standing between its callers and a listener holds calls back until the Qt
 * event loop runs, and then delivers them on the GUI thread. The recording target turns a call
 * into a line of text and notes the thread it ran on, so a test reports through the adapter,
 * confirms that nothing has arrived yet, runs the event loop and compares the lines. The later
 * tests add worker threads, arguments freed before delivery and a target destroyed with calls
 * pending. A QCoreApplication must exist before a target records its first call.
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"

namespace {

std::string Joined(const std::vector<std::string>& values)
{
    // The text grows past one character with the first value, which is what puts a comma before
    // the later ones: {"a", "b"} gives "[a,b]" and an empty vector gives "[]".
    std::string text = "[";
    for (const std::string& value : values)
        text += (text.size() > 1 ? "," : "") + value;
    return text + "]";
}

// The fields come in the order of the brace initialisers below, so {42, 7, 93} reads "42/7/93"; a
// negative value is printed as it is.
std::string Text(const Ordane::Progress& progress)
{
    return std::to_string(progress.percent) + "/" + std::to_string(progress.elapsed) + "/" +
           std::to_string(progress.remaining);
}

// Every call as a line of text, and whether each ran on the GUI thread.
class RecordingTarget : public ITranscoderModelEvent {
public:
    void OnModelStatusChanged() override { Record("status"); }
    void OnItemAdded(const std::string& uid) override { Record("added " + uid); }
    void OnItemListAdded(const std::vector<std::string>& uids) override { Record("listAdded " + Joined(uids)); }
    void OnItemChanged(const std::string& uid) override { Record("changed " + uid); }
    void OnItemRemoved(const std::string& uid) override { Record("removed " + uid); }
    void OnItemPresetChanged(const std::string& uid) override { Record("preset " + uid); }
    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override
    {
        Record("progress " + uid + " " + Text(progress));
    }
    void OnTotalProgressChanged(const Ordane::Progress& progress) override { Record("total " + Text(progress)); }
    void OnTranscodingTaskComplete(const std::string& uid) override { Record("complete " + uid); }
    void OnTranscodingTaskAborted(const std::string& uid) override { Record("aborted " + uid); }
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& names) override
    {
        Record("composition " + uid + " " + Joined(names));
    }
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths) override
    {
        Record(std::string("allCompleted ") + (isSuccess ? "true " : "false ") + Joined(paths));
    }

    std::vector<std::string> lines;
    // Counted instead of asserted on the spot, so that a test can check one number after the event
    // loop has run.
    int offGuiThread = 0;

private:
    void Record(const std::string& line)
    {
        // The line is kept even when the thread is wrong, so that a failure shows both what
        // arrived and how often it came from elsewhere.
        lines.push_back(line);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offGuiThread;
    }
};

TEST(TranscoderModelEventGUIAdapter, RunsEveryCallOnTheTargetOnlyFromTheEventLoop)
{
    const struct {
        const char* expected;
        std::function<void(ITranscoderModelEvent&)> report;
    } cases[] = {
        {"status", [](ITranscoderModelEvent& e) { e.OnModelStatusChanged(); }},
        {"added a", [](ITranscoderModelEvent& e) { e.OnItemAdded("a"); }},
        {"listAdded [a,b,c]", [](ITranscoderModelEvent& e) { e.OnItemListAdded({"a", "b", "c"}); }},
        {"changed a", [](ITranscoderModelEvent& e) { e.OnItemChanged("a"); }},
        {"removed a", [](ITranscoderModelEvent& e) { e.OnItemRemoved("a"); }},
        {"preset a", [](ITranscoderModelEvent& e) { e.OnItemPresetChanged("a"); }},
        {"progress a 42/7/93", [](ITranscoderModelEvent& e) { e.OnItemProgressChanged("a", {42, 7, 93}); }},
        {"total 5/1/-1", [](ITranscoderModelEvent& e) { e.OnTotalProgressChanged({5, 1, -1}); }},
        {"complete a", [](ITranscoderModelEvent& e) { e.OnTranscodingTaskComplete("a"); }},
        {"aborted a", [](ITranscoderModelEvent& e) { e.OnTranscodingTaskAborted("a"); }},
        {"composition a [x,y]",
         [](ITranscoderModelEvent& e) { e.OnTranscodingTaskCompositionCreated("a", {"x", "y"}); }},
        {"allCompleted true [/o/a.mp4]",
         [](ITranscoderModelEvent& e) { e.OnAllTranscodingCompleted(true, {"/o/a.mp4"}); }},
        {"allCompleted false []", [](ITranscoderModelEvent& e) { e.OnAllTranscodingCompleted(false, {}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh target and adapter for each row keep one case's lines out of the next.
        RecordingTarget target;
        TranscoderModelEventGUIAdapter adapter(target);
        c.report(adapter);
        // This fails if the adapter calls straight through, which would be tempting when the
        // caller is already on the GUI thread.
        EXPECT_TRUE(target.lines.empty());
        QCoreApplication::processEvents();
        // Comparing with a one-element vector also catches a call delivered twice.
        EXPECT_EQ(target.lines, std::vector<std::string>{c.expected});
        EXPECT_EQ(target.offGuiThread, 0);
    }
}

TEST(TranscoderModelEventGUIAdapter, CallsFromSeveralThreadsArriveCompleteAndInEachThreadsOrder)
{
    // Must stay below eleven: the check further down reads the thread number as a single digit.
    const int threads = 4;
    const int eventsPerThread = 1000;
    RecordingTarget target;
    TranscoderModelEventGUIAdapter adapter(target);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The loop variable changes while the workers run, so t is copied; the adapter outlives
        // them because they are joined below.
        workers.emplace_back([&adapter, t] {
            for (int i = 0; i < eventsPerThread; ++i)
                adapter.OnItemProgressChanged(std::to_string(t), {i, 0, -1});
        });
    }
    // After the joins all 4 * 1000 calls have been made, so one run of the event loop has the full
    // set to deliver.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_TRUE(target.lines.empty());
    QCoreApplication::processEvents();

    ASSERT_EQ(target.lines.size(), static_cast<std::size_t>(threads * eventsPerThread));
    EXPECT_EQ(target.offGuiThread, 0);
    // The percent expected next from each thread. Lines of different threads may interleave
    // freely; within one thread they must count 0, 1, 2 without a gap.
    std::vector<int> next(threads, 0);
    for (const std::string& line : target.lines) {
        // "progress " is nine characters long, so index 9 is the thread's digit: "progress 2
        // 17/0/-1" gives 2.
        const int thread = line[9] - '0';
        ASSERT_EQ(line, "progress " + std::to_string(thread) + " " + std::to_string(next[thread]) + "/0/-1");
        ++next[thread];
    }
}

TEST(TranscoderModelEventGUIAdapter, ArgumentsAreCopiesThatOutliveTheCaller)
{
    RecordingTarget target;
    TranscoderModelEventGUIAdapter adapter(target);
    {
        // The arguments live on the heap so that the closing brace frees them before the event
        // loop runs; a kept reference would then show changed or freed data.
        auto uid = std::make_unique<std::string>("item");
        auto uids = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
        auto names = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"video", "audio"});
        auto progress = std::make_unique<Ordane::Progress>(Ordane::Progress{10, 2, 18});
        adapter.OnItemListAdded(*uids);
        adapter.OnTranscodingTaskCompositionCreated(*uid, *names);
        adapter.OnItemProgressChanged(*uid, *progress);
        adapter.OnAllTranscodingCompleted(true, *names);
        // The engine changes and frees its objects before the GUI thread runs the calls.
        *uid = "changed";
        uids->push_back("c");
        names->clear();
        progress->percent = 99;
    }
    QCoreApplication::processEvents();
    // The old values must arrive, in call order: no "c" in the list, both names present, and 10
    // percent instead of 99.
    EXPECT_EQ(target.lines, (std::vector<std::string>{"listAdded [a,b]", "composition item [video,audio]",
                                                      "progress item 10/2/18", "allCompleted true [video,audio]"}));
}

// An owner as the list model is one: the target and its adapter, the adapter a member.
class Owner : public RecordingTarget {
public:
    // The counter belongs to the test, so it can still be read once the owner is gone.
    explicit Owner(int& delivered) : m_delivered(delivered) {}
    void OnItemAdded(const std::string&) override { ++m_delivered; }

    // As a member of the derived class the adapter is destroyed before the RecordingTarget base it
    // reports to.
    TranscoderModelEventGUIAdapter adapter{*this};

private:
    int& m_delivered;
};

TEST(TranscoderModelEventGUIAdapter, PendingCallsAreDroppedWithTheirOwner)
{
    int delivered = 0;
    auto owner = std::make_unique<Owner>(delivered);
    owner->adapter.OnItemAdded("on the GUI thread");
    // One call from each kind of thread, and the join makes sure that both are pending before the
    // owner goes.
    std::thread([&] { owner->adapter.OnItemAdded("on a worker"); }).join();
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0);
}

} // namespace
