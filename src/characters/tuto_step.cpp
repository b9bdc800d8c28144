/*
 * Carries out one tutorial step: waiting, fading the finger in or out, moving it along a curve or
 * jumping it to a target. Starting a step resets its timer and updating advances it by the game
 * clock's delta. Once the time has passed the duration, the step asks the manager for the next
 * one, which starts within the same call. Timing goes on without a tutorial screen; only the
 * visible effects are skipped.
 */
#include "characters/tuto_step.h"

#include <algorithm>

#include "characters/tuto_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/smooth_damp.h"
#include "framework/time/vesk_time.h"
#include "screens/tuto.h"

namespace Games {
namespace {

float Clamp01(float _value) {
    return std::clamp(_value, 0.0f, 1.0f);
}

// Does nothing when there is no screen or it has no finger canvas group.
void SetFingerOpacity(Menus::Tuto* _tuto, float _alpha) {
    if (Engine::UI::CanvasGroup* group = _tuto ? _tuto->FingerCanvasGroup() : nullptr)
        group->SetAlpha(_alpha);
}

// Interface world positions are screen pixels, as the main camera counts them.
Engine::Vector2 ToScreen(Engine::Vector3 _world) {
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    return camera ? camera->WorldToScreen(_world) : _world.XY();
}

}  // namespace

// Steps are reused on every loop, so each timed type must zero its own timer here or it would end
// at once the second time round.
void TutoStep::StartStep(TutoManager& _manager) {
    Menus::Tuto* tuto = _manager.MenuTuto();
    switch (tutoStepType) {
        case TutoStepTypes::Wait:
            waitProgressTime = 0.0f;
            break;
        case TutoStepTypes::Show:
            showProgressTime = 0.0f;
            if (tuto)
                tuto->ClearTrail();
            break;
        case TutoStepTypes::Hide:
            hideProgressTime = 0.0f;
            break;
        case TutoStepTypes::MoveOnCurve: {
            moveOnCurveProgressTime = 0.0f;
            progress = 0.0f;
            // Aiming starts from the finger's present up direction with no velocity, so the turn
            // towards the curve begins smoothly instead of snapping.
            const Engine::Vector2 up = tuto ? tuto->FingerUp() : Engine::Vector2{0.0f, 1.0f};
            moveOnCurveDirection = moveOnCurveDirectionTarget = {up, 0.0f};
            moveOnCurveDirectionVelocity = {};
            break;
        }
        case TutoStepTypes::SetAt:
            if (Engine::Node* target = setAtTarget.Get(); target && tuto) {
                tuto->PinFinger(setAtTarget, {});
                tuto->ClearTrail();  // no line across the jump
                tuto->SetFingerRotation(target->Rotation());
            }
            // Moves on even when the target or screen is missing, so the program cannot stall
            // here. This calls back into StartStep for the following step.
            _manager.GoToNextStep();
            break;
    }
}

void TutoStep::UpdateStep(TutoManager& _manager) {
    const float delta = Vesk::VeskTime::Delta();
    Menus::Tuto* tuto = _manager.MenuTuto();
    switch (tutoStepType) {
        case TutoStepTypes::Wait:
            waitProgressTime += delta;
            // The comparison is strict, and time beyond the duration is dropped because the next
            // step starts from zero.
            if (waitDuration < waitProgressTime)
                _manager.GoToNextStep();
            break;
        case TutoStepTypes::Show:
            showProgressTime += delta;
            // A duration of 2 with 0.5 elapsed gives 0.25. A zero duration counts as complete,
            // which avoids the division.
            progress = Clamp01(showDuration > 0.0f ? showProgressTime / showDuration : 1.0f);
            SetFingerOpacity(tuto, progress);
            if (showDuration < showProgressTime)
                _manager.GoToNextStep();
            break;
        case TutoStepTypes::Hide:
            hideProgressTime += delta;
            progress = Clamp01(hideDuration > 0.0f ? hideProgressTime / hideDuration : 1.0f);
            SetFingerOpacity(tuto, 1.0f - progress);
            if (hideDuration < hideProgressTime)
                _manager.GoToNextStep();
            break;
        case TutoStepTypes::MoveOnCurve:
            UpdateMoveOnCurve(_manager, delta);
            break;
        case TutoStepTypes::SetAt:
            break;  // done as it starts
    }
}

void TutoStep::UpdateMoveOnCurve(TutoManager& _manager, float _delta) {
    moveOnCurveProgressTime += _delta;
    progress =
        Clamp01(moveOnCurveDuration > 0.0f ? moveOnCurveProgressTime / moveOnCurveDuration : 1.0f);
    Menus::Tuto* tuto = _manager.MenuTuto();
    const TutoCurve* path = curve.Get();
    if (tuto && path) {
        // Progress runs from 0 to 1 while the points sit at 0, 1, 2 and so on, so it must be
        // converted before the spline is evaluated.
        const float at = curveMath.ParameterAt(progress);
        // The pin takes the curve's node and a point in spline space; the aim below uses world
        // points instead.
        tuto->PinFinger(Engine::Ref<Engine::Node>(&path->GetNode()),
                        path->spline.Evaluate(at).XY());
        if (tuto->OrientDuringTuto()) {
            // Near the end there is nothing left to look ahead to: the last aim stays.
            if (progress + kLookAhead < 1.0f) {
                // At progress 0.5 the finger aims at the point for 0.55.
                const Engine::Vector2 here = ToScreen(path->WorldPoint(at));
                const Engine::Vector2 ahead =
                    ToScreen(path->WorldPoint(curveMath.ParameterAt(progress + kLookAhead)));
                const Engine::Vector2 towards = ahead - here;
                // Points that nearly coincide give no usable direction, so the previous target is
                // kept.
                if (towards.Length() > 1e-4f)
                    moveOnCurveDirectionTarget = {towards.Normalized(), 0.0f};
            }
            // Runs even when the target did not change, so the finger keeps easing into its last
            // aim.
            moveOnCurveDirection = Vesk::SmoothDamp(
                moveOnCurveDirection, moveOnCurveDirectionTarget, moveOnCurveDirectionVelocity,
                moveOnCurveDirectionSmoothTime, _delta);
            tuto->SetFingerUp(moveOnCurveDirection.XY());
        }
    }
    // Checked last, so the finger has been placed at the clamped end of the curve before the next
    // step starts.
    if (moveOnCurveDuration < moveOnCurveProgressTime)
        _manager.GoToNextStep();
}

}  // namespace Games
