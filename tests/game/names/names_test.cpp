/*
 * Checks the fixed name lists for scenes, tags, inputs and layers, and how a layer's number is
 * found by name in the engine's table. Sizes and positions are literals, so changing a list means
 * changing these checks too.
 */
#include <gtest/gtest.h>

#include "engine/scene/layers.h"
#include "game/names/inputs.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"
#include "game/names/tags.h"

namespace Games {
namespace {

TEST(Names, ListsHoldEveryEntryInOrder) {
    EXPECT_EQ(Scenes::List().size(), 19u);
    EXPECT_EQ(Scenes::List().front(), "Menu_SplashScreen");
    EXPECT_EQ(Scenes::List()[1], "Game");
    EXPECT_EQ(Scenes::List().back(), "Menu_MagicMenu");
    EXPECT_EQ(Tags::List().size(), 8u);
    EXPECT_EQ(Tags::List().back(), "FxTemporaire");
    EXPECT_EQ(Inputs::List().size(), 22u);
    EXPECT_EQ(Inputs::List()[4], "PlayerA_LeftStickHorizontal");
    EXPECT_EQ(Inputs::List().back(), "PlayerA_RightStickButton");
    ASSERT_EQ(Layers::List().size(), 15u);
    EXPECT_EQ(Layers::List()[2].Name(), "Ignore Raycast");
}

TEST(Names, LayersReadTheEngineTableByName) {
    EXPECT_EQ(Layers::Default.Get(), 0);
    EXPECT_EQ(Layers::Default.Mask(), 1u);
    // The project's layers take the table's free places in list order.
    EXPECT_EQ(Layers::Hat.Get(), 10);
    EXPECT_EQ(Layers::Hat.Mask(), 1u << 10);
    EXPECT_EQ(Engine::Layers::LayerToName(2), "Ignore Raycast");
    // An unknown name gives -1, which cannot be used as a shift, so its mask is 0 instead.
    EXPECT_EQ(Layer("Nowhere").Get(), -1);
    EXPECT_EQ(Layer("Nowhere").Mask(), 0u);
}

TEST(Names, LayersKeepPlacesAlreadyDefined) {
    // Must run before Hat is looked up. Hat then keeps place 20 and leaves 10 to
    // HairParticleCollision.
    Engine::Layers::Define(20, "Hat");
    EXPECT_EQ(Layers::Hat.Get(), 20);
    EXPECT_EQ(Layers::Hat.Mask(), 1u << 20);
    EXPECT_EQ(Layers::HairParticleCollision.Get(), 10) << "the next free place";
}

}  // namespace
}  // namespace Games
