/*
 * Runs the overlay between levels: it sets up its buttons from the player's saved state, opens and
 * closes two panels, switches sound and vibration, and shows a pointing hand for other screens.
 * Button actions go through EventSystemManager::Click and hand the taps back through _reEnable;
 * the panel buttons hold a Ref to the screen and look it up again inside the callback. ShowPanel
 * is the one place that sets the canvas order. A changed switch sets m_settingsChanged;
 * SaveSettings clears it and writes the settings at unload, or at destruction if a change is still
 * unsaved.
 */
#include "screens/home.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/device/event_system_manager.h"
#include "game/game.h"
#include "game/restart.h"
#include "screens/between_levels_authoring.h"
#include "services/sdk/cross_promo.h"
#include "services/sdk/vantor_sdk.h"
#include "shop/catalogue.h"
#include "shop/shop_screen.h"
#include "ui/button_on_off.h"
#include "ui/group_tweens.h"
#include "ui/ui_trail.h"
#include "ui/vertical_layout_dropdown.h"

namespace Menus {

void Home::OnLoadStarted() {
    const HomeAuthoring& authored = HomeAuthoring::Get();
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    const Saves::PlayerSetting* setting = Games::Game::PlayerSetting();
    if (notificationCanvasGroup.Get()) {
        m_badge.Kill();
        // Strictly above the threshold: with a badgeThreshold of 100, 100 coins show no badge and
        // 101 do.
        if (progress && progress->Money() > authored.badgeThreshold) {
            m_badge = Vesk::GroupTweens::AlphaFromTo(notificationCanvasGroup, 0.0f, 1.0f,
                                                     authored.badgeFade)
                          .SetEase(Engine::Ease::InOutSine)
                          .SetOwner(&GetNode());
        } else {
            notificationCanvasGroup.Get()->SetAlpha(0.0f);
        }
    }
    if (Vesk::VerticalLayoutDropdown* dropdown = dropdownSettings.Get())
        dropdown->SetState(false, /*_instant=*/true);
    if (setting) {
        if (Vesk::ButtonOnOff* sound = buttonSound.Get())
            sound->SetState(setting->SoundEnabled());
        if (Vesk::ButtonOnOff* vibrator = buttonVibrator.Get())
            vibrator->SetState(setting->VibratorEnabled());
    }
    // This only hides; from level 1 on the buttons keep the state the scene gave them.
    if (!progress || progress->Level() <= 0) {
        for (const Engine::Ref<Engine::Node>& button : shopButtons) {
            if (Engine::Node* n = button.Get())
                n->SetActive(false);
        }
    }
    if (Engine::Node* mask = gdprMaskNode.Get())
        mask->SetActive(false);
    // The country is asked for only when there is a button to hide.
    if (Engine::Node* gdpr = gdprButton.Get();
        gdpr && !Vantor::VantorSDK::CrossPromo().CheckGdprCountry())
        gdpr->SetActive(false);
    // Through ShowPanel and not SetActive, so that the canvas also starts at sortingOrder.
    ShowPanel(recordsPanel, false);
    ShowPanel(erasePanel, false);
}

void Home::ShowPanel(const Engine::Ref<Engine::Node>& _panel, bool _show) {
    if (Engine::Node* panel = _panel.Get())
        panel->SetActive(_show);
    // Both panels are read after the change, so closing one while the other is still up keeps the
    // canvas raised.
    const auto up = [](const Engine::Ref<Engine::Node>& _node) {
        return _node.Get() && _node.Get()->ActiveSelf();
    };
    if (Engine::UI::Canvas* c = canvas.Get())
        c->SetSortingOrder(up(recordsPanel) || up(erasePanel) ? panelSortingOrder : sortingOrder);
}

// Entries fill a column downwards, then start the next one to the right. A height of 1920 with a
// clearance of 800 leaves a room of 810, so 4 rows; entry 5 lands in column 1, row 1, at x 242, y
// 538.
Engine::Vector2 Home::SettingsEntryCorner(int _index, float _height, float _clearance) {
    const float room = _height - _clearance - kSettingsTop - kSettingsSize;
    // At least one row, or the division below would be by zero. On a canvas too short for more,
    // the entries run sideways and may enter the clearance.
    const int rows = std::max(1, static_cast<int>(std::floor(room / kSettingsStep)));
    const int column = _index / rows;
    const int row = _index % rows;
    return {kSettingsLeft + kSettingsStep * static_cast<float>(column),
            kSettingsTop + kSettingsStep * static_cast<float>(row + 1)};
}

void Home::OnFrame() {
    const Engine::UI::Canvas* c = canvas.Get();
    if (!c)
        return;
    const float height = c->Size().y;
    // m_settingsPlacedFor starts at -1, which no canvas height equals, so the first frame with a
    // canvas places the entries.
    if (height == m_settingsPlacedFor)
        return;
    // Recorded even when placeForHeight is empty, so a callback set later runs only at the next
    // change of height.
    m_settingsPlacedFor = height;
    if (placeForHeight)
        placeForHeight(height);
}

void Home::OnUnloadEnded() {
    // The switches are stored once a visit.
    SaveSettings();
}

void Home::OnDestroy() {
    // SaveSettings has cleared the flag if the unload came to its end, so this writes only a
    // change not yet stored.
    if (m_settingsChanged)
        SaveSettings();
}

void Home::SaveSettings() {
    m_settingsChanged = false;
    if (Saves::PlayerSetting* setting = Games::Game::PlayerSetting())
        setting->Save();
}

void Home::ShowTutorial(Engine::Vector3 _position) {
    Home* home = instanceTyped();
    if (!IsLoaded())
        return;
    // A fade left from HideTutorial would go on lowering the alpha and then switch the hand off
    // again.
    home->m_tutorial.Kill();
    if (Engine::Node* n = home->tutorialNode.Get())
        n->SetActive(true);
    if (Engine::UI::CanvasGroup* group = home->tutorialCanvasGroup.Get())
        group->SetAlpha(1.0f);
    if (Engine::UI::RectTransform* rt = home->tutorialTransform.Get())
        rt->GetNode().SetPosition(_position);
    // After the move, or the trail could stretch from the hand's old place to the new one.
    if (Vesk::UiTrail* trail = home->tutorialUiTrail.Get())
        trail->ClearTrail();
}

void Home::HideTutorial() {
    Home* home = instanceTyped();
    if (!IsLoaded())
        return;
    home->m_tutorial.Kill();
    Engine::Ref<Engine::Node> node = home->tutorialNode;
    home->m_tutorial = Vesk::GroupTweens::AlphaTo(home->tutorialCanvasGroup, 0.0f,
                                                  HomeAuthoring::Get().tutorialFade)
                           .SetEase(Engine::Ease::InOutSine)
                           .OnComplete([node] {
                               if (Engine::Node* n = node.Get())
                                   n->SetActive(false);
                           })
                           .SetOwner(&home->GetNode());
}

void Home::ButtonSettings() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Home* home = self.Get(); home && home->dropdownSettings.Get())
            home->dropdownSettings.Get()->SwitchState();
        _reEnable();
    });
}

void Home::Switch(Vesk::ButtonOnOff* _button, bool _sound) {
    // A tap the gate turns away leaves the picture as it was.
    if (!Vesk::EventSystemManager::ClickEnabled())
        return;
    if (_button)
        _button->SwitchState();
    // Captures only _sound: the screen may close during switchWait, and the change must still be
    // made. The saved flag is flipped here, separately from the picture, so the two must start out
    // equal, as OnLoadStarted sets them.
    Vesk::EventSystemManager::Click(
        [_sound](std::function<void()> _reEnable) {
            if (Saves::PlayerSetting* setting = Games::Game::PlayerSetting()) {
                if (_sound)
                    setting->SetSoundEnabled(!setting->SoundEnabled());
                else
                    setting->SetVibratorEnabled(!setting->VibratorEnabled());
                // Closed during the wait: its save has passed, so this one keeps the change.
                if (!IsLoaded())
                    setting->Save();
                else
                    instanceTyped()->m_settingsChanged = true;
            }
            _reEnable();
        },
        HomeAuthoring::Get().switchWait);
}

void Home::ButtonSwitchSound() {
    Switch(buttonSound.Get(), true);
}

void Home::ButtonSwitchVibrator() {
    Switch(buttonVibrator.Get(), false);
}

void Home::ButtonShopCutter() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        // Taps come back only when the shop has finished opening.
        Shop::Loader().AtInit(&Shop::InitializeShopCutter).AtEnd(_reEnable).Start();
    });
}

void Home::ButtonShopVip() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        Shop::Loader().AtInit(&Shop::InitializeShopVip).AtEnd(_reEnable).Start();
    });
}

void Home::ButtonGDPR() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        Vantor::VantorSDK::CrossPromo().ShowGdpr();
        _reEnable();
    });
}

std::string Home::RecordsLines() {
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    int vips = 0;
    if (const Shops::Poolable* album = Games::Game::ShopVip()) {
        for (const auto& group : album->Groups()) {
            for (const auto& item : group->Items())
                vips += item->IsUnlocked() ? 1 : 0;
        }
    }
    const auto line = [](const char* _what, long long _value) {
        return std::string(_what) + "  " + std::to_string(_value) + "\n";
    };
    std::string text;
    text += line("Levels finished", progress ? progress->Level() : 0);
    text += line("Customers served", progress ? progress->NumberCutDone() : 0);
    text += line("Perfect haircuts", progress ? progress->NumberPerfectCut() : 0);
    text += line("VIPs served", vips);
    text += line("Coins earned", progress ? progress->MoneyTotal() : 0);
    // Drops the newline that line() puts after the last entry; text is never empty here, as the
    // five lines are added even without progress.
    text.pop_back();
    return text;
}

void Home::ButtonLeaderboard() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Home* home = self.Get()) {
            // Written at each opening, before the panel shows, so the lines are current.
            if (Engine::UI::Text* text = home->recordsText.Get())
                text->SetText(RecordsLines());
            home->ShowPanel(home->recordsPanel, true);
        }
        _reEnable();
    });
}

void Home::ButtonCloseRecords() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Home* home = self.Get())
            home->ShowPanel(home->recordsPanel, false);
        _reEnable();
    });
}

void Home::ButtonEraseData() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Home* home = self.Get())
            home->ShowPanel(home->erasePanel, true);
        _reEnable();
    });
}

void Home::ButtonEraseYes() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        Home* home = self.Get();
        // Checked again when the click runs: a yes that lands after the question has closed must
        // erase nothing.
        if (home && home->erasePanel.Get() && home->erasePanel.Get()->ActiveSelf())
            Games::Restart::EraseAndRestart();
        _reEnable();
    });
}

void Home::ButtonEraseNo() {
    Engine::Ref<Home> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Home* home = self.Get())
            home->ShowPanel(home->erasePanel, false);
        _reEnable();
    });
}

bool Home::Back() {
    // The erase question goes first if both panels are up, so one Back closes one panel.
    if (Engine::Node* erase = erasePanel.Get(); erase && erase->ActiveInHierarchy()) {
        ButtonEraseNo();
        return true;
    }
    Engine::Node* panel = recordsPanel.Get();
    if (!panel || !panel->ActiveInHierarchy())
        return false;
    ButtonCloseRecords();
    return true;
}

}  // namespace Menus
