/*
 * Tests the UUID generator for form and for uniqueness over several threads, and the statistics
 * record by reading back its values, those of a nested record included.
 */
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Keystone/Statistics.h"
#include "Sdk/Keystone/Uuid.h"

TEST(UuidTest, RandomVersionFourTextsAreUniqueAcrossThreads)
{
    // The fixed 4 is the version digit and [89ab] the variant digit of a random UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::vector<std::vector<std::string>> perThread(4);
    std::vector<std::thread> workers;
    // Each thread fills a vector of its own, which is read only after the joins, so no lock is
    // needed.
    for (auto& uuids : perThread) {
        workers.emplace_back([&uuids] {
            for (int i = 0; i < 1000; ++i)
                uuids.push_back(Ordane::Core::GenerateStringUuid());
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    std::set<std::string> all;
    for (const auto& uuids : perThread) {
        for (const std::string& uuid : uuids) {
            EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
            all.insert(uuid);
        }
    }
    // The set drops duplicates: 4 threads times 1000 texts leave 4000 only if no two are equal.
    EXPECT_EQ(all.size(), 4000u);
}

TEST(StatisticsTest, RecordHoldsTimeAndCountAndTakesInnerRecords)
{
    Ordane::Core::Property record = Ordane::Core::MakeStatistics("GetStatistic", 0, 250);
    record.Add(Ordane::Core::MakeStatistics("input", 10, 5));
    EXPECT_EQ(record.GetName(), "GetStatistic");
    EXPECT_EQ(record[Ordane::Core::STATISTICS_TIME].GetInt64(), 0);
    EXPECT_EQ(record[Ordane::Core::STATISTICS_COUNT].GetInt64(), 250);
    EXPECT_EQ(record["input"][Ordane::Core::STATISTICS_COUNT].GetInt64(), 5);
}
