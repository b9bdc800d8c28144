#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Games {

// A named layer of the project, looked up in the engine's layer table by name.
class Layer {
  public:
    explicit Layer(std::string_view _name) : name(_name) {}
    const std::string& Name() const { return name; }
    // The bit mask that selects only this layer; 0 when the table has no such layer.
    uint32_t Mask() const;
    // The layer's index; -1 when the table has no such layer.
    int Get() const;

  private:
    std::string name;
};

struct Layers {
    inline static const Layer Default{"Default"};
    inline static const Layer TransparentFX{"TransparentFX"};
    inline static const Layer IgnoreRaycast{"Ignore Raycast"};
    inline static const Layer Water{"Water"};
    inline static const Layer UI{"UI"};
    inline static const Layer Hair{"Hair"};
    inline static const Layer HairMask{"HairMask"};
    inline static const Layer HairToCutZone{"HairToCutZone"};
    inline static const Layer HiddenOnPicture{"HiddenOnPicture"};
    inline static const Layer CoinShiny{"CoinShiny"};
    inline static const Layer Hat{"Hat"};
    inline static const Layer HairParticleCollision{"HairParticleCollision"};
    inline static const Layer EditorHairMask{"EditorHairMask"};
    inline static const Layer EditorHair{"EditorHair"};
    inline static const Layer EditorHairToCut{"EditorHairToCut"};

    static const std::vector<Layer>& List();
    // Writes the project's layers into the engine's table, in list order, keeping layers that
    // are already there. Lookups do it on demand; start-up does it once.
    static void DefineProjectLayers();
};

}  // namespace Games
