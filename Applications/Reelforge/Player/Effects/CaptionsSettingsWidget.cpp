#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"

CaptionsSettingsWidget::CaptionsSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

CaptionsSettingsWidget::~CaptionsSettingsWidget() = default;

void CaptionsSettingsWidget::setEffectController(EffectController* controller)
{
    m_effectController = controller;
}

void CaptionsSettingsWidget::toggleMe()
{
    emit ToggleMe();
}
