#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/delegate.h"

namespace Vantor {

// The consent answer of the native layer.
enum class GDPROptInStatus { GDPR_ACCEPTED = 0, GDPR_REFUSED = 1, GDPR_FIRST_LAUNCH = 2 };

struct GDPRResult {
    bool HasBeenAccepted = false;
};

// The platform's consent helper. The window's answer may arrive on any thread.
class VantorPromotionInterface {
  public:
    virtual ~VantorPromotionInterface() = default;
    // _onResult is where the helper sends every answer of its window, from its own thread.
    virtual void Initialize(std::function<void(bool _accepted)> _onResult) = 0;
    virtual GDPROptInStatus GetGdprOptIn() = 0;
    virtual bool IsGdprCountry() = 0;
    virtual void OpenGdprWindow() = 0;
};

// The consent bridge: picks the platform's helper, starts the main-thread hand-off and
// publishes every answer on the main thread through onGDPRResult.
class VantorPromo {
  public:
    static constexpr std::string_view kRuntimeVersion = "1.0.0-local";

    // Once; later calls do nothing. On an unsupported platform it fails with a log error.
    static void Initialize();
    // Asked of the helper every time (the SDK keeps no copy).
    static GDPROptInStatus GetGdprValue();
    static bool IsInGDPRCountry();
    static void ShowGDPR();
    static Vesk::Multicast<const GDPRResult&>& onGDPRResult();

    // The helper in use, created on first need; nothing on an unsupported platform.
    static VantorPromotionInterface* Implementation();
    // Tests put in a helper of their own before Initialize.
    static void SetImplementation(std::unique_ptr<VantorPromotionInterface> _implementation);
    // Stops the helper (joins its threads); the host calls it at shutdown.
    static void Shutdown();
};

}  // namespace Vantor
