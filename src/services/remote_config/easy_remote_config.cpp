/*
 * Keeps variables of the game in step with remote values through one shared component. Initialize
 * turns the registry's entries into bindings, applies the values at once if they are ready, and
 * subscribes for later updates. Set the registry before that, because it is read at that moment
 * and an empty one gives no bindings. The instance and the registry live in one static state that
 * an engine reset replaces with a fresh one.
 */
#include "services/remote_config/easy_remote_config.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "services/local/remote_values.h"

namespace VantorTools {
namespace {

struct State {
    Engine::Ref<EasyRemoteConfig> instance;
    EasyRemoteConfig::Registry registry;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("VantorTools::EasyRemoteConfig", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

namespace RemoteValues = Vantor::Local::RemoteValues;

}  // namespace

EasyRemoteConfig* EasyRemoteConfig::Instance() {
    // An instance being destroyed counts as none, so Create can already make its successor.
    EasyRemoteConfig* c = S().instance.Get();
    return c && !c->IsDestroying() ? c : nullptr;
}

EasyRemoteConfig* EasyRemoteConfig::Create(bool _initializeAtStart) {
    // The existing instance keeps its own start flag; the argument is then ignored.
    if (EasyRemoteConfig* existing = Instance())
        return existing;
    Engine::Node* node = Engine::Node::Create(std::string(kNodeName));
    node->SetSurvivesSceneChanges();
    auto* config = node->AddComponent<EasyRemoteConfig>();
    config->initializeAtStart = _initializeAtStart;
    return config;
}

void EasyRemoteConfig::SetRegistry(Registry _registry) {
    S().registry = std::move(_registry);
}

void EasyRemoteConfig::OnCreate() {
    // The first live instance keeps the slot; a later one does not replace it.
    if (!Instance())
        S().instance = Engine::Ref<EasyRemoteConfig>(this);
}

void EasyRemoteConfig::OnStart() {
    if (initializeAtStart)
        Initialize();
}

void EasyRemoteConfig::OnDestroy() {
    RemoteValues::OnUpdated().RemoveOwner(this);
}

void EasyRemoteConfig::Initialize() {
    RegisterRemoteConfigsAttributes();
    if (RemoteValues::IsReady())
        OnRemoteConfigsUpdatedEvent();
    // Dropping the earlier subscription first means a second Initialize still leaves one, not two
    // applies per update.
    RemoteValues::OnUpdated().RemoveOwner(this);
    Engine::Ref<EasyRemoteConfig> self(this);
    RemoteValues::OnUpdated().Add(this, [self] {
        if (EasyRemoteConfig* config = self.Get())
            config->OnRemoteConfigsUpdatedEvent();
    });
}

void EasyRemoteConfig::RegisterRemoteConfigsAttributes() {
    // Bindings are rebuilt from scratch, so registering again adds no duplicates, and each starts
    // from its variable's present value.
    remoteConfigs.clear();
    onRemoteConfigsUpdateds.clear();
    if (!S().registry)
        return;
    for (const RemoteConfigClass& type : S().registry()) {
        for (const RemoteConfigAttribute& variable : type.variables)
            remoteConfigs.emplace_back(variable);
        for (const OnRemoteConfigsUpdatedAttribute& handler : type.handlers) {
            // Empty handlers are dropped here because the update calls them without a check.
            if (handler.handler)
                onRemoteConfigsUpdateds.push_back(handler);
        }
    }
}

void EasyRemoteConfig::OnRemoteConfigsUpdatedEvent() {
    // Every variable is written before the first handler runs, so handlers see the complete new
    // set.
    for (RemoteConfig& config : remoteConfigs)
        config.SetValue(RemoteValues::GetValue(config.Key(), config.Value()));
    // A handler may re-register; walk a copy.
    auto handlers = onRemoteConfigsUpdateds;
    for (const auto& handler : handlers)
        handler.handler();
}

}  // namespace VantorTools
