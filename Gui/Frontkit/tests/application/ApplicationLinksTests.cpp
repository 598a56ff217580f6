// Every case runs in its own process (ctest), where it may make the one application object.

#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Gui/Frontkit/tests/application/FixedLocaleLookAndFeel.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"

using namespace Ordane::Gui;
using Ordane::Testing::FixedLocaleLookAndFeel;
using Ordane::Testing::TestCustomizationManager;

namespace {

// Becomes the settings.ini of each case. The "+" in PARTNER needs escaping in a link, URL_HELP has
// a variant for pt_BR, and URL_FAQ holds raw UTF-8 bytes. There is no URL_GET_LAME entry, and one
// case relies on that.
const char kCustomization[] = "PRODUCT_NAME=Reel\n"
                              "PRODUCT_IDENTIFIER=reel-pro\n"
                              "PARTNER=acme+co\n"
                              "URL_HELP=https://help.example.org/-LANG-/-SRC-\n"
                              "URL_HELP_PT_BR=https://ajuda.example.org/-SRC-\n"
                              "URL_FAQ=https://example.org/caf\xC3\xA9/-SRC-\n";

class ApplicationLinksTest : public ::testing::Test {
protected:
    // Gives the application its customization, look and feel and settings, which supply the values
    // that the placeholders expand to. The locale is pt_BR in both the customization and the look
    // and feel.
    ApplicationLinksTest() : application(g_argc, g_argv)
    {
        auto customization = boost::make_shared<TestCustomizationManager>(
            Ordane::Testing::WriteCustomization("customization", kCustomization, ""));
        customization->InitSettings();
        customization->SetCurrentLocale("pt_BR");
        application.SetCustomizationManager(customization);
        QCoreApplication::setApplicationVersion("12.1");
        application.SetLookAndFeelManager(boost::make_shared<FixedLocaleLookAndFeel>("pt_BR"));
        // The file name is the same for every case, so the values are written anew each time; an
        // e-mail address left empty by an earlier case is replaced.
        settings = boost::make_shared<SettingsManager>("ReelLinks", "Ordane");
        settings->SetString(ISettingsManager::KEY_EMAIL, "a+b@x.org");
        // A later placeholder's text in a value stays as it is.
        settings->SetString(ISettingsManager::KEY_USERNAME, "\xC3\xA9 -SRC-&x");
        settings->SetString(ISettingsManager::KEY_EMAIL_SUBSCRIBE, "1");
        application.SetSettingsManager(settings);
    }

    Application application;
    // Shared with the application, so a case can still change a setting after the hand-over.
    boost::shared_ptr<SettingsManager> settings;
};

// Values are percent-encoded, so "menu?" becomes "menu%3F", and the version's dot turns into a
// dash. Placeholders are case-sensitive and need both dashes: "-src-" and "-AMP " stay as they
// are.
TEST_F(ApplicationLinksTest, ExpandsEveryPlaceholder)
{
    const struct {
        const char* linkTemplate;
        const char* expected;
    } rows[] = {
        {"a-AMP-b", "a&b"},
        {"-APP_NAME-", "reel-pro"},
        {"-APP_VERSION-", "12-1"},
        {"-EMAIL-", "a%2Bb%40x.org"},
        {"-LANG-", "pt_br"},
        {"-NAME-", "%C3%A9%20-SRC-%26x"},
        {"-NEWSLETTER_CONFIRMED-", "1"},
        {"-PARTNER-", "acme%2Bco"},
        {"-SRC-", "menu%3F"},
        {"-TAIL_WITH_ARGS-",
         "?asrc=menu%3F&app=reel-pro&app_ver=12-1&lang=pt_br&utm_nooverride=1"},
        {"x-TAIL_WITH_ARGS-y-TAIL_WITH_ARGS-",
         "x?asrc=menu%3F&app=reel-pro&app_ver=12-1&lang=pt_br&utm_nooverride=1"
         "y?asrc=menu%3F&app=reel-pro&app_ver=12-1&lang=pt_br&utm_nooverride=1"},
        {"-src- -AMP -LANG-", "-src- -AMP pt_br"},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.linkTemplate);
        EXPECT_EQ(QString::fromLatin1(row.expected), application.GenerateUrl(row.linkTemplate, "menu?"));
    }
}

TEST_F(ApplicationLinksTest, EmptyValuesLeaveNothing)
{
    settings->SetString(ISettingsManager::KEY_EMAIL, "");
    // A placeholder with an empty value disappears and the text around it stays.
    EXPECT_EQ(QStringLiteral("e=&s="), application.GenerateUrl("e=-EMAIL-&s=-SRC-", ""));
}

TEST_F(ApplicationLinksTest, GetUrlTakesTheLocaleVariantOfTheTemplate)
{
    // URL_HELP_PT_BR wins over the plain URL_HELP, whose host and path differ.
    EXPECT_EQ("https://ajuda.example.org/menu", application.GetUrl(ILinksManager::URL_HELP, "menu"));
}

TEST_F(ApplicationLinksTest, GetUrlKeepsTheTemplatesBytes)
{
    // This template has no pt_BR variant, so the plain one is used. Its bytes C3 A9 are not
    // percent-encoded, unlike the values put into placeholders.
    EXPECT_EQ("https://example.org/caf\xC3\xA9/settings", application.GetUrl(ILinksManager::URL_FAQ, "settings"));
}

TEST_F(ApplicationLinksTest, GetUrlWithoutATemplateIsEmpty)
{
    // A missing template yields an empty string and no exception.
    EXPECT_EQ("", application.GetUrl(ILinksManager::URL_GET_LAME, "menu"));
}

TEST_F(ApplicationLinksTest, IsTheApplicationsLinksManager)
{
    const ILinksManager& links = application;
    // Called through the const interface; the empty source leaves the address ending at its slash.
    EXPECT_EQ("https://ajuda.example.org/", links.GetUrl(ILinksManager::URL_HELP, ""));
}

} // namespace
