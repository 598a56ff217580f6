/*
 * Drives a volume button and its popup in real windows, through user input and through setters.
 * The fixture shows a main window with the button in it and finds the popup's slider and mute
 * toggle by object name. User actions must be reported by signals while setters must stay silent,
 * and both must leave button and controls in step. Further tests cover where the popup opens, what
 * closes it, and which icon goes with a volume and mute state.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QFrame>
#include <QIcon>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Rewindo/VolumeButton.h"
#include "Sdk/Rewindo/tests/RewindoTestSupport.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::VolumeButton;
using namespace Ordane::Testing;

namespace {

// A main window with a panel holding the button, as the player's control bar sits in the window.
class VolumeButtonTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, because popup placement and mouse clicks need a window
    // that is really on the screen.
    VolumeButtonTest()
    {
        window.setGeometry(100, 100, 500, 400);
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch();
        layout->addWidget(button, 0, Qt::AlignRight);
        button->setFixedSize(26, 26);
        button->setMainWindow(&window);
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
    }

    // The lookups go by object name and give null when no such child exists, so renaming a child
    // in the button breaks these tests.
    QFrame* popup() const { return button->findChild<QFrame*>("volumePopup"); }
    QSlider* slider() const { return button->findChild<QSlider*>("volumeSlider"); }
    QToolButton* mute() const { return button->findChild<QToolButton*>("muteToggle"); }

    QWidget window;
    // Declared after window, whose address it takes. The window is its parent and deletes it.
    VolumeButton* button = new VolumeButton(&window);
};

TEST_F(VolumeButtonTest, ThePopupsControlsReportTheUsersChanges)
{
    QSignalSpy volumes(button, &VolumeButton::volumeChanged);
    QSignalSpy mutes(button, &VolumeButton::muteToggled);
    QTest::mouseClick(button, Qt::LeftButton);
    // The popup has to be visible before its controls are used, as a simulated click needs a shown
    // widget.
    ASSERT_TRUE(QTest::qWaitFor([this] { return popup()->isVisible(); }, kQtPatienceMs));
    slider()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QTest::mouseClick(mute(), Qt::LeftButton);
    // Exactly one signal each: moving the slider must not report a mute change, nor the mute click
    // a second volume change.
    ASSERT_EQ(volumes.count(), 1);
    EXPECT_EQ(volumes.at(0).at(0).toInt(), 90);
    EXPECT_EQ(button->volume(), 90);
    ASSERT_EQ(mutes.count(), 1);
    EXPECT_TRUE(mutes.at(0).at(0).toBool());
    EXPECT_TRUE(button->isMuted());
}

TEST_F(VolumeButtonTest, SettersMoveTheControlsSilentlyAndHoldTheVolumeTo0To100)
{
    QSignalSpy volumes(button, &VolumeButton::volumeChanged);
    QSignalSpy mutes(button, &VolumeButton::muteToggled);
    const struct {
        // 150 is held to 100 and -5 to 0. Button and slider are both compared, so a value clamped
        // in only one of them is noticed.
        int set;
        int expected;
    } cases[] = {{40, 40}, {150, 100}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        button->setVolume(c.set);
        EXPECT_EQ(button->volume(), c.expected);
        EXPECT_EQ(slider()->value(), c.expected);
    }
    button->setMuted(true);
    EXPECT_TRUE(mute()->isChecked());
    // The spies were listening through all the setter calls, so a single stray signal shows up
    // here.
    EXPECT_EQ(volumes.count(), 0);
    EXPECT_EQ(mutes.count(), 0);
}

TEST_F(VolumeButtonTest, ThePopupClosesWhenTheMainWindowMovesResizesOrHides)
{
    const struct {
        const char* title;
        // Lambdas without captures convert to plain function pointers, so each case can carry its
        // own change to the window.
        void (*change)(QWidget&);
    } cases[] = {
        {"moved", [](QWidget& w) { w.move(w.pos() + QPoint(30, 20)); }},
        {"resized", [](QWidget& w) { w.resize(w.size() + QSize(40, 10)); }},
        {"hidden", [](QWidget& w) { w.hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from a shown window and a newly opened popup, since the case before has
        // closed it.
        window.show();
        ASSERT_TRUE(WaitForWindowExposed(&window));
        button->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([this] { return popup()->isVisible(); }, kQtPatienceMs));
        // The popup's geometry is in screen coordinates, so the window's area is mapped to them as
        // well. It is measured before the change, while the popup is still open.
        const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_TRUE(area.contains(popup()->geometry())) << c.title;
        c.change(window);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !popup()->isVisible(); }, kQtPatienceMs));
    }
}

// The full-screen panel has no parent: its own window is the place.
TEST_F(VolumeButtonTest, WithoutAMainWindowThePopupStaysInsideTheButtonsWindow)
{
    QWidget panel;
    panel.setGeometry(300, 500, 400, 60);
    auto* own = new VolumeButton(&panel);
    // The button ends 14 pixels before the panel's right edge (360 + 26 of 400), so a popup
    // centred on it has little room on that side.
    own->setGeometry(360, 20, 26, 26);
    own->setMainWindow(nullptr);
    panel.show();
    ASSERT_TRUE(WaitForWindowExposed(&panel));
    own->showPopup();
    auto* ownPopup = own->findChild<QFrame*>("volumePopup");
    ASSERT_TRUE(QTest::qWaitFor([ownPopup] { return ownPopup->isVisible(); }, kQtPatienceMs));
    const QRect area(panel.mapToGlobal(QPoint(0, 0)), panel.size());
    // Only left and right are compared; the panel is just 60 pixels high.
    EXPECT_GE(ownPopup->x(), area.left());
    EXPECT_LE(ownPopup->geometry().right(), area.right());
    panel.move(310, 500);
    EXPECT_TRUE(QTest::qWaitFor([ownPopup] { return !ownPopup->isVisible(); }, kQtPatienceMs));
}

TEST_F(VolumeButtonTest, TheIconFollowsMutedLowAndHigh)
{
    Ordane::Gui::LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Rewindo"});
    manager.SetTheme(Ordane::Gui::LookAndFeelManager::themeLight);
    // 51 and 50 mark the border between high and low. Volume 0 shows the muted icon without being
    // muted, and muting wins over a volume of 80.
    const struct {
        int volume;
        bool muted;
        const char* level;
    } cases[] = {{80, false, "high"}, {51, false, "high"}, {50, false, "low"}, {10, false, "low"},
                 {0, false, "muted"}, {80, true, "muted"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        button->setVolume(c.volume);
        button->setMuted(c.muted);
        EXPECT_EQ(button->property("volumeLevel").toString(), c.level);
        // Both images are brought to one pixel format, because images of different formats do not
        // compare as equal.
        const QImage shown =
            button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage theme = QImage(QStringLiteral(":/Rewindo/images/volume_%1.png").arg(c.level))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Without this a missing resource could pass unnoticed, as two null images are equal.
        ASSERT_FALSE(theme.isNull());
        EXPECT_EQ(shown, theme);
    }
}

} // namespace
