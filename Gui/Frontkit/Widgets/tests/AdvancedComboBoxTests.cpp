/*
 * Drives combo boxes and their popup lists through real Qt events and, where it can, compares them
 * with plain QComboBox and QListView widgets under the same font, style and size. Small guard
 * objects change application-wide state (font, style, style sheet) and put it back, so the order
 * in which a test declares guards, windows and boxes matters. Popups open in a shown, active
 * window and are measured only after it waited for their exposure, because Qt does part of the
 * layout through posted events. Several tests walk a table of cases, and SCOPED_TRACE names the
 * one that failed.
 */
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMetaProperty>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"
#include "Gui/Frontkit/Widgets/AdvancedComboView.h"
#include "Gui/Frontkit/Widgets/NoWheelComboBox.h"
#include "tests/support/QtWaits.h"

// GoogleTest finds this through argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the anonymous namespace below. Failed comparisons then
// print the text itself.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace Ordane::Gui;

namespace {

// Has to stay wider than the 80 and 90 pixel boxes below, or the tests for eliding and for wide
// popups would have nothing to show.
const QString kLongItem = "An interface language with a long name, shown whole in a wide popup";

// A plain combo box that lets the test ask for the style option the box paints with.
class PlainComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    using QComboBox::initStyleOption;
};

// Counts the item layouts, so that a test sees when a view lays its items out again.
template <class View>
class CountingView : public View
{
public:
    using View::View;

    // QAbstractItemView declares this virtual, so the layouts that Qt starts on its own are
    // counted as well as direct calls.
    void doItemsLayout() override
    {
        ++layouts;
        View::doItemsLayout();
    }

    // Public so that a test can set it back to 0 once the popup has settled and then count only
    // what follows.
    int layouts = 0;
};

// A shown, active window for boxes that paint, open popups and take the wheel.
class Window
{
public:
    // Uses EXPECT because GoogleTest's ASSERT macros return from the function, which a constructor
    // does not allow. A window that never becomes active is reported, and the test still goes on.
    Window()
    {
        host.resize(700, 400);
        host.show();
        host.activateWindow();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowActive(&host));
    }

    // Boxes created with this as parent are deleted along with it, which is why the tests never
    // delete them. A box on the stack must go first, so it has to be declared after the window.
    QWidget host;
};

// Converted to QImage because that class compares by content, while QPixmap has no comparison
// operator.
QImage Picture(QWidget& widget)
{
    return widget.grab().toImage();
}

// Reaches every widget of the application, for example 9 points become 18, so a caller must hold
// an ApplicationFontGuard.
void DoubleTheApplicationFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 2);
    QApplication::setFont(font);
}

// Fusion's popups are menu-like, and Qt widens those to their items itself. Under the Windows style a popup list is
// as wide as its box, so that a wider one is the view's own doing.
class PlainListStyle
{
public:
    // The name is read in the initialiser list, before the body replaces the style.
    PlainListStyle()
        : m_name(QApplication::style()->name())
    {
        QApplication::setStyle("Windows");
    }
    ~PlainListStyle() { QApplication::setStyle(m_name); }

private:
    // A name and not a pointer: QApplication owns its style and deletes the old one when a new one
    // is set.
    const QString m_name;
};

// Restores the application font when a test that changed it ends.
class ApplicationFontGuard
{
public:
    ApplicationFontGuard()
        : m_font(QApplication::font())
    {
    }
    ~ApplicationFontGuard() { QApplication::setFont(m_font); }

private:
    const QFont m_font;
};

// The application's style sheet for the length of a test.
class ApplicationStyleSheet
{
public:
    // Create it before the window under test, so that the box is built under the sheet and is gone
    // before the old sheet returns.
    explicit ApplicationStyleSheet(const QString& sheet)
        : m_sheet(qApp->styleSheet())
    {
        qApp->setStyleSheet(sheet);
    }
    ~ApplicationStyleSheet() { qApp->setStyleSheet(m_sheet); }

private:
    const QString m_sheet;
};

} // namespace

TEST(AdvancedComboBoxTest, StartsWithEverySwitchOnAndAWidePopup)
{
    AdvancedComboBox box(nullptr);
    EXPECT_TRUE(box.mouseWheelEnabled());
    EXPECT_TRUE(box.widePopupEnabled());
    EXPECT_TRUE(box.elideItemText());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus) << "the wheel gives it no focus";
    const auto* view = dynamic_cast<AdvancedComboView*>(box.view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone) << "a wide popup shows its items whole";

    NoWheelComboBox noWheel(nullptr);
    EXPECT_EQ(noWheel.focusPolicy(), Qt::StrongFocus);
}

// Works through the meta-object, as a form or script would, so the names must match the declared
// properties exactly. A fresh box for each name keeps the signal counts apart.
TEST(AdvancedComboBoxTest, EachPropertyReportsEachChangeOnce)
{
    for (const char* name : {"mouseWheelEnabled", "widePopupEnabled", "elideItemText"}) {
        SCOPED_TRACE(name);
        AdvancedComboBox box(nullptr);
        const QMetaObject& meta = *box.metaObject();
        // An unknown name gives index -1 and thus an invalid property, which the next assertion
        // catches.
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        ASSERT_TRUE(property.isValid());
        EXPECT_TRUE(property.isDesignable() && property.isScriptable() && property.isStored());
        ASSERT_TRUE(property.hasNotifySignal());
        // The spy takes the signal from the property itself, so this also proves that the right
        // signal is declared as its notifier.
        QSignalSpy changed(&box, property.notifySignal());

        ASSERT_TRUE(box.setProperty(name, true));
        EXPECT_EQ(changed.count(), 0) << "true is the value already";
        ASSERT_TRUE(box.setProperty(name, false));
        // Setting false twice must count once: the counter goes from 0 to 1 here and to 2 when
        // true returns.
        ASSERT_TRUE(box.setProperty(name, false));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(box.property(name).toBool());
        ASSERT_TRUE(box.setProperty(name, true));
        EXPECT_EQ(changed.count(), 2);
        EXPECT_TRUE(box.property(name).toBool());
    }
}

TEST(AdvancedComboBoxTest, ANarrowPopupIsANewViewThatElidesItsItems)
{
    AdvancedComboBox box(nullptr);
    QPointer<QAbstractItemView> wideView = box.view();
    box.setWidePopupEnabled(true);
    EXPECT_EQ(box.view(), wideView) << "an unchanged value keeps the view";

    box.setWidePopupEnabled(false);
    // No event loop turn lies between the switch and this check, so a view merely marked with
    // deleteLater() would still be there and fail it.
    EXPECT_TRUE(wideView.isNull()) << "the replaced view is deleted";
    const auto* narrowView = dynamic_cast<AdvancedComboView*>(box.view());
    ASSERT_NE(narrowView, nullptr);
    EXPECT_EQ(narrowView->textElideMode(), Qt::ElideRight);
}

// A style change makes QComboBox build a popup list of its own before the box's first popup; the popup that opens is
// still the box's own list, built with the wide-popup value of that moment, and QComboBox's list is gone.
TEST(AdvancedComboBoxTest, ThePopupThatOpensIsItsOwnListWithTheValueOfItsFirstOpening)
{
    const struct {
        const char* label;
        bool wide;
        Qt::TextElideMode elide;
    } cases[] = {{"wide", true, Qt::ElideNone}, {"narrowed before the first popup", false, Qt::ElideRight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Window window;
        auto* box = new AdvancedComboBox(&window.host);
        box->setStyleSheet("QComboBox { margin: 1px; }");
        // QComboBox::view() is not virtual. The cast asks for the list that QComboBox itself holds
        // at this moment, whatever the derived class offers under that name.
        QPointer<QAbstractItemView> qtList = static_cast<QComboBox*>(box)->view();
        ASSERT_FALSE(qtList.isNull());
        EXPECT_EQ(dynamic_cast<AdvancedComboView*>(qtList.data()), nullptr) << "no list of the box's own yet";
        // For the first case this sets the value the box already has; for the second it changes
        // the value after QComboBox's list exists but before the first popup.
        box->setWidePopupEnabled(c.wide);
        box->addItems({"one", kLongItem});
        box->show();
        box->showPopup();
        const auto* view = dynamic_cast<AdvancedComboView*>(static_cast<QComboBox*>(box)->view());
        ASSERT_NE(view, nullptr);
        // The list sits inside a popup container, so the wait is for that top-level window and not
        // for the list.
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(view->window()));
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->textElideMode(), c.elide);
        EXPECT_TRUE(qtList.isNull()) << "QComboBox's own list is replaced";
        box->hidePopup();
    }
}

// The popup list is put in at the first opening: it is measured as the style sheet draws it, with every item shown.
TEST(AdvancedComboBoxTest, AFirstPopupUnderAStyleSheetShowsEveryItem)
{
    // The sheet asks for 2 pixels of border and 6 of padding around the list. A popup height
    // worked out without these 16 pixels, top and bottom together, would cut into the last row.
    ApplicationStyleSheet sheet("QComboBox { border: 1px solid gray; padding: 4px 24px 4px 8px; }"
                                "QComboBox QAbstractItemView { border: 2px solid black; padding: 6px; }");
    Window window;
    auto* box = new AdvancedComboBox(&window.host);
    box->addItems({"one", "two", "three"});
    box->show();
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(view->window()));
    // Lets layout events that are still posted run before the rows are measured.
    QCoreApplication::processEvents();
    for (int row = 0; row < box->count(); ++row) {
        SCOPED_TRACE(row);
        const QRect item = view->visualRect(view->model()->index(row, 0));
        EXPECT_TRUE(view->viewport()->rect().contains(item))
            << "item " << item.y() << "+" << item.height() << ", viewport " << view->viewport()->height();
    }
    box->hidePopup();
}

TEST(AdvancedComboBoxTest, TheWheelChangesTheItemOnlyWhenEnabledAndOtherwiseScrollsTheSurroundingView)
{
    // Every box starts at index 0. One wheel step either moves it to 1 and leaves the area alone,
    // or leaves it at 0 and scrolls the area.
    const struct {
        const char* label;
        std::function<QComboBox*(QWidget*)> create;
        int index;
        bool scrolled;
    } cases[] = {
        {"wheel enabled", [](QWidget* parent) { return new AdvancedComboBox(parent); }, 1, false},
        {"wheel disabled",
         [](QWidget* parent) {
             auto* box = new AdvancedComboBox(parent);
             box->setMouseWheelEnabled(false);
             return box;
         },
         0, true},
        {"NoWheelComboBox", [](QWidget* parent) { return new NoWheelComboBox(parent); }, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Window window;
        auto* area = new QScrollArea(&window.host);
        area->setGeometry(0, 0, 300, 200);
        auto* content = new QWidget;
        // Far taller than the 200 pixel area, so the scroll bar has room to move. The area takes
        // ownership of the content in setWidget().
        content->resize(280, 2000);
        QComboBox* box = c.create(content);
        box->addItems({"first", "second", "third"});
        box->setGeometry(10, 10, 150, 30);
        area->setWidget(content);
        area->show();

        // Spontaneous, as from the window system: only those travel on to the parent when ignored.
        const QPointF inside(20, 15);
        // An angle delta of -120 is one notch towards the user, which moves a combo box to its
        // next item.
        QWheelEvent wheel(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // Calls notify() directly, because QCoreApplication::sendEvent() would clear the
        // spontaneous flag that was just set.
        QApplication::instance()->notify(box, &wheel);

        EXPECT_EQ(box->currentIndex(), c.index);
        EXPECT_EQ(area->verticalScrollBar()->value() > 0, c.scrolled);
    }
}

TEST(AdvancedComboBoxTest, AWidePopupShowsItsWidestItemWholeBesideTheScrollBar)
{
    // A QComboBox shows 10 rows by default, so 3 items need no scroll bar and 40 do.
    const struct {
        const char* label;
        bool wide;
        int items;
        bool scrolls;
    } cases[] = {
        {"wide, a few items", true, 3, false},
        {"wide, enough items to scroll", true, 40, true},
        {"narrow", false, 3, false},
    };
    // Declared ahead of the windows in the loop, so each of them is created under this style and
    // destroyed before the old one returns.
    PlainListStyle style;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Window window;
        auto* box = new AdvancedComboBox(&window.host);
        box->setWidePopupEnabled(c.wide);
        box->setGeometry(10, 10, 80, 30);
        box->addItem(kLongItem);
        // Starts at 1 because the long item is already row 0; with 3 items the list holds the long
        // text, "1" and "2".
        for (int i = 1; i < c.items; ++i)
            box->addItem(QString::number(i));
        box->show();
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(view->window()));
        const int textWidth = QFontMetrics(box->font()).horizontalAdvance(kLongItem);

        // The wide case polls, since the width may only be reached after some events. The narrow
        // case must prove that nothing widens, so it runs the pending events once and then looks.
        if (c.wide) {
            // The viewport leaves out the scroll bar: the item's text is whole beside it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() >= textWidth; }, Ordane::Testing::kQtPatienceMs))
                << "viewport " << view->viewport()->width() << ", text " << textWidth;
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(view->minimumWidth(), 0);
            EXPECT_LT(view->width(), textWidth);
        }
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrolls);
        box->hidePopup();
    }
}

// Starts at 60 pixels, far less than the long item needs, and has no combo box to take a width
// from. The model is declared first so that it outlives the view.
TEST(AdvancedComboViewTest, WithoutABoxIsAsWideAsItsOwnModelColumn)
{
    QStringListModel model({"short", kLongItem});
    AdvancedComboView view(nullptr, true);
    view.setModel(&model);
    view.resize(60, 100);
    view.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&view));
    const int textWidth = QFontMetrics(view.font()).horizontalAdvance(kLongItem);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.viewport()->width() >= textWidth; }, Ordane::Testing::kQtPatienceMs))
        << "viewport " << view.viewport()->width() << ", text " << textWidth;
}

namespace {

// Boxes shown side by side in one window at one size, so that a box can be compared with a plain combo box.
class AdvancedComboBoxPaintTest : public testing::Test
{
protected:
    // setParent() hides a widget, so show() has to come last. The first item added to an empty box
    // becomes its current one, which is the text that gets painted.
    void Place(QComboBox& box, const QString& text, int width)
    {
        box.setParent(&window.host);
        box.addItem(text);
        box.setGeometry(10, 10, width, 30);
        box.show();
    }

    // What the closed box has room for: its text elided to the edit field.
    QString ElidedToTheEditField(const QString& text, int width)
    {
        PlainComboBox plain(&window.host);
        Place(plain, text, width);
        QStyleOptionComboBox option;
        plain.initStyleOption(&option);
        // The room for text depends on style, font and frame, so the style is asked for it instead
        // of fixing a number here.
        const QRect field =
            plain.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &plain);
        return plain.fontMetrics().elidedText(text, Qt::ElideRight, field.width());
    }

    QImage PlainPicture(const QString& text, int width)
    {
        PlainComboBox plain(&window.host);
        Place(plain, text, width);
        return Picture(plain);
    }

    // A member of the fixture, so it outlives the boxes that the tests and helpers keep on the
    // stack.
    Window window;
};

} // namespace

TEST_F(AdvancedComboBoxPaintTest, ANarrowBoxShowsItsTextElidedWithTheWholeTextAsTooltip)
{
    const QString elided = ElidedToTheEditField(kLongItem, 90);
    // The ellipsis character shows that 90 pixels really are too few for the text. Otherwise the
    // comparisons below would pass without any eliding.
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    const QImage expected = PlainPicture(elided, 90);
    // Makes sure that the two pictures differ, so that matching the expected one means something.
    ASSERT_NE(expected, PlainPicture(kLongItem, 90)) << "a plain box only cuts the text off";

    AdvancedComboBox advanced(nullptr);
    NoWheelComboBox noWheel(nullptr);
    for (QComboBox* box : std::initializer_list<QComboBox*>{&advanced, &noWheel}) {
        SCOPED_TRACE(box->metaObject()->className());
        Place(*box, kLongItem, 90);
        EXPECT_EQ(Picture(*box), expected);
        EXPECT_EQ(box->toolTip(), kLongItem);

        // Going from a long to a short text on the same box shows that the tooltip is taken back,
        // not just left unset.
        box->setItemText(0, "fits");
        EXPECT_EQ(Picture(*box), PlainPicture("fits", 90));
        EXPECT_EQ(box->toolTip(), QString()) << "no tooltip once the text fits";
    }
}

// The tooltip is set before the long text arrives and before the box is painted, so neither step
// may replace it.
TEST_F(AdvancedComboBoxPaintTest, WithoutElidingABoxPaintsAsAPlainOneAndLeavesItsTooltip)
{
    AdvancedComboBox box(nullptr);
    box.setElideItemText(false);
    box.setToolTip("set by the form");
    Place(box, kLongItem, 90);
    EXPECT_EQ(Picture(box), PlainPicture(kLongItem, 90));
    EXPECT_EQ(box.toolTip(), "set by the form");
}

namespace {

// The first change reaches the box through the application. The second is set on the box alone and
// applies to its child widgets, among them the popup list.
const struct {
    const char* label;
    std::function<void(QComboBox&)> change;
} kFontAndStyleChanges[] = {
    {"application font", [](QComboBox&) { DoubleTheApplicationFont(); }},
    {"style sheet", [](QComboBox& box) { box.setStyleSheet("QListView { margin: 3px; }"); }},
};

// The item layouts of an open popup list from a change until the events that the change posted have run.
template <class View>
int LayoutsAfter(const std::function<void(QComboBox&)>& change, const std::function<View*(QComboBox*)>& create)
{
    // Declared before the window and so destroyed after it: the font is restored only when the box
    // and its list are gone.
    ApplicationFontGuard font;
    Window window;
    auto* box = new QComboBox(&window.host);
    View* view = create(box);
    box->setView(view);
    box->addItems({"one", "two"});
    box->show();
    box->showPopup();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(view->window()));
    QCoreApplication::processEvents();
    // Opening the popup lays the items out too; those layouts are dropped here so that only the
    // ones caused by the change remain.
    view->layouts = 0;
    change(*box);
    // An event handled in one turn may post another, so a few turns are run to reach the later
    // ones.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    box->hidePopup();
    return view->layouts;
}

} // namespace

TEST(AdvancedComboViewTest, LaysItsItemsOutOnceMoreAfterAFontOrStyleChange)
{
    for (const auto& c : kFontAndStyleChanges) {
        SCOPED_TRACE(c.label);
        // The plain list gives the baseline, as Qt's own number of layouts is not fixed here. If
        // it takes 2, the advanced view must take exactly 3.
        const int plain = LayoutsAfter<CountingView<QListView>>(
            c.change, [](QComboBox*) { return new CountingView<QListView>; });
        const int advanced = LayoutsAfter<CountingView<AdvancedComboView>>(
            c.change, [](QComboBox* box) { return new CountingView<AdvancedComboView>(box, false); });
        EXPECT_EQ(advanced, plain + 1);
    }
}

TEST(AdvancedComboViewTest, ABoxDestroyedRightAfterAFontOrStyleChangeLeavesNothingBehind)
{
    for (const auto& c : kFontAndStyleChanges) {
        SCOPED_TRACE(c.label);
        ApplicationFontGuard font;
        auto box = std::make_unique<AdvancedComboBox>(nullptr);
        box->addItems({"one", "two"});
        QPointer<QAbstractItemView> view = box->view();
        c.change(*box);
        // Destroys the box with no event loop turn since the change, so whatever the change posted
        // is still waiting.
        box.reset();
        EXPECT_TRUE(view.isNull());
        // The re-layout that the change scheduled would run now, on a view that is gone.
        QCoreApplication::processEvents();
    }
}
