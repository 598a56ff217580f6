/*
 * Exercises the life cycle of the process-wide core: start-up, waiting, shutdown, the policy slots
 * and the codec factory. The tests share the one object behind Overseer::Instance(), so the
 * fixture shuts it down after each of them. The usual path is Initialize with a callback and a
 * folder, WaitUntilInitialized, the setters and getters, then Uninitialize. Unusable properties
 * and a second start are refused by Initialize itself, while a start-up that fails later reports
 * its error at the wait. Reference counts show who still holds a policy or a factory.
 */
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Core::Overseer;
using Ordane::Core::Property;
using Ordane::Proc::ICodecFactory;
using Ordane::Proc::IPolicyEx;
using Ordane::Proc::PolicyDefault;

namespace {

typedef boost::intrusive_ptr<IPolicyEx> Policy;

// The start-up's form: an unnamed container with the folder as a string child.
Property StartUpProperties(const std::string& folder)
{
    // The braces keep this a variable; with parentheses around std::string() the line would
    // declare a function.
    Property properties{std::string()};
    properties.SetChildT(Overseer::LOCALIZATION_PATH, folder);
    return properties;
}

// A folder that exists but holds no catalogues, which is enough for a start-up to succeed when a
// test does not look at translations.
std::string LocalesFolder()
{
    return Ordane::Testing::TemporaryDirectory();
}

// A factory that lists its own name for every codec, so that the installed one can be told apart.
class NamedCodecFactory : public ICodecFactory, public Ordane::RefCounted {
public:
    explicit NamedCodecFactory(const std::string& name) : m_name(name) {}

    // The arguments are ignored here and in the three overrides below: whichever list is asked
    // for, the answer is the one name that identifies the object.
    std::vector<std::string> GetDecoderImplementationList(const std::string&, std::uint32_t,
                                                          std::uint32_t) const override
    {
        return {m_name};
    }
    std::vector<std::string> GetEncoderImplementationList(const std::string&, std::uint32_t,
                                                          std::uint32_t) const override
    {
        return {m_name};
    }
    std::vector<std::string> GetOfferedDecoderImplementationList(const std::string&, std::uint32_t,
                                                                 std::uint32_t) const override
    {
        return {m_name};
    }
    std::vector<std::string> GetOfferedEncoderImplementationList(const std::string&, std::uint32_t,
                                                                 std::uint32_t) const override
    {
        return {m_name};
    }

private:
    const std::string m_name;
};

// Runs the call on a thread of its own: success when it returns within a deadline that a loaded machine keeps, so
// that a call that hangs fails the test rather than hanging it. A call still running then is left behind.
testing::AssertionResult ReturnsInTime(std::function<void()> call)
{
    const std::chrono::seconds deadline(30);
    // The packaged task carries an exception of the call into the future. Thrown straight out of a
    // thread function, it would end the whole process.
    std::packaged_task<void()> task(std::move(call));
    std::future<void> returned = task.get_future();
    // A join would wait for the very hang this function is meant to report. Since the thread can
    // outlive the caller, the call must not refer to the caller's local variables.
    std::thread(std::move(task)).detach();
    if (returned.wait_for(deadline) != std::future_status::ready)
        return testing::AssertionFailure() << "still running after " << deadline.count() << " s";
    try {
        returned.get();
    } catch (const std::exception& error) {
        return testing::AssertionFailure() << "threw: " << error.what();
    }
    return testing::AssertionSuccess();
}

class OverseerTest : public testing::Test {
protected:
    // Runs after a failed assertion too, so a core left running does not make Initialize throw in
    // the next test. Tests may already have shut the core down themselves, as a repeated
    // Uninitialize is accepted.
    void TearDown() override { core.Uninitialize(); }

    // The shared instance, not a core per test: whatever Uninitialize keeps, such as the codec
    // factory, is still there for later tests.
    Overseer& core = Overseer::Instance();
};

} // namespace

TEST_F(OverseerTest, TheCallbackRunsOnceWhenTheCoreIsReadyAndHoldsNoLock)
{
    std::atomic<int> calls{0};
    std::promise<void> called;
    core.Initialize(
        [&] {
            ++calls;
            // Both take the core's lock and would block if the callback ran under it or before the core was ready.
            Overseer::Instance().WaitUntilInitialized();
            Overseer::Instance().SetDecoderCodecPolicy(PolicyDefault::CreateDecoderPolicy());
            // Comes last, so the test goes on only once both calls above have returned. A promise
            // can be fulfilled once, so a second run of the callback would throw here.
            called.set_value();
        },
        StartUpProperties(LocalesFolder()));
    called.get_future().get();
    core.WaitUntilInitialized();
    EXPECT_TRUE(core.GetDecoderCodecPolicy());
    // Uninitialize waits for the start-up to end, which makes the count read next a final one.
    core.Uninitialize();
    EXPECT_EQ(calls, 1);
}

TEST_F(OverseerTest, TheStartUpPointsTheCoreDomainAtTheGivenFolder)
{
    Ordane::Core::LocalizationManager& localization = Ordane::Core::GetLocalizationManager();
    // The domain is loaded before the core starts, so the start-up has to redirect a domain
    // already in use. Translate answers the text itself when it finds no translation, so getting
    // "de_DE" back means that no catalogue supplied one.
    localization.LoadDomain(Overseer::MESSAGE_DOMAIN);
    localization.SetLocale("de_DE");
    EXPECT_EQ(localization.Translate(Overseer::MESSAGE_DOMAIN, "de_DE"), "de_DE");

    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(REELFORGE_LOCALES_DIR));
    core.WaitUntilInitialized();
    // The catalogues translate the locale's id into a name, so a non-empty answer other than the
    // id proves that the given folder was read.
    const std::string name = localization.Translate(Overseer::MESSAGE_DOMAIN, "de_DE");
    EXPECT_NE(name, "de_DE");
    EXPECT_FALSE(name.empty());
    core.Uninitialize();

    // A folder without catalogues, given at the next start-up, replaces the first one.
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    core.WaitUntilInitialized();
    EXPECT_EQ(localization.Translate(Overseer::MESSAGE_DOMAIN, "de_DE"), "de_DE");
}

TEST_F(OverseerTest, AnEmptyCallbackIsAccepted)
{
    // Calling an empty std::function throws std::bad_function_call; the waits below have to
    // succeed all the same.
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    // The detached thread reaches the core through its instance, which outlives the test.
    EXPECT_TRUE(ReturnsInTime([] {
        Overseer::Instance().WaitUntilInitialized();
        // A second wait answers at once.
        Overseer::Instance().WaitUntilInitialized();
    }));
}

TEST_F(OverseerTest, ManyThreadsMayWaitForOneStartUp)
{
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    std::atomic<int> returned{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 8; ++i) {
        // The start-up may still be running or already be over when a waiter arrives, and each of
        // the eight must be let through either way. The counter is atomic because the waiters
        // raise it concurrently.
        waiters.emplace_back([this, &returned] {
            core.WaitUntilInitialized();
            ++returned;
        });
    }
    for (std::thread& waiter : waiters)
        waiter.join();
    EXPECT_EQ(returned, 8);
}

TEST_F(OverseerTest, UninitializeRightAfterInitializeWaitsForTheWholeStartUp)
{
    std::atomic<bool> finished{false};
    core.Initialize([&finished] { finished = true; }, StartUpProperties(LocalesFolder()));
    // There is no wait in between, so the shutdown can arrive in the middle of the start-up and
    // must let the callback finish before it returns. The callback writes to a local flag, which
    // has to outlive it.
    core.Uninitialize();
    EXPECT_TRUE(finished);
    // After a shutdown the core counts as not started, so a wait throws instead of blocking for a
    // start-up that nobody requested.
    EXPECT_THROW(core.WaitUntilInitialized(), std::logic_error);
}

TEST_F(OverseerTest, AThrowingCallbackLeavesTheCoreInitialised)
{
    // The callback's exception stays inside the start-up: it neither reaches the waiter nor turns
    // the start-up into a failed one.
    core.Initialize([] { throw std::runtime_error("callback failure"); }, StartUpProperties(LocalesFolder()));
    EXPECT_NO_THROW(core.WaitUntilInitialized());
    // A complete restart shows that the exception left nothing behind that would block the
    // shutdown or the next Initialize.
    core.Uninitialize();
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    EXPECT_NO_THROW(core.WaitUntilInitialized());
}

TEST_F(OverseerTest, WaitingForACoreThatWasNeverStartedThrows)
{
    EXPECT_THROW(core.WaitUntilInitialized(), std::logic_error);
    // Shutting down a core that is not running is accepted, and it does not make the following
    // wait succeed.
    core.Uninitialize();
    EXPECT_THROW(core.WaitUntilInitialized(), std::logic_error);
}

TEST_F(OverseerTest, InitializingTwiceThrowsAndKeepsTheRunningCore)
{
    std::atomic<int> firstCalls{0};
    std::atomic<int> secondCalls{0};
    core.Initialize([&firstCalls] { ++firstCalls; }, StartUpProperties(LocalesFolder()));
    // This second call may arrive while the first start-up is still running; the one after the
    // wait meets a finished one. Both must be refused without running their callback or disturbing
    // the first.
    EXPECT_THROW(core.Initialize([&secondCalls] { ++secondCalls; }, StartUpProperties(LocalesFolder())),
                 std::logic_error);
    core.WaitUntilInitialized();
    EXPECT_THROW(core.Initialize([&secondCalls] { ++secondCalls; }, StartUpProperties(LocalesFolder())),
                 std::logic_error);
    // The counts are compared after the shutdown, when no callback can still be pending.
    core.Uninitialize();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(OverseerTest, StartUpPropertiesWithoutAFolderAreRefusedBeforeAnythingStarts)
{
    Property missing{std::string()};
    Property misnamed{std::string()};
    // A child under a key other than LOCALIZATION_PATH counts as no folder at all, even if its
    // value is a usable one.
    misnamed.SetChildT("localisationPath", LocalesFolder());
    const struct {
        const char* name;
        Property properties;
    } cases[] = {
        {"no key", missing},
        {"another key", misnamed},
        {"an empty folder", StartUpProperties("")},
        {"not a container", Property()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A plain bool is enough here, as a refused Initialize starts nothing that could write to
        // it from another thread.
        bool called = false;
        EXPECT_THROW(core.Initialize([&called] { called = true; }, test.properties), std::invalid_argument);
        // The refusal leaves the core not started, so the wait fails as it would without any
        // Initialize. std::invalid_argument is itself a std::logic_error, which makes the
        // expectation above the narrower of the two.
        EXPECT_THROW(core.WaitUntilInitialized(), std::logic_error);
        EXPECT_FALSE(called);
    }
    // The four refusals must not keep a proper start-up from succeeding.
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    core.WaitUntilInitialized();
}

TEST_F(OverseerTest, AStartUpWithoutItsLocalisationFolderFailsAtTheWait)
{
    const std::string regularFile = LocalesFolder() + "/file";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the core looks at it.
    std::ofstream(regularFile) << "not a folder";
    const struct {
        const char* name;
        std::string folder;
    } cases[] = {
        {"missing folder", LocalesFolder() + "/missing"},
        {"a regular file", regularFile},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::atomic<bool> called{false};
        // Initialize accepts these properties because they do name a folder; that the folder is
        // unusable comes out at the wait.
        core.Initialize([&called] { called = true; }, StartUpProperties(test.folder));
        // The failure is kept rather than used up by the first waiter: the second wait must throw
        // it again.
        for (int wait = 0; wait < 2; ++wait) {
            try {
                core.WaitUntilInitialized();
                ADD_FAILURE() << "the start-up reported success";
            } catch (const Ordane::Core::IOException& e) {
                // The message has to name the folder in brackets, so for the first case it
                // contains a path ending in "/missing]".
                EXPECT_NE(std::string(e.what()).find("[" + test.folder + "]"), std::string::npos) << e.what();
            }
        }
        // A failed start-up still occupies the core: Initialize is refused until Uninitialize has
        // cleared the failure.
        EXPECT_THROW(core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder())),
                     std::logic_error);
        core.Uninitialize();
        EXPECT_FALSE(called);
    }
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    core.WaitUntilInitialized();
}

namespace {

// One policy slot of the core: its setter and getter, and the factory of its kind.
struct Slot {
    // Also the word by which the setters' error messages name the kind, so it cannot be reworded
    // freely.
    const char* name;
    // Plain function pointers suffice because the lambdas in the table capture nothing and reach
    // the core through its instance.
    void (*set)(const Policy&);
    Policy (*get)();
    boost::intrusive_ptr<PolicyDefault> (*create)();
};

// UninitializeReleasesThePoliciesAndInitializeRunsAgain matches its policies to these entries by
// index.
const Slot SLOTS[] = {
    {"decoder", [](const Policy& policy) { Overseer::Instance().SetDecoderCodecPolicy(policy); },
     [] { return Overseer::Instance().GetDecoderCodecPolicy(); }, &PolicyDefault::CreateDecoderPolicy},
    {"encoder", [](const Policy& policy) { Overseer::Instance().SetEncoderCodecPolicy(policy); },
     [] { return Overseer::Instance().GetEncoderCodecPolicy(); }, &PolicyDefault::CreateEncoderPolicy},
    {"muxer", [](const Policy& policy) { Overseer::Instance().SetMuxerPolicy(policy); },
     [] { return Overseer::Instance().GetMuxerPolicy(); }, &PolicyDefault::CreateMuxerPolicy},
    {"parser", [](const Policy& policy) { Overseer::Instance().SetParserPolicy(policy); },
     [] { return Overseer::Instance().GetParserPolicy(); }, &PolicyDefault::CreateParserPolicy},
};

} // namespace

TEST_F(OverseerTest, EachSetterInstallsItsPolicyAndReleasesTheOneBefore)
{
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    core.WaitUntilInitialized();
    for (const Slot& slot : SLOTS) {
        SCOPED_TRACE(slot.name);
        // No slot has a policy after a start-up until one is set.
        EXPECT_FALSE(slot.get());
        const boost::intrusive_ptr<PolicyDefault> first = slot.create();
        const boost::intrusive_ptr<PolicyDefault> second = slot.create();
        slot.set(first);
        EXPECT_EQ(slot.get(), first);
        // One reference is the test's own and one is the core's, 1 + 1 = 2; the temporary from the
        // getter on the line above is already gone.
        EXPECT_EQ(first->GetRefCount(), 2);
        slot.set(second);
        EXPECT_EQ(slot.get(), second);
        // Replacing the policy dropped the core's reference, so only the test's own is left.
        EXPECT_EQ(first->GetRefCount(), 1);
        // The core holds the very object: an edit made by the GUI reaches the engine.
        second->SetImplementationDisabled("h264", "h264_nvenc", true);
        EXPECT_TRUE(slot.get()->IsImplementationDisabled("h264", "h264_nvenc"));
    }
    // Each slot kept its own policy.
    for (const Slot& slot : SLOTS)
        EXPECT_EQ(slot.get()->GetKind(), slot.create()->GetKind()) << slot.name;
}

TEST_F(OverseerTest, ASetterRefusesANullPolicyAndOneOfAnotherKind)
{
    // There is no Initialize in this test: the setters and getters also work on a core that is not
    // running.
    for (const Slot& slot : SLOTS) {
        SCOPED_TRACE(slot.name);
        const boost::intrusive_ptr<PolicyDefault> installed = slot.create();
        slot.set(installed);
        EXPECT_THROW(slot.set(Policy()), std::invalid_argument);
        for (const Slot& other : SLOTS) {
            // A policy of the slot's own kind would be accepted. Leaving it out gives 4 * 3 = 12
            // mismatched pairs.
            if (&other == &slot)
                continue;
            SCOPED_TRACE(other.name);
            try {
                slot.set(other.create());
                ADD_FAILURE() << "a policy of another kind was installed";
            } catch (const std::invalid_argument& e) {
                const std::string message = e.what();
                // The message must name both kinds: an encoder policy offered to the decoder slot
                // gives one with "[encoder" and "[decoder". The closing bracket is not looked for,
                // so more text may follow the name inside the brackets.
                EXPECT_NE(message.find(std::string("[") + other.name), std::string::npos) << message;
                EXPECT_NE(message.find(std::string("[") + slot.name), std::string::npos) << message;
            }
        }
        // Neither the null pointer nor the three mismatches may have displaced the policy
        // installed before them.
        EXPECT_EQ(slot.get(), installed);
    }
}

TEST_F(OverseerTest, UninitializeReleasesThePoliciesAndInitializeRunsAgain)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::atomic<int> calls{0};
        core.Initialize([&calls] { ++calls; }, StartUpProperties(LocalesFolder()));
        core.WaitUntilInitialized();
        std::vector<boost::intrusive_ptr<PolicyDefault>> policies;
        for (const Slot& slot : SLOTS) {
            // The vector keeps a reference of its own, so each policy survives the shutdown and
            // its count can be seen to fall from 2 to 1.
            policies.push_back(slot.create());
            slot.set(policies.back());
        }
        core.Uninitialize();
        EXPECT_EQ(calls, 1);
        for (std::size_t i = 0; i < policies.size(); ++i) {
            SCOPED_TRACE(SLOTS[i].name);
            // The getters stay callable after the shutdown and answer null.
            EXPECT_FALSE(SLOTS[i].get());
            EXPECT_EQ(policies[i]->GetRefCount(), 1);
        }
    }
}

TEST_F(OverseerTest, TheCodecFactoryIsReplacedByItsSetterAndOutlivesUninitialize)
{
    const boost::intrusive_ptr<ICodecFactory> first(new NamedCodecFactory("first"));
    const boost::intrusive_ptr<ICodecFactory> second(new NamedCodecFactory("second"));
    // The factory, too, can be set while the core is not running.
    core.SetCodecFactory(first);
    EXPECT_EQ(core.GetCodecFactory(), first);
    core.SetCodecFactory(second);
    EXPECT_EQ(first->GetRefCount(), 1);
    core.Uninitialize();
    // A fatal assertion, because the next statement dereferences the result.
    ASSERT_EQ(core.GetCodecFactory(), second);
    EXPECT_EQ(core.GetCodecFactory()->GetEncoderImplementationList("h264", 0, 0),
              std::vector<std::string>{"second"});
    // Since the shutdown keeps the factory, the test takes it out itself; otherwise later tests
    // would find it in the shared core. Unlike the policy setters, this one accepts null.
    core.SetCodecFactory(nullptr);
    EXPECT_EQ(second->GetRefCount(), 1);
}

// The GUI thread installs fresh policies, owned by the core alone, while engine threads read and use them: a
// reader must always get a whole, living policy of the slot's kind.
TEST_F(OverseerTest, EngineThreadsReadPoliciesWhileTheGuiReplacesThem)
{
    // Each policy gets its mark, the disabled h264_nvenc, before it is handed to the core, so a
    // reader that misses the mark has seen something other than a finished policy.
    const auto makePolicy = [] {
        const boost::intrusive_ptr<PolicyDefault> policy = PolicyDefault::CreateEncoderPolicy();
        policy->SetImplementationDisabled("h264", "h264_nvenc", true);
        return policy;
    };
    core.Initialize(Overseer::InitializedCallback(), StartUpProperties(LocalesFolder()));
    core.WaitUntilInitialized();
    // Installed before the readers start, so that a null policy is an error from their first read
    // on.
    core.SetEncoderCodecPolicy(makePolicy());

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            // The condition is tested at the end, so each reader checks at least once even if all
            // replacements are over before it gets to run.
            do {
                // The reader's own reference keeps this policy alive while the other thread
                // replaces it in the core.
                const Policy policy = Overseer::Instance().GetEncoderCodecPolicy();
                if (!policy || policy->GetKind() != IPolicyEx::KIND_ENCODER
                    || !policy->IsImplementationDisabled("h264", "h264_nvenc"))
                    ++wrong;
            } while (!done);
        });
    }
    // Each pass drops the core's reference to the policy before; that policy dies at once, or with
    // the last reader still holding it.
    for (int i = 0; i < 5000; ++i)
        core.SetEncoderCodecPolicy(makePolicy());
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(wrong, 0);
    // With the readers joined, the holders are the core and the temporary returned by the getter,
    // again 1 + 1 = 2.
    EXPECT_EQ(core.GetEncoderCodecPolicy()->GetRefCount(), 2);
}
