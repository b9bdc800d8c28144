/*
 * Picks the consent helper for the platform and puts one static interface in front of it. The
 * helper is chosen on first use and kept in a static State; Initialize starts the main-thread
 * queue before the helper, whose answers are queued and then passed to the onGDPRResult listeners.
 * Without a helper the status reads as GDPR_FIRST_LAUNCH, the country query is false and showing
 * the window does nothing.
 */
#include "services/consent/vantor_promo.h"

#include <string>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "services/consent/desktop_promotion.h"
#include "services/sdk/log.h"
#include "services/sdk/main_thread_executer.h"

namespace Vantor {
namespace {

// The phone helper of the other platform family answers without asking.
class IosPromotion : public VantorPromotionInterface {
  public:
    void Initialize(std::function<void(bool)>) override {}
    GDPROptInStatus GetGdprOptIn() override { return GDPROptInStatus::GDPR_ACCEPTED; }
    bool IsGdprCountry() override { return false; }
    void OpenGdprWindow() override {}
};

struct State {
    bool initialized = false;
    // Tells "not looked yet" from "looked and found none", as the pointer is null in both cases.
    bool picked = false;
    std::unique_ptr<VantorPromotionInterface> implementation;
    Vesk::Multicast<const GDPRResult&> onResult;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::VantorPromo", [] {
            // The helper's threads end before the queue they feed is emptied.
            S().implementation.reset();
            // Drops the listeners and clears both flags, so the next Initialize runs in full and
            // picks a helper again.
            S() = State{};
            MainThreadExecuter::Clear();
        });
        return true;
    }();
    (void)registered;
    return state;
}

std::unique_ptr<VantorPromotionInterface> PickPlatform() {
    const std::string platform = Engine::Platform::Name();
    if (platform == "iOS")
        return std::make_unique<IosPromotion>();
    if (platform == "Linux" || platform == "Windows" || platform == "Mac OS X" ||
        platform == "FreeBSD")
        return std::make_unique<DesktopPromotion>();
    return nullptr;
}

// The helper's answers come from its own thread: they reach the game through the hand-off.
void OnHelperResult(bool _accepted) {
    MainThreadExecuter::Enqueue([_accepted] {
        GDPRResult result;
        result.HasBeenAccepted = _accepted;
        S().onResult.Invoke(result);
    });
}

}  // namespace

VantorPromotionInterface* VantorPromo::Implementation() {
    State& s = S();
    if (!s.picked) {
        s.picked = true;
        if (!s.implementation)
            s.implementation = PickPlatform();
    }
    return s.implementation.get();
}

void VantorPromo::SetImplementation(std::unique_ptr<VantorPromotionInterface> _implementation) {
    // This assignment destroys the former helper. Setting picked makes even a null helper final,
    // so the platform's own is not created in its place.
    S().implementation = std::move(_implementation);
    S().picked = true;
}

void VantorPromo::Initialize() {
    State& s = S();
    if (s.initialized)
        return;
    // Set before the platform check, so on an unsupported platform the error is logged once and
    // not on each call.
    s.initialized = true;
    Log::Debug("Vantor runtime SDK version : " + std::string(kRuntimeVersion));
    VantorPromotionInterface* helper = Implementation();
    if (!helper) {
        Log::Error("Build platform not supported by Vantor's SDK.");
        return;
    }
    MainThreadExecuter::Start();
    // Stays true across a reset, unlike State, so the Shutdown stage is added once per process
    // even when Initialize runs again.
    static bool shutdownRegistered = false;
    if (!shutdownRegistered) {
        shutdownRegistered = true;
        Engine::Host::AddStage(Engine::HostStage::Shutdown, Shutdown);
    }
    helper->Initialize(OnHelperResult);
}

GDPROptInStatus VantorPromo::GetGdprValue() {
    VantorPromotionInterface* helper = Implementation();
    return helper ? helper->GetGdprOptIn() : GDPROptInStatus::GDPR_FIRST_LAUNCH;
}

bool VantorPromo::IsInGDPRCountry() {
    VantorPromotionInterface* helper = Implementation();
    return helper && helper->IsGdprCountry();
}

void VantorPromo::ShowGDPR() {
    if (VantorPromotionInterface* helper = Implementation())
        helper->OpenGdprWindow();
}

Vesk::Multicast<const GDPRResult&>& VantorPromo::onGDPRResult() {
    return S().onResult;
}

void VantorPromo::Shutdown() {
    // The helper goes first: destroying the desktop one waits for its worker, which may still
    // queue an answer, and only then is the queue emptied.
    S().implementation.reset();
    // Keeps a later query from creating a new helper; such a query finds none and gets the
    // defaults.
    S().picked = true;
    MainThreadExecuter::Clear();
}

}  // namespace Vantor
