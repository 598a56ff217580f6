/*
 * Checks what the user is told when a conversion fails: the text for a given item, and whether a
 * message box appears for it. The text tests pass items straight to the reporter's static message
 * function. The alert tests script runs through the model's run host, with a reporter armed before
 * each run and an application-wide event filter that records and answers the boxes. Engine events
 * reach the GUI thread through an adapter, so a test must wait for them before it counts alerts.
 * The last test lets a real transcoder fail with its MP3 encoders disabled.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "Applications/Reelforge/List/MediaFileDataHelper.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"
#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/tests/program/CustomizedTexts.h"
#include "Applications/Reelforge/tests/program/DisabledEncoders.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using Ordane::Testing::CustomizedTexts;
using Ordane::Testing::ShippedPreset;

namespace {

typedef ITranscoderDataItemInfo Info;

const char* const kStyle = CustomizedTexts::kStyle;

const char kMail[] = "help@example.com";
const char kLame[] = "https://example.com/lame";

// Builds a failed item by hand, without a model or an engine. The defaults stand for a failure
// with no code, no codec and no acceleration, so a table row names just what matters to it.
TranscoderDataItemInfo Failed(Info::Statuses status, TranscodingErrors code = NO_ERROR_CODE,
                              const std::string& codec = "",
                              Info::TranscodingAccelerationCapabilities used = Info::ACCELERATION_NONE)
{
    TranscoderDataItemInfo item;
    item.SetUid("item");
    item.SetStatus(status);
    item.SetProcessingError(ProcessingError(code, codec, "scripted"));
    item.SetLastUsedTranscodingAccelerationCapabilities(used);
    return item;
}

// Both %1 places take the address, which is thus the link's target and its visible text; %2 takes
// the style.
const QString kSupportLink = QString("<a href='mailto:%1' style=\"%2\">%1</a>").arg(kMail, kStyle);

// Runs one table through GetErrorMessage. The two flags of a row say whether the customized mail
// address and MP3 link are set, and the text is compared in full, markup included. A null QString
// is expected where there is nothing to report, as for a converted item.
TEST(ErrorReporterTexts, FollowStatusCodeCodecAndAcceleration)
{
    // The contact sentence appears only where a mail address is set; the short form is the same
    // message without it.
    const QString generic = "Sorry, unknown conversion error occured. Contact " + kSupportLink + ", please.";
    const QString genericShort = "Sorry, unknown conversion error occured.";
    // Needs both the mp3 codec and a link. With the link missing, the same failure falls back to
    // the generic text, as the third row shows.
    const QString mp3 = QString("The necessary MP3 codec could not be found. Please follow the <a href='%1' "
                                "style=\"%2\">link</a> to download the free MP3 codec.")
                            .arg(kLame, kStyle);
    // Expected for an AC3 encoder failure on a hand-built item, which has been given no audio
    // streams; an item with an enabled stream is covered by the next test.
    const QString ac3Copy =
        "Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.";
    const QString open = "Sorry, an error has occurred while opening the file. Please try again.";
    const QString memory =
        "Conversion error. Out of memory. Try reducing the width and height for the output file.";
    const struct {
        const char* name;
        TranscoderDataItemInfo item;
        bool mail;
        bool lame;
        QString text;
    } cases[] = {
        {"10 MP3 with a link", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_ENCODERS_DISABLED, "mp3"), true, true, mp3},
        {"11 MP3 with a link", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_DECODERS_DISABLED, "mp3"), true, true, mp3},
        {"10 MP3 without a link", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_ENCODERS_DISABLED, "mp3"), true, false,
         generic},
        {"8 MP3", Failed(Info::STATUS_TRANSCODING_FAILED, ENCODER_NOT_EXISTS, "mp3"), true, true, generic},
        {"10 AC3, nothing enabled", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_ENCODERS_DISABLED, "ac3"), true, true,
         ac3Copy},
        {"10 another codec", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_ENCODERS_DISABLED, "aac"), true, true,
         generic},
        {"11 another codec, no mail", Failed(Info::STATUS_TRANSCODING_FAILED, ALL_DECODERS_DISABLED, "aac"), false,
         true, genericShort},
        {"9", Failed(Info::STATUS_TRANSCODING_FAILED, DECODER_NOT_EXISTS), true, true, generic},
        {"25 Intel software", Failed(Info::STATUS_TRANSCODING_FAILED, UNKNOWN_CONVERSION_ERROR, "", Info::ACCELERATION_IM_SW),
         true, true, generic},
        {"12 CUDA", Failed(Info::STATUS_TRANSCODING_FAILED, TRANSCODING_EXCEPTION, "", Info::ACCELERATION_CUDA), true,
         true,
         "Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your "
         "NVIDIA driver. If you continue to receive this error, please contact " +
             kSupportLink + "."},
        {"14 Intel hardware, no mail", Failed(Info::STATUS_TRANSCODING_FAILED, IPC_ERROR, "", Info::ACCELERATION_IM_HW),
         false, true,
         "Sorry, an unknown conversion error has occurred. Try disabling Intel&reg; HD Graphics acceleration."},
        {"16 Velocast", Failed(Info::STATUS_TRANSCODING_FAILED, OPERATION_ABORTED, "", Info::ACCELERATION_VELOCAST),
         true, true,
         "Conversion error. Please uncheck the \"Enable Velocast conversion\" option in Preferences and try again. If "
         "you continue to see this error, contact " +
             kSupportLink + "."},
        {"13", Failed(Info::STATUS_TRANSCODING_FAILED, OUT_OF_MEMORY), true, true,
         memory + " If you continue to see this error, please contact " + kSupportLink + "."},
        {"13, no mail", Failed(Info::STATUS_TRANSCODING_FAILED, OUT_OF_MEMORY), false, true, memory},
        {"22", Failed(Info::STATUS_TRANSCODING_FAILED, NOT_ENOUGH_FILES_FOR_JOIN), true, true,
         "Please select two or more files for joining"},
        {"no code", Failed(Info::STATUS_TRANSCODING_FAILED), true, true, QString()},
        {"status 5", Failed(Info::STATUS_OPEN_FAILED), true, true,
         open + " If you continue to receive this error, please contact " + kSupportLink + "."},
        {"status 5, no mail", Failed(Info::STATUS_OPEN_FAILED), false, true, open},
        {"status 11", Failed(Info::STATUS_ITUNES_NOT_FOUND), true, true,
         QString("Warning. Cannot export to iTunes because the iTunes application cannot be found. Please <a "
                 "href='%1'  style=\"%2\">install it</a> first.")
             .arg(TranscoderModelGuiErrorReporter::ITUNES_DOWNLOAD_URL, kStyle)},
        {"status 3", Failed(Info::STATUS_CONVERTED), true, true, QString()},
        {"status 9", Failed(Info::STATUS_EXPORTING), true, true, QString()},
        {"not loaded", TranscoderDataItemInfo(), true, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, with an empty text for a missing address or link. The row "13, no
        // mail", for example, passes an empty address and expects the memory text to end before
        // the contact sentence.
        CustomizedTexts texts(c.mail ? kMail : "", c.lame ? kLame : "");
        EXPECT_EQ(TranscoderModelGuiErrorReporter::GetErrorMessage(c.item), c.text);
    }
}

// The text for AC3 depends on more than the code and codec, so this item comes from a model whose
// fake analyser gives it streams instead of being built by hand.
TEST(ErrorReporterTexts, Ac3FromAnotherSourceCodecHasItsOwnText)
{
    CustomizedTexts texts(kMail, kLame);
    TranscoderModel model;
    model.SetAnalyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(&Ordane::Testing::ScriptedAnswer));
    model.UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
    TranscoderDataItemInfo item = model.GetItem(model.AddItem("/m/clip.mkv", "", "", nullptr, {}, {}));
    // Without an enabled audio stream the item would not represent the case at all, so the test
    // stops here.
    ASSERT_FALSE(item.GetEnabledAudioStreams().empty());
    // The failure is written onto the item directly; no conversion runs.
    item.SetStatus(Info::STATUS_TRANSCODING_FAILED);
    item.SetProcessingError(ProcessingError(ENCODER_NOT_EXISTS, "ac3", "scripted"));
    EXPECT_EQ(TranscoderModelGuiErrorReporter::GetErrorMessage(item),
              "Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different "
              "output audio codec.");
}

// Counts runs' ends and item changes on the GUI thread, each after every event the engine reported before it.
class GuiEvents : public Ordane::Testing::SilentModelEvents {
public:
    explicit GuiEvents(TranscoderModel& model) : m_model(model), m_adapter(*this)
    {
        // The adapter is registered rather than this object. It receives the engine's events and
        // passes them on to the handlers below.
        m_model.RegisterEventHandler(&m_adapter);
    }
    // Unregisters in the destructor's body, while the adapter member still exists; members are
    // destroyed only afterwards.
    ~GuiEvents() override { m_model.UnregisterEventHandler(&m_adapter); }
    // Keeps just the latest uid, so a test can wait for a change it caused last.
    void OnItemChanged(const std::string& uid) override { lastChanged = uid; }
    void OnAllTranscodingCompleted(bool, const std::vector<std::string>&) override { ++ends; }
    template <class Condition>
    void WaitUntil(Condition condition)
    {
        // Sleeps until an event arrives and then tests the condition again. There is no time
        // limit, so the condition must be one that a coming event will fulfil.
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Counts over the object's whole life and is not reset between runs.
    int ends = 0;
    std::string lastChanged;

private:
    TranscoderModel& m_model;
    TranscoderModelEventGUIAdapter m_adapter;
};

// Three items in a model, a reporter that alerts for two codes, and a recorder that answers the
// message boxes. The engine's part is played by the run host, so a test chooses exactly which item
// fails and with which code.
class ErrorReporterAlertTest : public ::testing::Test {
protected:
    ErrorReporterAlertTest()
        : texts(kMail, kLame),
          answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr)
    {
        model.SetAnalyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(&Ordane::Testing::ScriptedAnswer));
        model.UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
        // Three items allow two failures in one run and still leave a fresh item for a second run
        // or a marker event.
        for (const char* path : {"/m/a.mkv", "/m/b.mkv", "/m/c.mkv"})
            uids.push_back(model.AddItem(path, "", "", nullptr, {}, {}));
        // Only these two codes may raise an alert; other failures are left to the text in the
        // item's row.
        reporter = std::make_unique<TranscoderModelGuiErrorReporter>(
            model, std::vector<TranscodingErrors>{ALL_DECODERS_DISABLED, ALL_ENCODERS_DISABLED});
        events = std::make_unique<GuiEvents>(model);
        // Installed on the application object, the filter sees the events of every widget on the
        // GUI thread, and so those of a message box it has no pointer to.
        qApp->installEventFilter(&answerer);
    }
    ~ErrorReporterAlertTest() override { qApp->removeEventFilter(&answerer); }

    // One run in which each item fails with its code, as the engine reports it; the GUI catches up at the end.
    void Run(const std::vector<std::pair<std::string, TranscodingErrors>>& failures)
    {
        // Arming comes before the first failure is reported, and again for each run. The reporter
        // may be null, because one test destroys it before its run.
        if (reporter)
            reporter->Arm();
        host.BeginTranscoding();
        for (const auto& failure : failures) {
            TranscoderDataItemInfo taken;
            // An item has to be taken for conversion before its failure is reported. A failed
            // assertion leaves only this function, not the test that called it.
            ASSERT_TRUE(host.TakeItemForConversion(failure.first, taken));
            // The codec is mp3 for each failure, so with the link set a listed code yields the MP3
            // text.
            host.ReportItemFailed(failure.first, ProcessingError(failure.second, "mp3", "scripted"),
                                  Info::ACCELERATION_NONE);
        }
        host.EndTranscoding(false, {});
        const int run = ++runs;
        // The end count is cumulative: the first run waits for 1, the second for 2. The end is
        // reported after the failures, so by then the GUI thread has received those as well.
        events->WaitUntil([&] { return events->ends == run; });
    }

    CustomizedTexts texts;
    TranscoderModel model;
    TranscoderModelRunHost host{model};
    std::vector<std::string> uids;
    std::unique_ptr<TranscoderModelGuiErrorReporter> reporter;
    std::unique_ptr<GuiEvents> events;
    ModalAlertAnswerer answerer;
    std::vector<QString> alerts;
    int runs = 0;
};

TEST_F(ErrorReporterAlertTest, ARunAlertsOnceForItsFirstListedFailure)
{
    // Two listed failures in one run give a single alert. Both codes lead to the same MP3 text, so
    // it is the count that shows the second was held back.
    Run({{uids[0], ALL_ENCODERS_DISABLED}, {uids[1], ALL_DECODERS_DISABLED}});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].startsWith("The necessary MP3 codec could not be found.")) << alerts[0].toStdString();
    Run({{uids[2], ALL_DECODERS_DISABLED}});
    // One alert from each run: arming again lets the reporter speak once more.
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(ErrorReporterAlertTest, AnUnlistedCodeAlertsNotButTheRowHasItsText)
{
    // This code is not in the reporter's list, so no box appears, yet the failure must still be
    // visible in the list.
    Run({{uids[0], TRANSCODING_EXCEPTION}});
    EXPECT_TRUE(alerts.empty());
    // Reads the message the way a row does, by role, so the text is checked without building the
    // window.
    MediaFileDataHelper helper(uids[0], model, Ordane::Frontdoor::PresetStorage::Create());
    EXPECT_EQ(helper.GetData(ItemErrorMessageRole),
              QString("Sorry, unknown conversion error occured. Contact " + kSupportLink + ", please."));
}

TEST_F(ErrorReporterAlertTest, NoAlertOutsideARun)
{
    Run({{uids[0], ALL_ENCODERS_DISABLED}});
    ASSERT_EQ(alerts.size(), 1u);
    // A check-box toggle and a capabilities report of the failed item, after the run.
    model.ToggleItemSelection(uids[0]);
    // Both calls concern an item that still carries a listed failure, so a reporter that judged by
    // the item's state alone would alert again.
    model.SetTranscodingAccelerationCapabilitiesForItem(uids[0], Info::ACCELERATION_CUDA, false);
    // Reported after the two.
    model.NotifyChangesRejected(uids[2]);
    // Events arrive in the order they were reported. Once the third item's change is seen, the two
    // before it have been handled, and an alert from them would already be counted.
    events->WaitUntil([&] { return events->lastChanged == uids[2]; });
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(ErrorReporterAlertTest, AGoneReporterHearsNoMore)
{
    // Destroyed ahead of the run, so Run skips the arming. The code used is a listed one, which
    // does alert while a reporter exists.
    reporter.reset();
    Run({{uids[0], ALL_ENCODERS_DISABLED}});
    EXPECT_TRUE(alerts.empty());
}

TEST(ErrorReporterConversion, AnMp3RunWithoutEncodersAlertsOnce)
{
    // Makes sure there is an encoder to disable; with none present, the failure below would not be
    // the policy's doing.
    ASSERT_FALSE(GetEncoderImplementations("mp3").empty());
    CustomizedTexts texts(kMail, kLame);
    // Must be in force before the transcoder starts, and stays so until the test ends, when its
    // destructor sets a newly created policy.
    const Ordane::Testing::DisabledEncoders policy("mp3");
    std::vector<QString> alerts;
    ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr);
    // Installed outside the inner block and removed after it, so the filter outlives the
    // transcoder and the reporter and covers a box shown while they are destroyed.
    qApp->installEventFilter(&answerer);
    {
        Ordane::Testing::MemorySettingsManager settings;
        Transcoder transcoder(settings, {0, 0, 0, 0});
        using namespace Ordane::Frontdoor;
        // This test analyses a real clip, so it needs a working extractor in place of the fake
        // analyser used above.
        transcoder.SetMediaInfoExtractionQueue(
            MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE)));
        TranscoderModel& model = transcoder.GetModel();
        TranscoderModelGuiErrorReporter reporter(model, {ALL_DECODERS_DISABLED, ALL_ENCODERS_DISABLED});
        GuiEvents events(model);
        const std::string folder = Ordane::Testing::TemporaryDirectory() + "/no-mp3";
        const std::string uid =
            model.AddItem(Ordane::Testing::MediaFixture("h264_aac.mp4"), folder, "", ShippedPreset("mp3_128"), {}, {});
        // Analysis runs after AddItem returns, and the run can start only when it is over. Each
        // arriving event gives the loop a chance to read the status again.
        events.WaitUntil([&] { return model.GetItem(uid).GetStatus() != Info::STATUS_ANALYZING; });
        ASSERT_TRUE(transcoder.ReadyToStart());
        // Armed before the start, so that a failure early in the run is not missed.
        reporter.Arm();
        transcoder.Start();
        events.WaitUntil([&] { return events.ends == 1; });
        const TranscoderDataItemInfo item = model.GetItem(uid);
        EXPECT_EQ(item.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
        // Here the engine itself supplies the code and codec that the other tests script, which
        // ties the reporter's list to what a real run reports.
        EXPECT_EQ(item.GetErrorCode(), ALL_ENCODERS_DISABLED);
        EXPECT_EQ(item.GetProcessingError().GetCodecID(), "mp3");
    }
    qApp->removeEventFilter(&answerer);
    // Checked after the block, so alerts raised during the teardown count too.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].startsWith("The necessary MP3 codec could not be found.")) << alerts[0].toStdString();
}

} // namespace
