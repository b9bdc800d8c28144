/*
 * Shows one shop item as a button, either a cutter or a VIP. Initialize finds out which, keeps the
 * matching pointer and picks the picture; ShowUnlocked then switches between that picture and the
 * unknown mark. Unlock and ButtonClick act on cutters only, since itemCutter stays null for a VIP.
 * The button keeps a plain pointer to the item, so the item must outlive it.
 */
#include "shop/button_product.h"

#include <filesystem>
#include <typeinfo>

#include "cutters/cutter.h"
#include "economy/vip_photos.h"
#include "engine/assets/image_loader.h"
#include "engine/assets/paths.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "framework/core/json_file.h"
#include "framework/device/event_system_manager.h"
#include "shop/catalogue.h"
#include "shop/shop_screen.h"
#include "ui/group_tweens.h"

namespace Menus {
namespace {

// The name a VIP's photo is filed under: the one its customer template gives.
std::string VipName(const Shops::ItemVIP& _item) {
    // A file that cannot be read, is not an object or has no text under "vipName" falls through to
    // the item's label.
    if (auto json = Vesk::ReadJsonFile(Engine::Paths::Data(_item.Character()))) {
        if (json->is_object() && json->contains("vipName") && (*json)["vipName"].is_string())
            return (*json)["vipName"].get<std::string>();
    }
    return _item.Label();
}

// The small copy of the VIP's saved photo, or none while there is no photo yet.
std::shared_ptr<Engine::Render::Sprite> VipPhoto(const Shops::ItemVIP& _item) {
    const std::string path = Saves::VipPhotos::ThumbnailPath(VipName(_item));
    // With an error code the check reports failure as false instead of throwing. A missing photo
    // is normal and returns quietly; only a file that exists but does not load is logged.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return nullptr;
    Engine::Image image;
    std::string error;
    if (!Engine::Images::Load(path, image, &error)) {
        Engine::Log::Warning("The album shows the icon of " + _item.Label() + ": " + error);
        return nullptr;
    }
    return Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(std::move(image)));
}

}  // namespace

void ButtonProduct::Initialize(Shops::Item& _item) {
    std::shared_ptr<Engine::Render::Sprite> sprite;
    // Compares the exact type, so a class derived from ItemCutter or ItemVIP would match neither
    // branch and leave both pointers unset.
    if (typeid(_item) == typeid(Shops::ItemCutter)) {
        itemCutter = static_cast<Shops::ItemCutter*>(&_item);
        sprite = Engine::Render::Textures::LoadSprite(itemCutter->Sprite());
    } else if (typeid(_item) == typeid(Shops::ItemVIP)) {
        itemVIP = static_cast<Shops::ItemVIP*>(&_item);
        // The VIP shop is the album: a VIP served shows the photo taken that day.
        if (itemVIP->IsUnlocked())
            sprite = VipPhoto(*itemVIP);
        // Covers a locked VIP as well as an unlocked one whose photo is missing or does not load.
        if (!sprite)
            sprite = Engine::Render::Textures::LoadSprite(itemVIP->Sprite());
    }
    // Without a sprite the image keeps the one it already has.
    if (Engine::UI::Image* image = productImage.Get(); image && sprite)
        image->SetSprite(sprite);
    Unselect();
    ShowUnlocked(_item.IsUnlocked());
}

// The picture and the unknown mark are always set to opposite states.
void ButtonProduct::ShowUnlocked(bool _unlocked) {
    if (Engine::UI::Image* image = productImage.Get())
        image->GetNode().SetActive(_unlocked);
    if (Engine::Node* unknown = unknownProductImage.Get())
        unknown->SetActive(!_unlocked);
}

void ButtonProduct::Select() {
    if (Engine::Node* mark = selectedProduct.Get())
        mark->SetActive(true);
}

void ButtonProduct::Unselect() {
    if (Engine::Node* mark = selectedProduct.Get())
        mark->SetActive(false);
}

void ButtonProduct::Unlock() {
    if (!itemCutter)
        return;
    // The flag is set first, so the shop's refresh of the random unlock button runs with this
    // cutter already unlocked.
    itemCutter->SetIsUnlocked(true);
    Games::Cutter::LoadCutter(itemCutter->ID());
    Shop::UpdateUnlockRandomButtonDisplay();
    ShowUnlocked(true);
    if (Engine::UI::Image* image = productImage.Get()) {
        // Stops a pop still running, so two tweens never drive the same scale. OutBack overshoots
        // the full size briefly before settling.
        m_pop.Kill();
        m_pop = Vesk::GroupTweens::ScaleFromTo(Engine::Ref<Engine::Node>(&image->GetNode()), 0.25f,
                                               1.0f, 0.25f)
                    .SetEase(Engine::Ease::OutBack)
                    .SetOwner(&GetNode());
    }
    if (Engine::UI::UiParticles* burst = unlockParticleSystem.Get())
        burst->Play();
}

void ButtonProduct::ButtonClick() {
    // The action may run after the button is destroyed, so it looks the button up again through a
    // Ref.
    Engine::Ref<ButtonProduct> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        ButtonProduct* button = self.Get();
        if (button && button->itemCutter && button->itemCutter->IsUnlocked()) {
            Games::Cutter::LoadCutter(button->itemCutter->ID());
            Shop::SetSelectedButton(button);
        }
        // Called on every path, so a click on a locked cutter, a VIP or a destroyed button still
        // completes.
        _reEnable();
    });
}

}  // namespace Menus
