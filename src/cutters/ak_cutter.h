#pragma once

#include <string_view>

#include "cutters/display_cutter.h"
#include "engine/ui/animator.h"

namespace Games {

// The gun: it points where the finger goes and fires while held; its animator shows the
// firing, its muzzle effect shows only then.
class AkCutter : public PointingCutter {
  public:
    static constexpr std::string_view kClassName = "Games.AkCutter";
    static constexpr const char* kFire = "Fire";

    Engine::Ref<Engine::Node> particleNode;
    Engine::Ref<Engine::Animator> akAnimator;

    void OnStartCutting() override;
    void OnStopCutting() override;

  protected:
    void OnCreate() override;

  private:
    void SetFiring(bool _firing);
};

}  // namespace Games
