#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"

WatermarkSettingsWidget::WatermarkSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

WatermarkSettingsWidget::~WatermarkSettingsWidget() = default;

void WatermarkSettingsWidget::setEffectController(EffectController* controller)
{
    m_effectController = controller;
}

void WatermarkSettingsWidget::toggleMe()
{
    emit ToggleMe();
}
