/*
 * Checks the WalkthroughHint form from the outside in: first its objects, layouts and texts, then
 * one started bubble, then the bubbles a real WalkthroughController runs, and last the re-layout
 * after a language change. The page properties tie these stages together, since the hint names,
 * state paths and alignments pinned in the form tests are the strings the controller tests use to
 * find bubbles and drive states. HintBubbleTargets supplies the window and the widgets that the
 * hints point at. Much of the behaviour arrives through the event loop, so the tests act first and
 * then wait for a condition before they compare.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>
#include <QTranslator>
#include <QVariant>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Applications/Reelforge/Window/tests/HintBubbleTargets.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::PlaceWalkthroughBubble;
using Ordane::Gui::WalkthroughController;
using Ordane::Testing::FlushDeferredDeletes;
using Ordane::Testing::HintBubble;
using Ordane::Testing::HintBubbleTargets;
using Ordane::Testing::NamedChild;
using Ordane::Testing::PendingRelayoutPasses;
using Ordane::Testing::WaitFor;

namespace {

// -------------------------------------------------------------------------------------------------------------
// The form.

QObject* FormObject(WalkthroughHint& bubble, const char* name)
{
    // findChildren searches below an object but leaves out the object itself, so the bubble's own
    // name has to be compared first.
    if (bubble.objectName() == QLatin1String(name))
        return &bubble;
    const QList<QObject*> found = bubble.findChildren<QObject*>(QLatin1String(name));
    // A name found twice fails the test here, yet the first match is still returned so that the
    // caller can go on. Only a missing name gives null.
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? nullptr : found.front();
}

TEST(HintBubbleFormTest, ObjectsClassesAndParents)
{
    // A null parent marks the bubble itself. Qt parents a nested layout to the layout around it,
    // but a widget to the widget that the layout serves: horizontalLayout_2 therefore belongs to
    // verticalLayout, while crossButton belongs to contentFrame.
    const struct
    {
        const char* name;
        const char* className;
        const char* parent;
    } objects[] = {
        {"WalkthroughHint", "WalkthroughHint", nullptr},
        {"gridLayout", "QGridLayout", "WalkthroughHint"},
        {"leftPaddingWidget", "QWidget", "WalkthroughHint"},
        {"rightPaddingWidget", "QWidget", "WalkthroughHint"},
        {"topPaddingWidget", "QWidget", "WalkthroughHint"},
        {"bottomPaddingWidget", "QWidget", "WalkthroughHint"},
        {"contentFrame", "QFrame", "WalkthroughHint"},
        {"verticalLayout", "QVBoxLayout", "contentFrame"},
        {"horizontalLayout_2", "QHBoxLayout", "verticalLayout"},
        {"crossButton", "QToolButton", "contentFrame"},
        {"horizontalLayout", "QHBoxLayout", "verticalLayout"},
        {"contentStackedWidget", "QStackedWidget", "contentFrame"},
        {"page", "QWidget", "contentStackedWidget"},
        {"page_2", "QWidget", "contentStackedWidget"},
        {"page_3", "QWidget", "contentStackedWidget"},
        {"page_4", "QWidget", "contentStackedWidget"},
        {"gridLayout_2", "QGridLayout", "page"},
        {"gridLayout_3", "QGridLayout", "page_2"},
        {"gridLayout_4", "QGridLayout", "page_3"},
        {"gridLayout_5", "QGridLayout", "page_4"},
        {"label", "QLabel", "page"},
        {"label_2", "QLabel", "page_2"},
        {"label_3", "QLabel", "page_3"},
        {"label_4", "QLabel", "page_4"},
        {"horizontalLayout_3", "QHBoxLayout", "verticalLayout"},
        {"dontShowCheckBox", "QCheckBox", "contentFrame"},
        {"horizontalLayout_4", "QHBoxLayout", "verticalLayout"},
        {"horizontalLayout_5", "QHBoxLayout", "horizontalLayout_4"},
        {"closeButton", "QToolButton", "contentFrame"},
        {"skipButton", "QToolButton", "contentFrame"},
    };
    WalkthroughHint bubble;
    for (const auto& expected : objects) {
        SCOPED_TRACE(expected.name);
        // A missing object ends the whole test, because the lines below dereference the pointer.
        const QObject* object = FormObject(bubble, expected.name);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->metaObject()->className(), expected.className);
        if (expected.parent) {
            ASSERT_NE(object->parent(), nullptr);
            EXPECT_EQ(object->parent()->objectName(), expected.parent);
        } else {
            EXPECT_EQ(object->parent(), nullptr);
        }
    }

    // The accessors must return the very widgets that carry these names, not merely widgets of the
    // same class.
    EXPECT_EQ(bubble.contentStackedWidget(), NamedChild<QStackedWidget>(&bubble, "contentStackedWidget"));
    EXPECT_EQ(bubble.bottomPaddingWidget(), NamedChild<QWidget>(&bubble, "bottomPaddingWidget"));
    EXPECT_EQ(bubble.topPaddingWidget(), NamedChild<QWidget>(&bubble, "topPaddingWidget"));
    EXPECT_EQ(bubble.leftPaddingWidget(), NamedChild<QWidget>(&bubble, "leftPaddingWidget"));
    EXPECT_EQ(bubble.rightPaddingWidget(), NamedChild<QWidget>(&bubble, "rightPaddingWidget"));
}

// The bubble's grid: the paddings around the content frame's row and column.
void ExpectTheGrid(WalkthroughHint& bubble)
{
    // A failed ASSERT in this helper leaves the helper only. The calling test runs on with its
    // other checks.
    auto* grid = NamedChild<QGridLayout>(&bubble, "gridLayout");
    ASSERT_NE(grid, nullptr);
    const struct
    {
        QWidget* widget;
        int row;
        int column;
    } cells[] = {{bubble.leftPaddingWidget(), 1, 0},
                 {bubble.rightPaddingWidget(), 0, 1},
                 {bubble.topPaddingWidget(), 1, 2},
                 {bubble.bottomPaddingWidget(), 2, 1},
                 {NamedChild<QFrame>(&bubble, "contentFrame"), 3, 1}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.widget->objectName().toStdString());
        // The row and column start at -1, which no entry of the table expects, so a position that
        // was not filled in cannot pass for a real one.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(cell.widget), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, cell.row);
        EXPECT_EQ(column, cell.column);
        // The content frame is the last entry, cells[4], and the only one that is not held to a
        // maximum size of zero.
        if (cell.widget != cells[4].widget) {
            EXPECT_EQ(cell.widget->maximumSize(), QSize(0, 0));
        }
    }
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(grid->rowStretch(i), i == 1 ? 1 : 0) << "row " << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid->columnStretch(i), i == 1 ? 1 : 0) << "column " << i;
}

TEST(HintBubbleFormTest, LayoutsAndSizes)
{
    WalkthroughHint bubble;
    EXPECT_EQ(bubble.size(), QSize(203, 124));
    EXPECT_TRUE(bubble.styleSheet().isEmpty());

    ExpectTheGrid(bubble);

    // Spacing -1: not set by the form.
    const struct
    {
        const char* name;
        int spacing;
        QMargins margins;
    } layouts[] = {
        {"gridLayout", 0, {0, 0, 0, 0}},         {"verticalLayout", 0, {0, 0, 0, 0}},
        {"horizontalLayout_2", 0, {0, 5, 0, 5}}, {"horizontalLayout", 0, {9, 0, 9, 0}},
        {"gridLayout_2", 0, {0, 0, 0, 0}},       {"gridLayout_3", 0, {0, 0, 0, 0}},
        {"gridLayout_4", 0, {0, 0, 0, 0}},       {"gridLayout_5", 0, {0, 0, 0, 0}},
        {"horizontalLayout_3", -1, {9, 5, 9, 5}}, {"horizontalLayout_4", 0, {9, 0, 9, 9}},
        {"horizontalLayout_5", 0, {0, 0, 0, 0}},
    };
    for (const auto& expected : layouts) {
        SCOPED_TRACE(expected.name);
        const QLayout* layout = NamedChild<QLayout>(&bubble, expected.name);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->contentsMargins(), expected.margins);
        // A spacing of -1 in the table skips the comparison, since the value then comes from the
        // style and may differ between platforms.
        if (expected.spacing >= 0) {
            EXPECT_EQ(layout->spacing(), expected.spacing);
        }
    }
    EXPECT_EQ(NamedChild<QLayout>(&bubble, "horizontalLayout_4")->sizeConstraint(), QLayout::SetFixedSize);

    // The content frame's rows, top down.
    const QLayout* rows = NamedChild<QLayout>(&bubble, "verticalLayout");
    // The count is asserted first because the loop dereferences itemAt(0) to itemAt(3). Each of
    // these items has to be a layout: layout() gives null for an item that holds a widget.
    ASSERT_EQ(rows->count(), 4);
    const char* rowNames[] = {"horizontalLayout_2", "horizontalLayout", "horizontalLayout_3", "horizontalLayout_4"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows->itemAt(i)->layout()->objectName(), rowNames[i]) << "row " << i;

    auto* cross = NamedChild<QToolButton>(&bubble, "crossButton");
    // Equal minimum and maximum sizes fix the button at 17 by 17, whatever its layout offers.
    EXPECT_EQ(cross->minimumSize(), QSize(17, 17));
    EXPECT_EQ(cross->maximumSize(), QSize(17, 17));
    for (const char* name : {"closeButton", "skipButton"}) {
        SCOPED_TRACE(name);
        auto* button = NamedChild<QToolButton>(&bubble, name);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_EQ(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        EXPECT_EQ(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    auto* box = NamedChild<QCheckBox>(&bubble, "dontShowCheckBox");
    EXPECT_EQ(box->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_FALSE(box->isChecked());
}

TEST(HintBubbleFormTest, PagesCarryTheHints)
{
    // The entries stand in the order of the stacked widget's indexes, so pages[i] is compared with
    // widget(i). Other tests rely on that order: index 1 is the preset hint.
    const struct
    {
        const char* page;
        const char* label;
        bool wordWrap;
        const char* name;
        QStringList conditions;
        const char* target;
        const char* alignment;
    } pages[] = {
        {"page", "label", true, "addMediaHint", {"addMediaHint/ready", "model/noGoodMedia"}, "addMediaWidget",
         "bottom"},
        {"page_2", "label_2", true, "changePresetHint", {"changePresetHint/ready", "model/hasGoodMedia"},
         "changePresetWidget", "right"},
        {"page_3", "label_3", true, "locatePresetsHint",
         {"changePresetHint/finished", "locatePresetsHint/ready", "locatePresetsWidget/active"},
         "locatePresetsWidget", "right"},
        {"page_4", "label_4", false, "startConversionHint",
         {"model/hasGoodMedia", "startConversionHint/ready", "changePresetHint/finished",
          "locatePresetsWidget/inactive"},
         "startConversionWidget", "left"},
    };
    WalkthroughHint bubble;
    const QStackedWidget* stack = bubble.contentStackedWidget();
    ASSERT_EQ(stack->count(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& expected = pages[i];
        SCOPED_TRACE(expected.page);
        const QWidget* page = stack->widget(i);
        EXPECT_EQ(page->objectName(), expected.page);
        const QVariant conditions = page->property("walkthroughConditionList");
        // The stored type is checked before the value, because toStringList() would also turn a
        // plain string into a list of one entry.
        EXPECT_EQ(conditions.typeId(), QMetaType::QStringList);
        EXPECT_EQ(conditions.toStringList(), expected.conditions);
        // These three properties are plain strings and share one check. The name is what
        // HintBubble is asked for later, and the alignment is the side that the placement tests
        // expect.
        for (const auto& [property, value] : {std::pair{"walkthroughName", expected.name},
                                              std::pair{"walkthroughWidget", expected.target},
                                              std::pair{"walkthroughAlignment", expected.alignment}}) {
            EXPECT_EQ(page->property(property).typeId(), QMetaType::QString) << property;
            EXPECT_EQ(page->property(property).toString(), value) << property;
        }

        const auto* label = NamedChild<QLabel>(page, expected.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->wordWrap(), expected.wordWrap);
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        const auto* grid = qobject_cast<QGridLayout*>(page->layout());
        ASSERT_NE(grid, nullptr);
        // The label has to be the item at the first cell of the page's own grid, not just a
        // descendant of the page.
        EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), label);
    }
    // A fresh form opens on index 3, the last of its four pages. The clone test expects the same
    // index from a new form.
    EXPECT_EQ(stack->currentIndex(), 3) << "the last page is current";
}

// Marks every text of the form's context, so that a test sees which texts were set again.
class PrefixingTranslator : public QTranslator
{
public:
    // With an empty text this gives the prefix alone, which a later test uses to recognise a
    // marked label.
    static QString Marked(const QString& text) { return QStringLiteral("\u00bb ") + text; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // keep their usual wording.
        if (qstrcmp(context, "WalkthroughHint") != 0)
            return QString();
        return Marked(QString::fromUtf8(sourceText));
    }

    // QTranslator counts as empty while no catalogue is loaded, and installTranslator() then
    // returns false and announces no language change. The override makes this translator, which
    // works without a catalogue, count as a filled one.
    bool isEmpty() const override { return false; }
};

TEST(HintBubbleFormTest, ALanguageChangeSetsEveryTextAgain)
{
    const struct
    {
        const char* object;
        const char* text;
    } texts[] = {
        {"label", "Click \"Add Video\", \"Add Audio\" or \"Add DVD\" and select media file or DVD you want to convert"},
        {"label_2", "Click to select output format and preset"},
        {"label_3", "Select one of the last used presets or switch to more presets for formats or devices"},
        {"label_4", "Click to start conversion"},
        {"dontShowCheckBox", "Don't show anymore"},
        {"closeButton", "Close"},
        {"skipButton", "Skip"},
    };
    WalkthroughHint bubble;
    // Takes the function that turns a source text into the text expected on screen: the identity
    // without a translator, Marked with one. The same table thus serves all three rounds.
    const auto expectTexts = [&](const std::function<QString(const QString&)>& shown) {
        for (const auto& expected : texts) {
            SCOPED_TRACE(expected.object);
            // Labels, check boxes and tool buttons each have a "text" property, so one lookup as
            // QWidget covers them without a cast per class.
            EXPECT_EQ(NamedChild<QWidget>(&bubble, expected.object)->property("text").toString(),
                      shown(QString::fromUtf8(expected.text)));
        }
        EXPECT_TRUE(bubble.windowTitle().isEmpty());
        EXPECT_TRUE(NamedChild<QToolButton>(&bubble, "crossButton")->text().isEmpty());
    };
    expectTexts([](const QString& text) { return text; });

    PrefixingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Qt passes the change on to top-level widgets as posted events. Without this call the bubble
    // would still show its old texts at the next check. The null receiver means every object,
    // limited to this one event type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    expectTexts(&PrefixingTranslator::Marked);

    // The way back matters too: after the removal the texts must be the source texts again, with
    // no mark left over.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    expectTexts([](const QString& text) { return text; });
}

// -------------------------------------------------------------------------------------------------------------
// A single bubble.

TEST(HintBubbleStartTest, StartShowsTheBoxUnchecked)
{
    HintBubbleTargets targets;
    targets.window.show();
    WalkthroughHint bubble;
    auto* box = NamedChild<QCheckBox>(&bubble, "dontShowCheckBox");
    // The box is checked before the start, so that the unchecked box seen below can only come from
    // start().
    box->click();
    ASSERT_TRUE(box->isChecked());

    bubble.start({targets.addVideo});
    EXPECT_FALSE(box->isChecked());
    // The spies are attached after start(), so they count just what finish() reports.
    QSignalSpy foreverReports(&bubble, &Ordane::Gui::WalkthroughHint::hintsDisabledForever);
    QSignalSpy sessionReports(&bubble, &Ordane::Gui::WalkthroughHint::hintsDisabledForSession);
    // finish() is called directly here, without a button. With the box cleared it must report
    // neither kind of disabling, so a tick made before the start has no late effect.
    bubble.finish();
    EXPECT_EQ(foreverReports.count() + sessionReports.count(), 0) << "the choice went with the box";
}

TEST(HintBubbleCloneTest, ACloneIsANewBubbleWithItsOwnForm)
{
    HintBubbleTargets targets;
    targets.window.show();
    WalkthroughHint bubble;
    // start() keeps the page that is current at that moment, so the preset page is selected before
    // the preset widget is passed as the target.
    bubble.contentStackedWidget()->setCurrentIndex(1);
    // Started, the bubble keeps one page; its clone has the whole form.
    bubble.start({targets.preset});
    ASSERT_EQ(bubble.contentStackedWidget()->count(), 1);

    // The clone has no parent to delete it, so the test owns it through the unique_ptr.
    const std::unique_ptr<Ordane::Gui::WalkthroughHint> clone(bubble.clone());
    // clone() returns the base type from Ordane::Gui. The cast proves that the object behind it is
    // the form class, not a plain base bubble.
    ASSERT_NE(qobject_cast<WalkthroughHint*>(clone.get()), nullptr);
    EXPECT_EQ(clone->parent(), nullptr);
    QStackedWidget* pages = clone->contentStackedWidget();
    ASSERT_NE(pages, nullptr);
    EXPECT_NE(pages, bubble.contentStackedWidget());
    EXPECT_TRUE(clone->isAncestorOf(pages));
    // Four pages with index 3 current are the state of a fresh form. The source bubble is down to
    // one page by now, so the clone cannot have taken its pages from there.
    EXPECT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->currentIndex(), 3);
    for (QWidget* padding : {clone->bottomPaddingWidget(), clone->topPaddingWidget(), clone->leftPaddingWidget(),
                             clone->rightPaddingWidget()})
        EXPECT_TRUE(clone->isAncestorOf(padding));
}

// -------------------------------------------------------------------------------------------------------------
// The bubbles under a real controller, over their own targets.

class HintBubbleControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = std::make_unique<WalkthroughController>();
        // One form with four pages goes in. Afterwards the loop below must find a bubble under the
        // hint name of each page.
        controller->addHints(new WalkthroughHint);
        FlushDeferredDeletes();
        // The tests read and change states of the controller, which needs it to be running, so the
        // wait belongs to the setup. If it fails, GoogleTest skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(WaitFor([&] { return controller->isRunning(); }));
        for (const char* hint : {"addMediaHint", "changePresetHint", "locatePresetsHint", "startConversionHint"})
            ASSERT_NE(HintBubble(hint), nullptr) << hint;
    }

    void TearDown() override
    {
        // The controller goes while the target window still exists, and deletions it leaves for
        // later are carried out before the next test starts.
        controller.reset();
        FlushDeferredDeletes();
    }

    bool Active(const QString& path)
    {
        // A state counts as active while it is part of the controller's current configuration.
        // This is a single look without waiting; WaitUntilActive repeats it while events run.
        return controller->configuration().contains(controller->findOrCreateState(path));
    }

    bool WaitUntilActive(const QString& path)
    {
        return WaitFor([&] { return Active(path); });
    }

    // Where the landed placement puts a bubble of its size beside the frame of its targets.
    QRect ExpectedPlacement(const WalkthroughHint& bubble, const QString& alignment) const
    {
        // The frame and the bubble's size are read anew on every call, because both can still
        // change while a test waits for the bubble to settle.
        const QRect frame = targets.Frame()->geometry();
        return PlaceWalkthroughBubble(frame.topLeft(), frame.bottomRight(), bubble.size(), alignment,
                                      targets.window.size(), QRect());
    }

    // The bubble is shown and placed, and no re-layout pass is due.
    bool Settled(const WalkthroughHint& bubble, const QString& alignment) const
    {
        // Frame() is tested before ExpectedPlacement(), which dereferences it. The order also
        // keeps the placement from being computed while a re-layout pass is still due.
        return bubble.isVisible() && targets.Frame() && PendingRelayoutPasses() == 0
               && bubble.geometry() == ExpectedPlacement(bubble, alignment);
    }

    HintBubbleTargets targets;
    std::unique_ptr<WalkthroughController> controller;
};

// What a closing click ends beyond its own hint: nothing more, the other hints with a report for
// the session, or the other hints with a report that the controller passes on as its own.
enum class Outcome
{
    None,
    Session,
    Forever
};

struct ClosingCase
{
    const char* title;
    const char* button;
    // Only the parity counts, since the box starts unchecked: one click leaves it checked, two
    // leave it unchecked again.
    int boxClicks;
    Outcome outcome;
};

// Lets GoogleTest name the failing row by its title instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClosingCase& c)
{
    return out << c.title;
}

class HintBubbleClosingTest : public HintBubbleControllerTest, public ::testing::WithParamInterface<ClosingCase>
{
};

TEST_P(HintBubbleClosingTest, TheControlAndTheBoxDecideWhatEnds)
{
    const ClosingCase& c = GetParam();
    targets.window.show();
    WalkthroughHint* bubble = HintBubble("addMediaHint");
    ASSERT_TRUE(WaitFor([&] { return bubble->isVisible(); }));
    auto* box = NamedChild<QCheckBox>(bubble, "dontShowCheckBox");
    EXPECT_FALSE(box->isChecked());
    for (int i = 0; i < c.boxClicks; ++i)
        box->click();

    // The spies have to be in place before the click, since a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy sessionReports(bubble, &Ordane::Gui::WalkthroughHint::hintsDisabledForSession);
    QSignalSpy foreverReports(bubble, &Ordane::Gui::WalkthroughHint::hintsDisabledForever);
    QSignalSpy rememberedOff(controller.get(), &WalkthroughController::hintsDisabledForever);
    NamedChild<QToolButton>(bubble, c.button)->click();
    // The bubble must be hidden as soon as click() returns. The state changes further down may
    // take events, so those are waited for.
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(sessionReports.count(), c.outcome == Outcome::Session ? 1 : 0);
    EXPECT_EQ(foreverReports.count(), c.outcome == Outcome::Forever ? 1 : 0);
    EXPECT_EQ(rememberedOff.count(), c.outcome == Outcome::Forever ? 1 : 0);

    ASSERT_TRUE(WaitUntilActive("addMediaHint/finished"));
    for (const char* other : {"changePresetHint", "locatePresetsHint", "startConversionHint"}) {
        SCOPED_TRACE(other);
        // If nothing more was to end, the other hints must still be ready once this one has
        // finished. Otherwise each of them has to reach its disabled state, which may take further
        // events.
        if (c.outcome == Outcome::None) {
            EXPECT_TRUE(Active(QString(other) + "/ready"));
        } else {
            EXPECT_TRUE(WaitUntilActive(QString(other) + "/disabled"));
        }
    }
    EXPECT_EQ(controller->isEnabled(), c.outcome == Outcome::None);
}

// Cross and Skip behave alike in every row; Close differs only while the box is unchecked. In
// "close, box checked", one click checks the box, so the Forever report is expected once and the
// Session report not at all.
const ClosingCase kClosingCases[] = {
    {"cross", "crossButton", 0, Outcome::None},
    {"cross, box checked", "crossButton", 1, Outcome::Forever},
    {"cross, box checked and unchecked", "crossButton", 2, Outcome::None},
    {"skip", "skipButton", 0, Outcome::None},
    {"skip, box checked", "skipButton", 1, Outcome::Forever},
    {"skip, box checked and unchecked", "skipButton", 2, Outcome::None},
    {"close", "closeButton", 0, Outcome::Session},
    {"close, box checked", "closeButton", 1, Outcome::Forever},
    {"close, box checked and unchecked", "closeButton", 2, Outcome::Session},
};

INSTANTIATE_TEST_SUITE_P(Table, HintBubbleClosingTest, ::testing::ValuesIn(kClosingCases));

struct PlacementCase
{
    const char* hint;
    QStringList states;
    // Decides between the locatePresetsWidget/active and locatePresetsWidget/inactive conditions
    // of the pages, so it selects the hint that is due just as the states do.
    bool lastUsedShown;
    const char* alignment;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    return out << c.hint;
}

class HintBubblePlacementTest : public HintBubbleControllerTest,
                                public ::testing::WithParamInterface<PlacementCase>
{
protected:
    QList<QWidget*> TargetsOf(const QString& hint)
    {
        // The media hint points at three buttons together, so its frame has to enclose all of
        // them. The final return serves startConversionHint, the one name left in the table.
        if (hint == "addMediaHint")
            return {targets.addVideo, targets.addAudio, targets.addDVD};
        if (hint == "changePresetHint")
            return {targets.preset};
        if (hint == "locatePresetsHint")
            return {targets.lastUsed};
        return {targets.start};
    }
};

TEST_P(HintBubblePlacementTest, TheDueHintSitsOnItsSideOfItsTargets)
{
    const PlacementCase& c = GetParam();
    // The states are entered in the order of the table and before the window is shown, so the
    // conditions already hold when the targets appear.
    for (const QString& state : c.states)
        controller->gotoState(state);
    targets.lastUsed->setVisible(c.lastUsedShown);
    targets.window.show();

    WalkthroughHint* bubble = HintBubble(c.hint);
    ASSERT_TRUE(WaitFor([&] { return Settled(*bubble, c.alignment); }));
    // Exactly one hint may be on screen at a time, so the three others must be hidden once the due
    // one has settled.
    for (const char* other : {"addMediaHint", "changePresetHint", "locatePresetsHint", "startConversionHint"}) {
        if (c.hint != QLatin1String(other)) {
            EXPECT_FALSE(HintBubble(other)->isVisible()) << other;
        }
    }

    const QRect frame = targets.Frame()->geometry();
    for (QWidget* target : TargetsOf(c.hint))
        EXPECT_TRUE(frame.contains(target->geometry())) << target->metaObject()->className();
    const QRect placed = bubble->geometry();
    const QString side = c.alignment;
    // QRect::bottom() and right() name the last pixel inside the rectangle. With a frame bottom of
    // 99 the bubble starts at 104, which leaves the four rows 100 to 103 free. The other two sides
    // keep the same gap.
    if (side == "bottom") {
        EXPECT_EQ(placed.top(), frame.bottom() + 5);
    } else if (side == "right") {
        EXPECT_EQ(placed.left(), frame.right() + 5);
    } else {
        EXPECT_EQ(placed.right() + 5, frame.left());
    }
}

// The last two rows enter the same states and differ only in whether the last-used widget is
// shown: shown, it makes the preset list hint due, and hidden, the conversion hint.
const PlacementCase kPlacementCases[] = {
    {"addMediaHint", {"model/noGoodMedia"}, true, "bottom"},
    {"changePresetHint", {"model/hasGoodMedia"}, true, "right"},
    {"locatePresetsHint", {"model/hasGoodMedia", "changePresetHint/finished"}, true, "right"},
    {"startConversionHint", {"model/hasGoodMedia", "changePresetHint/finished"}, false, "left"},
};

INSTANTIATE_TEST_SUITE_P(Table, HintBubblePlacementTest, ::testing::ValuesIn(kPlacementCases));

// -------------------------------------------------------------------------------------------------------------
// Re-layout after a language or style change.

TEST_F(HintBubbleControllerTest, ALanguageChangeRePlacesTheShownBubble)
{
    targets.window.show();
    WalkthroughHint* bubble = HintBubble("addMediaHint");
    ASSERT_TRUE(WaitFor([&] { return Settled(*bubble, "bottom"); }));
    // The settled condition already holds at this point. Only a changed size proves that the
    // longer, marked text was laid out again, so the wait below asks for both.
    const QSize before = bubble->size();

    PrefixingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_TRUE(WaitFor([&] { return bubble->size() != before && Settled(*bubble, "bottom"); }));
    EXPECT_TRUE(NamedChild<QLabel>(bubble, "label")->text().startsWith(PrefixingTranslator::Marked(QString())));
    // The translator is a local of this test, so it is taken out before the fixture tears down the
    // bubbles.
    QCoreApplication::removeTranslator(&translator);
}

// Its size hint steps through three widths, one further than the width it has, so that it never settles.
class OscillatingHint : public WalkthroughHint
{
public:
    QSize sizeHint() const override
    {
        // The widths form a ring: at 300 the hint asks for 340, at 340 for 380, and at 380 for 300
        // again. Any other width leads into the ring at 300, so adjusting to the hint always
        // changes the size once more.
        const int widths[] = {300, 340, 380};
        for (int i = 0; i < 3; ++i) {
            if (width() == widths[i])
                return QSize(widths[(i + 1) % 3], 200);
        }
        return QSize(widths[0], 200);
    }

    int resizes = 0;
    // Called on every resize.
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Counted before the hook and the base class run, so the resize is recorded whatever those
        // two do.
        ++resizes;
        if (resized)
            resized();
        WalkthroughHint::resizeEvent(event);
    }
};

class HintBubbleRelayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        targets.window.show();
        // The preset hint, to the right of the combo box, where every width it takes fits.
        bubble->contentStackedWidget()->setCurrentIndex(1);
        // The bubble is started directly, without a controller, so nothing but the test's own
        // events asks for a re-layout.
        bubble->start({targets.preset});
        ASSERT_TRUE(WaitFor([&] { return bubble->isVisible(); }));
        // Showing the bubble resizes it as well. The counter is cleared so that the tests count
        // only what their language changes cause.
        bubble->resizes = 0;
    }

    static void ChangeLanguage(QWidget* widget)
    {
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack. No translator is installed: the texts stay as they are, and only the re-layout is
        // set off.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
    }

    HintBubbleTargets targets;
    // Destroyed first, while its targets' window still holds it.
    std::unique_ptr<OscillatingHint> bubble = std::make_unique<OscillatingHint>();
};

TEST_F(HintBubbleRelayoutTest, AnUnsettledBubbleStopsAfterFivePassesPerChange)
{
    ChangeLanguage(bubble.get());
    ASSERT_TRUE(WaitFor([] { return PendingRelayoutPasses() == 0; }));
    // Two size adjustments a pass.
    EXPECT_EQ(bubble->resizes, 10);

    // The limit holds for each change, not for the bubble's lifetime: five more passes of two
    // adjustments bring the count from 10 to 20.
    ChangeLanguage(bubble.get());
    ASSERT_TRUE(WaitFor([] { return PendingRelayoutPasses() == 0; }));
    EXPECT_EQ(bubble->resizes, 20);
}

TEST_F(HintBubbleRelayoutTest, ANewChangeTakesOverFromTheLastOne)
{
    // No events run between the two changes, so the second arrives before the first has had a
    // pass. Were both series carried out, the count would be 20 instead of 10.
    ChangeLanguage(bubble.get());
    ChangeLanguage(bubble.get());
    ASSERT_TRUE(WaitFor([] { return PendingRelayoutPasses() == 0; }));
    EXPECT_EQ(bubble->resizes, 10);
}

TEST_F(HintBubbleRelayoutTest, ABubbleDeletedBeforeThePassIsLeftAlone)
{
    ChangeLanguage(bubble.get());
    // Makes sure that a pass really is waiting, as otherwise the deletion below would test
    // nothing.
    ASSERT_GT(PendingRelayoutPasses(), 0);
    bubble.reset();
    // The queued pass still has to come off the count although its bubble is gone, and it must do
    // so without touching the bubble.
    EXPECT_TRUE(WaitFor([] { return PendingRelayoutPasses() == 0; }));
}

TEST_F(HintBubbleRelayoutTest, ABubbleDeletedDuringThePassEndsIt)
{
    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // unique_ptr has been reset.
    QPointer<OscillatingHint> watched = bubble.get();
    // The first size adjustment queues the deletion, which the pass's next round of events carries out.
    bool queued = false;
    // The deletion is queued because this hook runs inside the bubble's own resizeEvent and is
    // itself a member of the bubble. The exchange lets only the first resize queue it.
    bubble->resized = [&] {
        if (!std::exchange(queued, true))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { bubble.reset(); }, Qt::QueuedConnection);
    };
    ChangeLanguage(bubble.get());
    ASSERT_TRUE(WaitFor([] { return PendingRelayoutPasses() == 0; }));
    // Shows that the deletion took place, so the count did not reach zero merely because the
    // passes ran out.
    EXPECT_TRUE(watched.isNull());
}

} // namespace
