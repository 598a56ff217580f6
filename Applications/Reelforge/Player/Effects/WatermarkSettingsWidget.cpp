/*
 * Sends the form's path, transparency and aspect choice together as one edit, whichever control
 * changed, and fills the form from the controller's reports. A report arrives while the edit call
 * is still running, which lets BrowseClicked tell an accepted picture from a refused one by the
 * flag reported. The flag updatingFromController keeps the controls from sending an edit while a
 * report is being shown.
 */
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "ui_WatermarkSettingsWidget.h"

using Ordane::Gui::CheckConnection;

WatermarkSettingsWidget::WatermarkSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_WatermarkSettingsWidget>())
{
    form->setupUi(this);
    CheckConnection(connect(form->browse, &QToolButton::clicked, this, &WatermarkSettingsWidget::BrowseClicked),
                    "browse clicked");
    CheckConnection(connect(form->transparencySlider, &QSlider::valueChanged, this,
                            &WatermarkSettingsWidget::TransparencyChanged),
                    "transparencySlider valueChanged");
    CheckConnection(connect(form->keepAspectRatioCheckbox, &QCheckBox::toggled, this,
                            &WatermarkSettingsWidget::KeepAspectChecked),
                    "keepAspectRatioCheckbox toggled");
}

// The form class is complete only in this source, and deleting it through the unique_ptr needs
// that.
WatermarkSettingsWidget::~WatermarkSettingsWidget() = default;

void WatermarkSettingsWidget::setEffectController(EffectController* controller)
{
    // Drops the earlier controller's reports, and avoids a double connection when the same
    // controller is set again.
    disconnect(reports);
    effectController = controller;
    if (!controller)
        return;
    reports = connect(controller, qOverload<int, const std::string&, bool>(&EffectController::WatermarkSettingsChanged),
                      this, &WatermarkSettingsWidget::watermarkSettingsChanged);
    CheckConnection(reports, "EffectController WatermarkSettingsChanged");
}

void WatermarkSettingsWidget::BrowseClicked()
{
    const QString previous = form->filePathEdit->text();
    // A portal's path too is kept as it comes: the engine opens it by that name.
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("Images (*.png *.xpm *.jpg *.png *.jpeg)"));
    form->filePathEdit->setText(path);
    // Cleared right before the edit, so that a report of an earlier edit does not count as
    // acceptance of this one.
    reported = false;
    UpdateEffectInController();
    // No report means the edit did not go through, so the path shown before comes back. After an
    // accepted edit the field already holds the reported path.
    if (!path.isEmpty() && effectController && !reported)
        form->filePathEdit->setText(previous);
}

void WatermarkSettingsWidget::UpdateEffectInController()
{
    // Without a picture there is no watermark to change, so moving the slider or ticking the box
    // stays within the form.
    if (updatingFromController || form->filePathEdit->text().isEmpty() || !effectController)
        return;
    effectController->ChangeWatermarkSettings(form->transparencySlider->value(),
                                              Ordane::Gui::QStringToUtf8(form->filePathEdit->text()),
                                              form->keepAspectRatioCheckbox->isChecked());
}

void WatermarkSettingsWidget::TransparencyChanged(int)
{
    UpdateEffectInController();
}

void WatermarkSettingsWidget::KeepAspectChecked(bool)
{
    UpdateEffectInController();
}

void WatermarkSettingsWidget::watermarkSettingsChanged(int transparency, const std::string& filePath, bool keepAspect)
{
    reported = true;
    // The setters below emit their signals at once. Without the flag, setValue would send an edit
    // that pairs the new transparency with the checkbox's old state, before the line that updates
    // the checkbox has run.
    updatingFromController = true;
    form->filePathEdit->setText(Ordane::Gui::Utf8ToQString(filePath));
    form->transparencySlider->setValue(transparency);
    form->keepAspectRatioCheckbox->setChecked(keepAspect);
    updatingFromController = false;
}

void WatermarkSettingsWidget::toggleMe()
{
    emit ToggleMe();
}

void WatermarkSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
    QWidget::changeEvent(event);
}
