#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/image.h"
#include "engine/assets/paths.h"
#include "engine/render/art_scale.h"
#include "engine/render/texture_cache.h"

using namespace Engine::Render;

namespace {

// The build's images and the sprites made of them agree on the raster scale: world art comes
// out smaller by the scale and keeps its size in world units; UI art and the backdrop keep
// their authored pixels.
struct ArtCase {
    const char* path;
    int authoredWidth;
    bool world;
};

TEST(ArtScale, TheBuildsImagesFollowTheScaleTheSpritesUse) {
    EXPECT_GT(Art::WorldScale(), 0.5f);
    EXPECT_LT(Art::WorldScale(), 1.0f);
    const ArtCase cases[] = {{"art/characters/face_round_light.png", 760, true},
                             {"art/tools/saw_disc.png", 600, true},
                             {"art/tools/icons/saw.png", 256, false},
                             {"art/ui/logo.png", 512, false},
                             {"art/characters/icon_vip_mayor.png", 256, false},
                             {"art/decor/salon.png", 1300, false}};
    for (const ArtCase& c : cases) {
        SCOPED_TRACE(c.path);
        const float scale = Art::RasterScale(c.path);
        EXPECT_EQ(scale, c.world ? Art::WorldScale() : 1.0f);
        Engine::Image image;
        ASSERT_TRUE(Textures::DecodeFile(Engine::Paths::Data(c.path), image));
        EXPECT_NEAR(image.width, c.authoredWidth * scale, 1.0f);
        auto sprite = Textures::LoadSprite(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->Size().x, c.authoredWidth / 100.0f, 0.02f);
    }
    // Files the build does not rasterise keep what their data says.
    EXPECT_EQ(Art::RasterScale("hair/bob.png"), 1.0f);
}

}  // namespace
