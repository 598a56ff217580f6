/*
 * Checks how a cut filter's entry is built: the empty settings, the interval added to them as a
 * further child, and the range check that MakeInterval makes on request.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Sdk/Pipeworks/Effects/IFilterCutController.h"

using namespace Ordane;
using Ordane::Proc::IFilterCutController;

TEST(CutEntryTest, TheIntervalIsTheEntrysSecondChild)
{
    Core::Property entry = IFilterCutController::MakeEmptySettings();
    EXPECT_EQ(entry.GetName(), IFilterCutController::CLASS_ID);
    EXPECT_EQ(entry.Count(), 1u);
    // The empty settings already hold one child, so the added interval lands at index 1.
    IFilterCutController::AddInterval(entry, IFilterCutController::MakeInterval(1000000, 2500000, false));
    ASSERT_EQ(entry.Count(), 2u);
    EXPECT_EQ(entry[1][IFilterCutController::START_TIME].GetInt64(), 1000000);
    EXPECT_EQ(entry[1][IFilterCutController::END_TIME].GetInt64(), 2500000);
}

TEST(CutEntryTest, OnlyACheckedIntervalRefusesAnEndBeforeItsStart)
{
    // Without the check, an end of 1000000 before a start of 3000000 is accepted.
    EXPECT_NO_THROW(IFilterCutController::MakeInterval(3000000, 1000000, false));
    EXPECT_THROW(IFilterCutController::MakeInterval(3000000, 1000000, true), std::invalid_argument);
    EXPECT_THROW(IFilterCutController::MakeInterval(-1, 1000000, true), std::invalid_argument);
    EXPECT_NO_THROW(IFilterCutController::MakeInterval(0, 1, true));
}
