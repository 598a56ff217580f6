/*
 * Ties the form's check box to the module's signals and slots: user toggles leave through
 * EnableChecked, and the module's state comes back through the two slots.
 */
#include "Applications/Reelforge/Export/ITunesExportModuleWidget.h"

#include <QCheckBox>
#include <QEvent>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_ITunesExportModuleWidget.h"

ITunesExportModuleWidget::ITunesExportModuleWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_ITunesExportModuleWidget>())
{
    m_ui->setupUi(this);
    Ordane::Gui::CheckConnection(
        connect(m_ui->EnableCheckbox, &QCheckBox::toggled, this, &ITunesExportModuleWidget::EnableChecked),
        "EnableCheckbox toggled to EnableChecked");
}

ITunesExportModuleWidget::~ITunesExportModuleWidget() = default;

void ITunesExportModuleWidget::OnModuleEnabled(bool enabled)
{
    m_ui->EnableCheckbox->setEnabled(enabled);
}

void ITunesExportModuleWidget::OnModuleInUse(bool checked)
{
    // Qt emits toggled when this changes the box, so a change made by the module comes out through
    // EnableChecked too.
    m_ui->EnableCheckbox->setChecked(checked);
}

void ITunesExportModuleWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
