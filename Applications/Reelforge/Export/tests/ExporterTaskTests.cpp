/*
 * Checks how an ExporterTask folds the states of its exporters into one, how it keeps them by
 * exporter id, how copies and moves behave and what it logs. Each test builds its own task and
 * changes it only through SetState, so nothing carries over between tests.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Applications/Reelforge/Export/ExporterTask.h"
#include "tests/support/LogRecorder.h"

namespace {

typedef ExporterTask Task;

TEST(ExporterTaskState, TheAggregateWaitsForEveryExporterAndCountsASkipAsDone)
{
    // In progress outranks failed, and failed outranks done: {1 Failed, 2 InProgress} gives
    // InProgress, {1 Failed, 2 Done} gives Failed. Without any state the task counts as Done.
    const struct {
        const char* name;
        std::vector<std::pair<int, Task::State>> states;
        Task::State aggregate;
    } cases[] = {
        {"no exporter", {}, Task::Done},
        {"one in progress", {{1, Task::InProgress}}, Task::InProgress},
        {"failed and in progress", {{1, Task::Failed}, {2, Task::InProgress}}, Task::InProgress},
        {"failed and done", {{1, Task::Failed}, {2, Task::Done}}, Task::Failed},
        {"done and skipped", {{1, Task::Done}, {2, Task::Skipped}}, Task::Done},
        {"skipped alone", {{1, Task::Skipped}}, Task::Done},
        {"a later state replaces the earlier one", {{3, Task::InProgress}, {3, Task::Failed}}, Task::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task task("uid", "/out/clip.mp4");
        for (const auto& state : c.states)
            task.SetState(state.first, state.second);
        EXPECT_EQ(task.GetState(), c.aggregate);
    }
}

TEST(ExporterTaskState, AnExporterWithoutAStateHasZeroAndEachKeepsItsOwn)
{
    Task task("uid", "/out/clip.mp4");
    EXPECT_EQ(task.GetState(1), 0);
    task.SetState(2, Task::Failed);
    task.SetState(5, Task::Skipped);
    // Asked again after 2 and 5 were set, since a state must not leak to an id without one.
    EXPECT_EQ(task.GetState(1), 0);
    EXPECT_EQ(task.GetState(2), Task::Failed);
    EXPECT_EQ(task.GetState(5), Task::Skipped);
}

TEST(ExporterTaskCopies, ACopyKeepsTheItemThePathAndTheStatesApart)
{
    Task task("uid-1", "/out/clip.mp4");
    task.SetState(1, Task::InProgress);
    Task copy = task;
    copy.SetState(1, Task::Done);
    EXPECT_EQ(task.GetState(1), Task::InProgress);
    EXPECT_EQ(copy.GetState(1), Task::Done);
    const Task moved = std::move(copy);
    EXPECT_EQ(moved.GetItemUid(), "uid-1");
    EXPECT_EQ(moved.GetDestinationPath(), "/out/clip.mp4");
    EXPECT_EQ(moved.GetState(), Task::Done);
}

TEST(ExporterTaskLog, CreationAndEveryChangeAreLoggedWithThePath)
{
    // Created before the task, because the constructor already logs.
    Ordane::Testing::LogRecorder info(google::GLOG_INFO);
    Task task("uid", "/out/clip.mp4");
    task.SetState(7, Task::Failed);
    // The state is logged as its number, Failed being 2, so renumbering the enum changes this
    // text.
    EXPECT_EQ(info.Messages(), (std::vector<std::string>{
                                   "Creating new export task for file /out/clip.mp4",
                                   "Export status for file /out/clip.mp4 changes to 2; Exporter Id: 7"}));
}

} // namespace
