#include "Applications/Reelforge/Player/PlayerController.h"

PlayerController::~PlayerController() = default;

void PlayerController::SetFileForPlayback(const std::string&) {}

void PlayerController::UpdateFileForPlayback(const std::string&) {}

void PlayerController::Clear() {}

void PlayerController::StartPlayback() {}

void PlayerController::PausePlayback() {}

PlayerController::ControllerState PlayerController::GetStatus() const
{
    return csNoFile;
}

void PlayerController::SetScreenboxMode(ScreenboxMode) {}

void PlayerController::ToggleFullScreen(bool) {}
