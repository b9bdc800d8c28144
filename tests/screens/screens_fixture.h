#pragma once

#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "framework/time/vesk_time.h"
#include "screens/screens.h"
#include "services/ads/ads_manager.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/local_mediation.h"
#include "services/local/rewarded_network.h"
#include "services/local/video_screen.h"
#include "services/sdk/vantor_sdk.h"

namespace ScreenTests {

inline constexpr float kStep = 1.0f / 60.0f;

inline void Frames(int _count) {
    for (int i = 0; i < _count; ++i)
        Engine::Host::RunFrame(kStep);
}

// Runs frames until _done, at most _max; whether it came true.
template <class F>
bool FramesUntil(F&& _done, int _max = 600) {
    for (int i = 0; i < _max && !_done(); ++i)
        Frames(1);
    return _done();
}

// A phone-sized screen with every game screen registered, on the game clock. Base is the
// test's base: a parameterised suite passes its own.
template <class Base = ::testing::Test>
class OnScreens : public Base {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Menus::RegisterScreens();
    }
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // The local ad network with its video screen, filling as asked, playing fast.
    static void StartAds(Vantor::Local::RewardedNetwork::FillMode _fill) {
        Vantor::Local::RewardedNetwork::Settings settings;
        settings.fill = _fill;
        settings.speed = 10.0f;  // a 0.15 s load, a 0.5 s clip, a 0.1 s end card
        Vantor::Local::RewardedNetwork::Configure(settings);
        Vantor::Local::InstallLocalMediation();
        Vantor::DesktopPromotion::SetPreset(Vantor::ConsentPreset::Accepted);
        Vantor::VantorSDK::Create();
        VantorTools::Ads::AdsManager::Create();
        Vantor::Local::RegisterVideoScene();
        Frames(30);
    }
};

}  // namespace ScreenTests
