/*
 * Converts edge rectangles to SDL's position and size: left 10 and right 650 give x 10 and w 640.
 * The result points into storage, which must live as long as it is used.
 */
#include "Proc/Pictorium/Renderers/SDL/SDLRect.h"

namespace Ordane {
namespace Proc {

const SDL_Rect* ToSDLRect(const PlayerRect* rect, SDL_Rect* storage)
{
    if (rect == nullptr)
        return nullptr;
    storage->x = static_cast<int>(rect->left);
    storage->y = static_cast<int>(rect->top);
    storage->w = static_cast<int>(rect->right - rect->left);
    storage->h = static_cast<int>(rect->bottom - rect->top);
    return storage;
}

} // namespace Proc
} // namespace Ordane
