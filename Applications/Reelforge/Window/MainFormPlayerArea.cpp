#include "Applications/Reelforge/Window/MainForm.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include "Applications/Reelforge/List/MediaFileDataHelper.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/Window/MainFormHelpers.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ILinksManager.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "ui_MainForm.h"

using MainFormHelpers::App;
using Ordane::Gui::ConnectChecked;
using Ordane::Gui::GuardSlot;
using Links = Ordane::Gui::ILinksManager;

namespace {

// Without bypassing the window manager, so that the full-screen player keeps the keyboard (Esc, the hotkeys).
const Qt::WindowFlags kFullScreenFlags = Qt::FramelessWindowHint;
const int kEffectPanelAnimationMs = 200;

// The stored rectangle moved into the available area of the screen that holds most of it (the primary screen when
// none does), so that a removed monitor does not leave the window off screen; never below the minimum size.
QRect FitOnScreens(const QRect& rect, const QSize& minimum)
{
    QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(rect);
        const long long area = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best)
        return rect;
    const QRect available = best->availableGeometry();
    const QSize size = rect.size().boundedTo(available.size()).expandedTo(minimum);
    const auto place = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return QRect(place(rect.x(), size.width(), available.x(), available.width()),
                 place(rect.y(), size.height(), available.y(), available.height()), size.width(), size.height());
}

// What the layouts between the outer widget and the inner one add to the inner one's width: margins and frames.
int HorizontalChrome(const QWidget& inner, const QWidget& outer)
{
    int chrome = 0;
    for (const QWidget* widget = inner.parentWidget(); widget; widget = widget->parentWidget()) {
        if (const QLayout* layout = widget->layout())
            chrome += layout->contentsMargins().left() + layout->contentsMargins().right();
        if (const auto* frame = qobject_cast<const QFrame*>(widget))
            chrome += 2 * frame->frameWidth();
        if (widget == &outer)
            break;
    }
    return chrome;
}

// The gap between a docked player and the list.
int DockSeparatorWidth(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
}

} // namespace

QSize MainForm::sizeHint() const
{
    QSize hint = QMainWindow::sizeHint().expandedTo(minimumSize());
    QSize bound(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* shown = screen()) {
        const QSize available = shown->availableGeometry().size();
        bound = QSize(available.width() * 9 / 10, available.height() * 9 / 10);
    }
    // A row as the list's delegate measures it, polished in the current theme.
    TranscoderDataItemRowWidget row(QModelIndex(), nullptr);
    row.ensurePolished();
    const QStringList streams = MediaFileDataHelper::CommonStreamLabels();
    const QListView& list = *ui->files;
    const int rowWidth = row.WidthShowingWhole(ShippedPresetNames(), streams.value(0), streams.value(1), bound.width());
    const int listWidth =
        rowWidth + 2 * list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const PlayerControlPanel& panel = *ui->playerPlaybackControlPanel;
    const int playerWidth =
        std::max(ui->playerContainer->minimumWidth(),
                 panel.sizeHint().width() + HorizontalChrome(panel, *ui->playerContainer)) +
        DockSeparatorWidth(*this);
    hint.setWidth(std::max(hint.width(), listWidth + HorizontalChrome(list, *ui->centralWidget) + playerWidth));
    return hint.boundedTo(bound);
}

void MainForm::TakeFirstSize()
{
    // Not adjustSize(), which would keep a window to two thirds of the screen.
    resize(sizeHint());
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

void MainForm::setVisible(bool visible)
{
    m_windowShowing = visible && !isVisible();
    QMainWindow::setVisible(visible);
    m_windowShowing = false;
}

void MainForm::showEvent(QShowEvent* event)
{
    m_windowShowing = false;
    QMainWindow::showEvent(event);
    m_customizationManager->UpdateControls(window());
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    m_playerShown = !shown;
    emit ShowPlayer(shown);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (!OnQuit()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool MainForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        break;
    case QEvent::WindowTitleChange:
        UpdateWindowTitle();
        break;
    case QEvent::Wheel:
        if (auto* timeEdit = qobject_cast<Ordane::Gui::TimeEdit*>(focusWidget())) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (timeEdit->focusPolicy() != Qt::WheelFocus) {
                wheel->ignore();
                return true;
            }
            // Touchpads send zero deltas, which step nothing.
            const QPoint angle = wheel->angleDelta();
            const int delta = angle.y() != 0 ? angle.y() : angle.x();
            if (delta != 0)
                timeEdit->stepBy(delta > 0 ? 1 : -1);
            wheel->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    emit UpdateVideo();
    QMainWindow::resizeEvent(event);
    if (!m_zoomToggled)
        return;
    // Just maximized or restored: the player dock takes the stored ratio of that window state.
    QDockWidget* dock = ui->playerContainer;
    const QSize minimum = dock->minimumSize();
    const QSize maximum = dock->maximumSize();
    const bool maximized = isMaximized();
    const double fallback = maximized ? Settings::playerMaximizedSizeRatioDefault : Settings::playerSizeRatioDefault;
    double ratio = m_settings->GetDouble(maximized ? Settings::playerMaximizedSizeRatio : Settings::playerSizeRatio,
                                         fallback);
    if (!(ratio > 0))
        ratio = fallback;
    const int height = dock->height();
    // Limited before the conversion, so that a huge stored ratio cannot overflow.
    const double width = std::min(height * ratio, static_cast<double>(maximum.width()));
    const int fitted = std::max(static_cast<int>(width), minimum.width());
    dock->setMinimumSize(fitted, height);
    dock->setMaximumSize(fitted, height);
    QCoreApplication::processEvents();
    dock->setMinimumSize(minimum);
    dock->setMaximumSize(maximum);
    m_zoomToggled = false;
}

void MainForm::RestoreGeometry()
{
    const QByteArray geometry =
        Ordane::Gui::VectorByteToQByteArray(m_settings->GetByteArray(Settings::appWindowGeometry));
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
        const int x = m_settings->GetInt(Settings::appWindowGeometryFixX, Settings::appWindowGeometryFixXDefault);
        const int y = m_settings->GetInt(Settings::appWindowGeometryFixY, Settings::appWindowGeometryFixYDefault);
        const int width = m_settings->GetInt(Settings::appWindowGeometryFixW, Settings::appWindowGeometryFixWDefault);
        const int height =
            m_settings->GetInt(Settings::appWindowGeometryFixH, Settings::appWindowGeometryFixHDefault);
        const bool maximized =
            m_settings->GetBool(Settings::appWindowGeometryFixMax, Settings::appWindowGeometryFixMaxDefault);
        if (width != 0 && height != 0) {
            setGeometry(FitOnScreens(QRect(x, y, width, height), minimumSize()));
            // Maximized when shown: the start-up shows the window once everything is connected to its first show.
            if (maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
    } else {
        TakeFirstSize();
        m_firstSize = true;
    }
    const QByteArray state = Ordane::Gui::VectorByteToQByteArray(m_settings->GetByteArray(Settings::appWindowState));
    if (!state.isEmpty())
        restoreState(state, 0);
}

void MainForm::SaveGeometry()
{
    m_settings->SetByteArray(Settings::appWindowGeometry, Ordane::Gui::QByteArrayToVectorByte(saveGeometry()));
    m_settings->SetByteArray(Settings::appWindowState, Ordane::Gui::QByteArrayToVectorByte(saveState(0)));
    const QRect normal = normalGeometry();
    m_settings->SetInt(Settings::appWindowGeometryFixX, normal.x());
    m_settings->SetInt(Settings::appWindowGeometryFixY, normal.y());
    m_settings->SetInt(Settings::appWindowGeometryFixW, normal.width());
    m_settings->SetInt(Settings::appWindowGeometryFixH, normal.height());
    m_settings->SetBool(Settings::appWindowGeometryFixMax, isMaximized());
    m_settings->SetBool(Settings::appPlayerWindowShown, m_playerShown);
    const bool floating = ui->playerContainer->isFloating();
    m_settings->SetBool(Settings::appPlayerWindowFloat, floating);
    if (floating) {
        const QRect dock = ui->playerContainer->normalGeometry();
        m_settings->SetInt(Settings::playerWindowX, dock.x());
        m_settings->SetInt(Settings::playerWindowY, dock.y());
        m_settings->SetInt(Settings::playerWindowWidth, dock.width());
        m_settings->SetInt(Settings::playerWindowHeight, dock.height());
    }
}

void MainForm::RestorePlayerState(bool restoreFloating)
{
    const bool shown = m_settings->GetBool(Settings::appPlayerWindowShown, Settings::appPlayerWindowShownDefault);
    m_playerShown = !shown;
    emit ShowPlayer(shown);
    if (!restoreFloating || !m_settings->GetBool(Settings::appPlayerWindowFloat, Settings::appPlayerWindowFloatDefault))
        return;
    const QRect stored(m_settings->GetInt(Settings::playerWindowX, -1), m_settings->GetInt(Settings::playerWindowY, -1),
                       m_settings->GetInt(Settings::playerWindowWidth, -1),
                       m_settings->GetInt(Settings::playerWindowHeight, -1));
    // The unset -1 counts as no size: the dock stays docked.
    if (stored.width() <= 0 || stored.height() <= 0)
        return;
    ui->playerContainer->setFloating(true);
    PlaceFloatingPlayer();
}

void MainForm::ToggleFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    // Hiding the dock for full screen is no change of the player's shown state.
    ui->playerContainer->blockSignals(true);
    QWidget* contents = ui->playerContents;
    if (fullScreen) {
        ui->playerPlaybackControlPanel->hide();
        ui->fakeLine->show();
        // The screen the player is on, whole: also where no window manager sizes a full-screen window.
        const QRect screen = ui->playerContainer->screen()->geometry();
        contents->setParent(nullptr);
        // Window lists name the full-screen window after the player.
        contents->setWindowTitle(ui->playerContainer->windowTitle());
        contents->setGeometry(screen);
        contents->setWindowFlags(contents->windowFlags() | kFullScreenFlags);
        contents->installEventFilter(this);
        contents->showFullScreen();
        ui->playerContainer->hide();
        hide();
        ui->showPlayer->setEnabled(false);
    } else {
        contents->removeEventFilter(this);
        contents->setWindowState(contents->windowState() & ~Qt::WindowFullScreen);
        ui->playerPlaybackControlPanel->show();
        ui->fakeLine->hide();
        ui->playerContainer->setWidget(contents);
        contents->setWindowFlags(contents->windowFlags() & ~kFullScreenFlags);
        // Changing the flags hides a widget.
        contents->show();
        ui->playerContainer->show();
        show();
        ui->showPlayer->setEnabled(true);
    }
    MoveFullScreenAction(fullScreen);
    m_fullScreen = fullScreen;
    ui->playerContainer->blockSignals(false);
}

void MainForm::MoveFullScreenAction(bool fullScreen)
{
    QToolButton* docked = ui->playerPlaybackControlPanel->findChild<QToolButton*>(QStringLiteral("Fullscreen"));
    QToolButton* full = m_fullScreenControlPanel->findChild<QToolButton*>(QStringLiteral("Fullscreen"));
    QToolButton* to = fullScreen ? full : docked;
    QToolButton* from = fullScreen ? docked : full;
    if (to)
        ConnectChecked(ui->actionFull_Screen, SIGNAL(triggered()), to, SLOT(click()));
    if (from)
        QObject::disconnect(ui->actionFull_Screen, SIGNAL(triggered()), from, SLOT(click()));
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fullScreen && watched == ui->playerContents && event->type() == QEvent::Close) {
        // Closing the last visible window would quit without the quit question: leave full screen instead, the
        // player's own way. The action is disabled while the Playback menu is closed.
        event->ignore();
        ui->actionFull_Screen->setEnabled(true);
        ui->actionFull_Screen->trigger();
        DisableFullScreenActionSoon();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::OnShowPlayer(bool show)
{
    if (show == m_playerShown)
        return;
    OnPlayerVisibilityChanges();
    ui->playerContainer->setVisible(show);
}

void MainForm::OnPlayerVisibilityChanges()
{
    // The dock shows with the window before showEvent applies the stored state, which its report must not
    // overwrite.
    if (m_windowShowing)
        return;
    const bool visible = ui->playerContainer->isVisible();
    if (visible == m_playerShown)
        return;
    m_playerShown = visible;
    // The two controls follow without asking for the change again.
    QObject::disconnect(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    QObject::disconnect(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
    UpdateShowPlayerButtonText();
    ui->showPlayer->setChecked(visible);
    ui->actionShow_Player->setChecked(visible);
    GuardSlot("The main window", "store whether the player is shown",
              [this] { m_settings->SetBool(Settings::appPlayerWindowShown, m_playerShown); });
    emit ShowPlayer(visible);
    ConnectChecked(ui->showPlayer, SIGNAL(stateChanged(int)), this, SLOT(OnShowPlayerChecked(int)));
    ConnectChecked(ui->actionShow_Player, SIGNAL(toggled(bool)), this, SIGNAL(ShowPlayer(bool)));
}

void MainForm::OnShowPlayerChecked(int state)
{
    OnShowPlayer(state == Qt::Checked);
}

void MainForm::UpdateShowPlayerButtonText()
{
    // Named after what a click would do.
    const QString tooltip = m_playerShown ? tr("Hide player") : tr("Show player");
    ui->showPlayer->setText(m_playerShown ? tr("Hide Player") : tr("Show Player"));
    ui->showPlayer->setToolTip(tooltip);
    ui->actionShow_Player->setToolTip(tooltip);
}

void MainForm::OnPlayerFloatingChanged(bool floating)
{
    if (!floating) {
        ui->playerContainer->setTitleBarWidget(m_titleBar);
        // The dock hid it when it gave it up.
        m_titleBar->show();
        TakeBackPlayerWidth();
        return;
    }
    QDockWidget& dock = *ui->playerContainer;
    // The window's least width holds the docked player, which a floating one does not need.
    if (m_dockedMinimumWidth == 0) {
        m_dockedMinimumWidth = minimumWidth();
        const int room = dock.minimumWidth() + DockSeparatorWidth(*this);
        setMinimumWidth(std::max(0, m_dockedMinimumWidth - room));
    }
    // Unpinned, it gave the bar up before it floated (see PlayerTitleBar): taking it now would map it again.
    if (dock.titleBarWidget() != nullptr)
        dock.setTitleBarWidget(nullptr);
    dock.setWindowIcon(QIcon(m_customizationManager->GetApplicationIcon()));
    PlaceFloatingPlayer();
    // Under a window manager the dock's new window is not mapped by itself.
    if (isVisible() && m_playerShown && !m_fullScreen) {
        dock.show();
        dock.raise();
    }
}

void MainForm::PlaceFloatingPlayer()
{
    QDockWidget& dock = *ui->playerContainer;
    const QRect stored(m_settings->GetInt(Settings::playerWindowX, -1), m_settings->GetInt(Settings::playerWindowY, -1),
                       m_settings->GetInt(Settings::playerWindowWidth, -1),
                       m_settings->GetInt(Settings::playerWindowHeight, -1));
    if (stored.width() > 0 && stored.height() > 0) {
        // A rectangle stored on a monitor that is gone would float the player off screen.
        dock.setGeometry(FitOnScreens(stored, dock.minimumSize()));
        return;
    }
    const QScreen* shown = screen();
    if (!shown)
        return;
    // Beside the window, not over the list it belongs to: on its right, the window moved left as far as the
    // screen needs and allows.
    const QRect available = shown->availableGeometry();
    const QSize size = dock.size().expandedTo(dock.minimumSize()).boundedTo(available.size());
    // What the window manager adds around the player, once it has framed it: a frame it is still making can
    // measure smaller than the player, which no frame is.
    const QSize playerFrame =
        size + (dock.frameGeometry().size() - dock.geometry().size()).expandedTo(QSize(0, 0));
    QRect frame = frameGeometry();
    // Where the screen cannot hold both, the window gives up the room the docked player took, which the list no
    // longer needs.
    if (frame.width() + playerFrame.width() > available.width() && m_widthBeforeGivingUp == 0 &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const int docked = size.width() + DockSeparatorWidth(*this);
        const int given = std::max(0, std::min(docked, width() - minimumWidth()));
        m_widthBeforeGivingUp = width();
        resize(width() - given, height());
        frame.setWidth(frame.width() - given);
    }
    const int frameLeft = std::max(available.left(),
                                   std::min(frame.left(), available.right() + 1 - frame.width() - playerFrame.width()));
    if (frameLeft != frame.left())
        move(pos() + QPoint(frameLeft - frame.left(), 0));
    // Frame to frame: a top-level widget moves by its frame.
    const QRect beside = FitOnScreens(QRect(QPoint(frameLeft + frame.width(), frame.top()), playerFrame),
                                      dock.minimumSize());
    dock.resize(size);
    dock.move(beside.topLeft());
}

void MainForm::TakeBackPlayerWidth()
{
    const int before = m_widthBeforeGivingUp;
    m_widthBeforeGivingUp = 0;
    if (before != 0 && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect frame = frameGeometry();
        const int wider = before - width();
        resize(before, height());
        // Wider to the left where the screen ends on the right.
        if (const QScreen* shown = screen()) {
            const int overflow = frame.right() + wider - shown->availableGeometry().right();
            if (overflow > 0)
                move(std::max(shown->availableGeometry().left(), frame.left() - overflow), frame.top());
        }
    }
    // After the width: a least width raised first would resize the window to it, a step the window manager shows
    // on the way to the width it had.
    if (m_dockedMinimumWidth != 0) {
        setMinimumWidth(m_dockedMinimumWidth);
        m_dockedMinimumWidth = 0;
    }
}

void MainForm::UpdatePlayerSizeRatio(QSize, QSize newSize)
{
    // Maximizing and restoring resize the dock to the stored ratio, which is no choice of the user's; a collapsed
    // dock has no ratio.
    if (m_zoomToggled || newSize.height() <= 0)
        return;
    const double ratio = static_cast<double>(newSize.width()) / newSize.height();
    GuardSlot("The main window", "store the player's size ratio", [this, ratio] {
        m_settings->SetDouble(isMaximized() ? Settings::playerMaximizedSizeRatio : Settings::playerSizeRatio, ratio);
    });
}

void MainForm::SetPlayerTitle(const QString& title)
{
    m_titleBar->SetTitle(title);
    ui->playerContainer->setWindowTitle(title);
}

void MainForm::OnPlayerInputFileIOError()
{
    ui->playerErrorLabel->setText(tr("Cannot read file"));
}

void MainForm::OnPlayerPlaybackError()
{
    ui->playerErrorLabel->setText(tr("Cannot play file"));
}

void MainForm::UpdatePlayerBackground()
{
    // Red in the lowest byte, then green and blue. Qt's style sheets take no rgba() without its alpha.
    const int colour = m_settings->GetInt(Settings::backgroundColor, Settings::backgroundColorDefault);
    const QString locale = Ordane::Gui::Utf8ToQString(App().GetLookAndFeelManager()->GetCurrentLocale());
    ui->playerBackground->setStyleSheet(
        QStringLiteral("#playerStackedWidget > .QWidget, #playerBackground { background-color: rgb(%1,%2,%3); }\n"
                       "#playerBackground { image: url(':/PlayerBackground/background_%4-rf.png'); }")
            .arg(colour & 0xff)
            .arg((colour >> 8) & 0xff)
            .arg((colour >> 16) & 0xff)
            .arg(locale));
}

void MainForm::UpdateWindowTitle()
{
    setWindowIcon(QIcon(m_customizationManager->GetApplicationIcon()));
    const QString title = Ordane::Gui::Utf8ToQString(m_customizationManager->GetApplicationTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
}

void MainForm::OnPlaybackMenuAboutToShow()
{
    const QWidget* panel = m_fullScreen ? static_cast<QWidget*>(m_fullScreenControlPanel.get())
                                        : static_cast<QWidget*>(ui->playerPlaybackControlPanel);
    const std::pair<QAction*, const char*> pushButtons[] = {
        {ui->actionPlay_Pause, "PlayPause"},
        {ui->actionNext_Frame, "NextFrame"},
        {ui->actionPrevious_Frame, "PrevFrame"},
    };
    for (const auto& [action, name] : pushButtons) {
        if (const QPushButton* button = panel->findChild<QPushButton*>(QLatin1String(name)))
            action->setEnabled(button->isEnabled());
    }
    if (const QToolButton* button = panel->findChild<QToolButton*>(QStringLiteral("Fullscreen")))
        ui->actionFull_Screen->setEnabled(button->isEnabled());
}

void MainForm::OnPlaybackMenuAboutToHide()
{
    // The keys reach the panel's buttons, which decide for themselves; full screen only from the open menu.
    ui->actionPlay_Pause->setEnabled(true);
    ui->actionNext_Frame->setEnabled(true);
    ui->actionPrevious_Frame->setEnabled(true);
    DisableFullScreenActionSoon();
}

void MainForm::DisableFullScreenActionSoon()
{
    // Qt hides a menu before it triggers the chosen action, which a disabled action ignores: the choice that closes
    // the menu is delivered first. The menu opened again meanwhile keeps what it mirrored.
    QTimer::singleShot(0, this, [this] {
        if (!ui->menuPlayback->isVisible())
            ui->actionFull_Screen->setEnabled(false);
    });
}

void MainForm::ShowEffectSettings()
{
    auto* effect = qobject_cast<QWidget*>(sender());
    QWidget* page = effect ? effect->parentWidget() : nullptr;
    QStackedWidget* stack = ui->effectSettingsStackedWidget;
    if (!page || page->parentWidget() != stack)
        return;
    const int previous = stack->currentIndex();
    stack->setCurrentWidget(page);
    QWidget* panel = ui->effectPanel;
    const bool open = panel->maximumHeight() > 0;
    // Switching between effects keeps the panel open.
    if (stack->currentIndex() != previous && open)
        return;
    const int end = open ? 0 : ui->effectPanel->widget()->height();
    for (QPropertyAnimation* animation : {&m_minimumHeightAnimation, &m_maximumHeightAnimation}) {
        animation->stop();
        animation->setTargetObject(panel);
        animation->setStartValue(panel->height());
        animation->setEndValue(end);
        animation->setDuration(kEffectPanelAnimationMs);
    }
    m_minimumHeightAnimation.start();
    m_maximumHeightAnimation.start();
}

void MainForm::SetSettingsDialogFactory(std::function<std::unique_ptr<QDialog>(QWidget* parent)> factory)
{
    m_settingsDialogFactory = std::move(factory);
    ui->actionPreferences->setVisible(static_cast<bool>(m_settingsDialogFactory));
}

void MainForm::OnShowPreferencesDialog()
{
    if (!m_settingsDialogFactory)
        return;
    const bool shown = GuardSlot("The main window", "show the preferences", [this] {
        const bool walkthrough =
            m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault);
        const std::unique_ptr<QDialog> dialog = m_settingsDialogFactory(this);
        if (dialog->exec() == QDialog::Accepted)
            emit SettingsChanged();
        // The language may also have changed elsewhere while the dialog was open. A stored "unknown" (the key
        // absent, or written by hand) asks for nothing: the dialog stores only listed locales.
        const std::string stored = App().GetSettingsManager()->GetString(Ordane::Gui::LookAndFeelManager::locale,
                                                                         Settings::localeDefault);
        if (stored != Ordane::Gui::LookAndFeelManager::localeUnknown &&
            stored != App().GetLookAndFeelManager()->GetCurrentLocale())
            emit LocaleChanged(stored);
        const bool enabled = m_settings->GetBool(Settings::walkthroughEnabled, Settings::walkthroughEnabledDefault);
        if (enabled != walkthrough)
            m_walkthroughController->setEnabled(enabled);
    });
    if (!shown)
        ShowErrorBox(QString(), tr("The preferences cannot be shown."));
}

void MainForm::OnWalkthroughHintsDisabledForever()
{
    GuardSlot("The main window", "store that the hints are off",
              [this] { m_settings->SetBool(Settings::walkthroughEnabled, false); });
}

void MainForm::OnHelpTopics()
{
    OpenLink(Links::URL_HELP, Links::URL_SRC_MENU);
}

void MainForm::OnFAQ()
{
    OpenLink(Links::URL_FAQ, Links::URL_SRC_MENU);
}

void MainForm::OnVisitHomePage()
{
    // The menu entry and the button in the social tab are told apart in the link.
    OpenLink(Links::URL_HOMEPAGE,
             sender() == ui->actionVisit_Homepage ? Links::URL_SRC_MENU : Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowYouTubePage()
{
    OpenLink(Links::URL_YOUTUBE, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowGooglePlusPage()
{
    OpenLink(Links::URL_GOOGLEPLUS, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowFacebookPage()
{
    OpenLink(Links::URL_FACEBOOK, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OnShowVKontaktePage()
{
    OpenLink(Links::URL_VKONTAKTE, Links::URL_SRC_SOCIALTAB);
}

void MainForm::OpenLink(const std::string& linkId, const std::string& source) const
{
    GuardSlot("The main window", "open a link", [&] {
        const std::string link = App().GetUrl(linkId, source);
        // A link without a template opens nothing.
        if (!link.empty())
            QDesktopServices::openUrl(QUrl(Ordane::Gui::Utf8ToQString(link)));
    });
}

void MainForm::OnAbout()
{
    GuardSlot("The main window", "show the about box", [this] {
        Ordane::Gui::AboutBoxDialog::ShowAbout(
            App().GetFullApplicationName(),
            Ordane::Gui::Utf8ToQString(App().GetUrl(Links::URL_HOMEPAGE, Links::URL_SRC_MENUABOUT)), this);
    });
}
