/*
 * Checks that the rows of a media list stay in step with the transcoding engine's items while
 * these are added, dragged, checked, joined and removed. ListUnderTest ties together the engine,
 * the list and Qt's model checker, and in nearly every test a fake analyser stands in for real
 * media analysis. Added items become rows only once the event loop has run, so the tests call
 * processEvents before they read such rows, and a signal spy started after that call counts only
 * what follows. Join mode puts one extra row at 0, so the item at position 1 is then at row 2; the
 * offset variables carry this shift.
 */
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QThread>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::ExtractionResult;

namespace {

typedef ITranscoderDataItemInfo Info;

// Has to equal the one entry of the model's mimeTypes(), since the drop tests build their own
// payloads under this name.
const char* const kMimeFormat = "x-application/mediafilelist-itemUid";

// The scripted analyser's answers; a title's first letter sets the duration: "a" 1 s, "b" 2 s and so on.
ExtractionResult Answer(const std::string& path, const Ordane::Core::Property& request)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The dot must follow the letter at once: "b.mp4.mkv" gets (1 + 1) * 1000000 = 2000000, while
    // "clip0.mkv" and the upper-case "A.mkv" fall through to the shared script.
    if (name.size() > 1 && name[0] >= 'a' && name[0] <= 'e' && name[1] == '.')
        return SourceResult(path, 1, 1, 0, (name[0] - 'a' + 1) * 1000000LL);
    return ScriptedAnswer(path, request);
}

// The engine with the scripted analyser and the list over it, under Qt's model checker, which ends the process at
// the first breach of the model contract. The engine ends before the list, as in the program.
class ListUnderTest {
public:
    explicit ListUnderTest(const std::shared_ptr<IMediaAnalyser>& analyser) : m_analyser(analyser)
    {
        // The engine is given its analyser, preset and output folder before the list exists, so
        // the list never sees it half set up.
        engine.SetAnalyser(m_analyser);
        engine.UpdateGeneralPreset(Mp4Preset("general"));
        engine.SetDestinationDirectoryPath("/out");
        list = std::make_unique<MediaFileListModel>(engine, Ordane::Frontdoor::PresetStorage::Create(), nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(list.get(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Members go in reverse order of declaration, so the engine would go before the tester.
    // Resetting the tester here stops its checks while both the list and the engine are still
    // whole.
    ~ListUnderTest() { tester.reset(); }

    // Adds the items and lets their events arrive.
    std::vector<std::string> Add(const std::vector<std::string>& paths)
    {
        // No events are handled between the additions, so their events are still waiting together
        // when processEvents runs. The result holds the uids of the whole list, not just of the
        // paths passed in.
        for (const std::string& path : paths)
            list->AddItem(path, nullptr);
        QCoreApplication::processEvents();
        return list->GetItemCount() == 0 ? std::vector<std::string>() : Uids();
    }
    std::vector<std::string> Uids() const
    {
        std::vector<std::string> uids;
        // The joined row is no item of its own in the engine's order, so it is left out. In join
        // mode with no items rowCount() is 1 and the loop does not run.
        const int offset = engine.IsJoinModeEnabled() ? 1 : 0;
        for (int row = offset; row < list->rowCount(); ++row)
            uids.push_back(list->GetUidByIndex(static_cast<std::size_t>(row)));
        return uids;
    }
    // The titles of the rows, e.g. "ABCD".
    std::string Titles() const
    {
        std::string titles;
        for (const std::string& uid : Uids())
            titles += engine.GetItem(uid).GetTitle();
        return titles;
    }
    // Takes the order from the engine, where Titles() takes it from the rows. Comparing both with
    // the same string shows a move that reached only one side.
    std::string EngineTitles() const
    {
        std::string titles;
        for (const std::string& uid : engine.GetItemUids())
            titles += engine.GetItem(uid).GetTitle();
        return titles;
    }
    QModelIndex Row(int row) const { return list->index(row, 0); }
    QVariant Data(int row, int role) const { return list->data(Row(row), role); }

    // The order of these three members matters: the list holds a reference to the engine, and
    // destruction runs from the bottom up, so the engine goes first and the list last.
    std::unique_ptr<MediaFileListModel> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
    TranscoderModel engine;

private:
    std::shared_ptr<IMediaAnalyser> m_analyser;
};

class MediaFileListModelTest : public ::testing::Test {
protected:
    // Must stay above t, whose initialiser uses it. GoogleTest builds a new fixture for each test,
    // so each one starts with an empty list and its own engine.
    std::shared_ptr<FakeMediaAnalyser> analyser = std::make_shared<FakeMediaAnalyser>(Answer);
    ListUnderTest t{analyser};
};

// What a QDataStream of QStrings holds: a 32-bit big-endian byte count, then UTF-16 big-endian code units.
QByteArray UidStream(const std::vector<QString>& uids)
{
    QByteArray bytes;
    for (const QString& uid : uids) {
        // The prefix counts bytes, not characters: "A" gives 00 00 00 02 and then 00 41. An empty
        // string gives four zero bytes and nothing after them.
        const quint32 count = static_cast<quint32>(uid.size() * 2);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((count >> shift) & 0xFF));
        // Goes through UTF-16 code units, so a character above U+FFFF is written as its two
        // surrogates, four bytes in all.
        for (const QChar unit : uid) {
            bytes.append(static_cast<char>(unit.unicode() >> 8));
            bytes.append(static_cast<char>(unit.unicode() & 0xFF));
        }
    }
    return bytes;
}

// The caller owns the result. Passing UidMime(...).get() straight into a call is fine because the
// temporary lives until the end of the full expression.
std::unique_ptr<QMimeData> UidMime(const QByteArray& bytes)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kMimeFormat, bytes);
    return mime;
}

// A dataChanged notification as "first-last".
std::vector<std::string> Ranges(const QSignalSpy& spy)
{
    // Uses the first two arguments of the signal, the top left and bottom right index. "0-2" is
    // thus one signal for three rows, not three signals, and the order of the entries is the order
    // of emission.
    std::vector<std::string> ranges;
    for (const QList<QVariant>& arguments : spy)
        ranges.push_back(std::to_string(arguments[0].toModelIndex().row()) + "-" +
                         std::to_string(arguments[1].toModelIndex().row()));
    return ranges;
}

// Runs each drop with and without the joined row and checks the row order, the engine's order, the
// repainted range and the index reported to the view. A gap is counted before the item is taken
// out: A dropped at gap 2 of ABCD ends at position 1, giving BACD.
TEST(MediaFileListModelDrop, MovesTheItemAsTheViewShowsIt)
{
    const int none = -1;
    // Positions in the list (A is 0); the view's rows are these plus the join offset.
    const struct {
        const char* name;
        char moved;
        int gap;   // the drop's row: the gap before this position; -1 none, -2 above the joined row
        int onto;  // the parent's position, -1 none
        // The titles expected after the drop, both in the rows and in the engine.
        const char* order;
        int first;  // the range that shows other items; -1 none
        int last;
    } cases[] = {
        {"A into the gap between B and C", 'A', 2, none, "BACD", 0, 1},
        {"A onto C", 'A', none, 2, "BCAD", 0, 2},
        {"A into the gap between C and D goes to the end", 'A', 3, none, "BCDA", 0, 3},
        {"D into the gap above A", 'D', 0, none, "DABC", 0, 3},
        {"B on the empty area", 'B', none, none, "ACDB", 1, 3},
        {"A onto itself", 'A', none, 0, "ABCD", none, none},
        {"A onto the last item goes to the end", 'A', none, 3, "BCDA", 0, 3},
        {"A above the joined row goes to the end", 'A', -2, none, "BCDA", 0, 3},
    };
    for (const bool join : {false, true}) {
        for (const auto& c : cases) {
            // This drop needs a joined row to land above, so it has no meaning outside join mode.
            if (c.gap == -2 && !join)
                continue;
            SCOPED_TRACE(std::string(c.name) + (join ? ", join mode" : ""));
            // A drop changes the order, so each case gets a new engine and list and starts from
            // ABCD again.
            auto analyser = std::make_shared<FakeMediaAnalyser>(Answer);
            ListUnderTest t(analyser);
            t.Add({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv", "/m/D.mkv"});
            t.list->SetJoinModeEnabled(join);
            // Lets what the mode switch has queued arrive now, so that the spies below record the
            // drop alone.
            QCoreApplication::processEvents();
            const int offset = join ? 1 : 0;
            // The model hands over a new object, as Qt's mimeData contract has it, so the
            // unique_ptr must delete it. For D in join mode the row is 3 + 1 = 4.
            const std::unique_ptr<QMimeData> mime(t.list->mimeData({t.Row(c.moved - 'A' + offset)}));
            QSignalSpy changed(t.list.get(), &QAbstractItemModel::dataChanged);
            QSignalSpy dropped(t.list.get(), &MediaFileListModel::ElementDropped);

            // Qt passes row -1 when the drop is on an item or on the empty area; the parent index
            // then tells the two apart. A gap keeps its own row, e.g. gap 2 becomes row 3 in join
            // mode.
            const int row = c.gap == -2 ? 0 : c.gap == none ? -1 : c.gap + offset;
            const QModelIndex parent = c.onto == none ? QModelIndex() : t.Row(c.onto + offset);
            EXPECT_TRUE(t.list->dropMimeData(mime.get(), Qt::MoveAction, row, 0, parent));

            EXPECT_EQ(t.Titles(), c.order);
            EXPECT_EQ(t.EngineTitles(), c.order);
            std::vector<std::string> ranges;
            // A move is announced as one range from the lowest to the highest position that now
            // shows another item. In join mode the joined row follows as its own "0-0": A onto C
            // gives "1-3" and then "0-0".
            if (c.first != none) {
                ranges.push_back(std::to_string(c.first + offset) + "-" + std::to_string(c.last + offset));
                if (join)
                    ranges.push_back("0-0");
            }
            EXPECT_EQ(Ranges(changed), ranges);
            const int movedTo = static_cast<int>(std::string(c.order).find(c.moved));
            // A drop that moves nothing reports no dropped element. This is an ASSERT because the
            // next check reads the first entry.
            ASSERT_EQ(dropped.size(), c.first == none ? 0 : 1);
            if (c.first != none) {
                EXPECT_EQ(dropped[0][0].toModelIndex().row(), movedTo + offset);
            }
        }
    }
}

TEST_F(MediaFileListModelTest, DropDataWithoutTheFormatIsRefusedAndAnUnknownUidMovesNothing)
{
    t.Add({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv"});
    QMimeData text;
    text.setText("A");
    // Without the list's own format the drop is turned down with false, unlike the payloads below,
    // which have the format and are accepted.
    EXPECT_FALSE(t.list->dropMimeData(&text, Qt::MoveAction, 0, 0, QModelIndex()));
    // A uid no item has, an empty uid and a payload without a single byte: each counts as handled,
    // and the order stays the same in the list and in the engine.
    for (const QByteArray& bytes : {UidStream({"unknown"}), UidStream({""}), QByteArray()}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_TRUE(t.list->dropMimeData(UidMime(bytes).get(), Qt::MoveAction, 0, 0, QModelIndex()));
        EXPECT_EQ(t.Titles(), "ABC");
        EXPECT_EQ(t.EngineTitles(), "ABC");
    }
}

TEST_F(MediaFileListModelTest, DragDataIsAStreamOfUtf16UidsThatTheDropReadsToTheLast)
{
    const std::vector<std::string> uids = t.Add({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv"});
    EXPECT_EQ(t.list->mimeTypes(), QStringList(kMimeFormat));
    // The invalid index between the two rows must leave no trace, not even an empty string, as the
    // byte comparison below would show.
    const std::unique_ptr<QMimeData> mime(t.list->mimeData({t.Row(0), QModelIndex(), t.Row(1)}));
    EXPECT_EQ(mime->data(kMimeFormat),
              UidStream({QString::fromStdString(uids[0]), QString::fromStdString(uids[1])}));

    // A non-ASCII uid first; the last one, B, moves to the end.
    const QString other = QString::fromUtf8(u8"\u00fc\u65e5\U0001F600");
    // The first uid has three characters but four code units, the last character taking two, so
    // its prefix says 8 bytes. A reader that counted characters would lose its place before it
    // came to B's uid. Row -1 without a parent is the empty area, hence the end of the list.
    EXPECT_TRUE(t.list->dropMimeData(UidMime(UidStream({other, QString::fromStdString(uids[1])})).get(),
                                     Qt::MoveAction, -1, 0, QModelIndex()));
    EXPECT_EQ(t.Titles(), "ACB");
}

TEST(MediaFileListModelRandom, StaysInStepWithTheEngine)
{
    auto analyser = std::make_shared<FakeMediaAnalyser>(Answer);
    ListUnderTest t(analyser);
    // The fixed seed makes every run take the same steps, so a failing turn comes up again under
    // the same number.
    std::mt19937 random(35036);
    const std::vector<std::string> kinds = {"clip", "open_failed", "audio", "noav"};
    int counter = 0;
    // The counter keeps the names apart, so a title that lands on the wrong row shows up in the
    // comparison. The kinds mix files that the script may answer in different ways.
    const auto newPath = [&] { return "/m/" + kinds[random() % kinds.size()] + std::to_string(counter++) + ".mkv"; };
    // Reaches two rows past the end on purpose: with 3 rows it gives 0 to 4, and 3 and 4 do not
    // exist. The + 2 also keeps the divisor above zero for an empty list.
    const auto someRow = [&] { return static_cast<std::size_t>(random() % (t.list->rowCount() + 2)); };
    for (int turn = 0; turn < 300; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // Several edits before the engine's events arrive, as when the user is quicker than the event loop.
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            // Cases 0 to 5 have one chance in eight each; the default takes 6 and 7, so a quarter
            // of the edits switch join mode.
            switch (random() % 8) {
            case 0:
                t.list->AddItem(newPath(), nullptr);
                break;
            case 1: {
                // Gives 0 to 3 paths, so an empty batch is tried too.
                std::vector<std::string> paths(random() % 4);
                std::generate(paths.begin(), paths.end(), newPath);
                t.list->AddListItems(paths, nullptr);
                break;
            }
            case 2:
                // Both uids may be the same, and a row that holds no item gives an empty one, so
                // duplicates and blanks are part of the input.
                t.list->DuplicateItems({t.list->GetUidByIndex(someRow()), t.list->GetUidByIndex(someRow())});
                break;
            case 3:
                t.list->RemoveItem(someRow());
                break;
            case 4:
                // Halves the chance of clearing to one in sixteen, so that the list has time to
                // grow between clearings.
                if (random() % 2 == 0)
                    t.list->RemoveAllFiles();
                break;
            case 5: {
                const std::unique_ptr<QMimeData> mime(t.list->mimeData({t.Row(static_cast<int>(someRow()))}));
                const QModelIndex parent = random() % 2 ? t.Row(static_cast<int>(someRow())) : QModelIndex();
                // The row runs from -1, Qt's value for a drop on an item or the empty area, up to
                // rowCount(), the gap after the last row.
                t.list->dropMimeData(mime.get(), Qt::MoveAction, static_cast<int>(someRow()) - 1, 0, parent);
                break;
            }
            default:
                t.list->SetJoinModeEnabled(!t.engine.IsJoinModeEnabled());
                break;
            }
        }
        QCoreApplication::processEvents();
        const std::vector<std::string> uids = t.engine.GetItemUids();
        // The engine's order is the reference. ASSERT ends the test at the first turn that
        // differs, since later turns would only repeat the damage.
        ASSERT_EQ(t.Uids(), uids);
        ASSERT_EQ(t.list->GetItemCount(), uids.size());
        const int offset = t.engine.IsJoinModeEnabled() ? 1 : 0;
        ASSERT_EQ(t.list->rowCount(), static_cast<int>(uids.size()) + offset);
        // Each row answers through the data adapter of its own item.
        for (std::size_t position = 0; position < uids.size(); ++position) {
            const int row = static_cast<int>(position) + offset;
            ASSERT_EQ(t.Data(row, ItemUidRole).toString().toStdString(), uids[position]);
            ASSERT_EQ(t.Data(row, ItemTitleRole).toString().toStdString(),
                      t.engine.GetItem(uids[position]).GetTitle());
        }
        if (offset == 1) {
            // The joined row must answer with the engine's uid for the joined item and not with
            // that of the first member.
            ASSERT_EQ(t.Data(0, ItemUidRole).toString().toStdString(), t.engine.GetJoinedItemUid());
        }
    }
}

TEST(MediaFileListModelRealAnalysis, ShowsFiveAnalysedFiles)
{
    using namespace Ordane::Frontdoor;
    ListUnderTest t(std::make_shared<MediaInfoExtractorQueueAnalyser>(
        MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE))));
    // The same file goes in five times, so the items share a title and only their uids tell them
    // apart.
    for (int i = 0; i < 5; ++i)
        t.list->AddItem(MediaFixture("h264_aac.mp4"), nullptr);
    const auto analysed = [&] {
        // The rows may not have arrived yet, and asking for the data of missing rows would prove
        // nothing.
        if (t.list->rowCount() != 5)
            return false;
        for (int row = 0; row < 5; ++row) {
            if (t.Data(row, ItemStatusRole).value<Info::Statuses>() != Info::STATUS_READY)
                return false;
        }
        return true;
    };
    QElapsedTimer patience;
    patience.start();
    // WaitForMoreEvents lets the thread sleep until something arrives instead of spinning through
    // the checks.
    while (!analysed() && patience.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The loop also ends when the time is up, so the condition is checked once more before the
    // rows are compared.
    ASSERT_TRUE(analysed());
    EXPECT_EQ(t.Uids(), t.engine.GetItemUids());
    EXPECT_EQ(t.Data(4, ItemTitleRole), QString("h264_aac"));
}

TEST_F(MediaFileListModelTest, AnInsertionIsAnnouncedOnceTheRowsCanBeRead)
{
    QSignalSpy inserted(t.list.get(), &QAbstractItemModel::rowsInserted);
    std::vector<std::string> titles;
    // Reads the new rows inside the signal, as a view does. If the rows were announced before
    // their items were in place, the titles would be missing or wrong here.
    QObject::connect(t.list.get(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            titles.push_back(t.Data(row, ItemTitleRole).toString().toStdString());
    });
    t.list->AddListItems({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv"}, nullptr);
    // An empty batch must not lead to an insertion of its own; the count of 1 below covers this as
    // well.
    t.list->AddListItems({}, nullptr);
    // Nothing is inserted during the calls themselves. Once events run, the batch comes as one
    // insertion of rows 0 to 2.
    EXPECT_EQ(inserted.size(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(MediaFileListModelTest, AnItemRemovedBeforeItsAdditionArrivesGetsNoRow)
{
    t.Add({"/m/a.mkv"});
    t.list->AddItem("/m/b.mkv", nullptr);
    t.list->AddListItems({"/m/c.mkv", "/m/d.mkv"}, nullptr);
    // At this point a has a row, while the additions of b, c and d are still waiting. Those late
    // events must find their items gone and add nothing, and e, added afterwards, must still get
    // its row.
    t.list->RemoveAllFiles();
    t.list->AddItem("/m/e.mkv", nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.Uids(), t.engine.GetItemUids());
    EXPECT_EQ(t.EngineTitles(), "e");
}

TEST_F(MediaFileListModelTest, ManyAddedItemsArriveInTurnsAndInOrderBeforeThoseAddedLater)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 1000; ++i)
        paths.push_back("/m/" + std::to_string(i) + ".mkv");
    QSignalSpy inserted(t.list.get(), &QAbstractItemModel::rowsInserted);
    t.list->AddListItems(paths, nullptr);
    t.list->AddItem("/m/last.mkv", nullptr);
    // One round of events need not deliver everything, so the loop runs until all 1001 items have
    // rows.
    while (t.list->GetItemCount() < paths.size() + 1)
        QCoreApplication::processEvents();
    // Three items come in one insertion, a thousand are split over several. The order check below
    // shows that the single later item does not overtake the rest of the batch.
    EXPECT_GT(inserted.size(), 2);
    EXPECT_EQ(t.Uids(), t.engine.GetItemUids());
}

// The three files get the same scripted streams and differ in duration and name, so the preview
// type here follows from the name: a.mp3 counts as audio, b.mp4 and c.mp4 as video.
TEST_F(MediaFileListModelTest, JoinedRowSumsItsCheckedMembers)
{
    t.Add({"/m/a.mp3.mkv", "/m/b.mp4.mkv", "/m/c.mp4.mkv"});
    QSignalSpy inserted(t.list.get(), &QAbstractItemModel::rowsInserted);
    t.list->SetJoinModeEnabled(true);
    // The joined row is inserted within the call, before any events run, unlike the rows of added
    // items.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(t.list->GetJoinedFileIndex(), t.Row(0));
    QCoreApplication::processEvents();

    // Durations are in microseconds and add up over the checked items: 1 + 2 + 3 s gives 6000000,
    // and 5000000 without the first. The preview is that of the first checked item.
    const struct {
        const char* name;
        std::vector<bool> checked;
        qlonglong duration;
        MediaFileItemPreviewType preview;
    } cases[] = {
        {"all checked", {true, true, true}, 6000000, PREVIEW_TYPE_AUDIO},
        {"the first unchecked", {false, true, true}, 5000000, PREVIEW_TYPE_VIDEO},
        {"the middle one alone", {false, true, false}, 2000000, PREVIEW_TYPE_VIDEO},
        {"none checked: the first item's preview", {false, false, false}, 0, PREVIEW_TYPE_AUDIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SelectItem takes a row, and row 0 is the joined one, so item i is at row i + 1.
        for (std::size_t i = 0; i < c.checked.size(); ++i)
            t.list->SelectItem(i + 1, c.checked[i]);
        QCoreApplication::processEvents();
        const qlonglong count = std::count(c.checked.begin(), c.checked.end(), true);
        const QVariant duration = t.Data(0, ItemDurationRole);
        const QVariant size = t.Data(0, ItemInputSizeRole);
        // toLongLong() would also convert a plain int, so the stored type is checked on its own.
        ASSERT_EQ(duration.metaType(), QMetaType::fromType<qlonglong>());
        ASSERT_EQ(size.metaType(), QMetaType::fromType<qlonglong>());
        EXPECT_EQ(duration.toLongLong(), c.duration);
        // Each scripted file adds 1000 to the size, so two checked items give 2000 and none gives
        // 0.
        EXPECT_EQ(size.toLongLong(), 1000 * count);
        EXPECT_EQ(t.Data(0, ItemPreviewTypeRole).value<MediaFileItemPreviewType>(), c.preview);
        EXPECT_EQ(t.Data(0, SelectedItemCountRole), QVariant(static_cast<int>(count)));
        EXPECT_EQ(t.Data(0, ItemStateRole).value<MediaFileItemStates>(), ITEM_STATE_JOINED_OUTPUT);
        EXPECT_EQ(t.Data(1, ItemStateRole).value<MediaFileItemStates>(), ITEM_STATE_JOIN_MEMBER);
        EXPECT_EQ(t.Data(0, ItemUidRole).toString().toStdString(), t.engine.GetJoinedItemUid());
        EXPECT_FALSE(t.Data(1, SelectedItemCountRole).isValid());
    }
}

TEST_F(MediaFileListModelTest, RemovalInJoinModeSkipsTheJoinedRowAndRefreshesIt)
{
    t.Add({"/m/a.mkv", "/m/b.mkv", "/m/c.mkv"});
    t.list->SetJoinModeEnabled(true);
    const std::vector<std::string> uids = t.Uids();
    QSignalSpy changed(t.list.get(), &QAbstractItemModel::dataChanged);

    // Row 0 is the joined row: the call removes nothing and announces nothing. The cast selects
    // the overload that takes a row number.
    t.list->RemoveItem(static_cast<std::size_t>(0));
    EXPECT_EQ(t.list->GetItemCount(), 3u);
    EXPECT_TRUE(changed.isEmpty());

    // Row 2 is position 1, so b goes. The joined duration falls from 6 s to 1 + 3 = 4 s, which is
    // why row 0 has to be announced as changed.
    t.list->RemoveItem(static_cast<std::size_t>(2));
    EXPECT_EQ(t.Uids(), (std::vector<std::string>{uids[0], uids[2]}));
    EXPECT_EQ(t.engine.GetItemUids(), t.Uids());
    EXPECT_EQ(Ranges(changed), std::vector<std::string>{"0-0"});
    EXPECT_EQ(t.Data(0, ItemDurationRole).toLongLong(), 4000000);

    // Off again: the joined row goes, the items stay.
    t.list->SetJoinModeEnabled(false);
    EXPECT_EQ(t.list->rowCount(), 2);
    EXPECT_FALSE(t.list->GetJoinedFileIndex().isValid());
    EXPECT_EQ(t.Data(0, ItemStateRole).value<MediaFileItemStates>(), ITEM_STATE_ORDINARY);
}

TEST_F(MediaFileListModelTest, JoinModeSwitchesOnAnEmptyListAndAnnouncesNothingWhenUnchanged)
{
    QSignalSpy inserted(t.list.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(t.list.get(), &QAbstractItemModel::rowsRemoved);
    // Join mode is off at the start, so this call changes nothing. Of the four switches only the
    // second and the last take effect, hence one insertion and one removal.
    t.list->SetJoinModeEnabled(false);
    t.list->SetJoinModeEnabled(true);
    t.list->SetJoinModeEnabled(true);
    EXPECT_EQ(t.list->rowCount(), 1);
    EXPECT_FALSE(t.list->IsJoinPossible());
    t.list->SetJoinModeEnabled(false);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(t.list->rowCount(), 0);
    EXPECT_FALSE(t.list->GetFirstSelectedIndex().isValid());
}

// The status compares checked items with those that can be checked. One good item checked beside a
// failed one is 1 of 1, so Checked; with failed items alone there is nothing to check, and the
// result is Unchecked.
TEST(MediaFileListModelSelection, StatusCountsTheItemsThatCanBeChecked)
{
    const struct {
        const char* name;
        std::vector<std::string> paths;
        std::vector<bool> checked;
        Qt::CheckState status;
    } cases[] = {
        {"empty", {}, {}, Qt::Unchecked},
        {"none checked", {"/m/a.mkv", "/m/b.mkv"}, {false, false}, Qt::Unchecked},
        {"some checked", {"/m/a.mkv", "/m/b.mkv"}, {true, false}, Qt::PartiallyChecked},
        {"all checked", {"/m/a.mkv", "/m/b.mkv"}, {true, true}, Qt::Checked},
        {"a failed item is skipped", {"/m/a.mkv", "/m/open_failed.mkv"}, {true, false}, Qt::Checked},
        {"only failed items", {"/m/open_failed.mkv"}, {false}, Qt::Unchecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListUnderTest list(std::make_shared<FakeMediaAnalyser>(Answer));
        list.Add(c.paths);
        for (std::size_t i = 0; i < c.checked.size(); ++i)
            list.list->SelectItem(i, c.checked[i]);
        EXPECT_EQ(list.list->GetSelectionStatus(), c.status);
    }
}

TEST_F(MediaFileListModelTest, FirstSelectedIndexIsTheFirstCheckedItemElseTheFirstItem)
{
    t.Add({"/m/a.mkv", "/m/b.mkv", "/m/c.mkv"});
    // New items start out checked, so clearing the first leaves b as the first checked one.
    t.list->SelectItem(0, false);
    EXPECT_EQ(t.list->GetFirstSelectedIndex(), t.Row(1));
    t.list->SelectAllItems(false);
    EXPECT_EQ(t.list->GetFirstSelectedIndex(), t.Row(0));
    t.list->SetJoinModeEnabled(true);
    // With nothing checked the answer falls back to the first item, which is now at row 1; the
    // joined row is never given.
    EXPECT_EQ(t.list->GetFirstSelectedIndex(), t.Row(1));
}

TEST_F(MediaFileListModelTest, FlagsFollowTheRowKindAndVanishWhileItemsAreDisabled)
{
    t.Add({"/m/a.mkv", "/m/b.mkv"});
    t.list->SetJoinModeEnabled(true);
    const Qt::ItemFlags item = t.list->flags(t.Row(1));
    const Qt::ItemFlags joined = t.list->flags(t.Row(0));
    const Qt::ItemFlags root = t.list->flags(QModelIndex());
    for (const Qt::ItemFlag flag : {Qt::ItemIsSelectable, Qt::ItemIsEditable, Qt::ItemIsDragEnabled,
                                    Qt::ItemIsDropEnabled, Qt::ItemIsEnabled}) {
        SCOPED_TRACE(flag);
        EXPECT_TRUE(item.testFlag(flag));
    }
    // The invisible root must accept drops, or a view would refuse those between rows and on the
    // empty area. It accepts nothing else.
    EXPECT_EQ(root, Qt::ItemIsDropEnabled);
    EXPECT_EQ(joined & (Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled), Qt::NoItemFlags);
    EXPECT_TRUE(joined.testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(joined.testFlag(Qt::ItemIsEnabled));

    t.list->itemsEnabled = false;
    // The root loses its drop flag too, so nothing can be dropped into the list while items are
    // disabled.
    for (const QModelIndex& index : {t.Row(0), t.Row(1), QModelIndex()})
        EXPECT_EQ(t.list->flags(index), Qt::NoItemFlags);
}

TEST_F(MediaFileListModelTest, NestedLocksRefuseRemovalsUntilTheLastUnlock)
{
    t.Add({"/m/a.mkv", "/m/b.mkv"});
    t.list->Lock();
    t.list->Lock();
    // Two locks and one unlock leave one lock in force, so the three ways of removing below must
    // all do nothing, in the list and in the engine alike.
    t.list->Unlock();
    t.list->RemoveItem(static_cast<std::size_t>(0));
    t.list->RemoveItem(QPersistentModelIndex(t.Row(0)));
    t.list->RemoveAllFiles();
    EXPECT_EQ(t.list->GetItemCount(), 2u);
    EXPECT_EQ(t.engine.GetItemCount(), 2u);
    t.list->Unlock();
    t.list->RemoveItem(QPersistentModelIndex(t.Row(0)));
    EXPECT_EQ(t.Titles(), "b");
    t.list->RemoveAllFiles();
    EXPECT_EQ(t.list->rowCount(), 0);
    EXPECT_EQ(t.engine.GetItemCount(), 0u);
}

TEST_F(MediaFileListModelTest, AStaleIndexReadsNothing)
{
    t.Add({"/m/a.mkv", "/m/b.mkv", "/m/c.mkv"});
    // A plain QModelIndex does not follow changes of the model. After the removal it still says
    // row 2 while only rows 0 and 1 exist, so reading and writing through it must check the row
    // first.
    const QModelIndex stale = t.Row(2);
    t.list->RemoveItem(static_cast<std::size_t>(2));
    EXPECT_FALSE(t.list->data(stale, ItemUidRole).isValid());
    EXPECT_FALSE(t.list->data(stale, ItemStateRole).isValid());
    EXPECT_FALSE(t.list->setData(stale, QString("name"), ItemOutputFileNameRole));
}

TEST_F(MediaFileListModelTest, RowLookupsAnswerEmptyOutsideTheList)
{
    const std::vector<std::string> uids = t.Add({"/m/a.mkv", "/m/b.mkv"});
    // The rows are now 0 for the joined one, 1 and 2 for the items, and 3 is past the end. Row 0
    // counts as no item in these lookups.
    t.list->SetJoinModeEnabled(true);
    EXPECT_EQ(t.list->GetUidByIndex(static_cast<std::size_t>(0)), "");
    EXPECT_EQ(t.list->GetUidByIndex(static_cast<std::size_t>(2)), uids[1]);
    EXPECT_EQ(t.list->GetUidByIndex(static_cast<std::size_t>(3)), "");
    EXPECT_EQ(t.list->GetItem(static_cast<std::size_t>(0)).GetUid(), "");
    EXPECT_EQ(t.list->GetItem(static_cast<std::size_t>(1)).GetUid(), uids[0]);
    // A position leaves the joined row out and an index counts it, so the same uid gives position
    // 1 here and row 2 below.
    EXPECT_EQ(t.list->GetItemPosition(uids[1]), 1u);
    EXPECT_EQ(t.list->GetItemPosition("unknown"), MediaFileListModel::invalidPosition);
    EXPECT_EQ(t.list->GetIndexByUid(uids[1]), t.Row(2));
    EXPECT_FALSE(t.list->GetIndexByUid("unknown").isValid());
}

TEST_F(MediaFileListModelTest, RowWidgetRequestsReachTheEngine)
{
    const std::vector<std::string> uids = t.Add({"/m/a.mkv", "/m/b.mkv"});
    QSignalSpy effects(t.list.get(), SIGNAL(EffectListRequested(std::string)));
    QSignalSpy changed(t.list.get(), &QAbstractItemModel::dataChanged);
    t.list->ToggleItemSelection(QPersistentModelIndex(t.Row(1)));
    EXPECT_FALSE(t.engine.GetItem(uids[1]).IsSelected());
    // The change is announced within the call, before any events run.
    EXPECT_EQ(Ranges(changed), std::vector<std::string>{"1-1"});
    EXPECT_FALSE(t.Data(1, ItemSelectedRole).toBool());

    t.list->ShowEffectList(QPersistentModelIndex(t.Row(0)));
    // An invalid index, as from a row already removed, asks for nothing, so the count stays at 1.
    t.list->ShowEffectList(QPersistentModelIndex());
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects[0][0].value<std::string>(), uids[0]);

    t.list->UpdateData(QPersistentModelIndex(t.Row(0)), QString("renamed"), ItemOutputFileNameRole);
    QCoreApplication::processEvents();
    // The name was given without an extension and comes back with that of the MP4 preset.
    EXPECT_EQ(t.Data(0, ItemOutputFileNameRole), QString("renamed.mp4"));
}

// The engine's events, as the event adapter delivers them, become signals that string connections can carry.
TEST_F(MediaFileListModelTest, EngineReportsBecomeSignals)
{
    const std::vector<std::string> uids = t.Add({"/m/a.mkv"});
    QSignalSpy status(t.list.get(), SIGNAL(TranscoderModelStatusChanged(uint)));
    QSignalSpy preset(t.list.get(), SIGNAL(ItemPresetChanged(std::string)));
    QSignalSpy total(t.list.get(), SIGNAL(TotalProgressChanged(Ordane::Progress)));
    QSignalSpy all(t.list.get(), SIGNAL(AllTranscodingCompleted(bool, std::vector<std::string>)));
    QSignalSpy complete(t.list.get(), SIGNAL(TranscodingTaskComplete(std::string)));
    QSignalSpy changed(t.list.get(), &QAbstractItemModel::dataChanged);
    // SIGNAL() strings are matched only at run time. A signature that does not match gives an
    // invalid spy that would simply stay empty, so this is checked before any count is trusted.
    ASSERT_TRUE(status.isValid() && preset.isValid() && total.isValid() && all.isValid() && complete.isValid());

    ITranscoderModelEvent& events = *t.list;
    events.OnModelStatusChanged();
    events.OnItemPresetChanged(uids[0]);
    events.OnTotalProgressChanged({40, 4, 6});
    events.OnAllTranscodingCompleted(false, {"/out/a.mp4"});
    events.OnTranscodingTaskComplete(uids[0]);
    events.OnItemProgressChanged(uids[0], {1, 0, -1});
    events.OnTranscodingTaskAborted(uids[0]);
    // This report alone takes no row away: the engine still has the item, and rowCount() stays 1
    // below.
    events.OnItemRemoved(uids[0]);
    events.OnItemChanged("unknown");

    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toUInt(), t.engine.GetStatus());
    ASSERT_EQ(preset.size(), 1);
    EXPECT_EQ(preset[0][0].value<std::string>(), uids[0]);
    ASSERT_EQ(total.size(), 1);
    EXPECT_EQ(total[0][0].value<Ordane::Progress>(), (Ordane::Progress{40, 4, 6}));
    ASSERT_EQ(all.size(), 1);
    EXPECT_FALSE(all[0][0].toBool());
    EXPECT_EQ(all[0][1].value<std::vector<std::string>>(), std::vector<std::string>{"/out/a.mp4"});
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(Ranges(changed), (std::vector<std::string>{"0-0", "0-0", "0-0"}));
    EXPECT_EQ(t.list->rowCount(), 1);
}

TEST_F(MediaFileListModelTest, ItemChangesInJoinModeRefreshTheJoinedRow)
{
    const std::vector<std::string> uids = t.Add({"/m/a.mkv", "/m/b.mkv"});
    t.list->SetJoinModeEnabled(true);
    QCoreApplication::processEvents();
    QSignalSpy changed(t.list.get(), &QAbstractItemModel::dataChanged);
    ITranscoderModelEvent& events = *t.list;
    // The item at position 1 is at row 2, and the joined row, which sums its members, is refreshed
    // after it. The joined uid refreshes row 0 alone, and the unknown uid adds no entry.
    events.OnItemChanged(uids[1]);
    events.OnItemChanged(t.engine.GetJoinedItemUid());
    events.OnItemChanged("unknown");
    EXPECT_EQ(Ranges(changed), (std::vector<std::string>{"2-2", "0-0", "0-0"}));
}

TEST(MediaFileListModelDvd, PassesTheFolderOrItsVideoTsSubFolder)
{
    const std::string root = TemporaryDirectory() + "/dvds";
    // Three layouts: a folder that is itself VIDEO_TS, one that holds it in lower case beside
    // another folder, and one without it. The lower-case name is found and passed as it is spelt
    // on disk; the folder without it is passed unchanged.
    for (const char* folder : {"/own/VIDEO_TS", "/lower/video_ts", "/lower/other", "/neither/other"})
        boost::filesystem::create_directories(root + folder);
    const struct {
        const char* given;
        const char* passed;
    } cases[] = {
        {"/own/VIDEO_TS", "/own/VIDEO_TS"},
        {"/lower", "/lower/video_ts"},
        {"/neither", "/neither"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        auto analyser = std::make_shared<FakeMediaAnalyser>();
        ListUnderTest t(analyser);
        t.list->AddDVD(root + c.given, nullptr);
        ASSERT_EQ(analyser->Added().size(), 1u);
        EXPECT_EQ(analyser->Added()[0].path, root + c.passed);
    }
}

TEST(MediaFileListModelDvd, AFailureReportedOnAnAnalyserThreadReachesTheGuiThreadOnce)
{
    auto analyser = std::make_shared<FakeMediaAnalyser>();
    ListUnderTest t(analyser);
    std::vector<QString> messages;
    int offGuiThread = 0;
    QObject receiver;
    // The receiver was created on this thread, so Qt queues a signal emitted on another thread and
    // runs the lambda here once events are processed.
    QObject::connect(t.list.get(), &MediaFileListModel::Error, &receiver, [&](QString caption, QString message) {
        messages.push_back(caption + "|" + message);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offGuiThread;
    });
    const std::string folder = TemporaryDirectory() + "/no dvd";
    t.list->AddDVD(folder, nullptr);
    ASSERT_EQ(analyser->Added().size(), 1u);
    // The thread is joined at once, so the answer has been given in full before processEvents
    // runs, and the test does not depend on timing.
    std::thread([&] {
        analyser->Answer(analyser->Added()[0].key, FailedResult(ExtractionResult::STATUS_OPEN_FAILED));
    }).join();
    QCoreApplication::processEvents();
    // Comparing the whole vector also checks the number of messages: a failure reported twice
    // would give two entries. The text starts with "|" because the caption is empty.
    EXPECT_EQ(messages, std::vector<QString>{"|Sorry, failed to open DVD in the folder \"" +
                                             QString::fromStdString(folder) + "\""});
    EXPECT_EQ(offGuiThread, 0);
    EXPECT_EQ(t.list->rowCount(), 0);
}

} // namespace
