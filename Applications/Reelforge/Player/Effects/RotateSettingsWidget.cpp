#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"

RotateSettingsWidget::RotateSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

RotateSettingsWidget::~RotateSettingsWidget() = default;

void RotateSettingsWidget::setEffectController(EffectController* controller)
{
    m_effectController = controller;
}

void RotateSettingsWidget::toggleMe()
{
    emit ToggleMe();
}
