#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Games::Previews {

// --sandbox NAME [--tool ID]: one customer of that template in the chair of the game scene,
// with any tool equipped, locked or not, through an equip path that leaves the player's save
// alone. When a haircut is done or lost and the finger lifts, the customer gets a fresh head
// and is ready again, as the level flow would do.
struct Sandbox {
    std::string name;
    std::string toolId;  // empty: the tool the session equips
    std::string screenshot;
    bool screenshotWhenReady = false;  // no frame count and no replay to say when
    long screenshotFrame = 0;          // else the frame the picture is taken on
};

// "" when _tool names a tool of the catalogue (its id, its label or its template's file
// name); else the message naming the known ones. _templatePath receives the tool's template.
std::string FindSandboxTool(const std::string& _tool, std::string* _templatePath = nullptr);
void StartSandbox(const Sandbox& _sandbox);

// The sandbox's own small flow on the game scene: gives a finished customer a second try, and
// shows a tutorial customer's finger as the level flow does: at each ready, until the first cut.
class SandboxFlow : public Engine::Component {
  public:
    static constexpr float kResetDelay = 1.0f;  // seconds to look at the finished haircut

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StepReady();
    void StepStart();
    void StepFinish();
    bool listening = false;
};

}  // namespace Games::Previews
