/*
 * Checks how the iTunes export module becomes unusable, off or on from the stored choice, the
 * preset and the search for the application, and how its check box, the settings and the alert
 * follow. ModuleUnderTest joins a module to a fake bridge, a listener and an alert watcher; the
 * tests then send presets or clicks and compare the outcome with a state number. The settings
 * outlive a single test, so tests whose result depends on the stored choice set it first.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTranslator>
#include <QWidget>

#include "Applications/Reelforge/Export/ITunesExportModule.h"
#include "Applications/Reelforge/Export/NullMediaLibraryBridge.h"
#include "Applications/Reelforge/Export/tests/ExportTestSupport.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/AlertWatcher.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"

using Ordane::Testing::AlertWatcher;
using Ordane::Testing::FakeMediaLibraryBridge;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingListener;
using Ordane::Testing::UserSettings;

namespace {

typedef boost::intrusive_ptr<const Ordane::Conf::IPreset> PresetPtr;

const char kOffer[] = "Sorry, you cannot use \"Add to iTunes\" because the iTunes application cannot be found. "
                      "Please install it first.";
const std::string& kKey = ITunesExportModule::iTunesModeRegKey;

// Other stands for a text that is neither "Enable" nor "Disable"; the module treats it like an
// absent one.
enum class Stored { Absent, Enable, Disable, Other };
// Apple and Compatible differ only in the "device_apple" tag, which switches the module on while
// the user has made no choice.
enum class Kind { Apple, Compatible, Incompatible };

void Store(Stored stored)
{
    switch (stored) {
    case Stored::Absent:
        Ordane::Testing::ForgetSetting(kKey);
        break;
    case Stored::Enable:
        UserSettings().SetString(kKey, "Enable");
        break;
    case Stored::Disable:
        UserSettings().SetString(kKey, "Disable");
        break;
    case Stored::Other:
        UserSettings().SetString(kKey, "sometimes");
        break;
    }
}

// What the store holds, "absent" when nothing.
std::string StoredValue()
{
    return UserSettings().GetString(kKey, "absent");
}

PresetPtr MakePreset(Kind kind)
{
    Ordane::Core::Property tree = Ordane::Testing::Mp4Preset("kind")->GetProperty();
    // A container outside COMPATIBLE_FORMATS, which makes the module unusable whatever is stored.
    if (kind == Kind::Incompatible)
        tree.SetChildT(Ordane::Conf::IFormatFile::TAG_CONTAINER, std::string("matroska"));
    const boost::intrusive_ptr<Ordane::Conf::IPreset> preset = Ordane::Conf::Preset::Create(tree);
    if (kind == Kind::Apple)
        preset->AddTag("device_apple");
    return preset;
}

// The module over a fake bridge, initialised with a recording listener, and the widget it gave.
struct ModuleUnderTest {
    explicit ModuleUnderTest(bool finds)
        : bridge(boost::make_shared<FakeMediaLibraryBridge>()), module(Bridge(bridge, finds))
    {
        module.Initialize(&listener);
        widget.reset(module.GetWidget());
    }

    // Sets the answer while the members are being initialised, so the bridge already has it when
    // the module's constructor runs. This relies on bridge being declared before module.
    static boost::shared_ptr<FakeMediaLibraryBridge> Bridge(const boost::shared_ptr<FakeMediaLibraryBridge>& bridge,
                                                            bool finds)
    {
        bridge->found = finds;
        return bridge;
    }

    QCheckBox* Box() { return NamedChild<QCheckBox>(widget.get(), "EnableCheckbox"); }

    // State 0 is a disabled, clear box, 1 an enabled, clear box and 2 an enabled, checked box. The
    // module itself is on only in state 2.
    void ExpectState(int state)
    {
        EXPECT_EQ(module.IsEnabled(), state == 2);
        EXPECT_EQ(Box()->isEnabled(), state != 0);
        EXPECT_EQ(Box()->isChecked(), state == 2);
    }

    // Declared first, so it is already watching when Initialize makes the offer to install the
    // application.
    AlertWatcher alerts;
    RecordingListener listener;
    boost::shared_ptr<FakeMediaLibraryBridge> bridge;
    ITunesExportModule module;
    // Declared last, so the widget is destroyed while its module still exists.
    std::unique_ptr<QWidget> widget;
};

TEST(ITunesExportModuleChoice, TheStoredChoiceThePresetAndTheApplicationGiveTheState)
{
    // A missing application or an incompatible preset gives 0 before the choice counts. After that
    // "Enable" gives 2 and "Disable" gives 1; without either, an Apple preset gives 2 and a merely
    // compatible one 1. So {Disable, Apple, true} is 1, but {Other, Apple, true} is 2.
    const struct {
        Stored stored;
        Kind preset;
        bool finds;
        int state;
    } rows[] = {
        {Stored::Absent, Kind::Apple, true, 2},        {Stored::Absent, Kind::Compatible, true, 1},
        {Stored::Absent, Kind::Incompatible, true, 0}, {Stored::Enable, Kind::Apple, true, 2},
        {Stored::Enable, Kind::Compatible, true, 2},   {Stored::Enable, Kind::Incompatible, true, 0},
        {Stored::Disable, Kind::Apple, true, 1},       {Stored::Disable, Kind::Compatible, true, 1},
        {Stored::Disable, Kind::Incompatible, true, 0}, {Stored::Other, Kind::Apple, true, 2},
        {Stored::Other, Kind::Compatible, true, 1},    {Stored::Other, Kind::Incompatible, true, 0},
        {Stored::Absent, Kind::Apple, false, 0},       {Stored::Absent, Kind::Compatible, false, 0},
        {Stored::Absent, Kind::Incompatible, false, 0}, {Stored::Enable, Kind::Apple, false, 0},
        {Stored::Enable, Kind::Compatible, false, 0},  {Stored::Enable, Kind::Incompatible, false, 0},
        {Stored::Disable, Kind::Apple, false, 0},      {Stored::Disable, Kind::Compatible, false, 0},
        {Stored::Disable, Kind::Incompatible, false, 0}, {Stored::Other, Kind::Apple, false, 0},
        {Stored::Other, Kind::Compatible, false, 0},   {Stored::Other, Kind::Incompatible, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "stored " << static_cast<int>(row.stored) << ", preset "
                                        << static_cast<int>(row.preset) << ", finds " << row.finds);
        Store(row.stored);
        // Reads "absent" when the key is missing, so the later comparison also notices a key that
        // was newly written.
        const std::string before = StoredValue();
        ModuleUnderTest test(row.finds);
        test.module.PresetChanged(MakePreset(row.preset));
        test.ExpectState(row.state);
        // The automatic mode stores nothing, and a missing application leaves "Enable" as it was.
        EXPECT_EQ(StoredValue(), before);
        // The offer is made only to a user who had chosen "Enable", and once: the preset change
        // that follows does not repeat it.
        const bool offered = !row.finds && row.stored == Stored::Enable;
        EXPECT_EQ(test.alerts.texts, offered ? std::vector<QString>{kOffer} : std::vector<QString>{});
    }
}

TEST(ITunesExportModuleChoice, TheUsersClickIsStoredAndEndsTheAutomaticMode)
{
    Store(Stored::Absent);
    ModuleUnderTest test(true);
    test.module.PresetChanged(MakePreset(Kind::Apple));
    test.ExpectState(2);

    test.Box()->click();
    test.ExpectState(1);
    EXPECT_EQ(StoredValue(), "Disable");
    // In the automatic mode an Apple preset would switch the module on again; after the click it
    // stays off.
    test.module.PresetChanged(MakePreset(Kind::Apple));
    test.ExpectState(1);

    test.Box()->click();
    test.ExpectState(2);
    EXPECT_EQ(StoredValue(), "Enable");
    // This preset would give 1 in the automatic mode, so 2 shows that the stored "Enable" decides.
    test.module.PresetChanged(MakePreset(Kind::Compatible));
    test.ExpectState(2);
    // An incompatible preset switches the module off without touching the stored choice, which is
    // still "Enable" at the end.
    test.module.PresetChanged(MakePreset(Kind::Incompatible));
    test.ExpectState(0);
    // A null preset is accepted and leaves the module unusable.
    test.module.PresetChanged(nullptr);
    test.ExpectState(0);
    EXPECT_EQ(StoredValue(), "Enable");
    EXPECT_TRUE(test.alerts.texts.empty());
}

// A store that cannot keep a text, as a full disk would.
class RefusingSettings : public Ordane::Testing::MemorySettingsManager {
public:
    // Only writing fails; reading still works as in the base class.
    void SetString(const std::string&, const std::string&) override { throw std::runtime_error("the disk is full"); }
};

TEST(ITunesExportModuleChoice, AFailedClickIsLoggedAndTheBoxShowsTheModule)
{
    Store(Stored::Absent);
    ModuleUnderTest test(true);
    test.module.PresetChanged(MakePreset(Kind::Compatible));
    test.ExpectState(1);
    const boost::shared_ptr<Ordane::Gui::ISettingsManager> real = Ordane::Testing::App().GetSettingsManager();
    // Swapped in after the module is set up, so the click is what meets the failing store.
    Ordane::Testing::App().SetSettingsManager(boost::make_shared<RefusingSettings>());
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);

    test.Box()->click();
    // Put back before the first ASSERT, which could otherwise leave the test with the refusing
    // store still in place for later tests.
    Ordane::Testing::App().SetSettingsManager(real);
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("the disk is full"), std::string::npos) << errors.Messages()[0];
    // Qt flips the box before the click handler runs, so after a failure the box has to be brought
    // back in line with the module. The two are compared with each other, not with a fixed state.
    EXPECT_EQ(test.Box()->isChecked(), test.module.IsEnabled());
    EXPECT_TRUE(test.Box()->isEnabled());
}

TEST(ITunesExportModuleInterface, TheModulesFixedAnswers)
{
    ModuleUnderTest test(true);
    EXPECT_EQ(test.module.GetId(), 1);
    EXPECT_FALSE(test.module.Install());
    // Both start with content, to show that the call replaces the name and empties the map.
    std::string name = "before";
    boost::container::flat_map<std::string, std::string> params{{"left", "over"}};
    test.module.GetModuleSettings(name, params);
    EXPECT_EQ(name, "ITUNES_EXPORT");
    EXPECT_TRUE(params.empty());
    EXPECT_EQ(test.widget->objectName(), "ITunesExportModuleWidget");
    EXPECT_EQ(test.widget->size(), QSize(105, 17));
    EXPECT_EQ(ITunesExportModule::COMPATIBLE_FORMATS,
              (std::vector<std::string>{"aiff", "mp3", "wav", "adts", "mp4", "ipod", "mov", "caf", "au", "m4v"}));

    ITunesExportModule bare(test.bridge);
    try {
        bare.Initialize(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        // Searching backwards from position 0 matches only at the start, so the message may go on
        // after this text.
        EXPECT_EQ(std::string(error.what()).rfind("'listener' must be not nullptr.", 0), 0u) << error.what();
    }
}

TEST(ITunesExportModuleInterface, AFoundApplicationStaysFoundAndAMissingOneIsAskedForAgain)
{
    const auto bridge = boost::make_shared<FakeMediaLibraryBridge>();
    bridge->found = false;
    ITunesExportModule module(bridge);
    EXPECT_FALSE(module.IsAvailable());
    EXPECT_FALSE(module.IsAvailable());
    bridge->found = true;
    EXPECT_TRUE(module.IsAvailable());
    bridge->found = false;
    EXPECT_TRUE(module.IsAvailable());
    // Four questions make three searches: two misses and the hit. The fourth answer comes from the
    // module's memory, which is why the bridge's change back to false goes unnoticed. The count
    // also shows that constructing the module does not search.
    EXPECT_EQ(bridge->Calls(), (std::vector<std::string>(3, "FindApplication")));
}

TEST(ITunesExportModuleLinux, TheLinuxBridgeFindsNothingSoTheModuleStaysUnusable)
{
    Store(Stored::Absent);
    RecordingListener listener;
    ITunesExportModule module(boost::make_shared<NullMediaLibraryBridge>());
    // Initialize returns false when there is no application, yet the module can still be used: it
    // takes presets and gives a widget, with the box disabled.
    EXPECT_FALSE(module.Initialize(&listener));
    EXPECT_FALSE(module.IsAvailable());
    EXPECT_FALSE(module.Install());
    // The preset that would switch the module on by itself if the application were found.
    module.PresetChanged(MakePreset(Kind::Apple));
    EXPECT_FALSE(module.IsEnabled());
    const std::unique_ptr<QWidget> widget(module.GetWidget());
    EXPECT_FALSE(NamedChild<QCheckBox>(widget.get(), "EnableCheckbox")->isEnabled());
    EXPECT_FALSE(NamedChild<QCheckBox>(widget.get(), "EnableCheckbox")->isChecked());
}

TEST(ITunesExportModuleTexts, EveryLocaleTranslatesTheBoxAndTheOffer)
{
    // A catalogue finds a text by its context and its exact source wording, so a changed wording
    // has to be changed in every locale too.
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        Ordane::Testing::ExpectTranslated(catalogue, locale, "ITunesExportModuleWidget", "Add to iTunes");
        Ordane::Testing::ExpectTranslated(catalogue, locale, "ITunesExportModuleWidget",
                                          "Send the output files directly to the iTunes media library");
        Ordane::Testing::ExpectTranslated(catalogue, locale, "ITunesExportModule", kOffer);
    }
}

TEST(ITunesExportModuleTexts, TheOfferIsAskedInTheModulesContext)
{
    // Only a stored "Enable" leads to the offer.
    Store(Stored::Enable);
    Ordane::Testing::RecordingTranslator recording;
    // Installed just for the construction, because the offer is made and translated inside
    // Initialize.
    QCoreApplication::installTranslator(&recording);
    ModuleUnderTest test(false);
    QCoreApplication::removeTranslator(&recording);
    // The context has to be the one the catalogues use for this text; under another one the lookup
    // would miss and the offer would stay untranslated.
    EXPECT_EQ(recording.asked.count({"ITunesExportModule", kOffer}), 1u);
    EXPECT_EQ(test.alerts.texts, std::vector<QString>{kOffer});
    EXPECT_EQ(StoredValue(), "Enable");
}

} // namespace
