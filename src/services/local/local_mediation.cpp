/*
 * Forwards advertising calls to RewardedNetwork, folds its reward and close notices into one
 * answer, and hands the manager a factory that reads the app id only when called.
 */
#include "services/local/local_mediation.h"

#include <memory>

#include "services/local/rewarded_network.h"

namespace Vantor::Local {

void LocalMediation::Initialize() {
    RewardedNetwork::Start(m_appId);
}

bool LocalMediation::IsRewardedVideoAvailable() {
    return RewardedNetwork::IsReady();
}

void LocalMediation::ShowRewardedVideo(std::function<void(bool)> _callback) {
    // Both lambdas share this flag, which outlives the function: reward then close answers true,
    // close alone answers false. When Show refuses, neither lambda runs.
    auto rewarded = std::make_shared<bool>(false);
    RewardedNetwork::Show([rewarded] { *rewarded = true; },
                          [rewarded, _callback] {
                              if (_callback)
                                  _callback(*rewarded);
                          });
}

void LocalMediation::SetConsent(bool _consent) {
    RewardedNetwork::SetConsent(_consent);
}

void InstallLocalMediation() {
    Internal::AdvertisementManager::SetWrapperFactory([](const GameConfiguration& _configuration) {
        return std::make_unique<LocalMediation>(_configuration.MediationAppId());
    });
}

}  // namespace Vantor::Local
