#pragma once

#include <memory>
#include <vector>

#include "characters/character_template.h"
#include "characters/mood_sprites.h"
#include "engine/physics/polygon.h"

namespace Games {

// The parts one customer wears, chosen before it is made so that only their art is decoded,
// off the main thread and ahead of the frame that first shows them.
struct PartPicks {
    SpritePtr cloth, torso, crane, face, nose, arm, hand;
    std::shared_ptr<const Eye> eye;
    std::shared_ptr<const Default> eyebrow, mouth;
    // Already counted as worn (Ask puts them on, so that a customer leaving meanwhile does not
    // give back art the coming one will wear); the customer made with them takes that over.
    bool putOn = false;
};

namespace CharacterParts {
// A customer's parts picked ahead, and all the art it will show.
struct Ahead {
    PartPicks picks;
    std::vector<SpritePtr> art;
};
// Picks the parts, puts them on and asks for their art (and the template's shared art) to be
// decoded; the customer is made with the picks once Ready, a few frames on.
Ahead Ask(const CharacterData& _data);
// A frame's share of readying the customer before it is made: its art sent to the GPU (by a
// headless run here, by a window's frame start as it is decoded), then its face traced. True
// while this call had some of it to do or some is still to come.
bool Readying(const Ahead& _ahead);
// Readying, then true once nothing is left to do.
bool Ready(const Ahead& _ahead);
// Where hair may not grow: the face's outline shrunk by a strand's radius, traced once for
// each face image.
Engine::OutlinePaths FaceOutline(const SpritePtr& _face);

// One draw of the global generator for each part, in the order a customer draws them itself.
PartPicks Pick(const CharacterData& _data);
// The images the picks show (every mood of the picked eyes, brows and mouth).
std::vector<SpritePtr> Worn(const PartPicks& _picks);
// The template's art every customer of it shows: the pupil, tears, chair and hand props, and
// the hats it may wear.
std::vector<SpritePtr> Shared(const CharacterData& _data);
// Asks for the images' pixels to be decoded on the loading thread.
void Preload(const std::vector<SpritePtr>& _sprites);
// Some image still has no pixels.
bool AnyWaiting(const std::vector<SpritePtr>& _sprites);
// Counts the live customers wearing each image; when the last one takes an image off, it
// gives its pixels and its GPU copy back until a customer wears it again.
void PutOn(const std::vector<SpritePtr>& _sprites);
void TakeOff(const std::vector<SpritePtr>& _sprites);
}  // namespace CharacterParts

}  // namespace Games
