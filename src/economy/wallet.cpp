#include "economy/wallet.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Wallet::Show(float) {
    if (!IsLoaded())
        return;
}

void Wallet::Hide(bool) {
    if (!IsLoaded())
        return;
}

void Wallet::SetWalletPosition(float, float) {
    if (!IsLoaded())
        return;
}

void Wallet::AnimateRemoveMoney() {
    if (!IsLoaded())
        return;
}

void Wallet::AnimateGiftMoney(int, float, float, Engine::Vector2, float, Engine::Color) {
    if (!IsLoaded())
        return;
}

void Wallet::AnimateFloatingCoin(Engine::Vector3, float) {
    if (!IsLoaded())
        return;
}

void RegisterWalletScene() {
    RegisterEmptyScreen<Wallet>(Games::Scenes::Menu_Wallet, 90);
}

}  // namespace Menus
