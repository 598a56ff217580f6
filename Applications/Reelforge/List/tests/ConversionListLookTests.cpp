/*
 * Renders the list window under the light and the dark theme, saves both pictures and checks them
 * for plausible content. Shoot sets the theme and the application's style sheet, builds a fresh
 * window, lets the layout settle and then takes the image and the rectangles of header parts and
 * rows. The test judges these once both shots exist. The style sheet is shared by the whole
 * application, so the test resets it after the last shot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSet>
#include <QTest>

#include "Applications/Reelforge/List/tests/ConversionListUnderTest.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::Colours;
using Ordane::Testing::ConversionListUnderTest;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SaveScreenshot;

namespace {

// Holds what is left of a window after Shoot has destroyed it; the checks need no living widget.
struct Screenshot {
    QImage image;
    // The header's parts and the rows, in the image's coordinates.
    std::vector<QRect> parts;
    std::vector<QRect> rows;
};

// A missing widget gives an empty rectangle, which the test then reports, so the shot need not
// stop for it. Otherwise the window must be an ancestor of the widget, as mapTo requires.
QRect InWindow(const QWidget& window, const QWidget* widget)
{
    return widget ? QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()) : QRect();
}

// The header above a list of three rows under the shipped theme, saved as ConversionList-<theme>.png.
Screenshot Shoot(LookAndFeelManager& manager, const std::string& theme)
{
    manager.SetTheme(theme);
    // Applied before the window is built, so that its widgets are styled by this theme from the
    // start.
    qApp->setStyleSheet(Utf8ToQString(manager.GetUnitedStylesheet()));
    Screenshot shot;
    {
        ConversionListUnderTest t;
        // The theme dresses dialogs and main windows, not a plain window: it takes a dialog's colours.
        QDialog dressed;
        // The dialog is never shown, so it must be polished by hand before its palette carries the
        // style sheet's colours.
        dressed.ensurePolished();
        t.window.setPalette(dressed.palette());
        // Comes before Add, so that the keeper is already connected when the rows are inserted.
        t.OpenRowWidgets();
        t.window.resize(900, 460);
        t.window.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&t.window));
        t.Add({"/media/Holiday.mkv", "/media/Interview.mp4", "/media/Concert.mkv"});
        // Called directly, because the fixture does not connect the list's selection state to the
        // header.
        t.header->OnSelectionStatusChanged(t.list->GetSelectionStatus());
        t.view->doItemsLayout();
        // The rows' combo boxes fit their new entries through posted layout requests, which post further ones.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }

        shot.image = t.window.grab().toImage();
        for (const char* part : {"allSelectCheckBox", "inputLabel", "outputLabel"})
            shot.parts.push_back(InWindow(t.window, NamedChild<QWidget>(t.header, part)));
        for (int row = 0; row < t.list->rowCount(); ++row)
            shot.rows.push_back(InWindow(t.window, t.view->indexWidget(t.list->index(row, 0))));
    }
    SaveScreenshot(shot.image, "ConversionList-" + Utf8ToQString(theme));
    return shot;
}

TEST(ConversionListScreenshotTest, EachThemeDressesTheHeaderAndTheRows)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Reelforge"});
    const Screenshot light = Shoot(manager, LookAndFeelManager::themeLight);
    const Screenshot dark = Shoot(manager, LookAndFeelManager::themeDark);
    // Done before the checks, because a failed ASSERT leaves the test at once and the dark sheet
    // would stay on for later tests.
    qApp->setStyleSheet(QString());
    for (const Screenshot* shot : {&light, &dark}) {
        ASSERT_FALSE(shot->image.isNull());
        const QRect image = shot->image.rect();
        EXPECT_GT(Colours(shot->image, shot->image.rect()), 16) << "not blank";
        ASSERT_EQ(shot->rows.size(), 3u);
        for (const std::vector<QRect>* rects : {&shot->parts, &shot->rows}) {
            for (const QRect& rect : *rects) {
                EXPECT_FALSE(rect.isEmpty());
                EXPECT_TRUE(image.contains(rect));
            }
        }
    }
    // Equal pictures would mean that changing the theme had no effect on the window.
    EXPECT_NE(light.image, dark.image);
}

} // namespace
