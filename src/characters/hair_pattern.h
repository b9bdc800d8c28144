#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/tuto_step.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Games {

class Character;
class HairMesh;
class TutoManager;

// A point on a pattern where a hat may sit, in the pattern node's space.
struct HatAnchor {
    Engine::Vector2 position;
    float rotation = 0.0f;  // degrees
};

// A hair pattern as authored: the image whose pixels say where hair grows and whether it is
// cut or kept, where its node sits under the hair root, its hat anchors and, on a tutorial
// head, the program of the finger that shows the cut.
struct HairPatternData {
    std::string name;
    std::shared_ptr<Engine::Render::Sprite> patternImage;  // must be readable
    // The finished cut as a small picture, for the customer's thought; may be empty.
    std::shared_ptr<Engine::Render::Sprite> wantedImage;
    Engine::Vector3 position;  // local, under its root
    std::vector<HatAnchor> hatAnchors;
    std::optional<TutoProgramData> tutoProgram;
    bool active = true;
};

// Lays out strands from its pattern image. Pixels: alpha above 0.5 is hair; red below 0.05
// keep, above 0.95 cut, in between undefined. Rows count from the bottom of the image.
class HairPattern : public Engine::Component {
  public:
    enum class HairTypes : int32_t { Hair = 0, Beard = 1 };

    // The most grid points one pattern may lay out: four strand pools' worth. A denser pattern
    // would spend seconds on one head and take strands from every other.
    static constexpr int64_t kMaxGridPoints = 4 * 900;
    // The grid step in world units of the current tuning (not above 0: no room for strands)
    // and the points of a pattern _width units wide (0 when it is narrower than a step).
    static float GridStep();
    static int64_t GridPoints(float _width);

    // A pattern node under _parent: this component, the renderer showing its image and, when
    // the data has a tutorial program, its TutoManager.
    static HairPattern* Build(const HairPatternData& _data, Engine::Node* _parent);

    const std::shared_ptr<Engine::Render::Sprite>& PatternImage() const { return patternImage; }
    const std::vector<Engine::Ref<Engine::Node>>& HatTransforms() const { return hatTransforms; }
    const Engine::Ref<TutoManager>& GetTutoManager() const { return tutoManager; }
    const std::vector<Engine::Ref<HairMesh>>& HairMeshes() const { return hairMeshes; }

    // Takes strands from the pool and lays them out for the customer.
    void Generate(Character* _character, HairTypes _hairType);
    // Hides the pattern image.
    void Disable();
    // Gives every strand that still exists back to the pool and empties the list.
    void DestroyGenerateHair();

    Engine::Ref<Engine::Render::SpriteRenderer> spriteRenderer;
    std::shared_ptr<Engine::Render::Sprite> patternImage;
    std::shared_ptr<Engine::Render::Sprite> wantedImage;  // may be empty
    std::vector<Engine::Ref<Engine::Node>> hatTransforms;
    Engine::Ref<TutoManager> tutoManager;  // may be empty

  private:
    std::vector<Engine::Ref<HairMesh>> hairMeshes;
};

}  // namespace Games
