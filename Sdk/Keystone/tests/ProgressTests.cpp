/*
 * Checks the default values of Progress and that it survives a trip through QVariant.
 */
#include <QMetaType>
#include <QVariant>
#include <gtest/gtest.h>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Progress.h"

TEST(ProgressTest, DefaultsAreZeroZeroAndUnknownRemaining)
{
    const Ordane::Progress progress;
    EXPECT_EQ(progress.percent, 0);
    EXPECT_EQ(progress.elapsed, 0);
    EXPECT_EQ(progress.remaining, -1);
    // 1LL << 62 is about 4.6e18, so the marker must lie below the negative of that.
    EXPECT_LT(Ordane::avTimeNone, -(1LL << 62));
}

TEST(ProgressTest, TravelsInAVariantUnderItsQualifiedName)
{
    const int id = qRegisterMetaType<Ordane::Progress>("Ordane::Progress");
    EXPECT_EQ(QMetaType::fromName("Ordane::Progress").id(), id);
    const Ordane::Progress progress{42, 7, 90};
    EXPECT_EQ(QVariant::fromValue(progress).value<Ordane::Progress>(), progress);
}
