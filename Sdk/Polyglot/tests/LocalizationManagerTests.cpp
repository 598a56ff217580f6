/*
 * Exercises the manager and its per-domain view on the shipped catalogues and on folders made for
 * the purpose. Most tests build their own LocalizationManager, so locale and loaded domains don't
 * leak between them; the last one uses the process-wide manager. The fallback to the key is the
 * usual probe for a catalogue that isn't there, and expected texts are literals taken from the
 * shipped translations, so rewording a translation means changing them here too.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Sdk/Polyglot/DomainLocalizationManager.h"
#include "Sdk/Polyglot/Languages.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Core;

namespace {

const std::string LOCALES_DIR = REELFORGE_LOCALES_DIR;

// A manager over the shipped catalogues with the two filled domains loaded.
void LoadShipped(LocalizationManager& manager, const std::string& locale)
{
    // On a new manager the first two calls read no file, as no domain is loaded yet; each
    // catalogue is then read once, in the right locale. On a manager already in use they reload
    // its domains.
    manager.SetLocalizationPath(LOCALES_DIR);
    manager.SetLocale(locale);
    manager.LoadDomain(CORE_MESSAGE_DOMAIN);
    manager.LoadDomain(LANGUAGES_MESSAGE_DOMAIN);
}

// Makes a folder under the test run's temporary directory. create_directories accepts a folder
// that already exists, so callers choose distinct names to keep their files apart.
std::string NewFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(Ordane::Testing::TemporaryDirectory()) / name;
    std::filesystem::create_directories(folder);
    return folder.string();
}

} // namespace

// A table of lookups where each row gets its own manager. Besides plain hits it covers the
// fallback: unknown keys, a key differing only in case ("H264"), an empty key, and domains that
// LoadShipped doesn't load ("presets", "never_loaded"). The key with an embedded NUL is built with
// length 6 so that it keeps the "x", and must come back whole instead of matching "h264".
TEST(LocalizationManagerTest, LooksKeysUpInEachDomainAndInterfaceLanguage)
{
    struct Case {
        std::string locale;
        std::string domain;
        std::string key;
        std::string text;
    };
    const Case cases[] = {
        {"en_US", "core", "h264", "H.264 / AVC"},
        {"ru_RU", "core", "h264", "H.264 / AVC"},
        {"en_US", "core", "rawvideo", "Uncompressed video"},
        {"ru_RU", "core", "rawvideo", "Несжатое видео"},
        {"en_US", "core", "mpegts", "MPEG transport stream (MPEG-TS)"},
        {"de_DE", "core", "mpegts", "MPEG-Transportstrom (MPEG-TS)"},
        {"en_US", "core", "mov,mp4,m4a,3gp,3g2,mj2", "MP4 / QuickTime"},
        {"en_US", "core", "ru_RU", "Русский"},
        {"de_DE", "core", "ru_RU", "Русский"},
        {"ru_RU", "core", "pt_BR", "Português (Brasil)"},
        {"en_US", "core", "video", "Video Files"},
        {"ja_JP", "core", "audio", "オーディオファイル"},
        {"en_US", "core", "no_such_codec", "no_such_codec"},
        {"ru_RU", "core", "no_such_codec", "no_such_codec"},
        {"ru_RU", "core", "H264", "H264"},
        {"en_US", "core", "", ""},
        {"en_US", "core", std::string("h264\0x", 6), std::string("h264\0x", 6)},
        {"en_US", "languages", "ger", "German"},
        {"ru_RU", "languages", "ger", "Немецкий"},
        {"ru_RU", "languages", "deu", "Немецкий"},
        {"fr_FR", "languages", "und", "Indéterminée"},
        {"tr_TR", "languages", "eng", "İngilizce"},
        {"en_US", "languages", "xyz", "xyz"},
        {"ru_RU", "languages", "xyz", "xyz"},
        {"en_US", "presets", "preset_mp4", "preset_mp4"},
        {"ru_RU", "never_loaded", "h264", "h264"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + " " + c.domain + " [" + c.key + "]");
        LocalizationManager manager;
        LoadShipped(manager, c.locale);
        EXPECT_EQ(manager.Translate(c.domain, c.key), c.text);
        // The view must give the same answer as the direct call, fallback included.
        EXPECT_EQ(DomainLocalizationManager(manager, c.domain).Translate(c.key), c.text);
    }
}

TEST(LocalizationManagerTest, WorksWithoutQtApplication)
{
    // Guards the premise: with an application object present the rest would prove nothing about
    // running without one.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    LocalizationManager manager;
    LoadShipped(manager, LANGUAGE_RU_RU);
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "text"), "Простой текст");
}

// No SetLocale call here, so the English text comes from the manager's initial locale.
TEST(LocalizationManagerTest, StartsInEnglish)
{
    LocalizationManager manager;
    EXPECT_EQ(manager.GetLocale(), LANGUAGE_EN_US);
    manager.SetLocalizationPath(LOCALES_DIR);
    manager.LoadDomain(CORE_MESSAGE_DOMAIN);
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "text"), "Plain text");
}

// The domains are loaded once, before the loop; new texts can only come from the reload inside
// SetLocale. The last step goes back to English to show that a locale can be left and entered
// again.
TEST(LocalizationManagerTest, LocaleChangeReloadsLoadedDomains)
{
    LocalizationManager manager;
    LoadShipped(manager, LANGUAGE_EN_US);
    const std::pair<std::string, std::string> steps[] = {
        {LANGUAGE_RU_RU, "Последовательность изображений"},
        {LANGUAGE_IT_IT, "Sequenza di immagini"},
        {LANGUAGE_EN_US, "Image sequence"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        manager.SetLocale(step.first);
        EXPECT_EQ(manager.GetLocale(), step.first);
        EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "image2"), step.second);
    }
}

TEST(LocalizationManagerTest, FolderChangeReloadsLoadedDomains)
{
    LocalizationManager manager;
    manager.SetLocale(LANGUAGE_RU_RU);
    manager.LoadDomain(CORE_MESSAGE_DOMAIN);
    // The domain is loaded while the folder is still unset, which leaves it remembered but without
    // a catalogue.
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), "rawvideo");
    manager.SetLocalizationPath(LOCALES_DIR);
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), "Несжатое видео");
    // A folder without catalogues must drop the Russian text already loaded, not keep answering
    // from it.
    manager.SetLocalizationPath(NewFolder("empty"));
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), "rawvideo");
    // A trailing slash is accepted: the manager adds its own separator only when the folder
    // doesn't end in one.
    manager.SetLocalizationPath(LOCALES_DIR + "/");
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), "Несжатое видео");
}

// Each case puts something different at the catalogue's path: nothing, an empty file, a file of
// plain text, or a folder. The manager must treat them alike, answering keys and logging one
// warning.
TEST(LocalizationManagerTest, UnusableCatalogueAnswersKeysAndWarnsOnce)
{
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& path) { std::ofstream(path, std::ios::binary); }},
        {"garbage", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "not a catalogue"; }},
        {"folder", [](const std::string& path) { std::filesystem::create_directories(path); }},
    };
    // The folder name includes the case's name, so each round has a path of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = NewFolder("unusable-" + c.name);
        std::filesystem::create_directories(folder + "/ru_RU");
        const std::string path = folder + "/ru_RU/core.domain_ru_RU.qm";
        c.make(path);

        // Created before the manager so that it catches the warning of the first failed read.
        Ordane::Testing::LogRecorder recorder(google::GLOG_WARNING);
        LocalizationManager manager;
        manager.SetLocalizationPath(folder);
        manager.SetLocale(LANGUAGE_RU_RU);
        manager.LoadDomain(CORE_MESSAGE_DOMAIN);
        // The second load and the repeated SetLocale each try the file again, making three failed
        // reads in all that must still yield a single warning.
        manager.LoadDomain(CORE_MESSAGE_DOMAIN);
        manager.SetLocale(LANGUAGE_RU_RU);
        EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), "rawvideo");

        const std::vector<std::string> warnings = recorder.Messages();
        // Fatal, because the checks below index the first message.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("[" + path + "]"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("[core]"), std::string::npos) << warnings[0];
    }
}

// Each bad name goes to both SetLocale and LoadDomain, then the manager must still be in German
// with its texts intact: a refusal changes nothing.
TEST(LocalizationManagerTest, NamesThatAreNotPlainAreRefused)
{
    // The last name has length 7 to hold the NUL and the "x" after it; a plain literal would
    // shrink to the valid id "ru_RU".
    const std::string names[] = {"", ".", "..", "../ru_RU", "ru_RU/core", std::string("ru_RU\0x", 7)};
    LocalizationManager manager;
    LoadShipped(manager, LANGUAGE_DE_DE);
    for (const std::string& name : names) {
        SCOPED_TRACE("[" + name + "]");
        EXPECT_THROW(manager.SetLocale(name), std::invalid_argument);
        EXPECT_THROW(manager.LoadDomain(name), std::invalid_argument);
    }
    EXPECT_EQ(manager.GetLocale(), LANGUAGE_DE_DE);
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "text"), "Einfacher Text");
}

// Four threads look texts up while the main thread switches locales. Any answer from one of the
// three languages is valid; the bare key is not, as it would mean a lookup saw a catalogue dropped
// but not yet reloaded.
TEST(LocalizationManagerTest, LookupsFromThreadsWhileTheLocaleChanges)
{
    LocalizationManager manager;
    LoadShipped(manager, LANGUAGE_EN_US);
    const std::string locales[] = {LANGUAGE_EN_US, LANGUAGE_RU_RU, LANGUAGE_JA_JP};
    const std::string codecTextList[] = {"Uncompressed video", "Несжатое видео", "非圧縮ビデオ"};
    const std::set<std::string> codecTexts(std::begin(codecTextList), std::end(codecTextList));
    const std::set<std::string> languageTexts = {"German", "Немецкий", "ドイツ語"};

    const int threadCount = 4;
    std::atomic<bool> stop(false);
    // Counts threads that have finished a first lookup, so the changes start only when all four
    // are running.
    std::atomic<int> started(0);
    std::atomic<long> lookups(0);
    std::atomic<long> invalid(0);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&] {
            const DomainLocalizationManager languages(manager, LANGUAGES_MESSAGE_DOMAIN);
            bool first = true;
            while (!stop) {
                // The two lookups lock separately and may fall on either side of a change, so each
                // is checked against all languages and not against the other.
                if (codecTexts.count(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo")) == 0
                    || languageTexts.count(languages.Translate("ger")) == 0)
                    ++invalid;
                ++lookups;
                if (first) {
                    first = false;
                    ++started;
                }
            }
        });
    while (started < threadCount)
        std::this_thread::yield();
    const int changes = 300;
    for (int i = 0; i < changes; ++i) {
        manager.SetLocale(locales[i % 3]);
        // Reloading an already loaded domain adds a second kind of writer, on every tenth change.
        if (i % 10 == 0)
            manager.LoadDomain(CORE_MESSAGE_DOMAIN);
    }
    // Set after the last change, so the threads overlap with the whole series; joining them comes
    // before the counters are judged.
    stop = true;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(invalid, 0);
    EXPECT_GE(lookups, threadCount);
    // The last change has index 299, and 299 % 3 is 2, so the manager ends in Japanese.
    EXPECT_EQ(manager.Translate(CORE_MESSAGE_DOMAIN, "rawvideo"), codecTextList[(changes - 1) % 3]);
}

// The view is taken once and must show Dutch after the manager moves on from Polish. The
// process-wide manager keeps this folder, locale and its domains after the test ends.
TEST(DomainLocalizationManagerTest, FollowsTheProcessManager)
{
    LocalizationManager& process = GetLocalizationManager();
    LoadShipped(process, LANGUAGE_PL_PL);
    const DomainLocalizationManager core = GetLocalizationManagerForDomain(CORE_MESSAGE_DOMAIN);
    EXPECT_EQ(core.Translate("text"), "Zwykły tekst");
    process.SetLocale(LANGUAGE_NL_NL);
    EXPECT_EQ(core.Translate("text"), "Platte tekst");
    EXPECT_EQ(GetLocalizationManagerForDomain(LANGUAGES_MESSAGE_DOMAIN).Translate("dut"), "Nederlands");
}
