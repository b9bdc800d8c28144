#include "services/consent/consent_window.h"

#include "framework/device/event_system_manager.h"
#include "services/consent/desktop_promotion.h"

namespace Vantor {

void ConsentWindow::Show(std::function<void()> _atOpened) {
    if (Vesk::MenuManager::MenuIsLoadedOrInLoad(std::string(kClassName)))
        return;
    Loader().AtEnd(std::move(_atOpened)).Start();
}

void ConsentWindow::ButtonAccept() {
    Vesk::EventSystemManager::Click([this](std::function<void()> _reEnable) {
        Answer(true);
        _reEnable();
    });
}

void ConsentWindow::ButtonRefuse() {
    Vesk::EventSystemManager::Click([this](std::function<void()> _reEnable) {
        Answer(false);
        _reEnable();
    });
}

// One answer per window: a second tap during the close animation is not a second answer.
void ConsentWindow::Answer(bool _accepted) {
    if (m_answered)
        return;
    m_answered = true;
    DesktopPromotion::WindowAnswered(_accepted);
    Unloader().Start();
}

}  // namespace Vantor
