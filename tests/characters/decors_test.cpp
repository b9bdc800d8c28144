/*
 * Checks which backdrop and hue a Decors shows for a level. MakeDecors puts a background renderer
 * and a Decors on their own nodes, then a test sets a level and reads back the renderer's sprite,
 * the hue offset or the number of re-tints. The static SetBackground takes only a level and finds
 * the decor itself, while SetBackgroundInstance acts on the one it is called on. Tests that look
 * at warnings start their LogCapture before building the decor, so that messages logged during
 * setup are counted too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "characters/decors.h"
#include "characters/salon_scenery.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "framework/core/list_extensions.h"

namespace {

using Engine::Render::Sprite;
using Engine::Render::SpriteRenderer;
using Games::Decors;

// At the default 8 pixels per unit the 16-pixel square is 2 units wide.
std::shared_ptr<Sprite> SolidSprite(Engine::Color32 _color, float _pixelsPerUnit = 8.0f) {
    Engine::Render::TextureOptions options;
    // The re-tint works from the backdrop's pixels, so the texture must stay readable.
    options.readable = true;
    options.linear = false;
    return Sprite::Create(
        Engine::Render::Texture::FromImage(RenderTests::Solid(16, 16, _color), options),
        _pixelsPerUnit);
}

// The batch closes on return, and callers then find colorIndex already built from the
// numberOfColor that was assigned after AddComponent. Moving these assignments out of the batch
// would let setup run without them.
Decors* MakeDecors(std::vector<std::shared_ptr<Sprite>> _sprites, int _numberOfColor) {
    Engine::CreationBatch batch;
    auto* renderer = Engine::Node::Create("background")->AddComponent<SpriteRenderer>();
    // With an empty list the renderer still gets a sprite, which gives the empty-list test
    // something to keep. This has to come before the list is moved away below.
    renderer->sprite = _sprites.empty() ? SolidSprite({200, 40, 40, 255}) : _sprites.front();
    auto* decors = Engine::Node::Create("decors")->AddComponent<Decors>();
    decors->backgroundSpriteRenderer = renderer;
    decors->backgroundSprites = std::move(_sprites);
    decors->numberOfColor = _numberOfColor;
    return decors;
}

TEST(Decors, BackgroundSpriteCyclesWithTheLevel) {
    auto a = SolidSprite({255, 0, 0, 255}), b = SolidSprite({0, 255, 0, 255}),
         c = SolidSprite({0, 0, 255, 255});
    Decors* decors = MakeDecors({a, b, c}, 10);
    std::vector<std::shared_ptr<Sprite>> shown;
    // Six levels over three sprites go round twice: level 3 is back at index 3 % 3 = 0, which is
    // a.
    for (int level = 0; level <= 5; ++level) {
        Decors::SetBackground(level);
        shown.push_back(decors->backgroundSpriteRenderer->sprite);
    }
    // The pointers are compared, so the very same sprite objects must come back, not equal-looking
    // ones.
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<Sprite>>{a, b, c, a, b, c}));
}

TEST(Decors, EachBlockOfLevelsShowsEveryHueOnce) {
    Decors* decors = MakeDecors({SolidSprite({255, 0, 0, 255})}, 10);
    // Ten colours split the circle in steps of 360 / 10 = 36 degrees. The last is 9 * 36 = 324, as
    // 360 would be the same hue as 0.
    EXPECT_EQ(decors->colorIndex,
              (std::vector<int32_t>{0, 36, 72, 108, 144, 180, 216, 252, 288, 324}));
    for (int block = 0; block < 3; ++block) {
        // A multiset keeps repeats, so a hue shown twice in a block fails the comparison. The
        // order within the block is left free.
        std::multiset<int> hues;
        for (int level = block * 10; level < block * 10 + 10; ++level) {
            decors->SetBackgroundInstance(level);
            hues.insert(static_cast<int>(decors->HueOffset()));
        }
        EXPECT_EQ(hues, std::multiset<int>(decors->colorIndex.begin(), decors->colorIndex.end()))
            << "block " << block;
    }
}

// Counts below 1 act as 1 and counts above 360 act as 360, each with one warning; 1 to 360 is
// taken as given. The step is a whole number of degrees: 7 colours give 360 / 7 = 51, so the last
// entry is 6 * 51 = 306.
TEST(Decors, NumberOfColorOutsideOneTo360IsMended) {
    struct Case {
        int numberOfColor;
        size_t entries;
        int step;
        bool warned;
    };
    const Case cases[] = {{0, 1, 360, true},    {-4, 1, 360, true},   {361, 360, 1, true},
                          {1000, 360, 1, true}, {360, 360, 1, false}, {7, 7, 51, false}};
    for (const Case& c : cases) {
        // Each case has its own capture, so a warning from one case is not counted in the next.
        Engine::LogCapture log;
        Decors* decors = MakeDecors({SolidSprite({255, 0, 0, 255})}, c.numberOfColor);
        ASSERT_EQ(decors->colorIndex.size(), c.entries) << c.numberOfColor;
        for (size_t i = 0; i < decors->colorIndex.size(); ++i)
            EXPECT_EQ(decors->colorIndex[i], static_cast<int>(i) * c.step) << c.numberOfColor;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warned ? 1 : 0) << c.numberOfColor;
        std::set<int> distinct(decors->colorIndex.begin(), decors->colorIndex.end());
        EXPECT_EQ(distinct.size(), c.entries) << "every hue differs";
        decors->SetBackgroundInstance(5);  // no division by zero
    }
}

TEST(Decors, AnEmptySpriteListKeepsTheSpriteAndStillSetsTheHue) {
    Engine::LogCapture log;
    Decors* decors = MakeDecors({}, 10);
    auto before = decors->backgroundSpriteRenderer->sprite;
    decors->SetBackgroundInstance(3);
    EXPECT_EQ(decors->backgroundSpriteRenderer->sprite, before);
    EXPECT_TRUE(log.Contains("no background sprites", Engine::LogLevel::Warning));
    // The expected hue comes from the same pick on the same list and level, so this holds only
    // while the pick is repeatable for equal arguments.
    EXPECT_FLOAT_EQ(decors->HueOffset(), static_cast<float>(Vesk::ListExtensions::ShuffleRandomItem(
                                             decors->colorIndex, 3)));
}

// No decor is made here, so the static call has nothing to act on and must return without logging.
TEST(Decors, WithoutADecorSetBackgroundDoesNothing) {
    Engine::LogCapture log;
    Decors::SetBackground(4);
    EXPECT_TRUE(log.Entries().empty());
}

// Backdrops are large: of those loaded later, the one shown is read for its re-tint and then
// gives its pixels back, and the next level's is decoded ahead, so that the level change finds
// it ready instead of decoding it then. The authored backdrops, since only images too large to
// share the atlas can give pixels back.
TEST(Decors, OnlyTheNextLevelsBackdropHoldsPixelsOnceTheShownOneIsTinted) {
    namespace Textures = Engine::Render::Textures;
    const std::vector<std::string> files = Games::ReadSalonBackdrops().paths;
    // With three or more, the shown backdrop, the next one and at least one other are all
    // different, so the check on who holds pixels can tell them apart.
    ASSERT_GE(files.size(), 3u);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& file : files) {
        sprites.push_back(Textures::LoadSpriteLater(file, 100.0f, {0.5f, 0.5f}, true));
        ASSERT_NE(sprites.back(), nullptr) << file;
    }
    Decors* decors = MakeDecors(sprites, 10);
    const int count = static_cast<int>(files.size());
    // The second round returns to backdrops that have already given their pixels back, so they
    // must be decoded ahead once more.
    for (int level = 0; level < 2 * count; ++level) {
        const std::string what = "level " + std::to_string(level);
        const auto& shown = sprites[static_cast<size_t>(level % count)]->GetTexture();
        // Nothing came before level 0 that could have decoded its backdrop ahead.
        if (level > 0) {
            EXPECT_FALSE(shown->Waiting()) << what << " was not decoded ahead";
        }
        const int rebuilds = decors->backgroundMaterial->Rebuilds();
        Decors::SetBackground(level);
        EXPECT_EQ(decors->backgroundMaterial->Rebuilds(), rebuilds + 1) << what << " re-tinted";
        EXPECT_EQ(Textures::PendingPreloads(), 0) << what << ": nothing more while it settles";
        // Decoding ahead is expected from this repeated call, not from the level change itself,
        // and it must not re-tint.
        Decors::SetBackground(level);  // the level's next customer
        // The wait is bounded at 500 turns of at least 2 ms, so a decode that never finishes fails
        // the checks below instead of hanging.
        for (int i = 0; i < 500 && Textures::PendingPreloads() > 0; ++i) {
            Textures::UploadPreloaded(1);
            SDL_Delay(2);
        }
        // With three backdrops at level 2, only index (2 + 1) % 3 = 0 may hold pixels.
        for (int i = 0; i < count; ++i) {
            const bool held = !sprites[static_cast<size_t>(i)]->GetTexture()->Waiting();
            EXPECT_EQ(held, i == (level + 1) % count)
                << what << ", " << files[static_cast<size_t>(i)];
        }
        // Drawn from its re-tinted copy, without being decoded again.
        Engine::Color tint = Engine::Color::White();
        EXPECT_NE(decors->backgroundMaterial->TextureFor(shown, tint), shown.get()) << what;
        EXPECT_TRUE(shown->Waiting()) << what;
        Decors::SetBackground(level);  // and the one after
        EXPECT_EQ(decors->backgroundMaterial->Rebuilds(), rebuilds + 1) << what;
        EXPECT_TRUE(shown->Waiting()) << what;
    }
}

// The hue input must reach the engine's hue effect: the drawn background changes colour.
TEST(Decors, TheHueOffsetShowsInTheDrawnBackground) {
    RenderTests::HeadlessDevice device(32, 32, Engine::Render::Backend::OpenGL);
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    Engine::Node::Create("camera")->AddComponent<Engine::Render::Camera>()->orthographicSize = 1.0f;
    const Engine::Color32 red{220, 40, 40, 255};
    Decors* decors = MakeDecors({SolidSprite(red)}, 3);  // hues 0, 120, 240
    // Sets the level, draws one frame and reads the pixel at the middle of the 32 by 32 target.
    auto pixelFor = [&](int _level) {
        decors->SetBackgroundInstance(_level);
        Engine::Render::Frame::DrawNow();
        return RenderTests::PixelFromBottom(RenderTests::ReadFrame(), 16, 16);
    };
    for (int level = 0; level < 3; ++level) {
        Engine::Color32 drawn = pixelFor(level);
        int hue = static_cast<int>(decors->HueOffset());
        // The same red goes through HueShifted on a single pixel, which gives the colour the
        // drawing has to match within a small tolerance.
        Engine::Image expected = Engine::Render::Material::HueShifted(RenderTests::Solid(1, 1, red),
                                                                      static_cast<float>(hue));
        EXPECT_LE(RenderTests::ChannelDistance(drawn, expected.pixels[0]), 6)
            << "level " << level << " hue " << hue;
        // Comparing channels directly guards against both sides leaving the red unshifted, which
        // would pass the check above. The branch goes by hue because the levels may show the hues
        // in any order.
        if (hue == 120) {
            EXPECT_GT(drawn.g, drawn.r) << "red turned green";
        } else if (hue == 240) {
            EXPECT_GT(drawn.b, drawn.r) << "red turned blue";
        }
    }
}

}  // namespace
