/*
 * Pins down how a Property node behaves through its public calls: the type each constructor gives,
 * how children are found, replaced and removed, and which calls throw. Bracket lookups answer an
 * empty node for a missing child, while a value of the wrong kind, a bad index in GetChild or
 * RemoveChild, or a child added to a scalar throws. Each test builds its own trees, so they share
 * no state.
 */
#include <stdexcept>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/MethodIsNotApplicable.h"
#include "Sdk/Keystone/Property.h"

using Ordane::Core::MethodIsNotApplicable;
using Ordane::Core::Property;
using Ordane::Core::PropertyException;
using Ordane::Core::Ratio;

TEST(PropertyTest, ConstructorsGiveTheirTypeAndValue)
{
    EXPECT_EQ(Property().GetType(), Ordane::ptNone);
    // A name alone makes a container, even when it is empty; only the default constructor gives a
    // node without value.
    EXPECT_EQ(Property("").GetType(), Ordane::ptContainer);
    EXPECT_EQ(Property("s", "text").GetType(), Ordane::ptString);
    // The length is passed because a string built from the literal alone would stop at the zero
    // byte.
    EXPECT_EQ(Property("s", std::string("a\0b", 3)).GetString(), std::string("a\0b", 3));
    EXPECT_EQ(Property("b", true).GetType(), Ordane::ptBool);
    EXPECT_EQ(Property("i", 7).GetType(), Ordane::ptInt64);
    EXPECT_EQ(Property("i", 7u).GetInt64(), 7);
    // Written as a subtraction because 9223372036854775808 does not fit in a long long, so the
    // minimum has no direct literal.
    EXPECT_EQ(Property("i", -9223372036854775807LL - 1).GetInt64(), -9223372036854775807LL - 1);
    EXPECT_EQ(Property("d", 0.5).GetType(), Ordane::ptDouble);
    EXPECT_EQ(Property("r", Ratio{30000, 1001}).GetRatio(), (Ratio{30000, 1001}));
    EXPECT_EQ(Property("named").GetName(), "named");
}

TEST(PropertyTest, ChildrenAreReachedByNameAndIndexInInsertionOrder)
{
    Property tree("root");
    tree.Add(Property("a", 1));
    tree.Add(Property("b", "two"));
    tree.Add(Property("a", 3));  // names may repeat: lookups by name take the first
    // Add answers the child stored in the tree, not the argument, so the leaf added through it is
    // found under the root below.
    Property& nested = tree.Add(Property("nested"));
    nested.Add(Property("leaf", true));

    ASSERT_EQ(tree.Count(), 4u);
    EXPECT_EQ(tree["a"].GetInt64(), 1);
    EXPECT_EQ(tree[2].GetInt64(), 3);
    EXPECT_EQ(tree[1].GetName(), "b");
    EXPECT_TRUE(tree["nested"]["leaf"].GetBool());
    EXPECT_TRUE(tree.ChildExists("b"));
    ASSERT_NE(tree.FindChild("nested"), nullptr);
    EXPECT_EQ(tree.FindChild("nested")->Count(), 1u);
}

TEST(PropertyTest, MissingChildrenReadAsEmptyWithoutThrowing)
{
    Property tree("root");
    tree.Add(Property("x", 1));
    const Property scalar("s", "text");
    // Taking addresses relies on lookups answering references to nodes that outlive the
    // expression. The third entry also shows that a lookup on an empty node gives an empty node
    // again.
    const Property* lookups[] = {&tree["missing"], &tree[5], &tree["missing"]["deeper"], &scalar["child"],
                                 &scalar[0]};
    for (const Property* empty : lookups) {
        EXPECT_EQ(empty->GetType(), Ordane::ptNone);
        EXPECT_EQ(empty->GetString(), "");
        EXPECT_EQ(empty->GetInt64(), 0);
        EXPECT_FALSE(empty->GetBool());
        EXPECT_EQ(empty->GetDouble(), 0.0);
        EXPECT_EQ(empty->Count(), 0u);
    }
    EXPECT_FALSE(tree.ChildExists("missing"));
    EXPECT_EQ(tree.FindChild("missing"), nullptr);
    EXPECT_EQ(tree.Count(), 1u) << "a look-up adds nothing";
}

TEST(PropertyTest, NumbersConvertAndOtherMismatchesThrow)
{
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(Property("d", 2.9).GetInt64(), 2);
    EXPECT_EQ(Property("i", 3).GetDouble(), 3.0);
    EXPECT_TRUE(Property("i", 3).GetBool());
    EXPECT_EQ(Property("b", true).GetInt64(), 1);
    // Strings are not parsed, so even the text 3 does not convert to a number.
    EXPECT_THROW(Property("s", "3").GetInt64(), MethodIsNotApplicable);
    EXPECT_THROW(Property("i", 3).GetString(), MethodIsNotApplicable);
    EXPECT_THROW(Property("c").GetRatio(), MethodIsNotApplicable);
}

TEST(PropertyTest, AssigningAScalarKeepsTheNameAndDropsChildren)
{
    Property node("node");
    node.Add(Property("child", 1));
    node = "text";
    EXPECT_EQ(node.GetName(), "node");
    EXPECT_EQ(node.GetType(), Ordane::ptString);
    EXPECT_EQ(node.Count(), 0u);
    node = 12;
    EXPECT_EQ(node.GetInt64(), 12);
    node.SetArrayType();
    EXPECT_EQ(node.GetType(), Ordane::ptContainer);
    node.Add(Property("kept", 1));
    // The first call turned the scalar into a container; this one finds a container and must leave
    // it alone.
    node.SetArrayType();
    EXPECT_EQ(node.Count(), 1u) << "a container keeps its children";
}

TEST(PropertyTest, SetChildAndAddTurnAnEmptyNodeIntoAContainer)
{
    Property effects;
    Property& list = effects.SetChild("effects");
    EXPECT_EQ(effects.GetType(), Ordane::ptContainer);
    EXPECT_EQ(list.GetType(), Ordane::ptContainer);
    // Equal addresses prove that the second call made no new child of the same name.
    EXPECT_EQ(&effects.SetChild("effects"), &effects["effects"]) << "an existing child is answered";
    list.Add(Property("rotate"));
    EXPECT_EQ(effects["effects"].Count(), 1u);

    Property scalar("s", 1);
    // Only a node without value becomes a container by itself. A scalar would lose its value, so
    // it throws.
    EXPECT_THROW(scalar.Add(Property("x", 1)), MethodIsNotApplicable);
    EXPECT_THROW(scalar.SetChild("x"), MethodIsNotApplicable);
}

TEST(PropertyTest, RemoveAndWritableIndexAccess)
{
    Property tree("root");
    for (const char* name : {"a", "b", "a", "c"})
        tree.Add(Property(name, name));
    // Takes only the first match: a, b, a, c becomes b, a, c. Removing index 1 below then leaves
    // b, c.
    EXPECT_TRUE(tree.RemoveChild("a"));
    EXPECT_FALSE(tree.RemoveChild("missing"));
    ASSERT_EQ(tree.Count(), 3u);
    EXPECT_EQ(tree[0].GetName(), "b");
    tree.RemoveChild(1);
    EXPECT_EQ(tree[1].GetName(), "c");
    tree.GetChild(0) = "changed";
    EXPECT_EQ(tree["b"].GetString(), "changed");
    EXPECT_THROW(tree.GetChild(2), std::out_of_range);
    EXPECT_THROW(tree.RemoveChild(std::size_t{2}), std::out_of_range);
}

TEST(PropertyTest, CopiesAreDeepAndCompareByValue)
{
    Property original("root");
    // The leaf goes under nested and not under the root, because the first Add answers the new
    // child.
    original.Add(Property("nested")).Add(Property("leaf", 1));
    Property copy = original;
    EXPECT_EQ(copy, original);
    // Changes the innermost node of the copy, so a copy sharing its children would alter the
    // original too.
    copy.GetChild(0).GetChild(0) = 2;
    EXPECT_NE(copy, original);
    EXPECT_EQ(original["nested"]["leaf"].GetInt64(), 1);
    EXPECT_NE(Property("a", 1), Property("b", 1));
    // One is an int64 and the other a double; comparison does not convert between them.
    EXPECT_NE(Property("a", 1), Property("a", 1.0));
}

TEST(PropertyTest, TypedSettersAssignOrCreate)
{
    Property settings("");
    Property& path = settings.SetChildT<std::string>("path", "/tmp/a");
    EXPECT_EQ(path.GetString(), "/tmp/a");
    settings.SetChildT<long long>("index", 3);
    settings.SetChildT<bool>("flag", true);
    settings.SetChildT<std::string>("path", "/tmp/b");
    ASSERT_EQ(settings.Count(), 3u) << "SetChildT assigns to an existing child";
    EXPECT_EQ(settings["path"].GetString(), "/tmp/b");
    EXPECT_EQ(settings["index"].GetInt64(), 3);
    EXPECT_TRUE(settings["flag"].GetBool());

    settings.CreateChildT<std::string>("path", "/tmp/c");
    ASSERT_EQ(settings.Count(), 4u) << "CreateChildT always appends";
    EXPECT_EQ(settings[3].GetString(), "/tmp/c");
    // Two children are now named path, and a lookup by name still answers the first.
    EXPECT_EQ(settings["path"].GetString(), "/tmp/b");
}

TEST(PropertyTest, TypedSettersOnANonContainerThrowWithTheirTags)
{
    struct Case {
        Property node;
        bool create;
        const char* method;
    };
    // The last row has no value yet. SetChild would turn such a node into a container, but
    // SetChildT throws.
    const Case cases[] = {
        {Property("scalar", "text"), false, "SetChildT"},
        {Property("number", 5), true, "CreateChildT"},
        {Property(), false, "SetChildT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + std::string(" on ") + c.node.GetName());
        // Works on a copy, so that the case still holds the original to compare with.
        Property node = c.node;
        try {
            if (c.create)
                node.CreateChildT<long long>("child", 1);
            else
                node.SetChildT<std::string>("child", "v");
            FAIL() << "no exception";
        } catch (const MethodIsNotApplicable& e) {
            EXPECT_EQ(*boost::get_error_info<PropertyException::TagPropertyName>(e), c.node.GetName());
            EXPECT_EQ(*boost::get_error_info<PropertyException::TagPropertyType>(e), c.node.GetType());
            EXPECT_EQ(*boost::get_error_info<PropertyException::TagMethodName>(e), c.method);
            EXPECT_NE(boost::get_error_info<Ordane::TagCallStack>(e), nullptr);
        }
        EXPECT_EQ(node, c.node) << "the node is unchanged";
    }
}
