/*
 * Checks how the output folder selector fills its combo box, announces choices, refuses or creates
 * folders and stores its history. The fixture resets the shared settings and builds a window; a
 * test then usually stores a history, calls Start, acts on the box or buttons, and compares the
 * box, the folders the window received and the stored tree. The box holds same-as-input at 0, the
 * default folder at 1 and the history from 2, newest first. That layout explains the literal
 * indexes throughout. The selector must exist only while its window does, and it saves its history
 * on destruction, so the order of teardown matters.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "Applications/Reelforge/DestinationDirectoryMediator.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Application.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Core::Property;
using Ordane::Core::PropertySerializer;
using Ordane::Gui::Application;
using Ordane::Gui::ISettingsManager;
using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::kReelforgeLocales;

namespace {

// These texts serve both as the expected English output and as lookup keys in the translation
// catalogues, so they must match the selector's source texts character for character.
const char kSameAsInput[] = "The output folder is the same as input";
const char kEmptyMessage[] = "Invalid destination path. The path can't be empty";
const char kAccessMessage[] = "Invalid destination path. Can't access the specified output folder";
const char kCharactersMessage[] = "Invalid destination path. The path can't contain the following characters: *?\"<>|";

// The cast gives null if the running application object is of another type, so the test program
// must have created an Application before the first call.
Application& App()
{
    return *qobject_cast<Application*>(QCoreApplication::instance());
}

// Asks the application on each call instead of caching the manager, so that it follows
// RefusingStoreInPlace when that swaps the store.
ISettingsManager& Store()
{
    return *App().GetSettingsManager();
}

// A path with its same-as-input flag. Being a std::pair, it compares by both parts, which lets
// whole sequences of announcements be checked with one EXPECT_EQ.
typedef std::pair<QString, bool> Folder;
typedef std::vector<Folder> Folders;

// A main window that records every folder the selector hands it, then treats it as the window does.
class RecordingWindow : public MainForm {
    Q_OBJECT

public:
    // Grows with each call until a test clears it. Tests that look only at the final state use
    // back(); those that check the exact sequence clear it first.
    Folders received;

public slots:
    void OnDestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput)
    {
        received.emplace_back(path, destinationTheSameAsInput);
        MainForm::OnDestinationDirectoryChanged(path, destinationTheSameAsInput);
    }
};

// The selector with the desktop, the folder dialog and the error box answered by the test.
class TestSelector : public DestinationDirectoryMediator {
public:
    explicit TestSelector(MainForm& window) : DestinationDirectoryMediator(window, nullptr) {}

    // A null answer, the initial value, plays the part of a cancelled dialog.
    QString browseAnswer;
    // Mutable, like errors, because the overrides that fill them are const; AskForFolder is not,
    // so browseStarts needs no such exception.
    mutable QStringList opened;
    QStringList browseStarts;
    mutable QStringList errors;

protected:
    void OpenFolder(const QString& folder) const override { opened.append(folder); }
    QString AskForFolder(const QString& startFolder) override
    {
        browseStarts.append(startFolder);
        return browseAnswer;
    }
    void ShowError(const QString& message) const override { errors.append(message); }
};

// The history tree as the settings hold it: one child per folder with "path", then one with "currentIndex".
Property HistoryTree(const QStringList& folders, long long index)
{
    // The index counts rows of the box, not folders in the history. With folders {a, b} and index
    // 3 the root gets three children: path a, path b, then currentIndex 3, which means b.
    Property root("lastDestinationDirectories");
    root.SetArrayType();
    for (const QString& folder : folders) {
        Property entry;
        entry.SetArrayType();
        entry.SetChildT("path", folder.toStdString());
        root.Add(entry);
    }
    Property current;
    current.SetArrayType();
    current.SetChildT("currentIndex", index);
    root.Add(current);
    return root;
}

// Has to run before Start, since the selector picks up the stored history when it is constructed.
void StoreHistory(const QStringList& folders, long long index)
{
    std::string text;
    PropertySerializer::Serialize(HistoryTree(folders, index), Ordane::Core::DataOutputString::Create(text), true);
    Store().SetString(Settings::targetHistory, text);
}

// Parses the stored text back into a tree so that tests compare content and do not depend on how
// the serializer lays out its output.
Property StoredTree()
{
    Property root;
    PropertySerializer::Deserialize(
        root, Ordane::Core::DataInputString::Create(Store().GetString(Settings::targetHistory, "")), true);
    return root;
}

// Holds only while the sub-folder setting has its default value, which the fixture restores for
// each case. A test that changes that setting must build its expected path itself.
QString DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QStringLiteral("/Reelforge");
}

// Includes the two fixed rows, which is why tests interested in the history alone take mid(2) of
// the result.
QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries.append(box.itemText(i));
    return entries;
}

// Every case starts from settings without a history, the default length and sub-folder, and a fresh window.
class DestinationDirectoryTest : public ::testing::Test {
protected:
    DestinationDirectoryTest()
    {
        // The settings belong to the application and outlive a case, so anything an earlier
        // selector saved would otherwise leak into the next one.
        Store().SetString(Settings::targetHistory, "");
        Store().SetInt(Settings::targetHistoryLength, Settings::targetHistoryLengthDefault);
        Store().SetString(Settings::ordaneLibrary, Settings::ordaneLibraryDefault);
        window = std::make_unique<RecordingWindow>();
    }
    ~DestinationDirectoryTest() override
    {
        // The selector was given a reference to the window, so it has to go first.
        selector.reset();
        window.reset();
    }

    // Builds the selector late, so that a test can prepare the settings it reads at construction.
    // The returned reference is valid until the next Start, Restart or reset.
    TestSelector& Start()
    {
        selector = std::make_unique<TestSelector>(*window);
        return *selector;
    }

    // Closes the program and starts it again on the same settings.
    TestSelector& Restart()
    {
        // Assigning a new selector directly would construct it before destroying the old one,
        // whose save would then come too late to be read. Resetting first also keeps the old
        // selector from outliving the window it refers to.
        selector.reset();
        window = std::make_unique<RecordingWindow>();
        return Start();
    }

    QComboBox& Box() const { return *window->GetDestinationComboBox(); }

    // A folder below the case's temporary folder.
    QString Under(const QString& name) const { return temporary.path() + QLatin1Char('/') + name; }

    // What the user does to convert into a folder typed into the box.
    void ConvertInto(const QString& folder)
    {
        Box().setEditText(folder);
        // A failed ASSERT leaves only this helper, skipping the save; the calling test carries on
        // with its next statement.
        ASSERT_TRUE(selector->CreateDestinationDirectory());
        selector->SaveCurrentDestinationDirectory();
    }

    // Declared first and thus destroyed last, so the folders of the case are still there while the
    // selector and window are torn down. Each case gets a new, empty directory.
    QTemporaryDir temporary;
    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<TestSelector> selector;
};

// One row of the construction test: what the settings contain before the start and which row of
// the box must then be current.
struct StoredState {
    const char* name;
    // No folders and a negative length: nothing stored at all.
    QStringList folders;
    // Written to the settings as it stands, including values that match no row, such as -1 or 4
    // with only two folders.
    long long index;
    int length;
    // Out-of-range values do not all end alike. With two folders the box has rows 0 to 3, so a
    // stored 4 gives 0 while -1 gives 1. With four folders and length 2, a stored 3 is honoured,
    // but 5 gives 1 although the box has a row 5.
    int expectedIndex;
};

class DestinationDirectoryConstructionTest : public DestinationDirectoryTest,
                                             public ::testing::WithParamInterface<StoredState> {};

TEST_P(DestinationDirectoryConstructionTest, SelectsTheStoredEntryAndHandsItsFolderToTheWindow)
{
    const StoredState& state = GetParam();
    if (state.length >= 0) {
        Store().SetInt(Settings::targetHistoryLength, state.length);
        StoreHistory(state.folders, state.index);
    }
    Start();

    // The history is appended to the two fixed rows, so expected can be indexed with the box's own
    // row number. For kTwo and index 3 that yields /srv/media/two.
    QStringList expected{QString::fromUtf8(kSameAsInput), DefaultFolder()};
    expected += state.folders;
    EXPECT_EQ(Entries(Box()), expected);
    EXPECT_EQ(Box().currentIndex(), state.expectedIndex);
    const bool sameAsInput = state.expectedIndex == 0;
    const QString folder = sameAsInput ? QString() : expected[state.expectedIndex];
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(window->received.empty());
    EXPECT_EQ(window->received.back(), Folder(folder, sameAsInput));
    EXPECT_EQ(selector->GetDestinationDirectory(), folder);
    // Same as input has no one folder to open.
    const QAction* open = window->findChild<QToolButton*>("browseDestination")->actions().value(0);
    // value(0) yields null instead of failing when the button has no action, so this check has to
    // come before the pointer is used.
    ASSERT_TRUE(open);
    EXPECT_EQ(open->isEnabled(), !sameAsInput);
}

// These folders are only listed and selected. No case passes them to CreateDestinationDirectory,
// so they need not exist on the machine.
const QStringList kTwo{QStringLiteral("/srv/media/one"), QStringLiteral("/srv/media/two")};
const QStringList kFour{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c"), QStringLiteral("/d")};

INSTANTIATE_TEST_SUITE_P(
    Rows, DestinationDirectoryConstructionTest,
    ::testing::Values(StoredState{"NothingStoredSelectsTheDefaultFolder", {}, 0, -1, 1},
                      StoredState{"IndexZeroSelectsSameAsInput", kTwo, 0, 10, 0},
                      StoredState{"IndexOneSelectsTheDefaultFolder", kTwo, 1, 10, 1},
                      StoredState{"AHistoryIndexSelectsItsFolder", kTwo, 3, 10, 3},
                      StoredState{"AnIndexPastTheListSelectsSameAsInput", kTwo, 4, 10, 0},
                      StoredState{"ANegativeIndexKeepsTheDefaultFolder", kTwo, -1, 10, 1},
                      StoredState{"AnIndexBeyondTheLengthSettingKeepsTheDefaultFolder", kFour, 5, 2, 1},
                      StoredState{"AHistoryLongerThanTheLengthIsShownWhole", kFour, 3, 2, 3}),
    [](const ::testing::TestParamInfo<StoredState>& info) { return std::string(info.param.name); });

// Covers text that breaks off in the middle of an array and text that is well formed but holds a
// number where a path string belongs. Both must leave just the two fixed rows with the default
// folder selected.
TEST_F(DestinationDirectoryTest, AnUnreadableStoredHistoryIsDroppedWithOneWarning)
{
    for (const char* text : {"{\"lastDestinationDirectories\": [", "{\"\": {\"\": {\"path\": 5}}}"}) {
        SCOPED_TRACE(text);
        // The last selector saves its history when it goes.
        selector.reset();
        Store().SetString(Settings::targetHistory, text);
        // Created after the old selector is gone and the bad text is stored, so the count of one
        // covers only what the restart logs.
        LogRecorder warnings(google::GLOG_WARNING);
        Restart();
        EXPECT_EQ(Entries(Box()), QStringList({QString::fromUtf8(kSameAsInput), DefaultFolder()}));
        EXPECT_EQ(Box().currentIndex(), 1);
        // An ASSERT, since the next line reads element 0.
        ASSERT_EQ(warnings.Messages().size(), 1u);
        EXPECT_NE(warnings.Messages()[0].find(Settings::targetHistory), std::string::npos);
    }
}

TEST_F(DestinationDirectoryTest, TheDefaultFolderIsTheMusicFolderWithTheSubFolderOfTheSettings)
{
    Store().SetString(Settings::ordaneLibrary, "Converted");
    Start();
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // Makes sure the platform's music location has been redirected into the test directory, so
    // that conversions into the default folder cannot touch the user's own music.
    EXPECT_TRUE(music.startsWith(QString::fromStdString(Ordane::Testing::TemporaryDirectory())));
    EXPECT_EQ(selector->GetDefaultDestinationPath(), music + QStringLiteral("/Converted"));
    EXPECT_EQ(Box().itemText(1), music + QStringLiteral("/Converted"));
    // Nothing is created until a conversion starts.
    EXPECT_FALSE(QDir(music + QStringLiteral("/Converted")).exists());
}

// One selection produces two announcements: the new text of the box, flagged as an ordinary
// folder, then the selected row. For row 0 the first carries the label itself with false and the
// second an empty path with true, so a receiver must let the last one win.
TEST_F(DestinationDirectoryTest, SelectingAnEntryAnnouncesItsTextThenTheSelection)
{
    StoreHistory(kTwo, 1);
    Start();
    // The order of the rows matters: the box starts at 1 and each row differs from the one before.
    // Selecting the current index again would emit no change signal and leave nothing to compare.
    const struct {
        int index;
        Folders expected;
    } rows[] = {
        {2, {{kTwo[0], false}, {kTwo[0], false}}},
        {0, {{QString::fromUtf8(kSameAsInput), false}, {QString(), true}}},
        {1, {{DefaultFolder(), false}, {DefaultFolder(), false}}},
        {3, {{kTwo[1], false}, {kTwo[1], false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        QSignalSpy spy(selector.get(), &DestinationDirectoryMediator::DestinationDirectoryChanged);
        window->received.clear();
        Box().setCurrentIndex(row.index);
        Folders announced;
        for (const QList<QVariant>& arguments : spy)
            announced.emplace_back(arguments[0].toString(), arguments[1].toBool());
        EXPECT_EQ(announced, row.expected);
        EXPECT_EQ(window->received, row.expected);
    }
}

TEST_F(DestinationDirectoryTest, TypingAnnouncesEveryEditAsAFolderOfItsOwn)
{
    Start();
    Box().setCurrentIndex(0);
    QSignalSpy spy(selector.get(), &DestinationDirectoryMediator::DestinationDirectoryChanged);
    // Clearing is an edit too. It accounts for the first, empty announcement, and the three keys
    // add x, xy and xyz, four in total.
    Box().lineEdit()->clear();
    QTest::keyClicks(Box().lineEdit(), QStringLiteral("xyz"));
    Folders announced;
    for (const QList<QVariant>& arguments : spy)
        announced.emplace_back(arguments[0].toString(), arguments[1].toBool());
    const Folders expected{{QString(), false}, {"x", false}, {"xy", false}, {"xyz", false}};
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(selector->GetDestinationDirectory(), QStringLiteral("xyz"));
}

// An editable QComboBox inserts typed text as a new item on Return unless its insert policy says
// otherwise. Such an item would show up among the history rows without any conversion into it.
TEST_F(DestinationDirectoryTest, EnterOnATypedPathAddsNoEntry)
{
    StoreHistory(kTwo, 2);
    Start();
    const QStringList before = Entries(Box());
    // Without this the keys would be added to the path of the selected entry instead of replacing
    // it.
    Box().lineEdit()->clear();
    QTest::keyClicks(Box().lineEdit(), QStringLiteral("elsewhere"));
    QTest::keyClick(Box().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Entries(Box()), before);
    EXPECT_EQ(Box().currentText(), QStringLiteral("elsewhere"));
    EXPECT_EQ(selector->GetDestinationDirectory(), QStringLiteral("elsewhere"));
}

TEST_F(DestinationDirectoryTest, TheStoredTextIsTheHistoryTreeAndComesBack)
{
    Start();
    for (const char* name : {"first", "second", "third"})
        ConvertInto(Under(name));
    const QStringList history{Under("third"), Under("second"), Under("first")};
    // Read while the selector is still alive, which shows that recording a folder writes the
    // settings at once and not just on destruction. Index 2 is the row of the newest folder.
    EXPECT_EQ(StoredTree(), HistoryTree(history, 2));

    Restart();
    QStringList expected{QString::fromUtf8(kSameAsInput), DefaultFolder()};
    expected += history;
    EXPECT_EQ(Entries(Box()), expected);
}

TEST_F(DestinationDirectoryTest, StartingWithSameAsInputOrTheDefaultFolderRecordsNothing)
{
    StoreHistory(kTwo, 2);
    Start();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        Box().setCurrentIndex(index);
        // Taken after the selection and before the conversion, so only a change made by creating
        // or saving would count as a difference.
        const Property stored = StoredTree();
        ASSERT_TRUE(selector->CreateDestinationDirectory());
        selector->SaveCurrentDestinationDirectory();
        EXPECT_EQ(StoredTree(), stored);
        EXPECT_EQ(Box().count(), 4);
        EXPECT_EQ(Box().currentIndex(), index);
    }
}

TEST_F(DestinationDirectoryTest, RecordingAListedFolderMovesItToTheTopWithoutCopies)
{
    const QStringList stored{Under("a"), Under("b"), Under("a"), Under("c"), Under("a")};
    StoreHistory(stored, 3);
    Start();
    // Row 4 is the second of the three copies of a: the rows from 2 on are a, b, a, c, a.
    // Recording it leaves a single a at the top, with b and c in their old order.
    Box().setCurrentIndex(4);
    ASSERT_TRUE(selector->CreateDestinationDirectory());
    selector->SaveCurrentDestinationDirectory();
    const QStringList history{Under("a"), Under("b"), Under("c")};
    EXPECT_EQ(StoredTree(), HistoryTree(history, 2));
    EXPECT_EQ(Entries(Box()).mid(2), history);
    EXPECT_EQ(Box().currentIndex(), 2);
}

TEST_F(DestinationDirectoryTest, RecordingAFolderCutsTheHistoryToTheLengthSetting)
{
    StoreHistory({Under("a"), Under("b"), Under("c"), Under("d")}, 2);
    Store().SetInt(Settings::targetHistoryLength, 3);
    Start();
    // Two fixed rows plus all four stored folders: the length of 3 is not applied on loading.
    // Recording e then puts it in front and cuts to three, so c and d drop out.
    EXPECT_EQ(Box().count(), 6);
    ConvertInto(Under("e"));
    const QStringList history{Under("e"), Under("a"), Under("b")};
    EXPECT_EQ(StoredTree(), HistoryTree(history, 2));
    EXPECT_EQ(Entries(Box()).mid(2), history);
}

// The history entry chosen before the conversion (0 to 2), or -1 for a typed folder.
class DestinationDirectoryRestartTest : public DestinationDirectoryTest, public ::testing::WithParamInterface<int> {};

TEST_P(DestinationDirectoryRestartTest, TheFolderOfTheLastConversionIsSelectedAfterARestart)
{
    Start();
    // Converted in reverse, so that the history reads a, b, c and parameter 0 stands for a, 1 for
    // b and 2 for c.
    for (const char* name : {"c", "b", "a"})
        ConvertInto(Under(name));
    const int entry = GetParam();
    QString chosen;
    if (entry >= 0) {
        Box().setCurrentIndex(2 + entry);
        chosen = Box().currentText();
    } else {
        chosen = Under("typed");
        Box().setEditText(chosen);
    }
    ASSERT_TRUE(selector->CreateDestinationDirectory());
    selector->SaveCurrentDestinationDirectory();

    Restart();
    // Whichever row was chosen, recording moved its folder to the top, so it comes back at row 2,
    // the first after the fixed ones.
    EXPECT_EQ(Box().currentIndex(), 2);
    EXPECT_EQ(Box().currentText(), chosen);
    ASSERT_FALSE(window->received.empty());
    EXPECT_EQ(window->received.back(), Folder(chosen, false));
    EXPECT_EQ(selector->GetDestinationDirectory(), chosen);
}

INSTANTIATE_TEST_SUITE_P(Rows, DestinationDirectoryRestartTest, ::testing::Values(0, 1, 2, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may not contain a minus sign, so -1 needs a name of its
                             // own; 1 becomes HistoryEntry1.
                             return info.param < 0 ? std::string("TypedFolder")
                                                   : "HistoryEntry" + std::to_string(info.param);
                         });

// One row of the folder check: a path to type into the box and the error it must raise. The
// message doubles as the switch between refusal and success, so it must not be null.
struct Check {
    const char* name;
    // Relative to the case's temporary folder unless absolute or empty.
    QString path;
    // Empty when the folder is accepted.
    const char* message;
};

class DestinationDirectoryCheckTest : public DestinationDirectoryTest, public ::testing::WithParamInterface<Check> {};

TEST_P(DestinationDirectoryCheckTest, RefusesWithOneMessageOrCreatesTheFolder)
{
    const Check& check = GetParam();
    // Gives the BelowARegularFile row a parent that exists but is no directory, so nothing can be
    // created beneath it.
    QFile file(Under("file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Start();
    // Only a leading asterisk is a marker and is removed: "*bad*name/inner" turns into
    // bad*name/inner below the temporary folder, so the second asterisk still reaches the check.
    // Paths without the marker go into the box unchanged, which keeps the relative one relative.
    const QString path = check.path.startsWith(QLatin1Char('*'))
                             ? Under(check.path.mid(1))
                             : check.path;
    Box().setEditText(path);
    const bool accepted = *check.message == '\0';
    EXPECT_EQ(selector->CreateDestinationDirectory(), accepted);
    EXPECT_EQ(selector->errors, accepted ? QStringList() : QStringList{QString::fromUtf8(check.message)});
    // Ties the return value to the disk: a refused path must not have become a directory, and the
    // accepted one must exist with all its levels.
    EXPECT_EQ(QFileInfo(path).isDir(), accepted);
}

// "*" stands for the case's temporary folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, DestinationDirectoryCheckTest,
    ::testing::Values(Check{"Empty", QString(), kEmptyMessage},
                      Check{"Relative", QStringLiteral("relative/output"), kAccessMessage},
                      Check{"Colon", QStringLiteral("*bad:name/inner"), kCharactersMessage},
                      Check{"Asterisk", QStringLiteral("*bad*name/inner"), kCharactersMessage},
                      Check{"QuestionMark", QStringLiteral("*bad?name/inner"), kCharactersMessage},
                      Check{"DoubleQuote", QStringLiteral("*bad\"name/inner"), kCharactersMessage},
                      Check{"LessThan", QStringLiteral("*outer/bad<name"), kCharactersMessage},
                      Check{"GreaterThan", QStringLiteral("*outer/bad>name"), kCharactersMessage},
                      Check{"VerticalBar", QStringLiteral("*outer/bad|name"), kCharactersMessage},
                      Check{"BelowARegularFile", QStringLiteral("*file.txt/inner"), kAccessMessage},
                      Check{"NewNestedFolder", QStringLiteral("*new/nested/folder"), ""}),
    [](const ::testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

TEST_F(DestinationDirectoryTest, SameAsInputPassesTheCheckWithoutCreatingAnything)
{
    // Earlier cases may have converted into it.
    QDir(DefaultFolder()).removeRecursively();
    Start();
    Box().setCurrentIndex(0);
    const QString current = QDir::currentPath();
    // A folder created by mistake from the row's label or another relative path would land in the
    // working directory, so its listing is compared before and after.
    const QStringList before = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(selector->CreateDestinationDirectory());
    EXPECT_TRUE(selector->errors.isEmpty());
    EXPECT_EQ(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QDir(DefaultFolder()).exists());
}

TEST_F(DestinationDirectoryTest, ALanguageChangeTranslatesSameAsInputAndKeepsTheChosenFolder)
{
    StoreHistory(kTwo, 3);
    Start();
    QTranslator german;
    ASSERT_TRUE(LoadReelforgeCatalogue(german, "de_DE"));
    const QString translated = german.translate("DestinationDirectoryMediator", kSameAsInput);
    ASSERT_FALSE(translated.isEmpty());
    // If the German text equalled the English one, the later comparisons could not tell whether
    // the box had been translated.
    ASSERT_NE(translated, QString::fromUtf8(kSameAsInput));

    // The last row depends on the one before it: typing leaves the current index alone, so the
    // typed folder still sits on index 0, where SameAsInput put it. The rebuild must then keep the
    // typed text and not fall back to the label of that row.
    const struct {
        const char* name;
        std::function<void()> choose;
        int index;
        QString text;
    } rows[] = {
        {"HistoryEntry", [&] { Box().setCurrentIndex(3); }, 3, kTwo[1]},
        {"SameAsInput", [&] { Box().setCurrentIndex(0); }, 0, translated},
        {"TypedFolder", [&] { Box().setEditText(QStringLiteral("/srv/typed")); }, 0, QStringLiteral("/srv/typed")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.choose();
        const QString folder = selector->GetDestinationDirectory();
        // Drops what the choice itself announced. Rebuilding the list changes item texts but not
        // the chosen folder, so the window must hear nothing from it.
        window->received.clear();
        QCoreApplication::installTranslator(&german);
        selector->SetDirectoriesList();
        EXPECT_EQ(Box().itemText(0), translated);
        EXPECT_EQ(Box().currentIndex(), row.index);
        EXPECT_EQ(Box().currentText(), row.text);
        EXPECT_EQ(selector->GetDestinationDirectory(), folder);
        EXPECT_TRUE(window->received.empty());
        // Undone within each pass so that the next row is chosen in English, and so that the
        // rebuild is also checked in the other direction.
        QCoreApplication::removeTranslator(&german);
        selector->SetDirectoriesList();
        EXPECT_EQ(Box().itemText(0), QString::fromUtf8(kSameAsInput));
    }
}

TEST_F(DestinationDirectoryTest, OpenChecksAndCreatesTheFolderBeforeOpeningIt)
{
    Start();
    QAction* open = window->GetBrowseDestinationButton()->actions().value(0);
    ASSERT_TRUE(open);

    // A relative path fails the same check as before a conversion: the error is shown and the
    // folder is never opened.
    Box().setEditText(QStringLiteral("relative"));
    open->trigger();
    EXPECT_TRUE(selector->opened.isEmpty());
    EXPECT_EQ(selector->errors, QStringList{QString::fromUtf8(kAccessMessage)});

    Box().setEditText(Under("to/open"));
    open->trigger();
    EXPECT_EQ(selector->opened, QStringList{Under("to/open")});
    EXPECT_TRUE(QFileInfo(Under("to/open")).isDir());
}

TEST_F(DestinationDirectoryTest, BrowseStartsAtTheChosenFolderAndTakesOnlyAChosenOne)
{
    StoreHistory(kTwo, 2);
    Start();
    window->received.clear();

    selector->browseAnswer = QString();
    window->GetBrowseDestinationButton()->click();
    // The dialog is offered the folder currently chosen, here row 2, the first of the two stored
    // ones.
    EXPECT_EQ(selector->browseStarts, QStringList{kTwo[0]});
    EXPECT_EQ(Box().currentText(), kTwo[0]);
    EXPECT_TRUE(window->received.empty());

    selector->browseAnswer = Under("chosen");
    window->GetBrowseDestinationButton()->click();
    EXPECT_EQ(Box().currentText(), Under("chosen"));
    // A browsed folder arrives as one announcement, unlike a selected row, which causes two.
    EXPECT_EQ(window->received, Folders{Folder(Under("chosen"), false)});
    EXPECT_EQ(selector->GetDestinationDirectory(), Under("chosen"));
}

// A store that refuses every string it is given.
class RefusingStore : public Ordane::Testing::MemorySettingsManager {
public:
    // Only writing strings fails; the other operations behave as in the in-memory store. The
    // exception text carries the key, and the test looks for that key in the logged errors.
    void SetString(const std::string& key, const std::string&) override
    {
        throw std::runtime_error("The store refuses [" + key + "]");
    }
};

// Puts the refusing store in the program's place while it lives; the window keeps the program's.
class RefusingStoreInPlace {
public:
    // Holding the shared pointer keeps the program's store alive while it is replaced. The
    // destructor puts it back even when a failed ASSERT leaves the test early.
    RefusingStoreInPlace() : m_program(App().GetSettingsManager())
    {
        App().SetSettingsManager(boost::make_shared<RefusingStore>());
    }
    ~RefusingStoreInPlace() { App().SetSettingsManager(m_program); }

private:
    const boost::shared_ptr<ISettingsManager> m_program;
};

TEST_F(DestinationDirectoryTest, AFailingStoreIsLoggedAndTheHistoryKeptInMemory)
{
    // A local of the test body, so the normal store is back before the fixture is torn down.
    RefusingStoreInPlace refusing;
    LogRecorder errors(google::GLOG_ERROR);
    EXPECT_NO_THROW(Start());
    EXPECT_NO_THROW(ConvertInto(Under("kept")));
    EXPECT_EQ(Entries(Box()).mid(2), QStringList{Under("kept")});
    EXPECT_EQ(Box().currentIndex(), 2);
    // Destroyed here and not by the fixture, so that its final save still meets the refusing store
    // and must not let the exception out.
    EXPECT_NO_THROW(selector.reset());
    EXPECT_FALSE(errors.Messages().empty());
    for (const std::string& message : errors.Messages())
        EXPECT_NE(message.find(Settings::targetHistory), std::string::npos) << message;
}

// Needs no window or settings and therefore does without the fixture. A new text in the selector
// has to be added to this list to be checked in each locale.
TEST(DestinationDirectoryCatalogueTest, EveryLocaleTranslatesTheSelectorsTexts)
{
    const char* const texts[] = {kSameAsInput, kEmptyMessage, kAccessMessage, kCharactersMessage, "Choose Directory"};
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts)
            ExpectTranslated(catalogue, locale, "DestinationDirectoryMediator", text);
    }
}

} // namespace

#include "DestinationDirectoryMediatorTests.moc"
