#pragma once

#include <string_view>

#include "cutters/display_cutter.h"
#include "engine/render/trail.h"

namespace Games {

// The clippers: they appear under the finger, point where it goes, and leave a short trail.
class TondeuseCutter : public PointingCutter {
  public:
    static constexpr std::string_view kClassName = "Games.TondeuseCutter";

    Engine::Ref<Engine::Render::Trail> trail;

    void OnStartCutting() override;
    void OnStopCutting() override;

  protected:
    void OnCreate() override;
};

}  // namespace Games
