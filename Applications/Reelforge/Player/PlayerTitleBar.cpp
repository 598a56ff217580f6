#include "Applications/Reelforge/Player/PlayerTitleBar.h"

#include <QDockWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_PlayerTitleBar.h"

using Ordane::Gui::CheckConnection;

PlayerTitleBar::PlayerTitleBar(QDockWidget* dock)
    : QWidget(dock)
    , m_ui(std::make_unique<Ui_PlayerTitleBar>())
    , m_dock(dock)
{
    m_ui->setupUi(this);
    CheckConnection(connect(m_ui->unpinButton, &QToolButton::clicked, this, &PlayerTitleBar::OnUnpinButtonClicked),
                    "unpinButton clicked");
    CheckConnection(connect(m_ui->closeButton, &QToolButton::clicked, this, &PlayerTitleBar::OnCloseButtonClicked),
                    "closeButton clicked");
}

PlayerTitleBar::~PlayerTitleBar() = default;

void PlayerTitleBar::SetTitle(const QString& title)
{
    m_ui->title->SetOriginalText(title);
}

void PlayerTitleBar::OnUnpinButtonClicked()
{
    // The dock gives this bar up before it floats, so that its window is mapped once, with the window manager's
    // title: a floating dock that gives it up is hidden and mapped again, and a window manager still taking the
    // first map can leave the second one unmapped.
    m_dock->setTitleBarWidget(nullptr);
    m_dock->setFloating(true);
}

void PlayerTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The dock would float first and lose this bar afterwards, mapping its window twice.
    if (event->button() == Qt::LeftButton && !m_dock->isFloating()) {
        event->accept();
        OnUnpinButtonClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PlayerTitleBar::OnCloseButtonClicked()
{
    m_dock->close();
}

void PlayerTitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title is the item's, not a text of the form: it outlasts the retranslation.
        const QString title = m_ui->title->GetOriginalText();
        m_ui->retranslateUi(this);
        m_ui->title->SetOriginalText(title);
        return;
    }
    QWidget::changeEvent(event);
}
