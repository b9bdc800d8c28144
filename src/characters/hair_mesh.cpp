/*
 * Makes strand nodes and takes a strand through one use. Set places it, styles it and registers it
 * with a customer; Cut reports it to the customer in the chair, shows the feedback and hides it.
 * Both go through the node pointer cached in OnCreate, so that must have run first. Cutting does
 * not destroy the strand, so the same object can be Set again for another head.
 */
#include "characters/hair_mesh.h"

#include "characters/character.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "game/game.h"
#include "screens/progress.h"

namespace Games {

Engine::Node* HairMesh::Build(const HairMeshData& _data, Engine::Node* _parent) {
    Engine::Node* node = Engine::Node::Create("HairMesh", _parent);
    auto* renderer = node->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sprite = _data.sprite;
    renderer->sortingLayer = Engine::Render::SortingLayers::Id(_data.sortingLayer);
    node->AddComponent<HairMesh>();
    return node;
}

Engine::Template<HairMeshData> HairMesh::MakeTemplate(HairMeshData _data) {
    return Engine::Template<HairMeshData>("", std::move(_data), &HairMesh::Build);
}

void HairMesh::OnCreate() {
    c_transform = &GetNode();
    // A renderer assigned beforehand is kept.
    if (spriteRenderer.IsNone())
        spriteRenderer = GetNode().GetComponent<Engine::Render::SpriteRenderer>();
}

void HairMesh::Set(CutTypes _cutType, HairPattern::HairTypes _hairType, Engine::Vector3 _position,
                   Engine::Vector3 _scale, Character* _character) {
    // The position is in world space but the scale is local, so the parent matters: HairPattern
    // attaches the strand to its node before calling this.
    c_transform->SetPosition(_position);
    c_transform->SetLocalScale({_scale.x, _scale.y});
    cutType = _cutType;
    bool toCut = _cutType == CutTypes::Yes;
    if (auto* renderer = spriteRenderer.Get()) {
        if (_hairType == HairPattern::HairTypes::Hair)
            renderer->sortingOrder = toCut ? kHairOrderToCut : kHairOrder;
        else
            renderer->sortingOrder = toCut ? kBeardOrderToCut : kBeardOrder;
        // Without a customer the renderer keeps the material it had, which for a reused strand is
        // the one from its last use.
        if (_character)
            renderer->material = toCut ? _character->MaterialToCut() : _character->MaterialToKeep();
    }
    if (_character)
        _character->AddHairMesh(this);
}

void HairMesh::Cut(Engine::Vector2) {
    // Plain tests and previews may have no level, or no customer in the chair.
    Levels::Level* level = Game::CurrentLevel();
    Character* character = level ? level->CurrentCharacter().Get() : nullptr;
    if (character) {
        character->AddHairMeshCutted(this);
        // Undefined strands give no feedback. A strand to keep gives a minus in every case, while
        // a strand to cut gives a plus only if Lose() is false, asked after this strand has been
        // registered.
        if (cutType != CutTypes::Undefined && (cutType == CutTypes::No || !character->Lose())) {
            Engine::Vector3 world = c_transform->Position();
            Engine::Render::Camera* camera = Engine::Render::Camera::Main();
            Engine::Vector2 screen =
                camera ? camera->WorldToScreen(world) : Engine::Vector2{world.x, world.y};
            Menus::Progress::AnimateFloatingPlusMinus(screen, cutType == CutTypes::Yes);
        }
    }
    c_transform->SetActive(false);
}

void HairMesh::SetParent(Engine::Node* _transform) {
    c_transform->SetParent(_transform);
}

}  // namespace Games
