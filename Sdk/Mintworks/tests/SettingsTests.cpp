/*
 * Checks the key texts, defaults and preset file paths that Settings offers. The key test walks
 * the table from Keys, while the path tests compare whole path texts, and one also loads the
 * shipped presets. Those paths depend on state shared by the whole process: environment variables,
 * which ScopedEnvironment puts back, and the resources folder override, which its test clears
 * itself. A new test that changes either must restore it as well, or later tests see other paths.
 */
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Io/ResourcesFolder.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Gui::ISettingsManager;

namespace {

// Every key of the scope, by the name its callers use.
const std::vector<std::pair<const char*, std::string>>& Keys()
{
    // Built on the first call, so it does not depend on the order in which source files initialise
    // their globals. The list is kept by hand: a key added to Settings is checked only once it has
    // a row here.
    static const std::vector<std::pair<const char*, std::string>> keys = {
        {"enableMultiCoreSupport", Settings::enableMultiCoreSupport},
        {"overWriteExistingFiles", Settings::overWriteExistingFiles},
        {"losslessConversion", Settings::losslessConversion},
        {"enableAutoDeinterlace", Settings::enableAutoDeinterlace},
        {"deinterlaceMethod", Settings::deinterlaceMethod},
        {"confirmTrancodingCancel", Settings::confirmTrancodingCancel},
        {"openFoldersAfterConversion", Settings::openFoldersAfterConversion},
        {"playSoundAfterConversion", Settings::playSoundAfterConversion},
        {"previewTimePercent", Settings::previewTimePercent},
        {"previewTimeLimit", Settings::previewTimeLimit},
        {"targetHistory", Settings::targetHistory},
        {"targetHistoryLength", Settings::targetHistoryLength},
        {"ordaneLibrary", Settings::ordaneLibrary},
        {"lastVideoDirectory", Settings::lastVideoDirectory},
        {"lastAudioDirectory", Settings::lastAudioDirectory},
        {"lastDVDDirectory", Settings::lastDVDDirectory},
        {"lastAddFolderDirectory", Settings::lastAddFolderDirectory},
        {"sendStatistics", Settings::sendStatistics},
        {"walkthroughEnabled", Settings::walkthroughEnabled},
        {"appWindowGeometry", Settings::appWindowGeometry},
        {"appWindowState", Settings::appWindowState},
        {"appWindowGeometryFixX", Settings::appWindowGeometryFixX},
        {"appWindowGeometryFixY", Settings::appWindowGeometryFixY},
        {"appWindowGeometryFixW", Settings::appWindowGeometryFixW},
        {"appWindowGeometryFixH", Settings::appWindowGeometryFixH},
        {"appWindowGeometryFixMax", Settings::appWindowGeometryFixMax},
        {"appPlayerWindowShown", Settings::appPlayerWindowShown},
        {"appPlayerWindowFloat", Settings::appPlayerWindowFloat},
        {"playerWindowX", Settings::playerWindowX},
        {"playerWindowY", Settings::playerWindowY},
        {"playerWindowWidth", Settings::playerWindowWidth},
        {"playerWindowHeight", Settings::playerWindowHeight},
        {"playerSizeRatio", Settings::playerSizeRatio},
        {"playerMaximizedSizeRatio", Settings::playerMaximizedSizeRatio},
        {"backgroundColor", Settings::backgroundColor},
        {"screenboxMode", Settings::screenboxMode},
        {"videoRenderer", Settings::videoRenderer},
        {"audioVolume", Settings::audioVolume},
        {"audioIsMuted", Settings::audioIsMuted},
        {"stickDistance", Settings::stickDistance},
        {"CONTROL_PANEL_SHOWHIDE_DURATION", Settings::CONTROL_PANEL_SHOWHIDE_DURATION},
        {"FULLSCREEN_INACTIVITY_TIMEOUT", Settings::FULLSCREEN_INACTIVITY_TIMEOUT},
    };
    return keys;
}

// Sets or, for null, unsets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // May be called repeatedly, also for the same name, since each call saves the value it
    // replaces. The change is seen by the whole process until the destructor runs.
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // Copies the old text before the variable is changed, because setenv and unsetenv may
        // invalidate the pointer from getenv. The flag keeps an unset variable apart from one set
        // to an empty text.
        m_saved.push_back({name, old != nullptr, old ? old : ""});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    ~ScopedEnvironment()
    {
        // Goes backwards so that the oldest value wins. If HOME is set to A and then to B, the
        // saved values are the original and A; A is written back first and the original last.
        for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
            if (saved->set)
                ::setenv(saved->name.c_str(), saved->value.c_str(), 1);
            else
                ::unsetenv(saved->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        // False when the variable did not exist, in which case restoring removes it and ignores
        // the value.
        bool set;
        std::string value;
    };
    std::vector<Saved> m_saved;
};

// The folder of the running test program, without a trailing slash: /build/bin/tests gives
// /build/bin. If the link cannot be read, the result is empty.
std::string ProgramFolder()
{
    char path[4096] = {};
    // readlink adds no terminating zero, so the string is built from the returned length, and a
    // result of -1 counts as length 0.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string program(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    return program.substr(0, program.rfind('/'));
}

} // namespace

// A key that another part of the product also writes would mix two settings in one value.
TEST(SettingsTest, KeyTextsAreLowerCamelCaseAndTheProductsOwn)
{
    // Texts that the keys of Settings must not use. They are compared exactly, so a difference in
    // case alone would pass here.
    const std::set<std::string> others = {"locale",
                                          "theme",
                                          "AppVersion",
                                          "iTunesExportEnabled",
                                          ISettingsManager::KEY_USERNAME,
                                          ISettingsManager::KEY_EMAIL,
                                          ISettingsManager::KEY_EMAIL_SUBSCRIBE,
                                          ISettingsManager::KEY_EMAIL_REGISTERED,
                                          ISettingsManager::KEY_EMAIL_SUBMITTED,
                                          ISettingsManager::KEY_HELPME_USERNAME,
                                          ISettingsManager::KEY_HELPME_EMAIL,
                                          ISettingsManager::KEY_AUTOUPDATE};
    // regex_match must cover the whole text, so an underscore, a hyphen or an empty text fails.
    // The rule is for the stored text and not the constant's name: CONTROL_PANEL_SHOWHIDE_DURATION
    // needs a lower camel case text too.
    const std::regex lowerCamelCase("[a-z][A-Za-z0-9]*");
    std::set<std::string> texts;
    for (const auto& key : Keys()) {
        SCOPED_TRACE(key.first);
        EXPECT_TRUE(std::regex_match(key.second, lowerCamelCase)) << key.second;
        // insert reports false when the text is already in the set, which means that an earlier
        // key in the table has it.
        EXPECT_TRUE(texts.insert(key.second).second) << "given to two keys: " << key.second;
        EXPECT_EQ(others.count(key.second), 0u) << key.second;
    }
}

TEST(SettingsTest, ValuesThatCallersCompareAgree)
{
    // The preview mode is stored as PlayerController::ScreenboxMode, and a missing one reads as 1.
    EXPECT_EQ(Settings::screenboxModeInput, 0);
    EXPECT_EQ(Settings::screenboxModeOutput, 1);
    EXPECT_EQ(Settings::screenboxModeDefault, Settings::screenboxModeOutput);
    // Equal values would leave a stored choice unable to tell the two methods apart. The default
    // must in turn be one of them, and the same holds for the renderers below.
    EXPECT_NE(Settings::deinterlaceMethodStandard, Settings::deinterlaceMethodDoubleFps);
    EXPECT_TRUE(Settings::deinterlaceMethodDefault == Settings::deinterlaceMethodStandard ||
                Settings::deinterlaceMethodDefault == Settings::deinterlaceMethodDoubleFps);
    EXPECT_NE(Settings::videoRendererOpenGL, Settings::videoRendererSDL);
    EXPECT_TRUE(Settings::videoRendererDefault == Settings::videoRendererOpenGL ||
                Settings::videoRendererDefault == Settings::videoRendererSDL);
    // A stored ratio of 0 or less is replaced by its default, which must itself be usable.
    EXPECT_GT(Settings::playerSizeRatioDefault, 0.0);
    EXPECT_GT(Settings::playerMaximizedSizeRatioDefault, 0.0);
    // The default volume must lie within 0 to 100, both ends included.
    EXPECT_GE(Settings::audioVolumeDefault, 0);
    EXPECT_LE(Settings::audioVolumeDefault, 100);
    EXPECT_GT(Settings::targetHistoryLengthDefault, 0);
    EXPECT_FALSE(Settings::ordaneLibraryDefault.empty());
    // Together with the check above, this requires a single path component: neither empty nor
    // divided by a slash.
    EXPECT_EQ(Settings::ordaneLibraryDefault.find('/'), std::string::npos);
}

TEST(SettingsTest, UserPresetsLiveInTheProductsDataFolder)
{
    // A null field leaves that variable unset. The rows expect an absolute XDG_DATA_HOME to come
    // first and .local/share under HOME next. Of the product only the part after the last slash
    // counts, so /opt/Tool gives Tool; where that part is empty or "..", UnknownProduct takes its
    // place, which keeps the path inside the Ordane folder.
    const struct {
        const char* name;
        const char* dataHome;
        const char* home;
        const char* product;
        std::string path; // empty: cannot be resolved
    } cases[] = {
        {"XDG_DATA_HOME", "/x/data", "/home/u", "Reelforge1", "/x/data/Ordane/Reelforge1/presets.json"},
        {"no XDG_DATA_HOME", nullptr, "/home/u", "Reelforge1", "/home/u/.local/share/Ordane/Reelforge1/presets.json"},
        {"a relative XDG_DATA_HOME is ignored", "data", "/home/u", "Reelforge1",
         "/home/u/.local/share/Ordane/Reelforge1/presets.json"},
        {"the product is the last part of its name", "/d", "/h", "/opt/Tool", "/d/Ordane/Tool/presets.json"},
        {"no product", "/d", "/h", nullptr, "/d/Ordane/UnknownProduct/presets.json"},
        {"a product that is a folder", "/d", "/h", "Tool/", "/d/Ordane/UnknownProduct/presets.json"},
        {"a product that climbs out", "/d", "/h", "..", "/d/Ordane/UnknownProduct/presets.json"},
        {"no folder at all", nullptr, nullptr, "Reelforge1", ""},
        {"a relative home", "", "home", "Reelforge1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one row, so the variables are back to their old values before the next row
        // sets its own.
        ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.dataHome);
        environment.Set("HOME", c.home);
        environment.Set("GLOG_PRODUCT_NAME", c.product);
        if (c.path.empty()) {
            EXPECT_THROW(Settings::UserPresetsPath(), Ordane::Core::IOException);
        } else {
            EXPECT_EQ(Settings::UserPresetsPath(), c.path);
        }
    }
}

// The build tree has the installed layout: bin/ beside share/reelforge/.
TEST(SettingsTest, TheShippedPresetsAreFoundFromTheProgramAndLoad)
{
    // Removes the last two parts of the program's path: /build/bin/tests leads to /build and so to
    // /build/share/reelforge/presets. This holds only while no resources folder override is in
    // force.
    const std::string presets = ProgramFolder().substr(0, ProgramFolder().rfind('/')) + "/share/reelforge/presets";
    EXPECT_EQ(Settings::StandardPresetsPath(), presets + "/presets.json");
    EXPECT_EQ(Settings::PresetsOrderFilePath(), presets + "/order.json");

    const auto storage = Ordane::Frontdoor::PresetStorage::Create();
    storage->SetPresetOrderer(Ordane::Frontdoor::PresetOrderer::Create(Settings::PresetsOrderFilePath()));
    // UserPresetsPath reads the real environment here, so the test needs a usable XDG_DATA_HOME or
    // HOME; without one the call throws and the test fails.
    storage->LoadPresets(Settings::StandardPresetsPath(), Settings::UserPresetsPath());
    EXPECT_FALSE(storage->GetPresets().empty());
}

TEST(SettingsTest, TheStandardPresetsFollowTheResourcesFolderOverride)
{
    // Taken before the override is set, to be compared with the path after it is cleared.
    const std::string standard = Settings::StandardPresetsPath();
    // The override replaces the whole share/reelforge part, so presets/ comes directly below it.
    // Only path texts are compared, so the folder need not exist.
    Ordane::Core::SetResourcesFolderOverride("/srv/tree");
    EXPECT_EQ(Settings::StandardPresetsPath(), "/srv/tree/presets/presets.json");
    EXPECT_EQ(Settings::PresetsOrderFilePath(), "/srv/tree/presets/order.json");
    // The checks above are EXPECT and not ASSERT, so a failing one still reaches this line;
    // returning early would leave /srv/tree in force for later tests.
    Ordane::Core::SetResourcesFolderOverride("");
    EXPECT_EQ(Settings::StandardPresetsPath(), standard);
}
