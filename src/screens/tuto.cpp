#include "screens/tuto.h"

#include "characters/character.h"
#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Tuto::SetCharacter(Games::Character* _character) {
    if (!IsLoaded())
        return;
    instanceTyped()->character = Engine::Ref<Games::Character>(_character);
}

void Tuto::HideTuto() {
    if (!IsLoaded())
        return;
    Tuto* tuto = instanceTyped();
    if (tuto->hidden)
        return;
    tuto->hidden = true;
    Unloader().Start();
}

void RegisterTutoScene() {
    RegisterEmptyScreen<Tuto>(Games::Scenes::Menu_Tuto, 30);
}

}  // namespace Menus
