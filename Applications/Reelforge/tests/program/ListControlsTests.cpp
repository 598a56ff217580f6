/*
 * Checks what the main window does with the engine's status word, progress and end of run, and
 * which questions it asks on start, stop and quit. The question tests arm an answer for a box that
 * may open, call the window, let the event loop run and then compare signals, widgets and
 * settings. Tests that need a run begin and end it themselves through a TranscoderModelRunHost on
 * the window's model, and the window learns of it through that model. The last test needs no
 * window: it checks that the translation catalogues know the texts the window shows.
 */
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/ListControlsFixture.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::AlertBox;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::NamedChild;
using namespace Ordane::Testing::ListControls;

namespace {

// A question the window may ask is answered No; asked tells whether it came.
void AnswerNoIfAsked(bool& asked)
{
    // The flag is captured by reference, so it must outlive the armed answer. Calls where the box
    // may stay away pass true as the last argument; calls that count on a box leave it out.
    AnswerModal<AlertBox>(
        [&asked](AlertBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        },
        true);
}

TEST_F(ListControlsTest, TheStatusWordSetsPagesEnablingBlockAndHintState)
{
    // The hint state follows the good bit first, then the items bit, and ignores the converting
    // bit. So 0x15, which is 0x10 + 0x04 + 0x01, gives the same state as 0x05, and 0x11 the same
    // as 0x01.
    const struct {
        uint status;
        const char* state;
    } cases[] = {
        {0x00, "model/noGoodMedia"},    {0x01, "model/hasUnknownMedia"}, {0x05, "model/hasGoodMedia"},
        {0x11, "model/hasUnknownMedia"}, {0x15, "model/hasGoodMedia"},
    };
    // These follow the converting bit alone: even with status 0x00, an empty list, removing and
    // checking stay enabled.
    const char* const idleOnly[] = {"actionAdd_Audio", "actionAdd_Video",  "actionAdd_DVD",   "actionAdd_Folder",
                                    "actionDuplicate", "actionRemove",     "actionRemove_All", "actionSelect_All",
                                    "actionCheck_All", "actionUncheck_All"};
    const char* const idleWidgets[] = {"startPage", "addAudio", "addVideo", "addDVD", "filesHeader",
                                       "playerPlaybackControlPanel"};
    auto* header = Named<FileListHeader>("filesHeader");
    auto* selectAll = NamedChild<QCheckBox>(header, "allSelectCheckBox");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status 0x" << std::hex << c.status);
        const bool items = c.status & 0x01;
        const bool good = c.status & 0x04;
        const bool converting = c.status & 0x10;
        // A new spy for each case and the cleared states let the checks below demand exactly one
        // signal and one state per status word.
        QSignalSpy block(window.get(), &MainForm::BlockInterfaceSignal);
        window->states.clear();
        Status(c.status);

        EXPECT_EQ(Named<QStackedWidget>("filePanel")->currentWidget(),
                  Named<QWidget>(items ? "nonemptyPage" : "emptyPage"));
        EXPECT_EQ(Named<QStackedWidget>("bottomPanel")->currentWidget(),
                  Named<QWidget>(converting ? "stopPage" : "startPage"));
        EXPECT_EQ(Named<QPushButton>("start")->isEnabled(), good && !converting);
        EXPECT_EQ(Named<QAction>("actionConvert")->isEnabled(), good && !converting);
        // isEnabledTo looks at the widget and its parents below the window, so a page or panel
        // that is disabled counts, but the state of the window itself does not.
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
        // The viewport is checked rather than the view, since the rows are what must not react
        // during a run.
        EXPECT_EQ(Named<QListView>("files")->viewport()->isEnabledTo(window.get()), !converting);
        EXPECT_EQ(list->itemsEnabled, !converting);
        // Measured against the header, because the header itself is disabled during a run. With
        // 0x11 the header is off, yet the box must still be on within it.
        EXPECT_EQ(selectAll->isEnabledTo(header), items);
        // Asserted, because the next line reads the first recorded signal.
        ASSERT_EQ(block.count(), 1);
        EXPECT_EQ(block.at(0).at(0).toBool(), converting);
        EXPECT_EQ(window->states, std::vector<QString>{c.state});
    }
}

TEST_F(ListControlsTest, InitializeAppliesTheEnginesStatusAndANewOutputFolderAppliesItAgain)
{
    // Initialize saw an empty list.
    EXPECT_EQ(window->states, std::vector<QString>{"model/noGoodMedia"});
    Add(2);
    // Drops the states entered at start and while the rows came in, so that only the folder change
    // is seen.
    window->states.clear();
    // The ü shows that the path survives the way from QString to the model's narrow string. The
    // flag becomes the model's "same as source" setting.
    window->OnDestinationDirectoryChanged(QStringLiteral("/elsewhere/ü"), true);
    EXPECT_EQ(Model().GetDestinationDirectoryPath(), "/elsewhere/ü");
    EXPECT_TRUE(Model().IsDestinationTheSameAsSource());
    EXPECT_EQ(window->states, std::vector<QString>{"model/hasGoodMedia"});
    EXPECT_EQ(Named<QStackedWidget>("filePanel")->currentWidget(), Named<QWidget>("nonemptyPage"));
}

TEST_F(ListControlsTest, StartAsksOnlyWhenNothingIsChecked)
{
    // Cancel leaves the rows unchecked and starts nothing; Continue is the Ok button, which checks
    // every row and starts once. With all rows checked no box comes, so the answer in that row
    // goes unused.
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
        // The cases share the same three rows, so each one sets the check state anew.
        list->SelectAllItems(c.checked);
        QCoreApplication::processEvents();
        // Puts values other than zero on show. A start must bring them back to zero, and a
        // cancelled start must leave the 40% alone.
        Progress(40, 70, 20);
        window->states.clear();
        QSignalSpy starts(window.get(), &MainForm::ConvertStartClicked);
        bool asked = false;
        AnswerModal<AlertBox>(
            [&](AlertBox* box) {
                asked = true;
                // The title is compared with that of a box made on the spot, so the test holds no
                // copy of the title text.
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
        // After Cancel nothing may have moved: no hint state and the old percentage. The checks
        // further down are for real starts only.
        if (c.starts == 0) {
            EXPECT_TRUE(window->states.empty());
            EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("40%"));
            continue;
        }
        EXPECT_EQ(window->states, std::vector<QString>{"startConversionHint/finished"});
        EXPECT_EQ(Named<QProgressBar>("progressBar")->value(), 0);
        EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("0%"));
        EXPECT_EQ(Named<QLabel>("elapsedTimeLabel")->text(), QStringLiteral("00:00:00"));
        // isHidden is asked because this test does not show the window, and isVisible would be
        // false for every widget in it.
        EXPECT_TRUE(Named<QLabel>("remainingTimeLabel")->isHidden());
        EXPECT_TRUE(Named<QLabel>("remainingTimeTextLabel")->isHidden());
        // The window's start also runs the remaining-time clock.
        EXPECT_TRUE(Named<QTimer>("remainingTimeTimer")->isActive());
    }
}

TEST_F(ListControlsTest, StopAsksAsTheSettingSays)
{
    // Yes and Always Yes both stop the run, but Always Yes also turns the confirmation off. No
    // sends no stop signal and keeps the setting.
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
        // Set for every case, because Always Yes in one case changes the value the next one would
        // find.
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
        // The default given here is true, so a false can only be a value that was really stored.
        EXPECT_EQ(Store().GetBool(Settings::confirmTrancodingCancel, true), c.confirmAfter);
    }
    // After "&Always Yes" the next stop does not ask.
    Store().SetBool(Settings::confirmTrancodingCancel, true);
    // The first stop is answered with Always Yes, which should switch the setting to false.
    AnswerModal<AlertBox>([](AlertBox* box) { box->button(QMessageBox::YesToAll)->click(); });
    Invoke("OnConvertStopClicked");
    // Created after the first stop, so the single signal expected below belongs to the second.
    QSignalSpy stops(window.get(), &MainForm::ConvertStopClicked);
    bool asked = false;
    AnswerNoIfAsked(asked);
    Invoke("OnConvertStopClicked");
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(stops.count(), 1);
}

// Calls the window's OnQuit slot by name and hands back its answer: true when the window may
// close, false when the user chose to stay.
class ListControlsQuitTest : public ListControlsTest {
protected:
    bool Quit()
    {
        bool answer = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), "OnQuit", Qt::DirectConnection, Q_RETURN_ARG(bool, answer)));
        // The loop runs once before the answer is handed back, so callers can check the window's
        // visibility straight away.
        QCoreApplication::processEvents();
        return answer;
    }
};

TEST_F(ListControlsQuitTest, IdleQuitsWithoutAQuestion)
{
    // Shown first, so that being invisible afterwards is an effect of quitting.
    window->show();
    bool asked = false;
    AnswerNoIfAsked(asked);
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(asked);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ListControlsQuitTest, ConvertingAsksOnceAndNoKeepsTheWindowAndTheRun)
{
    Add(1);
    // The test takes the part of the engine here: the host marks the model as transcoding until
    // EndTranscoding.
    TranscoderModelRunHost host(Model());
    host.BeginTranscoding();
    window->show();
    std::vector<QString> questions;
    // The button is copied into the inner lambda, because that one runs after this call has
    // returned. The list of questions is shared, so its size counts the boxes of the whole test.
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
    // Refusing to close must leave the run going, not only the window.
    EXPECT_NE(Model().GetStatus() & TranscoderModel::Transcoding, 0u);

    answer(QMessageBox::Yes);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(window->isVisible());

    // The run is still on, yet the earlier Yes holds. If a box came now, it would be answered No,
    // Quit would give false and the count would rise to 3.
    answer(QMessageBox::No);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(questions.size(), 2u);
    // Ends the run while the window and the model are still there; the pass after it delivers what
    // the end has posted.
    host.EndTranscoding(false, {});
    QCoreApplication::processEvents();
}

// The ending signals' way out: the close answered with Yes, without the question.
TEST_F(ListControlsQuitTest, QuitWhileConvertingAsksNothingAndTheWindowStaysFreeToClose)
{
    Add(1);
    TranscoderModelRunHost host(Model());
    host.BeginTranscoding();
    window->show();
    bool asked = false;
    AnswerNoIfAsked(asked);

    // The direct way out, without a box. The later call of the slot must agree: true, and still no
    // question.
    window->Quit();
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(asked);
    host.EndTranscoding(false, {});
    QCoreApplication::processEvents();
}

TEST_F(ListControlsTest, ProgressShowsPercentAndTimesFromZeroOn)
{
    // Hours run on past a day: 90000 seconds are 25 hours, shown as 25:00:00. A negative time
    // counts as zero.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {90000, "25:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The same number serves as elapsed and remaining time, so one expected text does for both
        // labels.
        Progress(37, c.seconds, c.seconds);
        EXPECT_EQ(Named<QProgressBar>("progressBar")->value(), 37);
        EXPECT_EQ(Named<QLabel>("totalProgressLabel")->text(), QStringLiteral("37%"));
        EXPECT_EQ(Named<QLabel>("elapsedTimeLabel")->text(), QString::fromLatin1(c.text));
        // The remaining time waits for the clock's tick.
        Invoke("UpdateRemainingTime");
        // Zero and below hide the remaining time. The -5 case follows 90000, so the labels that
        // were on show must go away again.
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
    // Started by hand, because the run below begins at the model and does not pass through the
    // window's own start.
    Named<QTimer>("remainingTimeTimer")->start();
    QSignalSpy completed(window.get(), &MainForm::AllTranscodingCompleted);
    {
        // The run begins and ends without a turn of the event loop in between. The window hears of
        // it in the loop below, when the host is already gone.
        TranscoderModelRunHost host(Model());
        host.BeginTranscoding();
        host.EndTranscoding(true, {"/out/a.mp4"});
    }
    while (completed.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(Named<QTimer>("remainingTimeTimer")->isActive());
    EXPECT_FALSE(Named<QListView>("files")->selectionModel()->hasSelection());
}

TEST_F(ListControlsTest, TheErrorBoxShowsTheMessageAlone)
{
    std::vector<QString> texts;
    AnswerModal<AlertBox>([&](AlertBox* box) {
        texts.push_back(box->text());
        // Neither the title nor the text holds the caption passed below: the title equals that of
        // an error box made with empty strings.
        EXPECT_EQ(box->windowTitle(), AlertBox(AlertBox::Error, QString(), QString()).windowTitle());
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        EXPECT_TRUE(box->isModal());
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_EQ(box->parentWidget(), window.get());
        box->button(QMessageBox::Ok)->click();
    });
    // The call must not return before the box is answered, since the texts are compared right
    // after it.
    window->ShowErrorBox("The caption", "The DVD could not be added.");
    EXPECT_EQ(texts, std::vector<QString>{"The DVD could not be added."});
}

// A run in which the item fails with the code, seen by the window only once it is over.
TEST_F(ListControlsTest, AnArmedReporterAlertsForTheWindowsCodes)
{
    // An alert needs all three: the reporter armed, not disarmed again, and one of the two codes
    // for disabled decoders or encoders. The last case never arms; it comes after the disarmed
    // one, so the shared window enters it with the reporter off.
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
        // Installed on the application, the filter sees the events of every object, so it can meet
        // the box whenever it opens. It is taken off again at the end of the case.
        qApp->installEventFilter(&answerer);
        if (c.arm)
            window->ArmErrorReporter();
        if (c.disarm)
            window->DisarmErrorReporter();
        QSignalSpy ended(window.get(), &MainForm::AllTranscodingCompleted);
        {
            TranscoderModelRunHost host(Model());
            host.BeginTranscoding();
            TranscoderDataItemInfo taken;
            // The item is taken before its failure is reported, and both happen between the begin
            // and the end of the run.
            ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
            host.ReportItemFailed(uid, Ordane::Proc::ProcessingError(c.code, "aac", "scripted"),
                                  ITranscoderDataItemInfo::ACCELERATION_NONE);
            host.EndTranscoding(false, {});
        }
        while (ended.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass after the end signal, so that an alert posted behind it is still counted,
        // also where none is expected.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&answerer);
        EXPECT_EQ(alerts.size(), c.alerts);
    }
}

TEST_F(ListControlsTest, DestroyingTheWindowWithEngineEventsPostedIsClean)
{
    Add(1);
    // Nobody waits for these two rows, so what the engine has posted for them can still be in the
    // queue when the window goes.
    list->AddListItems({"/m/late1.mkv", "/m/late2.mkv"}, nullptr);
    // From here on list points to a destroyed model and Model() has nothing to lock; neither may
    // be used.
    window.reset();
    // The window held the engine's last reference.
    EXPECT_TRUE(transcoder.expired());
    // Delivers whatever is left in the queue; nothing in it may reach the destroyed window.
    QCoreApplication::processEvents();
}

TEST(ListControlsCatalogueTest, EveryLocaleTranslatesTheQuestionsAndTheProgress)
{
    // The source text is the key of a translation, so these must match the window's strings letter
    // for letter. A changed wording there needs the same change here.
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
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts) {
            const QString translated = Ordane::Testing::ExpectTranslated(catalogue, locale, "MainForm", text);
            // The placeholder must survive translation, or the number put in for it, as in 37%,
            // would not appear.
            if (QString::fromUtf8(text).contains("%1")) {
                EXPECT_TRUE(translated.contains("%1")) << text;
            }
        }
    }
}

} // namespace
