/*
 * Runs whole conversions through a Transcoder and checks the files written, the final item states
 * and the order of events. A test usually analyses its inputs with AddAnalysed, starts a run with
 * Convert and reads the results once the run's allCompleted line has arrived. ProgressRecorder
 * logs progress and also lets a test act in mid-run, since its hook can hold, stop or remove items
 * while they convert. Outputs are reopened with MediaInput and destination folders are listed, so
 * leftover files show up too. Derived fixtures set how many items convert at once and share the
 * helpers of the base fixture.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/NothingToConvertException.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Mintworks/tests/Rendezvous.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaInfoExtractorQueue;
namespace fs = boost::filesystem;

namespace {

typedef ITranscoderDataItemInfo Info;

// Every progress report of a run, and a hook called on the worker at each item report.
class ProgressRecorder : public SilentModelEvents {
public:
    // Receives the uid of the reporting item. It runs inside the event's delivery, so a hook that
    // blocks holds that delivery up.
    typedef std::function<void(const std::string& uid)> Hook;

    // Registration lasts as long as the object. Declare a recorder after the locals its hook
    // captures, so that it is unregistered before they go away.
    ProgressRecorder(TranscoderModel& model, const Hook& hook) : m_model(model), m_hook(hook)
    {
        m_model.RegisterEventHandler(this);
    }
    ~ProgressRecorder() override { m_model.UnregisterEventHandler(this); }

    // The figure is stored before the hook runs, so a hook that stops the run or waits still
    // leaves its own report on record.
    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override
    {
        {
            // The inner scope frees the mutex before the hook: a hook may block for long or call
            // back into the transcoder, and must not hold up readers or the total's reports
            // meanwhile.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items[uid].push_back(progress.percent);
        }
        // A recorder built with nullptr has an empty function here and just records.
        if (m_hook)
            m_hook(uid);
    }
    // Whole Progress values are kept, since elapsed and remaining time are checked as well as the
    // percent. The hook is not called for totals.
    void OnTotalProgressChanged(const Ordane::Progress& progress) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_total.push_back(progress);
    }

    // An item that never reported gives an empty vector, because operator[] creates the entry.
    // Tests use this to show that an item was never started.
    std::vector<int> Item(const std::string& uid)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items[uid];
    }
    std::vector<Ordane::Progress> Total()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_total;
    }

private:
    // Not owned: the model must outlive the recorder, whose destructor still calls it.
    TranscoderModel& m_model;
    const Hook m_hook;
    // Guards m_items and m_total, which are filled during event delivery and read by the test
    // thread.
    std::mutex m_mutex;
    std::map<std::string, std::vector<int>> m_items;
    std::vector<Ordane::Progress> m_total;
};

// An item's reports: whole percents, each higher than the last, ending at 100.
void ExpectRisingTo100(const std::vector<int>& percents)
{
    // Stops this helper before back() is called on an empty vector; the calling test itself goes
    // on.
    ASSERT_FALSE(percents.empty());
    // Finds the first neighbours where the left one is not smaller. 10, 40, 100 passes, while 10,
    // 40, 40, 100 is caught at the repeated 40.
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end(), std::greater_equal<int>()), percents.end())
        << "each percent once, rising";
    EXPECT_EQ(percents.back(), 100);
}

// A run's total progress reports: percent and elapsed time never going back, and the last one the end.
void ExpectTotalRisingToTheEnd(const std::vector<Ordane::Progress>& total)
{
    ASSERT_FALSE(total.empty());
    // Unlike an item's own reports, neighbouring totals may be equal, for example when just the
    // elapsed time has moved on.
    for (std::size_t i = 1; i < total.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(total[i].percent, total[i - 1].percent);
        EXPECT_GE(total[i].elapsed, total[i - 1].elapsed);
    }
    EXPECT_EQ(total.back().percent, 100);
    EXPECT_EQ(total.back().remaining, 0);
}

// Whether libavformat's demuxer name ("mov,mp4,m4a,3gp,3g2,mj2") reads the preset's container back.
bool DemuxerReads(const std::string& demuxer, std::string container)
{
    // The opus and ipod muxers write Ogg and MP4 files, and the demuxers that read those go by the
    // container's own name.
    if (container == "opus")
        container = "ogg";
    if (container == "ipod")
        container = "mp4";
    // Whole names are compared: "mp4" is found as an entry of "mov,mp4,m4a", while a plain
    // substring search would also accept "mp" or "4".
    std::vector<std::string> names;
    boost::algorithm::split(names, demuxer, boost::algorithm::is_any_of(","));
    return std::find(names.begin(), names.end(), container) != names.end();
}

// The preset's codec ids: its video streams', then its audio streams'.
std::vector<std::string> CodecsOf(const Ordane::Conf::IPreset& preset)
{
    std::vector<std::string> codecs;
    // Video comes before audio because the caller compares this list with the output's streams
    // index by index.
    for (const auto& kind : {std::make_pair(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO,
                                            Ordane::Conf::IPreset::KEY_FILTER_VIDEO_CODEC),
                             std::make_pair(Ordane::Conf::IPreset::STREAM_TYPE_AUDIO,
                                            Ordane::Conf::IPreset::KEY_FILTER_AUDIO_CODEC)}) {
        // A preset without streams of a kind adds nothing for it, so an audio preset gives audio
        // codecs alone.
        for (std::uint32_t index : preset.GetStreamIndices(kind.first))
            codecs.push_back(
                preset.GetStreamDescription(index)[kind.second][Ordane::Conf::IFormatCodec::TAG_CODEC_ID].GetString());
    }
    return codecs;
}

// Lists one level by name: subfolders count as entries and hidden names are included, so a
// leftover temporary file makes a comparison fail. The set makes the directory's own order
// irrelevant.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Reads bytes without newline translation, so media files can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream is a temporary, so the text is flushed and the file
// closed when the statement ends. The parent folder must exist.
void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A new empty folder of this test.
std::string NewFolder(const std::string& name)
{
    // The running test's name is part of the path, so many tests can ask for "out" without meeting
    // each other's files. It works just while a test runs, as current_test_info() is null
    // otherwise.
    const std::string folder = TemporaryDirectory() + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/" + name;
    // A second call with the same name in one test empties the folder again, which the tests that
    // loop over cases rely on.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A copy of the 2 s movie at that path.
std::string CopyOfMovie(const std::string& path)
{
    // The parent may be missing or already there; both are accepted.
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(MediaFixture("h264_aac.mp4"), path, fs::copy_options::overwrite_existing);
    return path;
}

// Opens the file afresh, so the length comes from what was written and not from what the model
// says about it.
double OutputSeconds(const std::string& path)
{
    Ordane::Proc::MediaInput output(path);
    output.FindStreamInfo();
    return DurationSeconds(output);
}

// Holds one transcoder with its queue and settings for each test. As members are destroyed in
// reverse order, events goes before the transcoder whose model it watches, and the transcoder
// before the settings it refers to.
class TranscoderConversionTest : public ::testing::Test {
protected:
    TranscoderConversionTest()
        : queue(MediaInfoExtractorQueue::Create(
              Ordane::Frontdoor::CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE))),
          transcoder(settings, {0, 0, 0, 0})
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
        // Each test starts from the defaults that it changes.
        settings.SetBool(Settings::overWriteExistingFiles, false);
        // Must be on for the counts given to SetItemsAtOnce to matter: with it off, items convert
        // one at a time whatever count was forced.
        settings.SetBool(Settings::enableMultiCoreSupport, true);
        settings.SetBool(Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault);
        settings.SetString(Settings::deinterlaceMethod, Settings::deinterlaceMethodDefault);
    }

    TranscoderModel& Model() { return transcoder.GetModel(); }

    // Items of the files, converted with the preset into the folder, once analysed and their analysis reported.
    // The model reads an item analysed before the change event that reports it is delivered: waiting for that
    // event too keeps it from arriving after the caller clears the events, as if the run had changed the item.
    std::vector<std::string> AddAnalysed(const std::vector<std::string>& paths, const std::string& folder,
                                         const std::string& presetId = "mp4_h264_aac")
    {
        // The uids are known at once, while the analysis goes on in the background. They are used
        // as matching paths by position.
        const std::vector<std::string> uids = Model().AddListItems(paths, folder, ShippedPreset(presetId), {}, {});
        // An expectation and not an assertion, because ASSERT cannot be used in a function that
        // returns a value. An item whose analysis failed also ends this wait, so callers check the
        // status where it matters.
        EXPECT_TRUE(events.WaitFor([&](const std::vector<std::string>& lines) {
            return std::all_of(uids.begin(), uids.end(), [&](const std::string& uid) {
                // A new item's first change is its analysis.
                return Model().GetItem(uid).GetStatus() != Info::STATUS_ANALYZING &&
                       std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("changed", uid)) !=
                           lines.end();
            });
        }));
        return uids;
    }

    // Starts a run and waits for its end; false when it did not end.
    bool Convert()
    {
        // Taken before Start because the events add up over a test and a short run could end
        // before Start returns. With one earlier end recorded, this run is over when the count
        // reaches 2.
        const std::size_t before = Ends();
        transcoder.Start();
        return WaitForEnds(before + 1);
    }

    // Waits until that many runs have ended.
    bool WaitForEnds(std::size_t count)
    {
        // Any outcome counts: a failed or stopped run has ended too, so callers check separately
        // how it ended.
        return events.WaitFor([&](const std::vector<std::string>& lines) { return EndsIn(lines) >= count; });
    }

    std::size_t Ends() { return EndsIn(events.Events()); }

    // Matches by prefix, so "allCompleted:ok" and "allCompleted:failed" both count. It works on
    // the lines handed in, which lets WaitFor's predicate and Ends() share it.
    static std::size_t EndsIn(const std::vector<std::string>& lines)
    {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("allCompleted:", 0) == 0;
        }));
    }

    Ordane::Testing::MemorySettingsManager settings;
    boost::intrusive_ptr<MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    // Last member, so it starts recording once the model exists and stops before the model is
    // destroyed.
    RecordingModelEvents events{transcoder.GetModel()};
};

// Puts every shipped preset into one list over the same source, so one run shows that containers,
// codecs, names and progress hold side by side.
TEST_F(TranscoderConversionTest, EveryShippedPresetConvertsTheMovieInOneRun)
{
    const std::string folder = NewFolder("out");
    std::vector<std::string> uids;
    // The preset's id is passed along and comes back as the output's base name, so items made from
    // one source do not compete for a name.
    for (const auto& preset : ShippedPresets())
        uids.push_back(Model().AddItem(MediaFixture("h264_aac.mp4"), folder, preset->GetId(), preset, {}, {}));
    // Unlike AddAnalysed, this asks for READY itself: an item that failed its analysis would let
    // the wait run out and end the test here.
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return std::all_of(uids.begin(), uids.end(), [&](const std::string& uid) {
            return Model().GetItem(uid).GetStatus() == Info::STATUS_READY;
        });
    }));
    // No hook: the recorder just collects the figures checked after the run.
    ProgressRecorder progress(Model(), nullptr);
    ASSERT_TRUE(Convert());

    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    EXPECT_EQ(events.Count("allCompleted:failed"), 0u);
    for (std::size_t i = 0; i < uids.size(); ++i) {
        // Pairs items with presets by index, so ShippedPresets() has to give the same order here
        // as in the loop that added them.
        const auto& preset = ShippedPresets()[i];
        SCOPED_TRACE(preset->GetId());
        const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
        // Ends the test on failure, since the checks below open the output file.
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        EXPECT_EQ(events.Count("complete", uids[i]), 1u);
        EXPECT_EQ(item.GetDestinationFilePath(), folder + "/" + preset->GetId() + "." + preset->GetExtension());

        Ordane::Proc::MediaInput output(item.GetDestinationFilePath());
        output.FindStreamInfo();
        EXPECT_TRUE(DemuxerReads(output.GetFormatName(),
                                 preset->GetProperty()[Ordane::Conf::IFormatFile::TAG_CONTAINER].GetString()))
            << output.GetFormatName();
        const std::vector<std::string> codecs = CodecsOf(*preset);
        // An assertion, because the loop below indexes codecs by the output's stream number.
        ASSERT_EQ(output.GetStreamCount(), static_cast<int>(codecs.size()));
        for (int s = 0; s < output.GetStreamCount(); ++s)
            EXPECT_EQ(output.GetStreamParameters(s).codecName, codecs[static_cast<std::size_t>(s)]);
        // A tenth of a second of slack, as codec frames need not divide 2 s evenly.
        EXPECT_NEAR(DurationSeconds(output), 2.0, 0.1);

        ExpectRisingTo100(progress.Item(uids[i]));
    }
    ExpectTotalRisingToTheEnd(progress.Total());
    // Only the finished files are left: no temporary one.
    EXPECT_EQ(FilesIn(folder).size(), uids.size());
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
    // The bit for a running conversion must be clear again; other status bits are left out of the
    // comparison.
    EXPECT_EQ(Model().GetStatus() & TranscoderModel::Transcoding, 0u);
}

// The hook stops the run at the first progress report, when one item is partly written and the
// other not yet taken.
TEST_F(TranscoderConversionTest, StopEndsTheRunAndLeavesNoPartialFile)
{
    // One at a time: the second item is still waiting when the first is stopped.
    transcoder.SetItemsAtOnce(1);
    const std::string folder = NewFolder("out");
    const auto uids = AddAnalysed({MediaFixture("h264_aac.mp4"), MediaFixture("video_only.mkv")}, folder);
    // Starts with the value that fails the check, so a hook that never ran is noticed as well.
    bool readyWhileRunning = true;
    // Stop is called from within an event's delivery, so the test covers stopping from a handler
    // too. Further reports may call it again.
    ProgressRecorder stopper(Model(), [&](const std::string&) {
        readyWhileRunning = transcoder.ReadyToStart();
        transcoder.Stop();
    });
    ASSERT_TRUE(Convert());

    EXPECT_FALSE(readyWhileRunning);
    EXPECT_TRUE(transcoder.ReadyToStart());
    // A stopped run counts as failed, although its item goes back to READY and carries no failure
    // of its own.
    EXPECT_EQ(events.Count("allCompleted:failed"), 1u);
    EXPECT_EQ(events.Count("aborted", uids[0]), 1u);
    EXPECT_EQ(events.Count("complete", uids[0]), 0u);
    EXPECT_EQ(Model().GetItem(uids[0]).GetStatus(), Info::STATUS_READY);
    // The second item was never started.
    EXPECT_EQ(Model().GetItem(uids[1]).GetStatus(), Info::STATUS_READY);
    // No progress at all, which separates an item that never started from one that was stopped and
    // reset to READY.
    EXPECT_EQ(stopper.Item(uids[1]), std::vector<int>());
    EXPECT_TRUE(FilesIn(folder).empty());
    // Stopping when idle does nothing.
    transcoder.Stop();
    // Still the one end of the stopped run: an idle Stop must not report another.
    EXPECT_EQ(Ends(), 1u);
}

// Partial files are told apart by their name and by a lock. The unlocked one in the destination
// folder goes, while a locked one, another hidden file and the same name in an unused folder stay.
TEST_F(TranscoderConversionTest, ARunFirstRemovesThePartialFilesKilledRunsLeftInItsDestinationFolders)
{
    const std::string folder = NewFolder("out");
    const std::string elsewhere = NewFolder("elsewhere");
    // A temporary name is a dot, the output's name, ".part-" and a random ending. Both names
    // belong to the same output, so the lock alone makes the difference between them.
    const std::string stale = ".movie.mp4.part-Ab3dE9";
    const std::string live = ".movie.mp4.part-Xy7Qw2";
    // ".hidden" shows that a leading dot is not enough for a file to be removed.
    for (const std::string& name : {stale, live, std::string(".hidden")})
        Write(folder + "/" + name, "PART");
    Write(elsewhere + "/" + stale, "PART");
    // Another live run writes this one.
    const int lock = ::open((folder + "/" + live).c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to the open file description, so it also conflicts with a second open
    // in this same process, which lets the test stand in for another run. LOCK_NB makes it fail at
    // once instead of waiting.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const auto uids = AddAnalysed({MediaFixture("h264_aac.mp4")}, folder);
    // The descriptor stays open until the run is over; closing it sooner would release the lock
    // and let the file be taken for a leftover.
    ASSERT_TRUE(Convert());
    ::close(lock);

    ASSERT_EQ(Model().GetItem(uids[0]).GetStatus(), Info::STATUS_CONVERTED);
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"h264_aac.mp4", live, ".hidden"}));
    // This folder is no item's destination, so the run must not touch it.
    EXPECT_EQ(FilesIn(elsewhere), std::set<std::string>{stale});
}

// Overwriting is on and still must not apply when the file in the way is the item's own source.
// Each case reaches that file by a different route.
TEST_F(TranscoderConversionTest, AnOutputThatWouldBeItsSourceGetsAFreeName)
{
    // The destination folder names the source's own folder in other ways, or holds a hard link to the source.
    settings.SetBool(Settings::overWriteExistingFiles, true);
    // destination gets the source's folder, prepares whatever the case needs and returns the
    // folder to convert into.
    const struct {
        std::string name;
        std::function<std::string(const std::string& sourceFolder)> destination;
    } cases[] = {
        {"same", [](const std::string& source) { return source; }},
        {"dotted", [](const std::string& source) { return source + "/."; }},
        {"linked",
         [](const std::string& source) {
             const std::string link = source + "-link";
             // The two paths differ as text but lead to the same folder, so comparing strings
             // would not notice.
             fs::create_directory_symlink(source, link);
             return link;
         }},
        {"hardlinked",
         [](const std::string& source) {
             const std::string other = source + "-other";
             fs::create_directories(other);
             // Here even the folders differ: two directory entries share one file, so its identity
             // has to be compared and not its path.
             fs::create_hard_link(source + "/movie.mp4", other + "/movie.mp4");
             return other;
         }},
    };
    std::vector<std::string> sources, destinations;
    for (const auto& c : cases) {
        const std::string sourceFolder = NewFolder(c.name);
        sources.push_back(CopyOfMovie(sourceFolder + "/movie.mp4"));
        destinations.push_back(c.destination(sourceFolder));
    }
    std::vector<std::string> uids;
    // Added one by one, since AddAnalysed takes a single destination folder for its whole list.
    for (std::size_t i = 0; i < sources.size(); ++i)
        uids.push_back(AddAnalysed({sources[i]}, destinations[i])[0]);
    const std::string original = Contents(MediaFixture("h264_aac.mp4"));
    ASSERT_TRUE(Convert());

    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    for (std::size_t i = 0; i < uids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        // The plain name is the source in every case, so the first number is used although
        // overwriting is on.
        EXPECT_EQ(fs::path(item.GetDestinationFilePath()).filename().string(), "movie (1).mp4");
        // equivalent() compares the folders themselves, so the dotted and the linked spelling pass
        // however the item's path is written.
        EXPECT_TRUE(fs::equivalent(fs::path(item.GetDestinationFilePath()).parent_path(), destinations[i]));
        EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
        // The comparison sits inside EXPECT_TRUE so that a failure does not print two whole
        // movies.
        EXPECT_TRUE(Contents(sources[i]) == original) << "the source is untouched";
    }
}

// Off and on run over the same starting folder, which holds a file of the plain name and one
// numbered 1.
TEST_F(TranscoderConversionTest, AnExistingFileIsKeptUnlessOverwritingIsOn)
{
    // Two sources of the same name: overwriting replaces the file that was there, never the run's own output nor a
    // file of a numbered name.
    // One at a time, so that the outputs are named in list order (several at once are named as they end).
    transcoder.SetItemsAtOnce(1);
    // Off, both names are taken, so the outputs get 2 and 3. On, the first output replaces
    // movie.mp4; the second may replace neither that new file nor movie (1).mp4, so it gets 2.
    const struct {
        bool overwrite;
        std::vector<std::string> outputs;
        std::set<std::string> files;
    } cases[] = {
        {false, {"movie (2).mp4", "movie (3).mp4"}, {"movie.mp4", "movie (1).mp4", "movie (2).mp4", "movie (3).mp4"}},
        {true, {"movie.mp4", "movie (2).mp4"}, {"movie.mp4", "movie (1).mp4", "movie (2).mp4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overwrite);
        const std::string name = c.overwrite ? "on" : "off";
        const std::string folder = NewFolder(name);
        // The two texts differ so that the checks below can tell which old file is still in place.
        Write(folder + "/movie.mp4", "old");
        Write(folder + "/movie (1).mp4", "older");
        settings.SetBool(Settings::overWriteExistingFiles, c.overwrite);
        // Only this case's items are converted.
        Model().RemoveAllItems();
        // Both sources are called movie.mp4 but lie in separate folders, so they clash in the
        // destination alone.
        const auto uids = AddAnalysed({CopyOfMovie(NewFolder(name + "-a") + "/movie.mp4"),
                                       CopyOfMovie(NewFolder(name + "-b") + "/movie.mp4")},
                                      folder);
        ASSERT_TRUE(Convert());

        EXPECT_EQ(FilesIn(folder), c.files);
        for (std::size_t i = 0; i < uids.size(); ++i) {
            const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
            ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
            EXPECT_EQ(item.GetDestinationFilePath(), folder + "/" + c.outputs[i]);
            EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
        }
        // With overwriting on, movie.mp4 is the first output by now and its old text is gone.
        if (!c.overwrite) {
            EXPECT_EQ(Contents(folder + "/movie.mp4"), "old");
        }
        // A numbered file keeps its content in both cases: overwriting applies to the plain name
        // alone.
        EXPECT_EQ(Contents(folder + "/movie (1).mp4"), "older");
    }
}

// How a run names its outputs where the user's folder holds something of their name, and in its failures.
class OutputNamingTest : public TranscoderConversionTest {};

TEST_F(OutputNamingTest, AFolderOfTheOutputsNameIsKeptAndTheOutputTakesANumberedName)
{
    // A folder is no file to overwrite: overwriting or not, the output takes the first free numbered name, and the
    // folder, what it holds and a file of a numbered name stay as they were.
    const struct {
        std::string name;
        bool overwrite;
        // A link to a folder elsewhere holds the name, rather than a folder.
        bool link;
        // Puts a file under movie (1).mp4 beforehand, so the first free number becomes 2, even
        // with overwriting on.
        bool firstNumberTaken;
        std::string output;
    } cases[] = {
        {"folderOverwriting", true, false, false, "movie (1).mp4"},
        {"folderNotOverwriting", false, false, false, "movie (1).mp4"},
        {"folderAndNumberedFileOverwriting", true, false, true, "movie (2).mp4"},
        {"linkToAFolderOverwriting", true, true, false, "movie (1).mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetBool(Settings::overWriteExistingFiles, c.overwrite);
        const std::string folder = NewFolder(c.name);
        // The path the output would get, occupied here by a folder or by a link to one.
        const std::string taken = folder + "/movie.mp4";
        if (c.link) {
            const std::string elsewhere = NewFolder(c.name + "-elsewhere");
            fs::create_directory_symlink(elsewhere, taken);
        } else {
            fs::create_directory(taken);
        }
        // Through a link this lands in the folder elsewhere. Reading it back by the same path
        // after the run shows that both the link and its target are intact.
        Write(taken + "/inside.txt", "kept");
        // The expected listing grows with the setup: the folder or link itself appears as
        // movie.mp4, next to the output.
        std::set<std::string> files = {"movie.mp4", c.output};
        if (c.firstNumberTaken) {
            Write(folder + "/movie (1).mp4", "older");
            files.insert("movie (1).mp4");
        }
        // Items of the earlier case would otherwise still be in the list when this case's run
        // starts.
        Model().RemoveAllItems();
        const std::string uid = AddAnalysed({CopyOfMovie(NewFolder(c.name + "-source") + "/movie.mp4")}, folder)[0];
        ASSERT_TRUE(Convert());

        const TranscoderDataItemInfo item = Model().GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        EXPECT_EQ(item.GetDestinationFilePath(), folder + "/" + c.output);
        EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
        EXPECT_EQ(FilesIn(folder), files) << "no partial file is left";
        // is_directory follows links, so the same check serves a folder and a link to one.
        EXPECT_TRUE(fs::is_directory(taken));
        EXPECT_EQ(Contents(taken + "/inside.txt"), "kept");
        if (c.firstNumberTaken) {
            EXPECT_EQ(Contents(folder + "/movie (1).mp4"), "older");
        }
    }
}

// Three failures of different kinds are provoked, and each message must show the two paths the
// user knows.
TEST_F(OutputNamingTest, AFailureNamesTheSourceAndTheOutputsFinalPathNeverItsTemporaryFile)
{
    // The file is written under a hidden temporary name, which the user never sees.
    const struct {
        std::string name;
        std::string source;
        std::string preset;
        // The name the output would have had; the file itself must not exist after the failure.
        std::string output;
        // What the user changed in the item before the run.
        std::function<void(TranscoderModel&, const std::string&)> change;
        // The exact code expected, so that a case cannot pass by failing for some other reason.
        Ordane::Proc::TranscodingErrors code;
    } cases[] = {
        {"twoAudioTracksIntoMp3", MediaFixture("multitrack.mkv"), "mp3_128", "multitrack.mp3",
         [](TranscoderModel& model, const std::string& uid) {
             // Index 1 is the second of the fixture's two audio tracks. Enabling it as well gives
             // the MP3 output two tracks where it can hold one.
             model.EnableAudioStreamForItem(uid, model.GetItem(uid).GetAudioStreamList().at(1), false);
         },
         Ordane::Proc::TOO_MANY_STREAMS_FOR_FORMAT},
        {"videoWithoutSoundIntoMp3", MediaFixture("video_only.mkv"), "mp3_128", "video_only.mp3", nullptr,
         Ordane::Proc::NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET},
        {"cutAfterTheEnd", MediaFixture("h264_aac.mp4"), "mp4_h264_aac", "h264_aac.mp4",
         [](TranscoderModel& model, const std::string& uid) {
             // Seconds 5 to 6 of a 2 s movie: the interval lies wholly behind the end, so there is
             // nothing to convert.
             model.AddGlobalEffectForItem(uid, CutEntry(5000000, 6000000));
         },
         Ordane::Proc::TRANSCODING_EXCEPTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder(c.name);
        Model().RemoveAllItems();
        const std::string uid = AddAnalysed({c.source}, folder, c.preset)[0];
        // The case without a change holds an empty function, and calling that would throw.
        if (c.change)
            c.change(Model(), uid);
        ASSERT_TRUE(Convert());

        const TranscoderDataItemInfo item = Model().GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
        EXPECT_EQ(item.GetErrorCode(), c.code);
        const std::string message = item.GetProcessingError().GetMessage();
        // The brackets are part of the search, so the whole path must match and not the start of a
        // longer one, such as a path with something added to the name.
        EXPECT_NE(message.find("[" + folder + "/" + c.output + "]"), std::string::npos) << message;
        EXPECT_NE(message.find("[" + c.source + "]"), std::string::npos) << message;
        // Looks for the marker inside temporary names, which would give one away whatever its
        // random ending.
        EXPECT_EQ(message.find(".part-"), std::string::npos) << message;
        EXPECT_TRUE(FilesIn(folder).empty());
    }
}

// One item's natural output name is the other item's source. The two cases show that this source
// is protected whether or not its own item takes part in the run.
TEST_F(TranscoderConversionTest, OverwritingNeverReplacesTheSourceOfAnotherItem)
{
    // movie.mkv's output is named movie.mp4, the source of the list's other item, checked or not; that item's
    // output is named movie (1).mp4, which the first output then holds.
    settings.SetBool(Settings::overWriteExistingFiles, true);
    transcoder.SetItemsAtOnce(1);
    // Unchecked, movie.mkv cannot become movie.mp4 and takes movie (1).mp4. Checked, the second
    // item also wants movie (1).mp4, finds it taken and has a number added to that name, giving
    // movie (1) (1).mp4.
    const struct {
        std::string name;
        bool mp4Checked;
        std::vector<std::string> outputs;
    } cases[] = {
        {"unchecked", false, {"movie (1).mp4"}},
        {"checked", true, {"movie (1).mp4", "movie (1) (1).mp4"}},
    };
    const std::string original = Contents(MediaFixture("h264_aac.mp4"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder(c.name);
        fs::copy_file(MediaFixture("video_only.mkv"), folder + "/movie.mkv");
        const std::string movie = CopyOfMovie(folder + "/movie.mp4");
        Model().RemoveAllItems();
        const auto uids = AddAnalysed({folder + "/movie.mkv", movie}, folder);
        // uids[1] is movie.mp4. It stays in the list either way, so its file is still some item's
        // source.
        Model().SelectItem(uids[1], c.mp4Checked);
        ASSERT_TRUE(Convert());

        EXPECT_TRUE(Contents(movie) == original) << "the other item's source is untouched";
        std::set<std::string> files = {"movie.mkv", "movie.mp4"};
        // Runs over the outputs and not the uids: the unchecked case has two items but one output,
        // that of uids[0].
        for (std::size_t i = 0; i < c.outputs.size(); ++i) {
            const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
            ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
            EXPECT_EQ(item.GetDestinationFilePath(), folder + "/" + c.outputs[i]);
            EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
            files.insert(c.outputs[i]);
        }
        // The exact listing shows that nothing was written for the unchecked item and that no
        // temporary file stayed behind.
        EXPECT_EQ(FilesIn(folder), files);
    }
}

// Two items are bound to fail for different reasons and are listed before the good one, so the run
// has to get past both.
TEST_F(TranscoderConversionTest, AFailedItemFailsAloneAndTheRunGoesOn)
{
    const std::string folder = NewFolder("out");
    // A regular file where a folder is needed: nothing can be created below it, whatever rights
    // the user running the test has.
    const std::string blocker = folder + "/file";
    Write(blocker, "a regular file");
    // Damaged after its analysis.
    const std::string damaged = CopyOfMovie(NewFolder("damaged") + "/damaged.mp4");
    const std::string good = CopyOfMovie(NewFolder("good") + "/good.mp4");
    const std::string unwritable = AddAnalysed({MediaFixture("h264_aac.mp4")}, blocker + "/below")[0];
    const std::string broken = AddAnalysed({damaged}, folder)[0];
    // A missing destination folder is made.
    const std::string converted = AddAnalysed({good}, folder + "/missing/deeper")[0];
    // Done after AddAnalysed, so the item enters the run analysed and meets the broken content
    // when it is converted. Damage done earlier would have failed the analysis instead.
    Write(damaged, std::string(4096, 'x'));
    ASSERT_TRUE(Convert());

    // One failed item is enough for the whole run to be reported as failed, even though another
    // was converted.
    EXPECT_EQ(events.Count("allCompleted:failed"), 1u);
    const TranscoderDataItemInfo first = Model().GetItem(unwritable);
    EXPECT_EQ(first.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
    EXPECT_EQ(first.GetErrorCode(), Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE);
    EXPECT_NE(first.GetProcessingError().GetMessage().find(blocker), std::string::npos)
        << first.GetProcessingError().GetMessage();
    const TranscoderDataItemInfo second = Model().GetItem(broken);
    EXPECT_EQ(second.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
    // Which code an unreadable source gives is left open; it just has to be set.
    EXPECT_NE(second.GetErrorCode(), Ordane::Proc::NO_ERROR_CODE);
    // Failure shows in the item's status: it is neither a completion nor an abort, and tests that
    // count those events depend on it.
    for (const std::string& uid : {unwritable, broken}) {
        EXPECT_EQ(events.Count("complete", uid), 0u);
        EXPECT_EQ(events.Count("aborted", uid), 0u);
    }
    EXPECT_EQ(Model().GetItem(converted).GetStatus(), Info::STATUS_CONVERTED);
    EXPECT_EQ(events.Count("complete", converted), 1u);
    // The names are the blocking file and the folder made for the good item. The broken item left
    // nothing here.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"file", "missing"}));
    EXPECT_EQ(FilesIn(folder + "/missing/deeper"), std::set<std::string>{"good.mp4"});
}

// Two independent items share one run: one is shortened by a cut, the other asks for a subtitle
// stream that an MP3 file has no place for.
TEST_F(TranscoderConversionTest, TheCutEntryKeepsItsIntervalAndSubtitlesTheContainerCannotTakeAreLeftOut)
{
    const std::string folder = NewFolder("out");
    const std::string cut = AddAnalysed({MediaFixture("h264_aac.mp4")}, folder)[0];
    // From 0.5 s to 1.5 s, in microseconds, so the output is expected to last 1 s instead of 2.
    Model().AddGlobalEffectForItem(cut, CutEntry(500000, 1500000));
    const std::string subtitled = AddAnalysed({MediaFixture("multitrack.mkv")}, folder, "mp3_128")[0];
    const auto subtitles = Model().GetItem(subtitled).GetSubtitleStreamList();
    ASSERT_FALSE(subtitles.empty());
    Model().SetSubtitlesStreamForItem(subtitled, subtitles[0]);
    // Confirms that the subtitle stream is really enabled; otherwise its absence from the output
    // would prove nothing.
    ASSERT_EQ(Model().GetItem(subtitled).GetEnabledSubtitleStreams().size(), 1u);
    ASSERT_TRUE(Convert());

    const TranscoderDataItemInfo cutItem = Model().GetItem(cut);
    ASSERT_EQ(cutItem.GetStatus(), Info::STATUS_CONVERTED) << cutItem.GetProcessingError().GetMessage();
    EXPECT_NEAR(OutputSeconds(cutItem.GetDestinationFilePath()), 1.0, 0.1);
    const TranscoderDataItemInfo subtitledItem = Model().GetItem(subtitled);
    ASSERT_EQ(subtitledItem.GetStatus(), Info::STATUS_CONVERTED) << subtitledItem.GetProcessingError().GetMessage();
    Ordane::Proc::MediaInput output(subtitledItem.GetDestinationFilePath());
    output.FindStreamInfo();
    // Just the audio is left. The fixture's video, its second audio track and the chosen subtitles
    // are not in the file, and the item still counts as converted.
    ASSERT_EQ(output.GetStreamCount(), 1);
    EXPECT_EQ(output.GetStreamParameters(0).codecName, "mp3");
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"h264_aac.mp4", "multitrack.mp3"}));
}

// Both items read from more than one file: the DVD title from its VOB files, the other from a
// movie and a separate subtitle file.
TEST_F(TranscoderConversionTest, ADVDTitleAndAnAddedSubtitleFileAreReadFromTheirOwnFiles)
{
    const std::string folder = NewFolder("out");
    // An empty callback is passed: a DVD that failed would show up below as a wait that runs out.
    Model().AddDVD(MediaFixture("dvd/VIDEO_TS"), folder, ShippedPreset("mp4_h264_aac"),
                   TranscoderModel::DVDFailureCallback(), {}, {});
    const std::string subtitled = AddAnalysed({MediaFixture("h264_aac.mp4")}, folder, "mkv_h264_aac")[0];
    Model().AddExternalSubtitlesForItem(subtitled, {MediaFixture("subtitles.srt")});
    // Waits for two unrelated results at once: the DVD joining the list and the subtitle stream
    // appearing on the other item. Either may come first.
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return Model().GetItemCount() == 2 && Model().GetItem(subtitled).GetSubtitleStreamList().size() == 1;
    }));
    // Adding the file makes the stream available; it is chosen here so that it goes into the
    // output.
    Model().SetSubtitlesStreamForItem(subtitled, Model().GetItem(subtitled).GetSubtitleStreamList()[0]);
    // The DVD is added once analysed, wherever the list then ends.
    const std::vector<std::string> uids = Model().GetItemUids();
    // The DVD's uid was never returned to the test, so the item is found by its kind and not by
    // its position.
    const std::string dvd = *std::find_if(uids.begin(), uids.end(),
                                          [&](const std::string& uid) { return Model().GetItem(uid).IsDVD(); });
    ASSERT_EQ(Model().GetItem(dvd).GetStatus(), Info::STATUS_READY);
    ASSERT_TRUE(Convert());

    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    const TranscoderDataItemInfo dvdItem = Model().GetItem(dvd);
    ASSERT_EQ(dvdItem.GetStatus(), Info::STATUS_CONVERTED) << dvdItem.GetProcessingError().GetMessage();
    EXPECT_EQ(dvdItem.GetDestinationFilePath(), folder + "/dvd.mp4");
    // Both VOB files of the title; a program stream's time stamps end a frame early.
    EXPECT_NEAR(OutputSeconds(dvdItem.GetDestinationFilePath()), 2.0, 0.15);
    const TranscoderDataItemInfo subtitledItem = Model().GetItem(subtitled);
    ASSERT_EQ(subtitledItem.GetStatus(), Info::STATUS_CONVERTED) << subtitledItem.GetProcessingError().GetMessage();
    Ordane::Proc::MediaInput output(subtitledItem.GetDestinationFilePath());
    output.FindStreamInfo();
    // Video, audio and then the subtitles, which makes index 2 the added stream. Matroska can hold
    // SubRip text as it is.
    ASSERT_EQ(output.GetStreamCount(), 3);
    EXPECT_EQ(output.GetStreamParameters(2).codecName, "subrip");
}

// The same transcoder is used for all three cases, so settings read once at construction would
// give the wrong rate in a later case.
TEST_F(TranscoderConversionTest, EachStartReadsTheDeinterlacingSettings)
{
    // One frame per field doubles the interlaced source's frame rate; one per frame, or none, keeps it.
    const struct {
        // The last case keeps the doubling method but switches deinterlacing off, which shows that
        // the switch wins over the method.
        bool enabled;
        std::string method;
        double rateFactor;
    } cases[] = {
        {true, Settings::deinterlaceMethodDoubleFps, 2.0},
        {true, Settings::deinterlaceMethodStandard, 1.0},
        {false, Settings::deinterlaceMethodDoubleFps, 1.0},
    };
    // The rate is measured from the fixture, so the test holds no frame rate of its own.
    Ordane::Proc::MediaInput source(MediaFixture("interlaced.mkv"));
    source.FindStreamInfo();
    const Ordane::Core::Ratio sourceRate = source.GetStreamParameters(0).frameRate;
    ASSERT_GT(sourceRate.numerator, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + (c.enabled ? " on" : " off"));
        settings.SetBool(Settings::enableAutoDeinterlace, c.enabled);
        settings.SetString(Settings::deinterlaceMethod, c.method);
        Model().RemoveAllItems();
        // The folder is emptied for each case, so the earlier output does not push this one to a
        // numbered name.
        const std::string uid = AddAnalysed({MediaFixture("interlaced.mkv")}, NewFolder("out"))[0];
        ASSERT_TRUE(Convert());
        const TranscoderDataItemInfo item = Model().GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        Ordane::Proc::MediaInput output(item.GetDestinationFilePath());
        output.FindStreamInfo();
        const Ordane::Core::Ratio rate = output.GetStreamParameters(0).frameRate;
        // Guards the division below against a stream without a known rate.
        ASSERT_GT(rate.denominator, 0);
        // rateFactor is a double and comes first, so the expression stays in floating point: a
        // source of 30000/1001 gives 59.94 when doubled and 29.97 when kept.
        EXPECT_NEAR(static_cast<double>(rate.numerator) / rate.denominator,
                    c.rateFactor * sourceRate.numerator / sourceRate.denominator, 0.5);
    }
}

TEST_F(TranscoderConversionTest, StartWithNothingCheckedThrowsAndAnEngineWithoutQueueIsNotReady)
{
    const std::string folder = NewFolder("out");
    AddAnalysed({MediaFixture("h264_aac.mp4")}, folder);
    Model().SelectAllItems(false);
    // Readiness does not look at the selection: with nothing checked the engine is ready, and
    // Start is what refuses.
    EXPECT_TRUE(transcoder.ReadyToStart());
    // Written as try and catch because the message is checked as well as the type. FAIL() returns
    // from the test and does not throw, so the handler cannot swallow it.
    try {
        transcoder.Start();
        FAIL() << "Start converted nothing without a word";
    } catch (const std::exception& e) {
        EXPECT_NE(dynamic_cast<const NothingToConvertException*>(&e), nullptr);
        EXPECT_NE(std::string(e.what()).find("no files to be converted"), std::string::npos) << e.what();
    }
    // The refused start must leave no trace: still ready, no end reported, and no running bit in
    // the status.
    EXPECT_TRUE(transcoder.ReadyToStart());
    EXPECT_EQ(Ends(), 0u);
    EXPECT_EQ(Model().GetStatus() & TranscoderModel::Transcoding, 0u);

    // This one never gets a queue, and that alone makes it not ready. Stop on it must simply
    // return.
    Transcoder withoutQueue(settings, {0, 0, 0, 0});
    EXPECT_FALSE(withoutQueue.ReadyToStart());
    withoutQueue.Stop();
}

TEST_F(TranscoderConversionTest, RemovingTheConvertingItemStopsItFirst)
{
    const std::string folder = NewFolder("out");
    const auto uids = AddAnalysed({MediaFixture("h264_aac.mp4"), MediaFixture("video_only.mkv")}, folder);
    // The worker waits at the first item's first report until the remover is on its way.
    Rendezvous reported;
    // Holds the first item alone; the other one's reports pass the hook, so it is free to convert
    // when its turn comes.
    ProgressRecorder gate(Model(), [&](const std::string& uid) {
        if (uid == uids[0])
            reported.Arrive();
    });
    const std::size_t before = Ends();
    // Start and not Convert, since the test has to act between the start and the end of the run.
    transcoder.Start();
    ASSERT_TRUE(reported.AwaitArrival());
    Model().RemoveItem(uids[0]);
    ASSERT_TRUE(WaitForEnds(before + 1));

    // Stopped and reported before the removal.
    const std::vector<std::string> lines = events.Events();
    // Works on one copy of the lines, so that the positions of the two events can be compared.
    const auto aborted = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("aborted", uids[0]));
    const auto removed = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("removed", uids[0]));
    ASSERT_NE(aborted, lines.end());
    ASSERT_NE(removed, lines.end());
    EXPECT_LT(aborted - lines.begin(), removed - lines.begin());

    EXPECT_EQ(Model().GetItemUids(), std::vector<std::string>{uids[1]});
    EXPECT_EQ(Model().GetItem(uids[1]).GetStatus(), Info::STATUS_CONVERTED);
    // The removed item's partial file is gone, and the other output is the single file left.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"video_only.mp4"}));
    // Removing an item in mid-run does not make the run a failed one, unlike calling Stop.
    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

// One source goes through four combinations of mode, preset and cut. Copying is expected just
// where the mode is on and the output needs neither new codecs nor a new start.
TEST_F(TranscoderConversionTest, LosslessModeCopiesEveryStreamOfAnItemThatNeedsNoChange)
{
    const struct {
        std::string name;
        bool lossless;
        std::string preset;
        bool cut;
        // Whether the packets should arrive unchanged, which decides how closely the output is
        // compared.
        bool copied;
    } cases[] = {
        {"same codecs", true, "mp4_h264_aac", false, true},
        // Copied streams would start at the key frame before the cut.
        {"cut", true, "mp4_h264_aac", true, false},
        {"other codecs", true, "webm_vp8_vorbis", false, false},
        {"mode off", false, "mp4_h264_aac", false, false},
    };
    const std::string source = MediaFixture("h264_aac.mp4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model().RemoveAllItems();
        Model().SetLosslessConversionEnabled(c.lossless);
        const std::string uid = AddAnalysed({source}, NewFolder(c.name), c.preset)[0];
        // A kind left from an earlier run must be replaced by this one's.
        Model().SetTranscodingAccelerationCapabilitiesForItem(uid, Info::ACCELERATION_CUDA, true);
        // Set on the analysed item before the run: 0.7 s to 1.5 s, which gives the 0.8 s expected
        // below.
        if (c.cut)
            Model().AddGlobalEffectForItem(uid, CutEntry(700000, 1500000));
        ASSERT_TRUE(Convert());

        const TranscoderDataItemInfo item = Model().GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        // The recorded kind tells copying from encoding: VELOCAST for copied streams, NONE for
        // encoded ones. A value of CUDA would mean that the run had not written its own.
        EXPECT_EQ(item.GetLastUsedTranscodingAccelerationCapabilities(),
                  c.copied ? Info::ACCELERATION_VELOCAST : Info::ACCELERATION_NONE);
        EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), c.cut ? 0.8 : 2.0, 0.1);
        // Encoded streams have other packets than the source, so a comparison makes sense for
        // copies alone.
        if (!c.copied)
            continue;
        // The fixture has one video and one audio stream, and both must come through under the
        // same index.
        for (int stream = 0; stream < 2; ++stream) {
            SCOPED_TRACE(stream);
            const std::vector<PacketRecord> in = ReadPackets(source, stream);
            const std::vector<PacketRecord> out = ReadPackets(item.GetDestinationFilePath(), stream);
            // Must hold before the loop, which uses one index for both lists.
            ASSERT_EQ(out.size(), in.size());
            for (std::size_t i = 0; i < in.size(); ++i) {
                SCOPED_TRACE(i);
                // An assertion, so that one shifted packet does not produce a message for each one
                // after it.
                ASSERT_EQ(out[i].data, in[i].data);
                // A millisecond of slack for time stamps rounded to the output's time base.
                EXPECT_NEAR(out[i].seconds, in[i].seconds, 0.001);
            }
        }
    }
}

// Three items are listed and two are checked. The joined item, which has a uid of its own, carries
// the status, progress and result, while its members stay as they were.
TEST_F(TranscoderConversionTest, JoinModeConvertsTheCheckedItemsIntoTheJoinedItemsFile)
{
    const std::string folder = NewFolder("out");
    Model().UpdateGeneralPreset(ShippedPreset("mp4_h264_aac"));
    // Join never copies, lossless mode or not.
    Model().SetLosslessConversionEnabled(true);
    // The unchecked audio file would make the join impossible.
    const auto uids = AddAnalysed(
        {MediaFixture("h264_aac.mp4"), MediaFixture("sine.mp3"), MediaFixture("multitrack.mkv")}, folder);
    // The middle item is left out, so the join also has to close the gap it leaves in the list.
    Model().SelectItem(uids[1], false);
    Model().SetJoinModeEnabled(true);
    const std::string joined = Model().GetJoinedItemUid();
    ProgressRecorder progress(Model(), nullptr);
    ASSERT_TRUE(Convert());

    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    const TranscoderDataItemInfo item = Model().GetItem(joined);
    ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
    // Shows that the streams were encoded even though lossless mode is on.
    EXPECT_EQ(item.GetLastUsedTranscodingAccelerationCapabilities(), Info::ACCELERATION_NONE);
    // The name comes from the first checked member, h264_aac.mp4.
    EXPECT_EQ(item.GetDestinationFilePath(), folder + "/h264_aac.mp4");
    Ordane::Proc::MediaInput output(item.GetDestinationFilePath());
    output.FindStreamInfo();
    // One video and one audio stream, although the second member brings two audio tracks and
    // subtitles.
    EXPECT_EQ(output.GetStreamCount(), 2);
    // Two members of 2 s each.
    EXPECT_NEAR(DurationSeconds(output), 4.0, 0.1);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"h264_aac.mp4"});

    EXPECT_EQ(events.Count("complete", joined), 1u);
    // The joined item reports as any item does. How many figures come before the end depends on the machine's pace
    // (one at most every PROGRESS_INTERVAL of wall clock), so none is counted on.
    ExpectRisingTo100(progress.Item(joined));
    ExpectTotalRisingToTheEnd(progress.Total());
    // The members are read, not converted.
    for (const std::string& uid : uids) {
        // READY and not CONVERTED: the members can still be converted on their own afterwards.
        EXPECT_EQ(Model().GetItem(uid).GetStatus(), Info::STATUS_READY);
        EXPECT_EQ(events.Count("complete", uid), 0u);
        EXPECT_TRUE(progress.Item(uid).empty());
    }
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

// The same two items are joined twice, in either order, and the picture height and file name tell
// which one came first.
TEST_F(TranscoderConversionTest, AJoinFollowsTheListOrder)
{
    // Later members are scaled to the first one's picture, and the output is named after it.
    Model().UpdateGeneralPreset(ShippedPreset("mp4_h264_aac"));
    const std::string folder = NewFolder("out");
    const auto uids = AddAnalysed({MediaFixture("video_only.mkv"), MediaFixture("red.mp4")}, folder);
    Model().SetJoinModeEnabled(true);
    // The first fixture is 240 lines high and the second 180, so the expected height follows
    // whichever leads. Both are 320 wide.
    const struct {
        std::vector<std::string> order;
        std::string name;
        int height;
    } cases[] = {
        {{uids[0], uids[1]}, "video_only.mp4", 240},
        {{uids[1], uids[0]}, "red.mp4", 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is reordered between the runs without adding anything again. The new order also
        // gives a new file name, so the earlier output is not in the way.
        Model().ReorderItems(c.order);
        ASSERT_TRUE(Convert());
        const TranscoderDataItemInfo item = Model().GetItem(Model().GetJoinedItemUid());
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        EXPECT_EQ(item.GetDestinationFilePath(), folder + "/" + c.name);
        Ordane::Proc::MediaInput output(item.GetDestinationFilePath());
        output.FindStreamInfo();
        // Neither member has sound, so the output has a picture stream alone.
        ASSERT_EQ(output.GetStreamCount(), 1);
        EXPECT_EQ(output.GetStreamParameters(0).width, 320);
        EXPECT_EQ(output.GetStreamParameters(0).height, c.height);
        // The length is the same in both orders, as both members go in whole.
        EXPECT_NEAR(DurationSeconds(output), 3.0, 0.1);
    }
}

TEST_F(TranscoderConversionTest, AJoinThePipelineRefusesFailsTheJoinedItemWithItsCode)
{
    Model().UpdateGeneralPreset(ShippedPreset("mp4_h264_aac"));
    Model().SetJoinModeEnabled(true);
    // Fetched once, before any item exists: the uid has to stay valid while the loop empties and
    // refills the list.
    const std::string joined = Model().GetJoinedItemUid();
    const struct {
        std::string name;
        std::vector<std::string> fixtures;
        // Each case must end with its own code, so a join refused for another reason does not
        // pass.
        Ordane::Proc::TranscodingErrors code;
    } cases[] = {
        {"video with audio only", {"h264_aac.mp4", "sine.mp3"}, Ordane::Proc::INCONSISTENT_VIDEO_STREAMS_FOR_JOIN},
        {"one member", {"h264_aac.mp4"}, Ordane::Proc::NOT_ENOUGH_FILES_FOR_JOIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model().RemoveAllItems();
        std::vector<std::string> paths;
        for (const std::string& fixture : c.fixtures)
            paths.push_back(MediaFixture(fixture));
        const std::string folder = NewFolder(c.name);
        const auto uids = AddAnalysed(paths, folder);
        // Events are kept over both cases, so each run is measured against the count before it.
        const std::size_t failedBefore = events.Count("allCompleted:failed");
        ASSERT_TRUE(Convert());

        EXPECT_EQ(events.Count("allCompleted:failed"), failedBefore + 1);
        const TranscoderDataItemInfo item = Model().GetItem(joined);
        EXPECT_EQ(item.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
        EXPECT_EQ(item.GetErrorCode(), c.code) << item.GetProcessingError().GetMessage();
        // The refused join must leave neither an output nor a temporary file.
        EXPECT_TRUE(FilesIn(folder).empty());
        for (const std::string& uid : uids)
            EXPECT_EQ(Model().GetItem(uid).GetStatus(), Info::STATUS_READY);
    }
    // Holds for both cases together, as the events were not cleared in between.
    EXPECT_EQ(events.Count("complete", joined), 0u);
    // None checked: nothing to join.
    Model().SelectAllItems(false);
    // Join mode follows the same rule as a normal run: with nothing checked, Start throws and no
    // run begins.
    EXPECT_THROW(transcoder.Start(), NothingToConvertException);
}

TEST_F(TranscoderConversionTest, StopDuringAJoinLeavesNoFileAndReportsTheJoinedItemAborted)
{
    const std::string folder = NewFolder("out");
    Model().UpdateGeneralPreset(ShippedPreset("mp4_h264_aac"));
    // The same file twice gives two separate items, which is enough for a join.
    AddAnalysed({MediaFixture("h264_aac.mp4"), MediaFixture("h264_aac.mp4")}, folder);
    Model().SetJoinModeEnabled(true);
    const std::string joined = Model().GetJoinedItemUid();
    // Acts on the joined item's reports alone, as the run is expected to report progress under
    // that uid.
    ProgressRecorder stopper(Model(), [&](const std::string& uid) {
        if (uid == joined)
            transcoder.Stop();
    });
    ASSERT_TRUE(Convert());

    EXPECT_EQ(events.Count("allCompleted:failed"), 1u);
    EXPECT_EQ(events.Count("aborted", joined), 1u);
    EXPECT_EQ(events.Count("complete", joined), 0u);
    // An aborted join returns to READY, just as a stopped single item does.
    EXPECT_EQ(Model().GetItem(joined).GetStatus(), Info::STATUS_READY);
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_TRUE(transcoder.ReadyToStart());
}

// A list converted several items at once (K forced to 2): the events of a run read as the list sees them.
class TranscoderListTest : public TranscoderConversionTest {
protected:
    // Runs after the base constructor, which switched multi-core support on; without that the
    // forced count would not apply.
    TranscoderListTest() { transcoder.SetItemsAtOnce(2); }

    // Copies of the movie, each of its own name unless told otherwise, analysed as items converted into the folder.
    std::vector<std::string> AddMovies(const std::vector<std::string>& names, const std::string& folder)
    {
        std::vector<std::string> paths;
        // Numbered folders, source0, source1 and so on, let two sources carry the same file name.
        for (std::size_t i = 0; i < names.size(); ++i)
            paths.push_back(CopyOfMovie(NewFolder("source" + std::to_string(i)) + "/" + names[i]));
        return AddAnalysed(paths, folder);
    }

    // Asks the model and not the events, so it also gives an answer while a hook is holding
    // deliveries back.
    std::size_t ConvertingNow(const std::vector<std::string>& uids)
    {
        return static_cast<std::size_t>(std::count_if(uids.begin(), uids.end(), [&](const std::string& uid) {
            return Model().GetItem(uid).GetStatus() == Info::STATUS_CONVERTING;
        }));
    }

    // Waits on a handler's thread until the model's state passes the test. That handler's delivery holds back every
    // later event, so the events that would tell are still queued and only the model can be asked. False after
    // PATIENCE.
    bool AwaitModel(const std::function<bool()>& done)
    {
        // A steady clock, so a change of the system time can neither cut the wait short nor
        // stretch it.
        const auto deadline = std::chrono::steady_clock::now() + RecordingModelEvents::PATIENCE;
        // The state is tested before the deadline, so a condition that already holds succeeds
        // without waiting.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // There is nothing to be notified by, so the loop polls and gives up its time slice to
            // the workers in between.
            std::this_thread::yield();
        }
        return true;
    }

    // A hook for the first progress report of the run, which holds that item until two items are CONVERTING and
    // then calls then(); the outcome of the wait is kept in twoAtOnce.
    ProgressRecorder::Hook OnceTwoConvert(const std::vector<std::string>& uids, const std::function<void()>& then)
    {
        // uids and then are copied into the hook because it outlives this call; references to the
        // parameters would dangle.
        return [this, uids, then](const std::string&) {
            // exchange() lets exactly one report through even if two come together. The flag stays
            // set, so a test with several runs must reset it before each.
            if (m_hooked.exchange(true))
                return;
            // Stored before then() runs, so a thread that then() wakes can already read the
            // outcome.
            m_twoAtOnce = AwaitModel([&] { return ConvertingNow(uids) >= 2; });
            // Called even when the wait ran out, so a stop or arrival the test counts on still
            // happens and the flag reports the miss.
            then();
        };
    }

    // The most items converting at once, read from the event order: an item converts from its first change of the
    // run (taken) to its complete or aborted event, and the model posts events in the order of its changes.
    static std::size_t MostAtOnce(const std::vector<std::string>& lines, const std::vector<std::string>& uids)
    {
        // For "changed a", "changed b", "complete a", "changed c" the set grows to 2, drops to 1
        // and returns to 2, so the result is 2. The lines must begin with the run, or the change
        // from an analysis would be taken for a start.
        std::set<std::string> seen, converting;
        std::size_t most = 0;
        for (const std::string& line : lines) {
            for (const std::string& uid : uids) {
                // seen keeps each uid for good, so later changes do not count as a new start, not
                // even one after the item has ended.
                if (line == RecordingModelEvents::Line("changed", uid) && seen.insert(uid).second)
                    converting.insert(uid);
                // A failed item has neither of these events and would stay in the set, so this
                // measure suits runs in which nothing fails.
                if (line == RecordingModelEvents::Line("complete", uid) ||
                    line == RecordingModelEvents::Line("aborted", uid))
                    converting.erase(uid);
            }
            most = std::max(most, converting.size());
        }
        return most;
    }

    // The run's events of that item, in order.
    static std::vector<std::string> EventsOf(const std::vector<std::string>& lines, const std::string& uid)
    {
        std::vector<std::string> own;
        for (const std::string& line : lines) {
            // A line is the event's name, a space and the uid: "complete u1" gives "complete" for
            // u1. Without a space, find() returns npos, npos + 1 wraps to 0 and the whole line is
            // compared with the uid.
            const std::size_t space = line.find(' ');
            if (line.substr(space + 1) == uid)
                own.push_back(line.substr(0, space));
        }
        return own;
    }

    // Set by the first report that reaches the hook. Atomic, because it is used inside event
    // delivery and reset by the test thread.
    std::atomic<bool> m_hooked{false};
    // Stays false if two items were never seen converting together within PATIENCE, so the tests
    // check it before trusting the rest.
    std::atomic<bool> m_twoAtOnce{false};
};

// The first report is held until a second item is converting, so the overlap does not depend on
// how fast the machine is.
TEST_F(TranscoderListTest, FourItemsConvertTwoAtATimeEachWithItsOwnEvents)
{
    const std::string folder = NewFolder("out");
    const auto uids = AddMovies({"a.mp4", "b.mp4", "c.mp4", "d.mp4"}, folder);
    ProgressRecorder progress(Model(), OnceTwoConvert(uids, [] {}));
    // Drops the events of the analysis, so that the first "changed" line of each item is the one
    // for being taken into the run.
    events.Clear();
    ASSERT_TRUE(Convert());

    EXPECT_TRUE(m_twoAtOnce.load());
    const std::vector<std::string> lines = events.Events();
    // Exactly 2: the hook makes sure it is reached, and the forced count must keep a third item
    // out.
    EXPECT_EQ(MostAtOnce(lines, uids), 2u);
    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    EXPECT_EQ(EndsIn(lines), 1u);
    // The end of a run belongs to no item, so its line is built with an empty uid.
    const auto end = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("allCompleted:ok", ""));
    std::set<std::string> outputs;
    for (const std::string& uid : uids) {
        SCOPED_TRACE(uid);
        const TranscoderDataItemInfo item = Model().GetItem(uid);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        // Taken, its progress, then converted: complete once, and nothing of it after.
        const std::vector<std::string> own = EventsOf(lines, uid);
        // front() and back() below need at least one event.
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(own.front(), "changed");
        EXPECT_EQ(own.back(), "complete");
        EXPECT_EQ(std::count(own.begin(), own.end(), "complete"), 1);
        EXPECT_EQ(std::count(own.begin(), own.end(), "aborted"), 0);
        // Compares positions in the list: an item's completion must come before the run's end.
        EXPECT_LT(std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("complete", uid)), end)
            << "the end of the run is reported after its last item";
        ExpectRisingTo100(progress.Item(uid));
        EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
        outputs.insert(fs::path(item.GetDestinationFilePath()).filename().string());
    }
    EXPECT_EQ(outputs, (std::set<std::string>{"a.mp4", "b.mp4", "c.mp4", "d.mp4"}));
    // The folder holds just the names the items report, so no temporary file is left.
    EXPECT_EQ(FilesIn(folder), outputs);
    ExpectTotalRisingToTheEnd(progress.Total());
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

TEST_F(TranscoderListTest, StopDuringTwoRunningItemsLeavesNoFileAndBothReady)
{
    const std::string folder = NewFolder("out");
    const auto uids = AddMovies({"a.mp4", "b.mp4", "c.mp4"}, folder);
    // Stop is called when two items are known to be converting, so both have to be aborted and not
    // one alone.
    ProgressRecorder stopper(Model(), OnceTwoConvert(uids, [this] { transcoder.Stop(); }));
    events.Clear();
    ASSERT_TRUE(Convert());

    EXPECT_TRUE(m_twoAtOnce.load());
    EXPECT_EQ(events.Count("allCompleted:failed"), 1u);
    for (std::size_t i = 0; i < uids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Model().GetItem(uids[i]).GetStatus(), Info::STATUS_READY);
        EXPECT_EQ(events.Count("complete", uids[i]), 0u);
        // The two running are stopped; the third never starts.
        EXPECT_EQ(events.Count("aborted", uids[i]), i < 2 ? 1u : 0u);
    }
    // With a and b holding both places, c never gets its turn: it has no progress and, as checked
    // above, no abort.
    EXPECT_TRUE(stopper.Item(uids[2]).empty());
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_TRUE(transcoder.ReadyToStart());
}

// One item is held in mid-conversion while the other fails beside it, so the failure has to leave
// a running neighbour alone.
TEST_F(TranscoderListTest, AnItemFailingWhileAnotherRunsFailsAlone)
{
    const std::string folder = NewFolder("out");
    const std::string blocker = folder + "/file";
    Write(blocker, "a regular file");
    const std::string good = AddMovies({"good.mp4"}, folder)[0];
    // Second in the list, it gets the second place while the good item is held at its report.
    const std::string unwritable = AddAnalysed({MediaFixture("h264_aac.mp4")}, blocker + "/below")[0];
    // The good item waits at its first report until the other has failed.
    bool failedMeanwhile = false;
    // The uid is tested first, so a report from another item cannot use up the flag meant for the
    // good one. The model is polled because events are held back while this hook runs.
    ProgressRecorder gate(Model(), [&](const std::string& uid) {
        if (uid == good && !m_hooked.exchange(true))
            failedMeanwhile = AwaitModel(
                [&] { return Model().GetItem(unwritable).GetStatus() == Info::STATUS_TRANSCODING_FAILED; });
    });
    ASSERT_TRUE(Convert());

    EXPECT_TRUE(failedMeanwhile);
    // The run as a whole failed although its good item was converted and reported complete.
    EXPECT_EQ(events.Count("allCompleted:failed"), 1u);
    const TranscoderDataItemInfo failed = Model().GetItem(unwritable);
    EXPECT_EQ(failed.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
    EXPECT_EQ(failed.GetErrorCode(), Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE);
    EXPECT_EQ(events.Count("complete", unwritable), 0u);
    EXPECT_EQ(events.Count("aborted", unwritable), 0u);
    const TranscoderDataItemInfo converted = Model().GetItem(good);
    ASSERT_EQ(converted.GetStatus(), Info::STATUS_CONVERTED) << converted.GetProcessingError().GetMessage();
    EXPECT_EQ(events.Count("complete", good), 1u);
    EXPECT_NEAR(OutputSeconds(converted.GetDestinationFilePath()), 2.0, 0.1);
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"file", "good.mp4"}));
}

TEST_F(TranscoderListTest, TwoItemsOfTheSameOutputNameNeverWriteTheSameFile)
{
    // Both convert at once; with overwriting on, the one that ends last must not replace the other's output.
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        settings.SetBool(Settings::overWriteExistingFiles, overwrite);
        Model().RemoveAllItems();
        // Without the reset the second round's hook would return at once and the overlap would not
        // be tested.
        m_hooked = false;
        const std::string folder = NewFolder(overwrite ? "on" : "off");
        // The sources lie in source0 and source1 under the same file name, so both outputs want
        // movie.mp4.
        const auto uids = AddMovies({"movie.mp4", "movie.mp4"}, folder);
        ProgressRecorder gate(Model(), OnceTwoConvert(uids, [] {}));
        ASSERT_TRUE(Convert());

        EXPECT_TRUE(m_twoAtOnce.load());
        // A set, because which item gets the plain name depends on which ends first. A repeated
        // name would also shrink it and fail the comparison.
        std::set<std::string> outputs;
        for (const std::string& uid : uids) {
            const TranscoderDataItemInfo item = Model().GetItem(uid);
            ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
            EXPECT_NEAR(OutputSeconds(item.GetDestinationFilePath()), 2.0, 0.1);
            outputs.insert(fs::path(item.GetDestinationFilePath()).filename().string());
        }
        // The same pair in both rounds: the folder starts empty, and the run's own output may not
        // be replaced even with overwriting on.
        EXPECT_EQ(outputs, (std::set<std::string>{"movie.mp4", "movie (1).mp4"}));
        EXPECT_EQ(FilesIn(folder), outputs);
    }
}

// Removal must stop the one item and wait for it, without stopping the run as Stop would.
TEST_F(TranscoderListTest, RemovingOneRunningItemStopsItAloneWhileTheOtherRuns)
{
    const std::string folder = NewFolder("out");
    const auto uids = AddMovies({"a.mp4", "b.mp4"}, folder);
    // The item first reporting waits, with both converting, until the remover is on its way.
    Rendezvous reported;
    // Arrive is called when both items are converting. Whichever of them reported first, uids[0]
    // is in mid-conversion when it is removed.
    ProgressRecorder gate(Model(), OnceTwoConvert(uids, [&] { reported.Arrive(); }));
    const std::size_t before = Ends();
    transcoder.Start();
    ASSERT_TRUE(reported.AwaitArrival());
    // Called from the test thread while the hook still holds a delivery on its own thread, as a
    // user's removal would come.
    Model().RemoveItem(uids[0]);
    ASSERT_TRUE(WaitForEnds(before + 1));

    EXPECT_TRUE(m_twoAtOnce.load());
    const std::vector<std::string> lines = events.Events();
    const auto aborted = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("aborted", uids[0]));
    const auto removed = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("removed", uids[0]));
    ASSERT_NE(aborted, lines.end());
    ASSERT_NE(removed, lines.end());
    EXPECT_LT(aborted - lines.begin(), removed - lines.begin()) << "stopped before it is removed";
    EXPECT_EQ(Model().GetItemUids(), std::vector<std::string>{uids[1]});
    const TranscoderDataItemInfo other = Model().GetItem(uids[1]);
    ASSERT_EQ(other.GetStatus(), Info::STATUS_CONVERTED) << other.GetProcessingError().GetMessage();
    // The other item must have run through and not been stopped and started again.
    EXPECT_EQ(events.Count("aborted", uids[1]), 0u);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"b.mp4"});
    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

TEST_F(TranscoderListTest, WithMultiCoreSupportOffItemsConvertOneAtATime)
{
    // The setting wins over the forced count: each item's events end before the next item's begin.
    settings.SetBool(Settings::enableMultiCoreSupport, false);
    const std::string folder = NewFolder("out");
    const auto uids = AddMovies({"a.mp4", "b.mp4", "c.mp4"}, folder);
    // MostAtOnce and the order below both read the run's events, so those of the analysis have to
    // go first.
    events.Clear();
    ASSERT_TRUE(Convert());

    const std::vector<std::string> lines = events.Events();
    EXPECT_EQ(MostAtOnce(lines, uids), 1u);
    // Neighbouring lines of one item collapse into one entry: a, a, b, b, c becomes a, b, c. If
    // items overlapped, a, b, a would add an entry and the comparison with uids would fail.
    std::vector<std::string> order;
    for (const std::string& line : lines) {
        const std::string uid = line.substr(line.find(' ') + 1);
        // Lines without one of these uids, such as totals and the end of the run, are skipped and
        // do not break up an item's group.
        if (std::find(uids.begin(), uids.end(), uid) != uids.end() && (order.empty() || order.back() != uid))
            order.push_back(uid);
    }
    EXPECT_EQ(order, uids) << "in list order, none interleaved";
    for (const std::string& uid : uids)
        EXPECT_EQ(Model().GetItem(uid).GetStatus(), Info::STATUS_CONVERTED);
    EXPECT_EQ(events.Count("allCompleted:ok"), 1u);
}

// The run's total progress as the window shows it; one item at a time, so that the items end in list order.
class RunTotalTest : public TranscoderConversionTest {
protected:
    // Overrides whatever number the transcoder would choose, so that item i of the outcome string
    // is also the i-th to be processed.
    RunTotalTest() { transcoder.SetItemsAtOnce(1); }
};

// Failed and skipped items convert nothing, yet they must count as done, or the total would stop
// short of 100.
TEST_F(RunTotalTest, OnceEveryItemHasEndedTheTotalIsAHundredWhateverTheOutcomes)
{
    // Each item's outcome in list order. C: converted; F: failed at once (its folder would lie below a file); S:
    // removed while the first item converts, so the run skips it.
    const struct {
        std::string name;
        // One letter per item: "CFS" is a list of three, where the first converts, the second
        // fails and the third is removed on the way.
        std::string outcomes;
    } cases[] = {
        {"theLastFourFail", "CFFFF"},
        {"everyItemFails", "FFF"},
        {"theLastIsSkipped", "CFS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model().RemoveAllItems();
        const std::string folder = NewFolder(c.name);
        const std::string blocker = folder + "/file";
        Write(blocker, "a regular file");
        std::vector<std::string> uids;
        for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
            const std::string source = CopyOfMovie(NewFolder(c.name + std::to_string(i)) + "/movie.mp4");
            // Below the blocking file no folder can be made, so an F item fails on its output and
            // not on its source, which is a good movie.
            uids.push_back(AddAnalysed({source}, c.outcomes[i] == 'F' ? blocker + "/below" : folder)[0]);
        }
        // Lets the removal happen at one report of the first item; the later reports of that item
        // find it set.
        std::atomic<bool> removed{false};
        ProgressRecorder progress(Model(), [&](const std::string& uid) {
            // The uid is compared first, so reports of other items leave the flag alone.
            if (uid != uids[0] || removed.exchange(true))
                return;
            for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
                if (c.outcomes[i] == 'S')
                    Model().RemoveItem(uids[i]);
            }
        });
        // Ends of earlier cases would otherwise be found first when the lines are searched below.
        events.Clear();
        ASSERT_TRUE(Convert());

        for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
            SCOPED_TRACE(i);
            const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
            if (c.outcomes[i] == 'S') {
                // Looking up a removed uid gives an item with an empty uid, and that is how the
                // removal is recognised.
                EXPECT_TRUE(item.GetUid().empty()) << "removed";
            } else {
                EXPECT_EQ(item.GetStatus(),
                          c.outcomes[i] == 'C' ? Info::STATUS_CONVERTED : Info::STATUS_TRANSCODING_FAILED);
            }
        }
        ExpectTotalRisingToTheEnd(progress.Total());
        const std::vector<std::string> lines = events.Events();
        // Each case contains at least one F, so the run is expected to end as failed in all three.
        const auto end = std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("allCompleted:failed", ""));
        ASSERT_NE(end, lines.end());
        // Searches from the end onwards: a total reported after it would reach a window that
        // already shows the run as finished.
        EXPECT_EQ(std::find(end, lines.end(), RecordingModelEvents::Line("total", "")), lines.end())
            << "the total is told before the run's end";
    }
}

// The transcoder is a local of an inner block and not a fixture member, so it is destroyed in
// mid-run while the test can still look at the folder.
TEST(TranscoderShutdownTest, DestroyingTheTranscoderMidRunStopsAndJoinsTheWorker)
{
    Ordane::Testing::MemorySettingsManager settings;
    const std::string folder = NewFolder("out");
    {
        Transcoder transcoder(settings, {0, 0, 0, 0});
        transcoder.SetMediaInfoExtractionQueue(MediaInfoExtractorQueue::Create(
            Ordane::Frontdoor::CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE)));
        // Declared after the transcoder and so destroyed before it: what happens during the
        // shutdown is not recorded, and the folder is the evidence.
        RecordingModelEvents events(transcoder.GetModel());
        const std::string uid = transcoder.GetModel().AddItem(MediaFixture("h264_aac.mp4"), folder, "",
                                                              ShippedPreset("mp4_h264_aac"), {}, {});
        ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
            return transcoder.GetModel().GetItem(uid).GetStatus() == Info::STATUS_READY;
        }));
        transcoder.Start();
        // A progress line proves that the item was being converted, so the destructor meets work
        // in hand and not a run yet to begin.
        ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>& lines) {
            return std::find(lines.begin(), lines.end(), RecordingModelEvents::Line("progress", uid)) != lines.end();
        }));
    }
    // Stopped, or at most just finished: never a partial file.
    for (const std::string& name : FilesIn(folder))
        EXPECT_NE(name.front(), '.') << name;
}

} // namespace
