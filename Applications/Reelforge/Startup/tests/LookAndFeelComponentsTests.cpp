#include <list>
#include <string>

#include <gtest/gtest.h>

#include "Applications/Reelforge/Startup/RunReelforge.h"

namespace {

// Each component's catalogues and themed resources load only when it is in the list; the playback widgets'
// library comes right after the preset widgets'.
TEST(ReelforgeComponentsTest, ListsEveryInterfaceComponentInLoadingOrder)
{
    const std::list<std::string> expected = {"qt",        "Frontkit",  "Recipebox", "Rewindo",
                                             "Mintworks", "Freshness", "Reelforge"};
    EXPECT_EQ(LookAndFeelComponents(), expected);
}

} // namespace
