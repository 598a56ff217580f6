/*
 * Runs SettingsManager through its typed setters and getters, and checks the values read back
 * together with the notifications its observers record as text. NewSettingsName gives the stores
 * settings files of their own, so a case starts without leftovers. To see what reached the file, a
 * case lets its first store go out of scope and opens a second one on the copy that Restarted
 * makes. Observers are registered by plain pointer, and the cases unregister them before they are
 * destroyed. The last case has eight threads write to one store and rebuilds the order of the
 * writes from the reported old values.
 */
#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"

using namespace Ordane::Gui;
using namespace Ordane::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using namespace std::string_literals;

// The slash makes this a grouped key for QSettings: "value" within the group "section".
const std::string kKey = "section/value";

// One typed setter pair and its getter; the getter's answers as text.
struct TypeCase {
    // It also becomes the suffix of the test's name, so it must be unique in the table and hold
    // only characters that GoogleTest allows in names.
    const char* operation; // as the notifications name it
    std::function<void(ISettingsManager&)> setA;
    // Must write another value than setA, because the test expects a notification when one follows
    // the other.
    std::function<void(ISettingsManager&)> setB;
    std::function<std::string(const ISettingsManager&)> get;
    // Text of the fallback that get passes. It may equal b, as for Bool ("false") and ByteArray
    // ("[]").
    std::string absent; // the default
    std::string a;
    std::string b;
};

// GoogleTest finds this by argument-dependent lookup and prints the operation as the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.operation;
}

// Each row pairs an ordinary value with an awkward one, such as INT_MIN or an empty string. The
// Double row takes its expected text from Text(0.1), since 17 significant digits print 0.1 as
// 0.10000000000000001.
const TypeCase kTypeCases[] = {
    {"Bool", [](ISettingsManager& s) { s.SetBool(kKey, true); }, [](ISettingsManager& s) { s.SetBool(kKey, false); },
     [](const ISettingsManager& s) { return Text(s.GetBool(kKey, false)); }, "false", "true", "false"},
    {"Int", [](ISettingsManager& s) { s.SetInt(kKey, 5); }, [](ISettingsManager& s) { s.SetInt(kKey, INT_MIN); },
     [](const ISettingsManager& s) { return Text(s.GetInt(kKey, -1)); }, "-1", "5", "-2147483648"},
    // The empty string is a value like any other.
    {"String", [](ISettingsManager& s) { s.SetString(kKey, "first"); },
     [](ISettingsManager& s) { s.SetString(kKey, ""); },
     [](const ISettingsManager& s) { return Text(s.GetString(kKey, "default")); }, "\"default\"", "\"first\"",
     "\"\""},
    // So is the empty byte array, though an absent key reads as empty too.
    {"ByteArray", [](ISettingsManager& s) { s.SetByteArray(kKey, {0x00, 'x', 0xFF}); },
     [](ISettingsManager& s) { s.SetByteArray(kKey, {}); },
     [](const ISettingsManager& s) { return Text(s.GetByteArray(kKey)); }, "[]", "[00 78 ff]", "[]"},
    // Beyond 32 bits, and beyond the 53 bits a double holds exactly.
    {"Int64", [](ISettingsManager& s) { s.SetInt64(kKey, 1234567890123LL); },
     [](ISettingsManager& s) { s.SetInt64(kKey, LLONG_MAX); },
     [](const ISettingsManager& s) { return Text(s.GetInt64(kKey, -1)); }, "-1", "1234567890123",
     "9223372036854775807"},
    {"Double", [](ISettingsManager& s) { s.SetDouble(kKey, 0.1); },
     [](ISettingsManager& s) { s.SetDouble(kKey, -1234.5); },
     [](const ISettingsManager& s) { return Text(s.GetDouble(kKey, 3.5)); }, "3.5", Text(0.1), "-1234.5"},
};

class SettingsManagerTypeTest : public ::testing::TestWithParam<TypeCase> {
protected:
    // Builds the text that RecordingSettingsObserver records for the current type, for instance
    // "Int(section/value, 5, none)". The two formats must stay in step.
    std::string Event(const std::string& value, const std::string& oldValue) const
    {
        return std::string(GetParam().operation) + "(" + kKey + ", " + value + ", " + oldValue + ")";
    }
};

} // namespace

// Takes one type through a first write, a repeated write, a change and a restart. For Int the
// first store reports (5, none), then nothing, then (-2147483648, 5); the second one reports
// nothing for -2147483648 and then (5, -2147483648).
TEST_P(SettingsManagerTypeTest, StoresAndNotifiesOnlyRealChanges)
{
    const TypeCase& c = GetParam();
    const QString application = NewSettingsName();
    {
        SettingsManager store(application, kOrganisation);
        RecordingSettingsObserver observer;
        store.RegisterObserver(&observer);

        // Where the fallback equals b this read cannot tell an absent key from a stored one; the
        // "none" in the first event does that.
        EXPECT_EQ(c.get(store), c.absent);
        c.setA(store);
        EXPECT_THAT(observer.Take(), ElementsAre(Event(c.a, "none")));
        EXPECT_EQ(c.get(store), c.a);

        // Writing the value already held must stay silent.
        c.setA(store);
        EXPECT_THAT(observer.Take(), IsEmpty());

        c.setB(store);
        EXPECT_THAT(observer.Take(), ElementsAre(Event(c.b, c.a)));
        EXPECT_EQ(c.get(store), c.b);
        // The store still holds the observer's address here and outlives it, since the observer
        // was declared later. The block then ends the store, so that its changes are in the file
        // before Restarted copies it.
        store.UnregisterObserver(&observer);
    }

    // The next run reads every value back as text from the file; it still equals the value it was written from.
    SettingsManager store(Restarted(application), kOrganisation);
    RecordingSettingsObserver observer;
    store.RegisterObserver(&observer);
    EXPECT_EQ(c.get(store), c.b);
    // Writing b again would be reported if the store compared the typed value with the file's text
    // without converting, for instance the number -2147483648 with the string "-2147483648".
    c.setB(store);
    EXPECT_THAT(observer.Take(), IsEmpty());
    // The old value must arrive in the setter's type although this process has only read it from
    // text.
    c.setA(store);
    EXPECT_THAT(observer.Take(), ElementsAre(Event(c.a, c.b)));
    store.UnregisterObserver(&observer);
}

// Names the instances after their operation, as in
// EveryType/SettingsManagerTypeTest.StoresAndNotifiesOnlyRealChanges/Int64, where GoogleTest would
// otherwise append an index.
INSTANTIATE_TEST_SUITE_P(EveryType, SettingsManagerTypeTest, ::testing::ValuesIn(kTypeCases),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.operation; });

TEST(SettingsManagerTest, ValuesOfAnEarlierRunAreConvertedByQVariantRules)
{
    const QString application = NewSettingsName();
    // Written before the store opens, so the store meets plain text without type information.
    // QSettings keeps keys without a group under [General], hence the bare "flag" and "count"
    // below.
    WriteSettingsFile(application, "[General]\n"
                                   "flag=true\n"
                                   "count=5\n"
                                   "word=abc\n"
                                   "japanese=\xE6\x97\xA5\xE6\x9C\xAC\n");
    SettingsManager store(application, kOrganisation);
    RecordingSettingsObserver observer;
    store.RegisterObserver(&observer);

    // The texts "true" and "5" convert to the very values written here, so neither write counts as
    // a change.
    store.SetBool("flag", true);
    store.SetInt("count", 5);
    EXPECT_THAT(observer.Take(), IsEmpty());

    // The fallback is for absent keys only: "abc" is present but is no number, so QVariant turns
    // it into 0 and the 9 is not used.
    EXPECT_EQ(store.GetInt("word", 9), 0);
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_TRUE(store.GetByteArray("absent").empty());
    // A text that a user typed into the file reads as its UTF-8.
    EXPECT_EQ(store.GetString("japanese", ""), "\xE6\x97\xA5\xE6\x9C\xAC");

    // The old value comes in the setter's own type.
    store.SetInt("word", 0);
    store.SetBool("count", false);
    // The stored text "abc" is not 0, so writing 0 is reported even though the old value also
    // converts to 0. For "count" the old text "5" converts to true, which makes false a change.
    EXPECT_THAT(observer.Take(), ElementsAre("Int(word, 0, 0)", "Bool(count, false, true)"));
    store.UnregisterObserver(&observer);
}

// An empty value is not the same as an absent key: the first write reports "none" as the old
// value, and only the second one is silent.
TEST(SettingsManagerTest, EmptyValuesUnderAbsentKeysAreStoredAndReported)
{
    SettingsManager store(NewSettingsName(), kOrganisation);
    RecordingSettingsObserver observer;
    store.RegisterObserver(&observer);

    store.SetString("text", "");
    store.SetByteArray("bytes", {});
    EXPECT_THAT(observer.Take(), ElementsAre("String(text, \"\", none)", "ByteArray(bytes, [], none)"));
    // The fallback differs from the stored value on purpose; getting "" shows that the key exists.
    EXPECT_EQ(store.GetString("text", "default"), "");

    store.SetString("text", "");
    store.SetByteArray("bytes", {});
    EXPECT_THAT(observer.Take(), IsEmpty());
    store.UnregisterObserver(&observer);
}

// Each value is read twice, once from the store that wrote it and once after a restart, so a loss
// in memory and a loss in the file show up separately.
TEST(SettingsManagerTest, StringsComeBackByteForByte)
{
    const struct {
        // Serves as the setting's key as well, so two rows with the same label would overwrite
        // each other.
        const char* label;
        std::string value;
        // Differs from value only in the NUL row: the s suffix makes that literal five characters
        // long, and just "ab" is expected back.
        std::string expected;
        bool printable; // the file holds the value as UTF-8 text
    } cases[] = {
        {"ASCII", "Movie 1.mp4", "Movie 1.mp4", true},
        {"UTF-8 text", "Grüße, мир, 日本, 🎬", "Grüße, мир, 日本, 🎬", true},
        {"invalid UTF-8", "\xFF\xFE\x80 \xC3\x28", "\xFF\xFE\x80 \xC3\x28", false},
        {"control characters", "tab\there\x01\n", "tab\there\x01\n", false},
        {"text ends at the first NUL", "ab\0cd"s, "ab", true},
    };
    const QString application = NewSettingsName();
    {
        SettingsManager store(application, kOrganisation);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            store.SetString(c.label, c.value);
            EXPECT_EQ(store.GetString(c.label, ""), c.expected);
        }
    }
    // Read after the first store is gone, so that its writes are in the file.
    const QByteArray file = ReadSettingsFile(application);
    SettingsManager store(Restarted(application), kOrganisation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(store.GetString(c.label, ""), c.expected);
        // For the other rows only the round trip counts; how the file spells them is left open.
        if (c.printable) {
            EXPECT_TRUE(file.contains(QByteArray(c.expected.c_str()))) << file.toStdString();
        }
    }
}

// Other readers of the file (the user, a backup tool) see the text as written once in UTF-8; what earlier versions
// wrote, one character per byte, still reads back as the bytes they were given.
TEST(FirstMeetingSettingsTest, TextIsStoredAsUtf8AndTheOldFormStillReads)
{
    const struct {
        // Also the key under which the row is stored, so it must be unique.
        const char* label;
        std::string value;
        bool oldForm; // written into the file as earlier versions did
    } cases[] = {
        {"ASCII", "/home/user/Videos/Reelforge", false},
        {"Latin-1 letters", "/home/user/Ausgabe \xC3\xBC \xC3\xA9\xC3\xA0", false},
        {"CJK", "/home/user/\xE5\x87\xBA\xE5\x8A\x9B", false},
        {"Latin-1 letters written the old way", "/home/user/Vorher \xC3\xBC", true},
        {"CJK written the old way", "/home/user/Vorher \xC3\xBC \xE5\x87\xBA\xE5\x8A\x9B", true},
    };
    const QString application = NewSettingsName();
    {
        SettingsManager store(application, kOrganisation);
        // A second QSettings on the same file writes the old form past the store. Within a process
        // QSettings objects for one file share their data, so neither undoes the other's writes.
        QSettings file(kOrganisation, application);
        for (const auto& c : cases) {
            if (c.oldForm)
                file.setValue(c.label, QString::fromLatin1(c.value.c_str()));
            else
                store.SetString(c.label, c.value);
        }
    }
    // Taken once both writers are destroyed, and before Restarted makes its copy.
    const QByteArray file = ReadSettingsFile(application);
    SettingsManager store(Restarted(application), kOrganisation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(store.GetString(c.label, ""), c.value);
        // A new-form text appears in the file with its own bytes. In the old form each byte became
        // a character of its own: the two bytes C3 BC turn into two characters, which are each
        // encoded again, so the original sequence is not found.
        EXPECT_EQ(file.contains(QByteArray(c.value.c_str())), !c.oldForm) << file.toStdString();
    }
}

// Registering the same observer twice has no added effect: it hears a change once, and a single
// unregistration silences it.
TEST(SettingsManagerTest, ObserversHearEachChangeOncePerRegistration)
{
    SettingsManager store(NewSettingsName(), kOrganisation);
    RecordingSettingsObserver first;
    RecordingSettingsObserver second;
    store.RegisterObserver(&first);
    store.RegisterObserver(&second);
    store.RegisterObserver(&first);

    store.SetInt("count", 1);
    EXPECT_THAT(first.Take(), ElementsAre("Int(count, 1, none)"));
    EXPECT_THAT(second.Take(), ElementsAre("Int(count, 1, none)"));

    store.UnregisterObserver(&first);
    store.SetInt("count", 2);
    EXPECT_THAT(first.Take(), IsEmpty());
    EXPECT_THAT(second.Take(), ElementsAre("Int(count, 2, 1)"));
    store.UnregisterObserver(&second);
}

namespace {

// Records into a shared log, and writes another key of the store when it hears of the trigger key.
class ChainingObserver : public RecordingSettingsObserver {
public:
    // Keeps references to the log and the store, so both must outlive the observer.
    ChainingObserver(const char* name, std::vector<std::string>& log, ISettingsManager& store)
        : m_name(name), m_log(log), m_store(store)
    {
    }

protected:
    // Runs after the recorder's lock is released. The nested write notifies this same observer
    // again, which would deadlock on the plain mutex if it were still held.
    void Recorded(const std::string& key) override
    {
        m_log.push_back(m_name + " " + key);
        // Only one observer reacts, and only to "trigger"; the nested "follower" notification
        // therefore writes nothing more and the recursion ends one level down.
        if (key == "trigger" && m_name == "first")
            m_store.SetString("follower", "written by the first observer");
    }

private:
    const std::string m_name;
    std::vector<std::string>& m_log;
    ISettingsManager& m_store;
};

// Throws at every notification.
class ThrowingObserver : public RecordingSettingsObserver {
protected:
    // The event is already recorded when this throws, and the exception leaves through the store's
    // setter.
    void Recorded(const std::string& key) override { throw std::runtime_error("observer failed on " + key); }
};

} // namespace

TEST(SettingsManagerTest, AnObserverMayWriteTheStoreFromItsNotification)
{
    SettingsManager store(NewSettingsName(), kOrganisation);
    std::vector<std::string> log;
    ChainingObserver first("first", log, store);
    ChainingObserver second("second", log, store);
    // The expected log depends on this order, as observers are notified in the order of their
    // registration.
    store.RegisterObserver(&first);
    store.RegisterObserver(&second);

    store.SetInt("trigger", 1);
    // The nested change reaches everyone before the outer dispatch goes on.
    EXPECT_THAT(log, ElementsAre("first trigger", "first follower", "second follower", "second trigger"));
    EXPECT_EQ(store.GetString("follower", ""), "written by the first observer");
    store.UnregisterObserver(&first);
    store.UnregisterObserver(&second);
}

// The value is written before the observers are told, so a throw cannot undo it. It does end the
// dispatch: observers registered later miss that change but hear the next one.
TEST(SettingsManagerTest, AThrowingObserverLeavesTheValueWrittenAndTheStoreUsable)
{
    SettingsManager store(NewSettingsName(), kOrganisation);
    ThrowingObserver throwing;
    RecordingSettingsObserver later;
    store.RegisterObserver(&throwing);
    store.RegisterObserver(&later);

    EXPECT_THROW(store.SetInt("count", 1), std::runtime_error);
    EXPECT_EQ(store.GetInt("count", 0), 1);
    EXPECT_THAT(later.Take(), IsEmpty());

    store.UnregisterObserver(&throwing);
    store.SetInt("count", 2);
    // The old value 1 confirms that the write whose notification failed was kept.
    EXPECT_THAT(later.Take(), ElementsAre("Int(count, 2, 1)"));
    store.UnregisterObserver(&later);
}

namespace {

// Keeps, per key, the (value, old value) pairs of the integer notifications; none stands for an absent key.
class IntChangeLog : public RecordingSettingsObserver {
public:
    // Replaces the text recording for integers with number pairs, which the concurrency case can
    // put into sets. Writer threads call it, hence the lock.
    void SettingChangedInt(const std::string& key, int value, const boost::optional<int>& oldValue) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes[key].emplace_back(value, oldValue ? *oldValue : kNone);
    }

    // Returns a copy made under the lock; a key never reported yields an empty list.
    std::vector<std::pair<int, int>> Changes(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_changes[key];
    }

    // Can stand for "absent" only because the writers store nothing below 0.
    static constexpr int kNone = -1;

private:
    std::mutex m_mutex;
    std::map<std::string, std::vector<std::pair<int, int>>> m_changes;
};

} // namespace

// Eight threads make 300 writes each to a shared key, 2400 in all. If reading the old value and
// writing the new one were not a single step, two writers could report the same old value, and the
// chain checked below would break.
TEST(SettingsManagerTest, ConcurrentWritersEachReplaceTheValueTheyReport)
{
    constexpr int kThreads = 8;
    constexpr int kWrites = 300;
    const QString application = NewSettingsName();
    // Declared outside the block because the store's threads report into it and it is read after
    // the store has gone.
    IntChangeLog log;
    {
        SettingsManager store(application, kOrganisation);
        store.RegisterObserver(&log);

        std::atomic<int> finished(0);
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&store, &finished, t] {
                const std::string own = "own/" + std::to_string(t);
                for (int i = 0; i < kWrites; ++i) {
                    // Every value of the shared key is written once, so every write is a change.
                    store.SetInt("shared", t * kWrites + i);
                    // The second write repeats the value, so each thread must cause 300
                    // notifications for its own key, not 600.
                    store.SetInt(own, i);
                    store.SetInt(own, i);
                    // No other thread writes this key, so a writer must see its own last value at
                    // once.
                    EXPECT_EQ(store.GetInt(own, IntChangeLog::kNone), i);
                    store.GetInt("shared", 0);
                }
                // Counted as the last step, so the event loop below keeps running until every
                // writer has finished its writes.
                ++finished;
            });
        }
        // Meanwhile the store's own thread writes the changes back to the file, from its event loop.
        while (finished < kThreads)
            QCoreApplication::processEvents();
        // Joining is required before the vector is destroyed, since a joinable std::thread ends
        // the program in its destructor. It also makes sure that no write comes after the observer
        // is unregistered.
        for (std::thread& writer : writers)
            writer.join();
        store.UnregisterObserver(&log);
    }

    // Each write of the shared key replaced exactly one earlier value: no two writers saw the same old one.
    const std::vector<std::pair<int, int>> shared = log.Changes("shared");
    ASSERT_EQ(shared.size(), static_cast<std::size_t>(kThreads * kWrites));
    std::set<int> written;
    // A multiset, because a plain set would hide an old value that was reported twice.
    std::multiset<int> replaced;
    for (const auto& change : shared) {
        written.insert(change.first);
        replaced.insert(change.second);
    }
    EXPECT_EQ(written.size(), shared.size());
    // Just one write may have found the key absent.
    EXPECT_EQ(replaced.count(IntChangeLog::kNone), 1u);
    // Removing every replaced value from the written ones leaves the value that nobody replaced,
    // which is the final one. With the changes 0 over none, 300 over 0 and 1 over 300, only 1
    // remains.
    std::set<int> last = written;
    for (int old : replaced) {
        if (old != IntChangeLog::kNone) {
            EXPECT_EQ(last.erase(old), 1u) << "replaced twice or never written: " << old;
        }
    }
    // Stops the case here if the chain is broken, as the next check dereferences the first
    // element.
    ASSERT_EQ(last.size(), 1u);

    SettingsManager restarted(Restarted(application), kOrganisation);
    EXPECT_EQ(restarted.GetInt("shared", IntChangeLog::kNone), *last.begin());
    for (int t = 0; t < kThreads; ++t) {
        const std::string own = "own/" + std::to_string(t);
        SCOPED_TRACE(own);
        // Within one thread the order is fixed: (0, none), (1, 0) and so on up to (299, 298), and
        // 299 is what the restarted store reads.
        const std::vector<std::pair<int, int>> changes = log.Changes(own);
        ASSERT_EQ(changes.size(), static_cast<std::size_t>(kWrites));
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(changes[i], std::make_pair(i, i == 0 ? IntChangeLog::kNone : i - 1));
        EXPECT_EQ(restarted.GetInt(own, IntChangeLog::kNone), kWrites - 1);
    }
}
