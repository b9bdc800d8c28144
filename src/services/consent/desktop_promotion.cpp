/*
 * Keeps the player's consent answer and reports it to whoever called Initialize. An answer given
 * in the window travels through WindowAnswered to the current helper, which remembers it for the
 * run, stores it as a preference and runs the result callback on a worker thread. Initialize
 * itself reports nothing; it keeps the callback and opens the window only when the preset is Ask.
 */
#include "services/consent/desktop_promotion.h"

#include "engine/assets/preferences.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "services/consent/consent_window.h"

namespace Vantor {
namespace {

ConsentPreset& PresetValue() {
    static ConsentPreset preset = ConsentPreset::None;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::DesktopPromotion",
                              [] { PresetValue() = ConsentPreset::None; });
        return true;
    }();
    (void)registered;
    return preset;
}

}  // namespace

DesktopPromotion::DesktopPromotion() {
    s_current = this;
}

DesktopPromotion::~DesktopPromotion() {
    // A std::thread that is still joinable when destroyed ends the program, so the callback must
    // finish before the helper goes.
    JoinWorker();
    // A newer helper may have taken the slot, and then its pointer must stay.
    if (s_current == this)
        s_current = nullptr;
}

std::optional<ConsentPreset> DesktopPromotion::ParsePreset(std::string_view _text) {
    if (_text == "accepted")
        return ConsentPreset::Accepted;
    if (_text == "refused")
        return ConsentPreset::Refused;
    if (_text == "ask")
        return ConsentPreset::Ask;
    return std::nullopt;
}

void DesktopPromotion::SetPreset(ConsentPreset _preset) {
    PresetValue() = _preset;
}

ConsentPreset DesktopPromotion::Preset() {
    return PresetValue();
}

void DesktopPromotion::WindowAnswered(bool _accepted) {
    if (!s_current) {
        Engine::Log::Warning(
            "The consent window was answered but no consent helper is running: "
            "the answer is not kept");
        return;
    }
    s_current->Answer(_accepted);
}

void DesktopPromotion::Initialize(std::function<void(bool)> _onResult) {
    m_onResult = std::move(_onResult);
    if (Preset() == ConsentPreset::Ask)
        OpenGdprWindow();
}

GDPROptInStatus DesktopPromotion::GetGdprOptIn() {
    // An answer from this run comes first, then the preset, then the stored preference. With Ask,
    // the status is therefore GDPR_FIRST_LAUNCH until the player answers, whatever was stored
    // before.
    if (m_answeredThisRun)
        return *m_answeredThisRun;
    switch (Preset()) {
        case ConsentPreset::Accepted:
            return GDPROptInStatus::GDPR_ACCEPTED;
        case ConsentPreset::Refused:
            return GDPROptInStatus::GDPR_REFUSED;
        case ConsentPreset::Ask:
            return GDPROptInStatus::GDPR_FIRST_LAUNCH;
        case ConsentPreset::None:
            break;
    }
    int stored = Engine::Preferences::GetInt(kPreferenceKey,
                                             static_cast<int>(GDPROptInStatus::GDPR_FIRST_LAUNCH));
    // Only the two known answers are taken from the preference; any other number counts as not
    // answered.
    if (stored == static_cast<int>(GDPROptInStatus::GDPR_ACCEPTED))
        return GDPROptInStatus::GDPR_ACCEPTED;
    if (stored == static_cast<int>(GDPROptInStatus::GDPR_REFUSED))
        return GDPROptInStatus::GDPR_REFUSED;
    return GDPROptInStatus::GDPR_FIRST_LAUNCH;
}

void DesktopPromotion::OpenGdprWindow() {
    ConsentWindow::Show();
}

void DesktopPromotion::Answer(bool _accepted) {
    GDPROptInStatus status =
        _accepted ? GDPROptInStatus::GDPR_ACCEPTED : GDPROptInStatus::GDPR_REFUSED;
    // Set before the worker starts, so a status query made after the callback has run already sees
    // the new answer.
    m_answeredThisRun = status;
    Engine::Preferences::SetInt(kPreferenceKey, static_cast<int>(status));
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
    // waited for first.
    JoinWorker();
    // The worker gets its own copy of the callback and does not touch the member.
    std::function<void(bool)> onResult = m_onResult;
    if (!onResult)
        return;
    m_worker = std::thread([onResult, _accepted] { onResult(_accepted); });
}

void DesktopPromotion::JoinWorker() {
    if (m_worker.joinable())
        m_worker.join();
}

}  // namespace Vantor
