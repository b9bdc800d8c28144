#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/tuto_step.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Menus {
class Tuto;
}

namespace Games {

// A hair pattern's tutorial program: plays its steps one after the other on the tutorial
// screen, looping for as long as it plays. The current step is kept between plays, so a
// program started again resumes where it stopped.
class TutoManager : public Engine::Component {
  public:
    std::vector<TutoStep> steps;
    bool play = false;
    int32_t playStepIndex = 0;

    // Under _pattern: a manager with the program's steps, their curves and targets as child
    // nodes of the pattern node.
    static TutoManager* Build(const TutoProgramData& _program, Engine::Node& _pattern);

    Menus::Tuto* MenuTuto() const;
    void PlayTuto(Menus::Tuto* _menuTuto);
    void StopTuto() { play = false; }
    void GoToNextStep();

    // Before the screen that shows the finger, so the trail sees where it is this frame.
    int ExecutionOrder() const override { return -50; }
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnFrame() override;

  private:
    // Starts the current step, unless one pass over the program has started this frame
    // already: a program of jumps only would otherwise never give the frame back.
    void StartCurrentStep();
    bool HasSteps();

    Engine::Ref<Menus::Tuto> menuTuto;
    bool startPending = false;
    long passFrame = -1;
    size_t startsThisPass = 0;
};

}  // namespace Games
