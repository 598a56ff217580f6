/*
 * Renders a sample dialog and a menu under the light and the dark theme, saves both as pictures
 * and checks a few pixels. The test makes one manager from the share folder and calls Render once
 * per theme. Render applies the theme's stylesheet to the whole application before it builds the
 * widgets, then returns the grabbed window together with the colour at the star's centre. The
 * themes are told apart by those pixels; of the saved files only the writing is checked.
 */
#include <list>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"
#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;

namespace {

// A small window with the widgets the shipped themes dress.
struct SampleWindow {
    SampleWindow()
    {
        window.resize(440, 330);
        auto* layout = new QGridLayout(&window);
        auto* title = new QLabel("Output settings");
        // Stylesheet rules can select on a dynamic property. It is set before the widget is first
        // shown, so the style is worked out with the value already in place.
        title->setProperty("styleTag", "title");
        layout->addWidget(title, 0, 0, 1, 2);
        auto* hint = new QLabel("Pick a preset and a destination folder.");
        hint->setProperty("styleTag", "hint");
        layout->addWidget(hint, 1, 0, 1, 2);
        layout->addWidget(new QLineEdit("holiday.mp4"), 2, 0);
        auto* invalid = new QLineEdit("not an address");
        invalid->setProperty("state", "invalid");
        layout->addWidget(invalid, 2, 1);
        auto* combo = new Ordane::Gui::AdvancedComboBox(nullptr);
        combo->addItems({"MP4 H.264 - 1080p", "WebM VP9 - 720p"});
        layout->addWidget(combo, 3, 0);
        auto* check = new QCheckBox("Join files");
        check->setChecked(true);
        layout->addWidget(check, 3, 1);
        auto* list = new QListWidget;
        for (int row = 1; row <= 12; ++row)
            list->addItem(QStringLiteral("clip %1.mov").arg(row));
        // Rows count from 0 while the names count from 1, so this highlights "clip 2.mov".
        list->setCurrentRow(1);
        layout->addWidget(list, 4, 0, 2, 1);
        preview = new Ordane::Gui::PreviewImageLabel(nullptr);
        QPixmap picture(96, 64);
        // The fill has red 107 and blue 179, both outside the limits the test sets for the star
        // (red over 200, blue under 120), so a star that is not drawn fails the check.
        picture.fill(QColor("#6b8fb3"));
        preview->setPixmap(picture);
        preview->setFixedSize(96, 64);
        layout->addWidget(preview, 4, 1);
        auto* radio = new QRadioButton("Same folder");
        radio->setChecked(true);
        layout->addWidget(radio, 5, 1);
        auto* progress = new QProgressBar;
        progress->setValue(60);
        progress->setTextVisible(false);
        layout->addWidget(progress, 6, 0, 1, 2);
        auto* cancel = new QPushButton("Cancel");
        auto* convert = new QPushButton("Convert");
        convert->setDefault(true);
        layout->addWidget(cancel, 7, 0);
        layout->addWidget(convert, 7, 1);
    }

    QDialog window;
    // Not owned: the layout makes the preview a child of the window, which deletes it.
    Ordane::Gui::PreviewImageLabel* preview = nullptr;
};

struct Screenshot {
    QImage window;
    QColor starCentre;
};

Screenshot Render(LookAndFeelManager& manager, const std::string& theme)
{
    manager.SetTheme(theme);
    // The sheet is fetched after SetTheme and applies to the whole application, so it also reaches
    // the parentless menu below. It stays in force until the next call replaces it.
    qApp->setStyleSheet(Ordane::Gui::Utf8ToQString(manager.GetUnitedStylesheet()));
    SampleWindow sample;
    sample.window.show();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&sample.window));
    sample.preview->setStarIsVisible(true);

    Screenshot shot;
    shot.window = sample.window.grab().toImage();
    const QToolButton* star = sample.preview->findChild<QToolButton*>();
    // The button's centre is converted to window coordinates, which match the image's pixels at a
    // device pixel ratio of 1.
    shot.starCentre = shot.window.pixelColor(star->mapTo(&sample.window, star->rect().center()));

    // The menu is not popped up; grab() renders it without showing it.
    QMenu menu;
    for (const char* entry : {"English", "Deutsch", "Русский"})
        menu.addAction(entry)->setCheckable(true);
    // Index 1 is "Deutsch", so the picture holds a checked entry between unchecked ones.
    menu.actions().at(1)->setChecked(true);
    menu.addSeparator();
    menu.addAction("More Languages...");
    const QString folder = FRONTKIT_SCREENSHOTS_DIR;
    // Saving an image does not create folders; mkpath adds missing parents and accepts a folder
    // that exists.
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.window.save(folder + "/" + Ordane::Gui::Utf8ToQString(theme) + ".png"));
    EXPECT_TRUE(menu.grab().save(folder + "/" + Ordane::Gui::Utf8ToQString(theme) + "-menu.png"));
    return shot;
}

TEST(ThemeScreenshotTests, ShippedThemesDressTheWidgetsDifferently)
{
    LookAndFeelManager manager(FRONTKIT_SHARE_DIR, {"Frontkit"});
    // A sorted copy is compared, so the order in which the manager lists its themes does not
    // matter. A different set of themes ends the test before anything is rendered.
    ASSERT_EQ(std::list<std::string>({"Dark", "Light"}), [&] {
        std::list<std::string> themes = manager.GetThemes();
        themes.sort();
        return themes;
    }());

    const Screenshot light = Render(manager, LookAndFeelManager::themeLight);
    const Screenshot dark = Render(manager, LookAndFeelManager::themeDark);

    // A point close to the window's top left corner, sampled for the background. Lightness runs
    // from 0 to 255, so the two limits leave a wide gap between the themes.
    const QPoint corner(3, 3);
    EXPECT_GT(light.window.pixelColor(corner).lightness(), 200) << "light window";
    EXPECT_LT(dark.window.pixelColor(corner).lightness(), 60) << "dark window";
    for (const Screenshot* shot : {&light, &dark}) {
        // The star picture comes from the theme's resources: golden, unlike the picture below it.
        EXPECT_GT(shot->starCentre.red(), 200);
        EXPECT_LT(shot->starCentre.blue(), 120);
    }
}

} // namespace
