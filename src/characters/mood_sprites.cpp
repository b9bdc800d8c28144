/*
 * Picks the set's sprite for a mood level and returns a reference to the member itself, so no
 * shared pointer is copied.
 */
#include "characters/mood_sprites.h"

namespace Games {

const SpritePtr& Default::GetSprite(int _state) const {
    switch (_state) {
        case 1:
            return happy1;
        case 2:
            return happy2;
        case 3:
            return happy3;
        case -1:
            return sad1;
        case -2:
            return sad2;
        case -3:
            return sad3;
        default:
            return normal;
    }
}

}  // namespace Games
