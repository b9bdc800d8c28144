/*
 * Runs pattern images through HairPattern::Generate and checks which grid points become strands,
 * and with which cut type, draw order and material. Alpha decides whether a point gets a strand,
 * red decides its cut type, and the grid step is 1 / √2 less twice the jitter. Each test makes a
 * pool before generating, since the strands are taken from it. The earlier tests build a bare
 * pattern on a small image; the last two generate a whole character, whose materials and face
 * outline then take part.
 */
#include "characters/hair_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "character_fixture.h"
#include "characters/hair_mesh.h"
#include "engine/log/log.h"

namespace {

using namespace CharacterTests;
using Games::HairMesh;
using Games::HairPattern;
using CutTypes = Games::HairMesh::CutTypes;

// Pixels per unit: 40 pixels make 4 units and 120 make 12.
constexpr float kPpu = 10.0f;

// Without jitter the grid step is 1 / √2 and sampling lands on exact pixels: a 4-unit pattern
// has n = 5, so 6 × 6 grid points, sampled every 8 pixels.
void NoJitter() {
    UseTuning([](Games::Setting& _s) { _s._hairDotDistanceRandom = 0.0f; });
}

HairPattern* PatternOn(const Image& _image) {
    return HairPattern::Build(Pattern(_image, kPpu), Engine::Node::Create("root"));
}

struct Counts {
    int no = 0, yes = 0, undefined = 0;
    int Total() const { return no + yes + undefined; }
};

Counts CountTypes(const HairPattern& _pattern) {
    Counts c;
    for (const auto& ref : _pattern.HairMeshes()) {
        switch (ref->CutType()) {
            case CutTypes::No:
                ++c.no;
                break;
            case CutTypes::Yes:
                ++c.yes;
                break;
            case CutTypes::Undefined:
                ++c.undefined;
                break;
        }
    }
    return c;
}

TEST(HairPatternGenerate, AlphaAndRedThresholdsOnEightBitPixels) {
    struct Case {
        Color32 pixel;
        int strands;
        CutTypes type;
    };
    // The limits fall between whole byte values: 0.5 × 255 = 127.5, 0.05 × 255 = 12.75 and 0.95 ×
    // 255 = 242.25, so neighbouring bytes test both sides of each. The first case has full red and
    // still gives nothing, because alpha alone rules a strand out. Where no strand is expected,
    // the type is not looked at.
    const Case cases[] = {
        {{255, 0, 0, 0}, 0, CutTypes::No},            // fully transparent
        {{0, 0, 0, 127}, 0, CutTypes::No},            // 127 / 255 is not above 0.5
        {{0, 0, 0, 128}, 36, CutTypes::No},           // 128 / 255 is
        {{12, 0, 0, 255}, 36, CutTypes::No},          // 0.047 < 0.05
        {{13, 0, 0, 255}, 36, CutTypes::Undefined},   // 0.051
        {{242, 0, 0, 255}, 36, CutTypes::Undefined},  // 0.949
        {{243, 0, 0, 255}, 36, CutTypes::Yes},        // 0.953 > 0.95
    };
    for (const Case& c : cases) {
        // The reset comes first in each round, so the tuning and the pool are set up again after
        // it.
        Engine::ResetAll();
        NoJitter();
        MakePool(64);
        HairPattern* pattern = PatternOn(Filled(40, 40, c.pixel));
        pattern->Generate(nullptr, HairPattern::HairTypes::Hair);
        SCOPED_TRACE("red " + std::to_string(c.pixel.r) + " alpha " + std::to_string(c.pixel.a));
        ASSERT_EQ(static_cast<int>(pattern->HairMeshes().size()), c.strands);
        for (const auto& ref : pattern->HairMeshes())
            EXPECT_EQ(ref->CutType(), c.type);
    }
}

TEST(HairPatternGenerate, RowsCountFromTheBottomOfTheImage) {
    NoJitter();
    MakePool(64);
    // Only the lower half is hair: grid rows 0, 1 and 2 sample pixel rows 0, 8 and 16.
    HairPattern* lower =
        PatternOn(Painted(40, 40, [](int, int row) { return row < 20 ? kKeep : Color32{}; }));
    lower->Generate(nullptr, HairPattern::HairTypes::Hair);
    // 3 rows of 6 points; grid row 3 samples pixel row 24, which is transparent.
    ASSERT_EQ(lower->HairMeshes().size(), 18u);
    const float step = std::sqrt(0.5f);
    for (const auto& ref : lower->HairMeshes()) {
        float y = ref->CTransform()->Position().y;  // origin at -2
        // Grid row 2 is the highest with hair: -2 + 2 × 0.707 = -0.586. Counted from the top, the
        // strands would sit in rows 3 to 5 and start at 0.121.
        EXPECT_LE(y, -2.0f + 2.0f * step + 1e-4f);
    }
}

TEST(HairPatternGenerate, AnImageWiderThanTallSamplesOnlyItsOwnRows) {
    NoJitter();
    MakePool(64);
    // 4 × 2 units. Grid rows 3..5 would sample pixel rows 24..40 of a 20-row image: they read
    // its top row, which is the only row to cut.
    HairPattern* pattern =
        PatternOn(Painted(40, 20, [](int, int row) { return row == 19 ? kCut : kKeep; }));
    pattern->Generate(nullptr, HairPattern::HairTypes::Hair);
    Counts c = CountTypes(*pattern);
    EXPECT_EQ(c.Total(), 36);
    // Grid rows 3 to 5 with 6 points each; rows 0 to 2 sample pixel rows 0, 8 and 16, which are
    // kKeep.
    EXPECT_EQ(c.yes, 18);
    EXPECT_EQ(c.no, 18);
}

TEST(HairPatternGenerate, NoRoomForAGridGivesNoStrandsAndAWarning) {
    struct Case {
        const char* what;
        float jitter;
        int widthPx;
    };
    // The step is 0.707 - 2 × jitter: -0.293 for the first case, 0 for the second, and 0.507 for
    // the third, more than the 0.5 units of its width.
    const Case cases[] = {
        {"jitter larger than the strand spacing", 0.5f, 40},  // step 0.707 - 1 < 0
        {"jitter exactly filling it", std::sqrt(0.5f) / 2.0f, 40},
        {"pattern narrower than one step", 0.1f, 5},  // 0.5 units: n = 0
    };
    for (const Case& c : cases) {
        Engine::ResetAll();
        UseTuning([&](Games::Setting& _s) { _s._hairDotDistanceRandom = c.jitter; });
        MakePool(8);
        // Starts after the pool is made, so the one warning counted comes from the pattern.
        Engine::LogCapture log;
        HairPattern* pattern = PatternOn(Filled(c.widthPx, 40, kKeep));
        pattern->Generate(nullptr, HairPattern::HairTypes::Hair);
        EXPECT_TRUE(pattern->HairMeshes().empty()) << c.what;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1) << c.what;
    }
}

TEST(HairPatternGenerate, AnUnreadableImageIsReportedWithTheFix) {
    MakePool(8);
    Games::HairPatternData data;
    // The warning names the pattern by this field.
    data.name = "mohawk";
    data.patternImage = Engine::Render::Sprite::Create(
        Engine::Render::Texture::FromImage(Filled(40, 40, kKeep)), kPpu);
    HairPattern* pattern = HairPattern::Build(data, nullptr);
    Engine::LogCapture log;
    pattern->Generate(nullptr, HairPattern::HairTypes::Hair);
    EXPECT_TRUE(pattern->HairMeshes().empty());
    EXPECT_TRUE(log.Contains("mohawk is not readable", Engine::LogLevel::Warning));
}

TEST(HairPatternGenerate, StrandsSitInDrawOrderAndCarryTheirMaterial) {
    MakePool(700);
    // Left half to keep, right half to cut, over a face-less customer.
    auto image = Painted(120, 120, [](int x, int) { return x < 60 ? kKeep : kCut; });
    Games::CharacterData data = Customer({Pattern(image, kPpu)});
    data.faces = {ReadableSprite(Filled(4, 4, {}), 10.0f)};  // transparent: no outline
    Games::Character* character = Generate(data);
    ASSERT_NE(character, nullptr);
    Games::HairPattern* hair = character->GetHairPattern();
    ASSERT_NE(hair, nullptr);
    EXPECT_FALSE(hair->spriteRenderer->Enabled()) << "the pattern image is hidden";
    Counts c = CountTypes(*hair);
    // 576 strands split down the middle give about 288 of each type; 200 leaves room for the
    // jitter.
    EXPECT_GT(c.yes, 200);
    EXPECT_GT(c.no, 200);
    for (const auto& ref : hair->HairMeshes()) {
        const auto* renderer = ref->SpriteRenderer();
        bool toCut = ref->CutType() == CutTypes::Yes;
        EXPECT_EQ(renderer->sortingOrder, toCut ? HairMesh::kHairOrderToCut : HairMesh::kHairOrder);
        EXPECT_EQ(renderer->material,
                  toCut ? character->MaterialToCut() : character->MaterialToKeep());
        // A strand in use hangs under the pattern's node; a free one hangs under the pool's.
        EXPECT_EQ(ref->CTransform()->Parent(), &hair->GetNode());
        EXPECT_FLOAT_EQ(ref->CTransform()->LocalScale().x, 1.0f);
    }
    // Beard strands of the same pattern draw above the face.
    hair->DestroyGenerateHair();
    // The first layout has to be given back before this one: 2 × 576 = 1152 strands would not fit
    // in a pool of 700.
    hair->Generate(character, HairPattern::HairTypes::Beard);
    for (const auto& ref : hair->HairMeshes()) {
        bool toCut = ref->CutType() == CutTypes::Yes;
        EXPECT_EQ(ref->SpriteRenderer()->sortingOrder,
                  toCut ? HairMesh::kBeardOrderToCut : HairMesh::kBeardOrder);
    }
}

TEST(HairPatternGenerate, HairSkipsTheFaceOutlineAndBeardsCoverIt) {
    MakePool(700);
    Games::CharacterData data = Customer({Pattern(Filled(120, 120, kKeep), kPpu)});
    Games::Character* character = Generate(data);
    ASSERT_NE(character, nullptr);
    Engine::PolygonCollider2D* face = character->FacePolygonCollider();
    ASSERT_NE(face, nullptr);
    ASSERT_GT(face->TotalPointCount(), 8);
    Games::HairPattern* hair = character->GetHairPattern();
    // Taken now, because DestroyGenerateHair empties the list.
    int hairCount = static_cast<int>(hair->HairMeshes().size());
    for (const auto& ref : hair->HairMeshes())
        EXPECT_FALSE(face->OverlapPoint(ref->CTransform()->Position().XY()));

    hair->DestroyGenerateHair();
    hair->Generate(character, HairPattern::HairTypes::Beard);
    int inside = 0;
    for (const auto& ref : hair->HairMeshes())
        inside += face->OverlapPoint(ref->CTransform()->Position().XY()) ? 1 : 0;
    // The inset disc (radius 2.5) holds about π 2.5² / 0.257 ≈ 76 grid points.
    EXPECT_GT(inside, 50);
    // 12 units of 0.507-unit steps: 24 × 24 grid points, every one opaque. The jitter differs
    // between the two layouts, so the face may take a point or two more or less.
    EXPECT_EQ(hair->HairMeshes().size(), 576u);
    // A grid point is either outside the face, and counted as hair, or inside it, and counted
    // among the beard strands, so the two counts add up to the full grid.
    EXPECT_NEAR(hairCount + inside, 576, 6);
}

}  // namespace
