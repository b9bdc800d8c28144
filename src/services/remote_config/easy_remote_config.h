#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/remote_config/remote_config.h"

namespace VantorTools {

// Binds remote keys to class-level variables of the game. The game's marked variables and
// operations come from a registry in code (SetRegistry); on initialisation they become
// bindings, and every update of the remote values rewrites the variables, in binding order,
// then runs the handlers.
class EasyRemoteConfig : public Engine::Component {
  public:
    static constexpr std::string_view kNodeName = "EasyRemoteConfig";
    using Registry = std::function<std::vector<RemoteConfigClass>()>;

    // The one instance; nothing when none was created.
    static EasyRemoteConfig* Instance();
    // A persistent node carrying the component, created once.
    static EasyRemoteConfig* Create(bool _initializeAtStart = true);
    // The classes of the game's own code, walked at registration.
    static void SetRegistry(Registry _registry);

    bool initializeAtStart = false;
    std::vector<RemoteConfig> remoteConfigs;
    std::vector<OnRemoteConfigsUpdatedAttribute> onRemoteConfigsUpdateds;

    // Registration, an immediate apply when the values are ready, then an apply on every
    // update the service announces.
    void Initialize();
    // Applies the current remote values and runs the handlers.
    void OnRemoteConfigsUpdatedEvent();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void RegisterRemoteConfigsAttributes();
};

}  // namespace VantorTools
