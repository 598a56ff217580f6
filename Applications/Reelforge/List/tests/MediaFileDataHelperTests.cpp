/*
 * Checks how a MediaFileDataHelper answers list roles for one model item, and which writes it
 * accepts. The fixture joins a model to a scripted analyser that stays silent until told to
 * answer, so items can be seen both pending and analysed. A test adds a path whose name picks the
 * scripted answer, builds a helper from the returned uid, and compares the QVariants by type and
 * value. Preview figures also go straight to MakePreviewPixmap, and the last test replaces the
 * script with a real extractor and a media fixture.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QPixmap>

#include "Applications/Reelforge/List/MediaFileDataHelper.h"
#include "tests/support/EngineLocale.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Core::Property;
using Ordane::Frontdoor::ExtractionResult;
using Ordane::Frontdoor::MediaSourceInfo;

namespace {

typedef ITranscoderDataItemInfo Info;

// The scripted preview: 85x64 pixels of one colour in rows padded to 260 bytes, with one red pixel at (10, 20).
const int kPreviewWidth = 85;
const int kPreviewHeight = 64;
// A row holds 85 * 3 = 255 bytes of pixels, which leaves 5 bytes of padding at its end.
const int kPreviewLineSize = 260;
// The three channels differ, so a swapped channel order would change the colour.
const QColor kPreviewColour(10, 200, 30);

// Stores the figures exactly as given, even when they contradict each other or the byte count, so
// that bad previews can be built too. The line size must not be 0, because the loop divides by it.
Property PreviewTree(long long width, long long height, long long lineSize, std::size_t bytes)
{
    // The padding, and whatever the figures leave over, is junk.
    std::string data(bytes, '\xEE');
    const long long size = static_cast<long long>(bytes);
    // Stops at the rows that fit whole into the data. With 16,640 bytes and 260 a row that is 64
    // rows, however large the height; one byte less gives 63 and leaves the last row junk. A line
    // size of LLONG_MAX gives 0 rows, so y * lineSize is never computed with it. A zero or
    // negative width or height writes nothing.
    for (long long y = 0; y < height && y < size / lineSize; ++y) {
        for (long long x = 0; x < width && y * lineSize + x * 3 + 2 < size; ++x) {
            const bool red = x == 10 && y == 20;
            const std::size_t at = static_cast<std::size_t>(y * lineSize + x * 3);
            data[at] = static_cast<char>(red ? 255 : kPreviewColour.red());
            data[at + 1] = static_cast<char>(red ? 0 : kPreviewColour.green());
            data[at + 2] = static_cast<char>(red ? 0 : kPreviewColour.blue());
        }
    }
    Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::PREVIEW_WIDTH, width);
    tree.SetChildT(MediaSourceInfo::PREVIEW_HEIGHT, height);
    tree.SetChildT(MediaSourceInfo::PREVIEW_LINESIZE, lineSize);
    tree.SetChildT(MediaSourceInfo::PREVIEW_DATA, data);
    return tree;
}

// The scripted analyser's answers; a path holding "picture" has the scripted preview, "short" and "long" last
// 999,999 microseconds and 90.5 s.
ExtractionResult Answer(const std::string& path, const Property& request)
{
    // The search covers the whole path, and the order decides between matches: a path with both
    // "short" and "picture" gets the short answer and no preview.
    const auto has = [&path](const char* part) { return path.find(part) != std::string::npos; };
    if (has("short"))
        return SourceResult(path, 1, 1, 0, 999999);
    if (has("long"))
        return SourceResult(path, 1, 1, 0, 90500000);
    ExtractionResult result = ScriptedAnswer(path, request);
    if (has("picture")) {
        // The preview's children are added one by one to a tree that starts with the scripted
        // metadata, so they lie beside it instead of below a second root. The info is then built
        // anew from the combined tree.
        Property tree = result.info->GetProperty();
        const Property preview =
            PreviewTree(kPreviewWidth, kPreviewHeight, kPreviewLineSize, kPreviewLineSize * kPreviewHeight);
        for (std::size_t i = 0; i < preview.Count(); ++i)
            tree.Add(preview[i]);
        result.info = MediaSourceInfo::CreateFromProperty(tree);
    }
    return result;
}

// The model with the scripted analyser, which answers only when the test says so.
class MediaFileDataHelperTest : public ::testing::Test {
protected:
    MediaFileDataHelperTest() : analyser(std::make_shared<FakeMediaAnalyser>())
    {
        // The analyser, the general preset and the output directory are in place before a test
        // adds its first item. The expected "/out/clip.mp4" and the preset name "general" come
        // from here.
        model.SetAnalyser(analyser);
        model.UpdateGeneralPreset(Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
    }

    // Without a preset of its own the item goes by the general one. It stays in the analysing
    // state until the test has the analyser answer.
    std::string AddPending(const std::string& path, const TranscoderModel::PresetPtr& preset = nullptr)
    {
        return model.AddItem(path, "", "", preset, {}, {});
    }
    std::string AddAnalysed(const std::string& path, const TranscoderModel::PresetPtr& preset = nullptr)
    {
        const std::string uid = AddPending(path, preset);
        // Requests are matched by path, so those for other paths keep waiting. Adding the same
        // path again would answer its earlier request a second time.
        for (const auto& added : analyser->Added()) {
            if (added.path == path)
                analyser->Answer(added.key, Answer(added.path, added.request));
        }
        return uid;
    }
    std::unique_ptr<MediaFileDataHelper> Helper(const std::string& uid)
    {
        return std::make_unique<MediaFileDataHelper>(uid, model, storage);
    }

    TranscoderModel model;
    std::shared_ptr<FakeMediaAnalyser> analyser;
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage = Ordane::Frontdoor::PresetStorage::Create();
};

// Equal values of the same type; an invalid expectation wants an invalid value.
::testing::AssertionResult SameVariant(const QVariant& actual, const QVariant& expected)
{
    // Handled first because an invalid variant has no type to compare.
    if (!expected.isValid()) {
        if (actual.isValid())
            return ::testing::AssertionFailure() << "valid " << actual.metaType().name();
        return ::testing::AssertionSuccess();
    }
    // The type is compared before the value, since QVariant's == converts between numeric types:
    // an int 0 equals a qlonglong 0, and a role that changed its type would go unnoticed.
    if (actual.metaType() != expected.metaType())
        return ::testing::AssertionFailure()
               << "type " << (actual.isValid() ? actual.metaType().name() : "invalid") << " instead of "
               << expected.metaType().name();
    if (actual != expected)
        return ::testing::AssertionFailure() << "another value: " << actual.toString().toStdString();
    return ::testing::AssertionSuccess();
}

TEST_F(MediaFileDataHelperTest, AnswersEachRoleForAnAnalysedAPendingAndAnUnknownItem)
{
    // The stream labels below are compared as English text.
    UseEngineLocale("en_US");
    // A preset that differs from the general one lets the two preset name roles be told apart.
    const std::string analysed = AddAnalysed("/m/clip.mkv", Mp4Preset("own"));
    const std::string pending = AddPending("/m/later.mkv");
    const auto analysedHelper = Helper(analysed);
    const auto pendingHelper = Helper(pending);
    const auto unknownHelper = Helper("unknown");
    const std::pair<long long, long long> bitrates = GetTranscoderDataItemTotalOutputBitrate(model.GetItem(analysed));
    // With a bitrate of 0 the expected size would be (0, 0), the same as for the pending item, and
    // the size case would prove nothing.
    ASSERT_GT(bitrates.first, 0);
    // 2 whole seconds.
    const SizePair analysedSize(static_cast<quint64>(bitrates.first * 2 / 8),
                                static_cast<quint64>(bitrates.second * 2 / 8));
    // An invalid variant, which SameVariant takes as "the helper must answer nothing".
    const QVariant none;

    // Each row gives one role and its answer from the three helpers. An unknown uid still yields
    // the uid itself and PREVIEW_TYPE_INVALID; its other answers are invalid. The pending item has
    // no duration, input size or format yet, but title, presets and output name are already known.
    const struct {
        const char* name;
        int role;
        QVariant analysed;
        QVariant pending;
        QVariant unknown;
    } cases[] = {
        {"uid", ItemUidRole, QString::fromStdString(analysed), QString::fromStdString(pending), QString("unknown")},
        {"row kind, the list's", ItemStateRole, none, none, none},
        {"title", ItemTitleRole, QString("clip"), QString("later"), none},
        {"duration", ItemDurationRole, QVariant::fromValue<qlonglong>(2000000), none, none},
        {"input size", ItemInputSizeRole, QVariant::fromValue<qlonglong>(1000), none, none},
        {"preview type", ItemPreviewTypeRole, QVariant::fromValue(PREVIEW_TYPE_UNKNOWN),
         QVariant::fromValue(PREVIEW_TYPE_UNKNOWN), QVariant::fromValue(PREVIEW_TYPE_INVALID)},
        {"effects", ItemHasEffectsRole, false, false, none},
        {"status", ItemStatusRole, QVariant::fromValue(Info::STATUS_READY), QVariant::fromValue(Info::STATUS_ANALYZING),
         none},
        {"progress", ItemProgressRole, 0, 0, none},
        {"acceleration", ItemAccelerationRole, QVariant::fromValue(Info::ACCELERATION_NONE),
         QVariant::fromValue(Info::ACCELERATION_NONE), none},
        {"output size", ItemOutputSizeRole, QVariant::fromValue(analysedSize), QVariant::fromValue(SizePair(0, 0)),
         none},
        {"output size adjustable", ItemOutputSizeAdjustableRole, true, true, none},
        {"checked", ItemSelectedRole, true, false, none},
        {"checkable", ItemSelectableRole, true, false, none},
        {"preset", ItemPresetNameRole, QString("own"), QString("general"), none},
        {"general preset", ItemGeneralPresetNameRole, QString("general"), QString("general"), none},
        {"checked count, the list's", SelectedItemCountRole, none, none, none},
        {"video labels", ItemVideoStreamsRole, QStringList({"H.264 / AVC 320x240 800 Kbps", "No Video"}),
         QStringList(), none},
        {"audio labels", ItemAudioStreamsRole, QStringList({"AAC 128 Kbps", "AAC 128 Kbps", "No Audio"}),
         QStringList(), none},
        {"subtitle labels", ItemSubtitleStreamsRole,
         QStringList({"Subtitles #1 (SubRip (SRT))", "No Subtitles", "Add Subtitle..."}), QStringList(), none},
        {"error message, none for a good item", ItemErrorMessageRole, QString(), QString(), none},
        {"input format", ItemInputFormatRole, QVariant::fromValue(std::string("matroska,webm")), none, none},
        {"output file name", ItemOutputFileNameRole, QString("clip.mp4"), QString("later.mp4"), none},
        // No lists yet for the pending item: no position at all.
        {"chosen video", ItemSelectedVideoStreamRole, 0, -1, none},
        {"chosen audio", ItemSelectedAudioStreamRole, 0, -1, none},
        {"chosen subtitles", ItemSelectedSubtitleStreamRole, 0, -1, none},
        {"flush, write only", FlushLocaleCachesRole, none, none, none},
        {"below the roles", Qt::UserRole, none, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameVariant(analysedHelper->GetData(c.role), c.analysed)) << "analysed";
        EXPECT_TRUE(SameVariant(pendingHelper->GetData(c.role), c.pending)) << "pending";
        EXPECT_TRUE(SameVariant(unknownHelper->GetData(c.role), c.unknown)) << "unknown";
    }
    // No picture without metadata that holds one.
    for (const auto* helper : {analysedHelper.get(), pendingHelper.get()}) {
        // A known item without a picture answers with a null pixmap, still of type QPixmap, while
        // the unknown item answers with an invalid variant.
        const QVariant preview = helper->GetData(ItemPreviewRole);
        ASSERT_EQ(preview.metaType(), QMetaType::fromType<QPixmap>());
        EXPECT_TRUE(preview.value<QPixmap>().isNull());
    }
    EXPECT_FALSE(unknownHelper->GetData(ItemPreviewRole).isValid());
}

TEST_F(MediaFileDataHelperTest, UpdateReadsTheItemAgain)
{
    const std::string uid = AddPending("/m/clip.mkv");
    const auto helper = Helper(uid);
    EXPECT_FALSE(helper->GetData(ItemDurationRole).isValid());
    for (const auto& added : analyser->Added())
        analyser->Answer(added.key, Answer(added.path, added.request));
    // The helper keeps what it read when it was built. The answer has reached the model by now,
    // but the helper shows it only after Update().
    EXPECT_FALSE(helper->GetData(ItemDurationRole).isValid());
    helper->Update();
    EXPECT_TRUE(SameVariant(helper->GetData(ItemDurationRole), QVariant::fromValue<qlonglong>(2000000)));
}

TEST_F(MediaFileDataHelperTest, PreviewTypeFollowsAPictureElseTheTitlesSuffixExactly)
{
    // The title is the file name without its last extension, so "movie.mp4.mkv" gives "movie.mp4"
    // and its suffix mp4 means video. The match is case-sensitive, hence MP4 stays unknown. A
    // picture wins over the suffix, as the mp3 case with a picture shows.
    const struct {
        const char* path;
        MediaFileItemPreviewType type;
    } cases[] = {
        {"/m/movie.mp4.mkv", PREVIEW_TYPE_VIDEO},
        {"/m/song.mp3.mkv", PREVIEW_TYPE_AUDIO},
        {"/m/Movie.MP4.mkv", PREVIEW_TYPE_UNKNOWN},
        {"/m/nodot.mkv", PREVIEW_TYPE_UNKNOWN},
        {"/m/picture.mp3.mkv", PREVIEW_TYPE_IMAGE},
        {"/m/picture.mkv", PREVIEW_TYPE_IMAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto helper = Helper(AddAnalysed(c.path));
        EXPECT_TRUE(SameVariant(helper->GetData(ItemPreviewTypeRole), QVariant::fromValue(c.type)));
    }
}

TEST_F(MediaFileDataHelperTest, PreviewPixmapSkipsTheLinePadding)
{
    const auto helper = Helper(AddAnalysed("/m/picture.mkv"));
    const QImage image = helper->GetData(ItemPreviewRole).value<QPixmap>().toImage();
    ASSERT_EQ(image.size(), QSize(kPreviewWidth, kPreviewHeight));
    // The red pixel starts at byte 20 * 260 + 10 * 3 = 5230. Code that took the rows as unpadded
    // would look at 20 * 255 + 30 = 5130, which lies in row 19 and has the ordinary colour.
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
    // The four direct neighbours catch a shift by one pixel or row. The last column and the start
    // of row 21 catch padding bytes read as pixels.
    for (const QPoint& neighbour : {QPoint(9, 20), QPoint(11, 20), QPoint(10, 19), QPoint(10, 21), QPoint(0, 21),
                                    QPoint(kPreviewWidth - 1, 20), QPoint(kPreviewWidth - 1, kPreviewHeight - 1)}) {
        SCOPED_TRACE(neighbour.x());
        SCOPED_TRACE(neighbour.y());
        EXPECT_EQ(image.pixelColor(neighbour), kPreviewColour);
    }
}

TEST(MediaFileDataHelperPreview, FiguresThatDoNotFitTheirBytesGiveNoPixmap)
{
    // Kept as long long so that the products and the figures near LLONG_MAX below are 64-bit.
    const long long w = kPreviewWidth;
    const long long h = kPreviewHeight;
    const long long line = kPreviewLineSize;
    const std::size_t bytes = static_cast<std::size_t>(line * h);
    // A preview is shown only if both sizes are positive, a line holds width * 3 bytes, and the
    // data holds line size * height. Here that is 255 of 260 bytes and 260 * 64 = 16,640. A line
    // of 254 is one too short. With 16,639 bytes only padding of the last row is missing, yet the
    // preview is refused. In the overflow cases the product does not fit 64 bits, so a wrapped
    // result must not pass for a small size.
    const struct {
        const char* name;
        Property tree;
        bool shown;
    } cases[] = {
        {"the scripted preview", PreviewTree(w, h, line, bytes), true},
        {"unpadded rows", PreviewTree(w, h, w * 3, static_cast<std::size_t>(w * 3 * h)), true},
        {"zero width", PreviewTree(0, h, line, bytes), false},
        {"zero height", PreviewTree(w, 0, line, bytes), false},
        {"negative width", PreviewTree(-w, h, line, bytes), false},
        {"line size short of the width", PreviewTree(w, h, w * 3 - 1, bytes), false},
        {"data one byte short", PreviewTree(w, h, line, bytes - 1), false},
        {"a width whose line size overflows", PreviewTree(LLONG_MAX / 2, 1, LLONG_MAX, bytes), false},
        {"a height whose data size overflows", PreviewTree(w, LLONG_MAX / 2, line, bytes), false},
        {"no preview", Property(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap pixmap = MakePreviewPixmap(c.tree);
        // A null pixmap has the size 0x0, so a refused preview must not leave an empty picture of
        // the requested size.
        EXPECT_EQ(pixmap.size(), c.shown ? QSize(kPreviewWidth, kPreviewHeight) : QSize(0, 0));
        EXPECT_EQ(pixmap.isNull(), !c.shown);
    }
}

TEST_F(MediaFileDataHelperTest, OutputSizeCountsWholeSecondsOfTheTotalBitrate)
{
    // The duration is cut to whole seconds before it is multiplied. 999,999 microseconds count as
    // 0 seconds and give 0 bytes; 90.5 s count as 90, and 90 * 1,000,000 / 8 = 11,250,000 bytes.
    const struct {
        const char* path;
        SizePair size;
    } cases[] = {
        {"/m/short.mkv", SizePair(0, 0)},
        {"/m/long.mkv", SizePair(11250000, 11250000)},
    };
    // Audio alone at 1,000,000 bits per second.
    const TranscoderModel::PresetPtr preset = Mp4Preset("megabit", 0, 1000000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string uid = AddAnalysed(c.path, preset);
        // Pins the bitrate first, so that a wrong size below can only come from the seconds or the
        // division.
        ASSERT_EQ(GetTranscoderDataItemTotalOutputBitrate(model.GetItem(uid)),
                  (std::pair<long long, long long>(1000000, 1000000)));
        EXPECT_TRUE(SameVariant(Helper(uid)->GetData(ItemOutputSizeRole), QVariant::fromValue(c.size)));
    }
}

TEST_F(MediaFileDataHelperTest, OnlyTheJoinedItemsOutputSizeIsNotAdjustable)
{
    const std::string first = AddAnalysed("/m/a.mkv");
    AddAnalysed("/m/b.mkv");
    // Join mode gives the model a joined item with a uid of its own. The items it was made from
    // remain and keep their adjustable size.
    model.SetJoinModeEnabled(true);
    EXPECT_TRUE(SameVariant(Helper(model.GetJoinedItemUid())->GetData(ItemOutputSizeAdjustableRole), false));
    EXPECT_TRUE(SameVariant(Helper(first)->GetData(ItemOutputSizeAdjustableRole), true));
}

TEST_F(MediaFileDataHelperTest, AnOutputNameReachesTheEngineAsTyped)
{
    const std::string uid = AddAnalysed("/m/clip.mkv");
    const auto helper = Helper(uid);
    // The cases build on each other: an empty name, "." and ".." are accepted by SetData but leave
    // the name from the first case in place. Spaces at either end are kept, and the extension is
    // added after them.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"my clip (2)", "my clip (2).mp4"},
        {"", "my clip (2).mp4"},
        {".", "my clip (2).mp4"},
        {"..", "my clip (2).mp4"},
        {u8" Übersicht ", u8" Übersicht .mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(helper->SetData(ItemOutputFileNameRole, QString::fromUtf8(c.typed)));
        // Reads the item again, so the name compared is the model's and not a copy held by the
        // helper.
        helper->Update();
        EXPECT_TRUE(SameVariant(helper->GetData(ItemOutputFileNameRole), QString::fromUtf8(c.shown)));
    }
}

TEST_F(MediaFileDataHelperTest, RefusedWritesCallNoEngineAndAFlushReportsTheItemOnce)
{
    const std::string uid = AddAnalysed("/m/clip.mkv");
    const auto helper = Helper(uid);
    // Recording starts after the item was added and analysed, so the list holds only what the
    // writes below cause.
    RecordingModelEvents events(model);
    // An output name needs a valid value; the flush further down is accepted with an invalid one.
    EXPECT_FALSE(helper->SetData(ItemOutputFileNameRole, QVariant()));
    for (int role : {ItemTitleRole, ItemSelectedRole, ItemStateRole, ItemUidRole})
        EXPECT_FALSE(helper->SetData(role, QString("x")));
    EXPECT_EQ(events.Events(), std::vector<std::string>());
    // The refused writes must leave the item itself unchanged too, not just raise no event.
    EXPECT_EQ(model.GetItem(uid).GetDestinationFilePath(), "/out/clip.mp4");

    EXPECT_TRUE(helper->SetData(FlushLocaleCachesRole, QVariant()));
    EXPECT_EQ(events.Events(), std::vector<std::string>{RecordingModelEvents::Line("changed", uid)});
}

TEST_F(MediaFileDataHelperTest, EveryConstructionRegistersTheRoleTypesUnderTheirNames)
{
    // Several names stand for one type, so each name is looked up separately; asking a type for
    // its name would give only one of them. The spellings must stay exactly as they are, because
    // the lookup goes by the whole string.
    const struct {
        const char* name;
        QMetaType type;
    } cases[] = {
        {"MediaFileItemStates", QMetaType::fromType<MediaFileItemStates>()},
        {"MediaFlieItemStates", QMetaType::fromType<MediaFileItemStates>()},
        {"boost__int64_t", QMetaType::fromType<qlonglong>()},
        {"MediaFileItemPreviewType", QMetaType::fromType<MediaFileItemPreviewType>()},
        {"ITranscoderDataItemInfo::Statuses", QMetaType::fromType<Info::Statuses>()},
        {"ITranscoderDataItemInfo__Statuses", QMetaType::fromType<Info::Statuses>()},
        {"ITranscoderDataItemInfo::TranscodingAccelerationCapabilities",
         QMetaType::fromType<Info::TranscodingAccelerationCapabilities>()},
        {"ITranscoderDataItemInfo__TranscoderAccelerationCapabilities",
         QMetaType::fromType<Info::TranscodingAccelerationCapabilities>()},
        {"SizePair", QMetaType::fromType<SizePair>()},
        {"std::string", QMetaType::fromType<std::string>()},
    };
    // Registration lasts for the whole process, while the helper is gone at the end of its
    // statement. The second round shows that registering again leaves the names bound to the same
    // types.
    for (int construction = 1; construction <= 2; ++construction) {
        SCOPED_TRACE(construction);
        Helper("unknown");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(QMetaType::fromName(c.name), c.type);
        }
    }
}

// The real analysis, through the probe program beside the test program.
TEST(MediaFileDataHelperAnalysis, AnswersAReallyAnalysedFile)
{
    TranscoderModel model;
    // The first two figures are the preview size that the pixmap check at the end expects.
    model.SetPreviewParams(85, 64, 10, 60000);
    using namespace Ordane::Frontdoor;
    model.SetAnalyser(std::make_shared<MediaInfoExtractorQueueAnalyser>(
        MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE))));
    // Attached before the item is added, so that no event of the analysis is missed.
    RecordingModelEvents events(model);
    const std::string path = MediaFixture("h264_aac.mp4");
    const std::string uid = model.AddItem(path, "", "", Mp4Preset("general"), {}, {});
    // Waits for the item to leave the analysing state in any way. A failed analysis ends the wait
    // as well, and the status check below then reports it.
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return model.GetItem(uid).GetStatus() != Info::STATUS_ANALYZING;
    }));

    // Built only after the wait, because a helper keeps the state it read at construction.
    MediaFileDataHelper helper(uid, model, Ordane::Frontdoor::PresetStorage::Create());
    EXPECT_TRUE(SameVariant(helper.GetData(ItemStatusRole), QVariant::fromValue(Info::STATUS_READY)));
    const QVariant duration = helper.GetData(ItemDurationRole);
    ASSERT_EQ(duration.metaType(), QMetaType::fromType<qlonglong>());
    // A real file rarely lasts exactly 2 s, so 50,000 microseconds either way are allowed.
    EXPECT_NEAR(duration.toLongLong(), 2000000, 50000);
    const auto size = static_cast<qlonglong>(boost::filesystem::file_size(path));
    EXPECT_TRUE(SameVariant(helper.GetData(ItemInputSizeRole), QVariant::fromValue(size)));
    const std::string format = "mov,mp4,m4a,3gp,3g2,mj2";
    EXPECT_TRUE(SameVariant(helper.GetData(ItemInputFormatRole), QVariant::fromValue(format)));
    // The title "h264_aac" has no suffix to go by, so this type can only come from a picture the
    // extractor delivered.
    EXPECT_TRUE(SameVariant(helper.GetData(ItemPreviewTypeRole), QVariant::fromValue(PREVIEW_TYPE_IMAGE)));
    EXPECT_EQ(helper.GetData(ItemPreviewRole).value<QPixmap>().size(), QSize(85, 64));
    // Only the type is checked here; the arithmetic is tested with scripted durations above.
    EXPECT_EQ(helper.GetData(ItemOutputSizeRole).metaType(), QMetaType::fromType<SizePair>());
}

} // namespace
