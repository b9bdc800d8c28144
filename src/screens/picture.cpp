#include "screens/picture.h"

#include <utility>

#include "engine/core/reset.h"
#include "framework/device/event_system_manager.h"
#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {
namespace {

struct Shared {
    Vesk::Multicast<> pictureCallback;
    int32_t multiplicatorNotUsed = 0;
};

Shared& S() {
    static Shared shared;
    static bool registered = [] {
        Engine::RegisterReset("Menus::Picture", [] { S() = Shared{}; });
        return true;
    }();
    (void)registered;
    return shared;
}

}  // namespace

Vesk::Multicast<>& Picture::PictureCallback() {
    return S().pictureCallback;
}

int32_t& Picture::MultiplicatorNotUsed() {
    return S().multiplicatorNotUsed;
}

void Picture::OnLoadEnded() {
    HidePolaroidAndMenu(nullptr);
}

void Picture::ButtonNo() {
    Engine::Ref<Picture> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Picture* picture = self.Get()) {
            picture->HidePolaroidAndMenu(std::move(_reEnable));
        } else {
            _reEnable();
        }
    });
}

void Picture::HidePolaroidAndMenu(std::function<void()> _callback) {
    // Taken out first: an action may open a photo of its own.
    Vesk::Multicast<> callbacks = std::move(PictureCallback());
    PictureCallback().Clear();
    callbacks.Invoke();
    if (_callback)
        _callback();
}

void RegisterPictureScene() {
    RegisterEmptyScreen<Picture>(Games::Scenes::Menu_Picture, 60);
}

}  // namespace Menus
