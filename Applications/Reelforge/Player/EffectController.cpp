/*
 * Gives the controller's three item notifications empty bodies, so that calling them changes
 * nothing and emits nothing.
 */
#include "Applications/Reelforge/Player/EffectController.h"

EffectController::~EffectController() = default;

void EffectController::ChangePlayingItem(const std::string&) {}

void EffectController::UpdateAvailableEffectsForItem(const std::string&) {}

void EffectController::ChangeSelectedItems(const std::list<std::string>&) {}
