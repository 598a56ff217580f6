/*
 * Checks that link ids, source ids and settings keys are distinct and use only the characters
 * their purpose allows, then passes the link ids through a real customization file. The lists at
 * the top repeat the interfaces' constants by hand, so a new constant is checked only once it is
 * added here. One helper applies the same rules to each list, with the permitted characters as
 * arguments.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Startwise/ConfigFile.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::ILinksManager;
using Ordane::Gui::ISettingsManager;

namespace {

// The order counts: the file test writes the ids in this order and expects the keys back in it.
const std::vector<std::string> s_linkIds = {
    ILinksManager::URL_HELP,
    ILinksManager::URL_FAQ,
    ILinksManager::URL_HOMEPAGE,
    ILinksManager::URL_YOUTUBE,
    ILinksManager::URL_GOOGLEPLUS,
    ILinksManager::URL_FACEBOOK,
    ILinksManager::URL_VKONTAKTE,
    ILinksManager::URL_MORE_LANGUAGES,
    ILinksManager::URL_GET_LAME,
    ILinksManager::URL_FEEDBACK,
    ILinksManager::URL_LIVECHAT,
    ILinksManager::URL_THANK_FOR_INSTALL,
    ILinksManager::URL_THANK_FOR_REINSTALL,
    ILinksManager::URL_LOSSLESS_LEARN_MORE,
    ILinksManager::URL_INTELMEDIA_LEARN_MORE,
    ILinksManager::URL_CUDA_LEARN_MORE,
};

const std::vector<std::string> s_sourceIds = {
    ILinksManager::URL_SRC_MENU,
    ILinksManager::URL_SRC_MENUABOUT,
    ILinksManager::URL_SRC_SOCIALTAB,
    ILinksManager::URL_SRC_SETTINGS,
};

const std::vector<std::string> s_settingsKeys = {
    ISettingsManager::KEY_USERNAME,        ISettingsManager::KEY_EMAIL,
    ISettingsManager::KEY_EMAIL_SUBSCRIBE, ISettingsManager::KEY_EMAIL_REGISTERED,
    ISettingsManager::KEY_EMAIL_SUBMITTED, ISettingsManager::KEY_HELPME_USERNAME,
    ISettingsManager::KEY_HELPME_EMAIL,    ISettingsManager::KEY_AUTOUPDATE,
};

// The second argument holds the characters allowed at the start, the third those allowed at any
// position, the start included.
void ExpectDistinctAndMadeOf(const std::vector<std::string>& texts, const std::string& first,
                             const std::string& others)
{
    std::set<std::string> seen;
    for (const std::string& text : texts) {
        SCOPED_TRACE("[" + text + "]");
        EXPECT_TRUE(seen.insert(text).second) << "used twice";
        // Leaves the helper at an empty text, which has no first character to look up; the texts
        // after it are then not checked.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(first.find(text[0]), std::string::npos);
        EXPECT_EQ(text.find_first_not_of(others), std::string::npos);
    }
}

const std::string s_lower = "abcdefghijklmnopqrstuvwxyz";
const std::string s_upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string s_digits = "0123456789";

} // namespace

TEST(ConstantsTest, IdsAndKeysAreDistinctAndWellFormed)
{
    {
        SCOPED_TRACE("link ids: customization keys");
        // Digits and underscores are allowed, but not in front: "URL_FAQ" passes, while "_FAQ"
        // would fail on its first character.
        ExpectDistinctAndMadeOf(s_linkIds, s_upper, s_upper + s_digits + "_");
    }
    {
        SCOPED_TRACE("source ids: inserted into links without encoding");
        ExpectDistinctAndMadeOf(s_sourceIds, s_lower, s_lower + s_digits);
    }
    {
        SCOPED_TRACE("settings keys: lowerCamelCase");
        // "userName" passes because the capital N is in the second set; "UserName" would fail on
        // its first letter.
        ExpectDistinctAndMadeOf(s_settingsKeys, s_lower, s_lower + s_upper + s_digits);
    }
    EXPECT_NE(ISettingsManager::EMAIL_REGISTERED_ACCEPTED, ISettingsManager::EMAIL_REGISTERED_DECLINED);
}

TEST(ConstantsTest, EveryLinkIdCanKeyATemplateInACustomizationFile)
{
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/links.ini";
    {
        // The inner scope closes the stream, so the whole file is on disk before ConfigFile reads
        // it.
        std::ofstream file(path);
        for (const std::string& id : s_linkIds)
            file << id << "=https://example.org/" << id << "?src=-SRC-\n";
    }
    const boost::intrusive_ptr<Ordane::Gui::IConfigFile> file = Ordane::Gui::ConfigFile::Create(path);
    // Comparing the vectors demands the same order and no missing or additional key.
    EXPECT_EQ(file->GetKeys(), s_linkIds);
    for (const std::string& id : s_linkIds) {
        std::string linkTemplate;
        EXPECT_TRUE(file->GetValue(id, linkTemplate)) << id;
        // The value has an equals sign of its own in "?src=", so the line must be split at the
        // first one, and -SRC- must come back unreplaced.
        EXPECT_EQ(linkTemplate, "https://example.org/" + id + "?src=-SRC-");
    }
}
