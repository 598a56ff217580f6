/*
 * Exercises an image label with a star button in its top right corner: when the star shows, where
 * it sits, how it takes presses and context menus, and its translated tooltip. The tests send
 * events straight to the star but watch the label's signals, since the label is what reports a
 * click on it. The star counts as visible only while the label is shown as well, so the tests turn
 * it on and show the widget in separate steps.
 */
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"

using Ordane::Gui::PreviewImageLabel;

namespace {

// Gives null when the label has no tool button, and the first one found if it had several.
QToolButton* StarOf(PreviewImageLabel& label)
{
    return label.findChild<QToolButton*>();
}

TEST(PreviewImageLabelTests, StarIsHiddenUntilShownOnAVisibleLabel)
{
    QWidget window;
    auto* label = new PreviewImageLabel(&window);
    QToolButton* star = StarOf(*label);
    ASSERT_NE(nullptr, star);
    // The style sheet of the placement test selects the star by this property.
    EXPECT_EQ("star", star->property("styleTag").toString());
    EXPECT_EQ("Applied effects", star->toolTip());

    EXPECT_FALSE(label->property("starIsVisible").toBool());
    label->setProperty("starIsVisible", true);
    EXPECT_FALSE(label->starIsVisible()) << "the label itself is not shown yet";
    // Only the window is shown here; the star setting made while the label was hidden has to take
    // effect without being repeated.
    window.show();
    EXPECT_TRUE(label->starIsVisible());
    label->setStarIsVisible(false);
    EXPECT_FALSE(label->property("starIsVisible").toBool());
}

struct PlacementCase
{
    const char* name;
    const char* styleSheet;
    // Invalid: the star's own size hint.
    QSize starSize;
};

const PlacementCase kPlacementCases[] = {
    {"no style sheet", "", QSize()},
    {"size from the style sheet",
     "QToolButton[styleTag=\"star\"] { border: none; min-width: 20px; max-width: 20px; min-height: 18px; "
     "max-height: 18px; }",
     QSize(20, 18)},
};

TEST(PreviewImageLabelTests, StarSitsInTheTopRightCornerAfterEachResize)
{
    for (const PlacementCase& placement : kPlacementCases) {
        SCOPED_TRACE(placement.name);
        QWidget window;
        window.setStyleSheet(placement.styleSheet);
        window.resize(300, 200);
        auto* label = new PreviewImageLabel(&window);
        QToolButton* star = StarOf(*label);
        // As in a list row: laid out while the star is hidden, the star shown later.
        label->resize(85, 64);
        window.show();
        label->setStarIsVisible(true);
        const QSize starSize = placement.starSize.isValid() ? placement.starSize : star->sizeHint();
        // The star's right edge is the label's: a star 20 pixels wide starts at 85 - 20 = 65, and
        // at 120 - 20 = 100 after the resize below.
        EXPECT_EQ(QRect(QPoint(85 - starSize.width(), 0), starSize), star->geometry());

        label->resize(120, 90);
        EXPECT_EQ(QRect(QPoint(120 - starSize.width(), 0), starSize), star->geometry());
    }
}

struct ClickCase
{
    const char* name;
    Qt::MouseButton button;
    bool releaseOutside;
};

const ClickCase kClickCases[] = {
    {"left button", Qt::LeftButton, false},
    {"left button released outside the star", Qt::LeftButton, true},
    {"right button", Qt::RightButton, false},
};

TEST(PreviewImageLabelTests, StarIsDownWhilePressedAndClickedOnRelease)
{
    for (const ClickCase& click : kClickCases) {
        SCOPED_TRACE(click.name);
        PreviewImageLabel label(nullptr);
        label.resize(85, 64);
        label.show();
        label.setStarIsVisible(true);
        QToolButton* star = StarOf(label);
        QSignalSpy clicked(&label, &PreviewImageLabel::starClicked);
        // A QToolButton emits its own clicked() only for a left release inside it, so two of the
        // three cases could not be reported through it. The star's own signal has to stay silent
        // in all three, and starClicked comes once each time.
        QSignalSpy ownClicked(star, &QToolButton::clicked);

        QTest::mousePress(star, click.button, {}, star->rect().center());
        EXPECT_TRUE(star->isDown());
        EXPECT_EQ(0, clicked.count());
        QTest::mouseRelease(star, click.button, {},
                            click.releaseOutside ? QPoint(-40, star->height() + 40) : star->rect().center());

        EXPECT_FALSE(star->isDown());
        EXPECT_EQ(1, clicked.count());
        EXPECT_EQ(0, ownClicked.count());
    }
}

TEST(PreviewImageLabelTests, ContextMenuOnTheStarGoesNowhere)
{
    PreviewImageLabel label(nullptr);
    label.resize(85, 64);
    // With this policy QWidget turns a context menu event that reaches the label into the signal
    // watched below.
    label.setContextMenuPolicy(Qt::CustomContextMenu);
    label.show();
    label.setStarIsVisible(true);
    QSignalSpy menuRequested(&label, &PreviewImageLabel::customContextMenuRequested);

    QToolButton* star = StarOf(label);
    // An ignored context menu event climbs to the parent widget, so the star has to accept it to
    // keep the label from asking for its menu.
    QContextMenuEvent onStar(QContextMenuEvent::Mouse, star->rect().center(), star->mapToGlobal(star->rect().center()));
    QCoreApplication::sendEvent(star, &onStar);
    EXPECT_EQ(0, menuRequested.count());

    // The label's own context menu still works.
    QContextMenuEvent onLabel(QContextMenuEvent::Mouse, QPoint(5, 50), label.mapToGlobal(QPoint(5, 50)));
    QCoreApplication::sendEvent(&label, &onLabel);
    EXPECT_EQ(1, menuRequested.count());
}

TEST(PreviewImageLabelTests, StarTooltipFollowsTheLanguage)
{
    PreviewImageLabel label(nullptr);
    QToolButton* star = StarOf(label);
    QTranslator translator;
    ASSERT_TRUE(translator.load(FRONTKIT_LOCALES_DIR "/ru_RU/Frontkit_ru_RU.qm"));

    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // QApplication posts the language change to the top-level widgets, and no event loop runs here
    // to deliver it. A null receiver means the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(QString::fromUtf8("Применённые эффекты"), star->toolTip());

    // Without the translator the tooltip has to return to its source text, so it must be looked up
    // again at each language change.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ("Applied effects", star->toolTip());
}

} // namespace
