/*
 * Steps particle systems and a trail by hand and counts what is alive after each step. Nothing is
 * drawn and no device is opened: Play, Simulate and Advance drive the components with fixed time
 * steps, so the counts can be worked out beforehand.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

ParticleSystem* Emitter() {
    auto* p = Node::Create("emitter")->AddComponent<ParticleSystem>();
    // With no steady rate, the particles come from a test's own bursts unless it sets a rate
    // itself.
    p->emissionRate = 0.0f;
    p->playOnEnable = false;
    return p;
}

struct BurstCase {
    int count;
    int pool;
    int expected;
};

TEST(Particles, ABurstEmitsTheAskedNumberUpToThePool) {
    const BurstCase cases[] = {
        {0, 100, 0}, {1, 100, 1}, {40, 100, 40}, {250, 100, 100}, {10, 0, 0}};
    for (const BurstCase& c : cases) {
        ParticleSystem* p = Emitter();
        p->SetMaxParticles(c.pool);
        p->bursts = {{0.0f, c.count}};
        p->Play();
        // A burst at time 0 goes out within Play, so it is counted without a Simulate call.
        EXPECT_EQ(p->ParticleCount(), c.expected) << c.count << " into " << c.pool;
        p->GetNode().Destroy();
    }
}

TEST(Particles, LaterBurstsGoOutWhenTheirTimeComes) {
    ParticleSystem* p = Emitter();
    p->startLifetime = 10.0f;
    p->looping = false;
    p->bursts = {{0.0f, 5}, {0.5f, 7}};
    p->Play();
    EXPECT_EQ(p->ParticleCount(), 5);
    p->Simulate(0.4f);
    EXPECT_EQ(p->ParticleCount(), 5);
    // The clock goes from 0.4 to 0.6 and passes 0.5, so the second burst brings 5 + 7 = 12. The
    // lifetime of 10 keeps the first five alive.
    p->Simulate(0.2f);
    EXPECT_EQ(p->ParticleCount(), 12);
}

TEST(Particles, RateAndMultiplierSetHowManyAreEmitted) {
    ParticleSystem* p = Emitter();
    p->startLifetime = 100.0f;
    p->duration = 100.0f;
    p->emissionRate = 20.0f;
    // 20 * 0.5 = 10 particles a second over 60 steps of 1/60 second, with one of slack for
    // rounding.
    p->rateMultiplier = 0.5f;
    p->Play();
    for (int i = 0; i < 60; ++i)
        p->Simulate(1.0f / 60.0f);
    EXPECT_NEAR(p->ParticleCount(), 10, 1);
}

TEST(Particles, StopKeepsTheLivingUntilTheyDieOrAreCleared) {
    ParticleSystem* p = Emitter();
    p->startLifetime = 1.0f;
    p->gravity = {0.0f, -10.0f};
    p->startSpeedMin = p->startSpeedMax = 0.0f;
    p->bursts = {{0.0f, 8}};
    p->Play();
    p->Stop();
    EXPECT_FALSE(p->IsPlaying());
    p->Simulate(0.5f);
    EXPECT_EQ(p->ParticleCount(), 8);
    EXPECT_LT(p->ParticleAt(0).position.y, 0.0f);  // gravity pulled them down
    p->Simulate(0.6f);
    EXPECT_EQ(p->ParticleCount(), 0);
    p->Play();
    p->Stop(true);
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST(Trail, PointsExpireAndClearEmptiesTheTrail) {
    Node* node = Node::Create("head");
    auto* trail = node->AddComponent<Trail>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 5; ++i) {
        node->SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        trail->Advance(0.1f);
    }
    EXPECT_EQ(trail->PointCount(), 5);
    trail->Advance(0.0f);  // not moved far enough for another point
    EXPECT_EQ(trail->PointCount(), 5);
    trail->emitting = false;
    // The five points are 0 to 0.4 seconds old by now. Another 0.25 takes the oldest two to 0.55
    // and 0.65, past the limit of 0.5.
    trail->Advance(0.25f);
    EXPECT_EQ(trail->PointCount(), 3);  // the two older than the lifetime are gone
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
