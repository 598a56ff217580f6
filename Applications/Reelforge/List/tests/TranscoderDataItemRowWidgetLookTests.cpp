/*
 * Draws three rows under the light and the dark theme, saves a picture of each, and checks that
 * the theme reached them. Fill() sets up the items, and Shoot() applies a theme, shows the rows in
 * a window, grabs it and notes where the rows and their parts lie. The test then counts colours
 * inside those rectangles, so it compares with no stored picture: it finds blank areas, missing
 * images and parts that stick out of their row. Everything it needs is copied into the Screenshot,
 * since the widgets are gone when Shoot() returns.
 */
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QVariant>
#include <gtest/gtest.h>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/List/tests/RowPreviewPicture.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::Colours;
using Ordane::Testing::RowPreviewPicture;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SaveScreenshot;

namespace {

typedef ITranscoderDataItemInfo I;

// Durations are counted in microseconds.
const long long kSecond = 1000000;

// The roles of three rows: an ordinary one with its picture, one converting and one failed.
void Fill(QStandardItemModel& model)
{
    const QStringList names = {"holiday.final.mkv", "interview.mov", "broken.avi"};
    for (int row = 0; row < 3; ++row) {
        auto* item = new QStandardItem;
        item->setData(QString::number(row), ItemUidRole);
        item->setData(QVariant::fromValue(ITEM_STATE_ORDINARY), ItemStateRole);
        item->setData(names[row], ItemTitleRole);
        // The rows last 754, 1508 and 2262 seconds, which is 12:34, 25:08 and 37:42, so that each
        // shows a different time.
        item->setData((row + 1) * 754 * kSecond, ItemDurationRole);
        item->setData((row + 1) * 48500000LL, ItemInputSizeRole);
        item->setData(QStringList{"No Video", "H.264 1920x1080 25 fps"}, ItemVideoStreamsRole);
        // Entry 0 of both stream lists stands for no stream, so 1 chooses the first real one.
        item->setData(1, ItemSelectedVideoStreamRole);
        item->setData(QStringList{"No Audio", "AAC stereo (English)", "AC3 5.1 (German)"}, ItemAudioStreamsRole);
        item->setData(1, ItemSelectedAudioStreamRole);
        item->setData(QString("MP4 - H.264 - 720p"), ItemPresetNameRole);
        // Cuts off only what follows the last dot: "holiday.final.mkv" becomes
        // "holiday.final.mp4".
        item->setData(QString(names[row]).section('.', 0, -2) + ".mp4", ItemOutputFileNameRole);
        item->setData(QVariant::fromValue(SizePair(10000000, 12000000)), ItemOutputSizeRole);
        item->setData(true, ItemOutputSizeAdjustableRole);
        item->setData(true, ItemSelectedRole);
        item->setData(true, ItemSelectableRole);
        item->setData(QVariant::fromValue(I::ACCELERATION_VELOCAST), ItemAccelerationRole);
        // The model takes ownership of the item.
        model.appendRow(item);
    }
    QStandardItem* ordinary = model.item(0);
    ordinary->setData(QVariant::fromValue(PREVIEW_TYPE_IMAGE), ItemPreviewTypeRole);
    ordinary->setData(RowPreviewPicture(), ItemPreviewRole);
    ordinary->setData(true, ItemHasEffectsRole);
    ordinary->setData(QVariant::fromValue(I::STATUS_READY), ItemStatusRole);
    QStandardItem* converting = model.item(1);
    converting->setData(QVariant::fromValue(PREVIEW_TYPE_VIDEO), ItemPreviewTypeRole);
    // Starts as ready although it stands for the converting row. Shoot() switches it after a first
    // full refresh, because a converting row would leave its title and streams unfilled.
    converting->setData(QVariant::fromValue(I::STATUS_READY), ItemStatusRole);
    QStandardItem* failed = model.item(2);
    failed->setData(QVariant::fromValue(PREVIEW_TYPE_INVALID), ItemPreviewTypeRole);
    failed->setData(QVariant::fromValue(I::STATUS_TRANSCODING_FAILED), ItemStatusRole);
}

// What is left of one theme's window once its widgets are destroyed. Each entry of parts keeps the
// order preview, title, status panel, and the test relies on the preview being first.
struct Screenshot {
    QImage image;
    std::vector<QRect> rows;
    // Per row: the preview, the title and the status panel, in the image's coordinates.
    std::vector<std::vector<QRect>> parts;
    std::vector<QRect> icons;
    bool pixmapsSet = true;
    // The row's images that the style sheet names and the theme does not hold.
    QStringList missing;
};

// Leaves the theme's sheet set on the application, so the caller has to clear it after the last
// shot.
Screenshot Shoot(LookAndFeelManager& manager, const std::string& theme)
{
    manager.SetTheme(theme);
    const QString styleSheet = Utf8ToQString(manager.GetUnitedStylesheet());
    qApp->setStyleSheet(styleSheet);
    Screenshot shot;
    // Captures the resource path between the brackets of each url(...) that points into the row's
    // image folder.
    const QRegularExpression rowImage(QStringLiteral("url\\((:/Reelforge/images/row/[^)]+)\\)"));
    for (const QRegularExpressionMatch& match : rowImage.globalMatch(styleSheet)) {
        // A pixmap is null when its file does not exist or cannot be read.
        if (QPixmap(match.captured(1)).isNull())
            shot.missing.push_back(match.captured(1));
    }
    // Without this an empty list of missing images could also mean that the sheet names none at
    // all.
    EXPECT_GT(styleSheet.count(QStringLiteral(":/Reelforge/images/row/")), 16);
    {
        // The block destroys the widgets before the function returns. The window is declared after
        // the model and so goes first, together with the rows that read from the model.
        QStandardItemModel model;
        Fill(model);
        QWidget window;
        // The theme dresses dialogs and main windows, not a plain window: it takes a dialog's colours.
        QDialog dressed;
        // The sheet changes a widget's palette only when the widget is polished, and this dialog
        // is not shown.
        dressed.ensurePolished();
        window.setPalette(dressed.palette());
        window.setAutoFillBackground(true);
        window.setFixedWidth(960);
        auto* layout = new QVBoxLayout(&window);
        std::vector<TranscoderDataItemRowWidget*> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            auto* widget = new TranscoderDataItemRowWidget(model.index(row, 0), &window);
            layout->addWidget(widget);
            rows.push_back(widget);
        }
        window.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
        for (TranscoderDataItemRowWidget* row : rows) {
            // The pictures are properties that the sheet sets on the row, so they are looked at
            // after the window has been shown and its rows styled.
            row->Update();
            for (const char* property : {"previewVideo", "previewAudio", "previewUnknown", "previewInvalid"})
                shot.pixmapsSet = shot.pixmapsSet && !row->property(property).value<QPixmap>().isNull();
        }
        // A row that converts refreshes only its status, so the second one starts as it was shown before.
        model.item(1)->setData(QVariant::fromValue(I::STATUS_CONVERTING), ItemStatusRole);
        model.item(1)->setData(45, ItemProgressRole);
        // Only now does the second row take up the converting state, with its title and streams
        // already filled from the refresh above.
        rows[1]->Update();
        QCoreApplication::processEvents();
        shot.image = window.grab().toImage();
        for (TranscoderDataItemRowWidget* row : rows) {
            shot.rows.push_back(row->geometry());
            std::vector<QRect> parts;
            for (const char* part : {"preview", "filename", "progressAndStatusPanel"}) {
                const QWidget* widget = NamedChild<QWidget>(row, part);
                // A missing or hidden part is noted as an empty rectangle, which the test reports,
                // so the order of the parts stays intact.
                parts.push_back(widget && widget->isVisible()
                                    ? QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())
                                    : QRect());
            }
            shot.parts.push_back(parts);
        }
        // These are taken from the first row. The icon of a failed conversion comes from the
        // third, the only row with that status.
        for (const char* icon : {"durationicon", "audioicon", "RemoveBtn"}) {
            const QWidget* widget = NamedChild<QWidget>(rows[0], icon);
            shot.icons.push_back(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
        }
        const QWidget* failed = NamedChild<QWidget>(rows[2], "statusFailedIcon");
        shot.icons.push_back(QRect(failed->mapTo(&window, QPoint(0, 0)), failed->size()));
    }
    SaveScreenshot(shot.image, "RowWidget-" + Utf8ToQString(theme));
    return shot;
}

TEST(RowWidgetScreenshotTest, EachThemeDressesTheRows)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Reelforge"});
    const Screenshot light = Shoot(manager, LookAndFeelManager::themeLight);
    const Screenshot dark = Shoot(manager, LookAndFeelManager::themeDark);
    // Cleared before the checks, because a failed ASSERT leaves the test at once and the dark
    // sheet would stay for the tests that follow.
    qApp->setStyleSheet(QString());
    for (const Screenshot* shot : {&light, &dark}) {
        ASSERT_FALSE(shot->image.isNull());
        EXPECT_GT(Colours(shot->image, shot->image.rect()), 16) << "not blank";
        EXPECT_TRUE(shot->pixmapsSet) << "the theme gives every preview picture";
        EXPECT_TRUE(shot->missing.isEmpty()) << shot->missing.join(' ').toStdString();
        ASSERT_EQ(shot->rows.size(), 3u);
        for (size_t row = 0; row < shot->rows.size(); ++row) {
            SCOPED_TRACE(row);
            // The row must lie inside the window's picture, and its parts inside the row, so
            // nothing is cut off at 960 pixels.
            EXPECT_TRUE(shot->image.rect().contains(shot->rows[row]));
            for (const QRect& part : shot->parts[row]) {
                EXPECT_FALSE(part.isEmpty());
                EXPECT_TRUE(shot->rows[row].contains(part));
            }
            // The theme's or the item's picture is drawn in the preview.
            EXPECT_GT(Colours(shot->image, shot->parts[row][0]), 2);
        }
        for (const QRect& icon : shot->icons) {
            SCOPED_TRACE(icon.x());
            EXPECT_GT(Colours(shot->image, icon), 2) << "the theme's icon is drawn";
        }
    }
    // Two equal pictures would mean that the change of theme had no effect on the rows.
    EXPECT_NE(light.image, dark.image);
}

} // namespace
