#pragma once

namespace Engine {

// The engine's clocks: scaled game time (affected by the time scale) and real time.
// The host advances them once per frame and once per physics step.
namespace Time {
inline constexpr float kFixedDelta = 0.02f;

float Delta();          // scaled seconds of this frame (the fixed step inside a physics step)
float UnscaledDelta();  // real seconds of this frame
double Now();           // scaled seconds since start
double RealNow();       // real seconds since start
double FixedNow();      // scaled time of the latest physics step
float TimeScale();
void SetTimeScale(float _scale);
long FrameCount();  // frames begun so far (the first frame is 1)
bool InPhysicsStep();

// Host side.
void BeginFrame(float _realDelta);
void BeginPhysicsStep();
void EndPhysicsStep();
void Reset();
}  // namespace Time

}  // namespace Engine
