/*
 * Checks how a report of preset capabilities becomes icon marks on the rows of the preset popup.
 * The fixture fills a popup from the shipped presets, and its helpers read the icon and its
 * changed flag straight from the item roles, so most tests need neither painting nor an event
 * loop. The last test runs the whole path instead: a manager works out the capabilities from a
 * faked set of codecs, reports through the popup's adapter, and the marks appear once the event
 * loop runs.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/TranscoderAccelerationCapabilitiesManager.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"
#include "tests/support/QtWaits.h"

using Ordane::Frontdoor::PresetStorage;
using Ordane::Gui::PresetTreeWidget;

namespace {

typedef ITranscoderDataItemInfo Info;
typedef ITranscoderAccelerationCapabilitiesEventSink::PresetsCapabilities Capabilities;

boost::intrusive_ptr<PresetStorage> ShippedStorage()
{
    const auto storage = PresetStorage::Create();
    storage->SetPresetOrderer(Ordane::Frontdoor::PresetOrderer::Create(REELFORGE_SHARE_DIR "/presets/order.json"));
    storage->LoadPresets(REELFORGE_SHARE_DIR "/presets/presets.json", "");
    return storage;
}

// What one preset row shows of its mark.
struct Mark {
    int icon;
    bool changed;
    bool operator==(const Mark& other) const { return icon == other.icon && changed == other.changed; }
};

// Found by GoogleTest through the argument's namespace, so a failed comparison prints a mark as
// "41 changed" and not as raw bytes.
void PrintTo(const Mark& mark, std::ostream* out)
{
    *out << mark.icon << (mark.changed ? " changed" : "");
}

class PresetTreePopupTest : public ::testing::Test {
protected:
    PresetTreePopupTest()
    {
        // The history in memory, starting at the default preset: the last-used list has a row too.
        popup.SetSettingsStore(nullptr);
        popup.Initialize(storage);
    }

    // Every preset row of the three trees, each preset's rows under its id.
    std::multimap<std::string, QTreeWidgetItem*> Rows() const
    {
        // The map is a snapshot built anew on each call, but its pointers are the trees' own
        // items, so use them before anything rebuilds a tree.
        std::multimap<std::string, QTreeWidgetItem*> rows;
        for (QTreeWidget* tree : popup.findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QString id = (*it)->data(0, PresetTreeWidget::PresetIdRole).toString();
                // Rows without a preset id carry no mark to compare and are left out.
                if (!id.isEmpty())
                    rows.emplace(id.toStdString(), *it);
            }
        }
        return rows;
    }

    // The marks of the preset's rows.
    std::vector<Mark> Marks(const std::string& id) const
    {
        std::vector<Mark> marks;
        const auto rows = Rows();
        // A preset listed in two places gives two marks, and an unknown id gives an empty list, so
        // comparing the whole list also checks the number of rows.
        const auto range = rows.equal_range(id);
        for (auto row = range.first; row != range.second; ++row)
            marks.push_back({row->second->data(0, PresetTreeWidget::AdditionalIconRole).toInt(),
                             row->second->data(0, PresetTreeWidget::AdditionalIconChangedRole).toBool()});
        return marks;
    }

    // The role 46 of every row back to false, as the painting side takes it.
    void Acknowledge()
    {
        // Clearing the flag first lets a test tell a change made by its next call from one left by
        // an earlier call.
        for (const auto& row : Rows())
            row.second->setData(0, PresetTreeWidget::AdditionalIconChangedRole, false);
    }

    // Declared before the popup, so it is ready when the constructor hands it over and is still
    // held here while the popup is destroyed.
    boost::intrusive_ptr<PresetStorage> storage = ShippedStorage();
    PresetTreePopup popup;
};

TEST_F(PresetTreePopupTest, EachPresetIsMarkedWithTheIconOfItsCapability)
{
    // Kinds 0 to 4 map to icons 39 to 43 in order. A kind past them, such as 7, falls back to 39
    // and does not become 46, and a preset missing from the map gets 39 as well.
    const struct {
        const char* name;
        bool listed;
        int kind;
        int icon;
    } cases[] = {
        {"missing", false, 0, 39}, {"none", true, 0, 39}, {"lossless copy", true, 1, 40},
        {"Intel hardware", true, 2, 41}, {"Intel software", true, 3, 42}, {"NVIDIA", true, 4, 43},
        {"out of range", true, 7, 39},
    };
    // The default preset has a row in the last-used list and one in its group.
    const std::string id = "mp4_h264_aac";
    // Two rows are required up front, because the cases below expect the same mark on both.
    ASSERT_EQ(Marks(id).size(), 2u);
    QSignalSpy updated(&popup, &PresetTreeWidget::PresetsAdditionalIconUpdated);
    int reports = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From a mark of its own, so that every case changes it.
        Capabilities start;
        // Kind 2 puts the preset on icon 41 before each case, and clearing the flags afterwards
        // leaves only the second call's changes visible.
        start[id] = Info::ACCELERATION_IM_HW;
        start["mp3_128"] = Info::ACCELERATION_CUDA;
        popup.SetPresetsCapabilities(start);
        Acknowledge();
        Capabilities capabilities;
        capabilities["mp3_128"] = Info::ACCELERATION_CUDA;
        if (c.listed)
            capabilities[id] = static_cast<Info::TranscodingAccelerationCapabilities>(c.kind);
        popup.SetPresetsCapabilities(capabilities);
        // Both calls of a case announce themselves once, so the count is 2 after the first case
        // and 4 after the second.
        reports += 2;

        // Rows start at 41, so the "Intel hardware" case ends where it began and must stay
        // unflagged. "NVIDIA" goes from 41 to 43 and must be flagged.
        const bool changed = c.icon != 41;
        EXPECT_EQ(Marks(id), (std::vector<Mark>(2, {c.icon, changed})));
        EXPECT_EQ(Marks("mp3_128"), (std::vector<Mark>{{43, false}})) << "unchanged, so not flagged";
        EXPECT_EQ(updated.count(), reports);
    }
    // Presets the map leaves out go back to no icon.
    popup.SetPresetsCapabilities({});
    // The last case left this preset at 43 and unflagged, so the empty map both resets the icon to
    // 39 and raises the flag.
    EXPECT_EQ(Marks("mp3_128"), (std::vector<Mark>{{39, true}}));
}

TEST_F(PresetTreePopupTest, TheSameMapAgainChangesNothingButIsStillAnnounced)
{
    Capabilities capabilities;
    capabilities["mp4_h264_aac_720p"] = Info::ACCELERATION_IM_HW;
    popup.SetPresetsCapabilities(capabilities);
    EXPECT_EQ(Marks("mp4_h264_aac_720p"), (std::vector<Mark>{{41, true}}));
    // A preset whose id differs only in its ending keeps its own mark, so ids are matched whole
    // and not by their common start.
    EXPECT_EQ(Marks("mp4_h264_aac_1080p"), (std::vector<Mark>{{39, false}}));

    Acknowledge();
    QSignalSpy updated(&popup, &PresetTreeWidget::PresetsAdditionalIconUpdated);
    popup.SetPresetsCapabilities(capabilities);
    // The icon stays at 41 and the cleared flag stays down, because the flag follows a change of
    // icon and not the arrival of a report.
    EXPECT_EQ(Marks("mp4_h264_aac_720p"), (std::vector<Mark>{{41, false}}));
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PresetTreePopupTest, AnItemReportLeavesTheTreeAlone)
{
    Capabilities capabilities;
    capabilities["mp4_h264_aac"] = Info::ACCELERATION_VELOCAST;
    popup.SetPresetsCapabilities(capabilities);
    // Marks are kept for every listed preset, so a report that touched some other row would show
    // too. An id that only turned up later would meet an empty list here and fail.
    std::map<std::string, std::vector<Mark>> before;
    for (const auto& row : Rows())
        before[row.first] = Marks(row.first);
    QSignalSpy updated(&popup, &PresetTreeWidget::PresetsAdditionalIconUpdated);

    popup.SetItemCapabilities("mp4_h264_aac", Info::ACCELERATION_CUDA, false);
    // The same kind of report is sent directly and through the adapter. The adapter's delivery can
    // wait for the event loop, so events are processed before the marks are compared.
    popup.GetCapabilitiesAdapter().SetItemCapabilities("mp4_h264_aac", Info::ACCELERATION_CUDA, true);
    QCoreApplication::processEvents();
    for (const auto& row : Rows())
        EXPECT_EQ(Marks(row.first), before[row.first]) << row.first;
    EXPECT_EQ(updated.count(), 0);
}

// Registers a built theme's preset-tree pictures for its lifetime, as the look-and-feel manager does.
class RecipeboxTheme {
public:
    explicit RecipeboxTheme(const char* theme)
        : m_file(QStringLiteral(REELFORGE_SHARE_DIR "/resources/themes/%1/Recipebox.rcc").arg(QLatin1String(theme)))
    {
        // A constructor cannot use ASSERT, which returns from the function, so a failure is
        // recorded and the test goes on.
        EXPECT_TRUE(QResource::registerResource(m_file)) << m_file.toStdString();
    }
    // Unregistering needs the same file name as registering, which is why the name is kept.
    ~RecipeboxTheme() { QResource::unregisterResource(m_file); }
    // A copy would unregister the same file a second time.
    RecipeboxTheme(const RecipeboxTheme&) = delete;
    RecipeboxTheme& operator=(const RecipeboxTheme&) = delete;

private:
    const QString m_file;
};

TEST(PresetTreePopupEndToEndTest, TheManagersReportMarksThePresetsOnceTheEventLoopRuns)
{
    // The group names in English, as the program shows them.
    Ordane::Core::LocalizationManager& texts = Ordane::Core::GetLocalizationManager();
    texts.SetLocalizationPath(REELFORGE_SHARE_DIR "/resources/locales");
    texts.SetLocale("en_US");
    texts.LoadDomain(Ordane::Core::CORE_MESSAGE_DOMAIN);
    const RecipeboxTheme theme("Light");
    // With an NVENC encoder on offer for H.264, the presets that use it are expected to get icon
    // 43. The scope lasts to the end of the test, so it also covers the update that runs later.
    const Ordane::Testing::CoreCodecsScope codecs({{"h264", {"h264_nvenc", "libx264"}}});
    const auto storage = ShippedStorage();
    PresetTreePopup popup;
    popup.SetSettingsStore(nullptr);
    popup.Initialize(storage);
    TranscoderModel model;
    // The defaults: no lossless mode.
    Ordane::Gui::SettingsManager settings(QStringLiteral("PresetTreePopupTest"), QStringLiteral("Ordane"));
    const auto manager = TranscoderAccelerationCapabilitiesManager::Create(model, storage, settings);
    manager->AddSink(&popup.GetCapabilitiesAdapter());
    // The spy is connected before the update is posted, so the signal cannot slip by unseen.
    QSignalSpy updated(&popup, &PresetTreeWidget::PresetsAdditionalIconUpdated);

    // The bound raw pointer does not keep the manager alive; the local variable does, and it must
    // outlast the posted call.
    manager->Post(
        boost::bind(&TranscoderAccelerationCapabilitiesManager::DoUpdateCapabilities, manager.get()));
    // Waiting runs the event loop, which the report needs to get through the adapter to the popup.
    ASSERT_TRUE(updated.wait(Ordane::Testing::kQtPatienceMs));
    manager->RemoveSink(&popup.GetCapabilitiesAdapter());

    // Every row of a preset shows its mark: H.264 in MP4 and MKV on the GPU, the rest without.
    const auto mark = [&](QTreeWidgetItem* row) { return row->data(0, PresetTreeWidget::AdditionalIconRole).toInt(); };
    QTreeWidget* tree = popup.findChild<QTreeWidget*>(QStringLiteral("firstGroupTree"));
    ASSERT_NE(tree, nullptr);
    int marked = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const std::string id = (*it)->data(0, PresetTreeWidget::PresetIdRole).toString().toStdString();
        if (id.empty())
            continue;
        // A search that may only match at position 0 is a test for a prefix, so
        // "mp4_h264_aac_720p" counts as well, while the MKV id must match whole.
        const bool h264 = id.rfind("mp4_h264_aac", 0) == 0 || id == "mkv_h264_aac";
        EXPECT_EQ(mark(*it), h264 ? 43 : 39) << id;
        marked += h264 ? 1 : 0;
    }
    // The loop would also pass on a tree with no matching ids, so the number of marked rows is
    // fixed as well.
    EXPECT_EQ(marked, 5);

    // As the user sees it: the MP4 group open, its rows marked.
    tree->expandAll();
    QTest::mouseClick(popup.findChild<QWidget*>(QStringLiteral("firstGroupButton")), Qt::LeftButton);
    popup.resize(320, 420);
    popup.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&popup));
    const QImage image = popup.grab().toImage();
    // Saving an image does not create missing folders.
    QDir().mkpath(REELFORGE_SCREENSHOTS_DIR);
    EXPECT_TRUE(image.save(REELFORGE_SCREENSHOTS_DIR "/PresetTreePopup-Light.png"));
}

} // namespace
