/*
 * Drives the main window over a real Transcoder and checks what a user or a listener sees: enabled
 * controls, labels, modal questions, stored settings and emitted signals. The fixture puts a fake
 * analyser below the model and calls the window's slots by name from above. Engine reports reach
 * the window through the event loop, so a test adds rows or plays a run, turns the loop until the
 * signal arrives, and then looks. Handlers for modal boxes are set up before the call that opens
 * the box. The settings store is shared by the whole process, so the fixture puts the values it
 * touches back.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::AlertBox;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::NamedChild;

namespace {

// The store is reached through the one Application object of the process, so a value written by
// one test is seen by the next unless it is put back. The cast is unchecked and relies on the test
// main having made an Ordane::Gui::Application.
Ordane::Gui::ISettingsManager& Store()
{
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

// The window, recording the hint states it enters.
class StateRecordingWindow : public MainForm {
public:
    // Paths in the order they were entered, starting with the one from Initialize. A test clears
    // the list just before the step it checks, so that an exact comparison also catches an extra
    // state.
    std::vector<QString> states;

private:
    void EnterWalkthroughState(const QString& path) override
    {
        // The path is noted before the base class acts on it, so a state entered from within that
        // call would come after it in the list.
        states.push_back(path);
        MainForm::EnterWalkthroughState(path);
    }
};

// Puts the window's settings back as they were.
class StoredSettings {
public:
    // Reads the values when the fixture is built, before the window exists, so that nothing the
    // window writes can be taken for the old value.
    StoredSettings()
        : m_confirm(Store().GetBool(Settings::confirmTrancodingCancel, Settings::confirmTrancodingCancelDefault)),
          m_shown(Store().GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault)),
          m_float(Store().GetBool(Settings::appPlayerWindowFloat, Settings::appPlayerWindowFloatDefault))
    {
        // A coordinate that was never stored is read as -1, and the destructor then writes that -1
        // back. The test of the player state has a row showing that four times -1 does not make
        // the player float.
        for (const std::string* key : m_keys)
            m_rect.push_back(Store().GetInt(*key, -1));
    }
    // Runs after the window is gone, because the fixture declares this object first. Values
    // written while the window is being destroyed are therefore overwritten too.
    ~StoredSettings()
    {
        Store().SetBool(Settings::confirmTrancodingCancel, m_confirm);
        Store().SetBool(Settings::appPlayerWindowShown, m_shown);
        Store().SetBool(Settings::appPlayerWindowFloat, m_float);
        for (std::size_t i = 0; i < m_rect.size(); ++i)
            Store().SetInt(*m_keys[i], m_rect[i]);
    }
    // Writes x, y, width and height under the four keys in the order of m_keys. It changes the
    // store alone; the window picks the values up when RestorePlayerState is called.
    void SetFloatingRect(const QRect& rect)
    {
        const int values[] = {rect.x(), rect.y(), rect.width(), rect.height()};
        for (std::size_t i = 0; i < 4; ++i)
            Store().SetInt(*m_keys[i], values[i]);
    }

private:
    // The order is x, y, width, height, and both m_rect and SetFloatingRect depend on it by index.
    const std::string* const m_keys[4] = {&Settings::playerWindowX, &Settings::playerWindowY,
                                          &Settings::playerWindowWidth, &Settings::playerWindowHeight};
    const bool m_confirm;
    const bool m_shown;
    const bool m_float;
    std::vector<int> m_rect;
};

// The window over a real transcoder whose model answers analysis from the script at once (or never, when asked).
// The window holds the transcoder's last reference, as in the program, so that its destructor's order is kept.
class ListControlsTest : public ::testing::Test {
protected:
    // With answerAnalysis false the fake gets an empty Answerer, so items stay in analysis. The
    // flag has to come through the constructor because the analyser must be in the model before
    // the first item is added.
    explicit ListControlsTest(bool answerAnalysis = true)
        : analyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(
              answerAnalysis ? Ordane::Testing::FakeMediaAnalyser::Answerer(&Ordane::Testing::ScriptedAnswer)
                             : Ordane::Testing::FakeMediaAnalyser::Answerer())),
          window(std::make_unique<StateRecordingWindow>())
    {
        // The local pointer is moved into Initialize below, which leaves the window as the owner.
        // The fixture keeps just a weak pointer, since a strong one would outlive the window and
        // change the order of destruction.
        auto owned = boost::make_shared<Transcoder>(engineSettings, Transcoder::PreviewParams{});
        transcoder = owned;
        // The analyser, the preset and the output folder are set before Initialize, because the
        // window applies the model's status there and then.
        Model().SetAnalyser(analyser);
        Model().UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
        Model().SetDestinationDirectoryPath("/out");
        // A fixed size keeps geometry tests repeatable, such as the one that needs more rows than
        // fit in the view.
        window->resize(1200, 800);
        window->Initialize(std::move(owned), Ordane::Frontdoor::PresetStorage::Create());
        // The list model is a child of the window, so this pointer must not be used once the
        // window is reset.
        list = window->findChild<MediaFileListModel*>();
    }

    // The reference stays valid while the window holds the transcoder. After window.reset() the
    // weak pointer locks to null, so this must not be called then.
    TranscoderModel& Model() { return transcoder.lock()->GetModel(); }

    template <class Child>
    Child* Named(const char* name) const
    {
        return NamedChild<Child>(window.get(), name);
    }

    // Adds the items through the list and lets their rows arrive.
    std::vector<std::string> Add(int count)
    {
        // Names start at clip0 on each call, so two calls add the same paths again. The list must
        // take such duplicates as rows of their own, or the wait below would not end.
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back("/m/clip" + std::to_string(i) + ".mkv");
        const int before = list->rowCount();
        list->AddListItems(paths, nullptr);
        // The rows come from a later event. Each pass sleeps until there is something to handle,
        // so rows that never come show up as a hang and not as a failed check.
        while (list->rowCount() < before + count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass handles what the insertion itself posted, so that a test starts from a
        // settled window.
        QCoreApplication::processEvents();
        std::vector<std::string> uids;
        // New rows are taken to stand at the end. With 2 rows before and 3 added, the uids come
        // from rows 2, 3 and 4.
        for (int row = before; row < list->rowCount(); ++row)
            uids.push_back(list->GetUidByIndex(static_cast<std::size_t>(row)));
        return uids;
    }

    // Calls a slot by its name, which works for slots that are not public. The types named in
    // Q_ARG must match the slot's signature, or the call is not made and the assertion reports the
    // slot.
    void Invoke(const char* slot, QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument())
    {
        // The direct connection runs the slot before this returns, so effects can be checked on
        // the next line. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), slot, Qt::DirectConnection, a, b)) << slot;
    }

    // Hands the window a status word directly, so combinations can be tested without bringing the
    // model into each state.
    void Status(uint status) { Invoke("OnTranscoderModelStatusChanged", Q_ARG(uint, status)); }

    void Progress(int percent, long long elapsed, long long remaining)
    {
        Ordane::Progress progress;
        progress.percent = percent;
        progress.elapsed = elapsed;
        progress.remaining = remaining;
        Invoke("OnTotalProgressChanged", Q_ARG(Ordane::Progress, progress));
    }

    // Must stay the first member: members are built in order and destroyed in reverse, so the
    // settings are read before the window exists and restored after it has gone.
    StoredSettings stored;
    // Declared before the window because the transcoder is built on it and lives until the window
    // is destroyed.
    Ordane::Testing::MemorySettingsManager engineSettings;
    std::shared_ptr<Ordane::Testing::FakeMediaAnalyser> analyser;
    // A pointer and not a plain member, so that a test can destroy the window early and look at
    // what remains.
    std::unique_ptr<StateRecordingWindow> window;
    // Lets a test see whether the transcoder is gone without keeping it alive.
    boost::weak_ptr<Transcoder> transcoder;
    MediaFileListModel* list = nullptr;
};

TEST_F(ListControlsTest, TheStatusWordSetsPagesEnablingBlockAndHintState)
{
    // The words combine 0x01 for items, 0x04 for good media and 0x10 for a running conversion. For
    // example 0x15 has all three, while 0x11 has items and a run but no good media. The hint state
    // depends on the first two bits, so 0x05 and 0x15 give the same one.
    const struct {
        uint status;
        const char* state;
    } cases[] = {
        {0x00, "model/noGoodMedia"},    {0x01, "model/hasUnknownMedia"}, {0x05, "model/hasGoodMedia"},
        {0x11, "model/hasUnknownMedia"}, {0x15, "model/hasGoodMedia"},
    };
    // Actions that change the list or its selection, which must be off for as long as a conversion
    // runs.
    const char* const idleOnly[] = {"actionAdd_Audio", "actionAdd_Video",  "actionAdd_DVD",   "actionAdd_Folder",
                                    "actionDuplicate", "actionRemove",     "actionRemove_All", "actionSelect_All",
                                    "actionCheck_All", "actionUncheck_All"};
    const char* const idleWidgets[] = {"startPage", "addAudio", "addVideo", "addDVD", "filesHeader",
                                       "playerPlaybackControlPanel"};
    auto* header = Named<FileListHeader>("filesHeader");
    auto* selectAll = NamedChild<QCheckBox>(header, "allSelectCheckBox");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status 0x" << std::hex << c.status);
        // The expectations are worked out from the bits and not listed per row, so a new row needs
        // just its word and its state.
        const bool items = c.status & 0x01;
        const bool good = c.status & 0x04;
        const bool converting = c.status & 0x10;
        // A new spy per case starts from zero, so the count of one below belongs to this status
        // alone.
        QSignalSpy block(window.get(), &MainForm::BlockInterfaceSignal);
        window->states.clear();
        Status(c.status);

        EXPECT_EQ(Named<QStackedWidget>("filePanel")->currentWidget(),
                  Named<QWidget>(items ? "nonemptyPage" : "emptyPage"));
        EXPECT_EQ(Named<QStackedWidget>("bottomPanel")->currentWidget(),
                  Named<QWidget>(converting ? "stopPage" : "startPage"));
        // Start needs good media and no run: it is on for 0x05, but off for 0x01, which has items
        // without good media, and for 0x15, which is already converting.
        EXPECT_EQ(Named<QPushButton>("start")->isEnabled(), good && !converting);
        EXPECT_EQ(Named<QAction>("actionConvert")->isEnabled(), good && !converting);
        // isEnabledTo takes in the parents up to the window but not the window's own state, so a
        // button on a disabled page counts as disabled.
        EXPECT_EQ(Named<QPushButton>("stop")->isEnabledTo(window.get()), converting);
        EXPECT_EQ(Named<QAction>("actionStop")->isEnabled(), converting);
        for (const char* name : idleOnly) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Named<QAction>(name)->isEnabled(), !converting);
        }
        for (const char* name : idleWidgets) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Named<QWidget>(name)->isEnabledTo(window.get()), !converting);
        }
        // The viewport is checked and not the view, since it is the widget that receives the mouse
        // and holds the row editors.
        EXPECT_EQ(Named<QListView>("files")->viewport()->isEnabledTo(window.get()), !converting);
        EXPECT_EQ(list->itemsEnabled, !converting);
        // Asked relative to the header, because the header itself is disabled during a run. For
        // 0x11 the header is off, yet the box counts as enabled within it.
        EXPECT_EQ(selectAll->isEnabledTo(header), items);
        // One status word must give exactly one block signal, with the converting flag as its
        // argument, even when the flag is the same as for the case before.
        ASSERT_EQ(block.count(), 1);
        EXPECT_EQ(block.at(0).at(0).toBool(), converting);
        EXPECT_EQ(window->states, std::vector<QString>{c.state});
    }
}

TEST_F(ListControlsTest, InitializeAppliesTheEnginesStatusAndANewOutputFolderAppliesItAgain)
{
    // Initialize saw an empty list.
    EXPECT_EQ(window->states, std::vector<QString>{"model/noGoodMedia"});
    // The script answers the analysis at once, so both items are good media by the time the states
    // are cleared.
    Add(2);
    window->states.clear();
    // The folder name has a letter outside ASCII, which checks that the path reaches the model as
    // UTF-8. The flag goes along with it and must arrive as "same as source".
    window->OnDestinationDirectoryChanged(QStringLiteral("/elsewhere/ü"), true);
    EXPECT_EQ(Model().GetDestinationDirectoryPath(), "/elsewhere/ü");
    EXPECT_TRUE(Model().IsDestinationTheSameAsSource());
    EXPECT_EQ(window->states, std::vector<QString>{"model/hasGoodMedia"});
    EXPECT_EQ(Named<QStackedWidget>("filePanel")->currentWidget(), Named<QWidget>("nonemptyPage"));
}

TEST_F(ListControlsTest, StartAsksOnlyWhenNothingIsChecked)
{
    // The rows run in order on one list. Cancel leaves all unchecked and starts nothing; Continue
    // checks all and starts; with all checked already there is no question, so the Cancel given
    // there is never used.
    const struct {
        const char* name;
        bool checked;
        QMessageBox::StandardButton answer;
        bool asked;
        int starts;
        Qt::CheckState after;
    } cases[] = {
        {"nothing checked, Cancel", false, QMessageBox::Cancel, true, 0, Qt::Unchecked},
        {"nothing checked, Continue", false, QMessageBox::Ok, true, 1, Qt::Checked},
        {"all checked", true, QMessageBox::Cancel, false, 1, Qt::Checked},
    };
    Add(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->SelectAllItems(c.checked);
        QCoreApplication::processEvents();
        // Puts known values on the display, 40% and 00:01:10, so that a reset to zero can be told
        // from labels that were never touched.
        Progress(40, 70, 20);
        window->states.clear();
        QSignalSpy starts(window.get(), &MainForm::ConvertStartClicked);
        bool asked = false;
        // Set up before the slot is called, because the box opens inside that call and has to be
        // answered for the test to go on.
        AnswerModal<AlertBox>(
            [&](AlertBox* box) {
                asked = true;
                // Compared with the title of a new Information box, so the test does not depend on
                // what that title says.
                EXPECT_TRUE(box->windowTitle() ==
                            AlertBox(AlertBox::Information, QString(), QString()).windowTitle());
                EXPECT_TRUE(box->text().startsWith("No files selected. Click <b>Continue</b>"));
                ASSERT_TRUE(box->button(QMessageBox::Ok));
                EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QStringLiteral("Continue"));
                box->button(c.answer)->click();
            },
            true);
        window->OnConvertStartClicked();
        QCoreApplication::processEvents();

        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(starts.count(), c.starts);
        EXPECT_EQ(list->GetSelectionStatus(), c.after);
        // After Cancel nothing may have changed: no hint state is entered and the progress of the
        // earlier run stays at 40%.
        if (c.starts == 0) {
            EXPECT_TRUE(window->states.empty());
            EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("40%"));
            continue;
        }
        EXPECT_EQ(window->states, std::vector<QString>{"startConversionHint/finished"});
        EXPECT_EQ(Named<QProgressBar>("progressBar")->value(), 0);
        EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("0%"));
        EXPECT_EQ(Named<QLabel>("elapsedTimeLabel")->text(), QStringLiteral("00:00:00"));
        // The remaining time is not known at the start, so its value and its caption are hidden
        // instead of showing zero.
        EXPECT_TRUE(Named<QLabel>("remainingTimeLabel")->isHidden());
        EXPECT_TRUE(Named<QLabel>("remainingTimeTextLabel")->isHidden());
        // The window's start also runs the remaining-time clock.
        EXPECT_TRUE(Named<QTimer>("remainingTimeTimer")->isActive());
    }
}

TEST_F(ListControlsTest, StopAsksAsTheSettingSays)
{
    // The last column is the setting after the click. Only "Always Yes" turns it off, going from
    // true to false, and it stops the run as a plain Yes does. No keeps both the run and the
    // setting.
    const struct {
        const char* name;
        bool confirm;
        QMessageBox::StandardButton answer;
        bool asked;
        int stops;
        bool confirmAfter;
    } cases[] = {
        {"no confirmation", false, QMessageBox::No, false, 1, false},
        {"Yes", true, QMessageBox::Yes, true, 1, true},
        {"Always Yes", true, QMessageBox::YesToAll, true, 1, false},
        {"No", true, QMessageBox::No, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each row, since the "Always Yes" row leaves the setting off and the next row
        // needs it on.
        Store().SetBool(Settings::confirmTrancodingCancel, c.confirm);
        QSignalSpy stops(window.get(), &MainForm::ConvertStopClicked);
        bool asked = false;
        AnswerModal<AlertBox>(
            [&](AlertBox* box) {
                asked = true;
                EXPECT_EQ(box->text(), QStringLiteral("Are you sure you want to cancel conversion?"));
                EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
                EXPECT_EQ(box->button(QMessageBox::YesToAll)->text(), QStringLiteral("&Always Yes"));
                box->button(c.answer)->click();
            },
            true);
        Invoke("OnConvertStopClicked");
        QCoreApplication::processEvents();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(stops.count(), c.stops);
        // The fallback is true, so a key that was missing from the store would fail the rows that
        // expect false.
        EXPECT_EQ(Store().GetBool(Settings::confirmTrancodingCancel, true), c.confirmAfter);
    }
    // After "&Always Yes" the next stop does not ask.
    Store().SetBool(Settings::confirmTrancodingCancel, true);
    AnswerModal<AlertBox>([](AlertBox* box) { box->button(QMessageBox::YesToAll)->click(); });
    Invoke("OnConvertStopClicked");
    // Made after the first stop, so the count of one below is the second stop's.
    QSignalSpy stops(window.get(), &MainForm::ConvertStopClicked);
    bool asked = false;
    // This handler would answer No, and a question would therefore show twice: in the flag and as
    // a missing stop signal.
    AnswerModal<AlertBox>(
        [&](AlertBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        },
        true);
    Invoke("OnConvertStopClicked");
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(stops.count(), 1);
}

class ListControlsQuitTest : public ListControlsTest {
protected:
    // Calls the window's OnQuit and gives back its answer, where true means that the window agreed
    // to close. Events are handled before returning, so that visibility can be checked right away.
    bool Quit()
    {
        bool answer = false;
        // The return value can be fetched because the call is direct; a queued call could not
        // deliver one.
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), "OnQuit", Qt::DirectConnection, Q_RETURN_ARG(bool, answer)));
        QCoreApplication::processEvents();
        return answer;
    }
};

TEST_F(ListControlsQuitTest, IdleQuitsWithoutAQuestion)
{
    // Shown first, as a window that was never visible would pass the last check without having
    // been closed.
    window->show();
    bool asked = false;
    AnswerModal<AlertBox>(
        [&](AlertBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        },
        true);
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(asked);
    EXPECT_FALSE(window->isVisible());
}

// Plays three attempts to quit during one run: No, Yes, and one more after the Yes. The first two
// ask, and the third goes through on the earlier answer.
TEST_F(ListControlsQuitTest, ConvertingAsksOnceAndNoKeepsTheWindowAndTheRun)
{
    Add(1);
    TranscoderModelRunHost host(Model());
    // Puts the model into the transcoding state without an engine doing work, which is what makes
    // OnQuit ask.
    host.BeginTranscoding();
    window->show();
    std::vector<QString> questions;
    // Sets up the answer for the next question. Texts gather in the shared vector, so its size
    // tells how many questions there have been over all attempts.
    const auto answer = [&](QMessageBox::StandardButton button) {
        AnswerModal<AlertBox>(
            [&questions, button](AlertBox* box) {
                questions.push_back(box->text());
                box->button(button)->click();
            },
            true);
    };

    answer(QMessageBox::No);
    EXPECT_FALSE(Quit());
    EXPECT_EQ(questions, std::vector<QString>{
                             "Conversion has not been completed. Are you sure you want to close the program?"});
    EXPECT_TRUE(window->isVisible());
    // The run must go on after No, so the model still has its transcoding bit set.
    EXPECT_NE(Model().GetStatus() & TranscoderModel::Transcoding, 0u);

    answer(QMessageBox::Yes);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(window->isVisible());

    // A question now would be answered with No and make Quit return false. It returns true and the
    // count stays at 2, so none was asked.
    answer(QMessageBox::No);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(questions.size(), 2u);
    // Closes the run that this test began, and the loop then delivers its end while the window
    // still exists.
    host.EndTranscoding(false, {});
    QCoreApplication::processEvents();
}

TEST_F(ListControlsTest, ProgressShowsPercentAndTimesFromZeroOn)
{
    // Hours do not wrap at a day: 90000 seconds are 25 hours. A negative time is shown as zero, so
    // -5 gives 00:00:00.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {90000, "25:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The same number serves as elapsed and remaining time, so both labels are held to one
        // expected text.
        Progress(37, c.seconds, c.seconds);
        EXPECT_EQ(Named<QProgressBar>("progressBar")->value(), 37);
        EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("37%"));
        EXPECT_EQ(Named<QLabel>("elapsedTimeLabel")->text(), QString::fromLatin1(c.text));
        // The remaining time waits for the clock's tick.
        Invoke("UpdateRemainingTime");
        // Below one second the remaining time is hidden and not shown as zeros. Rows with 0 and -5
        // stand at the two ends, so the labels are seen to appear and to go away again.
        const bool shown = c.seconds >= 1;
        EXPECT_EQ(Named<QLabel>("remainingTimeLabel")->isHidden(), !shown);
        EXPECT_EQ(Named<QLabel>("remainingTimeTextLabel")->isHidden(), !shown);
        if (shown) {
            EXPECT_EQ(Named<QLabel>("remainingTimeLabel")->text(), QString::fromLatin1(c.text));
        }
    }
}

TEST_F(ListControlsTest, TheRunsEndStopsTheClockClearsTheSelectionAndIsPassedOn)
{
    const auto uids = Add(3);
    Named<QListView>("files")->selectAll();
    // Started by hand, since no start was clicked here; otherwise the check that the clock is
    // stopped would prove nothing.
    Named<QTimer>("remainingTimeTimer")->start();
    QSignalSpy completed(window.get(), &MainForm::AllTranscodingCompleted);
    {
        // The run is over before the loop turns, so the window learns of the end from a posted
        // report and not from a call made inside this block.
        TranscoderModelRunHost host(Model());
        host.BeginTranscoding();
        host.EndTranscoding(true, {"/out/a.mp4"});
    }
    while (completed.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The wait ends at the first signal. The exact count also catches an end that is passed on
    // twice.
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(Named<QTimer>("remainingTimeTimer")->isActive());
    EXPECT_FALSE(Named<QListView>("files")->selectionModel()->hasSelection());
}

// Counts the turns of the event loop: it posts itself a new event whenever it gets one.
class TurnCounter : public QObject {
public:
    TurnCounter() { Post(); }
    ~TurnCounter() override { m_running = false; }
    // Counts its own event and leaves other types to QObject. An event posted during delivery
    // waits for the next pass of the loop, so the count goes up once per pass and not endlessly
    // within one.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++turns;
        // Called before the next event is posted, so a callback that calls Stop ends the counting
        // at once.
        if (onTurn)
            onTurn(turns);
        if (m_running)
            Post();
        return true;
    }
    // Without this the counter would keep posting, and a loop that waits for more events would
    // never sleep.
    void Stop() { m_running = false; }

    int turns = 0;
    std::function<void(int)> onTurn;

private:
    // The event queue takes ownership of the event, so it must be made with new and not deleted
    // here.
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool m_running = true;
};

// The turn count at each widget put into the list's viewport: the row editors.
class EditorWatcher : public QObject {
public:
    // The counter is kept by reference and must outlive the watcher. Both tests objects are
    // locals, with the counter declared first.
    EditorWatcher(QWidget& viewport, const TurnCounter& counter) : m_counter(counter)
    {
        viewport.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Children that are not widgets are skipped, so helper objects added to the viewport do
        // not count as editors.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            turnsAtEditors.push_back(m_counter.turns);
        // False lets the event go on to the viewport, so watching does not change what the view
        // does.
        return false;
    }
    std::vector<int> turnsAtEditors;

private:
    const TurnCounter& m_counter;
};

// Up to 11 rows the editors open in the same turn as the insertion. From 12 rows on the loop turns
// before each editor, so that the window stays responsive while many rows are filled.
TEST_F(ListControlsTest, ManyRowsAtOnceLetTheEventLoopRunBeforeEachEditor)
{
    const struct {
        int rows;
        bool loopRuns;
    } cases[] = {{11, false}, {12, true}};
    auto* view = Named<QListView>("files");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Each case begins with an empty list, since rows left by the one before would already
        // have their editors.
        list->RemoveAllFiles();
        QCoreApplication::processEvents();
        TurnCounter counter;
        int turnsAtInsertion = -1;
        // Notes the turn just before the rows go in, which is the base that the editors' turns are
        // compared with.
        const auto connection = QObject::connect(list, &QAbstractItemModel::rowsAboutToBeInserted,
                                                 [&] { turnsAtInsertion = counter.turns; });
        EditorWatcher watcher(*view->viewport(), counter);
        Add(c.rows);
        // The lambda refers to locals of this pass, so the connection must end before they do.
        QObject::disconnect(connection);
        counter.Stop();

        ASSERT_EQ(watcher.turnsAtEditors.size(), static_cast<std::size_t>(c.rows));
        // For 12 rows, insertion in turn 5 would allow editors in turns 6, 7, 8 and so on, each
        // later than the last. For 11 rows all of them must be in turn 5.
        int previous = turnsAtInsertion;
        for (int turn : watcher.turnsAtEditors) {
            if (c.loopRuns)
                EXPECT_GT(turn, previous);
            else
                EXPECT_EQ(turn, turnsAtInsertion);
            previous = turn;
        }
        // Opening late must not mean opening incompletely: each row has its editor once Add has
        // returned.
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_TRUE(view->isPersistentEditorOpen(list->index(row, 0))) << row;
    }
}

TEST_F(ListControlsTest, RowsRemovedWhileTheEditorsOpenLeaveTheRestTheirEditors)
{
    auto* view = Named<QListView>("files");
    TurnCounter counter;
    std::vector<std::string> removed;
    // A few editors in, removals that the list's lock does not catch: a row behind (it has its editor) and one
    // ahead (it gets none).
    counter.onTurn = [&](int) {
        // Acts once, when all 12 rows are in and row 3 has its editor. At that point row 1 lies
        // behind the opening and row 8 ahead of it. The vector doubles as the flag that this has
        // been done.
        if (!removed.empty() || list->rowCount() < 12 || !view->isPersistentEditorOpen(list->index(3, 0)))
            return;
        // Uids are taken before anything is removed, because a row number means another item
        // afterwards.
        removed = {list->GetUidByIndex(std::size_t(8)), list->GetUidByIndex(std::size_t(1))};
        list->Unlock();
        // The higher row goes first. The other way round, the item at row 8 would have moved up to
        // row 7.
        list->RemoveItem(std::size_t(8));
        list->RemoveItem(std::size_t(1));
        list->Lock();
    };
    // Add is not used here: it waits for 12 rows, and the removals can bring the list down to 10
    // before it looks.
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back("/m/clip" + std::to_string(i) + ".mkv");
    list->AddListItems(paths, nullptr);
    while (removed.empty() || list->rowCount() != 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    counter.Stop();
    QCoreApplication::processEvents();
    for (int row = 0; row < list->rowCount(); ++row) {
        const std::string uid = list->GetUidByIndex(static_cast<std::size_t>(row));
        // The right items must be gone, not just the right number, and the 10 that remain each
        // need an open editor.
        EXPECT_TRUE(std::find(removed.begin(), removed.end(), uid) == removed.end()) << row;
        EXPECT_TRUE(view->isPersistentEditorOpen(list->index(row, 0))) << row;
    }
    // The list was unlocked at the end.
    list->RemoveItem(std::size_t(0));
    EXPECT_EQ(list->rowCount(), 9);
}

TEST_F(ListControlsTest, RemovedRowsNameTheirItems)
{
    const auto uids = Add(4);
    QSignalSpy removed(window.get(), &MainForm::WidgetModelItemRemoved);
    // Returns the uids signalled since the last call and empties the spy, so each step is compared
    // on its own.
    const auto names = [&removed] {
        std::vector<std::string> uids;
        for (const QList<QVariant>& arguments : removed)
            uids.push_back(arguments.at(0).value<std::string>());
        removed.clear();
        return uids;
    };
    list->RemoveItem(std::size_t(1));
    EXPECT_EQ(names(), std::vector<std::string>{uids[1]});
    // After row 1 has gone the rows hold items 0, 2 and 3, so row 2 now means the fourth item,
    // uids[3].
    list->RemoveItem(std::size_t(2));
    EXPECT_EQ(names(), std::vector<std::string>{uids[3]});
    // Removing everything still names each item, in row order, and not just one signal for the
    // whole list.
    list->RemoveAllFiles();
    EXPECT_EQ(names(), (std::vector<std::string>{uids[0], uids[2]}));
    // The header's check state is refreshed later through the timer, while the join box is
    // disabled at once, as there is nothing left to join.
    EXPECT_TRUE(Named<QTimer>("selectionTimer")->isActive());
    EXPECT_FALSE(Named<QCheckBox>("joinCheckBox")->isEnabled());
}

TEST_F(ListControlsTest, ChangedRowsNameTheirItemsAndTheJoinedRowNone)
{
    const auto uids = Add(2);
    Named<QCheckBox>("joinCheckBox")->setChecked(true);
    list->SetJoinModeEnabled(true);
    QCoreApplication::processEvents();
    // Two files and the joined row make three.
    ASSERT_EQ(list->rowCount(), 3);
    QSignalSpy changed(window.get(), &MainForm::WidgetModelItemChanged);
    // The range covers all three rows, but the joined row stands for no item, so two signals are
    // expected and not three.
    Invoke("OnDataChanged", Q_ARG(QModelIndex, list->index(0, 0)), Q_ARG(QModelIndex, list->index(2, 0)));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<std::string>(), uids[0]);
    EXPECT_EQ(changed.at(1).at(0).value<std::string>(), uids[1]);
}

// Counts the queued calls the window gets.
class QueuedCallCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt delivers a queued slot call to its receiver as a MetaCall event, so counting these on
        // the window counts its queued calls.
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
    int calls = 0;
};

TEST_F(ListControlsTest, FilesDroppedInOneTurnMakeOneBatch)
{
    const QString folder = QString::fromStdString(Ordane::Testing::TemporaryDirectory()) + "/dropped";
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<std::string> paths;
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv", "d.mkv"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths.push_back((folder + "/" + name).toStdString());
    }
    // Filters the window's events from before the first drop, so a call queued by any of the three
    // would be seen.
    QueuedCallCounter counter;
    window->installEventFilter(&counter);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(window->HandleFileDrop(paths[i]));
    // Nothing is added during the drop itself. The first drop queues a call and the others join
    // its batch, which is why one call arrives after the loop has turned.
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(list->rowCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 1);
    while (list->rowCount() < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::vector<std::string> listed;
    for (std::size_t row = 0; row < 3; ++row)
        listed.push_back(list->GetItem(row).GetSourcePath());
    // The batch keeps the order of the drops.
    EXPECT_EQ(listed, std::vector<std::string>(paths.begin(), paths.begin() + 3));
    // The next drop is a new batch.
    EXPECT_TRUE(window->HandleFileDrop(paths[3]));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(window->HandleFileDrag("file:///m/e.mkv"));
}

TEST_F(ListControlsTest, ExportWidgetsComeFirstInTheShareRowThenAStretch)
{
    // The labels are made without a parent. Installing them puts them below the window, as the
    // last checks show, and so the window deletes them.
    auto* first = new QLabel("first");
    auto* second = new QLabel("second");
    window->InstallExportWidgets({first, second});
    auto* layout = Named<QHBoxLayout>("ShareLayout");
    EXPECT_EQ(layout->itemAt(0)->widget(), first);
    EXPECT_EQ(layout->itemAt(1)->widget(), second);
    // The spacer follows the last widget at index 2 and takes the free space, which keeps the
    // widgets together at the start of the row.
    ASSERT_TRUE(layout->itemAt(2)->spacerItem());
    EXPECT_EQ(layout->stretch(2), 10);
    EXPECT_TRUE(window->isAncestorOf(first));
    EXPECT_TRUE(window->isAncestorOf(second));
}

TEST_F(ListControlsTest, TheErrorBoxShowsTheMessageAlone)
{
    std::vector<QString> texts;
    AnswerModal<AlertBox>([&](AlertBox* box) {
        texts.push_back(box->text());
        // The caption passed in is not shown: the title is that of any new Error box.
        EXPECT_EQ(box->windowTitle(), AlertBox(AlertBox::Error, QString(), QString()).windowTitle());
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        EXPECT_TRUE(box->isModal());
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_EQ(box->parentWidget(), window.get());
        box->button(QMessageBox::Ok)->click();
    });
    window->ShowErrorBox("The caption", "The DVD could not be added.");
    // An exact comparison with one entry, so a second box would fail the test as well.
    EXPECT_EQ(texts, std::vector<QString>{"The DVD could not be added."});
}

TEST_F(ListControlsTest, ThePlayerStateComesBackFromTheSettings)
{
    auto* dock = Named<QDockWidget>("playerContainer");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The player floats when the stored flag, the caller's argument and a usable rectangle all
    // agree. A width of 0 or a rectangle of -1 leaves it docked. A rectangle outside the screen is
    // moved in, and one that is too large is cut to the screen's free area.
    const struct {
        const char* name;
        bool shown;
        bool floating;
        bool restoreFloating;
        QRect stored;
        bool floats;
        QRect expected;
    } cases[] = {
        {"shown", true, false, true, QRect(), false, QRect()},
        {"hidden", false, false, true, QRect(), false, QRect()},
        {"floating", true, true, true, QRect(100, 100, 500, 400), true, QRect(100, 100, 500, 400)},
        {"floating, not asked to", true, true, false, QRect(100, 100, 500, 400), false, QRect()},
        {"width 0", true, true, true, QRect(100, 100, 0, 400), false, QRect()},
        {"never stored", true, true, true, QRect(-1, -1, -1, -1), false, QRect()},
        {"off every screen", true, true, true, QRect(5000, 4000, 500, 400), true,
         QRect(screen.right() + 1 - 500, screen.bottom() + 1 - 400, 500, 400)},
        {"larger than the screen", true, true, true, QRect(-50, -50, 5000, 4000), true, screen},
    };
    window->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Docked before each case, so that a player left floating by the one before does not pass
        // for a restored one.
        dock->setFloating(false);
        Store().SetBool(Settings::appPlayerWindowShown, c.shown);
        Store().SetBool(Settings::appPlayerWindowFloat, c.floating);
        // Goes through the fixture's object, which also restores these four values when the test
        // ends.
        stored.SetFloatingRect(c.stored);
        QSignalSpy show(window.get(), &MainForm::ShowPlayer);
        window->RestorePlayerState(c.restoreFloating);
        ASSERT_GE(show.count(), 1);
        EXPECT_EQ(show.at(0).at(0).toBool(), c.shown);
        EXPECT_EQ(dock->isFloating(), c.floats);
        // For the rectangle at 5000, 4000 the expected place is the bottom right corner.
        // QRect::right() is the last pixel inside, hence the + 1: with a free area of 1920 by 1080
        // at the origin, x is 1919 + 1 - 500 = 1420 and y is 1079 + 1 - 400 = 680.
        if (c.floats) {
            EXPECT_EQ(dock->geometry(), c.expected);
        }
    }
    dock->setFloating(false);
}

TEST_F(ListControlsTest, TheFloatingPlayerHasTheDefaultTitleBarAndTheDockedOneItsOwn)
{
    auto* dock = Named<QDockWidget>("playerContainer");
    window->show();
    auto* titleBar = qobject_cast<PlayerTitleBar*>(dock->titleBarWidget());
    ASSERT_TRUE(titleBar);
    dock->setFloating(true);
    // No title bar widget means that the dock uses its default one.
    EXPECT_EQ(dock->titleBarWidget(), nullptr);
    EXPECT_FALSE(dock->windowIcon().isNull());
    dock->setFloating(false);
    // The same object must come back, so the window has to keep it while the player floats instead
    // of deleting and remaking it.
    EXPECT_EQ(dock->titleBarWidget(), titleBar);
    EXPECT_TRUE(titleBar->isVisibleTo(dock));
}

class ListControlsPendingAnalysisTest : public ListControlsTest {
protected:
    // Leaves the analysis of all items open, so that scrolling meets rows that still wait for it.
    ListControlsPendingAnalysisTest() : ListControlsTest(false) {}
};

TEST_F(ListControlsPendingAnalysisTest, ScrollingRaisesTheVisibleRowsBottomUp)
{
    window->show();
    const auto uids = Add(40);
    auto* view = Named<QListView>("files");
    QScrollBar* bar = view->verticalScrollBar();
    // Without a scroll range, setting the bar would move nothing and the rest of the test would be
    // empty.
    ASSERT_GT(bar->maximum(), 0) << "the rows must not all fit";
    // The middle leaves rows hidden above and below, which the last two checks rely on: neither
    // row 0 nor row 39 may have been raised.
    bar->setValue(bar->maximum() / 2);
    const std::vector<std::string> raised = analyser->Raised();
    ASSERT_GE(raised.size(), 2u);
    // Contiguous rows from the bottom up; the topmost is raised last.
    std::vector<int> rows;
    // Uids are turned into rows, so the order can be checked as numbers: 17, 16, 15 passes, while
    // a gap or a step upwards fails.
    for (const std::string& uid : raised)
        rows.push_back(static_cast<int>(list->GetItemPosition(uid)));
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], rows[i - 1] - 1);
    const QRect visible = view->viewport()->rect();
    // Both ends of the raised range must be at least partly in view, so hidden rows are not
    // raised.
    EXPECT_TRUE(view->visualRect(list->index(rows.back(), 0)).intersects(visible)) << rows.back();
    EXPECT_TRUE(view->visualRect(list->index(rows.front(), 0)).intersects(visible)) << rows.front();
    EXPECT_GT(rows.back(), 0);
    EXPECT_LT(rows.front(), 39);
}

TEST_F(ListControlsTest, TheOutputSizePopupHangsCentredBelowItsAnchor)
{
    const auto uids = Add(1);
    window->show();
    auto* popup = window->findChild<OutputSizeSlider*>();
    ASSERT_TRUE(popup);
    QWidget* anchor = Named<QPushButton>("start");
    // An empty uid names no item, and the popup must then stay hidden.
    Invoke("OnOutputSizeSliderRequested", Q_ARG(std::string, std::string()), Q_ARG(QWidget*, anchor));
    EXPECT_FALSE(popup->isVisible());
    Invoke("OnOutputSizeSliderRequested", Q_ARG(std::string, uids[0]), Q_ARG(QWidget*, anchor));
    ASSERT_TRUE(popup->isVisible());
    const QPoint bottomCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    // The popup's top edge meets the anchor's bottom edge, with both centres in line. For an
    // anchor 100 wide and a popup 200 wide, the popup starts 50 to the left of the anchor.
    EXPECT_EQ(popup->pos(), bottomCentre - QPoint(popup->width() / 2, 0));
    popup->hide();
}

// Takes the first argument of each recorded signal, in order of emission. It suits signals that
// begin with a std::string; another type would give an empty string.
std::vector<std::string> Uids(const QSignalSpy& spy)
{
    std::vector<std::string> uids;
    for (const QList<QVariant>& arguments : spy)
        uids.push_back(arguments.at(0).value<std::string>());
    return uids;
}

TEST_F(ListControlsTest, ClicksNameTheirItemUnlessConverting)
{
    const auto uids = Add(2);
    // Each slot is paired with the signal it should raise, so both kinds of click go through the
    // same cases.
    const struct {
        const char* slot;
        void (MainForm::*signal)(const std::string&);
    } relays[] = {
        {"OnItemClicked", &MainForm::ItemClicked},
        {"OnItemDoubleClicked", &MainForm::ItemDoubleClicked},
    };
    const struct {
        const char* name;
        uint status;
        int row;
        std::vector<std::string> named;
    } cases[] = {
        {"idle", 0x05, 1, {uids[1]}},
        {"converting", 0x15, 1, {}},
        {"no row", 0x05, -1, {}},
    };
    for (const auto& relay : relays) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << relay.slot << ", " << c.name);
            // Set before the spy is made and for each case, because the converting row would
            // otherwise block the clicks of the next one.
            Status(c.status);
            QSignalSpy named(window.get(), relay.signal);
            // A negative row stands for an invalid index, as from a click below the last row, and
            // must name nothing.
            Invoke(relay.slot, Q_ARG(QModelIndex, c.row < 0 ? QModelIndex() : list->index(c.row, 0)));
            EXPECT_EQ(Uids(named), c.named);
        }
    }
}

TEST_F(ListControlsTest, TheViewsCurrentAndSelectedRowsAreNamedByUid)
{
    const auto uids = Add(3);
    auto* view = Named<QListView>("files");
    QSignalSpy current(window.get(), &MainForm::CurrentItemChanged);
    // A row past the end and -1 are still reported, but with an empty uid, so a listener learns
    // that there is no current item.
    Invoke("OnCurrentRowChanged", Q_ARG(int, 2));
    Invoke("OnCurrentRowChanged", Q_ARG(int, 7));
    Invoke("OnCurrentRowChanged", Q_ARG(int, -1));
    EXPECT_EQ(Uids(current), (std::vector<std::string>{uids[2], "", ""}));

    QSignalSpy selected(window.get(), &MainForm::SelectedItemsChanged);
    // Selected in the order 2, then 0, so that the result cannot be right merely because the rows
    // were picked in list order.
    view->selectionModel()->select(list->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_FALSE(selected.isEmpty());
    // The last signal must carry the whole selection and not just the row added by the last step.
    const auto last = selected.back().at(0).value<QList<std::string>>();
    std::vector<std::string> expected;
    // The expected order is taken from the view's own selection, as the test does not fix which
    // row comes first.
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        expected.push_back(uids[static_cast<std::size_t>(index.row())]);
    EXPECT_EQ(std::vector<std::string>(last.begin(), last.end()), expected);
    EXPECT_EQ(expected.size(), 2u);
}

TEST_F(ListControlsTest, AnEffectListRequestSelectsItsRowFirst)
{
    const auto uids = Add(3);
    auto* view = Named<QListView>("files");
    // Another row is selected beforehand, so the check for a single selected row shows that the
    // request replaces the selection instead of adding to it.
    view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy requested(window.get(), &MainForm::WidgetModelItemEffectListRequested);
    list->ShowEffectList(QPersistentModelIndex(list->index(1, 0)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Uids(requested), std::vector<std::string>{uids[1]});
    EXPECT_EQ(view->currentIndex().row(), 1);
    const QModelIndexList rows = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().row(), 1);
}

TEST_F(ListControlsTest, TheEnginesReportsArePassedOn)
{
    const auto uids = Add(2);
    QSignalSpy presets(window.get(), &MainForm::WidgetModelItemPresetChanged);
    Model().UpdateGeneralPreset(Ordane::Testing::Mp4Preset("other", 2000000));
    // The general preset reaches both items, and each one is reported separately, in list order.
    while (presets.count() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(Uids(presets), uids);

    QSignalSpy completed(window.get(), &MainForm::TranscodingTaskComplete);
    QSignalSpy ended(window.get(), &MainForm::AllTranscodingCompleted);
    {
        TranscoderModelRunHost host(Model());
        host.BeginTranscoding();
        TranscoderDataItemInfo taken;
        // An item has to be taken before its result can be reported, and the assertion guards that
        // step.
        ASSERT_TRUE(host.TakeItemForConversion(uids[0], taken));
        host.ReportItemConverted(uids[0], "/out/clip0.mp4");
        host.EndTranscoding(true, {"/out/clip0.mp4"});
    }
    // The end is the last thing reported, so the item's own report is expected to be there by
    // then. The second item was never taken and must not be named.
    while (ended.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(Uids(completed), std::vector<std::string>{uids[0]});
}

TEST_F(ListControlsTest, TheHeaderChecksAllAndShowsTheCheckStateAfterTheTimer)
{
    Add(3);
    auto* header = Named<FileListHeader>("filesHeader");
    auto* box = NamedChild<QCheckBox>(header, "allSelectCheckBox");
    // Raised on the header directly, as a click would do. The list follows at once, while the
    // header's own box waits for the timer.
    emit header->SelectionChanged(false);
    EXPECT_EQ(list->GetSelectionStatus(), Qt::Unchecked);
    EXPECT_TRUE(Named<QTimer>("selectionTimer")->isActive());
    list->SelectItem(std::size_t(1), true);
    // The timer's slot is called by hand to save the wait. One of three rows is checked, so the
    // box must be partly checked.
    Invoke("SelectionStatusTimerSlot");
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    emit header->SelectionChanged(true);
    Invoke("SelectionStatusTimerSlot");
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

TEST_F(ListControlsTest, JoinOpenFolderAndTheListsErrorsReachTheirTargets)
{
    Add(1);
    // Joining needs at least two files, so the box is off with one and comes on with the second.
    EXPECT_FALSE(Named<QCheckBox>("joinCheckBox")->isEnabled());
    Add(1);
    EXPECT_TRUE(Named<QCheckBox>("joinCheckBox")->isEnabled());
    Invoke("OnJoin", Q_ARG(bool, true));
    EXPECT_TRUE(list->GetJoinedFileIndex().isValid());
    Invoke("OnJoin", Q_ARG(bool, false));
    EXPECT_FALSE(list->GetJoinedFileIndex().isValid());

    // value(0) gives null for an empty list, so a missing action fails the assertion below.
    QAction* openFolder = Named<QToolButton>("browseDestination")->actions().value(0);
    ASSERT_TRUE(openFolder);
    for (bool enabled : {false, true}) {
        window->SetDestinationOpenEnabled(enabled);
        EXPECT_EQ(openFolder->isEnabled(), enabled);
    }

    std::vector<QString> errors;
    AnswerModal<AlertBox>([&](AlertBox* box) {
        errors.push_back(box->text());
        box->button(QMessageBox::Ok)->click();
    });
    list->NotifyDVDAddingFailed("/media/dvd");
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 1u);
}

// A run in which the item fails with the code, seen by the window only once it is over.
TEST_F(ListControlsTest, AnArmedReporterAlertsForTheWindowsCodes)
{
    // Two codes raise an alert, and only while the reporter is armed. The rows share one window,
    // so the last row starts from the state that "disarmed" left behind.
    const struct {
        const char* name;
        bool arm;
        bool disarm;
        Ordane::Proc::TranscodingErrors code;
        std::size_t alerts;
    } cases[] = {
        {"armed, decoders", true, false, Ordane::Proc::ALL_DECODERS_DISABLED, 1},
        {"armed, encoders", true, false, Ordane::Proc::ALL_ENCODERS_DISABLED, 1},
        {"armed, another code", true, false, Ordane::Proc::TRANSCODING_EXCEPTION, 0},
        {"disarmed", true, true, Ordane::Proc::ALL_ENCODERS_DISABLED, 0},
        {"never armed", false, false, Ordane::Proc::ALL_ENCODERS_DISABLED, 0},
    };
    // One item per run: a failed item stays failed.
    const auto uids = Add(static_cast<int>(std::size(cases)));
    std::size_t item = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = uids[item++];
        std::vector<QString> alerts;
        // The alert comes whenever the engine's reports reach the window.
        ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr);
        // Installed on the application, because the alert is a window of its own and its events do
        // not pass through the main window.
        qApp->installEventFilter(&answerer);
        if (c.arm)
            window->ArmErrorReporter();
        if (c.disarm)
            window->DisarmErrorReporter();
        // Made before the run, so the end cannot be missed.
        QSignalSpy ended(window.get(), &MainForm::AllTranscodingCompleted);
        {
            TranscoderModelRunHost host(Model());
            host.BeginTranscoding();
            TranscoderDataItemInfo taken;
            ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
            // The code is what varies; the other arguments are fixed filler that the test does not
            // look at again.
            host.ReportItemFailed(uid, Ordane::Proc::ProcessingError(c.code, "aac", "scripted"),
                                  ITranscoderDataItemInfo::ACCELERATION_NONE);
            host.EndTranscoding(false, {});
        }
        while (ended.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass gives an alert posted behind the end signal the chance to appear, which
        // matters most for the rows that expect none.
        QCoreApplication::processEvents();
        // The answerer records into a vector of this pass, so it is taken out before both go out
        // of scope.
        qApp->removeEventFilter(&answerer);
        EXPECT_EQ(alerts.size(), c.alerts);
    }
}

TEST_F(ListControlsTest, DestroyingTheWindowWithEngineEventsPostedIsClean)
{
    Add(1);
    // Calls the list directly and not through Add, which would wait for the rows. Here the work
    // must still be outstanding when the window goes.
    list->AddListItems({"/m/late1.mkv", "/m/late2.mkv"}, nullptr);
    window.reset();
    // The window held the engine's last reference.
    EXPECT_TRUE(transcoder.expired());
    // Turns the loop once with the window gone, so that anything still posted would be delivered
    // now.
    QCoreApplication::processEvents();
}

TEST(ListControlsCatalogueTest, EveryLocaleTranslatesTheQuestionsAndTheProgress)
{
    // These must match the source texts letter for letter, since the text and the "MainForm"
    // context together are the key for the lookup.
    const char* const texts[] = {
        "No files selected. Click <b>Continue</b> to convert all files in the list. Click <b>Cancel</b> to cancel "
        "conversion.",
        "Continue",
        "Are you sure you want to cancel conversion?",
        "&Always Yes",
        "%1%",
        "Conversion has not been completed. Are you sure you want to close the program?",
    };
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A new translator for each locale, so that no text can come from the catalogue loaded
        // before.
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts) {
            const QString translated = Ordane::Testing::ExpectTranslated(catalogue, locale, "MainForm", text);
            // The number is put in place of %1, so a translation that lost it would show no
            // percentage. With 40, "%1%" becomes "40%".
            if (QString::fromUtf8(text).contains("%1")) {
                EXPECT_TRUE(translated.contains("%1")) << text;
            }
        }
    }
}

} // namespace
