/*
 * Hosts a borrowed widget in a generated form and lets it veto OK. The constructor puts the widget
 * into the form's layout, accept asks it before closing, and the destructor takes it out again so
 * that it outlives the dialog.
 */
#include "Gui/Frontkit/Dialogs/WidgetDialog.h"

#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QPushButton>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "ui_WidgetDialog.h"

namespace Ordane {
namespace Gui {

WidgetDialog::WidgetDialog(ValidatingWidget* widget, QWidget* parent)
    : QDialog(parent)
    , StyledFrame(this, false)
    , m_ui(new Ui_WidgetDialog)
    , m_widget(widget)
{
    if (!widget)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("WidgetDialog: no widget to host")));
    OnNcPaint();
    m_ui->setupUi(this);
    if (!connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &WidgetDialog::accept)
        || !connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("WidgetDialog: the buttons cannot be connected")));
    // Comes last because addWidget gives the widget a new parent: an earlier throw leaves the
    // caller's widget as it was.
    m_ui->horizontalLayout->addWidget(widget);
}

WidgetDialog::~WidgetDialog()
{
    // QWidget deletes its children, so the widget must lose its parent first; the pointer is null
    // if the caller already deleted it.
    if (m_widget) {
        m_ui->horizontalLayout->removeWidget(m_widget);
        m_widget->setParent(nullptr);
    }
}

void WidgetDialog::hideButton(QDialogButtonBox::StandardButton button, bool hide)
{
    if (QPushButton* shown = m_ui->buttonBox->button(button))
        shown->setVisible(!hide);
}

void WidgetDialog::accept()
{
    // Qt does not carry exceptions through its event loop, so a throwing check counts as a
    // refusal.
    try {
        if (m_widget && !m_widget->Validate())
            return;
    } catch (...) {
        LOG(ERROR) << "The dialog's entry could not be checked: " << boost::current_exception_diagnostic_information();
        AlertBox::exec(AlertBox::Error, QString(), tr("The entry could not be checked."), QMessageBox::Ok, this);
        return;
    }
    QDialog::accept();
}

void WidgetDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    OnNcPaint();
}

} // namespace Gui
} // namespace Ordane
