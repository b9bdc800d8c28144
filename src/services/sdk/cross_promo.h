#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Vantor {

struct GDPRResult;

namespace Internal {

// The SDK's consent manager: starts the consent bridge and acts on each answer. An accepted
// answer starts analytics and tells the mediation layer; every answer runs the waiting
// onClosed once.
class CrossPromoManager {
  public:
    void Initialize();
    bool GetGdprValue();
    bool CheckGdprCountry();
    void ShowGdpr(std::function<void()> _onClosed);

  private:
    void OnGdprResult(const GDPRResult& _result);

    bool m_subscribed = false;
    std::function<void()> m_onClosed;
};

}  // namespace Internal

// The consent facade on the SDK node.
class CrossPromoManager : public Engine::Component {
  public:
    void Initialize();
    bool GetGdprValue();
    bool CheckGdprCountry();
    void ShowGdpr(std::function<void()> _onClosed = nullptr);
};

}  // namespace Vantor
