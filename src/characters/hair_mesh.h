#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "characters/hair_pattern.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Games {

class Character;

// The strand template's data: its round sprite and the sorting layer strands draw in.
struct HairMeshData {
    std::shared_ptr<Engine::Render::Sprite> sprite;
    std::string sortingLayer = "Default";
};

// One hair strand: a small round sprite on its own node, borrowed from the pool.
class HairMesh : public Engine::Component {
  public:
    enum class CutTypes : int32_t { No = 0, Yes = 1, Undefined = 2 };

    // Draw orders in the strands' sorting layer: strands to cut above strands to keep.
    static constexpr int kHairOrder = -2;
    static constexpr int kHairOrderToCut = -1;
    static constexpr int kBeardOrder = 5;
    static constexpr int kBeardOrderToCut = 6;

    // A strand node: this component and its sprite renderer.
    static Engine::Node* Build(const HairMeshData& _data, Engine::Node* _parent);
    static Engine::Template<HairMeshData> MakeTemplate(HairMeshData _data);

    CutTypes CutType() const { return cutType; }
    Engine::Node* CTransform() const { return c_transform; }
    Engine::Render::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }

    // Places and styles the strand, then registers it with the customer.
    void Set(CutTypes _cutType, HairPattern::HairTypes _hairType, Engine::Vector3 _position,
             Engine::Vector3 _scale, Character* _character);
    // The strand is cut: the customer in the chair scores it, a like or dislike flies, and the
    // strand hides. It stays borrowed until its pattern gives it back. _direction is unused.
    void Cut(Engine::Vector2 _direction = {});
    void SetParent(Engine::Node* _transform);

    Engine::Ref<Engine::Render::SpriteRenderer> spriteRenderer;

  protected:
    void OnCreate() override;

  private:
    CutTypes cutType = CutTypes::No;
    Engine::Node* c_transform = nullptr;
};

}  // namespace Games
