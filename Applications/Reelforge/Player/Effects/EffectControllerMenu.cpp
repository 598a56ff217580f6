/*
 * Runs an item's effects menu, whose rows are widgets held by disabled widget actions. A click on
 * either button of a row reaches a controller slot with the widget action as its argument; the
 * slot finds the row through it, closes the menu by triggering it, then opens or resets the row's
 * effect. Each row also watches its own buttons' mouse events and turns them into the state tag
 * that the style sheet reads.
 */
#include "Applications/Reelforge/Player/Effects/EffectController.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace {

// Null for a null object, for one that is no QWidgetAction and for an action whose default widget
// is not a menu row; the slots then do nothing.
EffectController::MenuItemWidget* RowOf(QObject* widgetAction)
{
    auto* action = qobject_cast<QWidgetAction*>(widgetAction);
    return action ? qobject_cast<EffectController::MenuItemWidget*>(action->defaultWidget()) : nullptr;
}

// Closes the menu through the row's widget action, which the menu keeps disabled so that it never takes the click
// itself; a disabled action ignores even an explicit trigger.
void CloseMenu(QAction& widgetAction)
{
    widgetAction.setEnabled(true);
    widgetAction.activate(QAction::Trigger);
}

// Qt does not evaluate property selectors again when a dynamic property changes, so the widget has
// to be unpolished and polished for the new tag to show.
void Restyle(QWidget& widget)
{
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
}

// The cast is unchecked, so only mouse events may be passed. For a press, buttons() already
// includes the pressed button; a right press alone gives false.
bool LeftButtonHeld(const QEvent& event)
{
    return static_cast<const QMouseEvent&>(event).buttons() & Qt::LeftButton;
}

} // namespace

void EffectController::ShowEffectListForItem(const std::string& itemUid)
{
    Guarded("show the effects menu", true, [&] {
        const std::unique_ptr<QMenu> menu = BuildEffectMenu(itemUid);
        // Blocks in a nested event loop until the menu closes. The row slots run inside it, so the
        // menu and its rows outlive them and are destroyed when this function returns.
        if (menu)
            menu->exec(QCursor::pos());
    });
}

void EffectController::ActivateEffectFromMenu(QObject* widgetAction)
{
    Guarded("open an effect from its menu", true, [&] {
        MenuItemWidget* const row = RowOf(widgetAction);
        if (!row)
            return;
        CloseMenu(*static_cast<QAction*>(widgetAction));
        // A page already open stays as it is: triggering its action again would fold it away.
        if (row->action && !row->action->isChecked())
            row->action->activate(QAction::Trigger);
    });
}

void EffectController::ResetEffectFromMenu(QObject* widgetAction)
{
    Guarded("reset an effect from its menu", true, [&] {
        MenuItemWidget* const row = RowOf(widgetAction);
        if (!row)
            return;
        auto* const action = static_cast<QAction*>(widgetAction);
        action->setVisible(false);
        CloseMenu(*action);
        QAction* const effect = row->action;
        if (!effect)
            return;
        // The window selected the row's item before it asked for the menu: the selection is that item.
        ResetEffectOf(effect);
        // ResetEffectOf does not apply, so without this call the reset would stay pending.
        ApplyEffect();
        // Only the reset effect's own page is folded away; another effect's open page stays.
        if (effect->isChecked())
            CloseEffectPage(effect);
    });
}

void EffectController::AddMenuRow(QMenu& menu, QAction* action, const QString& text, const QString& styleTag)
{
    auto* const widgetAction = new QWidgetAction(&menu);
    // This connection is what lets CloseMenu close the menu by triggering the action.
    Ordane::Gui::CheckConnection(connect(widgetAction, &QAction::triggered, &menu, &QMenu::close),
                                 "the effects menu row's closing");
    auto* const row = new MenuItemWidget(action, text, styleTag);
    // Becomes null once the widget action is destroyed, so the click handlers never pass on a
    // dangling pointer.
    const QPointer<QWidgetAction> guarded(widgetAction);
    Ordane::Gui::CheckConnection(connect(row->activateButton, &QToolButton::clicked, this,
                                         [this, guarded] {
                                             if (guarded)
                                                 ActivateEffectFromMenu(guarded);
                                         }),
                                 "the effects menu row's name");
    Ordane::Gui::CheckConnection(connect(row->resetButton, &QToolButton::clicked, this,
                                         [this, guarded] {
                                             if (guarded)
                                                 ResetEffectFromMenu(guarded);
                                         }),
                                 "the effects menu row's reset");
    widgetAction->setEnabled(false);
    widgetAction->setDefaultWidget(row);
    // Must follow setDefaultWidget: a disabled widget action disables the widget it is given, and
    // the buttons would then take no clicks.
    row->setEnabled(true);
    menu.addAction(widgetAction);
}

EffectController::MenuItemWidget::MenuItemWidget(QAction* action, const QString& text, const QString& styleTag)
    : QFrame(nullptr)
    , activateButton(new QToolButton)
    , resetButton(new QToolButton)
    , action(action)
{
    activateButton->setProperty("styleTag", styleTag);
    activateButton->setText(text);
    // An empty place where the style sheet may put the effect's mark, so that the names line up either way.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    activateButton->setIcon(QIcon(blank));
    activateButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    activateButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    activateButton->installEventFilter(this);
    resetButton->setProperty("styleTag", QStringLiteral("close"));
    resetButton->installEventFilter(this);

    // The buttons are created without a parent; adding them to this layout makes them children of
    // the row, which owns them from then on.
    auto* const layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(activateButton, 0);
    layout->addWidget(resetButton, 0);
    // Comes last because setStateTag restyles the children it finds, and both buttons must be
    // among them.
    setStateTag(QStringLiteral("normal"));
}

EffectController::MenuItemWidget::~MenuItemWidget() = default;

void EffectController::MenuItemWidget::setStateTag(const QString& tag)
{
    const QVariant current = property("stateTag");
    // Spares a restyle on every mouse move. A tag never set is an invalid QVariant that reads as
    // an empty string, so validity is tested too.
    if (current.isValid() && current.toString() == tag)
        return;
    setProperty("stateTag", tag);
    for (QWidget* child : findChildren<QWidget*>())
        Restyle(*child);
    Restyle(*this);
}

bool EffectController::MenuItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool filtered = QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setStateTag(LeftButtonHeld(*event) ? QStringLiteral("pressed") : QStringLiteral("hover"));
        break;
    case QEvent::MouseButtonRelease:
        // Uses the last known pointer position: released over the row it returns to hover,
        // released after a drag outside it returns to normal.
        setStateTag(hovered ? QStringLiteral("hover") : QStringLiteral("normal"));
        break;
    case QEvent::MouseMove: {
        const QPoint pointer = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
        // Tested in global coordinates because the event may come from either button. A 180 by 24
        // row at (100, 200) covers x 100 to 279 and y 200 to 223, so a pointer at (280, 210) is
        // outside.
        hovered = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(pointer);
        // Dragged off a pressed button the row still shows the hover until the release or the leave.
        setStateTag(hovered && LeftButtonHeld(*event) ? QStringLiteral("pressed") : QStringLiteral("hover"));
        break;
    }
    // Crossing from one button to the other brings Leave, then Enter, so the row ends on hover.
    case QEvent::Enter:
        hovered = true;
        setStateTag(QStringLiteral("hover"));
        break;
    case QEvent::Leave:
        hovered = false;
        setStateTag(QStringLiteral("normal"));
        break;
    default:
        break;
    }
    return filtered;
}
