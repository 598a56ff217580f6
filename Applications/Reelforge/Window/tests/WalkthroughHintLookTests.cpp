/*
 * Checks the walkthrough hint bubble in two ways: its texts in every shipped locale and its look
 * in the light and dark themes. The first test looks up each text in the catalogue and then
 * switches the language under a live bubble. The second stages a small window with the hint's
 * targets, lets a controller start the hint, grabs the window and compares the two pictures. The
 * application's style sheet and translators are shared by the whole process, so the steps that set
 * them affect whatever runs next.
 */
#include <memory>
#include <string>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSet>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Applications/Reelforge/Window/tests/HintBubbleTargets.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Gui::WalkthroughController;
using Ordane::Testing::Colours;
using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::FlushDeferredDeletes;
using Ordane::Testing::HintBubble;
using Ordane::Testing::HintBubbleTargets;
using Ordane::Testing::IsEnglish;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::PendingRelayoutPasses;
using Ordane::Testing::SaveScreenshot;
using Ordane::Testing::WaitFor;
using Ordane::Testing::kReelforgeLocales;

namespace {

// Every text of the form, in the form's context.
const char* const kTexts[] = {
    "Click \"Add Video\", \"Add Audio\" or \"Add DVD\" and select media file or DVD you want to convert",
    "Click to select output format and preset",
    "Select one of the last used presets or switch to more presets for formats or devices",
    "Click to start conversion",
    "Don't show anymore",
    "Close",
    "Skip",
};

TEST(HintBubbleCatalogueTest, EveryLocaleTranslatesTheForm)
{
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(LoadReelforgeCatalogue(translator, locale));
        for (const char* text : kTexts) {
            const QString translated = ExpectTranslated(translator, locale, "WalkthroughHint", text);
            // An English text may equal its source, so only the other locales must differ from it.
            if (!IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromUtf8(text));
            }
        }

        // Built before the translator is installed, so its label can only show the translation by
        // reacting to the language change.
        WalkthroughHint bubble;
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Installing a translator posts the language change to top-level widgets. Sending the
        // posted events of this type now saves running the whole event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(NamedChild<QLabel>(&bubble, "label_4")->text(),
                  translator.translate("WalkthroughHint", "Click to start conversion"));
        // Taken out before the next round, whose bubble must again start without a translator.
        QCoreApplication::removeTranslator(&translator);
    }
}

struct Screenshot
{
    // The rectangles below are in the coordinates of this picture, so they can be used on it
    // directly.
    QImage image;
    QRect bubble;
    QRect cross;
};

// A started "add media" hint beside its targets under the shipped theme, saved as HintBubble-<theme>.png.
Screenshot Shoot(LookAndFeelManager& manager, const std::string& theme)
{
    // The theme comes first, since the style sheet fetched next is the one of the current theme.
    manager.SetTheme(theme);
    qApp->setStyleSheet(Utf8ToQString(manager.GetUnitedStylesheet()));
    Screenshot shot;
    {
        HintBubbleTargets targets;
        // The theme dresses dialogs and main windows, not a plain window: it takes a dialog's colours.
        QDialog dressed;
        // A style sheet is applied when a widget is polished, normally at first show. This dialog
        // is never shown, so it is polished by hand before its palette is read.
        dressed.ensurePolished();
        targets.window.setPalette(dressed.palette());
        targets.addVideo->setText("Add Video");
        targets.addAudio->setText("Add Audio");
        targets.addDVD->setText("Add DVD");
        targets.start->setText("CONVERT");
        auto controller = std::make_unique<WalkthroughController>();
        controller->addHints(new WalkthroughHint);
        FlushDeferredDeletes();
        // The hint starts from the event loop and not within the call that adds it, so the window
        // is shown only once the controller is running.
        EXPECT_TRUE(WaitFor([&] { return controller->isRunning(); }));
        targets.window.show();
        WalkthroughHint* bubble = HintBubble("addMediaHint");
        // Taken into the window, the bubble follows the window's style and lays itself out again.
        EXPECT_TRUE(WaitFor([&] {
            // The layout has settled when no relayout pass is pending and the bubble sits 5 pixels
            // below the frame: a frame whose bottom is at 100 puts the bubble's top at 105. An
            // earlier grab could catch it on its way.
            return bubble->isVisible() && targets.Frame() && PendingRelayoutPasses() == 0
                   && bubble->geometry().top() == targets.Frame()->geometry().bottom() + 5;
        }));

        shot.image = targets.window.grab().toImage();
        shot.bubble = bubble->geometry();
        const QToolButton* cross = NamedChild<QToolButton>(bubble, "crossButton");
        // The button's own position is relative to its parent, so it is mapped to the window to
        // match the picture. That works only while the window is an ancestor of the button.
        shot.cross = QRect(cross->mapTo(&targets.window, QPoint(0, 0)), cross->size());
        // The controller goes and the deferred deletes run while the targets still exist, so the
        // next theme starts without leftovers of this one.
        controller.reset();
        FlushDeferredDeletes();
    }
    SaveScreenshot(shot.image, "HintBubble-" + Utf8ToQString(theme));
    return shot;
}

TEST(HintBubbleScreenshotTest, EachThemeDressesTheBubble)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Reelforge"});
    // Both shots use one manager in turn, and each is complete before the next theme restyles the
    // application.
    const Screenshot light = Shoot(manager, LookAndFeelManager::themeLight);
    const Screenshot dark = Shoot(manager, LookAndFeelManager::themeDark);
    for (const Screenshot* shot : {&light, &dark}) {
        // The checks after this read pixels, which a null image does not have.
        ASSERT_FALSE(shot->image.isNull());
        const QRect image = shot->image.rect();
        EXPECT_GT(Colours(shot->image, image), 16) << "not blank";
        EXPECT_FALSE(shot->bubble.isEmpty());
        EXPECT_TRUE(image.contains(shot->bubble));
        EXPECT_FALSE(shot->cross.isEmpty());
        EXPECT_TRUE(shot->bubble.contains(shot->cross));
        // The theme's cross is drawn on the bubble.
        EXPECT_GT(Colours(shot->image, shot->cross), 2);
    }
    EXPECT_NE(light.image, dark.image);
    // The probe lies 20 pixels in from the left edge at half height, so for a bubble 80 high it is
    // (20, 40) from the corner. The whole pictures could differ by the window's colours alone,
    // while this pixel belongs to the bubble. The light shot's position serves for both pictures.
    const QPoint inside = light.bubble.topLeft() + QPoint(20, light.bubble.height() / 2);
    EXPECT_NE(light.image.pixel(inside), dark.image.pixel(inside)) << "the bubble's own colours";
}

} // namespace
