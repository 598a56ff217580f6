/*
 * Carries colour values both ways between four sliders and the effect controller. A slider step
 * goes through parametersChanged to the controller; reports come back per item, are cached, and
 * are drawn by ChangeGuiValues with the sliders' signals blocked, so that a report does not become
 * a new edit. The cache lets a changed selection or a reopened page show an item's values without
 * asking the controller again.
 */
#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "Applications/Reelforge/Player/Effects/AppliedEffectsFilter.h"
#include "Applications/Reelforge/Player/Effects/DisableKeyboardFilter.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "ui_AdjustVideoSettingsWidget.h"

using Ordane::Core::Property;
using Ordane::Gui::CheckConnection;
using Ordane::Proc::IEffectColorBalance;

AdjustVideoSettingsWidget::AdjustVideoSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_AdjustVideoSettingsWidget>())
{
    form->setupUi(this);
    // One filter serves all four sliders, since it keeps no state; as a child of this widget it is
    // deleted with it.
    auto* const keyboard = new DisableKeyboardFilter(this);
    for (QSlider* slider : {form->brightnessSlider, form->contrastSlider, form->hueSlider, form->saturationSlider}) {
        slider->installEventFilter(keyboard);
        CheckConnection(connect(slider, &QSlider::valueChanged, this, &AdjustVideoSettingsWidget::parametersChanged),
                        "colour slider valueChanged");
    }
}

AdjustVideoSettingsWidget::~AdjustVideoSettingsWidget() = default;

void AdjustVideoSettingsWidget::setEffectController(EffectController* controller)
{
    // The old connections go first, or a second call with the same controller would deliver each
    // report twice. On the first call both handles are still empty, and disconnecting them does
    // nothing.
    disconnect(settingsReports);
    disconnect(selectionReports);
    effectController = controller;
    if (!controller)
        return;
    const auto reported = qOverload<const std::string&, const Property&>(&EffectController::AdjustVideoSettingsChanged);
    settingsReports = connect(controller, reported, this, &AdjustVideoSettingsWidget::adjustVideoSettingsChanged);
    CheckConnection(settingsReports, "EffectController AdjustVideoSettingsChanged");
    selectionReports = connect(controller, &EffectController::SelectedItemsChanged, this,
                               &AdjustVideoSettingsWidget::OnSelectedItemsChanged);
    CheckConnection(selectionReports, "EffectController SelectedItemsChanged");
}

void AdjustVideoSettingsWidget::parametersChanged()
{
    // All four sliders are read whichever one moved, because the controller takes a whole colour
    // balance and not a single changed value.
    if (effectController)
        effectController->ChangeAdjustVideoSettings(form->brightnessSlider->value(), form->contrastSlider->value(),
                                                    form->hueSlider->value(), form->saturationSlider->value());
}

void AdjustVideoSettingsWidget::adjustVideoSettingsChanged(const std::string& itemUid, const Property& prop)
{
    settingsByItem[itemUid] = prop;
    ChangeGuiValues(prop);
}

void AdjustVideoSettingsWidget::OnSelectedItemsChanged(const std::list<std::string>& itemUids)
{
    selectedItemUids = itemUids;
    if (itemUids.empty())
        return;
    // The first item stands for the whole selection. An item never reported leaves the sliders as
    // they were, whereas toggleMe falls back to the neutral values.
    const auto known = settingsByItem.find(itemUids.front());
    if (known != settingsByItem.end())
        ChangeGuiValues(known->second);
}

void AdjustVideoSettingsWidget::toggleMe()
{
    // Stays null for no item, for several, and for one never reported. The pointer aims into
    // settingsByItem, which ChangeGuiValues does not touch.
    const Property* shown = nullptr;
    if (selectedItemUids.size() == 1) {
        const auto known = settingsByItem.find(selectedItemUids.front());
        if (known != settingsByItem.end())
            shown = &known->second;
    }
    ChangeGuiValues(shown ? *shown : Property(""));
    emit ToggleMe();
}

void AdjustVideoSettingsWidget::ChangeGuiValues(const Property& prop)
{
    // Index i means the same quantity in all four arrays, so their order must match. The defaults
    // stay in place when the effect is empty.
    long long values[] = {IEffectColorBalance::DEFAULT_BRIGHTNESS, IEffectColorBalance::DEFAULT_CONTRAST,
                          IEffectColorBalance::DEFAULT_HUE, IEffectColorBalance::DEFAULT_SATURATION};
    const std::string* const keys[] = {&IEffectColorBalance::BRIGHTNESS, &IEffectColorBalance::CONTRAST,
                                       &IEffectColorBalance::HUE, &IEffectColorBalance::SATURATION};
    QSlider* const sliders[] = {form->brightnessSlider, form->contrastSlider, form->hueSlider,
                                form->saturationSlider};
    QLabel* const labels[] = {form->brightnessValueLabel, form->contrastValueLabel, form->hueValueLabel,
                              form->saturationValueLabel};
    if (!IsEmptyEffect(prop)) {
        for (int i = 0; i < 4; ++i)
            values[i] = prop[*keys[i]].GetInt64();
    }
    for (int i = 0; i < 4; ++i) {
        {
            // The slider's own label follows it; the reported value is shown unclamped after.
            const QSignalBlocker blocked(sliders[i]);
            // If a slider ran from -100 to 100, a reported 150 would put it at 100. Clamping
            // happens in long long, before the narrowing to int, so a huge value cannot wrap to
            // the wrong end.
            sliders[i]->setValue(static_cast<int>(std::clamp<long long>(values[i], sliders[i]->minimum(),
                                                                         sliders[i]->maximum())));
        }
        labels[i]->setText(QString::number(values[i]));
    }
}

void AdjustVideoSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
    QWidget::changeEvent(event);
}
