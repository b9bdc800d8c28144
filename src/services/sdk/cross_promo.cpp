/*
 * Runs the consent flow in two layers. The outer facade forwards each call to the one Internal
 * manager held by VantorInternal, which talks to VantorPromo. An answer comes back through
 * onGDPRResult into OnGdprResult, which on acceptance starts analytics and passes consent to
 * advertising, then runs the callback ShowGdpr stored.
 */
#include "services/sdk/cross_promo.h"

#include "services/analytics/fan_out.h"
#include "services/consent/vantor_promo.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/log.h"
#include "services/sdk/vantor_internal.h"

namespace Vantor {
namespace Internal {

void CrossPromoManager::Initialize() {
    // Subscribes once, and before VantorPromo starts, so that an answer raised during its start
    // already has a handler.
    if (!m_subscribed) {
        m_subscribed = true;
        VantorPromo::onGDPRResult().Add(this, [this](const GDPRResult& _r) { OnGdprResult(_r); });
    }
    VantorPromo::Initialize();
}

bool CrossPromoManager::GetGdprValue() {
    return VantorPromo::GetGdprValue() == GDPROptInStatus::GDPR_ACCEPTED;
}

bool CrossPromoManager::CheckGdprCountry() {
    return VantorPromo::IsInGDPRCountry();
}

void CrossPromoManager::ShowGdpr(std::function<void()> _onClosed) {
    m_onClosed = std::move(_onClosed);
    VantorPromo::ShowGDPR();
}

void CrossPromoManager::OnGdprResult(const GDPRResult& _result) {
    if (_result.HasBeenAccepted) {
        Log::Debug("Intialize Analytics after gdpr");
        VantorInternal::Analytics().Initialize();
        VantorInternal::Advertisement().SetConsent(true);
    }
    // Taken out and cleared before the call, so a callback that calls ShowGdpr again does not lose
    // its new callback.
    std::function<void()> onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    if (onClosed)
        onClosed();
}

}  // namespace Internal

void CrossPromoManager::Initialize() {
    VantorInternal::CrossPromo().Initialize();
}

bool CrossPromoManager::GetGdprValue() {
    return VantorInternal::CrossPromo().GetGdprValue();
}

bool CrossPromoManager::CheckGdprCountry() {
    return VantorInternal::CrossPromo().CheckGdprCountry();
}

void CrossPromoManager::ShowGdpr(std::function<void()> _onClosed) {
    VantorInternal::CrossPromo().ShowGdpr(std::move(_onClosed));
}

}  // namespace Vantor
