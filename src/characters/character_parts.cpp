/*
 * Chooses one customer's parts at random, gets their textures decoded and uploaded before the
 * customer is made, and counts wearers so that textures can be unloaded again. Ask starts the
 * path: it picks, lists the picked images, counts them as worn, then queues them with the
 * template's shared art. Readying or Ready is then called again and again until no image waits and
 * the face outline is traced. TakeOff must later get the same images PutOn counted. The outline
 * cache and the wearer counts are static maps keyed by raw address, each emptied by a reset it
 * registers on first use.
 */
#include "characters/character_parts.h"

#include <map>
#include <utility>

#include "characters/hat.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/render/texture_cache.h"
#include "framework/core/list_extensions.h"
#include "framework/physics/node_extensions_physics.h"
#include "game/setting.h"

namespace Games::CharacterParts {
namespace {

namespace Lists = Vesk::ListExtensions;

// Tolerance of the face outline, in local units.
constexpr float kFaceOutlineSimplify = 0.05f;

// Face outlines traced so far, by face image and the inset they were traced with.
struct TracedFace {
    // Weak, so the cache never keeps an image alive; once it expires, the entry's address key can
    // no longer be trusted to mean the same image.
    std::weak_ptr<const Engine::Render::Sprite> sprite;
    float inset = 0.0f;
    Engine::OutlinePaths outline;
};

std::map<const Engine::Render::Sprite*, TracedFace>& TracedFaces() {
    static std::map<const Engine::Render::Sprite*, TracedFace> traced;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Games.CharacterParts.Faces", [] { TracedFaces().clear(); });
    }
    return traced;
}

// The face's outline when it was traced already with today's inset.
const TracedFace* FindTraced(const SpritePtr& _face) {
    // The pointer returned points into the map, so it holds only until that entry is erased or the
    // map is cleared.
    auto& traced = TracedFaces();
    auto it = traced.find(_face.get());
    if (it == traced.end())
        return nullptr;
    // Another image may have come at the address of one that is gone.
    if (it->second.sprite.expired() || it->second.inset != Setting::HairDotRadius()) {
        traced.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Keyed by texture and not by sprite, so sprites cut from one texture add to the same count and it
// stays loaded while any of them is worn.
std::map<const Engine::Render::Texture*, int>& Wearers() {
    static std::map<const Engine::Render::Texture*, int> wearers;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Games.CharacterParts", [] { Wearers().clear(); });
    }
    return wearers;
}

void AddSet(const Default* _set, std::vector<SpritePtr>& _out) {
    if (!_set)
        return;
    // Seven entries per set, even where several moods give the same sprite. Such repeats are
    // counted by PutOn as often as they occur, and TakeOff balances them by walking the same list.
    for (int mood = -3; mood <= 3; ++mood)
        _out.push_back(_set->GetSprite(mood));
}

}  // namespace

Ahead Ask(const CharacterData& _data) {
    Ahead ahead;
    ahead.picks = Pick(_data);
    ahead.art = Worn(ahead.picks);
    PutOn(ahead.art);
    ahead.picks.putOn = true;
    // Appended only after PutOn, so the shared art is decoded with the rest but not counted as
    // worn by this customer.
    const std::vector<SpritePtr> shared = Shared(_data);
    ahead.art.insert(ahead.art.end(), shared.begin(), shared.end());
    Preload(ahead.art);
    return ahead;
}

bool Readying(const Ahead& _ahead) {
    bool busy = false;
    // Decoded while the customer before was cut. A headless run makes them textures from this
    // frame on, as many a frame as a window's frame start sends, however far the workers have
    // got: the frames are fixed by the game.
    if (Engine::Host::Headless()) {
        long pixels = 0;
        for (const SpritePtr& sprite : _ahead.art) {
            const auto& texture = sprite->GetTexture();
            if (!texture || !texture->Waiting())
                continue;
            // The budget is tested before an upload, so one texture larger than the whole budget
            // still gets through. With a budget of 100 pixels and textures of 60, 60 and 10, the
            // first two go (120) and the third waits for the next call.
            if (pixels >= Engine::Render::Textures::kUploadPixelsPerFrame)
                return true;
            Engine::Render::Textures::UploadNow(texture->Name());
            pixels += static_cast<long>(texture->Width()) * texture->Height();
            busy = true;
        }
    }
    if (AnyWaiting(_ahead.art))
        return true;
    // The face is traced only in a call that uploaded nothing, which keeps the two costs out of
    // one frame. That call still returns true; the next one returns false.
    if (!busy && _ahead.picks.face && !FindTraced(_ahead.picks.face)) {
        FaceOutline(_ahead.picks.face);
        busy = true;
    }
    return busy;
}

bool Ready(const Ahead& _ahead) {
    // The result is dropped and the state tested afresh, because Readying also returns true for
    // the call that finishes the last piece of work. Ready can so be true in that same call.
    Readying(_ahead);
    return !AnyWaiting(_ahead.art) && (!_ahead.picks.face || FindTraced(_ahead.picks.face));
}

Engine::OutlinePaths FaceOutline(const SpritePtr& _face) {
    if (!_face)
        return {};
    if (const TracedFace* traced = FindTraced(_face))
        return traced->outline;
    TracedFace traced{_face, Setting::HairDotRadius(),
                      Vesk::NodeExtensions::InsetSpriteOutline(*_face, Setting::HairDotRadius(),
                                                               kFaceOutlineSimplify)};
    // The outline is returned as a copy, so callers keep theirs when the entry is later erased or
    // the cache reset.
    return TracedFaces().insert_or_assign(_face.get(), std::move(traced)).first->second.outline;
}

PartPicks Pick(const CharacterData& _data) {
    // The order of these draws is part of the result: moving, adding or removing one shifts what
    // the later parts get from the same generator state.
    PartPicks picks;
    picks.cloth = Lists::RandomItem(_data.clothes);
    picks.torso = Lists::RandomItem(_data.torsos);
    picks.crane = Lists::RandomItem(_data.cranes);
    picks.face = Lists::RandomItem(_data.faces);
    picks.eye = Lists::RandomItem(_data.eyes);
    picks.eyebrow = Lists::RandomItem(_data.eyebrows);
    picks.nose = Lists::RandomItem(_data.noses);
    picks.mouth = Lists::RandomItem(_data.mouths);
    picks.arm = Lists::RandomItem(_data.arms);
    picks.hand = Lists::RandomItem(_data.hands);
    return picks;
}

std::vector<SpritePtr> Worn(const PartPicks& _picks) {
    std::vector<SpritePtr> out = {_picks.cloth, _picks.torso, _picks.crane, _picks.face,
                                  _picks.nose,  _picks.arm,   _picks.hand};
    AddSet(_picks.eye.get(), out);
    if (_picks.eye)
        out.push_back(_picks.eye->Closed());
    AddSet(_picks.eyebrow.get(), out);
    AddSet(_picks.mouth.get(), out);
    // PutOn, TakeOff, Preload and AnyWaiting dereference each sprite unchecked, so parts left
    // empty must be dropped here.
    std::erase(out, nullptr);
    return out;
}

std::vector<SpritePtr> Shared(const CharacterData& _data) {
    std::vector<SpritePtr> out = {_data.retina};
    for (const TearData& tear : _data.tears)
        out.push_back(tear.sprite);
    for (const DecorPart& part : _data.props.decor)
        out.push_back(part.sprite);
    const ArmCoinData& coin = _data.props.armCoin;
    out.insert(out.end(), {coin.coin, coin.coinShine, coin.handFrontMask});
    if (_data.isTuto)
        out.insert(out.end(), {_data.props.tutoArm.arm, _data.props.tutoArm.pointer});
    // The hat is drawn for once the hair is laid out; the template has one or two.
    if (_data.hatRate > 0.0f) {
        for (const auto& hat : _data.hats) {
            if (hat)
                out.push_back(hat->GetData().sprite);
        }
    }
    std::erase(out, nullptr);
    return out;
}

void Preload(const std::vector<SpritePtr>& _sprites) {
    std::vector<Engine::Render::Textures::PreloadItem> items;
    for (const SpritePtr& sprite : _sprites) {
        const auto& texture = sprite->GetTexture();
        // Textures that already have pixels are left out, so art still loaded from an earlier
        // customer costs nothing.
        if (texture && texture->Waiting())
            items.push_back({texture->Name(), texture->Readable()});
    }
    Engine::Render::Textures::Preload(items);
}

bool AnyWaiting(const std::vector<SpritePtr>& _sprites) {
    for (const SpritePtr& sprite : _sprites) {
        if (sprite->GetTexture() && sprite->GetTexture()->Waiting())
            return true;
    }
    return false;
}

void PutOn(const std::vector<SpritePtr>& _sprites) {
    for (const SpritePtr& sprite : _sprites) {
        // Only deferred textures are counted; TakeOff finds no entry for the others and leaves
        // them loaded.
        if (sprite->GetTexture() && sprite->GetTexture()->IsDeferred())
            ++Wearers()[sprite->GetTexture().get()];
    }
}

void TakeOff(const std::vector<SpritePtr>& _sprites) {
    auto& wearers = Wearers();
    for (const SpritePtr& sprite : _sprites) {
        auto it = wearers.find(sprite->GetTexture().get());
        if (it == wearers.end())
            continue;
        // With two customers in the same torso the count goes from 2 to 1 and nothing is unloaded;
        // the second one leaving brings it to 0, which drops the entry and unloads the texture.
        if (--it->second <= 0) {
            wearers.erase(it);
            sprite->GetTexture()->Unload();
        }
    }
}

}  // namespace Games::CharacterParts
