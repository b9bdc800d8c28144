#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"

namespace {

using Engine::Animator;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        node = Engine::Node::Create("animated");
        animator = node->AddComponent<Animator>();
    }
    void Frames(int _n) {
        for (int i = 0; i < _n; ++i)
            Engine::Host::RunFrame(0.1f);
    }
    // An animation that moves `value` to _to in one second, counting how often it started.
    Animator::Animation MoveTo(float _to, int* _starts) {
        return [this, _to, _starts] {
            ++*_starts;
            return Tweens::To([this] { return value; }, [this](float v) { value = v; }, _to, 1.0f);
        };
    }

    Engine::Node* node = nullptr;
    Animator* animator = nullptr;
    float value = 0.0f;
};

TEST_F(AnimatorTest, TriggersStartTheirAnimationAndUnknownTriggersChangeNothing) {
    int loads = 0, unloads = 0;
    animator->AddTrigger("Load", MoveTo(1.0f, &loads));
    animator->AddTrigger("Unload", MoveTo(0.0f, &unloads));

    animator->SetTrigger("Load");
    Frames(5);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(animator->IsPlaying());
    float halfway = value;
    EXPECT_GT(halfway, 0.2f);

    animator->SetTrigger("Show");  // nothing authored behind it
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_GT(value, halfway);

    // A trigger on the same layer replaces the running animation.
    animator->SetTrigger("Unload");
    Frames(12);
    EXPECT_EQ(unloads, 1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, BooleansPlayOnChangesOnly) {
    int shows = 0, hides = 0;
    animator->AddBool("Displayed", MoveTo(1.0f, &shows), MoveTo(0.0f, &hides));
    animator->SetBool("Displayed", false);  // already false
    EXPECT_EQ(hides, 0);
    animator->SetBool("Displayed", true);
    animator->SetBool("Displayed", true);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(animator->GetBool("Displayed"));
    Frames(12);
    EXPECT_FLOAT_EQ(value, 1.0f);
    animator->SetBool("Displayed", false);
    Frames(12);
    EXPECT_EQ(hides, 1);
    EXPECT_FLOAT_EQ(value, 0.0f);

    // A boolean with nothing behind it still keeps its value.
    animator->SetBool("Fire", true);
    EXPECT_TRUE(animator->GetBool("Fire"));
}

TEST_F(AnimatorTest, DestroyingTheAnimatorStopsItsAnimation) {
    int loads = 0;
    animator->AddTrigger("Load", MoveTo(1.0f, &loads));
    animator->SetTrigger("Load");
    Frames(3);
    node->Destroy();
    Frames(1);  // destruction is carried out at the end of this frame
    float stopped = value;
    EXPECT_LT(stopped, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(value, stopped);
}

}  // namespace
