/*
 * Loads the Frontkit and Rewindo catalogues and themes through a LookAndFeelManager and checks
 * what arrives in a real VolumeButton, in the style sheet and in the Qt resources. The button's
 * texts are read from child widgets found by object name. The two language tests differ in order:
 * one sets the locale before building the button, the other switches it under an existing button;
 * both finish on en_US.
 */
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSlider>
#include <QToolButton>

#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Rewindo/VolumeButton.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::VolumeButton;

namespace {

const std::list<std::string> kComponents = {"Frontkit", "Rewindo"};

// Needs a QToolButton child named muteToggle, because the lookup's result is dereferenced
// directly.
QString MuteText(const VolumeButton& button)
{
    return button.findChild<QToolButton*>("muteToggle")->text();
}

TEST(RewindoCatalogueTest, EveryLocaleShowsTheVolumeButtonsTextsInItsLanguage)
{
    // The volume text is compared whole, since the percent sign moves with the language: "40%" in
    // Russian, "40 %" in German, "%40" in Turkish.
    const struct {
        const char* locale;
        QString mute;
        QString volume; // of 40
    } cases[] = {
        {"ru_RU", "Без звука", "Громкость: 40%"},   {"de_DE", "Stumm", "Lautstärke: 40 %"},
        {"fr_FR", "Muet", "Volume : 40 %"},           {"es_ES", "Silenciar", "Volumen: 40 %"},
        {"it_IT", "Muto", "Volume: 40%"},             {"ja_JP", "ミュート", "音量: 40%"},
        {"nl_NL", "Dempen", "Volume: 40%"},           {"pl_PL", "Wycisz", "Głośność: 40%"},
        {"pt_BR", "Mudo", "Volume: 40%"},             {"tr_TR", "Sessiz", "Ses düzeyi: %40"},
    };
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, kComponents);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        manager.SetLocale(c.locale);
        // Stops here if the locale was not taken, before texts of another language are compared.
        ASSERT_EQ(manager.GetCurrentLocale(), c.locale);
        VolumeButton button;
        button.setVolume(40);
        EXPECT_EQ(MuteText(button), c.mute);
        EXPECT_EQ(button.findChild<QSlider*>("volumeSlider")->toolTip(), c.volume);
    }
    manager.SetLocale("en_US");
}

// A button built before the language is switched follows it.
TEST(RewindoCatalogueTest, AButtonOnScreenFollowsALanguageChange)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, kComponents);
    manager.SetLocale("en_US");
    VolumeButton button;
    EXPECT_EQ(MuteText(button), "Mute");
    manager.SetLocale("de_DE");
    // Runs the event queue, through which Qt brings a language change to widgets, before the text
    // is read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(MuteText(button), "Stumm");
    manager.SetLocale("en_US");
    QCoreApplication::processEvents();
    EXPECT_EQ(MuteText(button), "Mute");
}

TEST(RewindoCatalogueTest, EachThemeBringsTheStyleSheetAndThePictures)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, kComponents);
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        manager.SetTheme(theme);
        // Style sheets write the :: of a C++ class name as --, so this looks for a rule on
        // Ordane::Gui::AdvancedSlider.
        EXPECT_NE(manager.GetUnitedStylesheet().find("Ordane--Gui--AdvancedSlider"), std::string::npos);
        for (const char* image : {"volume_muted", "volume_low", "volume_high", "thumb_position", "marker_above",
                                  "marker_below", "marker_above_checked", "marker_below_checked"})
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/Rewindo/images/%1.png").arg(image))) << image;
    }
}

} // namespace
