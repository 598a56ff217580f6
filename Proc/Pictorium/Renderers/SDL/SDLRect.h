#pragma once

#include <SDL_rect.h>

#include "Proc/Pictorium/Types/PlayerRect.h"

namespace Ordane {
namespace Proc {

// The SDL form of a rectangle, filled into storage: null stays null (SDL's "whole target").
const SDL_Rect* ToSDLRect(const PlayerRect* rect, SDL_Rect* storage);

} // namespace Proc
} // namespace Ordane
