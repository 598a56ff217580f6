/*
 * Keeps the controller pointer it is given and turns a call of the toggle slot into the ToggleMe
 * signal.
 */
#include "Applications/Reelforge/Player/AdjustVideoSettingsWidget.h"

AdjustVideoSettingsWidget::AdjustVideoSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

AdjustVideoSettingsWidget::~AdjustVideoSettingsWidget() = default;

void AdjustVideoSettingsWidget::setEffectController(EffectController* controller)
{
    m_effectController = controller;
}

void AdjustVideoSettingsWidget::toggleMe()
{
    emit ToggleMe();
}
