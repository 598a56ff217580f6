#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"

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
