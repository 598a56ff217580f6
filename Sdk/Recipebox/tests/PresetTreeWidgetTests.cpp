/*
 * Tests the preset tree with its three modes: the recently used presets and two sets of format
 * groups. MakeTree builds a widget on the fixture's storage and settings store, and Show switches
 * modes through the real buttons. Groups and ItemOf read the trees back by preset id. Positions
 * matter throughout, because the widget reports a selected preset as an index into the sorted list
 * of the current mode. A second tree made on the same store shows what the history saved. The last
 * tests check icons, elided names and themes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Recipebox/PresetTreeWidget.h"
#include "Sdk/Recipebox/tests/RecipeboxTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Frontdoor::PresetStorage;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::PresetTreeWidget;
using Ordane::Gui::SettingsManager;
using namespace Ordane::Testing;

namespace {

// Both arrays are indexed by display mode: 0 is recent, 1 the first group and 2 the second.
// GetItemList counts differently and has the recent items under 3.
const char* const kButtons[] = {"recentButton", "firstGroupButton", "secondGroupButton"};
const char* const kTrees[] = {"recentTree", "firstGroupTree", "secondGroupTree"};

// Reaches the item lists that the main window's popup marks.
class MarkablePresetTree : public PresetTreeWidget {
public:
    using PresetTreeWidget::GetItemList;

    // Gives every item of the preset the additional icon id, as the popup does.
    void Mark(const std::string& id, int iconId)
    {
        std::vector<QTreeWidgetItem*> items;
        // Lists 1 and 2 hold the groups, whose children are the presets, while list 3 holds the
        // recent presets themselves. A preset that is both grouped and recent has an item in each
        // tree, and both get the mark.
        for (int list : {1, 2}) {
            for (QTreeWidgetItem* group : GetItemList(list)) {
                for (int child = 0; child < group->childCount(); ++child)
                    items.push_back(group->child(child));
            }
        }
        for (QTreeWidgetItem* item : GetItemList(3))
            items.push_back(item);
        for (QTreeWidgetItem* item : items) {
            if (item->data(0, PresetIdRole).toString().toStdString() == id)
                item->setData(0, AdditionalIconRole, iconId);
        }
    }
};

// A group as the user sees it, with the ids in display order, so that the comparison covers the
// order as well as the contents.
struct Group {
    QString name;
    std::vector<std::string> ids;
    bool operator==(const Group& other) const { return name == other.name && ids == other.ids; }
};

void PrintTo(const Group& group, std::ostream* out)
{
    *out << group.name.toStdString() << ::testing::PrintToString(group.ids);
}

// The groups of a tree by their full names, each with the ids of its presets.
std::vector<Group> Groups(const QTreeWidget* tree)
{
    std::vector<Group> groups;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        const QTreeWidgetItem* item = tree->topLevelItem(top);
        // The tooltip keeps the full name, whereas the item's text may be elided to the width of
        // the column.
        Group group{item->toolTip(0), {}};
        // A group carries no preset id. Mark and ItemOf match items by id, so a group with one
        // could be taken for a preset.
        EXPECT_TRUE(item->data(0, PresetTreeWidget::PresetIdRole).toString().isEmpty()) << group.name.toStdString();
        for (int child = 0; child < item->childCount(); ++child)
            group.ids.push_back(item->child(child)->data(0, PresetTreeWidget::PresetIdRole).toString().toStdString());
        groups.push_back(group);
    }
    return groups;
}

// Walks groups and presets alike and returns the first match. A missing id is recorded as a
// failure without ending the test, so the null result reaches the caller.
QTreeWidgetItem* ItemOf(QTreeWidget* tree, const std::string& id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, PresetTreeWidget::PresetIdRole).toString().toStdString() == id)
            return *it;
    }
    ADD_FAILURE() << "no item " << id;
    return nullptr;
}

// Both sides are converted to one pixel format, because images of different formats need not
// compare equal even when they look the same. The sizes must agree too, so the file has to hold a
// picture as large as the pixmap.
bool SameImage(const QIcon& icon, const QString& path)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32)
           == QImage(path).convertToFormat(QImage::Format_ARGB32);
}

class PresetTreeWidgetTest : public ::testing::Test {
protected:
    PresetTreeWidgetTest() { UseEngineLocale("en_US"); }

    std::unique_ptr<MarkablePresetTree> MakeTree()
    {
        auto tree = std::make_unique<MarkablePresetTree>();
        // The store is set ahead of Initialize, so that the saved history is at hand when the
        // lists are first filled. Trees made one after the other share the fixture's store and
        // storage.
        tree->SetSettingsStore(settings);
        tree->Initialize(storage);
        return tree;
    }

    // Switches to the mode with its button, as the user does, and answers its tree.
    static QTreeWidget* Show(PresetTreeWidget& widget, int mode)
    {
        QTest::mouseClick(NamedChild<QToolButton>(&widget, kButtons[mode]), Qt::LeftButton);
        EXPECT_EQ(widget.GetCurrentDisplayMode(), mode);
        return NamedChild<QTreeWidget>(&widget, kTrees[mode]);
    }

    // At a width of 320 the preset names fit without being elided, which the elision test relies
    // on. The assertion leaves this helper but not the calling test.
    static void ShowOnScreen(QWidget& widget)
    {
        widget.resize(320, 420);
        widget.show();
        ASSERT_TRUE(WaitForWindowExposed(&widget));
    }

    // The screenshots let the look-and-feel manager register the themes instead.
    std::unique_ptr<RecipeboxTheme> theme = std::make_unique<RecipeboxTheme>("Light");
    boost::intrusive_ptr<PresetStorage> storage = ShippedStorage();
    boost::shared_ptr<SettingsManager> settings = NewSettingsStore();
};

TEST_F(PresetTreeWidgetTest, GroupModesShowTheOrderFilesFormatGroupsWithTheirPresetsInStorageOrder)
{
    // The hidden tags are handed to ShippedStorage, and a format left without presets must not
    // leave an empty group behind. In the third case MKV, WebM and GIF are gone, so MOV becomes
    // the last group.
    const struct {
        const char* name;
        int mode;
        std::vector<std::string> hidden;
        QString button;
        std::vector<Group> groups;
        std::string firstGroup, lastGroup;
    } cases[] = {
        {"video",
         1,
         {},
         "Video",
         {{"MP4", {"mp4_h264_aac", "mp4_h264_aac_1080p", "mp4_h264_aac_720p", "mp4_h264_aac_480p", "mp4_hevc_aac"}},
          {"MKV", {"mkv_h264_aac"}},
          {"WebM", {"webm_vp9_opus", "webm_vp8_vorbis"}},
          {"AVI", {"avi_mpeg4_mp3"}},
          {"MPEG-2", {"mpg_mpeg2_ac3"}},
          {"MOV", {"mov_prores_pcm"}},
          {"GIF", {"gif_animated"}}},
         "format_mp4",
         "format_gif"},
        {"audio",
         2,
         {},
         "Audio",
         {{"MP3", {"mp3_128", "mp3_192", "mp3_320"}},
          {"M4A (AAC)", {"m4a_aac_256"}},
          {"Ogg", {"opus_128", "ogg_vorbis_192"}},
          {"FLAC", {"flac"}},
          {"WAV", {"wav_pcm"}},
          {"AC3", {"ac3_448"}},
          {"WMA", {"wma_128"}}},
         "format_mp3",
         "format_wma"},
        {"video with empty groups",
         1,
         {"format_mkv", "format_gif", "format_webm"},
         "Video",
         {{"MP4", {"mp4_h264_aac", "mp4_h264_aac_1080p", "mp4_h264_aac_720p", "mp4_h264_aac_480p", "mp4_hevc_aac"}},
          {"AVI", {"avi_mpeg4_mp3"}},
          {"MPEG-2", {"mpg_mpeg2_ac3"}},
          {"MOV", {"mov_prores_pcm"}}},
         "format_mp4",
         "format_mov"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the storage before the tree is made, because the tree is initialized with
        // whatever the member holds at that time.
        storage = ShippedStorage(c.hidden);
        const auto widget = MakeTree();
        EXPECT_EQ(widget->GetCurrentDisplayMode(), PresetTreeWidget::DISPLAY_MODE_LAST_USED);
        const QTreeWidget* tree = Show(*widget, c.mode);
        EXPECT_EQ(NamedChild<QToolButton>(widget.get(), kButtons[c.mode])->text(), c.button);
        EXPECT_EQ(Groups(tree), c.groups);
        EXPECT_EQ(widget->GetItemList(c.mode).size(), static_cast<int>(c.groups.size()));

        // The sorted list is the groups laid end to end, so a position counts across groups. The
        // video case has 5+1+2+1+1+1+1 = 12 presets, which makes 11 the last position, in
        // format_gif. With the hidden formats 8 remain, and position 7 falls in format_mov.
        std::vector<std::string> sorted;
        for (const Group& group : c.groups)
            sorted.insert(sorted.end(), group.ids.begin(), group.ids.end());
        EXPECT_EQ(Ids(widget->GetPresetsSortedList()), sorted);
        const int last = static_cast<int>(sorted.size()) - 1;
        EXPECT_EQ(widget->GetGroupForPreset(0, c.mode), c.firstGroup);
        EXPECT_EQ(widget->GetGroupForPreset(last, c.mode), c.lastGroup);
        // A position past either end gives an empty group. So does the recent mode, which has no
        // groups, and the number 3, which is no display mode.
        EXPECT_EQ(widget->GetGroupForPreset(last + 1, c.mode), "");
        EXPECT_EQ(widget->GetGroupForPreset(-1, c.mode), "");
        EXPECT_EQ(widget->GetGroupForPreset(0, PresetTreeWidget::DISPLAY_MODE_LAST_USED), "");
        EXPECT_EQ(widget->GetGroupForPreset(0, 3), "");
    }
}

TEST_F(PresetTreeWidgetTest, ALanguageChangeRenamesTheButtonsGroupsAndPresets)
{
    // The way back to en_US shows that the texts are looked up again and that German does not
    // stick.
    const struct {
        const char* locale;
        QString recent, video, mp4Group, firstPreset, flac;
    } cases[] = {
        {"de_DE", "Zuletzt verwendet", "Video", "MP4", "MP4-Video H.264/AAC, Originalgröße", "FLAC-Audio, verlustfrei"},
        {"en_US", "Recent", "Video", "MP4", "MP4 video H.264/AAC, original size", "FLAC audio, lossless"},
    };
    // One widget lives through both languages, since the test is about renaming existing items and
    // not about building new ones.
    const auto widget = MakeTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(REELFORGE_SHARE_DIR "/resources/locales/%1/Recipebox_%1.qm")
                                        .arg(QLatin1String(c.locale))));
        // The engine's locale and the catalogue are both switched before the widget hears of the
        // change, so it finds the new language in both when it asks for its texts.
        UseEngineLocale(c.locale);
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Installing a translator posts the change to the windows, and no event loop runs here, so
        // the event is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        EXPECT_EQ(NamedChild<QToolButton>(widget.get(), "recentButton")->text(), c.recent);
        EXPECT_EQ(NamedChild<QToolButton>(widget.get(), "firstGroupButton")->text(), c.video);
        const std::vector<Group> video = Groups(NamedChild<QTreeWidget>(widget.get(), "firstGroupTree"));
        ASSERT_FALSE(video.empty());
        EXPECT_EQ(video[0].name, c.mp4Group);
        QTreeWidget* recent = NamedChild<QTreeWidget>(widget.get(), "recentTree");
        // Nothing has been used yet, so the recent tree shows its fallback, mp4_h264_aac, and
        // there is an item to check.
        EXPECT_EQ(ItemOf(recent, "mp4_h264_aac")->toolTip(0), c.firstPreset);
        EXPECT_EQ(ItemOf(NamedChild<QTreeWidget>(widget.get(), "secondGroupTree"), "flac")->toolTip(0), c.flac);
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(PresetTreeWidgetTest, AUserPresetShowsBesideItsSourceUntilItIsDeleted)
{
    const auto widget = MakeTree();
    const auto copy = storage->GetPreset("mp3_192")->Clone();
    copy->SetName("Podcast");
    // The storage tells its observers, the widget among them.
    const std::string id = storage->AddUserPreset(copy)->GetId();
    const QTreeWidget* audio = NamedChild<QTreeWidget>(widget.get(), "secondGroupTree");
    ASSERT_FALSE(Groups(audio).empty());
    // The copy has the format tag of its source, which puts it into the MP3 group, and it comes
    // after the three shipped presets.
    EXPECT_EQ(Groups(audio)[0], (Group{"MP3", {"mp3_128", "mp3_192", "mp3_320", id}}));
    EXPECT_EQ(audio->topLevelItem(0)->child(3)->toolTip(0), "Podcast");

    widget->AddPresetToLastUsedHistory(id);
    // The widget is still in the recent mode it starts in, so the sorted list is the history: the
    // fallback first, then the newly used preset.
    EXPECT_EQ(Ids(widget->GetPresetsSortedList()), (std::vector<std::string>{"mp4_h264_aac", id}));
    storage->DeleteUserPreset(id);
    // The tree is read again through the same pointer, since the update replaces its items and not
    // the tree widget.
    EXPECT_EQ(Groups(audio)[0], (Group{"MP3", {"mp3_128", "mp3_192", "mp3_320"}}));
    EXPECT_EQ(Ids(widget->GetPresetsSortedList()), std::vector<std::string>{"mp4_h264_aac"});
    // A new tree on the same store must not bring the deleted preset back.
    EXPECT_EQ(Ids(MakeTree()->GetPresetsSortedList()), std::vector<std::string>{"mp4_h264_aac"});
}

TEST_F(PresetTreeWidgetTest, ClickingOrEnteringAPresetEmitsItsPositionInTheSortedList)
{
    const auto widget = MakeTree();
    // The history becomes mp4_h264_aac, flac, mp3_128, which puts flac at position 1 in the recent
    // mode.
    widget->AddPresetToLastUsedHistory("flac");
    widget->AddPresetToLastUsedHistory("mp3_128");
    ShowOnScreen(*widget);
    // The positions follow from the shipped order. MKV comes after the five MP4 presets, so its
    // preset is at 5. In the audio mode three MP3, one M4A and two Ogg presets come before flac,
    // so it is at 6.
    const struct {
        int mode;
        std::string group, id;
        int position;
    } cases[] = {
        {0, "", "flac", 1},
        {1, "format_mkv", "mkv_h264_aac", 5},
        {2, "format_flac", "flac", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTreeWidget* tree = Show(*widget, c.mode);
        // An item in a closed group has no rectangle to click on. The recent mode passes an empty
        // name, as it has nothing to open.
        widget->ExpandGroup(c.group);
        QTreeWidgetItem* item = ItemOf(tree, c.id);
        ASSERT_TRUE(item);
        // The spy starts after the mode switch, so it counts the two activations below, one by
        // mouse and one by Return. Making the item current in between must not emit anything.
        QSignalSpy selected(widget.get(), &PresetTreeWidget::PresetSelected);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        tree->setCurrentItem(item);
        QTest::keyClick(tree, Qt::Key_Return);
        ASSERT_EQ(selected.count(), 2);
        EXPECT_EQ(selected.at(0).at(0).toInt(), c.position);
        EXPECT_EQ(selected.at(1).at(0).toInt(), c.position);
        EXPECT_EQ(widget->GetPresetsSortedList().at(static_cast<std::size_t>(c.position))->GetId(), c.id);

        // A group opens and closes instead.
        if (QTreeWidgetItem* group = item->parent()) {
            // Recent items have no parent and skip this. The group was opened above, so one click
            // closes it, and the count stays at 2 because a group is not a preset.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(group).center());
            EXPECT_FALSE(group->isExpanded());
            EXPECT_EQ(selected.count(), 2);
        }
    }
    // Nothing is expected of the result: an unknown group merely has to be tolerated.
    widget->ExpandGroup("format_none");
}

TEST_F(PresetTreeWidgetTest, TheHistoryRoundTripsThroughTheStoreOnceEachAndAtMostTen)
{
    // With the fallback in front, these eleven make twelve entries. The limit of ten drops the two
    // oldest, mp4_h264_aac and mp3_128, so mp3_192 leads the expected list.
    const std::vector<std::string> used = {"mp3_128",  "mp3_192",        "mp3_320",     "flac",
                                           "wav_pcm",  "ac3_448",        "wma_128",     "opus_128",
                                           "ogg_vorbis_192", "m4a_aac_256", "mkv_h264_aac"};
    const auto first = MakeTree();
    for (const std::string& id : used)
        first->AddPresetToLastUsedHistory(id);
    // Using flac again moves it from the middle to the end instead of adding an eleventh entry,
    // and the unknown id changes nothing.
    first->AddPresetToLastUsedHistory("flac");
    first->AddPresetToLastUsedHistory("not_a_preset");
    const std::vector<std::string> expected = {"mp3_192",  "mp3_320",        "wav_pcm",     "ac3_448",      "wma_128",
                                               "opus_128", "ogg_vorbis_192", "m4a_aac_256", "mkv_h264_aac", "flac"};
    EXPECT_EQ(Ids(first->GetPresetsSortedList()), expected);
    EXPECT_EQ(first->GetItemList(3).size(), 10);

    // Built on the same store, so its history can have come from nowhere but what the first tree
    // saved.
    const auto second = MakeTree();
    EXPECT_EQ(Ids(second->GetPresetsSortedList()), expected);
    // The start-up picks the last entry: the preset used most recently.
    EXPECT_EQ(second->GetPresetsSortedList().back()->GetId(), "flac");
}

TEST_F(PresetTreeWidgetTest, AStoredHistoryIsReadBackWithoutPresetsTheStorageLacks)
{
    const std::vector<std::string> fallback = {"mp4_h264_aac"};
    // Unknown presets are dropped silently, and a warning is expected just for text that cannot be
    // parsed or lacks the lastUsedPresets entry. The key "preset" repeats on purpose, since the
    // list is a sequence of equal keys. Of a preset stored twice the later place counts: flac,
    // mp3_128, flac becomes mp3_128, flac, as if it had been used again. Whenever nothing usable
    // remains, the fallback takes over.
    const struct {
        const char* name;
        const char* text; // null: nothing stored
        std::vector<std::string> ids;
        bool warned;
    } cases[] = {
        {"nothing stored", nullptr, fallback, false},
        {"empty text", "", fallback, false},
        {"empty list", R"({"lastUsedPresets": {}})", fallback, false},
        {"a vanished preset", R"({"lastUsedPresets": {"preset": "flac", "preset": "gone", "preset": "mp3_128"}})",
         {"flac", "mp3_128"}, false},
        {"only vanished presets", R"({"lastUsedPresets": {"preset": "gone"}})", fallback, false},
        {"a preset twice", R"({"lastUsedPresets": {"preset": "flac", "preset": "mp3_128", "preset": "flac"}})",
         {"mp3_128", "flac"}, false},
        {"no tree", "{\"lastUsedPresets\": {\"preset\": ", fallback, true},
        {"another tree", R"({"presets": {"preset": "flac"}})", fallback, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a store of its own, so no history is left from the case before.
        settings = NewSettingsStore();
        if (c.text)
            settings->SetString(PresetTreeWidget::LAST_USED_PRESETS_KEY, c.text);
        // Recording starts before the tree is made, because the stored text is read while it is
        // being set up.
        LogRecorder warnings(google::GLOG_WARNING);
        const auto widget = MakeTree();
        EXPECT_EQ(Ids(widget->GetPresetsSortedList()), c.ids);
        EXPECT_EQ(!warnings.Messages().empty(), c.warned);
    }

    // Without a store the history lives as long as the widget.
    settings.reset();
    const auto widget = MakeTree();
    widget->AddPresetToLastUsedHistory("flac");
    EXPECT_EQ(Ids(widget->GetPresetsSortedList()), (std::vector<std::string>{"mp4_h264_aac", "flac"}));
    // The next tree starts from the fallback, as the history of the previous one was not kept
    // anywhere.
    EXPECT_EQ(Ids(MakeTree()->GetPresetsSortedList()), fallback);
}

TEST_F(PresetTreeWidgetTest, PresetsShowTheirKindAndTheThemesPictureOfTheirMark)
{
    const auto widget = MakeTree();
    EXPECT_EQ(NamedChild<QTreeWidget>(widget.get(), "recentTree")->property("walkthroughWidget").toString(),
              "locatePresetsWidget");
    EXPECT_TRUE(SameImage(widget->PresetIcon(storage->GetPreset("mp4_h264_aac"), "format_mp4"),
                          ":/Recipebox/preset_video.png"));
    EXPECT_TRUE(SameImage(widget->PresetIcon(storage->GetPreset("flac"), "format_flac"),
                          ":/Recipebox/preset_audio.png"));
    // Proves that the comparison can tell the two kinds apart, so the matches above mean
    // something.
    EXPECT_FALSE(SameImage(widget->PresetIcon(storage->GetPreset("flac"), "format_flac"),
                           ":/Recipebox/preset_video.png"));
    EXPECT_TRUE(widget->PresetIcon(nullptr, "format_mp4").isNull());

    // Covers the whole range of ids, each of which needs a picture: the id becomes part of the
    // file name, so 7 would ask for acceleration_7.png. Each pass overwrites the mark of the one
    // before, and NONE has to give a null icon rather than a blank picture.
    for (int iconId = PresetTreeWidget::ADDITIONAL_ICON_NONE; iconId <= PresetTreeWidget::ADDITIONAL_ICON_LAST;
         ++iconId) {
        SCOPED_TRACE(iconId);
        widget->Mark("mp4_h264_aac", iconId);
        const QIcon icon = widget->GetPresetAdditionalIcon("mp4_h264_aac");
        if (iconId == PresetTreeWidget::ADDITIONAL_ICON_NONE)
            EXPECT_TRUE(icon.isNull());
        else
            EXPECT_TRUE(SameImage(icon, QStringLiteral(":/Recipebox/acceleration_%1.png").arg(iconId)));
        // The mark must stay with its preset: another preset has none, and neither has an id that
        // no item carries.
        EXPECT_TRUE(widget->GetPresetAdditionalIcon("mp3_128").isNull());
        EXPECT_TRUE(widget->GetPresetAdditionalIcon("not_a_preset").isNull());
    }
    // A rebuild starts the marks again.
    widget->OnNewPreset();
    EXPECT_TRUE(widget->GetPresetAdditionalIcon("mp4_h264_aac").isNull());
}

TEST_F(PresetTreeWidgetTest, NamesAreElidedToTheirColumnWithTheFullNameAsTooltip)
{
    const auto widget = MakeTree();
    ShowOnScreen(*widget);
    QTreeWidget* tree = Show(*widget, PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP);
    // The item has to be visible for its name to be fitted to the column, and groups may start
    // closed.
    widget->ExpandGroup("format_mp4");
    const QTreeWidgetItem* item = ItemOf(tree, "mp4_h264_aac_1080p");
    ASSERT_TRUE(item);
    const QString full = "MP4 video H.264/AAC, 1080p";
    EXPECT_EQ(item->text(0), full);
    EXPECT_EQ(item->toolTip(0), full);

    widget->resize(150, 420);
    // Lets the layout settle and the pending events run, so that the names have been fitted to the
    // new width.
    QCoreApplication::processEvents();
    // 0x2026 is the ellipsis, a single character, so chopping one character leaves the part of the
    // name that was kept. "MP4 vid…", for instance, gives "MP4 vid", which the full name must
    // start with.
    EXPECT_TRUE(item->text(0).endsWith(QChar(0x2026))) << item->text(0).toStdString();
    EXPECT_TRUE(full.startsWith(item->text(0).chopped(1)));
    EXPECT_LT(tree->fontMetrics().horizontalAdvance(item->text(0)), tree->viewport()->width());
    EXPECT_EQ(item->toolTip(0), full);

    // Widening must bring back the whole name, which works only if the widget elides from the full
    // name each time and not from the text it shortened before.
    widget->resize(320, 420);
    QCoreApplication::processEvents();
    EXPECT_EQ(item->text(0), full);
}

TEST_F(PresetTreeWidgetTest, EachShippedThemeDressesTheTreeOnceItRedraws)
{
    // The fixture's theme goes before the manager is created, so that the pictures come from the
    // themes the manager registers.
    theme.reset();
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Recipebox"});
    const auto widget = MakeTree();
    widget->AddPresetToLastUsedHistory("flac");
    ShowOnScreen(*widget);
    Show(*widget, PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP);
    widget->ExpandGroup("format_mp4");
    // The marks are set before either theme is applied and put additional icons on two rows of the
    // opened group.
    widget->Mark("mp4_h264_aac_720p", 41);
    widget->Mark("mp4_h264_aac", 40);
    QImage screens[2];
    QImage videoIcons[2];
    const char* const themes[] = {"Light", "Dark"};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(themes[index]);
        ApplyTheme(manager, themes[index]);
        // The items took their icons before the theme changed, so applying it is not enough and
        // the widget is told to draw itself anew.
        widget->Redraw();
        // The item is looked up again in each pass, so no pointer to it is kept across a redraw.
        videoIcons[index] = ItemOf(NamedChild<QTreeWidget>(widget.get(), "firstGroupTree"), "mp4_h264_aac")
                                ->icon(0)
                                .pixmap(QSize(16, 16))
                                .toImage();
        screens[index] = Screenshot(*widget, QStringLiteral("PresetTreeWidget-%1").arg(themes[index]),
                                    {NamedChild<QToolButton>(widget.get(), "recentButton"),
                                     NamedChild<QToolButton>(widget.get(), "secondGroupButton"),
                                     NamedChild<QTreeWidget>(widget.get(), "firstGroupTree")});
    }
    EXPECT_NE(screens[0], screens[1]);
    // A new style sheet alone could make the screens differ. Comparing the icons separately shows
    // that the pictures changed with the theme as well.
    EXPECT_NE(videoIcons[0], videoIcons[1]);
    // Clears the application-wide style sheet, which outlives both the widget and the manager.
    qApp->setStyleSheet(QString());
}

} // namespace
