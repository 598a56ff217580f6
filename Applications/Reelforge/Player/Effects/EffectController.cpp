#include "Applications/Reelforge/Player/Effects/EffectController.h"

EffectController::~EffectController() = default;

void EffectController::ChangePlayingItem(const std::string&) {}

void EffectController::UpdateAvailableEffectsForItem(const std::string&) {}

void EffectController::ChangeSelectedItems(const std::list<std::string>&) {}
