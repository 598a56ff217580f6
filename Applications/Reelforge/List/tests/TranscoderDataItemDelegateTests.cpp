/*
 * Tests the delegate that makes the conversion list's rows: the size it answers, the template row
 * it measures with, the refresh of an open row, and the signals it carries between row, model and
 * theme. The first tests use a bare delegate and find its template row among the application's
 * top-level widgets. The last ones take a real list of three files, emit signals on the middle row
 * as a user's click would cause them, and read the result from the model or the delegate. The
 * style sheet belongs to the whole application, so the size tests clear it when they end.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/List/tests/ConversionListUnderTest.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::ExtendedLabel;
using Ordane::Testing::ConversionListUnderTest;
using Ordane::Testing::NamedChild;

namespace {

// The row widgets that are windows of their own: the delegates' template rows.
QList<QWidget*> TemplateRows()
{
    QList<QWidget*> rows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TranscoderDataItemRowWidget*>(widget))
            rows.append(widget);
    }
    return rows;
}

// Compares the top left pixel with opaque red, which is enough because the tests fill the whole
// picture with one colour. A label without a picture gives a null image and counts as not red.
bool ShowsRed(const QLabel& label)
{
    const QImage image = label.pixmap().toImage();
    return !image.isNull() && image.pixel(0, 0) == QColor(Qt::red).rgb();
}

QSize PolishedRowSize()
{
    // A row without a parent takes its style from the application's sheet alone. The sheet's sizes
    // reach sizeHint() only once the row is polished, which otherwise happens when it is first
    // shown.
    TranscoderDataItemRowWidget row(QModelIndex(), nullptr);
    row.ensurePolished();
    return row.sizeHint();
}

// Sizes that the application's style sheet gives the row's parts, as a theme does; the next test starts without.
class TranscoderDataItemDelegateSizeTest : public ::testing::Test {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }

    static void SetTitleHeight(int pixels)
    {
        // Replaces the application's whole sheet, so a second call with 140 leaves nothing of the
        // 100 before it.
        qApp->setStyleSheet(
            QStringLiteral("TranscoderDataItemRowWidget #filename { min-height: %1px; }").arg(pixels));
    }
};

TEST_F(TranscoderDataItemDelegateSizeTest, EveryRowIsAsLargeAsAPolishedRowAlsoAfterAThemeChange)
{
    // Measured before the sheet is set. The comparison below proves that the sheet changes the
    // size, without which the later checks would say nothing about polishing.
    const QSize unstyled = PolishedRowSize();
    SetTitleHeight(100);
    const QSize polished = PolishedRowSize();
    ASSERT_GT(polished.height(), unstyled.height()) << "the style sheet sizes the row";

    TranscoderDataItemDelegate delegate;
    QStandardItemModel model(3, 1);
    const QStyleOptionViewItem option;
    // An invalid index and the first and last rows of an empty model must answer alike: the size
    // comes from the template row and not from an item.
    for (const QModelIndex& index : {QModelIndex(), model.index(0, 0), model.index(2, 0)}) {
        SCOPED_TRACE(index.row());
        EXPECT_EQ(delegate.sizeHint(option, index), polished);
    }

    SetTitleHeight(140);
    // The spy stands before the theme change, so that it catches sizeHintChanged whether it is
    // sent at once or later from the event loop. The wait allows for both.
    QSignalSpy changed(&delegate, &QAbstractItemDelegate::sizeHintChanged);
    emit delegate.ThemeChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    // One theme change asks the view for one new layout, however many rows there are.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(delegate.sizeHint(option, model.index(1, 0)), PolishedRowSize());
    EXPECT_GT(delegate.sizeHint(option, model.index(1, 0)).height(), polished.height());
}

TEST(TranscoderDataItemDelegateTemplateTest, TheTemplateRowIsNeverAWindowToPickAndGoesWithTheDelegate)
{
    // The later counts of one hold only if no row of an earlier test is still a top-level widget.
    ASSERT_TRUE(TemplateRows().isEmpty());
    QWidget window;
    window.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    // The window owns the delegate, yet the test deletes it by hand further down. Deleting a child
    // takes it out of its parent's list, so the window does not delete it again.
    auto* delegate = new TranscoderDataItemDelegate(&window);
    ASSERT_EQ(TemplateRows().size(), 1);
    emit delegate->ThemeChanged();
    QCoreApplication::processEvents();
    // A theme change measures a row made anew.
    ASSERT_EQ(TemplateRows().size(), 1);
    // Taken after the theme change, because the row that existed before may have been replaced.
    // The guarded pointer turns null when the row is destroyed, which the last check relies on.
    const QPointer<QWidget> row = TemplateRows().front();

    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_FALSE(row->isVisible());
    EXPECT_NE(QApplication::activeWindow(), row.data());
    // What a dialog that looks for its parent among the shown windows could find.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible()) {
            EXPECT_NE(shown, row.data());
        }
    }

    delete delegate;
    EXPECT_TRUE(row.isNull());
}

TEST(TranscoderDataItemDelegateEditorDataTest, OnlyARowWidgetOfAValidIndexIsRefreshed)
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QStringLiteral("before"), ItemTitleRole);
    TranscoderDataItemRowWidget row(model.index(0, 0), nullptr);
    // Fills the title from the model, so that the cases start from a known "before".
    row.Update();
    QLineEdit foreign(QStringLiteral("foreign"));
    const ExtendedLabel* title = NamedChild<ExtendedLabel>(&row, "filename");
    ASSERT_TRUE(title);
    ASSERT_EQ(title->GetOriginalText(), QStringLiteral("before"));
    // Changed behind the row's back: only a refresh shows it.
    model.blockSignals(true);
    model.setData(model.index(0, 0), QStringLiteral("after"), ItemTitleRole);
    model.blockSignals(false);

    const TranscoderDataItemDelegate delegate;
    struct Case {
        const char* name;
        QWidget* editor;
        QModelIndex index;
        const char* title;
    };
    // The order matters: the last case changes the title for good, so the two that must leave it
    // alone come first. That last case passes row 1 while the widget shows row 0, and "after" is
    // row 0's title: the index only has to be valid, and the row reads its own.
    const Case cases[] = {
        {"an invalid index", &row, QModelIndex(), "before"},
        {"a foreign editor", &foreign, model.index(0, 0), "before"},
        {"the row widget of a valid index", &row, model.index(1, 0), "after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.setEditorData(c.editor, c.index);
        EXPECT_EQ(title->GetOriginalText(), QString::fromLatin1(c.title));
        EXPECT_EQ(foreign.text(), QStringLiteral("foreign"));
    }
}

// The rows of a real list, made by the delegate as the main window has them made.
class TranscoderDataItemDelegateEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.OpenRowWidgets();
        t.Add({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv"});
        ASSERT_EQ(t.Titles(), "ABC");
        // indexWidget() gives null where the view has no widget for the index, and the cast gives
        // null for a widget of another class. The assertion stops the test in both cases.
        row = qobject_cast<TranscoderDataItemRowWidget*>(t.view->indexWidget(t.list->index(1, 0)));
        ASSERT_TRUE(row);
        // Follows the item when rows are added or removed before it, and turns invalid when the
        // item goes. The uid is kept beside it to find the item in the engine.
        b = QPersistentModelIndex(t.list->index(1, 0));
        uid = t.list->GetUidByIndex(b);
    }

    ConversionListUnderTest t;
    TranscoderDataItemRowWidget* row = nullptr;
    QPersistentModelIndex b;
    std::string uid;
};

TEST_F(TranscoderDataItemDelegateEditorTest, TheRowIsFilledFromItsModel)
{
    const ExtendedLabel* title = NamedChild<ExtendedLabel>(row, "filename");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetOriginalText(), QStringLiteral("B"));
}

TEST_F(TranscoderDataItemDelegateEditorTest, TheRowsRequestsReachTheModel)
{
    // Read first, so that the check asks for a flip and does not depend on how new items start.
    const bool checked = t.engine.GetItem(uid).IsSelected();
    emit row->ItemSelectionChanged(b);
    EXPECT_NE(t.engine.GetItem(uid).IsSelected(), checked);

    QSignalSpy effects(t.list.get(), SIGNAL(EffectListRequested(std::string)));
    emit row->EffectListRequested(b);
    ASSERT_EQ(effects.count(), 1);
    EXPECT_EQ(effects.at(0).at(0).value<std::string>(), uid);

    emit row->DataEdited(b, QStringLiteral("renamed"), ItemOutputFileNameRole);
    QCoreApplication::processEvents();
    // The typed name has no extension, and the model answers with one: "renamed" becomes
    // "renamed.mp4".
    EXPECT_EQ(t.list->data(b, ItemOutputFileNameRole), QStringLiteral("renamed.mp4"));

    // Comes last, since it removes the item that b and uid stand for and "ABC" becomes "AC".
    emit row->ItemAboutToRemove(b);
    EXPECT_EQ(t.Titles(), "AC");
}

TEST_F(TranscoderDataItemDelegateEditorTest, TheDelegateRelaysTheSizeRequestAndTheThemeChange)
{
    QSignalSpy sizes(t.delegate.get(), &TranscoderDataItemDelegate::OutputSizeSliderRequested);
    // The delegate must pass on both arguments unchanged: the item's uid and the widget at which
    // the request was made.
    emit row->OutputSizeSliderRequested(uid, row);
    ASSERT_EQ(sizes.count(), 1);
    EXPECT_EQ(sizes.at(0).at(0).value<std::string>(), uid);
    EXPECT_EQ(sizes.at(0).at(1).value<QWidget*>(), row);

    // Whatever kind of preview the item has, the theme's new picture for it is red.
    QPixmap red(8, 8);
    red.fill(Qt::red);
    for (const char* picture : {"previewVideo", "previewAudio", "previewUnknown", "previewInvalid"})
        row->setProperty(picture, red);
    const QLabel* preview = NamedChild<QLabel>(row, "preview");
    ASSERT_TRUE(preview);
    // Setting the properties alone does not redraw the preview. This check makes sure that the red
    // seen below comes from the theme change.
    ASSERT_FALSE(ShowsRed(*preview));

    emit t.delegate->ThemeChanged();
    EXPECT_TRUE(ShowsRed(*preview));
}

} // namespace
