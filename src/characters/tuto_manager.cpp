/*
 * Turns authored step data into a manager on the pattern node, then runs the steps in a loop.
 * Playing starts the current step, each frame updates it, and the step itself calls back to move
 * on when it is done. A step can finish inside its own start, so starting may recurse through the
 * manager; a count of starts per frame bounds that chain and leaves the rest to the next frame.
 */
#include "characters/tuto_manager.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "screens/tuto.h"

namespace Games {

TutoManager* TutoManager::Build(const TutoProgramData& _program, Engine::Node& _pattern) {
    auto* manager = _pattern.AddComponent<TutoManager>();
    manager->steps.reserve(_program.steps.size());
    for (size_t i = 0; i < _program.steps.size(); ++i) {
        const TutoStepData& data = _program.steps[i];
        TutoStep step;
        step.tutoStepType = data.tutoStepType;
        step.waitDuration = data.waitDuration;
        step.showDuration = data.showDuration;
        step.hideDuration = data.hideDuration;
        step.moveOnCurveDuration = data.moveOnCurveDuration;
        step.moveOnCurveDirectionSmoothTime = data.moveOnCurveDirectionSmoothTime;
        if (data.tutoStepType == TutoStepTypes::MoveOnCurve) {
            Engine::Node* node = Engine::Node::Create("TutoCurve" + std::to_string(i), &_pattern);
            auto* curve = node->AddComponent<TutoCurve>();
            curve->spline = Vesk::Spline::CreateSpline();
            // Each point's index is its spline parameter, so the third point sits at 2.
            for (size_t p = 0; p < data.curvePoints.size(); ++p)
                curve->spline.AddPoint({data.curvePoints[p], 0.0f}, static_cast<float>(p));
            curve->spline.SetCurvature(data.curveCurvature);
            // The spline is fixed from here on: its table of lengths serves every loop.
            step.curveMath = TutoCurveMath(curve->spline);
            step.curve = Engine::Ref<TutoCurve>(curve);
        } else if (data.tutoStepType == TutoStepTypes::SetAt) {
            Engine::Node* node = Engine::Node::Create("TutoTarget" + std::to_string(i), &_pattern);
            node->SetLocalPosition({data.setAtPosition, 0.0f});
            node->SetLocalRotation(data.setAtRotation);
            step.setAtTarget = Engine::Ref<Engine::Node>(node);
        }
        manager->steps.push_back(std::move(step));
    }
    return manager;
}

Menus::Tuto* TutoManager::MenuTuto() const {
    return menuTuto.Get();
}

// Clearing play here also keeps OnFrame from running an empty program.
bool TutoManager::HasSteps() {
    if (!steps.empty())
        return true;
    Engine::Log::Error("The tutorial program of hair pattern " + GetNode().Name() +
                       " has no steps: give its \"tutoManager\" at least one, or remove it");
    play = false;
    return false;
}

void TutoManager::PlayTuto(Menus::Tuto* _menuTuto) {
    menuTuto = Engine::Ref<Menus::Tuto>(_menuTuto);
    if (!HasSteps())
        return;
    play = true;
    // The step starts right here, so a start left over from an earlier frame would begin it twice.
    startPending = false;
    StartCurrentStep();
}

void TutoManager::GoToNextStep() {
    if (!HasSteps())
        return;
    // With 3 steps, index 2 wraps to 0. The modulo needs a non-empty list, which HasSteps has just
    // checked.
    playStepIndex = (playStepIndex + 1) % static_cast<int32_t>(steps.size());
    StartCurrentStep();
}

void TutoManager::StartCurrentStep() {
    const long frame = Engine::Time::FrameCount();
    if (passFrame != frame) {
        passFrame = frame;
        startsThisPass = 0;
    }
    // With two SetAt steps, both start this frame and the third start is put off, its index
    // already chosen.
    if (startsThisPass >= steps.size()) {
        startPending = true;  // the rest of the loop waits for the next frame
        return;
    }
    ++startsThisPass;
    // The index is public and survives between plays, so one outside the list falls back to the
    // first step.
    if (playStepIndex < 0 || playStepIndex >= static_cast<int32_t>(steps.size()))
        playStepIndex = 0;
    steps[static_cast<size_t>(playStepIndex)].StartStep(*this);
}

void TutoManager::OnFrame() {
    if (!play || steps.empty())
        return;
    if (startPending) {
        startPending = false;
        StartCurrentStep();
        // A step started here gets its first update on the next frame.
        return;
    }
    steps[static_cast<size_t>(playStepIndex)].UpdateStep(*this);
}

}  // namespace Games
