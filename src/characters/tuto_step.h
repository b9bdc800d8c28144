#pragma once

#include <cstdint>
#include <vector>

#include "characters/tuto_curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace Games {

class TutoManager;

enum class TutoStepTypes : int32_t { Wait = 0, Show = 1, Hide = 2, MoveOnCurve = 3, SetAt = 4 };

// One step of a tutorial program as authored in a hair pattern's sidecar. Points and targets
// are in the pattern node's space.
struct TutoStepData {
    TutoStepTypes tutoStepType = TutoStepTypes::Wait;
    float waitDuration = 1.0f;
    float showDuration = 1.0f;
    float hideDuration = 1.0f;
    float moveOnCurveDuration = 1.0f;
    float moveOnCurveDirectionSmoothTime = 0.1f;
    // MoveOnCurve: the points, placed along the spline at 0, 1, 2 …, and its bend.
    std::vector<Engine::Vector2> curvePoints;
    float curveCurvature = 0.0f;
    // SetAt: where the finger jumps to, and the way its up axis points (degrees).
    Engine::Vector2 setAtPosition;
    float setAtRotation = 0.0f;
};

// The steps of one program; a pattern whose sidecar has one gets a TutoManager.
struct TutoProgramData {
    std::vector<TutoStepData> steps;
};

// A step of the finger's program, timed by the game clock.
struct TutoStep {
    TutoStepTypes tutoStepType = TutoStepTypes::Wait;
    float waitDuration = 1.0f, waitProgressTime = 0.0f;
    float showDuration = 1.0f, showProgressTime = 0.0f;
    float hideDuration = 1.0f, hideProgressTime = 0.0f;
    float moveOnCurveDuration = 1.0f, moveOnCurveProgressTime = 0.0f;
    Engine::Ref<TutoCurve> curve;
    TutoCurveMath curveMath;
    float moveOnCurveDirectionSmoothTime = 0.1f;
    Engine::Ref<Engine::Node> setAtTarget;
    float progress = 0.0f;
    Engine::Vector3 moveOnCurveDirection, moveOnCurveDirectionTarget, moveOnCurveDirectionVelocity;

    // How far ahead along the curve the finger aims.
    static constexpr float kLookAhead = 0.05f;

    void StartStep(TutoManager& _manager);
    void UpdateStep(TutoManager& _manager);
    // Nothing to undo: a step simply stops being updated.
    void EndStep(TutoManager&) {}

  private:
    void UpdateMoveOnCurve(TutoManager& _manager, float _delta);
};

}  // namespace Games
