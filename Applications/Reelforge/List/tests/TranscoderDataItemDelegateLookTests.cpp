#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/List/tests/RowPreviewPicture.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::Colours;
using Ordane::Testing::RowPreviewPicture;
using Ordane::Testing::SaveScreenshot;

namespace {

typedef ITranscoderDataItemInfo I;

const long long kSecond = 1000000;
// A channel may differ this much where text is smoothed; more than this share of a row's pixels may not.
const int kChannelTolerance = 24;
const double kDifferentShare = 0.002;

// One row per state the list shows.
const struct {
    const char* name;
    I::Statuses status;
    MediaFileItemPreviewType preview;
    bool effects;
} kStates[] = {
    {"ready", I::STATUS_READY, PREVIEW_TYPE_VIDEO, false},
    {"analysing", I::STATUS_ANALYZING, PREVIEW_TYPE_UNKNOWN, false},
    {"converting", I::STATUS_READY, PREVIEW_TYPE_AUDIO, false},
    {"converted", I::STATUS_CONVERTED, PREVIEW_TYPE_IMAGE, false},
    {"failed", I::STATUS_TRANSCODING_FAILED, PREVIEW_TYPE_INVALID, false},
    {"with effects", I::STATUS_READY, PREVIEW_TYPE_IMAGE, true},
};
const int kConvertingRow = 2;

void Fill(QStandardItemModel& model)
{
    int row = 0;
    for (const auto& state : kStates) {
        auto* item = new QStandardItem;
        const QString name = QStringLiteral("clip %1 %2.mkv").arg(row).arg(state.name);
        item->setData(QString::number(row), ItemUidRole);
        item->setData(QVariant::fromValue(ITEM_STATE_ORDINARY), ItemStateRole);
        item->setData(name, ItemTitleRole);
        item->setData((row + 1) * 754 * kSecond, ItemDurationRole);
        item->setData((row + 1) * 48500000LL, ItemInputSizeRole);
        item->setData(QStringList{"No Video", "H.264 1920x1080 25 fps"}, ItemVideoStreamsRole);
        item->setData(1, ItemSelectedVideoStreamRole);
        item->setData(QStringList{"No Audio", "AAC stereo (English)", "AC3 5.1 (German)"}, ItemAudioStreamsRole);
        item->setData(row % 2 + 1, ItemSelectedAudioStreamRole);
        item->setData(QString("MP4 - H.264 - 720p"), ItemPresetNameRole);
        item->setData(name.section('.', 0, -2) + ".mp4", ItemOutputFileNameRole);
        item->setData(QVariant::fromValue(SizePair(10000000, 12000000 * (row % 2))), ItemOutputSizeRole);
        item->setData(row % 2 == 0, ItemOutputSizeAdjustableRole);
        item->setData(row % 3 != 0, ItemSelectedRole);
        item->setData(true, ItemSelectableRole);
        item->setData(QVariant::fromValue(row % 2 ? I::ACCELERATION_VELOCAST : I::ACCELERATION_NONE),
                      ItemAccelerationRole);
        item->setData(QVariant::fromValue(state.preview), ItemPreviewTypeRole);
        item->setData(RowPreviewPicture(), ItemPreviewRole);
        item->setData(state.effects, ItemHasEffectsRole);
        item->setData(QVariant::fromValue(state.status), ItemStatusRole);
        model.appendRow(item);
        ++row;
    }
}

// Share of the pixels in the area whose colour differs by more than the tolerance in a channel.
double DifferentShare(const QImage& a, const QImage& b, const QRect& area)
{
    int different = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb one = a.pixel(x, y);
            const QRgb other = b.pixel(x, y);
            different += std::abs(qRed(one) - qRed(other)) > kChannelTolerance ||
                         std::abs(qGreen(one) - qGreen(other)) > kChannelTolerance ||
                         std::abs(qBlue(one) - qBlue(other)) > kChannelTolerance;
        }
    }
    return area.isEmpty() ? 1 : static_cast<double>(different) / (area.width() * area.height());
}

struct Pair {
    QImage widgets;
    QImage painted;
    std::vector<QRect> rows;
};

// The rows of every state as their widgets show them, and again painted by the delegate with no widget open.
Pair Shoot(LookAndFeelManager& manager, const std::string& theme)
{
    manager.SetTheme(theme);
    qApp->setStyleSheet(Utf8ToQString(manager.GetUnitedStylesheet()));
    Pair pair;
    QStandardItemModel model;
    Fill(model);
    QWidget window;
    // The theme dresses dialogs and main windows, not a plain window: it takes a dialog's colours.
    QDialog dressed;
    dressed.ensurePolished();
    window.setPalette(dressed.palette());
    window.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QListView(&window);
    auto* delegate = new TranscoderDataItemDelegate(view);
    view->setItemDelegate(delegate);
    view->setModel(&model);
    layout->addWidget(view);
    const int rowHeight = delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()).height();
    window.resize(1000, rowHeight * model.rowCount() + 40);
    window.show();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    // The row widgets as the delegate's editors are, without the model's slots a plain model lacks.
    for (int row = 0; row < model.rowCount(); ++row) {
        auto* widget = new TranscoderDataItemRowWidget(model.index(row, 0), view->viewport());
        view->setIndexWidget(model.index(row, 0), widget);
        widget->Update();
    }
    // Refreshes reach the widgets the view holds.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, view, [view](const QModelIndex& index) {
        qobject_cast<TranscoderDataItemRowWidget*>(view->indexWidget(index))->Update();
    });
    // A converting row refreshes only its status: it is shown as ready first, as in the list.
    model.item(kConvertingRow)->setData(QVariant::fromValue(I::STATUS_CONVERTING), ItemStatusRole);
    model.item(kConvertingRow)->setData(45, ItemProgressRole);
    QCoreApplication::processEvents();
    pair.widgets = view->viewport()->grab().toImage();
    for (int row = 0; row < model.rowCount(); ++row) {
        pair.rows.push_back(view->visualRect(model.index(row, 0)));
        view->setIndexWidget(model.index(row, 0), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->findChildren<TranscoderDataItemRowWidget*>().isEmpty());
    pair.painted = view->viewport()->grab().toImage();
    SaveScreenshot(pair.widgets, "RowWidgets-" + Utf8ToQString(theme));
    SaveScreenshot(pair.painted, "RowsPainted-" + Utf8ToQString(theme));
    return pair;
}

// A row without a widget of its own (far from the viewport, or not yet built) looks as its widget would.
TEST(RowPaintingLookTest, APaintedRowLooksAsItsWidgetInEachStateAndTheme)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Reelforge"});
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        const Pair pair = Shoot(manager, theme);
        ASSERT_EQ(pair.widgets.size(), pair.painted.size());
        ASSERT_EQ(pair.rows.size(), std::size(kStates));
        for (std::size_t row = 0; row < pair.rows.size(); ++row) {
            SCOPED_TRACE(kStates[row].name);
            EXPECT_GT(Colours(pair.widgets, pair.rows[row]), 16) << "the widget shows the row";
            EXPECT_LE(DifferentShare(pair.widgets, pair.painted, pair.rows[row]), kDifferentShare);
        }
    }
    qApp->setStyleSheet(QString());
}

} // namespace
