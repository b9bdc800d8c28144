#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "services/consent/vantor_promo.h"

namespace Vantor {

// How a run starts with consent (--consent): the stored answer, a preset answer for this run
// only, or asking again with the consent window.
enum class ConsentPreset { None, Accepted, Refused, Ask };

// The desktop consent helper. Its window is an in-game screen; the answer is remembered in a
// stored preference and sent back from a worker thread, as a phone's native helper would
// answer on a thread of its own. A desktop counts as a country where consent is asked.
class DesktopPromotion : public VantorPromotionInterface {
  public:
    static constexpr const char* kPreferenceKey = "GdprOptIn";

    DesktopPromotion();
    ~DesktopPromotion() override;
    DesktopPromotion(const DesktopPromotion&) = delete;
    DesktopPromotion& operator=(const DesktopPromotion&) = delete;

    // "accepted", "refused" or "ask".
    static std::optional<ConsentPreset> ParsePreset(std::string_view _text);
    static void SetPreset(ConsentPreset _preset);
    static ConsentPreset Preset();
    // The consent window's buttons report here (main thread). Without a running helper the
    // answer goes nowhere, after a warning.
    static void WindowAnswered(bool _accepted);

    void Initialize(std::function<void(bool)> _onResult) override;
    GDPROptInStatus GetGdprOptIn() override;
    bool IsGdprCountry() override { return true; }
    void OpenGdprWindow() override;

  private:
    void Answer(bool _accepted);
    void JoinWorker();

    std::function<void(bool)> m_onResult;
    std::optional<GDPROptInStatus> m_answeredThisRun;
    std::thread m_worker;
    inline static DesktopPromotion* s_current = nullptr;
};

}  // namespace Vantor
