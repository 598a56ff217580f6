#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/program/AlertWatcher.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Applications/Reelforge/tests/program/TestThemes.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughHint.h"
#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"
#include "Gui/Frontkit/Widgets/DirectionalMarks.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::App;
using Ordane::Testing::ApplyTheme;
using Ordane::Testing::DefaultTheme;
using Ordane::Testing::LookAndFeel;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::NamedChild;
using Ordane::Testing::UserSettings;

namespace {

const int kPatienceMs = 25000;

// A new user's settings: no stored geometry, the player shown; the hints off unless asked for.
struct NewUserSettings {
    explicit NewUserSettings(bool hints)
    {
        for (const std::string* key : {&Settings::appWindowGeometry, &Settings::appWindowState})
            Ordane::Testing::ForgetSetting(*key);
        UserSettings().SetInt(Settings::appWindowGeometryFixW, 0);
        UserSettings().SetBool(Settings::appPlayerWindowShown, true);
        UserSettings().SetBool(Settings::walkthroughEnabled, hints);
        UserSettings().SetBool(Settings::confirmTrancodingCancel, false);
    }
};

// The window is given its screen before the Mediator restores its geometry, as the desktop does at its creation.
struct OnScreen {
    OnScreen(MainForm& window, QScreen* screen) { window.setScreen(screen); }
};

// The program's window and Mediator as a new user starts them, on the given screen.
struct FirstWindow {
    explicit FirstWindow(QScreen* screen, bool hints = false) : settings(hints), screen(window, screen) {}

    void Show()
    {
        window.show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    }

    std::vector<std::string> Add(const std::vector<std::string>& paths)
    {
        QStringList files;
        for (const std::string& path : paths)
            files.append(Utf8ToQString(path));
        TranscoderModel& model = mediator.GetTranscoder()->GetModel();
        const std::size_t expected = model.GetItemUids().size() + paths.size();
        window.AddFiles(files);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::vector<std::string> uids = model.GetItemUids();
                if (uids.size() != expected)
                    return false;
                for (const std::string& uid : uids) {
                    if (model.GetItem(uid).GetStatus() == ITranscoderDataItemInfo::STATUS_ANALYZING)
                        return false;
                }
                return true;
            },
            kPatienceMs));
        QCoreApplication::processEvents();
        return model.GetItemUids();
    }

    QAbstractItemView& List() { return *NamedChild<QAbstractItemView>(&window, "files"); }

    std::vector<TranscoderDataItemRowWidget*> Rows()
    {
        std::vector<TranscoderDataItemRowWidget*> rows;
        for (int row = 0; row < List().model()->rowCount(); ++row) {
            auto* widget = qobject_cast<TranscoderDataItemRowWidget*>(List().indexWidget(List().model()->index(row, 0)));
            if (widget)
                rows.push_back(widget);
        }
        return rows;
    }

    NewUserSettings settings;
    Ordane::Testing::AlertWatcher alerts;
    MainForm window;
    OnScreen screen;
    Ordane::Testing::MediatorUnderTest mediator{window};
};

// Where a row's columns start, in the row's coordinates.
std::vector<int> ColumnStarts(const TranscoderDataItemRowWidget& row)
{
    std::vector<int> starts;
    for (const char* part : {"filename", "videoStreamComboBox", "audioStreamComboBox", "outputFileSize", "output"}) {
        const QWidget* widget = NamedChild<QWidget>(&row, part);
        // A part that the row's kind hides has no place to compare.
        starts.push_back(widget->isVisibleTo(&row) ? widget->mapTo(&row, QPoint(0, 0)).x() : -1);
        starts.push_back(widget->isVisibleTo(&row) ? widget->width() : -1);
    }
    return starts;
}

// The list takes a file once: each row of the same media is a copy of its own.
std::string CopyOf(const std::string& fixture)
{
    static int copies = 0;
    const QString path = Utf8ToQString(Ordane::Testing::TemporaryDirectory()) + QStringLiteral("/copy %1 ").arg(++copies) +
                         QFileInfo(Utf8ToQString(fixture)).fileName();
    EXPECT_TRUE(QFile::copy(Utf8ToQString(fixture), path));
    return Ordane::Gui::QStringToUtf8(path);
}

std::string BrokenMovie()
{
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/no movie.mp4";
    QFile file(Utf8ToQString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\0\0\0\x18" "ftypisom\0\0\2\0isommp41", 24) + QByteArray(4096, '\0'));
    return path;
}

} // namespace

// On the 1920x1080 test screen, and again on a laptop's 1366x768 one in a process of its own (the offscreen platform
// cannot make a second screen its primary; see the CMake file). The bound of nine tenths shows only where the row's
// measure would exceed it: on the laptop's screen.
TEST(FirstMeetingWindowTest, WithoutAStoredGeometryTheWindowFitsTheScreenAndTheRowsShowWhole)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    FirstWindow first(screen);
    first.Show();
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(first.window.frameGeometry())) << first.window.frameGeometry().width();
    EXPECT_LE(first.window.width(), available.width() * 9 / 10);
    EXPECT_LE(first.window.height(), available.height() * 9 / 10);
    // Centred, to the rounding of odd sizes.
    EXPECT_LE((first.window.geometry().center() - available.center()).manhattanLength(), 4);
    EXPECT_TRUE(NamedChild<QWidget>(&first.window, "playerContainer")->isVisible());
    first.Add({MediaFixture("h264_aac.mp4")});
    // The whole row: no horizontal scroll bar, every part of the output column inside the list.
    EXPECT_FALSE(first.List().horizontalScrollBar()->isVisible());
    const std::vector<TranscoderDataItemRowWidget*> rows = first.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(rows[0]->width(), rows[0]->sizeHint().width());
    for (const char* part : {"output", "outputFileSize"}) {
        const QWidget* widget = NamedChild<QWidget>(rows[0], part);
        const QRect shown(widget->mapTo(first.List().viewport(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(first.List().viewport()->rect().contains(shown)) << part;
    }
}

// The first hint points at the add buttons from below the list's header: the header's captions stay readable (on
// the laptop's screen too).
TEST(FirstMeetingWindowTest, TheFirstHintCoversNoHeaderText)
{
    FirstWindow first(QGuiApplication::primaryScreen(), true);
    first.Show();
    const QWidget* bubble = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto* hint : first.window.findChildren<Ordane::Gui::WalkthroughHint*>()) {
                if (hint->isVisible())
                    bubble = hint;
            }
            return bubble != nullptr;
        },
        kPatienceMs));
    const auto* header = NamedChild<QWidget>(&first.window, "filesHeader");
    const QRect headerRect(header->mapTo(&first.window, QPoint(0, 0)), header->size());
    // Placed once its frame has followed the buttons: below the header, close to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bubble->geometry().top() > headerRect.bottom(); }, kPatienceMs))
        << bubble->geometry().top() << " over the header's bottom " << headerRect.bottom();
    EXPECT_LE(bubble->geometry().top(), headerRect.bottom() + 10);
    for (const char* caption : {"inputLabel", "outputLabel"}) {
        const auto* label = NamedChild<QLabel>(header, caption);
        EXPECT_FALSE(bubble->geometry().intersects(QRect(label->mapTo(&first.window, QPoint(0, 0)), label->size())))
            << caption;
    }
}

TEST(FirstMeetingWindowTest, AStoredGeometryStillWins)
{
    const QRect stored(120, 90, 1100, 700);
    {
        FirstWindow first(QGuiApplication::primaryScreen());
        first.window.setGeometry(stored);
        first.Show();
        first.window.SaveGeometry();
    }
    Ordane::Testing::AlertWatcher alerts;
    MainForm window;
    Ordane::Testing::MediatorUnderTest mediator{window};
    EXPECT_EQ(window.geometry(), stored);
}

// A theme switch lays the rows out again: every row's columns at the same x, the combos elided.
TEST(FirstMeetingWindowTest, AThemeSwitchKeepsTheRowsAligned)
{
    const DefaultTheme restore;
    ApplyTheme(LookAndFeelManager::themeLight);
    FirstWindow first(QGuiApplication::primaryScreen());
    first.Show();
    std::vector<std::string> files = {MediaFixture("h264_aac.mp4"), MediaFixture("sine.mp3"),
                                      MediaFixture("multitrack.mkv"), BrokenMovie()};
    first.Add(files);
    for (const std::string& theme : {LookAndFeelManager::themeDark, LookAndFeelManager::themeLight}) {
        SCOPED_TRACE(theme);
        // As the user switches: Settings > Theme.
        QAction* entry = nullptr;
        for (QAction* action : NamedChild<QMenu>(&first.window, "menuTheme")->actions()) {
            if (action->text() == Utf8ToQString(theme))
                entry = action;
        }
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        ASSERT_EQ(LookAndFeel().GetCurrentTheme(), theme);
        QCoreApplication::processEvents();
        // A row made now, in the new theme, is made as well.
        files.push_back(CopyOf(MediaFixture("h264_aac.mp4")));
        first.Add({files.back()});
        const std::vector<TranscoderDataItemRowWidget*> rows = first.Rows();
        ASSERT_EQ(rows.size(), files.size());
        const std::vector<int> expected = ColumnStarts(*rows.front());
        // The rows made before the switch and the one made after it.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            SCOPED_TRACE(row);
            const std::vector<int> starts = ColumnStarts(*rows[row]);
            ASSERT_EQ(starts.size(), expected.size());
            for (std::size_t at = 0; at < starts.size(); ++at) {
                if (starts[at] >= 0 && expected[at] >= 0) {
                    EXPECT_EQ(starts[at], expected[at]) << "value " << at;
                }
            }
            for (const char* combo : {"videoStreamComboBox", "audioStreamComboBox"})
                EXPECT_TRUE(NamedChild<Ordane::Gui::AdvancedComboBox>(rows[row], combo)->elideItemText()) << combo;
        }
    }
}

// The row's "Cannot Open" link is whole in every language, and the row that cannot be converted shows its size on
// disk and no output size to click.
TEST(FirstMeetingWindowTest, ARowThatCannotBeConvertedIsWholeInEveryLanguage)
{
    struct English {
        ~English() { LookAndFeel().SetLocale(LookAndFeelManager::English); }
    } restore;
    FirstWindow first(QGuiApplication::primaryScreen());
    first.Show();
    const std::string broken = BrokenMovie();
    first.Add({broken});
    const std::vector<TranscoderDataItemRowWidget*> rows = first.Rows();
    ASSERT_EQ(rows.size(), 1u);
    const auto* size = NamedChild<QLabel>(rows[0], "size");
    EXPECT_FALSE(size->text().isEmpty());
    EXPECT_TRUE(size->text().contains(QStringLiteral("4"))) << size->text().toStdString();
    const auto* output = NamedChild<Ordane::Gui::ExtendedLabel>(rows[0], "outputFileSize");
    EXPECT_TRUE(Ordane::Gui::WithoutLeftToRightMarks(output->text()).isEmpty()) << output->text().toStdString();
    EXPECT_FALSE(output->property(Ordane::Gui::ExtendedLabel::CLICKABLE.c_str()).toBool());

    for (const std::string& locale : LookAndFeel().GetLocales()) {
        SCOPED_TRACE(locale);
        LookAndFeel().SetLocale(locale);
        QCoreApplication::processEvents();
        const QString whole = QCoreApplication::translate("TranscoderDataItemRowWidget", "Cannot Open",
                                                          "Status of the input file in the main table.");
        const auto* link = NamedChild<QLabel>(first.Rows().front(), "clickableStatus");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ordane::Gui::WithoutLeftToRightMarks(link->text()) == whole; },
                                    kPatienceMs))
            << link->text().toStdString() << " instead of " << whole.toStdString();
    }
}
