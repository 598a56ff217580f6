/*
 * Checks that an allowed-values constraint hands its values to a consumer unchanged and in order.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/AllowedValuesConstraint.h"
#include "Sdk/Dialset/FakeConstraintConsumer.h"

using namespace Ordane::Conf;
using Ordane::Core::Property;

TEST(ConstraintTest, AConsumerKeepsEveryDescribedValueInOrder)
{
    // The values are deliberately unsorted, so a constraint or consumer that sorted them would
    // fail the comparison below.
    const std::vector<Property> values = {Property("", 64000), Property("", 32000), Property("", 320000)};
    const auto constraint = AllowedValuesConstraint::Create(values);
    const auto consumer = FakeConstraintConsumer::Create();
    EXPECT_TRUE(consumer->GetAllowedValues().empty());
    constraint->Describe(*consumer);
    EXPECT_EQ(consumer->GetAllowedValues(), values);
    // Describing again adds the values again: a consumer records, it does not merge.
    constraint->Describe(*consumer);
    // Two descriptions of three values each give six entries.
    EXPECT_EQ(consumer->GetAllowedValues().size(), 6u);
}
