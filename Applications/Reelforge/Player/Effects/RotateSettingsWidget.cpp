/*
 * Turns clicks and changes of the keep radio into rotation edits, and sets the radios from the
 * controller's reports. Both buttons and the radio go through Rotate, which sends nothing while no
 * controller is set. The flag updatingFromController breaks the circle in which a report would
 * toggle the radio and so cause another edit.
 */
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"

#include <QEvent>
#include <QRadioButton>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_RotateSettingsWidget.h"

using Ordane::Gui::CheckConnection;

RotateSettingsWidget::RotateSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_RotateSettingsWidget>())
{
    form->setupUi(this);
    CheckConnection(connect(form->rotateClockwiseButton, &QToolButton::clicked, this,
                            &RotateSettingsWidget::rotateClockwise),
                    "rotateClockwiseButton clicked");
    CheckConnection(connect(form->rotateCounterClockwiseButton, &QToolButton::clicked, this,
                            &RotateSettingsWidget::rotateCounterClockwise),
                    "rotateCounterClockwiseButton clicked");
    // The signal toggled comes when the radio is set and when it is cleared, so one connection
    // covers both choices.
    CheckConnection(connect(form->keepRadio, &QRadioButton::toggled, this, &RotateSettingsWidget::updateFitToFrame),
                    "keepRadio toggled");
    // They still drive the edits.
    form->cropRadio->setVisible(false);
    form->keepRadio->setVisible(false);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
RotateSettingsWidget::~RotateSettingsWidget() = default;

void RotateSettingsWidget::setEffectController(EffectController* controller)
{
    // Without this a second call with the same controller would deliver each report twice, and a
    // replaced controller would still reach the form.
    disconnect(reports);
    effectController = controller;
    if (!controller)
        return;
    reports = connect(controller, qOverload<int, bool, bool>(&EffectController::RotateSettingsChanged), this,
                      &RotateSettingsWidget::rotateSettingsChanged);
    CheckConnection(reports, "EffectController RotateSettingsChanged");
}

void RotateSettingsWidget::rotateClockwise()
{
    Rotate(90);
}

void RotateSettingsWidget::rotateCounterClockwise()
{
    Rotate(-90);
}

void RotateSettingsWidget::updateFitToFrame()
{
    if (!updatingFromController)
        Rotate(0);
}

void RotateSettingsWidget::Rotate(int angle)
{
    // The widget keeps no running angle: two clockwise clicks send 90 twice, not 90 and then 180.
    if (effectController)
        effectController->ChangeRotateSettings(angle, true, form->keepRadio->isChecked());
}

void RotateSettingsWidget::rotateSettingsChanged(int, bool, bool preserveFrame)
{
    // The slot for toggled runs inside setChecked, so the flag needs to be set only around that
    // call.
    updatingFromController = true;
    (preserveFrame ? form->keepRadio : form->cropRadio)->setChecked(true);
    updatingFromController = false;
}

void RotateSettingsWidget::toggleMe()
{
    emit ToggleMe();
}

void RotateSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
    QWidget::changeEvent(event);
}
