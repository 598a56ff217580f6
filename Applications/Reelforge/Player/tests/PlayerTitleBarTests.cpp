/*
 * Checks the player's title bar inside a real dock and main window on screen, because elision
 * depends on laid-out widths and the buttons act on the dock. The fixture builds the window once
 * for each test, and the tests reach the label and the buttons by object name. Layout and language
 * changes arrive as events, so the tests deliver pending events before they read a text or a
 * width.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::ExtendedLabel;
using Ordane::Testing::NamedChild;

namespace {

const QString kLongTitle =
    QStringLiteral("A very long name of the previewed item, far longer than the player's title bar, 2026.mkv");

// A main window with the player's dock and its title bar, on screen.
class PlayerTitleBarTest : public ::testing::Test {
protected:
    PlayerTitleBarTest() : dock(new QDockWidget(&window)), bar(new PlayerTitleBar(dock))
    {
        dock->setTitleBarWidget(bar);
        dock->setWidget(new QWidget(dock));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.setCentralWidget(new QWidget(&window));
        window.resize(600, 400);
        window.show();
        // Until the window is exposed the widths are not final. This is an EXPECT because the
        // fatal ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    }

    ExtendedLabel* Title() const { return NamedChild<ExtendedLabel>(bar, "title"); }
    QToolButton* Button(const char* name) const { return NamedChild<QToolButton>(bar, name); }

    // Members are built in this order: the dock needs the window and the bar needs the dock. The
    // two pointers are not deleted here, as Qt's parent and child ownership frees them with the
    // window.
    QMainWindow window;
    QDockWidget* dock;
    PlayerTitleBar* bar;
};

TEST_F(PlayerTitleBarTest, ALongTitleIsElidedWithTheWholeTitleAsTooltip)
{
    bar->SetTitle(kLongTitle);
    dock->setFixedWidth(240);
    // Lets the layout apply the new width and the label elide its text before either is measured.
    QCoreApplication::processEvents();
    // A precondition: if the whole title fitted into the label, the elision checks below would
    // prove nothing.
    ASSERT_LT(Title()->width(), Title()->fontMetrics().horizontalAdvance(kLongTitle));
    EXPECT_EQ(Title()->GetOriginalText(), kLongTitle);
    // U+2026 is the single ellipsis character, unrelated to the digits 2026 in the title itself.
    EXPECT_TRUE(Title()->text().contains(QChar(0x2026))) << Title()->text().toStdString();
    EXPECT_LE(Title()->fontMetrics().horizontalAdvance(Title()->text()), Title()->width());
    EXPECT_TRUE(Title()->toolTip().contains(kLongTitle));

    // A short one is shown whole.
    bar->SetTitle(QStringLiteral("clip.mp4"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Title()->text().contains(QStringLiteral("clip.mp4")));
    EXPECT_FALSE(Title()->text().contains(QChar(0x2026)));
    EXPECT_TRUE(Title()->toolTip().isEmpty());
}

// Prefixes the title bar's texts, as a catalogue of another language would.
class PrefixingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "not translated here", so Qt falls back to the source text for every
        // other context.
        if (QLatin1String(context) != QLatin1String("PlayerTitleBar"))
            return QString();
        return QStringLiteral("[tr] ") + QString::fromUtf8(sourceText);
    }
    // A QTranslator without a loaded catalogue counts as empty, and installTranslator() returns
    // false for an empty one.
    bool isEmpty() const override { return false; }
};

TEST_F(PlayerTitleBarTest, ALanguageChangeKeepsTheTitleAndRetranslatesTheTooltips)
{
    EXPECT_EQ(Button("unpinButton")->toolTip(), QStringLiteral("Unpin player"));
    EXPECT_EQ(Button("closeButton")->toolTip(), QStringLiteral("Close player"));
    bar->SetTitle(kLongTitle);

    PrefixingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString unpin = Button("unpinButton")->toolTip();
    const QString close = Button("closeButton")->toolTip();
    const QString title = Title()->GetOriginalText();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    EXPECT_EQ(unpin, QStringLiteral("[tr] Unpin player"));
    EXPECT_EQ(close, QStringLiteral("[tr] Close player"));
    EXPECT_EQ(title, kLongTitle);
    EXPECT_EQ(Title()->GetOriginalText(), kLongTitle);
    EXPECT_EQ(Button("unpinButton")->toolTip(), QStringLiteral("Unpin player"));
}

TEST_F(PlayerTitleBarTest, UnpinFloatsTheDockAndCloseHidesIt)
{
    ASSERT_FALSE(dock->isFloating());
    Button("unpinButton")->click();
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());

    // Docks the player again, so that the close button is tried on a docked player. It must hide
    // the dock without floating it, which the last check tells apart from unpinning.
    dock->setFloating(false);
    Button("closeButton")->click();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(dock->isFloating());
}

} // namespace
