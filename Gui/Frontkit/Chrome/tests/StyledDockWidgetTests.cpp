/*
 * Tests a dock widget that shows its own title bar while docked and the system's while floating,
 * and then that title bar alone. The fixture docks the panel in a shown main window and drives it
 * as a user would, through the title bar's buttons found by object name. ExpectDocked gathers what
 * must hold whenever the panel is docked, and is used both at the start and after each return. Two
 * tests install a translator and remove it before checking the texts they read.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include "Gui/Frontkit/Chrome/StyledDockWidget.h"
#include "Gui/Frontkit/Chrome/StyledDockWidgetTitlebar.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::StyledDockWidget;
using Ordane::Gui::StyledDockWidgetTitlebar;
using Ordane::Testing::NamedChild;

namespace {

class StyledDockWidgetTest : public ::testing::Test {
protected:
    StyledDockWidgetTest()
    {
        m_window.setCentralWidget(new QWidget);
        m_window.addDockWidget(Qt::RightDockWidgetArea, m_dock);
        m_window.show();
    }

    QPushButton* TitlebarButton(const char* name) const { return NamedChild<QPushButton>(m_dock, name); }

    QWidget* Titlebar() const { return m_dock->findChild<StyledDockWidgetTitlebar*>(); }

    void ExpectDocked() const
    {
        EXPECT_FALSE(m_dock->isFloating());
        // A failed ASSERT leaves just this helper, not the calling test; it keeps the lines below
        // from using a null title bar.
        ASSERT_NE(nullptr, Titlebar());
        EXPECT_EQ(Titlebar(), m_dock->titleBarWidget());
        EXPECT_TRUE(Titlebar()->isVisible());
        EXPECT_TRUE(m_dock->styleSheet().isEmpty());
    }

    QMainWindow m_window;
    // Initialized after m_window, whose address it takes. The window is its Qt parent and deletes
    // it.
    StyledDockWidget* m_dock = new StyledDockWidget(&m_window);
};

} // namespace

TEST_F(StyledDockWidgetTest, DockedItShowsItsOwnTitlebar)
{
    ExpectDocked();
    EXPECT_EQ(25, m_dock->CaptionHeight());
    EXPECT_TRUE(m_dock->acceptDrops());
    EXPECT_EQ(QStringLiteral("Unpin playlist"), TitlebarButton("Restore")->toolTip());
}

TEST_F(StyledDockWidgetTest, UnpinningFloatsWithTheSystemTitleBarAndThePinDocksAgain)
{
    // The second round shows that the title bar taken away by floating comes back in working
    // order, its button still connected.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TitlebarButton("Restore")->click();
        EXPECT_TRUE(m_dock->isFloating());
        EXPECT_EQ(nullptr, m_dock->titleBarWidget());
        EXPECT_EQ(QStringLiteral("QWidget#dockWidgetContents{border: 0px solid #646363;}"), m_dock->styleSheet());

        m_dock->UserAction();
        ExpectDocked();
    }
}

TEST_F(StyledDockWidgetTest, PinningBackGivesTheTooltipInTheCurrentLanguage)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(FRONTKIT_LOCALES_DIR "/de_DE/Frontkit_de_DE.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Nothing here delivers posted events explicitly, so the German tooltip is expected from
    // docking again and not from a language change event.
    m_dock->Detach();
    m_dock->UserAction();
    const QString tooltip = TitlebarButton("Restore")->toolTip();
    QCoreApplication::removeTranslator(&translator);
    // The two escapes are the UTF-8 bytes of one letter; the second ends before the "s", which is
    // no hexadecimal digit.
    EXPECT_EQ(QString::fromUtf8("Wiedergabeliste l\xc3\xb6sen"), tooltip);
}

TEST_F(StyledDockWidgetTest, TheCloseButtonClosesThePanelAndReportsItHidden)
{
    QSignalSpy visibility(m_dock, &StyledDockWidget::WindowVisibility);
    TitlebarButton("Close")->click();
    ASSERT_EQ(1, visibility.count());
    // The signal's first argument is the new visibility, false once closed.
    EXPECT_FALSE(visibility.first().first().toBool());
    EXPECT_FALSE(m_dock->isVisible());
}

TEST(StyledDockWidgetTitlebarTest, ForwardsItsButtonsAndRetranslates)
{
    StyledDockWidgetTitlebar titlebar;
    QSignalSpy detach(&titlebar, &StyledDockWidgetTitlebar::Detach);
    QSignalSpy close(&titlebar, &StyledDockWidgetTitlebar::Close);
    auto* restore = titlebar.findChild<QPushButton*>(QStringLiteral("Restore"));
    ASSERT_NE(nullptr, restore);
    restore->click();
    EXPECT_EQ(1, detach.count());
    EXPECT_EQ(0, close.count());
    titlebar.findChild<QPushButton*>(QStringLiteral("Close"))->click();
    EXPECT_EQ(1, close.count());

    auto* line = titlebar.findChild<QWidget*>(QStringLiteral("line"));
    ASSERT_NE(nullptr, line);
    // The title bar is never shown here, so isVisible would be false for any child; isHidden asks
    // for the line's own state.
    EXPECT_TRUE(line->isHidden());

    // A tooltip set by hand lasts only until the language changes: the check at the end expects
    // the translated default in its place.
    titlebar.SetRestoreButtonTooltip(QStringLiteral("Elsewhere"));
    EXPECT_EQ(QStringLiteral("Elsewhere"), restore->toolTip());
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(FRONTKIT_LOCALES_DIR "/ru_RU/Frontkit_ru_RU.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Installing a translator posts the language change to the top-level widgets, so it has to be
    // delivered before the texts are read.
    QCoreApplication::sendPostedEvents();
    const QString title = titlebar.findChild<QLabel*>(QStringLiteral("Title"))->text();
    const QString tooltip = restore->toolTip();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QString::fromUtf8("Список воспроизведения"), title);
    EXPECT_EQ(QString::fromUtf8("Открепить список воспроизведения"), tooltip);
}
