/*
 * Checks how slave streams are recorded in a filter description: each call appends an entry with
 * the stream's index and its settings to one list, and a description that is a plain value is
 * refused.
 */
#include <gtest/gtest.h>

#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Keystone/MethodIsNotApplicable.h"

using Ordane::Conf::ITranscodingMetaGraph;
using Ordane::Core::Property;

TEST(TranscodingMetaGraphTest, SlaveStreamsAreAppendedInOrderWithTheirIndexAndSettings)
{
    Property description("videoMixer");
    Property first("");
    first.CreateChildT(std::string("x"), 0.25);
    Property second("");
    second.CreateChildT(std::string("x"), 0.5);
    // Index 3 goes in before index 0, so the checks below would fail if the entries were sorted by
    // index and not kept in call order.
    ITranscodingMetaGraph::AddSlaveStreamIndex(description, first, 3);
    ITranscodingMetaGraph::AddSlaveStreamIndex(description, second, 0);

    const Property& slaves = description[ITranscodingMetaGraph::MERGE_WITH];
    ASSERT_EQ(2u, slaves.Count());
    EXPECT_EQ(3, slaves[0][ITranscodingMetaGraph::MERGE_WITH].GetInt64());
    // 0.25 and 0.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(0.25, slaves[0][ITranscodingMetaGraph::MERGE_SETTINGS]["x"].GetDouble());
    EXPECT_EQ(0, slaves[1][ITranscodingMetaGraph::MERGE_WITH].GetInt64());
    EXPECT_EQ(0.5, slaves[1][ITranscodingMetaGraph::MERGE_SETTINGS]["x"].GetDouble());
}

TEST(TranscodingMetaGraphTest, AScalarDescriptionTakesNoSlave)
{
    Property scalar("videoMixer", 1LL);
    EXPECT_THROW(ITranscodingMetaGraph::AddSlaveStreamIndex(scalar, Property(""), 0),
                 Ordane::Core::MethodIsNotApplicable);
}
