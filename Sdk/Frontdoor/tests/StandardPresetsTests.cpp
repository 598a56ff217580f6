/*
 * Checks the preset and order files that ship with the product against the code that uses them.
 * LoadShipped sets up a storage as the product does, and each test walks its presets: ids and
 * tags, stream layout and codecs, place in the group tree, and names in each language. Helpers
 * supply the other side of each comparison, such as the allowed bitrates of a codec, the flattened
 * tree and the translations read straight from the catalogue sources. A change to a shipped file
 * that breaks one of these agreements shows up here.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "Sdk/Dialset/FakeConstraintConsumer.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/FormatLookup.h"
#include "Sdk/Polyglot/Languages.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Tidbits/CreateDataHelper.h"

using namespace Ordane::Frontdoor;
using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;

namespace {

// The macro has to be a string literal, since it is joined with the file name at compile time.
const std::string kStandardPresets = REELFORGE_PRESETS_DIR "/presets.json";
const std::string kOrder = REELFORGE_PRESETS_DIR "/order.json";

// What the main window filters the presets by.
const std::vector<std::string> kProductFilter = {
    "format_converter___audio_only", "format_mp3___audio_only", "format_aac___audio_only",
    "format_flac___audio_only",      "format_ogg___audio_only", "format_wav___audio_only",
    "format_wma___audio_only",       "format_general_audio"};

const std::vector<std::string> kLocales = {
    Ordane::Core::LANGUAGE_EN_US, Ordane::Core::LANGUAGE_RU_RU, Ordane::Core::LANGUAGE_DE_DE,
    Ordane::Core::LANGUAGE_FR_FR, Ordane::Core::LANGUAGE_ES_ES, Ordane::Core::LANGUAGE_IT_IT,
    Ordane::Core::LANGUAGE_JA_JP, Ordane::Core::LANGUAGE_NL_NL, Ordane::Core::LANGUAGE_PL_PL,
    Ordane::Core::LANGUAGE_PT_BR, Ordane::Core::LANGUAGE_TR_TR};

// Codecs without a bitrate to choose.
const std::set<std::string> kLosslessCodecs = {"flac", "pcm_s16le", "prores", "gif"};

// Keeps the orderer beside the storage, so that a test can read the very tree that the storage
// loaded through it.
struct Shipped {
    boost::intrusive_ptr<PresetStorage> storage;
    boost::intrusive_ptr<PresetOrderer> orderer;
};

// The storage as the product sets it up, with the shipped files and no user presets.
Shipped LoadShipped()
{
    Shipped shipped{PresetStorage::Create(), PresetOrderer::Create(kOrder)};
    // Orderer and filter are set first because LoadPresets applies them; set afterwards, they
    // would leave this load unordered and unfiltered.
    shipped.storage->SetPresetOrderer(shipped.orderer);
    shipped.storage->SetPresetFilter(PresetFilterByTag::Create(kProductFilter));
    shipped.storage->LoadPresets(kStandardPresets, "");
    return shipped;
}

// Key to translation of the committed presets catalogue source of a locale.
std::map<std::string, std::string> CatalogueSource(const std::string& locale)
{
    QFile file(QString::fromUtf8(FRONTDOOR_CATALOGUE_SOURCES_DIR) + "/presets.domain_"
               + QString::fromStdString(locale) + ".ts");
    // EXPECT and not ASSERT, which would need a function without a return value. If the file does
    // not open, the map comes back empty and the caller's look-ups fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<std::string, std::string> translations;
    // Lives outside the loop because the source text and its translation are two elements, read in
    // different rounds; each translation is stored under the last source seen.
    std::string key;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"source")
            key = reader.readElementText().toStdString();
        else if (reader.name() == u"translation")
            translations[key] = reader.readElementText().toStdString();
    }
    // The loop also ends at a syntax error, so without this check a file cut off halfway would
    // pass as a short catalogue.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return translations;
}

// The preview's look-up: the first video description of the preset, or an empty node.
Property FirstVideoDescription(const IPreset& preset)
{
    // Streams are tried in their own order, so with two video streams the first one counts. The
    // empty node at the end has the type ptNone, which callers test for.
    for (std::uint32_t i = 0; i < preset.GetStreamDescriptionCount(); ++i) {
        const Property description = preset.GetStreamDescription(i);
        if (description[IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO)
            return description;
    }
    return Property();
}

// Lists the bitrates that a codec allows. An empty list means that the codec has no bitrate
// constraint or that the constraint names no single values, and the caller then skips its check.
std::vector<long long> BitrateSteps(const std::string& codecKey, const std::string& codecId)
{
    const auto constraints = Ordane::Conf::CreateDataHelper(codecKey, codecId)->GetParameterConstraints();
    const auto bitrate = constraints.find(IFormatCodec::TAG_BITRATE);
    std::vector<long long> steps;
    if (bitrate == constraints.end())
        return steps;
    // A constraint does not hand out its values; it describes itself to a consumer, and this one
    // collects them.
    const auto consumer = Ordane::Conf::FakeConstraintConsumer::Create();
    bitrate->second->Describe(*consumer);
    for (const Property& value : consumer->GetAllowedValues())
        steps.push_back(value.GetInt64());
    return steps;
}

// Flattens the tree depth first, a group's own presets before its sub-groups, the same order that
// PresetOrderer uses. Each preset is paired with its own group and with the top group above it: an
// "mp4_a" in "format_mp4" under "video" gives (mp4_a, format_mp4) and (mp4_a, video). Groups in
// between are not paired. An empty top marks the outermost call, and results are appended, so
// callers pass empty lists.
void ListGroups(const std::vector<PresetGroup>& groups, const std::string& top, std::vector<std::string>& ids,
                std::vector<std::pair<std::string, std::string>>& membership, std::vector<std::string>& tags)
{
    for (const PresetGroup& group : groups) {
        tags.push_back(group.tag);
        for (const std::string& id : group.presetIds) {
            ids.push_back(id);
            membership.emplace_back(id, group.tag);
            membership.emplace_back(id, top.empty() ? group.tag : top);
        }
        ListGroups(group.groups, top.empty() ? group.tag : top, ids, membership, tags);
    }
}

} // namespace

TEST(StandardPresetsTest, EveryShippedPresetLoadsWithAUniqueIdAndTheProductFilterHidesNone)
{
    // Read without the storage, so the count is that of the file itself; equal sizes then prove
    // that nothing was hidden or dropped.
    Property file;
    Ordane::Core::PropertySerializer::Deserialize(file, Ordane::Core::DataInputFile::Create(kStandardPresets));
    const PresetList presets = LoadShipped().storage->GetPresets();
    EXPECT_EQ(presets.size(), file.Count());
    // A fixed number, to be changed together with the shipped file; it catches an entry removed by
    // accident, which the comparison above cannot see.
    EXPECT_EQ(presets.size(), 22u);

    std::set<std::string> ids;
    std::vector<std::string> defaults;
    for (const auto& preset : presets) {
        // The insertion reports false for an id that is already in the set.
        EXPECT_TRUE(ids.insert(preset->GetId()).second) << preset->GetId();
        EXPECT_FALSE(preset->HasTag(IPreset::KEY_USER_PRESET)) << preset->GetId();
        EXPECT_FALSE(preset->HasTag(IPreset::IS_TEMPORARY)) << preset->GetId();
        if (preset->HasTag(IPreset::KEY_DEFAULT_PRESET))
            defaults.push_back(preset->GetId());
    }
    // Comparing the whole list demands exactly one default, not just that this one is among them.
    EXPECT_EQ(defaults, std::vector<std::string>{"mp4_h264_aac"});
}

// The engine really writes every preset with this FFmpeg build; the preview finds its resize and frame-rate
// settings; the output-size popup can adjust exactly the codecs with a bitrate to choose.
TEST(StandardPresetsTest, EveryShippedPresetHasTheLayoutAndAnEncoderOfThisBuild)
{
    for (const auto& preset : LoadShipped().storage->GetPresets()) {
        SCOPED_TRACE(preset->GetId());
        EXPECT_TRUE(Ordane::Proc::IsMuxerAvailable(preset->GetProperty()[Ordane::Conf::IFormatFile::TAG_CONTAINER]
                                                       .GetString()));
        ASSERT_GT(preset->GetStreamDescriptionCount(), 0u);
        for (std::uint32_t i = 0; i < preset->GetStreamDescriptionCount(); ++i) {
            const Property description = preset->GetStreamDescription(i);
            // Whatever is not video is taken for audio here, so a new stream type would need a
            // branch of its own.
            const bool video = description[IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO;
            const std::string codecKey = video ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
            const Property& codec = description[codecKey];
            const std::string codecId = codec[IFormatCodec::TAG_CODEC_ID].GetString();
            SCOPED_TRACE(codecId);
            EXPECT_FALSE(Ordane::Proc::GetAvailableEncoders(codecId).empty());

            const bool adjustable = codec.ChildExists(IFormatCodec::TAG_BITRATE_MODE);
            // Must hold both ways: a lossless codec with a bitrate mode is as wrong as a lossy one
            // without. A new lossless codec therefore has to be added to kLosslessCodecs.
            EXPECT_EQ(adjustable, kLosslessCodecs.count(codecId) == 0);
            const std::vector<long long> steps = BitrateSteps(codecKey, codecId);
            if (!steps.empty()) {
                EXPECT_EQ(codec[IFormatCodec::TAG_BITRATE_MODE].GetString(), IFormatCodec::TAG_BITRATE_MODE_CBR);
                // The preset's bitrate must be one of the allowed steps, and a count of 1 also
                // rules out a step listed twice.
                EXPECT_EQ(std::count(steps.begin(), steps.end(), codec[IFormatCodec::TAG_BITRATE].GetInt64()), 1);
            }
        }

        const Property video = FirstVideoDescription(*preset);
        // No video stream, so the preset must call itself audio, and the checks of size and frame
        // rate do not apply.
        if (video.GetType() == Ordane::ptNone) {
            EXPECT_TRUE(preset->HasTag("audio"));
            continue;
        }
        EXPECT_TRUE(preset->HasTag("video"));
        const Property& resize = video[Ordane::Proc::IFilterResize::CLASS_ID];
        EXPECT_EQ(resize.GetType(), Ordane::ptContainer);
        EXPECT_EQ(resize[IFormatCodecVideo::TAG_WIDTH].GetType(), Ordane::ptInt64);
        // Zero is allowed for width and height; the type is checked apart because the value has to
        // be stored as a 64-bit number.
        EXPECT_GE(resize[IFormatCodecVideo::TAG_WIDTH].GetInt64(), 0);
        EXPECT_EQ(resize[IFormatCodecVideo::TAG_HEIGHT].GetType(), Ordane::ptInt64);
        EXPECT_GE(resize[IFormatCodecVideo::TAG_HEIGHT].GetInt64(), 0);
        const Property& frameRate = video[Ordane::Proc::IFilterFrameRate::CLASS_ID];
        // Stops the test on a wrong type, since the next lines read the value as a ratio. A
        // numerator of 0 passes, so 0/1 is valid, but a denominator of 0 is not.
        ASSERT_EQ(frameRate[IFormatCodecVideo::TAG_FPS].GetType(), Ordane::ptRatio);
        EXPECT_GE(frameRate[IFormatCodecVideo::TAG_FPS].GetRatio().numerator, 0);
        EXPECT_GT(frameRate[IFormatCodecVideo::TAG_FPS].GetRatio().denominator, 0);
    }
}

TEST(StandardPresetsTest, TheTreeListsEveryPresetOnceInGroupsItCarries)
{
    const Shipped shipped = LoadShipped();
    std::vector<std::string> ids, tags;
    std::vector<std::pair<std::string, std::string>> membership;
    ListGroups(shipped.orderer->GetGroups(), "", ids, membership, tags);

    std::vector<std::string> loaded;
    for (const auto& preset : shipped.storage->GetPresets())
        loaded.push_back(preset->GetId());
    // Comparing the sequences covers three faults at once. A preset listed twice makes the first
    // list longer, an id without a preset does too, and a preset outside the tree makes it
    // shorter.
    EXPECT_EQ(ids, loaded) << "each preset listed once, in the list's order";
    for (const auto& member : membership) {
        const auto preset = shipped.storage->GetPreset(member.first);
        // The preset is used on the next line, so an unknown id has to end the test here.
        ASSERT_TRUE(preset) << member.first;
        EXPECT_TRUE(preset->HasTag(member.second)) << member.first << " in " << member.second;
    }
    // A preset's first tag is its own group, which the preset dialog offers when the tree gives none.
    for (const auto& preset : shipped.storage->GetPresets()) {
        ASSERT_FALSE(preset->GetTags().empty());
        EXPECT_TRUE(std::count(tags.begin(), tags.end(), preset->GetTags().front())) << preset->GetId();
    }
    // Presets carry the tags of their groups, so a group tag in the product filter would hide the
    // whole group.
    for (const std::string& tag : tags)
        EXPECT_EQ(std::count(kProductFilter.begin(), kProductFilter.end(), tag), 0) << tag;
}

TEST(StandardPresetsTest, EveryPresetAndGroupHasItsNameInEveryLanguage)
{
    const Shipped shipped = LoadShipped();
    std::vector<std::string> ids, groupTags;
    std::vector<std::pair<std::string, std::string>> membership;
    ListGroups(shipped.orderer->GetGroups(), "", ids, membership, groupTags);

    Ordane::Core::LocalizationManager& manager = Ordane::Core::GetLocalizationManager();
    manager.SetLocalizationPath(REELFORGE_LOCALES_DIR);
    // English serves as the measure for the size of the other catalogues.
    const std::map<std::string, std::string> english = CatalogueSource(Ordane::Core::LANGUAGE_EN_US);
    for (const std::string& locale : kLocales) {
        SCOPED_TRACE(locale);
        const std::map<std::string, std::string> catalogue = CatalogueSource(locale);
        manager.SetLocale(locale);
        for (const auto& preset : shipped.storage->GetPresets()) {
            SCOPED_TRACE(preset->GetName());
            // The preset's name in the file is itself the catalogue key.
            const auto translation = catalogue.find(preset->GetName());
            // ASSERT, because the iterator is used below and must not be the end.
            ASSERT_NE(translation, catalogue.end());
            EXPECT_FALSE(translation->second.empty());
            // The compiled catalogue answers it: the names really are localized.
            EXPECT_EQ(PresetStorage::LocalizedName(preset), translation->second);
            if (locale == Ordane::Core::LANGUAGE_EN_US) {
                // In English the translation must repeat the key. Russian must differ from it,
                // which shows that the text was really translated; for the other languages a name
                // may well read the same, so nothing is demanded.
                EXPECT_EQ(translation->second, preset->GetName());
            } else if (locale == Ordane::Core::LANGUAGE_RU_RU) {
                EXPECT_NE(translation->second, preset->GetName());
            }
        }
        for (const std::string& tag : groupTags) {
            const auto translation = catalogue.find(tag);
            ASSERT_NE(translation, catalogue.end()) << tag;
            // A tag such as "format_mp3" is an identifier and not a text for users, so even the
            // English entry has to differ from it.
            EXPECT_NE(translation->second, tag);
            EXPECT_EQ(manager.Translate(PresetStorage::MESSAGE_DOMAIN, tag), translation->second);
        }
        // The look-ups above find absent entries but not surplus ones; equal sizes reveal a
        // leftover that just one language still has.
        EXPECT_EQ(catalogue.size(), english.size());
    }
    // The manager is shared, so tests that run later expect English again.
    manager.SetLocale(Ordane::Core::LANGUAGE_EN_US);
}
