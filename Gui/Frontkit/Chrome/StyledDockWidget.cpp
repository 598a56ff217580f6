/*
 * Switches a dock panel between its own title bar while docked and the system's while floating.
 * The unpin button and the user action only change the floating state; the look follows in
 * OnTopLevelChanged, so it also changes when Qt floats the panel by a drag.
 */
#include "Gui/Frontkit/Chrome/StyledDockWidget.h"

#include <QCloseEvent>

#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace Ordane {
namespace Gui {

StyledDockWidget::StyledDockWidget(QWidget* parent)
    : QDockWidget(parent)
    , StyledFrame(this, false)
{
    OnNcPaint();
    // The StyledFrame base has already filled this slot from the theme, so the pin must be set
    // after it.
    SetUserButtonImage(QStringLiteral(":/Playlist/FrameButtonPin.png"));
    CheckConnection(connect(this, &QDockWidget::topLevelChanged, this, &StyledDockWidget::OnTopLevelChanged),
                    "the dock's floating change");
    setTitleBarWidget(&m_titlebar);
    CheckConnection(connect(&m_titlebar, &StyledDockWidgetTitlebar::Close, this, &QWidget::close),
                    "the title bar's close button");
    CheckConnection(connect(&m_titlebar, &StyledDockWidgetTitlebar::Detach, this, &StyledDockWidget::Detach),
                    "the title bar's unpin button");
    setAcceptDrops(true);
}

// The title bar is a child of the dock: as a member it goes first and leaves the dock's children by itself.
StyledDockWidget::~StyledDockWidget() = default;

void StyledDockWidget::UserAction()
{
    setFloating(false);
}

int StyledDockWidget::CaptionHeight()
{
    return m_titlebar.height();
}

void StyledDockWidget::OnTopLevelChanged(bool top)
{
    if (top) {
        // Qt floats a dock that has a custom title bar without native decorations, so the bar is
        // taken out first.
        setTitleBarWidget(nullptr);
        setStyleSheet(QStringLiteral("QWidget#dockWidgetContents{border: 0px solid #646363;}"));
    } else {
        setTitleBarWidget(&m_titlebar);
        setStyleSheet(QString());
        m_titlebar.SetRestoreButtonTooltip(tr("Unpin playlist"));
    }
}

void StyledDockWidget::Detach()
{
    setFloating(true);
}

void StyledDockWidget::closeEvent(QCloseEvent* event)
{
    emit WindowVisibility(false);
    QDockWidget::closeEvent(event);
}

} // namespace Gui
} // namespace Ordane
