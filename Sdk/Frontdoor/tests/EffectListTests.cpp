/*
 * Checks finding, updating and removing effects by class name. Each test starts from a fresh List,
 * and Values turns entries into name=value text so that whole lists compare, order included.
 */
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/EffectListHelpers.h"

namespace Ordane {
namespace Frontdoor {
namespace {

using Core::Property;

// Two cuts with another entry between them let the tests tell the first match from the last, and a
// replacement in place from an append.
std::vector<Property> List()
{
    return {Property("cut", "first"), Property("effects", "one"), Property("cut", "second")};
}

std::vector<std::string> Values(const std::vector<Property>& list)
{
    std::vector<std::string> values;
    for (const Property& entry : list)
        values.push_back(entry.GetName() + "=" + entry.GetString());
    return values;
}

TEST(EffectListTests, FindAnswersTheFirstEntryOfTheClassOrNull)
{
    const std::vector<Property> list = List();
    ASSERT_NE(FindEffectInList(list, "cut"), nullptr);
    EXPECT_EQ(FindEffectInList(list, "cut")->GetString(), "first");
    EXPECT_EQ(FindEffectInList(list, "watermark"), nullptr);
    EXPECT_EQ(FindEffectInList({}, "cut"), nullptr);
}

TEST(EffectListTests, UpdateReplacesTheFirstEntryOrAppends)
{
    std::vector<Property> list = List();
    UpdateEffectInList(list, Property("cut", "new"));
    EXPECT_EQ(Values(list), (std::vector<std::string>{"cut=new", "effects=one", "cut=second"}));
    UpdateEffectInList(list, Property("mixer", "added"));
    EXPECT_EQ(Values(list), (std::vector<std::string>{"cut=new", "effects=one", "cut=second", "mixer=added"}));
}

TEST(EffectListTests, RemoveDropsEveryEntryOfTheClass)
{
    std::vector<Property> list = List();
    // Both cuts go in one call, so the second call finds nothing, answers false and leaves the one
    // other entry.
    EXPECT_TRUE(RemoveEffectInList(list, "cut"));
    EXPECT_EQ(Values(list), std::vector<std::string>{"effects=one"});
    EXPECT_FALSE(RemoveEffectInList(list, "cut"));
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
} // namespace Frontdoor
} // namespace Ordane
