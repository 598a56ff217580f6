/*
 * Turns the clicks on a form's two buttons into the Detach and Close signals and leaves it to the
 * owner to act on them.
 */
#include "Gui/Frontkit/Chrome/StyledDockWidgetTitlebar.h"

#include <QEvent>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_StyledDockWidgetTitlebar.h"

namespace Ordane {
namespace Gui {

StyledDockWidgetTitlebar::StyledDockWidgetTitlebar(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_StyledDockWidgetTitlebar)
{
    // Creates the child widgets; the m_ui pointers used below are not valid before it.
    m_ui->setupUi(this);
    // Layouts then use the widgets' plain rectangles, not the style's adjusted ones, which differ
    // between platforms.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->Border, m_ui->icon, m_ui->Title, m_ui->Restore,
                                                           m_ui->Close})
        widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_ui->line->hide();
    m_ui->Title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    CheckConnection(connect(m_ui->Restore, &QPushButton::clicked, this, &StyledDockWidgetTitlebar::Detach),
                    "the unpin button");
    CheckConnection(connect(m_ui->Close, &QPushButton::clicked, this, &StyledDockWidgetTitlebar::Close),
                    "the close button");
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type.
StyledDockWidgetTitlebar::~StyledDockWidgetTitlebar() = default;

void StyledDockWidgetTitlebar::SetRestoreButtonTooltip(const QString& tooltip)
{
    m_ui->Restore->setToolTip(tooltip);
}

void StyledDockWidgetTitlebar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

} // namespace Gui
} // namespace Ordane
