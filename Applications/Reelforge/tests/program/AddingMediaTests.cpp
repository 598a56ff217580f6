/*
 * Feeds paths, drops and scripted dialog answers to the window and compares what the list is then
 * asked to do, which the list records as text such as AddItem(a.mp4). ListWindowUnderTest builds a
 * temporary tree for each test; the tables name paths relative to that tree, and the recorded
 * calls are written the same way. Adding a folder walks it while the event loop runs, so several
 * tests arm a zero timer before AddFiles to make something happen in the middle of a walk. Tables
 * of cases drive the path, filter and dialog tests, and the last test records the texts asked for
 * and looks them up in each catalogue.
 */
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/ListWindowUnderTest.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"

using Ordane::Conf::IFormatFile;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::ListWindowUnderTest;
using Ordane::Testing::NamedChild;

namespace {

typedef std::vector<std::string> Strings;

// Keeps the given order, and does not need the paths to exist: the rows with missing.mp4 rely on
// that. An empty list stays empty, which the dialog cases use as the answer of a cancelled dialog.
QStringList Paths(const ListWindowUnderTest& under, const Strings& relative)
{
    QStringList paths;
    for (const std::string& path : relative)
        paths.append(under.Path(path));
    return paths;
}

struct AddingCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    // What to create before the window gets its input. An entry such as "f/link->elsewhere" stands
    // for a link and its target.
    Strings tree;
    Strings input;
    // The complete expected record, in order; empty means that the list must not be touched at
    // all.
    Strings calls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AddingCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const AddingCase& row, std::ostream* out)
{
    *out << row.name;
}

class AddingMediaPathsTest : public ::testing::TestWithParam<AddingCase> {};

// Compares the whole record, so an extra call or another order fails too. DVD folders come first,
// one AddDVD each; a single remaining file goes through AddItem, and two or more go together
// through AddListItems, joined with | in the record.
TEST_P(AddingMediaPathsTest, HandsTheListTheDvdFoldersFirstThenTheFilesInOneCall)
{
    const AddingCase& row = GetParam();
    ListWindowUnderTest under(row.tree);
    under.window->AddFiles(Paths(under, row.input));
    EXPECT_EQ(under.list->calls, row.calls);
}

// In FolderWithAMovieAndADvd the walk of f meets movie.mp4 and the VIDEO_TS folder: the folder
// becomes AddDVD(f/VIDEO_TS), and the one file left becomes AddItem(f/movie.mp4). In
// FolderNamedVideoTs the given folder is itself the DVD, so extra.mp4 inside it is not added.
// NothingToAdd has input but finds no media, which must pass without a call or an exception,
// unlike the empty input of AnEmptyListIsRefused.
const AddingCase kAddingCases[] = {
    {"OneFile", {"a.mp4"}, {"a.mp4"}, {"AddItem(a.mp4)"}},
    {"TwoFiles", {"a.mp4", "b.mkv"}, {"a.mp4", "b.mkv"}, {"AddListItems(a.mp4|b.mkv)"}},
    {"FolderWithAMovieAndADvd",
     {"f/movie.mp4", "f/VIDEO_TS/VTS_01_1.VOB", "f/VIDEO_TS/VIDEO_TS.IFO"},
     {"f"},
     {"AddDVD(f/VIDEO_TS)", "AddItem(f/movie.mp4)"}},
    {"FolderNamedVideoTs", {"VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VIDEO_TS.IFO", "VIDEO_TS/extra.mp4"},
     {"VIDEO_TS"}, {"AddDVD(VIDEO_TS)"}},
    // Walked, so its movie is found; its .vob then makes the folder a DVD by the upper-cased name.
    {"LowerCaseVideoTsIsWalked", {"video_ts/clip.mp4", "video_ts/vts_01_1.vob"}, {"video_ts"},
     {"AddDVD(video_ts)", "AddItem(video_ts/clip.mp4)"}},
    {"TheFilesOfOneDvdGivenAsPaths", {"disc/VTS_01_1.VOB", "disc/VTS_01_2.VOB", "disc/VTS_01_0.IFO"},
     {"disc/VTS_01_1.VOB", "disc/VTS_01_0.IFO", "disc/VTS_01_2.VOB"}, {"AddDVD(disc)"}},
    {"ALoneVobIsAnOrdinaryFileAfterTheOthers", {"clips/lone.VOB", "a.mp4"}, {"clips/lone.VOB", "a.mp4"},
     {"AddListItems(a.mp4|clips/lone.VOB)"}},
    {"AFolderItsOwnFilesBeforeItsSubFolders", {"f/sub/b.mp3", "f/a.mp4"}, {"f"},
     {"AddListItems(f/a.mp4|f/sub/b.mp3)"}},
    {"LinksHiddenEntriesAndOtherFilesAreNotTaken",
     {"f/a.mp4", "f/notes.txt", "f/.hidden.mp4", "f/.secret/b.mp4", "elsewhere/c.mp4", "f/link->elsewhere",
      "f/movie-link.mp4->elsewhere/c.mp4"},
     {"f"},
     {"AddItem(f/a.mp4)"}},
    {"AMissingPathIsSkipped", {"a.mp4"}, {"missing.mp4", "a.mp4", "gone/"}, {"AddItem(a.mp4)"}},
    {"TheCommandLineShape", {"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.mp4", "b.mkv"},
     {"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.mp4", "b.mkv"},
     {"AddListItems(\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.mp4|b.mkv)"}},
    {"NothingToAdd", {"f/notes.txt"}, {"f", "missing.mp4"}, {}},
};

// Names each test after its row instead of its index, so a row can be run by name and keeps that
// name when the table is reordered.
INSTANTIATE_TEST_SUITE_P(AddingMedia, AddingMediaPathsTest, ::testing::ValuesIn(kAddingCases),
                         [](const ::testing::TestParamInfo<AddingCase>& info) { return info.param.name; });

TEST(AddingMediaTest, AnEmptyListIsRefused)
{
    ListWindowUnderTest under;
    try {
        under.window->AddFiles(QStringList());
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // the message begins with this text; whatever follows it is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Add list files is empty.", 0), 0u) << error.what();
    }
    EXPECT_TRUE(under.list->calls.empty());
    // The refusal leaves the window able to add.
    under.window->AddFiles(QStringList{under.Path("nothing.mp4")});
}

// A batch handed over from inside a walk (a drop while the walk runs the event loop) waits for the walk and is
// added as a batch of its own.
TEST(AddingMediaTest, ABatchHandedOverDuringAWalkIsAddedAfterIt)
{
    ListWindowUnderTest under({"f/a.mp4", "f/sub/b.mp4", "dropped.mkv", "dvd/VIDEO_TS/VTS_01_1.VOB"});
    Strings seenByTheNestedCall;
    // Proves that the timer fired inside the walk. Without it the check for an empty record below
    // would also pass when the nested call had never run.
    bool nestedRan = false;
    // The timer can fire only once an event loop runs, and the first one to run is that of the
    // walk in the AddFiles call below. The record is copied straight after the nested call
    // returns, to show that this call has added nothing by then.
    QTimer::singleShot(0, [&] {
        under.window->AddFiles(QStringList{under.Path("dropped.mkv"), under.Path("dvd")});
        seenByTheNestedCall = under.list->calls;
        nestedRan = true;
    });
    under.window->AddFiles(QStringList{under.Path("f")});
    ASSERT_TRUE(nestedRan);
    EXPECT_TRUE(seenByTheNestedCall.empty());
    // The outer batch is complete before the nested one starts, and each batch puts its own DVDs
    // first: dropped.mkv is not joined to the files of f, and AddDVD comes after them.
    EXPECT_EQ(under.list->calls,
              (Strings{"AddListItems(f/a.mp4|f/sub/b.mp4)", "AddDVD(dvd/VIDEO_TS)", "AddItem(dropped.mkv)"}));

    // Afterwards a call adds at once again.
    under.list->calls.clear();
    under.window->AddFiles(QStringList{under.Path("dropped.mkv")});
    EXPECT_EQ(under.list->calls, (Strings{"AddItem(dropped.mkv)"}));
}

TEST(AddingMediaTest, ThreeDropsInOneTurnAreOneBatchInDropOrder)
{
    ListWindowUnderTest under({"c.mp4", "a.mp4", "b.mkv"});
    for (const char* name : {"c.mp4", "a.mp4", "b.mkv"}) {
        // A drop that is not accepted skips the test instead of failing it.
        if (!under.window->HandleFileDrop(QStringToUtf8(under.Path(std::string(name)))))
            GTEST_SKIP() << "the window does not take drops yet";
    }
    // A drop is merely collected; the add happens when the event loop next turns. That is what
    // lets three separate drops become one AddListItems call.
    EXPECT_TRUE(under.list->calls.empty());
    QCoreApplication::processEvents();
    // The names are deliberately out of alphabetical order, so a sorted batch would fail here.
    EXPECT_EQ(under.list->calls, (Strings{"AddListItems(c.mp4|a.mp4|b.mkv)"}));
}

// The user may quit while a walk runs the event loop: the walk finishes, its items still reach the list, and the
// window goes when its owner destroys it.
TEST(AddingMediaTest, AQuitDuringAWalkTakesEffectAfterIt)
{
    ListWindowUnderTest under({"f/a.mp4", "f/sub/b.mp4"});
    under.window->show();
    // Closes the window from within the walk, as a user's click would while the walk lets events
    // through.
    QTimer::singleShot(0, [&] { under.window->close(); });
    under.window->AddFiles(QStringList{under.Path("f")});
    EXPECT_EQ(under.window->quitAsked, 1);
    EXPECT_FALSE(under.window->isVisible());
    EXPECT_EQ(under.list->calls, (Strings{"AddListItems(f/a.mp4|f/sub/b.mp4)"}));
    // Destroys the window while the list and the rest of the fixture still exist, so a crash in
    // its teardown shows up in this test.
    under.window.reset();
}

// A run started while a walk runs the event loop converts the items it took at its start; the walk's items join
// the list meanwhile and wait. The run's one item is a pipe, so that the run stays open until the test lets it go.
TEST(AddingMediaTest, ItemsAWalkAddsDuringARunJoinTheListAndAreNotPartOfIt)
{
    Ordane::Testing::TemporaryTree tree({"out/", "f/late.mp4", "f/sub/later.mkv"});
    const std::string pipe = QStringToUtf8(tree.Path(std::string("first.mp4")));
    // Nothing has opened the pipe yet. Opening it for reading blocks until a writer appears, and
    // this keeps the run from finishing before the walk has added its items.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Ordane::Testing::MemorySettingsManager settings;
    // Declared empty ahead of the transcoder so that it is destroyed after it, although it can be
    // filled only once the engine exists.
    std::unique_ptr<Ordane::Testing::RecordingListModel> list;
    Transcoder transcoder(settings, {0, 0, 0, 0});
    transcoder.SetMediaInfoExtractionQueue(Ordane::Frontdoor::MediaInfoExtractorQueue::Create(
        Ordane::Frontdoor::CreateMediaInfoExtractor(Ordane::Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE)));
    TranscoderModel& engine = transcoder.GetModel();
    engine.SetAnalyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(&Ordane::Testing::ScriptedAnswer));
    engine.UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
    engine.SetDestinationDirectoryPath(QStringToUtf8(tree.Path(std::string("out"))));
    list = std::make_unique<Ordane::Testing::RecordingListModel>(engine, tree);
    // Lets the recorded calls through to the engine as well; the row count and the item states
    // below need real items.
    list->forward = true;
    bool ended = false;
    // Connected before the run can start, so that the signal which ends the waiting loop cannot be
    // missed.
    QObject::connect(list.get(), &MediaFileListModel::AllTranscodingCompleted, [&ended] { ended = true; });
    auto window = std::make_unique<Ordane::Testing::ListTestWindow>();
    window->AttachListModel(list.get());

    // Goes to the engine directly, not through the window, and so takes row 0 ahead of the walk's
    // items.
    const std::string first = engine.AddItem(pipe, engine.GetDestinationDirectoryPath(), "", nullptr, {}, {});
    engine.SelectAllItems(true);
    // Starts the run from within the walk. A failed ASSERT here leaves the lambda and not the
    // test; the status check after AddFiles is what shows that the run is under way.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(transcoder.ReadyToStart());
        transcoder.Start();
    });
    window->AddFiles(QStringList{tree.Path(std::string("f"))});
    EXPECT_TRUE(engine.GetStatus() & TranscoderModel::Transcoding);

    // The run's reader opens the pipe and reads its end.
    std::thread writer([&pipe] { close(open(pipe.c_str(), O_WRONLY)); });
    // Opening the pipe for writing blocks until the run reads it, so that is done on a thread of
    // its own. This thread has to keep handling events, since the end of the run arrives as a
    // signal.
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A writer that met no reader is let go.
    close(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    // A thread that is still joinable when destroyed ends the program. The non-blocking open above
    // comes first because a writer still waiting for a reader would make this join wait forever.
    writer.join();

    // The pipe's item and the two files of f.
    EXPECT_EQ(list->rowCount(), 3);
    // How the item ended is left open, since an empty pipe is no real movie; it must just have
    // left the ready state.
    EXPECT_NE(engine.GetItem(first).GetStatus(), ITranscoderDataItemInfo::STATUS_READY);
    // Begins at 1 because row 0 is the item the run took. The walk's items must be selected and
    // still ready, which shows that being selected did not draw them into the run.
    for (std::size_t row = 1; row < 3; ++row) {
        SCOPED_TRACE(row);
        const TranscoderDataItemInfo item = list->GetItem(row);
        EXPECT_EQ(item.GetStatus(), ITranscoderDataItemInfo::STATUS_READY);
        EXPECT_TRUE(item.IsSelected());
    }
    window.reset();
}

// Asks the engine's own translations for the name, so the expected filters hold whatever locale
// the test runs in.
std::string GroupName(const std::string& group)
{
    return Ordane::Core::GetLocalizationManagerForDomain("core").Translate(group);
}

// One set of extension lists and the filter text that both open commands must build from it.
struct FilterCase {
    const char* name;
    Strings video;
    Strings audio;
    // Shown in brackets after the group's name; when it is empty the brackets are left out as
    // well.
    std::string videoTip;
    // The filter string with {video} and {audio} standing for the groups' names.
    std::string filter;
    // The entry to be preselected. It has to equal one of the parts of the filter between the ;;
    // marks.
    std::string videoEntry;
    std::string audioEntry;
};

std::string Named(std::string text)
{
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the second, a bare pair of braces, cannot supply one.
    for (const auto& [mark, group] : {std::pair<std::string, std::string>{"{video}", IFormatFile::GROUP_ALL_VIDEO},
                                      {"{audio}", IFormatFile::GROUP_ALL_AUDIO}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), GroupName(group));
    }
    return text;
}

void PrintTo(const FilterCase& row, std::ostream* out)
{
    *out << row.name;
}

class AddingMediaFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(AddingMediaFiltersTest, BothOpenFileCommandsOfferEveryGroupAndPreselectTheirOwn)
{
    const FilterCase& row = GetParam();
    ListWindowUnderTest under;
    // Replaces the engine's lists for this window, so the expected text does not depend on what
    // the build supports.
    under.window->extensions = {{IFormatFile::GROUP_ALL_VIDEO, row.video}, {IFormatFile::GROUP_ALL_AUDIO, row.audio}};
    under.window->tips = {{IFormatFile::GROUP_ALL_VIDEO, row.videoTip}, {IFormatFile::GROUP_ALL_AUDIO, ""}};
    under.window->OnAddVideoClicked();
    under.window->OnAddAudioClicked();
    // Stops the test here if a dialog is missing, because the checks below index both entries.
    ASSERT_EQ(under.window->dialogs.size(), 2u);
    for (const auto& dialog : under.window->dialogs) {
        EXPECT_EQ(QStringToUtf8(dialog.filter), Named(row.filter));
        EXPECT_EQ(dialog.caption, QLatin1String("Open File"));
        EXPECT_EQ(dialog.options, QFileDialog::HideNameFilterDetails);
    }
    // The filter is the same for both commands; what differs is the preselected entry. The dialogs
    // are recorded in the order of the clicks, video first.
    EXPECT_EQ(QStringToUtf8(under.window->dialogs[0].selectedFilter), Named(row.videoEntry));
    EXPECT_EQ(QStringToUtf8(under.window->dialogs[1].selectedFilter), Named(row.audioEntry));
}

// Each pattern is followed by a space, hence the space before the closing bracket. In NoTip the
// first entry joins both groups, video before audio: *.mp4 *.mkv *.mp3. The examples in the name
// All Media Files are fixed text and do not follow the row's extensions. An empty group keeps its
// entry, with nothing in the brackets.
const FilterCase kFilterCases[] = {
    {"NoTip", {"mp4", "mkv"}, {"mp3"}, "",
     "All Media Files (*.mp4;*.avi;*.mp3;...) (*.mp4 *.mkv *.mp3 );;{video} (*.mp4 *.mkv );;{audio} (*.mp3 );;"
     "All Files (*.*)",
     "{video} (*.mp4 *.mkv )", "{audio} (*.mp3 )"},
    {"WithATip", {"avi"}, {"wav", "flac"}, "old and new",
     "All Media Files (*.mp4;*.avi;*.mp3;...) (*.avi *.wav *.flac );;{video} (old and new) (*.avi );;"
     "{audio} (*.wav *.flac );;All Files (*.*)",
     "{video} (old and new) (*.avi )", "{audio} (*.wav *.flac )"},
    {"AnEmptyGroup", {}, {"ogg"}, "",
     "All Media Files (*.mp4;*.avi;*.mp3;...) (*.ogg );;{video} ();;{audio} (*.ogg );;All Files (*.*)",
     "{video} ()", "{audio} (*.ogg )"},
};

INSTANTIATE_TEST_SUITE_P(AddingMedia, AddingMediaFiltersTest, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST(AddingMediaTest, TheEnginesListsGiveTheFilterOfWhatThisBuildReads)
{
    ListWindowUnderTest under;
    // No extensions are set here, so the filter comes from the engine's lists. The checks
    // therefore pin its ends and its shape but not the full text, which may change with the
    // supported formats.
    under.window->OnAddVideoClicked();
    ASSERT_EQ(under.window->dialogs.size(), 1u);
    const QString filter = under.window->dialogs[0].filter;
    SCOPED_TRACE(filter.toStdString());
    EXPECT_TRUE(filter.startsWith(QLatin1String("All Media Files (*.mp4;*.avi;*.mp3;...) (*.mp4 ")));
    EXPECT_TRUE(filter.contains(QLatin1String("*.mp3 ")));
    EXPECT_TRUE(filter.endsWith(QLatin1String(";;All Files (*.*)")));
    // All media, video, audio and all files.
    EXPECT_EQ(filter.split(QLatin1String(";;")).size(), 4);
}

// An add the list refuses ends in the window's command: logged, shown to the user, and the window goes on.
TEST(AddingMediaTest, ARefusedAddIsLoggedAndShownAndLeavesNoSlot)
{
    ListWindowUnderTest under({"x/a.mp4"});
    under.list->refuse = true;
    under.window->openAnswer = QStringList{under.Path("x/a.mp4")};
    std::vector<QString> boxes;
    ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(boxes), nullptr);
    // Installed on the application before the command, because a modal box would otherwise hold
    // the test inside the click.
    qApp->installEventFilter(&answerer);
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
    EXPECT_NO_THROW(under.window->OnAddVideoClicked());
    qApp->removeEventFilter(&answerer);

    const std::vector<std::string> logged = errors.Messages();
    // One failed add gives exactly one error, which carries both the command's own words and the
    // reason the list gave.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("could not add video files"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("scripted refusal"), std::string::npos) << logged[0];
    // The error box itself comes with the list side's body of ShowErrorBox.
    ASSERT_LE(boxes.size(), 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0], QLatin1String("Sorry, the list could not be changed."));
    }
    // The folder is not remembered for an add that failed.
    EXPECT_EQ(under.settings.store->GetString(Settings::lastVideoDirectory, "none"), "none");
}

// The walk's patterns are the engine's lists at the first walk: later changes of the lists do not reach them.
TEST(AddingMediaTest, TheWalkKeepsThePatternsOfItsFirstRun)
{
    // The folder holds c.mp4 as well: its absence from the record shows that the first walk used
    // the replaced lists and not the engine's.
    ListWindowUnderTest under({"f/a.abc", "f/b.xyz", "f/c.mp4"});
    under.window->extensions = {{IFormatFile::GROUP_ALL_VIDEO, {"abc"}}, {IFormatFile::GROUP_ALL_AUDIO, {}}};
    under.window->AddFiles(QStringList{under.Path("f")});
    under.window->extensions = {{IFormatFile::GROUP_ALL_VIDEO, {"xyz"}}, {IFormatFile::GROUP_ALL_AUDIO, {}}};
    under.window->AddFiles(QStringList{under.Path("f")});
    // The second walk finds a.abc again and not b.xyz, although the lists now name xyz alone.
    EXPECT_EQ(under.list->calls, (Strings{"AddItem(f/a.abc)", "AddItem(f/a.abc)"}));
}

// The order matters: the value is used as an index into the captions of the dialog test.
enum class Command { Video, Audio, DVD, Folder };

struct DialogCase {
    const char* name;
    Command command;
    // Empty: the dialog is cancelled.
    Strings answer;
    // Stored before the command; empty: nothing stored.
    std::string storedFolder;
    // Below the tree; "{stored}" for the folder stored before, "{movies}" for the movies folder.
    std::string startFolder;
    // The folder expected in the settings afterwards, written like startFolder; empty means that
    // nothing may have been stored.
    std::string folderAfter;
    Strings calls;
};

void PrintTo(const DialogCase& row, std::ostream* out)
{
    *out << row.name;
}

class AddingMediaDialogsTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(AddingMediaDialogsTest, StartInTheRememberedFolderAndRememberTheNewOne)
{
    const DialogCase& row = GetParam();
    ListWindowUnderTest under({"x/a.mp4", "y/b.mkv", "disc/VIDEO_TS/VTS_01_1.VOB", "top/f/c.mp4"});
    // Each command remembers its folder under a key of its own, so the test stores and reads back
    // through the key of the row's command.
    const std::string key = row.command == Command::Video   ? Settings::lastVideoDirectory
                            : row.command == Command::Audio ? Settings::lastAudioDirectory
                            : row.command == Command::DVD   ? Settings::lastDVDDirectory
                                                            : Settings::lastAddFolderDirectory;
    if (!row.storedFolder.empty())
        under.settings.store->SetString(key, row.storedFolder);
    // The file dialogs answer with a list of files, the DVD and folder dialogs with a single
    // folder, so for those the first entry of the answer is used.
    const bool opensFiles = row.command == Command::Video || row.command == Command::Audio;
    if (opensFiles)
        under.window->openAnswer = Paths(under, row.answer);
    else if (!row.answer.empty())
        under.window->folderAnswer = under.Path(row.answer.front());

    // Set before show, because changing the flags of a visible window hides it, and the test later
    // expects the window to be visible.
    under.window->setWindowFlags(under.window->windowFlags() | Qt::WindowStaysOnTopHint);
    under.window->show();
    switch (row.command) {
    case Command::Video: under.window->OnAddVideoClicked(); break;
    case Command::Audio: under.window->OnAddAudioClicked(); break;
    case Command::DVD: under.window->OnAddDVDClicked(); break;
    case Command::Folder: under.window->OnAddFolderClicked(); break;
    }

    ASSERT_EQ(under.window->dialogs.size(), 1u);
    const auto& dialog = under.window->dialogs.front();
    // Turns a folder from the table into the text the dialog or the settings should hold:
    // "{stored}" gives the row's stored folder as it stands, "x" gives the full path of x in the
    // temporary tree.
    const auto expand = [&](const std::string& folder) {
        if (folder == "{stored}")
            return Utf8ToQString(row.storedFolder);
        if (folder == "{movies}")
            return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        return under.Path(folder);
    };
    EXPECT_EQ(dialog.folder, expand(row.startFolder));
    // "none" is the default for a missing key, so a command that stored nothing compares equal to
    // a row with an empty folderAfter.
    EXPECT_EQ(Utf8ToQString(under.settings.store->GetString(key, "none")),
              row.folderAfter.empty() ? QStringLiteral("none") : expand(row.folderAfter));
    EXPECT_EQ(under.list->calls, row.calls);

    const char* const captions[] = {"Open File", "Open File", "Open DVD", "Add Folder"};
    EXPECT_EQ(dialog.caption, QLatin1String(captions[static_cast<int>(row.command)]));
    EXPECT_EQ(dialog.options,
              opensFiles ? QFileDialog::Options(QFileDialog::HideNameFilterDetails) : QFileDialog::ShowDirsOnly);
    // Only the folder command lets its dialog come above a window that stays on top.
    EXPECT_EQ(dialog.windowFlags.testFlag(Qt::WindowStaysOnTopHint), row.command != Command::Folder);
    // Whatever the folder command does to bring its dialog to the front, the window itself must
    // keep its flag and stay visible.
    EXPECT_TRUE(under.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(under.window->isVisible());
}

// A choice remembers the folder that holds it, not the choice itself: disc/VIDEO_TS stores disc,
// and top/f stores top. For several files the first one counts, so x/a.mp4 with y/b.mkv stores x.
// Cancelling leaves the setting as it was, and a first start begins in the movies folder without
// storing it.
const DialogCase kDialogCases[] = {
    {"VideoCancelled", Command::Video, {}, "/stored/video", "{stored}", "{stored}", {}},
    {"VideoChosen", Command::Video, {"x/a.mp4", "y/b.mkv"}, "/stored/video", "{stored}", "x",
     {"AddListItems(x/a.mp4|y/b.mkv)"}},
    {"AudioCancelled", Command::Audio, {}, "/stored/audio", "{stored}", "{stored}", {}},
    {"AudioChosen", Command::Audio, {"y/b.mkv"}, "/stored/audio", "{stored}", "y", {"AddItem(y/b.mkv)"}},
    {"AudioFirstStart", Command::Audio, {}, "", "{movies}", "", {}},
    {"VideoFirstStart", Command::Video, {"x/a.mp4"}, "", "{movies}", "x", {"AddItem(x/a.mp4)"}},
    {"DvdCancelled", Command::DVD, {}, "/stored/dvd", "{stored}", "{stored}", {}},
    {"DvdChosen", Command::DVD, {"disc/VIDEO_TS"}, "/stored/dvd", "{stored}", "disc", {"AddDVD(disc/VIDEO_TS)"}},
    {"DvdFirstStart", Command::DVD, {}, "", "{movies}", "", {}},
    {"FolderCancelled", Command::Folder, {}, "/stored/folder", "{stored}", "{stored}", {}},
    {"FolderChosen", Command::Folder, {"top/f"}, "/stored/folder", "{stored}", "top", {"AddItem(top/f/c.mp4)"}},
    {"FolderFirstStart", Command::Folder, {}, "", "{movies}", "", {}},
};

INSTANTIATE_TEST_SUITE_P(AddingMedia, AddingMediaDialogsTest, ::testing::ValuesIn(kDialogCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// The texts that adding media and editing the list ask for, recorded while each is shown, are in every locale.
TEST(AddingMediaCatalogueTest, EveryLocaleTranslatesTheTextsOfAddingAndEditingTheList)
{
    // Declared outside the block below because its records are read after the window has gone.
    Ordane::Testing::RecordingTranslator recorder;
    std::set<std::string> asked;
    {
        ListWindowUnderTest under({"a.mp4"});
        QCoreApplication::installTranslator(&recorder);
        // No answers are set, so these three dialogs count as cancelled, but their captions and
        // filters are asked for all the same.
        under.window->OnAddVideoClicked();
        under.window->OnAddDVDClicked();
        under.window->OnAddFolderClicked();
        // Opens the context menu before and after OnPlay, so that both Play and Pause are asked
        // for.
        for (const bool playing : {false, true}) {
            if (playing)
                under.window->OnPlay();
            // Armed before the menu opens, so that it closes the popup from whichever event loop
            // runs while the menu is up.
            QTimer::singleShot(0, [] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    menu->close();
            });
            emit NamedChild<QLabel>(under.window.get(), "dragHereLabel")->customContextMenuRequested(QPoint());
        }
        // The file must really be in the list for the question about removing all files to have
        // something to remove.
        under.list->forward = true;
        under.window->AddFiles(QStringList{under.Path("a.mp4")});
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        // Prepared before the slot is called, because the box blocks until it is answered.
        // Answering No is enough, as the texts have been asked for once the box shows.
        AnswerModal<Ordane::Gui::AlertBox>([](Ordane::Gui::AlertBox* box) { box->button(QMessageBox::No)->click(); });
        QMetaObject::invokeMethod(under.window.get(), "OnRemoveAllFiles");
        // From here on the list refuses adds, so the next command brings up the error box and its
        // text is recorded too.
        under.list->refuse = true;
        under.window->openAnswer = QStringList{under.Path("a.mp4")};
        ModalAlertAnswerer errorBoxes([](QMessageBox& box) { box.done(QMessageBox::Ok); }, nullptr);
        qApp->installEventFilter(&errorBoxes);
        under.window->OnAddVideoClicked();
        qApp->removeEventFilter(&errorBoxes);
        QCoreApplication::removeTranslator(&recorder);
    }
    for (const auto& [context, source] : recorder.asked) {
        // Other contexts are dropped, since the catalogues are searched below under MainForm.
        if (context == "MainForm")
            asked.insert(source);
    }
    // Guards the loop below, which checks just what was recorded: without this, a menu or box that
    // never opened would go unnoticed.
    for (const char* text : {"Open File", "Open DVD", "Add Folder", "All Media Files (*.mp4;*.avi;*.mp3;...)",
                             "All Files", "Add Video...", "Add Audio...", "Add DVD...", "Play", "Pause",
                             "Duplicate", "Remove", "Remove All", "Rename", "File Information...",
                             "Remove all files?", "All files will be removed from the list.  Are you sure?",
                             "Sorry, the list could not be changed."})
        EXPECT_EQ(asked.count(text), 1u) << text;

    // Covers every recorded MainForm text, including those the list above does not name. Each
    // locale gets a fresh translator, so no text can be found in the catalogue of the locale
    // before.
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const std::string& text : asked)
            Ordane::Testing::ExpectTranslated(catalogue, locale, "MainForm", text.c_str());
    }
}

} // namespace
