/*
 * Runs the rating prompt: the tapped stars light up in turn, then the prompt closes, by way of the
 * store page if the rating is high enough. Each button works inside EventSystemManager::Click and
 * calls the _reEnable it receives when it has finished: ButtonStar at the end of a task queue, the
 * other two at once. Callbacks that need the prompt or a star hold a Ref and check it, because the
 * object may be gone by the time they run.
 */
#include "screens/rate_app.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/device/event_system_manager.h"
#include "framework/screenshots/vesk_screen_shot.h"
#include "framework/tasks/task_queue.h"
#include "screens/between_levels_authoring.h"
#include "ui/group_tweens.h"

namespace Menus {

// Sets the state SetOn animates from, so it has to run first: afterwards it would hide a star
// already lit.
void Star::OnStart() {
    if (Engine::UI::CanvasGroup* group = starOnCanvasGroup.Get()) {
        group->GetNode().SetActive(false);
        group->SetAlpha(0.0f);
    }
    if (Engine::UI::RectTransform* rt = starOnRecttransform.Get())
        rt->GetNode().SetLocalScale({2.0f, 2.0f});
}

void Star::SetOn(float _duration) {
    m_on = true;
    // A star lit again drops its running animation, so two sequences never drive the same alpha
    // and scale.
    m_light.Kill();
    Engine::UI::CanvasGroup* group = starOnCanvasGroup.Get();
    Engine::UI::RectTransform* rt = starOnRecttransform.Get();
    if (group)
        group->GetNode().SetActive(true);
    m_light = Engine::Tweens::Sequence().SetOwner(&GetNode());
    // Both tweens start at 0, but the fade ends sooner: with a duration of 0.25 the star is opaque
    // after 0.165 seconds while it is still settling.
    if (group)
        m_light.Insert(0.0f,
                       Vesk::GroupTweens::AlphaTo(starOnCanvasGroup, 1.0f, 0.66f * _duration));
    if (rt) {
        // OutBack overshoots, so the star shrinks from 2 to slightly below 1 and then comes back
        // to 1.
        m_light.Insert(0.0f, Vesk::GroupTweens::ScaleTo(Engine::Ref<Engine::Node>(&rt->GetNode()),
                                                        1.0f, _duration)
                                 .SetEase(Engine::Ease::OutBack));
    }
}

std::function<void(const std::string&)>& RateApp::StoreOpener() {
    static std::function<void(const std::string&)> opener;
    // A static initialiser runs once, so the reset is registered on the first call only. The reset
    // empties the opener, which brings back the review request.
    static bool registered = [] {
        Engine::RegisterReset("Menus::RateApp::StoreOpener", [] { opener = nullptr; });
        return true;
    }();
    (void)registered;
    return opener;
}

// Searching from position 0 matches the prefix at the very start only, so an empty address or one
// with another scheme logs a warning and opens nothing.
void RateApp::OpenStore() const {
    // An authored address only ever opens a web page.
    if (storeAddress.rfind("https://", 0) != 0) {
        Engine::Log::Warning("The store page is not opened: its address \"" + storeAddress +
                             "\" in screens/rate_app.json is not an https address");
        return;
    }
    if (StoreOpener())
        StoreOpener()(storeAddress);
    else
        Vesk::VeskReviewRequest::DisplayPopup(storeAddress);
}

void RateApp::ButtonStar(int _number) {
    Engine::Ref<RateApp> self(this);
    Vesk::EventSystemManager::Click([self, _number](std::function<void()> _reEnable) {
        RateApp* prompt = self.Get();
        if (!prompt) {
            _reEnable();
            return;
        }
        const RateAppAuthoring& authored = RateAppAuthoring::Get();
        // Keeps the index below within the list: with five stars, 7 counts as 5 and -1 as 0, which
        // lights none and still closes the prompt.
        const int number = std::clamp(_number, 0, static_cast<int>(prompt->stars.size()));
        Engine::Log::Detail("Rating prompt: " + std::to_string(_number) + " star(s) tapped, " +
                            std::to_string(number) + " counted");
        auto queue = Vesk::TaskQueue::Create();
        for (int i = 0; i < number; ++i) {
            Engine::Ref<Star> star = prompt->stars[static_cast<size_t>(i)];
            const float duration = authored.starDuration;
            queue->AddTask([star, duration] {
                if (Star* s = star.Get())
                    s->SetOn(duration);
            });
            // Also follows the last star, so five stars take five intervals, and closeDelay comes
            // on top.
            queue->AddWait(authored.starInterval);
        }
        queue->AddWait(authored.closeDelay);
        queue->AddTask([self, number] {
            RateApp* p = self.Get();
            if (!p)
                return;
            if (number >= p->displayStoreMinRate)
                p->OpenStore();
            Unloader().Start();
        });
        // Called only when the queue has ended, not after the tap itself, so the lighting and
        // closing are over by then.
        queue->Ended.Add(nullptr, [_reEnable] { _reEnable(); });
        queue->Start();
    });
}

// Goes to the store whatever displayStoreMinRate says, as no star count is involved.
void RateApp::ButtonYes() {
    Engine::Ref<RateApp> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        Unloader().Start();
        if (RateApp* prompt = self.Get())
            prompt->OpenStore();
        _reEnable();
    });
}

void RateApp::ButtonNo() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        Unloader().Start();
        _reEnable();
    });
}

}  // namespace Menus
