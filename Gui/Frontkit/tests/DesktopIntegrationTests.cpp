/*
 * Exercises the desktop helpers of Frontkit: path conversion, resource lookup, disc labels, write
 * checks, file manager requests, icons, window states and message boxes. Tests that need files on
 * disk build them with MakeTree, in a folder named after the running test. The ExploreFile tests
 * hand in a RecordingFileManager, which notes the requests instead of passing them to a desktop.
 * Window tests create real widgets and pass their numeric ids, so a QApplication has to exist
 * before they run. Tests with a table of cases name the current row through SCOPED_TRACE, so a
 * failure shows which row it belongs to.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/IFileManager.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Gui;
namespace fs = boost::filesystem;

namespace {

using namespace std::string_literals;

// A new folder for the current test, holding the given entries: a name ending in "/" is a folder, else a file.
std::string MakeTree(const std::vector<std::string>& entries)
{
    // The folder depends on the test's name alone, so a second call in the same test replaces the
    // tree of the first.
    const fs::path folder = fs::path(Ordane::Testing::TemporaryDirectory()) /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Removes what an earlier row or an earlier run left, so that a tree holds exactly the given
    // entries.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& entry : entries) {
        const fs::path path = folder / entry;
        // back() needs a non-empty string, so an entry must never be "".
        if (entry.back() == '/') {
            fs::create_directories(path);
        } else {
            // An ofstream does not create folders, so the parents come first.
            // "MY_DISC/VIDEO_TS/VTS_01_1.VOB" alone therefore makes both folders above the file.
            fs::create_directories(path.parent_path());
            std::ofstream(path.string()) << "x";
        }
    }
    return folder.string();
}

// Records what ExploreFile asks for and, when built with false, refuses to show items, which
// drives ExploreFile into opening folders instead.
class RecordingFileManager : public IFileManager {
public:
    explicit RecordingFileManager(bool takesRequests) : m_takesRequests(takesRequests)
    {
    }

    // The failed callback runs before this method returns, so a test can look at opened as soon as
    // ExploreFile is back.
    void ShowItems(const QStringList& uris, const std::function<void()>& failed) override
    {
        // Recorded before the refusal, so a refused request counts in shown as well.
        shown.append(uris);
        if (!m_takesRequests)
            failed();
    }
    void OpenFolder(const QUrl& folder) override
    {
        opened.append(folder);
    }

    // One element per ShowItems call, holding all URIs of that call; its size counts requests, not
    // files.
    QList<QStringList> shown;
    QList<QUrl> opened;

private:
    const bool m_takesRequests;
};

} // namespace

// Both directions cut the path at an embedded NUL, as the system's file functions would.
TEST(DesktopIntegrationTest, PathConversionsEndAtTheFirstNul)
{
    // The s suffix keeps the bytes behind the NUL in the string. A plain literal would already end
    // there, and the test would prove nothing.
    EXPECT_EQ(QStringFromFileSystemPath(fs::path("/media/Grüße/ab\0cd"s)), QString::fromUtf8("/media/Grüße/ab"));
    // The NUL is added as a QChar because fromUtf8 would stop reading the literal at it.
    EXPECT_EQ(FileSystemPathFromQString(QString::fromUtf8("/media/日本/ab") + QChar(0) + "cd").string(),
              "/media/日本/ab");
    // The film symbol takes two UTF-16 units in a QString and four bytes in UTF-8, so the round
    // trip also covers characters outside the basic plane.
    EXPECT_EQ(QStringFromFileSystemPath(FileSystemPathFromQString(QString::fromUtf8("/a/Ünï 🎬.mp4"))),
              QString::fromUtf8("/a/Ünï 🎬.mp4"));
}

TEST(DesktopIntegrationTest, ResourcesFolderIsTheBuildTreesShareFolder)
{
    // The build tree's catalogues lie in <share>/resources/locales.
    const QString expected = QFileInfo(FRONTKIT_LOCALES_DIR "/../..").canonicalFilePath();
    // canonicalFilePath returns an empty string for a path that does not exist; without this check
    // two missing folders would compare as equal.
    ASSERT_FALSE(expected.isEmpty());

    const QString resources = QString::fromStdString(GetPathToResources());
    // Canonical forms are compared, so symbolic links on the way do not matter. The checks below
    // look at the spelling of the raw answer.
    EXPECT_EQ(QFileInfo(resources).canonicalFilePath(), expected);
    // A trailing slash would give a double one in paths built by appending, such as the font
    // configuration file below.
    EXPECT_FALSE(resources.endsWith('/'));
    EXPECT_FALSE(resources.contains("/../"));
    EXPECT_EQ(GetPathToFontConfigFile(), GetPathToResources() + "/fonts.conf");
}

TEST(DesktopIntegrationTest, ResourcesFolderOverrideIsAnsweredFirstUntilCleared)
{
    // Taken before the override is set, as the value that must come back once it is cleared.
    const std::string standard = GetPathToResources();
    // The override is answered as given, including its space, and the font configuration path
    // follows it.
    SetPathToResourcesOverride("/srv/other tree/share/reelforge");
    EXPECT_EQ(GetPathToResources(), "/srv/other tree/share/reelforge");
    EXPECT_EQ(GetPathToFontConfigFile(), "/srv/other tree/share/reelforge/fonts.conf");
    // The empty string clears the override. It holds from call to call, so leaving it set would
    // change the answers in later tests of this process.
    SetPathToResourcesOverride("");
    EXPECT_EQ(GetPathToResources(), standard);
}

// The label is the last name of the path, except for a video_ts folder whose parent holds nothing
// but the disc folders, hidden entries and Thumbs.db: then it is the parent's name. So
// MY_DISC/VIDEO_TS gives MY_DISC, but one notes.txt beside it turns the answer into VIDEO_TS.
TEST(DesktopIntegrationTest, DVDLabelNamesADiscByTheFolderAboveItsVideoFolder)
{
    const struct {
        const char* label;
        std::vector<std::string> entries;
        // Relative to the folder that MakeTree returns.
        std::string path;
        std::string expected;
    } cases[] = {
        {"a file", {"clip.mov"}, "clip.mov", "clip.mov"},
        {"a folder of another name", {"MY_DISC/VIDEO/", "MY_DISC/AUDIO_TS/"}, "MY_DISC/VIDEO", "VIDEO"},
        {"only the disc folders, hidden entries and Thumbs.db",
         {"MY_DISC/VIDEO_TS/VTS_01_1.VOB", "MY_DISC/AUDIO_TS/", "MY_DISC/.DS_Store", "MY_DISC/.Trashes/",
          "MY_DISC/Thumbs.db"},
         "MY_DISC/VIDEO_TS",
         "MY_DISC"},
        {"only the video folder, named with a trailing separator", {"MY_DISC/VIDEO_TS/"}, "MY_DISC/VIDEO_TS/",
         "MY_DISC"},
        {"an extra file", {"MY_DISC/VIDEO_TS/", "MY_DISC/AUDIO_TS/", "MY_DISC/notes.txt"}, "MY_DISC/VIDEO_TS",
         "VIDEO_TS"},
        {"an extra folder", {"MY_DISC/VIDEO_TS/", "MY_DISC/EXTRAS/"}, "MY_DISC/VIDEO_TS", "VIDEO_TS"},
        {"Thumbs.db in another case is an extra file", {"MY_DISC/VIDEO_TS/", "MY_DISC/thumbs.db"},
         "MY_DISC/VIDEO_TS", "VIDEO_TS"},
        {"disc folders in lower case, as ISO 9660 mounts show them", {"my_disc/video_ts/", "my_disc/audio_ts/"},
         "my_disc/video_ts", "my_disc"},
        {"an extra file beside lower-case disc folders", {"my_disc/video_ts/", "my_disc/readme"}, "my_disc/video_ts",
         "video_ts"},
        {"a video folder without a parent folder", {}, "MISSING/VIDEO_TS", "VIDEO_TS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row rebuilds the same folder. The row without entries leaves it empty, so the
        // parent of MISSING/VIDEO_TS cannot be listed and the last name stands.
        const std::string folder = MakeTree(c.entries);
        // The path is joined as text, so the trailing separator of one row reaches DVDLabel
        // unchanged.
        EXPECT_EQ(DVDLabel(folder + "/" + c.path), c.expected);
    }
}

TEST(DesktopIntegrationTest, CanCreateFileInCreatesAFileThere)
{
    // One tree serves all rows, since the check must not change it.
    const std::string root = MakeTree({"writable/", "file.txt"});
    const struct {
        const char* label;
        std::string path;
        bool expected;
    } cases[] = {
        {"a writable folder", root + "/writable", true},
        {"a writable folder with a trailing separator", root + "/writable/", true},
        {"a missing folder", root + "/missing", false},
        {"a regular file", root + "/file.txt", false},
        // Fails for root too.
        {"a path below a regular file", root + "/file.txt/below", false},
        {"an empty path", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CanCreateFileIn(QString::fromStdString(c.path)), c.expected);
    }
    // Two rows have probed this folder by now. Hidden and System entries are listed too, because a
    // leftover probe file could have a name that a plain listing omits.
    EXPECT_TRUE(QDir(QString::fromStdString(root + "/writable"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty())
        << "the probe file was left behind";
}

TEST(DesktopIntegrationTest, CanCreateFileInRefusesAReadOnlyFolderThatCanBeRead)
{
    // Permission bits do not stop root from writing, so the refusal could not be seen there.
    REELFORGE_SKIP_IF_ROOT();
    const std::string folder = MakeTree({"read-only/"}) + "/read-only";
    // Mode 0555 allows listing and entering but not writing, so a check that only tried to read
    // the folder would wrongly accept it.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // An EXPECT, not an ASSERT, so that the mode is put back even after a failure.
    EXPECT_FALSE(CanCreateFileIn(QString::fromStdString(folder)));
    ::chmod(folder.c_str(), 0755);
}

// The files go out as encoded file URLs in a single ShowItems call; the path counts only when the
// list of files is empty.
TEST(DesktopIntegrationTest, ExploreFileShowsTheFilesInOneRequest)
{
    // Relative files are resolved against the current folder, which differs between runs, so that
    // row computes its expected URL.
    const QString current = QDir::currentPath();
    const struct {
        const char* label;
        QString path;
        // In "a b#1?.mp4" the "#" and "?" must become %23 and %3F, or they would start a fragment
        // and a query. The s suffix keeps the bytes behind the NUL, and the split literal stops
        // the "a" after \xBF from being read as another hex digit.
        std::vector<std::string> files;
        QStringList expected;
    } cases[] = {
        {"the files, not the path",
         "/ignored",
         {"/media/out/a b#1?.mp4", "/media/other/Ünï.mp4"},
         {"file:///media/out/a%20b%231%3F.mp4", "file:///media/other/%C3%9Cn%C3%AF.mp4"}},
        {"the path when there are no files", QString::fromUtf8("/media/out/Grüße"), {},
         {"file:///media/out/Gr%C3%BC%C3%9Fe"}},
        {"a relative path from the current folder", "", {"clip.mp4"},
         {QUrl::fromLocalFile(current + "/clip.mp4").toString(QUrl::FullyEncoded)}},
        {"a path up to its first NUL", "", {"/media/out/a.mp4\0/etc/passwd"s}, {"file:///media/out/a.mp4"}},
        {"a name that begins with a byte-order mark", "", {"/media/out/\xEF\xBB\xBF" "a.mp4"},
         {"file:///media/out/%EF%BB%BFa.mp4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new recorder per row, so that one recorded request means one request for this row.
        RecordingFileManager fileManager(true);
        EXPECT_TRUE(ExploreFile(c.path, c.files, fileManager));
        // An ASSERT, because front() below needs a non-empty list.
        ASSERT_EQ(fileManager.shown.size(), 1);
        EXPECT_EQ(fileManager.shown.front(), c.expected);
        // The request was taken, so no folder may be opened as well.
        EXPECT_TRUE(fileManager.opened.isEmpty());
    }
}

// One unusable file refuses the whole request: nothing is shown, not even the good file listed
// before it, and the path does not step in for the files.
TEST(DesktopIntegrationTest, ExploreFileShowsNothingWhenAPathCannotBeAUrl)
{
    const struct {
        const char* label;
        QString path;
        // \xC3 announces a two-byte character, but \x28 cannot continue one; \xE6\x97 are the
        // first two bytes of a three-byte character.
        std::vector<std::string> files;
    } cases[] = {
        {"a file that is not UTF-8", "/media/out", {"/media/out/a.mp4", "/media/out/\xC3\x28.mp4"}},
        {"a file that ends in the middle of a character", "/media/out", {"/media/out/\xE6\x97"}},
        {"an empty file", "/media/out", {"/media/out/a.mp4", ""}},
        {"an empty path and no files", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingFileManager fileManager(true);
        EXPECT_FALSE(ExploreFile(c.path, c.files, fileManager));
        EXPECT_TRUE(fileManager.shown.isEmpty());
        EXPECT_TRUE(fileManager.opened.isEmpty());
    }
}

// Refusing to show items is not a failure of ExploreFile: it opens the folders that contain them
// and still returns true.
TEST(DesktopIntegrationTest, ExploreFileOpensTheFoldersWhenNoFileManagerShowsTheItems)
{
    RecordingFileManager fileManager(false);
    EXPECT_TRUE(ExploreFile("/ignored", {"/media/a/1.mp4", "/media/b/2.mp4", "/media/a/3.mp4"}, fileManager));
    EXPECT_EQ(fileManager.shown.size(), 1);
    // Three files lie in two folders. /media/a is opened once although two files are in it, and
    // the folders keep the order in which they first appear.
    EXPECT_EQ(fileManager.opened, (QList<QUrl>{QUrl("file:///media/a"), QUrl("file:///media/b")}));

    RecordingFileManager folderManager(false);
    EXPECT_TRUE(ExploreFile("/media/out/folder", {}, folderManager));
    // A folder given as the path is an item like any other, so its parent is opened and not the
    // folder itself.
    EXPECT_EQ(folderManager.opened, QList<QUrl>{QUrl("file:///media/out")});
}

// A theme of the test's own, so that the answers do not depend on the icons installed here.
TEST(DesktopIntegrationTest, IconForFileTakesTheThemesIconForTheTypeElseForItsKind)
{
    const QDir folder(QString::fromStdString(MakeTree({"icons/Plain/16x16/"})));
    {
        // The theme lookup needs this index, and it searches only the subfolders named under
        // Directories. The stream is a temporary, so the file is closed before the theme is used.
        std::ofstream(folder.filePath("icons/Plain/index.theme").toStdString())
            << "[Icon Theme]\nName=Plain\nDirectories=16x16\n\n[16x16]\nSize=16\n";
    }
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The theme has just these icons. It holds none for CSV itself, and none for archives, which
    // the table below relies on.
    for (const char* name : {"text-plain", "text-x-generic", "image-png"})
        ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("icons/Plain/16x16/%1.png").arg(name))));
    // A picture without an extension: only its content tells its type.
    ASSERT_TRUE(image.save(folder.filePath("picture"), "PNG"));
    // These settings belong to the whole process and have to be in place before IconForFile looks
    // up a name.
    QIcon::setThemeSearchPaths({folder.filePath("icons")});
    QIcon::setThemeName("Plain");

    // The paths below "missing" do not exist, so only their extension can tell the type. CSV has
    // no icon of its own and falls back to the one for text; the zip file finds neither and gives
    // a null icon, as does a missing file without an extension.
    const struct {
        QString path;
        QString icon; // empty for a null icon
    } cases[] = {
        {folder.filePath("missing/notes.txt"), "text-plain"},
        {folder.filePath("missing/table.csv"), "text-x-generic"},
        {folder.filePath("missing/bundle.zip"), ""},
        {folder.filePath("picture"), "image-png"},
        {folder.filePath("missing/picture"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QIcon icon = IconForFile(c.path);
        // A null icon is turned into an empty string, which equals the "" of the table.
        EXPECT_EQ(c.icon, icon.isNull() ? QString() : icon.name());
    }
}

TEST(DesktopIntegrationTest, WindowOfAViewIsItsTopLevelWindow)
{
    QWidget window;
    auto* child = new QWidget(&window);
    // Asking for winId() gives a widget a native window. The child gets one of its own this way,
    // with an id different from that of its parent.
    const long windowId = static_cast<long>(window.winId());
    const long childId = static_cast<long>(child->winId());
    // With equal ids the checks below would pass even if nothing were looked up.
    ASSERT_NE(windowId, childId);
    EXPECT_EQ(RealWindowIdFromWId(childId), windowId);
    EXPECT_EQ(RealWindowIdFromWId(windowId), windowId);
    // Answers with the same top-level id as RealWindowIdFromWId.
    EXPECT_EQ(GetNSWindowFromQWidgetWId(childId), windowId);

    auto gone = std::make_unique<QWidget>();
    // The id has to be read while the widget exists; after reset() it belongs to no widget, and
    // the lookups must answer 0 and a null rectangle.
    const long goneId = static_cast<long>(gone->winId());
    gone.reset();
    EXPECT_EQ(RealWindowIdFromWId(goneId), 0);
    EXPECT_EQ(toogleFullScreen(goneId, QRect()), QRect());
}

TEST(DesktopIntegrationTest, FullScreenReturnsTheGeometryThatRestoresTheWindow)
{
    QWidget window;
    auto* view = new QWidget(&window);
    window.setGeometry(40, 50, 320, 240);
    window.show();
    // Read after show(), since the window system may place or size the window differently from the
    // request above.
    const QRect normal = window.geometry();
    const long viewId = static_cast<long>(view->winId());

    // The id is that of the child, yet the window around it goes full screen. The result is the
    // geometry from before the switch.
    const QRect previous = toogleFullScreen(viewId, QRect());
    EXPECT_EQ(previous, normal);
    EXPECT_TRUE(window.isFullScreen());

    // Handing that rectangle back to the same function leaves full screen and restores the window
    // to it.
    toogleFullScreen(viewId, previous);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), normal);
}

// Each helper gets the id of a child view and must change the flags of the window around it.
TEST(DesktopIntegrationTest, WindowStylesBecomeWindowFlagsOfAVisibleWindow)
{
    const struct {
        const char* label;
        std::function<void(long)> change;
        // Flags that must be set afterwards; absent lists those that must not be. An empty set
        // makes its check pass for any flags.
        Qt::WindowFlags present;
        Qt::WindowFlags absent;
    } cases[] = {
        {"ignores mouse events", [](long view) { setIgnoresMouseEvents(view, true); },
         Qt::WindowTransparentForInput, {}},
        {"takes mouse events again",
         [](long view) {
             // Switched on first, so that the second call has a flag to clear.
             setIgnoresMouseEvents(view, true);
             setIgnoresMouseEvents(view, false);
         },
         {}, Qt::WindowTransparentForInput},
        {"has no shadow", [](long view) { setHasShadow(view, false); }, Qt::NoDropShadowWindowHint, {}},
        {"has a shadow again",
         [](long view) {
             setHasShadow(view, false);
             setHasShadow(view, true);
         },
         {}, Qt::NoDropShadowWindowHint},
        {"has no zoom button", [](long view) { disableWidgetZoomButton(view); },
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint,
         Qt::WindowMaximizeButtonHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new window per row, so that no flag carries over from the row before.
        QWidget window;
        auto* view = new QWidget(&window);
        // Shown before the change, because Qt hides a visible window when its flags are set; the
        // helper has to show it again, which the last check of the loop covers.
        window.show();
        c.change(static_cast<long>(view->winId()));
        // Masked before comparing, because the window has other flags that do not matter here.
        EXPECT_EQ(window.windowFlags() & c.present, c.present);
        EXPECT_EQ(window.windowFlags() & c.absent, Qt::WindowFlags());
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(DesktopIntegrationTest, NoGlobalMenuBarHidesItself)
{
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.show();
    // The menu bar is the window's own.
    EXPECT_TRUE(window.menuBar()->isVisible());
    // A menu bar inside a window does not count: one is on show here, and the answer is still
    // false.
    EXPECT_FALSE(GlobalMenuBarVisible());
}

TEST(DesktopIntegrationTest, RemoveMacFocusBorderClearsOnlyTheFocusRectangleAttribute)
{
    QLineEdit field;
    field.setAttribute(Qt::WA_MacShowFocusRect, true);
    // A second attribute as a control, to show that the call does not clear others along with the
    // focus rectangle.
    field.setAttribute(Qt::WA_Hover, true);
    RemoveMacFocusBorder(&field);
    EXPECT_FALSE(field.testAttribute(Qt::WA_MacShowFocusRect));
    EXPECT_TRUE(field.testAttribute(Qt::WA_Hover));
    // A null widget is accepted and ignored.
    RemoveMacFocusBorder(nullptr);
}

// Neither format characters nor markup in the texts may be interpreted: the user must read them
// exactly as they were passed.
TEST(DesktopIntegrationTest, ModalAlertShowsItsTextsAsWritten)
{
    const struct {
        const char* label;
        QString message;
        QString informative;
        bool informational;
        QMessageBox::Icon icon;
    } cases[] = {
        {"informational, with format and markup characters", "Copied <b>all</b> 100%s",
         "Done: 50%d of <i>%1</i> &amp; more", true, QMessageBox::Information},
        {"a warning", "Cannot <br> write", "<a href=\"x\">link</a>", false, QMessageBox::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QStringList shown;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // ShowModalAlertDialog blocks until a button is pressed, so the inspection is queued
        // beforehand and runs in the dialog's own event loop. The captured locals outlive it,
        // because the call returns only after the click.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            // What each label renders, as plain text.
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                QTextDocument document;
                // Follows the choice QLabel makes itself: automatic text is rich if it looks like
                // markup. A label that rendered "Copied <b>all</b> 100%s" as rich text would yield
                // "Copied all 100%s" and fail the check below.
                if (label->textFormat() == Qt::PlainText ||
                    (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
                    document.setPlainText(label->text());
                else
                    document.setHtml(label->text());
                shown.append(document.toPlainText());
            }
            for (const QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            // The click ends the dialog's event loop, so everything has to be read from the box
            // before it.
            box->buttons().front()->click();
        });
        EXPECT_EQ(ShowModalAlertDialog(c.message, c.informative, c.informational, "Proceed"), 1);
        // Searched for among all labels, since the box may hold others, such as the one for its
        // icon.
        EXPECT_TRUE(shown.contains(c.message)) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.contains(c.informative)) << shown.join(" | ").toStdString();
        EXPECT_EQ(buttons, QStringList{"Proceed"});
        EXPECT_EQ(icon, c.icon);
    }
}
