/*
 * Supplies the fixed name lists for scenes, tags, inputs and layers, and turns a layer's name into
 * the engine's index and bit mask. The four List() functions share one pattern: a function-local
 * static built on the first call and handed out by const reference afterwards. Layer::Mask()
 * builds on Layer::Get(), which asks the engine by name and, on a miss, registers the project's
 * layers through Layers::DefineProjectLayers() before asking once more.
 */
#include "engine/scene/layers.h"
#include "game/names/inputs.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"
#include "game/names/tags.h"

namespace Games {

// The entries are views of string literals, so they stay valid for the whole run and can be copied
// freely without owning anything.
const std::vector<std::string_view>& Scenes::List() {
    static const std::vector<std::string_view> list{Menu_SplashScreen, Game,
                                                    Menu_Progress,     Menu_Vip,
                                                    Menu_Home,         Menu_Tuto,
                                                    Menu_Fail,         Menu_Shop,
                                                    Menu_Wallet,       Menu_Continue,
                                                    Menu_RateApp,      Menu_Perfect,
                                                    Menu_OpenThePig,   Menu_SpeakingBubble,
                                                    Menu_Vignette,     Menu_Ads,
                                                    Menu_Picture,      Menu_FreeTool,
                                                    Menu_MagicMenu};
    return list;
}

const std::vector<std::string_view>& Tags::List() {
    static const std::vector<std::string_view> list{
        Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController, FxTemporaire};
    return list;
}

const std::vector<std::string_view>& Inputs::List() {
    static const std::vector<std::string_view> list{Submit,
                                                    Cancel,
                                                    Horizontal,
                                                    Vertical,
                                                    PlayerA_LeftStickHorizontal,
                                                    PlayerA_LeftStickVertical,
                                                    PlayerA_RightStickHorizontal,
                                                    PlayerA_RightStickVertical,
                                                    PlayerA_DirectionalPadHorizontal,
                                                    PlayerA_DirectionalPadVertical,
                                                    PlayerA_LeftTrigger,
                                                    PlayerA_RightTrigger,
                                                    PlayerA_AButton,
                                                    PlayerA_BButton,
                                                    PlayerA_XButton,
                                                    PlayerA_YButton,
                                                    PlayerA_LeftBumper,
                                                    PlayerA_RightBumper,
                                                    PlayerA_ViewButton,
                                                    PlayerA_MenuButton,
                                                    PlayerA_LeftStickButton,
                                                    PlayerA_RightStickButton};
    return list;
}

// The order here is the order in which DefineProjectLayers() hands the layers to the engine.
const std::vector<Layer>& Layers::List() {
    static const std::vector<Layer> list{
        Default,        TransparentFX, IgnoreRaycast,   Water,     UI,  Hair,
        HairMask,       HairToCutZone, HiddenOnPicture, CoinShiny, Hat, HairParticleCollision,
        EditorHairMask, EditorHair,    EditorHairToCut};
    return list;
}

// Runs at startup from PrepareGame() and again whenever Layer::Get() misses, so the engine can be
// given the same name more than once.
void Layers::DefineProjectLayers() {
    for (const Layer& layer : List())
        Engine::Layers::Add(layer.Name());
}

// The index is looked up by name on each call and not stored. A negative result means the engine
// does not know the name. After one round of registration the second answer is final, so a name
// the engine still lacks comes back negative and callers must expect that.
int Layer::Get() const {
    int index = Engine::Layers::NameToLayer(name);
    if (index < 0) {
        Layers::DefineProjectLayers();
        index = Engine::Layers::NameToLayer(name);
    }
    return index;
}

uint32_t Layer::Mask() const {
    int index = Get();
    // Index 5 gives 1u << 5 = 32. An unknown layer gives 0, a mask that selects no layer, and the
    // test also keeps a negative number out of the shift. The shift is defined for indexes 0 to
    // 31.
    return index < 0 ? 0u : (1u << index);
}

}  // namespace Games
