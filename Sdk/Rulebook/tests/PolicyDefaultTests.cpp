/*
 * Checks the policy's rules first on one thread with tables of cases, then under contention with
 * real threads. A table case starts with a new policy, applies its steps in order and compares the
 * final answers for two codecs, so leakage from one codec to the other shows up. The order tests
 * also look at the disabled sets and the other way round, since the two must stay independent. The
 * threaded tests look for lost edits and for half-made answers.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <boost/container/flat_set.hpp>
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Rulebook/PolicyDefault.h"

using Ordane::Proc::IPolicyEx;
using Ordane::Proc::PolicyDefault;

namespace {

typedef std::vector<std::string> Names;
typedef boost::container::flat_set<std::string> NameSet;
typedef boost::intrusive_ptr<PolicyDefault> Policy;

struct FactoryCase {
    const char* name;
    // A plain pointer to one of the static factory functions, so that one loop can run them all.
    Policy (*create)();
    IPolicyEx::Kind kind;
};

const FactoryCase FACTORIES[] = {
    {"decoder", &PolicyDefault::CreateDecoderPolicy, IPolicyEx::KIND_DECODER},
    {"encoder", &PolicyDefault::CreateEncoderPolicy, IPolicyEx::KIND_ENCODER},
    {"muxer", &PolicyDefault::CreateMuxerPolicy, IPolicyEx::KIND_MUXER},
    {"parser", &PolicyDefault::CreateParserPolicy, IPolicyEx::KIND_PARSER},
};

} // namespace

TEST(PolicyDefaultTest, EachFactoryMakesANewPolicyOfItsKindWithoutRules)
{
    for (const FactoryCase& factory : FACTORIES) {
        SCOPED_TRACE(factory.name);
        const Policy policy = factory.create();
        ASSERT_TRUE(policy);
        EXPECT_EQ(policy->GetKind(), factory.kind);
        // The returned pointer is the only owner; a higher count would mean a reference that keeps
        // the policy alive for ever.
        EXPECT_EQ(policy->GetRefCount(), 1);
        // The first policy is still held here, so the second cannot reuse its address and a
        // different pointer proves a new object.
        EXPECT_NE(factory.create(), policy);
        // The empty codec name is asked for too: it is a key like any other and has no rules at
        // the start.
        for (const char* codec : {"h264", "aac", ""}) {
            SCOPED_TRACE(codec);
            EXPECT_TRUE(policy->GetCustomImplementationListOrder(codec).empty());
            EXPECT_TRUE(policy->GetDisabledImplementations(codec).empty());
            EXPECT_FALSE(policy->IsImplementationDisabled(codec, "libx264"));
            EXPECT_FALSE(policy->IsImplementationDisabled(codec, ""));
        }
    }
}

namespace {

// One call of SetImplementationListOrder; an empty list stands for removing the order.
struct OrderStep {
    const char* codec;
    Names implementations;
};

struct OrderCase {
    const char* name;
    std::vector<OrderStep> steps;
    // The orders expected for the two codecs after the last step; an empty list means no custom
    // order.
    Names h264;
    Names hevc;
};

// The last case sets orders for "H264" and for "h264 " with a trailing space. Both are other keys
// than "h264", so the expected list stays empty.
const OrderCase ORDER_CASES[] = {
    {"one order", {{"h264", {"h264_nvenc", "libx264", "h264_vaapi"}}}, {"h264_nvenc", "libx264", "h264_vaapi"}, {}},
    {"a shorter order replaces a longer one",
     {{"h264", {"h264_nvenc", "libx264", "h264_vaapi"}}, {"h264", {"h264_qsv"}}},
     {"h264_qsv"},
     {}},
    {"a longer order replaces a shorter one",
     {{"h264", {"h264_qsv"}}, {"h264", {"libx264", "h264_qsv", "h264_vaapi"}}},
     {"libx264", "h264_qsv", "h264_vaapi"},
     {}},
    {"an empty order removes the custom one", {{"h264", {"libx264", "h264_nvenc"}}, {"h264", {}}}, {}, {}},
    {"codecs keep their own orders",
     {{"h264", {"libx264"}}, {"hevc", {"hevc_nvenc", "libx265"}}, {"hevc", {"libx265"}}},
     {"libx264"},
     {"libx265"}},
    {"names are kept as given: empty, repeated, unknown",
     {{"h264", {"", "libx264", "libx264", "no_such_coder", ""}}},
     {"", "libx264", "libx264", "no_such_coder", ""},
     {}},
    {"codec names are exact", {{"H264", {"libx264"}}, {"h264 ", {"h264_qsv"}}}, {}, {}},
};

} // namespace

TEST(PolicyDefaultTest, SetImplementationListOrderReplacesTheCodecsOrder)
{
    for (const OrderCase& test : ORDER_CASES) {
        SCOPED_TRACE(test.name);
        // A new policy for each case, so no order is carried over from the case before.
        const Policy policy = PolicyDefault::CreateEncoderPolicy();
        for (const OrderStep& step : test.steps)
            policy->SetImplementationListOrder(step.codec, step.implementations);
        EXPECT_EQ(policy->GetCustomImplementationListOrder("h264"), test.h264);
        EXPECT_EQ(policy->GetCustomImplementationListOrder("hevc"), test.hevc);
        // The order never touches the disabled sets.
        EXPECT_TRUE(policy->GetDisabledImplementations("h264").empty());
        EXPECT_TRUE(policy->GetDisabledImplementations("hevc").empty());
    }
}

namespace {

// One call of SetImplementationDisabled; false enables the implementation again.
struct DisableStep {
    const char* codec;
    const char* implementation;
    bool disabled;
};

struct DisableCase {
    const char* name;
    std::vector<DisableStep> steps;
    // The sets expected after the last step. NameSet sorts what it is given, so the names may be
    // written in any order here.
    NameSet h264;
    NameSet hevc;
};

// Steps that cancel out must end in an empty set, and "enabling in another codec" shows that a
// name disabled for h264 is not released through hevc. Differences in case or a trailing space
// make another name or another codec.
const DisableCase DISABLE_CASES[] = {
    {"one disabled", {{"h264", "h264_nvenc", true}}, {"h264_nvenc"}, {}},
    {"disabling twice counts once", {{"h264", "h264_nvenc", true}, {"h264", "h264_nvenc", true}}, {"h264_nvenc"}, {}},
    {"enabling again", {{"h264", "h264_nvenc", true}, {"h264", "h264_nvenc", false}}, {}, {}},
    {"enabling one that was never disabled", {{"h264", "h264_nvenc", false}}, {}, {}},
    {"enabling one of several",
     {{"h264", "h264_vaapi", true}, {"h264", "h264_nvenc", true}, {"h264", "h264_qsv", true},
      {"h264", "h264_nvenc", false}},
     {"h264_qsv", "h264_vaapi"},
     {}},
    {"the set is sorted whatever the order of calls",
     {{"h264", "h264_vaapi", true}, {"h264", "h264_qsv", true}, {"h264", "h264_nvenc", true}},
     {"h264_nvenc", "h264_qsv", "h264_vaapi"},
     {}},
    {"codecs keep their own sets",
     {{"h264", "h264_nvenc", true}, {"hevc", "hevc_nvenc", true}, {"hevc", "h264_nvenc", true},
      {"hevc", "hevc_nvenc", false}},
     {"h264_nvenc"},
     {"h264_nvenc"}},
    {"enabling in another codec leaves this one disabled", {{"h264", "libx264", true}, {"hevc", "libx264", false}},
     {"libx264"}, {}},
    {"names are exact", {{"h264", "H264_NVENC", true}, {"h264 ", "h264_nvenc", true}}, {"H264_NVENC"}, {}},
    {"an empty name is kept as given", {{"h264", "", true}}, {""}, {}},
};

} // namespace

TEST(PolicyDefaultTest, SetImplementationDisabledDisablesAndEnablesOneImplementation)
{
    for (const DisableCase& test : DISABLE_CASES) {
        SCOPED_TRACE(test.name);
        const Policy policy = PolicyDefault::CreateDecoderPolicy();
        for (const DisableStep& step : test.steps)
            policy->SetImplementationDisabled(step.codec, step.implementation, step.disabled);
        EXPECT_EQ(policy->GetDisabledImplementations("h264"), test.h264);
        EXPECT_EQ(policy->GetDisabledImplementations("hevc"), test.hevc);
        // The single lookup has to agree with the whole set for names that are in it and names
        // that are not. In the case with "H264_NVENC" the lower-case name must come out as not
        // disabled.
        for (const char* implementation : {"", "libx264", "h264_nvenc", "h264_qsv", "h264_vaapi", "hevc_nvenc"}) {
            SCOPED_TRACE(implementation);
            EXPECT_EQ(policy->IsImplementationDisabled("h264", implementation), test.h264.count(implementation) == 1);
            EXPECT_EQ(policy->IsImplementationDisabled("hevc", implementation), test.hevc.count(implementation) == 1);
        }
        // Disabling never touches the orders.
        EXPECT_TRUE(policy->GetCustomImplementationListOrder("h264").empty());
        EXPECT_TRUE(policy->GetCustomImplementationListOrder("hevc").empty());
    }
}

// Works on both tables for the same codec, where the case tables above touch only one of them in a
// run.
TEST(PolicyDefaultTest, OrderAndDisabledSetOfOneCodecAreKeptApart)
{
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    policy->SetImplementationListOrder("h264", {"h264_nvenc", "libx264"});
    policy->SetImplementationDisabled("h264", "h264_nvenc", true);
    // A disabled implementation keeps its place in the order; leaving it out is not done by this
    // getter.
    EXPECT_EQ(policy->GetCustomImplementationListOrder("h264"), Names({"h264_nvenc", "libx264"}));

    // Removing the order erases only the order's entry, so the disabled name survives.
    policy->SetImplementationListOrder("h264", {});
    EXPECT_EQ(policy->GetDisabledImplementations("h264"), NameSet({"h264_nvenc"}));
}

// Writers on several threads edit their own implementations of one codec: no edit may be lost.
TEST(PolicyDefaultTest, ConcurrentEditsOfOneCodecAreAllKept)
{
    // Constants like these can be read inside the lambda without being captured.
    constexpr int threads = 8;
    constexpr int perThread = 200;
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        // The policy pointer and the thread number are captured by value, so each writer has its
        // own copy while the loop goes on.
        writers.emplace_back([policy, t] {
            // The number in the prefix keeps the names of different threads apart, so no thread
            // can undo another one's edit and the final count is exact.
            const std::string prefix = "coder" + std::to_string(t) + "_";
            for (int i = 0; i < perThread; ++i)
                policy->SetImplementationDisabled("h264", prefix + std::to_string(i), true);
            // Enable the odd ones again, each thread also giving its own codec an order.
            for (int i = 1; i < perThread; i += 2)
                policy->SetImplementationDisabled("h264", prefix + std::to_string(i), false);
            // Each thread adds a new key to the shared table of orders. A flat_map moves its
            // elements on insertion, so even edits of different codecs would collide without the
            // exclusive lock.
            policy->SetImplementationListOrder("codec" + std::to_string(t), {prefix + "0", prefix + "2"});
        });
    }
    for (std::thread& writer : writers)
        writer.join();

    const NameSet disabled = policy->GetDisabledImplementations("h264");
    // Each thread disables 200 names and enables the 100 odd ones again, which leaves 8 * 100 =
    // 800. A lost insertion makes the number smaller, a lost removal larger.
    EXPECT_EQ(disabled.size(), std::size_t(threads * perThread / 2));
    for (int t = 0; t < threads; ++t) {
        SCOPED_TRACE(t);
        const std::string prefix = "coder" + std::to_string(t) + "_";
        // One even and one odd name per thread show that the right half was kept, which the total
        // alone would not.
        EXPECT_TRUE(policy->IsImplementationDisabled("h264", prefix + "0"));
        EXPECT_FALSE(policy->IsImplementationDisabled("h264", prefix + "1"));
        EXPECT_EQ(policy->GetCustomImplementationListOrder("codec" + std::to_string(t)),
                  Names({prefix + "0", prefix + "2"}));
    }
}

// The GUI thread switches between two whole states while engine threads read: every answer is one of them.
TEST(PolicyDefaultTest, ReadersOnOtherThreadsSeeOnlyWholeEdits)
{
    // The two orders differ in length and in their first name, so a mixture of them would match
    // neither.
    const Names shortOrder = {"h264_qsv"};
    const Names longOrder = {"libx264", "h264_nvenc", "h264_vaapi", "h264_qsv"};
    // The two sets differ only in h264_qsv, the one name the loop below switches.
    const NameSet someDisabled = {"h264_nvenc"};
    const NameSet moreDisabled = {"h264_nvenc", "h264_qsv"};
    const Policy policy = PolicyDefault::CreateEncoderPolicy();
    // The starting state is set before any reader runs; otherwise an empty answer would be counted
    // as torn.
    policy->SetImplementationListOrder("h264", shortOrder);
    policy->SetImplementationDisabled("h264", "h264_nvenc", true);

    std::atomic<bool> done{false};
    // Readers only count what they find, and the test judges the sum once they have ended.
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            // The condition comes last, so each reader looks at least once even if the writer has
            // already finished.
            do {
                const Names order = policy->GetCustomImplementationListOrder("h264");
                if (order != shortOrder && order != longOrder)
                    ++torn;
                // Order and set are compared separately: they are changed by two calls, so a
                // reader may rightly see the long order with the smaller set.
                const NameSet disabled = policy->GetDisabledImplementations("h264");
                if (disabled != someDisabled && disabled != moreDisabled)
                    ++torn;
                // h264_nvenc is in both sets and is never enabled, so no moment exists at which
                // this may be false.
                if (!policy->IsImplementationDisabled("h264", "h264_nvenc"))
                    ++torn;
            } while (!done);
        });
    }
    for (int i = 0; i < 5000; ++i) {
        // Even rounds go to the long order and the larger set, odd rounds back, so each call
        // really changes something.
        const bool grow = i % 2 == 0;
        policy->SetImplementationListOrder("h264", grow ? longOrder : shortOrder);
        policy->SetImplementationDisabled("h264", "h264_qsv", grow);
    }
    // Has to come before the joins, as the readers loop until they see it.
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(torn, 0);
}
