#include "characters/character_parts.h"

#include <map>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/render/texture_cache.h"
#include "framework/core/list_extensions.h"

namespace Games::CharacterParts {
namespace {

namespace Lists = Vesk::ListExtensions;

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
    const std::vector<SpritePtr> shared = Shared(_data);
    ahead.art.insert(ahead.art.end(), shared.begin(), shared.end());
    Preload(ahead.art);
    return ahead;
}

bool Ready(const Ahead& _ahead) {
    // Decoded while the customer before was cut. A headless run makes them textures on this
    // frame, which the game fixes, however far the workers have got.
    if (Engine::Host::Headless()) {
        for (const SpritePtr& sprite : _ahead.art) {
            if (sprite->GetTexture() && sprite->GetTexture()->Waiting())
                Engine::Render::Textures::UploadNow(sprite->GetTexture()->Name());
        }
    }
    return !AnyWaiting(_ahead.art);
}

PartPicks Pick(const CharacterData& _data) {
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
    std::erase(out, nullptr);
    return out;
}

void Preload(const std::vector<SpritePtr>& _sprites) {
    std::vector<Engine::Render::Textures::PreloadItem> items;
    for (const SpritePtr& sprite : _sprites) {
        const auto& texture = sprite->GetTexture();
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
        if (--it->second <= 0) {
            wearers.erase(it);
            sprite->GetTexture()->Unload();
        }
    }
}

}  // namespace Games::CharacterParts
