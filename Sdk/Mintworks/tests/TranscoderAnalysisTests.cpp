/*
 * Checks how a Transcoder's model turns added files and DVD folders into analysed items. The
 * fixture gives the transcoder a queue built on the remote extractor, the tests add media through
 * the model, and RecordingModelEvents collects the event lines that they wait on before reading an
 * item. Results arrive on other threads, so the expectations on an item follow such a wait. DVD
 * folders that yield no item come back through DvdFailures instead. The last test does without the
 * fixture because it has to destroy the transcoder while the queue lives on.
 */
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaInfoExtractorQueue;

namespace {

typedef ITranscoderDataItemInfo Info;

// Microseconds: a 2000000 us fixture passes from 1950000 to 2050000, as stream lengths seldom end
// exactly on the second.
const long long kToleranceUs = 50000;

boost::intrusive_ptr<MediaInfoExtractorQueue> NewQueue()
{
    return MediaInfoExtractorQueue::Create(
        Ordane::Frontdoor::CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE));
}

// Collects the folders of DVDs that could not be opened.
class DvdFailures {
public:
    // The returned function holds a raw pointer to this object, so the object must outlive any
    // call that can still come.
    TranscoderModel::DVDFailureCallback Callback()
    {
        // Notified under the lock: the test may end, and destroy this, as soon as its wait returns.
        return [this](const std::string& folder) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_folders.push_back(folder);
            m_changed.notify_all();
        };
    }
    // False when PATIENCE runs out. The predicate is tested under the lock before sleeping, so a
    // failure reported before this call still counts.
    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, RecordingModelEvents::PATIENCE, [&] { return m_folders.size() >= count; });
    }
    std::vector<std::string> Folders()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_folders;
    }

private:
    // Guards m_folders, which the callback fills while the test thread reads it.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_folders;
};

// Member order matters: events is destroyed first, while the model it watches still exists, and
// the queue reference and the settings outlive the transcoder.
class TranscoderAnalysisTest : public ::testing::Test {
protected:
    TranscoderAnalysisTest()
        : queue(NewQueue()), transcoder(settings, {85, 64, 10, 60000})
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
    }

    TranscoderModel& Model() { return transcoder.GetModel(); }

    // Waits until each item has been reported changed at least that many times.
    bool WaitForChanges(const std::vector<std::string>& uids, std::size_t times = 1)
    {
        // Counts over the whole recorded history, so times is a total and not a number of further
        // changes: an item that has changed once already needs 2 to show one more.
        return events.WaitFor([&](const std::vector<std::string>& lines) {
            return std::all_of(uids.begin(), uids.end(), [&](const std::string& uid) {
                return static_cast<std::size_t>(std::count(lines.begin(), lines.end(),
                                                           RecordingModelEvents::Line("changed", uid))) >= times;
            });
        });
    }

    Ordane::Testing::MemorySettingsManager settings;
    boost::intrusive_ptr<MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    RecordingModelEvents events{transcoder.GetModel()};
};

TEST_F(TranscoderAnalysisTest, FixturesAreAnalysedIntoReadyOrFailedItems)
{
    const struct {
        std::string fixture;
        // A set, because a cut-off file may fail either when it is opened or when its content is
        // read.
        std::set<Info::Statuses> statuses;
        long long durationUs;
        std::size_t video, audio, subtitles;
    } cases[] = {
        {"h264_aac.mp4", {Info::STATUS_READY}, 2000000, 1, 1, 0},
        {"sine.mp3", {Info::STATUS_READY}, 2000000, 0, 1, 0},
        {"video_only.mkv", {Info::STATUS_READY}, 2000000, 1, 0, 0},
        {"multitrack.mkv", {Info::STATUS_READY}, 2000000, 1, 2, 2},
        {"empty.mp4", {Info::STATUS_OPEN_FAILED}, 0, 0, 0, 0},
        {"text.mp4", {Info::STATUS_OPEN_FAILED}, 0, 0, 0, 0},
        {"truncated.mp4", {Info::STATUS_OPEN_FAILED, Info::STATUS_DAMAGED_OR_DRM}, 0, 0, 0, 0},
    };
    std::vector<std::string> paths;
    for (const auto& c : cases)
        paths.push_back(MediaFixture(c.fixture));
    // Results are matched by position: uids[i] belongs to cases[i], so paths keeps the order of
    // the table.
    const std::vector<std::string> uids = Model().AddListItems(paths, "", nullptr, {}, {});
    ASSERT_TRUE(WaitForChanges(uids));
    for (std::size_t i = 0; i < uids.size(); ++i) {
        SCOPED_TRACE(cases[i].fixture);
        const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
        EXPECT_EQ(cases[i].statuses.count(item.GetStatus()), 1u) << item.GetStatus();
        // A failed item is checked by its status alone; the zeros in its row are not compared.
        if (item.GetStatus() != Info::STATUS_READY)
            continue;
        EXPECT_NEAR(Model().GetMediaDuration(uids[i]), cases[i].durationUs, kToleranceUs);
        EXPECT_EQ(item.GetVideoStreamList().size(), cases[i].video);
        EXPECT_EQ(item.GetAudioStreamList().size(), cases[i].audio);
        EXPECT_EQ(item.GetSubtitleStreamList().size(), cases[i].subtitles);
        EXPECT_TRUE(item.IsSelected());
        // The transcoder's preview parameters asked for a picture of every video.
        EXPECT_EQ(item.GetSourceMetadata()->GetProperty().ChildExists(Ordane::Frontdoor::MediaSourceInfo::PREVIEW_DATA),
                  cases[i].video > 0);
    }
    // Compared for equality, so any further flag would fail too, and the failed items in the list
    // must not take HasGoodMedia away.
    EXPECT_EQ(Model().GetStatus(), unsigned(TranscoderModel::HasItems | TranscoderModel::HasGoodMedia));
    EXPECT_EQ(events.Status(), Model().GetStatus());
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

// The counts add up: one change for the movie's own analysis, then two for the subtitle file,
// which makes the 3 waited for below.
TEST_F(TranscoderAnalysisTest, AnAddedSubtitleFileBecomesOneMoreSubtitleStream)
{
    const std::string uid = Model().AddItem(MediaFixture("h264_aac.mp4"), "", "", nullptr, {}, {});
    ASSERT_TRUE(WaitForChanges({uid}));
    Model().AddExternalSubtitlesForItem(uid, {MediaFixture("subtitles.srt")});
    // Once for the request, once for its result.
    ASSERT_TRUE(WaitForChanges({uid}, 3));
    const auto subtitles = Model().GetItem(uid).GetSubtitleStreamList();
    ASSERT_EQ(subtitles.size(), 1u);
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(subtitles[0]), MediaFixture("subtitles.srt"));
}

TEST_F(TranscoderAnalysisTest, ADVDFolderBecomesOneItemOfItsMainTitle)
{
    DvdFailures failures;
    Model().AddDVD(MediaFixture("dvd/VIDEO_TS"), "", nullptr, failures.Callback(), {}, {});
    // AddDVD is not asked for a uid here, so the test waits for any line that begins with "added "
    // and then looks the item up.
    ASSERT_TRUE(events.WaitFor([](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("added ", 0) == 0; });
    }));
    const auto uids = Model().GetItemUids();
    ASSERT_EQ(uids.size(), 1u);
    const TranscoderDataItemInfo dvd = Model().GetItem(uids[0]);
    EXPECT_TRUE(dvd.IsDVD());
    EXPECT_EQ(dvd.GetTitle(), "dvd");
    // No wait for a change is needed: the DVD item is expected to be analysed by the time it is
    // added.
    EXPECT_EQ(dvd.GetStatus(), Info::STATUS_READY);
    // The title's two VOB files together; a program stream's time stamps end a frame early.
    EXPECT_NEAR(Model().GetMediaDuration(uids[0]), 2000000, 2 * kToleranceUs);
    EXPECT_TRUE(failures.Folders().empty());
}

TEST_F(TranscoderAnalysisTest, AFolderWithoutVobFilesIsCalledBackAndAddsNothing)
{
    const std::string folder = TemporaryDirectory() + "/NOVOB/VIDEO_TS";
    boost::filesystem::create_directories(folder);
    DvdFailures failures;
    Model().AddDVD(folder, "", nullptr, failures.Callback(), {}, {});
    ASSERT_TRUE(failures.WaitFor(1));
    // The callback must hand back the path just as it was given.
    EXPECT_EQ(failures.Folders(), std::vector<std::string>{folder});
    EXPECT_TRUE(Model().GetItemUids().empty());
    EXPECT_TRUE(events.Events().empty());
}

// The test keeps its own queue reference, so the queue outlives the transcoder. A failure callback
// that runs during destruction reads gone as false and is allowed; one after that sets calledLate.
TEST(TranscoderLifetimeTest, DestroyingTheTranscoderWithAnalysesInFlightEndsItsCallbacks)
{
    Ordane::Testing::MemorySettingsManager settings;
    auto queue = NewQueue();
    std::atomic<bool> gone{false};
    std::atomic<bool> calledLate{false};
    {
        Transcoder transcoder(settings, {85, 64, 10, 60000});
        transcoder.SetMediaInfoExtractionQueue(queue);
        // Nothing waits for these analyses, so they can still be pending when the scope ends.
        for (const char* fixture : {"h264_aac.mp4", "multitrack.mkv", "truncated.mp4", "sine.mp3"})
            transcoder.GetModel().AddItem(MediaFixture(fixture), "", "", nullptr, {}, {});
        transcoder.GetModel().AddDVD(TemporaryDirectory() + "/missing", "", nullptr,
                                     [&](const std::string&) { calledLate = gone.load(); }, {}, {});
    }
    gone = true;
    // Releasing the last reference joins the queue's workers; a late report would reach a destroyed model.
    queue->RemoveAll();
    queue.reset();
    // Read after the reset, when no worker is left to change it.
    EXPECT_FALSE(calledLate);
}

} // namespace
